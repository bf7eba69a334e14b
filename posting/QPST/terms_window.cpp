// The terms window of an invoice: discount percentage, discount period, days before due and
// the day of the following month, proposed from the vendor record.
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "lib/screen/screen_save.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"

namespace qpst {
namespace {

constexpr int kTermsTopRow = 11;
constexpr int kLabelWidth = 46;
constexpr int kValueColumn = 50;

}  // namespace

void InvoicePostingProgram::TermsWindow() {
  const SharedState& s = Shared();
  std::string screen;
  SPGETBKG(kTermsTopRow, 1, kTermsTopRow + 5, 80, screen);
  std::vector<int> legendColumns;
  SPGDHALF(kTermsTopRow, kLabelWidth, 0, {}, 4, termLabels_, legendColumns);

  // The percentage is a single: as a double its text would run past the field's four places.
  auto text = [](auto x) { return NumberText(x).substr(1); };
  std::string values[4] = {text(discountPercent_), text(static_cast<double>(discountDays_)),
                           text(static_cast<double>(netDays_)),
                           text(static_cast<double>(dueDayOfMonth_))};
  const int widths[4] = {4, 3, 3, 3};
  Color(s.textColor, s.backgroundColor);
  for (int i = 0; i < 4; ++i) PrintAt(kTermsTopRow + 1 + i, kValueColumn, LeftJustify(values[i], 4));

  for (;;) {
    int field = 0;
    while (field < 4) {
      if (field == 3 && Val(values[2]) > 0) {
        values[3] = "0";
        PrintAt(kTermsTopRow + 4, kValueColumn, LeftJustify(values[3], 4));
        ++field;
        continue;
      }
      std::string key;
      SPINPUT(kTermsTopRow + 1 + field, kValueColumn, widths[field], 0, 1, 0, 0, -1,
              widths[field], key, values[field]);
      if (key == s.keyF10) break;
      if (key == s.keyUp) {
        if (field > 0) --field;
      } else if (key.empty() || key == s.keyDown) {
        ++field;
      }
    }
    if (Val(values[2]) > 0) values[3] = "0";
    if (AnswerYes(M(msg::kEntriesCorrect))) break;
  }
  discountPercent_ = static_cast<float>(Val(values[0]));
  discountDays_ = static_cast<std::int16_t>(Val(values[1]));
  netDays_ = static_cast<std::int16_t>(Val(values[2]));
  dueDayOfMonth_ = static_cast<std::int16_t>(Val(values[3]));
  SPPUTBKG(kTermsTopRow, 1, screen);
}

}  // namespace qpst
