// The date of the entry line: the date field, the closed-period refusal, the current-period
// question, and the period the date selects (its year, year codes and month end).
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/record_bytes.h"

namespace qpst {
namespace {


}  // namespace

FieldEnd InvoicePostingProgram::EnterDate() {
  const SharedState& s = Shared();
  std::string date = s.accountingDate;
  for (;;) {
    std::string key;
    SPDATE(5, EntryColumn(5), 1, t_.ledgerOnly ? 0 : 1, key, date);
    if (key == s.keyPageDown) {
      ShowLedgerDisplay();
      continue;
    }
    if (key == s.keyF10) return FieldEnd::kAbandoned;
    if (!key.empty()) continue;
    if (AcceptDate(date)) return FieldEnd::kAccepted;
  }
}

bool InvoicePostingProgram::AcceptDate(const std::string& date) {
  SharedState& s = Shared();
  if (!records::TrimRight(closedThrough_).empty() && date <= closedThrough_) {
    platform::Beep();  // every refusal of the entry line beeps
    SPSPACE(M(msg::kPeriodsPriorTo) + FormatDisplayDate(closedThrough_) + M(msg::kAreClosed), 24,
            0);
    return false;
  }
  int period = s.enteredPeriod;
  if (period != s.currentPeriod) {
    if (!AnswerYes(M(msg::kNotInCurrentPeriod))) return false;
  }
  t_.date = date;
  SetPeriod(period);
  return true;
}

void InvoicePostingProgram::SetPeriod(int period) {
  const SharedState& s = Shared();
  t_.period = period;
  t_.periodSuffix = std::string(1, static_cast<char>('0' + period / 10)) +
                    static_cast<char>('0' + period % 10);
  t_.periodEnd.clear();
  if (period >= 1 && period <= 36) {
    int year = (period - 1) / 12 + 1;
    t_.periodInYear = period - 12 * (year - 1);
    t_.periodEnd = s.periodEndTable[year][t_.periodInYear];
  } else {
    t_.periodInYear = 0;
  }
  // The legend's "Month Ending" item: its picture over the item's own text.
  std::string picture = M(msg::kMonthEnding);
  if (entryLegendColumns_.size() > 2) {
    int at = entryLegendColumns_[2] - static_cast<int>(picture.find("  ")) - 1;
    std::string shown = t_.periodEnd.empty() ? picture.substr(0, picture.find('\\')) +
                                                   std::string(8, ' ')
                                             : PrintUsing(picture, {FormatDisplayDate(t_.periodEnd)});
    Color(s.highlightColor, s.highlightBackColor);
    PrintAt(1, at, shown);
    Color(s.textColor, s.backgroundColor);
  }
}

}  // namespace qpst
