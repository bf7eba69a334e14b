// SPQPAY01 and SPQPAY02, the screen modules of the payment entry program.
#include "payments/QPAY/screen_modules.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace {

// The widths of the upper box's five columns and of a group of the lower box.
constexpr int kUpperWidths[] = {20, 15, 10, 12, 16};
// One group takes 23 columns plus two joins; three groups with their four frame lines make 79, the
// same width as the upper box.
constexpr int kGroupWidths[] = {6, 8, 9};

// Builds a full horizontal line of the upper box: the tee stands between columns and the right
// corner closes the last one, so the joints fall under the verticals of gridLine.
std::string UpperRule(const std::string& left, const std::string& tee, const std::string& right) {
  const SharedState& s = Shared();
  std::string line = left;
  for (std::size_t i = 0; i < std::size(kUpperWidths); ++i) {
    line += Repeat(s.lineHorizontal, kUpperWidths[i]);
    line += i + 1 < std::size(kUpperWidths) ? tee : right;
  }
  return line;
}

// Does the same for the lower box, with two kinds of joint: join inside a group, where the thin
// verticals meet the rule, and tee between groups.
std::string LowerRule(const std::string& left, const std::string& join, const std::string& tee,
                      const std::string& right) {
  const SharedState& s = Shared();
  std::string line = left;
  for (int group = 0; group < 3; ++group) {
    for (int k = 0; k < 3; ++k) {
      line += Repeat(s.frameHorizontal, kGroupWidths[k]);
      if (k < 2) line += join;
    }
    line += group < 2 ? tee : right;
  }
  return line;
}

}  // namespace

// All three strings are set in both modes, so a caller that repaints only the lower box still gets
// them. The text colours are in force on return.
void SPQPAY01(std::int16_t gridOnly, std::string& gridLine, std::string& gridLine2,
              std::string& checkWord) {
  const SharedState& s = Shared();
  gridLine = s.lineVertical;
  for (int width : kUpperWidths) gridLine += std::string(width, ' ') + s.lineVertical;
  // Both spellings are padded to 10 characters, the width of the third column. Set before the
  // headings below, which use it.
  checkWord = s.countryCode == "B" || s.countryCode == "C" ? "  Cheque  " : "  Check   ";
  if (gridOnly == 0) {
    Color(s.textColor, s.backgroundColor);
    Cls();
    Color(s.highlightColor, s.highlightBackColor);
    PrintAt(1, 1, std::string(41, ' '));
    PrintAt(1, 44, std::string(11, ' '));
    PrintAt(1, 56, std::string(23, ' '));
    Color(s.frameColor, s.backgroundColor);
    PrintAt(2, 1, UpperRule(s.lineTopLeft, s.lineTopTee, s.lineTopRight));
    const std::string headings[] = {"  Transaction Type  ", " Apply Method  ", checkWord,
                                    "    Date    ", "  Cash Payment  "};
    // The column advances by each heading's own length, so a heading must be exactly as wide as
    // its entry in kUpperWidths or the verticals miss the rules.
    int col = 1;
    PrintAt(3, col++, s.lineVertical);
    for (const std::string& heading : headings) {
      Color(s.highlightColor, s.highlightBackColor);
      PrintAt(3, col, heading);
      col += static_cast<int>(heading.size());
      Color(s.frameColor, s.backgroundColor);
      PrintAt(3, col++, s.lineVertical);
    }
    PrintAt(4, 1, gridLine);
    PrintAt(5, 1, UpperRule(s.lineBottomLeft, s.lineBottomTee, s.lineBottomRight));
    Color(15, s.backgroundColor);
    PrintAt(6, 2, "Balance:");
    PrintAt(6, 56, "Unapplied Dr:");
  }
  Color(s.frameColor, s.backgroundColor);
  PrintAt(17, 1, LowerRule(s.frameTopLeft, s.joinTopTee, s.frameTopTee, s.frameTopRight));
  const char* groupHeadings[] = {" Inv  ", "  Date  ", " Balance "};
  int col = 1;
  PrintAt(18, col++, s.frameVertical);
  for (int group = 0; group < 3; ++group)
    for (int k = 0; k < 3; ++k) {
      Color(s.highlightColor, s.highlightBackColor);
      PrintAt(18, col, groupHeadings[k]);
      col += kGroupWidths[k];
      Color(s.frameColor, s.backgroundColor);
      PrintAt(18, col++, k < 2 ? s.lineVertical : s.frameVertical);
    }
  // The blank widths 6, 8 and 9 repeat kGroupWidths and must change with it.
  gridLine2 = s.frameVertical;
  for (int group = 0; group < 3; ++group)
    gridLine2 += std::string(6, ' ') + s.lineVertical + std::string(8, ' ') + s.lineVertical +
                 std::string(9, ' ') + s.frameVertical;
  // Four rows of three groups give room for twelve items.
  for (int row = 19; row <= 22; ++row) PrintAt(row, 1, gridLine2);
  PrintAt(23, 1, LowerRule(s.frameBottomLeft, s.joinBottomTee, s.frameBottomTee, s.frameBottomRight));
  Color(s.textColor, s.backgroundColor);
}

// The prompt has 24 columns before the input field begins; a longer one runs into it.
void SPQPAY02(const std::string& prompt, std::string& text, double& amount) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 24, prompt);
  for (;;) {
    // Each attempt starts from an empty field. The key that ended the input is not looked at, so
    // only an amount in range leaves the loop.
    text.clear();
    std::string key;
    SPINPUT(24, 48, 10, 0, 1, 0, 0, 0, 10, key, text);
    double value = Val(text);
    // The range is tested before rounding: 999999.004 is refused although it would round to
    // 999999.00. Until a value passes, amount keeps what the caller had.
    if (value >= 0 && value <= 999999) {
      amount = RoundAmount(value, 2);
      break;
    }
  }
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
}
