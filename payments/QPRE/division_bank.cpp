// QPRE's division and bank choice with the bank balance, and the run from the build of the
// rows to the option window.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/list_lookup.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "platform/speaker/speaker.h"
#include "posting/common/distribution_fields.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qpre {
namespace {

// The codes of the account's used slots; a slot whose division and profit centre are both
// blank offers no code here.
std::vector<std::string> SlotCodes(records::GlAccountRecord a, const std::string* division) {
  // The record is a copy, so clearing budgetRecord marks the slot as unused for the call below
  // without touching the caller's account.
  for (records::BudgetSlot& slot : a.budgetSlots)
    if (records::TrimRight(slot.slotDivision + slot.slotProfitCenter).empty()) slot.budgetRecord = 0;
  return posting::SlotCodes(a, division);
}

}  // namespace

// Without a division it offers the account's divisions; with one, the profit centres found under
// that division. A single code is taken without asking. It returns false when the account is
// unknown, has no usable slot, or the list is left without a choice. In that case code keeps its
// old value.
bool PreparationProgram::ChooseSlotCode(const std::string& account, const std::string* division,
                                        int row, int col, std::string& code) {
  const SharedState& s = Shared();
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return false;
  std::vector<std::string> codes = SlotCodes(records::ReadAccountRecord(record), division);
  if (codes.empty()) return false;
  if (codes.size() == 1) {
    code = codes[0];
  } else {
    std::vector<std::string> list{""};
    for (const std::string& c : codes) list.push_back(c);
    // The list opens on the code passed in, if there is one, and otherwise on the current profit
    // centre or division, whichever is being asked for.
    std::string value = records::TrimRight(code).empty()
                            ? LeftJustify(division ? s.currentProfitCenter : s.currentDivision, 2)
                            : code;
    for (;;) {
      int found = 0;
      float index = 0;
      std::string caller = "QPRE";
      SPISCROL(list, static_cast<int>(codes.size()), 0, 0, row, col, 2, 2, 1, 0, 0, found, index,
               caller, value);
      // The lookup empties caller when a value was chosen; text still in it means the list was
      // left.
      if (!caller.empty()) return false;
      // A value that is not one of the account's codes is refused, and the list opens again.
      if (std::find(codes.begin(), codes.end(), value) != codes.end()) break;
      platform::Beep();
    }
    code = value;
  }
  Color(s.textColor, s.backgroundColor);
  PrintAt(row, col, code);
  return true;
}

// Asks for the payables division and profit centre, then the bank, then the bank's own pair.
// Leaving any of the pairs returns false, and whatever was already put into run_ stays there.
bool PreparationProgram::ChooseDivisions() {
  const SharedState& s = Shared();
  auto choosePair = [&](int msgNumber, int col, const std::string& account, std::string& division,
                        std::string& profitCenter) {
    const std::string& prompt = M(msgNumber);
    ShowMessageLine(24, 1, "");
    Color(s.textColor, s.backgroundColor);
    PrintAt(24, col, prompt);
    // The option's position in the prompt counts from 1, hence the - 1: position 1 falls on the
    // prompt's own column col.
    int first = col + FindBracketOption(prompt, "*", 1) - 1;
    int second = col + FindBracketOption(prompt, "*", 2) - 1;
    // The order matters: the second call lists profit centres under the division that the first
    // has just set, and && skips it when the first fails.
    return ChooseSlotCode(account, nullptr, 24, first, division) &&
           ChooseSlotCode(account, &division, 24, second, profitCenter);
  };
  if (!choosePair(msg::kApDivisionPrompt, 13, apAccount_, run_.apDivision, run_.apProfitCenter))
    return false;
  int choice = 1;
  // Slot 0 of bankList_ is a filler, so a size above 2 means at least two banks. A lone bank is
  // taken as choice 1, and with several the window comes back until one is chosen.
  if (bankList_.size() > 2) {
    do {
      int row = 0, col = 0, count = static_cast<int>(bankList_.size()) - 1;
      std::string style;
      std::vector<std::string> options = bankList_;
      SPOPTWIN(row, col, M(msg::kSelectBank), count, options, style, choice);
    } while (choice < 1);
  }
  run_.bankSlot = bankSlots_[choice];
  run_.bankAccount = LeftJustify(bankList_[choice].substr(0, 6), 6);
  // The payables pair is only the proposal for the bank; the choice below can replace it.
  run_.bankDivision = run_.apDivision;
  run_.bankProfitCenter = run_.apProfitCenter;
  if (!choosePair(msg::kBankDivisionPrompt, 12, run_.bankAccount, run_.bankDivision,
                  run_.bankProfitCenter))
    return false;
  ShowMessageLine(24, 1, "");
  return true;
}

// Needs the bank fields that ChooseDivisions fills. A positive balance is dr here, the reverse of
// the vendor balance in QPAY, and zero prints three blanks so that an older suffix disappears.
void PreparationProgram::ShowBankBalance() {
  const SharedState& s = Shared();
  bankBalance_ = payments::BankBalance(run_.bankAccount, run_.bankDivision, run_.bankProfitCenter,
                                       run_.period, limits_.checkDate);
  Color(15, s.backgroundColor);
  PrintAt(6, 11, PrintUsing("#,###,###.##", {std::fabs(bankBalance_)}) +
                     (bankBalance_ > 0 ? " dr" : bankBalance_ < 0 ? " cr" : "   "));
  Color(s.textColor, s.backgroundColor);
}

// Copies the accounts and the check entry into run_, asks for the divisions and builds the rows.
// Without valid divisions the run still goes on, only without a bank balance. The loop then
// repeats the grid until the debits balance, the user confirms, and RunOptions asks to leave.
void PreparationProgram::RunSelection() {
  const SharedState& s = Shared();
  run_.apAccount = apAccount_;
  run_.discountAccount = discountAccount_;
  run_.checkDate = limits_.checkDate;
  run_.checkEntry = checkEntry_;
  divisionValid_ = ChooseDivisions();
  if (divisionValid_) ShowBankBalance();
  BuildRows();
  if (items_.empty()) {
    SPSPACE(M(msg::kNoOutstandingInvoices), 24, s.promptColor);
    return;
  }
  for (;;) {
    page_ = cursor_ = 0;
    ShowPage();
    ShowTotals();
    EditGrid();
    ShowTotals();
    // The debit taken from the notes must equal the debit applied to invoices: 50 used against 30
    // applied leaves 20, and the grid is opened again.
    if (payments::TotalsOf(GridRows(false)).unappliedDebit != 0) {
      SPSPACE(M(msg::kUnappliedDebit), 24, s.promptColor);
      continue;
    }
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(M(msg::kAreTheAboveCorrect), 24, col, 1, answer, s.promptColor);
    if (answer != "Y") continue;
    // When RunOptions returns false the loop goes round, and the user is back at the first page of
    // the grid.
    if (RunOptions()) ExitProgram();
  }
}

}  // namespace qpre
