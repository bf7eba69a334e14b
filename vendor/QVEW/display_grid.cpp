// The paged grid that QVEW's three displays share: drawing it with the vendor's code and the
// page number, the date range on row 23, the page break after 16 lines and the end.
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "platform/keyboard/key_codes.h"
#include "platform/keyboard/keyboard.h"
#include "platform/speaker/speaker.h"
#include "vendor/QVEW/messages.h"
#include "vendor/QVEW/vendor_inquiry.h"

namespace qvew {
namespace {

// Rows 5 to 20 are the 16 body lines that StartDisplay also gives to SPGDBODY. The two must change
// together.
constexpr int kFirstBodyRow = 5;
constexpr int kLastBodyRow = 20;

}  // namespace

// Must run before NextLine and PrintDisplayLine, as it sets the line, the page, the cancel flag
// and the saved empty body that they rely on.
void VendorInquiry::StartDisplay(const GridTexts& grid) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  Locate(1, 1);
  // Slot 0 of the legend and heading lists is a filler, so the counts passed are one less than the
  // sizes. The call also fills legendColumns_, whose slots 1 and 2 place the vendor's code and the
  // page number.
  SPGDBODY(2, 16, static_cast<int>(grid.legend.size()) - 1, grid.legend,
           static_cast<int>(grid.headings.size()) - 1, grid.headings, grid.widths,
           legendColumns_);
  // Saved after the grid is drawn and before a line is printed, so that NextLine can put back an
  // empty page.
  SPGETBKG(kFirstBodyRow, 1, kLastBodyRow, 80, emptyBody_);
  Color(s.highlightColor, s.highlightBackColor);
  if (legendColumns_.size() > 2) {
    PrintAt(1, legendColumns_[1], vendorCode_);
    PrintAt(1, legendColumns_[2], "  1");
  }
  Color(s.textColor, s.backgroundColor);
  // One row above the body, because NextLine moves down before a line is printed: the first call
  // gives row 5.
  line_ = 4;
  page_ = 1;
  cancelled_ = false;
}

// Returns false when either date is left with F10. An accepted start date is stored at once and
// stays even if the end date is then abandoned.
bool VendorInquiry::AskDateRange(int startCol, int endCol, bool fiscalCheck) {
  const SharedState& s = Shared();
  std::string exitKey;
  while (true) {
    std::string date = periodStart_;
    SPDATE(23, startCol, 1, 0, exitKey, date);
    if (exitKey == s.keyF10) return false;
    const int period = s.enteredPeriod;
    int refusal = 0;
    // Periods 1 to 12 belong to last year, 13 to 24 to this year and later ones to next year.
    // Period 12 is thus refused when last year is not set up, and the date is asked again.
    if (fiscalCheck && period < 13 && !calendar_.setUp[1]) refusal = msg::kLastYearNotSetUp;
    if (fiscalCheck && period > 24 && !calendar_.setUp[3]) refusal = msg::kNextYearNotSetUp;
    if (refusal == 0) {
      periodStart_ = date;
      break;
    }
    platform::Beep();
    SPSPACE(Message(refusal), 24, s.promptColor);
  }
  while (true) {
    std::string date = periodEnd_;
    SPDATE(23, endCol, 1, 0, exitKey, date);
    if (exitKey == s.keyF10) return false;
    // Dates are yymmdd text and compare as such: "920331" comes before "920401". Equal dates pass,
    // which gives a range of one day.
    if (!(date < periodStart_)) {
      periodEnd_ = date;
      return true;
    }
    platform::Beep();
    SPSPACE(Message(msg::kStartNotAfterEnd), 24, s.promptColor);
  }
}

// Called before each line; the caller must stop at false. For the 17th line the row goes from 20
// to 21, the user is asked, and the space bar continues on row 5 of page 2.
bool VendorInquiry::NextLine() {
  const SharedState& s = Shared();
  ++line_;
  if (line_ <= kLastBodyRow) return true;
  Locate(24, 1);
  Print(CenterText(Message(msg::kNextPageOrExit)));
  while (true) {
    Locate(24, 76, true);
    const std::string key = platform::WaitKey();
    ShowCursor(false);
    if (key == s.keyF10 || key == platform::keys::Esc) {
      cancelled_ = true;
      break;
    }
    if (key == " ") {
      SPPUTBKG(kFirstBodyRow, 1, emptyBody_);
      // Set to the first row itself and not the one above, since the step down for the waiting
      // line has already been made.
      line_ = kFirstBodyRow;
      ++page_;
      Color(s.highlightColor, s.highlightBackColor);
      if (legendColumns_.size() > 2) PrintAt(1, legendColumns_[2], PrintUsing("###", {page_}));
      break;
    }
    platform::Beep();
  }
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 5, std::string(74, ' '));
  return !cancelled_;
}

void VendorInquiry::PrintDisplayLine(const DisplayLine& line) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  // A blank date is skipped, so it is never given to the date formatting.
  if (line.date.find_first_not_of(' ') != std::string::npos) {
    PrintAt(line_, 2, FormatDisplayDate(line.date));
  }
  PrintAt(line_, 11, line.number);
  PrintAt(line_, 18, LeftJustify(line.text, 35));
  PrintAt(line_, 54, RightJustify(FormatSingleText(line.quantity, 11), 11));
  if (line.showPrice) PrintAt(line_, 66, PrintUsing("##########.##", {line.price}));
}

void VendorInquiry::EndOfDisplay() {
  if (!cancelled_) SPSPACE(Message(msg::kEndOfDisplay), 24, Shared().promptColor);
}

}  // namespace qvew
