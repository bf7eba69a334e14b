// The set-up tables of the form programs.
#include "checks/QFRM/setup_tables.h"

#include "checks/QFRM/layout_grid.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace {

// A frame of boxed columns of the given widths from column 1: the top on row top, the
// headings on the next row, a rule under them when ruled, body rows, the bottom line.
void DrawTable(int top, const std::vector<int>& widths, const std::vector<std::string>& headings,
               bool ruled, int bodyRows) {
  const SharedState& s = Shared();
  // Builds one full row: the left edge, the columns filled to their widths, a tee between two
  // columns and the right edge after the last. Widths 28, 14, 14 and 18 with five edges make 79
  // characters, and so do 33, 19 and 23 with four.
  auto line = [&](const std::string& left, const std::string& tee, const std::string& right,
                  const std::string& fill) {
    std::string text = left;
    for (std::size_t i = 0; i < widths.size(); ++i)
      text += Repeat(fill, widths[i]) + (i + 1 < widths.size() ? tee : right);
    return text;
  };
  std::string blankRow = line(s.frameVertical, s.frameVertical, s.frameVertical, " ");
  Color(s.frameColor);
  int row = top;
  PrintAt(row++, 1, line(s.frameTopLeft, s.frameTopTee, s.frameTopRight, s.frameHorizontal));
  PrintAt(row, 1, blankRow);
  // The first column's inside starts at screen column 2, after the left edge, and headings stand
  // one further in. Widths 28, 14, 14 and 18 put them at 3, 32, 47 and 62.
  int col = 2;
  Color(s.textColor);
  for (std::size_t i = 0; i < widths.size(); ++i) {
    PrintAt(row, col + 1, headings[i]);
    col += widths[i] + 1;
  }
  ++row;
  Color(s.frameColor);
  // The rule moves the body down by one row. With top 4 the body starts on row 7 when ruled and on
  // row 6 when not, which is where the k + 6 and k + 5 of the two tables come from.
  if (ruled) PrintAt(row++, 1, line(s.frameLeftTee, s.frameCross, s.frameRightTee, s.frameHorizontal));
  for (int r = 0; r < bodyRows; ++r) PrintAt(row++, 1, blankRow);
  PrintAt(row, 1, line(s.frameBottomLeft, s.frameBottomTee, s.frameBottomRight, s.frameHorizontal));
  Color(s.textColor);
}

// Centres on an 80-column row. "Vendor Check Information" has 24 characters: 40 - 25 / 2 = 27.5,
// which rounds half to even to column 28.
void ShowTitle(const std::string& text) {
  Color(15);
  PrintAt(3, RoundHalfEven(40 - (static_cast<double>(text.size()) + 1) / 2), text);
  Color(Shared().textColor);
}

}  // namespace

// Types 5 and 6 depend on the country separately: "C" changes the spelling of the cheque but keeps
// "Vendor", while "B" changes both. A number outside 1 to 8, 0 included, gives "Statement".
std::string FormTypeName(int formType) {
  const std::string& country = Shared().countryCode;
  switch (formType) {
    case 1: return "Invoice";
    case 2: return "Picking Slip";
    case 3: return "Packing Slip";
    case 4: return "Receipt";
    case 5: return country == "C" || country == "B" ? "Employee Cheque" : "Employee Check";
    case 6: return country == "B" ? "Supplier" : "Vendor";
    case 7: return "Purchase Order Form Setup";
    case 8: return "Employee Deposit Slip";
    default: return "Statement";
  }
}

void SPSTHEAD(const std::string& title, int count, const std::vector<std::string>& fieldNames,
              const std::vector<std::int16_t>& fieldLines,
              const std::vector<std::int16_t>& fieldColumns, const std::vector<int>& maxLengths,
              int formType) {
  // The screen is cleared first, then the frame is drawn, then the values, since the blank body
  // rows of DrawTable would wipe out values printed earlier.
  Cls();
  ShowTitle(FormTypeName(formType) + " " + title);
  const bool britain = Shared().countryCode == "B";
  DrawTable(4, {28, 14, 14, 18},
            {"Field Name", britain ? " Line" : "Line #", britain ? " Column" : "Column #",
             "Max. Print Length"},
            true, count);
  // Element 0 of the arrays is not read, so each needs at least count + 1 elements.
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    PrintAt(k + 6, 3, fieldNames[i]);
    // The shared column constants keep the values where an editor of these fields has to place its
    // input; a change of the widths above must keep them inside their boxes.
    PrintAt(k + 6, kHeadLineColumn, IntegerToText(fieldLines[i]));
    PrintAt(k + 6, kHeadColumnColumn, IntegerToText(fieldColumns[i]));
    PrintAt(k + 6, 66, IntegerToText(maxLengths[i]));
  }
}

// The title is printed as given. No form type comes in, so a caller that wants the type's name
// shown puts it into the title.
void SPSTDET(const std::string& title, int count, const std::vector<std::string>& fieldNames,
             const std::vector<std::int16_t>& fieldColumns, const std::vector<int>& maxLengths,
             int fieldKind) {
  Cls();
  if (fieldKind == 0) PrintAt(2, 25, "Statement Form Initialization");
  ShowTitle(title);
  DrawTable(4, {33, 19, 23}, {"Field Name", "Column", "Max. Print Length"}, false, count);
  for (int k = 1; k <= count; ++k) {
    const auto i = static_cast<std::size_t>(k);
    PrintAt(k + 5, kLabelColumn, fieldNames[i]);
    PrintAt(k + 5, kDetailColumnColumn, IntegerToText(fieldColumns[i]));
    PrintAt(k + 5, 62, IntegerToText(maxLengths[i]));
  }
}
