// QPAY's transaction questions: type, apply method, check number, date and amount, each of
// which Up (or Esc in a window) leaves for the one before; the printed-by-computer question;
// the hand-over of a miscellaneous disbursement to QMAN.
#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/speaker/speaker.h"
#include "payments/QPAY/messages.h"
#include "payments/QPAY/payment_entry_program.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

namespace qpay {
namespace {

// The blinking form of a colour.
int Blinking(int colour) { return colour + 16; }

// The comparison is exact, so the code must already be padded as AskVendor leaves it, to six
// places.
bool IsCashVendor(const std::string& code) { return code == records::kCashVendorCode; }

}  // namespace

// Walks the questions as numbered steps: an answer moves one step on, kBack one step back, and
// kAbandon drops the transaction. A payment by method "S" goes through steps 1 to 4 and on to the
// grid; a deposit also takes step 5, the amount, and is posted without a grid. A return from here
// leads Run to the next vendor question.
void PaymentEntryProgram::RunTransaction() {
  const SharedState& s = Shared();
  ledgerOnly_ = false;
  printedByComputer_ = false;
  // The rates are the vendor's for every transaction, whatever the last one's question made
  // of them.
  if (records::TrimRight(vendorCurrency_) != records::TrimRight(s.countryCode))
    h_.exchangeRate = secondRate_ = s.exchangeRate == 0 ? 1.0f : s.exchangeRate;
  int step = 1;
  while (step >= 1) {
    Answer a = Answer::kGiven;
    switch (step) {
      case 1: a = AskTransactionType(); break;
      case 2: a = AskApplyMethod(); break;
      case 3: a = AskCheckNumber(); break;
      case 4: a = AskDate(); break;
      default: a = AskAmount(); break;
    }
    if (a == Answer::kAbandon) return;
    if (a == Answer::kBack) {
      --step;
      continue;
    }
    // Payments and reversals applied to invoices get their amounts in the grid, so the date is
    // their last question. Deposits and method "M" have no grid here and need the amount from step
    // 5.
    if (step == 4 && h_.transactionType != "D" && h_.applyMethod != "M") break;
    if (++step > 5) break;
  }
  // Step 0 means that the first question was left with kBack, so nothing has been entered to post.
  if (step < 1) return;
  if (h_.applyMethod == "M") ToManualPurchase();
  if (h_.transactionType == "D") {
    printedByComputer_ = AskPrintedByComputer();
    // A deposit skips RunGrid, so rows and totals left by an earlier transaction are cleared
    // before Post.
    savedRows_.clear();
    discountTotal_ = depositApplied_ = reversedDeposit_ = overdueInterest_ = 0;
    Post();
    return;
  }
  RunGrid();
}

// The choice number is the option's place in the list, so the order of the push_back calls fixes
// the meaning of 1 to 4. Choosing 4 sets ledgerOnly_ and asks again, this time without the fourth
// option, for the type that the ledger-only entry is to have. The cash vendor gets just payment
// and check reversal.
Answer PaymentEntryProgram::AskTransactionType() {
  const SharedState& s = Shared();
  bool cash = IsCashVendor(h_.vendorCode);
  ledgerOnly_ = false;
  for (;;) {
    std::vector<std::string> options{"", M(msg::kPayment), M(msg::kCheckReversal)};
    if (!cash) options.push_back(M(msg::kDeposit));
    if (!cash && ledgerOnlyAllowed_ && !ledgerOnly_) {
      options.push_back(M(msg::kLedgerOnly));
      Color(s.highlightColor, s.highlightBackColor);
      // Wipes the ledger marker that an earlier pass through this question may have left, since
      // ledgerOnly_ has just been cleared.
      PrintAt(1, 45, std::string(8, ' '));
    }
    int row = 7, col = 4, count = static_cast<int>(options.size()) - 1, choice = 1;
    std::string style;
    SPOPTWIN(row, col, M(msg::kTransactionType), count, options, style, choice);
    if (choice == 0) return Answer::kBack;
    if (choice == 4) {
      ledgerOnly_ = true;
      Color(s.highlightColor, s.highlightBackColor);
      PrintAt(1, 45, M(msg::kLedgerMarker));
      continue;
    }
    h_.transactionType = choice == 1 ? "P" : choice == 2 ? "C" : "D";
    // With ledgerOnly_ set the screen shows the ledger text whichever type was chosen; the type
    // itself is still kept in h_.transactionType.
    int shown = ledgerOnly_ ? msg::kShownLedger
                : choice == 1 ? msg::kShownPayment
                : choice == 2 ? msg::kShownCheckReversal
                              : msg::kShownDeposit;
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 5, M(shown));
    return Answer::kGiven;
  }
}

// Settles the method without a question for the cash vendor ("M") and for a deposit ("C").
// Otherwise it builds a window whose options depend on the type and on ledgerOnly_.
Answer PaymentEntryProgram::AskApplyMethod() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  if (IsCashVendor(h_.vendorCode)) {
    h_.applyMethod = "M";
    PrintAt(4, 23, M(msg::kShownMiscDisbursement));
    return Answer::kGiven;
  }
  if (h_.transactionType == "D") {
    h_.applyMethod = "C";
    PrintAt(4, 23, M(msg::kShownToDebit));
    return Answer::kGiven;
  }
  std::vector<std::string> options{""};
  // Runs parallel to options, so the choice number indexes the method code directly. For a
  // payment, 1 is "P" and 3 is "S"; for a reversal, 1 is already "S". Both lists must therefore
  // grow together, through add.
  std::vector<std::string> methods{""};
  auto add = [&](int message, const char* method) {
    options.push_back(M(message));
    methods.push_back(method);
  };
  if (h_.transactionType == "P") {
    add(msg::kPayAllInvoices, "P");
    add(msg::kDueInvoices, "D");
  }
  add(msg::kSelectManually, "S");
  if (!ledgerOnly_) add(msg::kMiscDisbursements, "M");
  int choice = 1;
  // Gives the place of a method in the window, or 1 when that method is not offered.
  auto place = [&](const char* method) {
    for (std::size_t i = 1; i < methods.size(); ++i)
      if (methods[i] == method) return static_cast<int>(i);
    return 1;
  };
  // Proposes the likeliest method: with a ledger total of zero a miscellaneous disbursement, with
  // a single open invoice payment of all invoices, otherwise selection by hand. "M" is looked up
  // only when ledgerOnly_ is off, the same condition under which it was added.
  if (ledgerTotal_ == 0 && !ledgerOnly_) {
    choice = place("M");
  } else if (openInvoices_ == 1 && h_.transactionType == "P") {
    choice = place("P");
  } else {
    choice = place("S");
  }
  int row = 7, col = 22, count = static_cast<int>(options.size()) - 1;
  std::string style;
  SPOPTWIN(row, col, M(msg::kApplyMethod), count, options, style, choice);
  if (choice == 0) return Answer::kBack;
  h_.applyMethod = methods[choice];
  int shown = h_.applyMethod == "P"   ? msg::kShownAllInvoices
              : h_.applyMethod == "D" ? msg::kShownDueInvoices
              : h_.applyMethod == "S" ? msg::kSelectManually
                                      : msg::kShownMiscDisbursement;
  Color(s.textColor, s.backgroundColor);
  // Padded to 15 places so that a shorter text covers a longer one from an earlier answer.
  PrintAt(4, 23, LeftJustify(M(shown), 15));
  return Answer::kGiven;
}

// A blank answer stands for the next number and stores "NEXT #", which fills the six places of the
// field. A typed number is right-justified in the same six places. Keys other than Up and F10 just
// ask again.
Answer PaymentEntryProgram::AskCheckNumber() {
  const SharedState& s = Shared();
  for (;;) {
    Color(Blinking(s.statusColor), s.backgroundColor);
    Locate(24, 1);
    Print(std::string(79, ' '));
    Locate(24, 1);
    Color(Blinking(s.statusColor), s.backgroundColor);
    Print(CenterText(M(msg::kClearForNextNumber)));
    std::string key, value;
    SPINPUT(4, 41, 6, 1, 0, 0, 0, -1, 6, key, value);
    ShowMessageLine(24, 1, "");
    if (key == s.keyUp || key == s.keyF10) return Answer::kBack;
    if (!key.empty()) continue;
    if (records::TrimRight(value).empty()) {
      // A reversal concerns a check that already has a number, so "NEXT #" cannot stand for it.
      if (h_.transactionType == "C") {
        platform::Beep();
        SPSPACE(M(msg::kMustPutInNumber), 24, 0);
        continue;
      }
      h_.checkNumber = "NEXT #";
      Color(Blinking(s.textColor), s.backgroundColor);
      PrintAt(4, 41, LeftJustify(M(msg::kNextNumber), 6));
    } else {
      h_.checkNumber = RightJustify(records::Trim(value), 6);
      Color(s.textColor, s.backgroundColor);
      PrintAt(4, 41, h_.checkNumber);
    }
    Color(s.textColor, s.backgroundColor);
    return Answer::kGiven;
  }
}

// The table is indexed from 1 by year and by period within the year: period 12 is [1][12], period
// 13 is [2][1] and period 36 is [3][12]. Anything outside 1 to 36 gives six blanks instead of
// reading beyond those entries.
std::string PaymentEntryProgram::PeriodEnd(int period) const {
  if (period < 1 || period > 36) return std::string(6, ' ');
  return Shared().periodEndTable[(period - 1) / 12 + 1][(period - 1) % 12 + 1];
}

Answer PaymentEntryProgram::AskDate() {
  SharedState& s = Shared();
  // Works on a copy, so h_.transactionDate changes only once the date has passed the checks below.
  // A refused date stays in the field for correction.
  std::string date = h_.transactionDate;
  for (;;) {
    std::string key;
    SPDATE(4, 52, 1, ledgerOnly_ ? 0 : 1, key, date);
    if (key == s.keyUp || key == s.keyF10) return Answer::kBack;
    if (!key.empty()) continue;
    // The dates are compared as text, year first. The closed-through date itself is refused; a
    // blank one means that no period is closed and the check is skipped.
    if (!records::TrimRight(closedThrough_).empty() && date <= closedThrough_) {
      platform::Beep();
      SPSPACE(M(msg::kPeriodsPriorTo) + FormatDisplayDate(closedThrough_) + M(msg::kAreClosed),
              24, 0);
      continue;
    }
    int period = s.enteredPeriod;
    // A date in another period is allowed after a Y. An N abandons the whole transaction, not just
    // the date, and returns to the vendor question.
    if (period != s.currentPeriod) {
      Color(s.textColor, s.backgroundColor);
      PrintAt(24, 1, std::string(79, ' '));
      PrintAt(24, 23, M(msg::kNotInCurrentPeriod));
      std::string answerKey, answer;
      do {
        answer.clear();
        SPINPUT(24, 56, 1, 1, 0, 1, 0, 0, 1, answerKey, answer);
      } while (answer != "Y" && answer != "N");
      ShowMessageLine(24, 1, "");
      if (answer == "N") return Answer::kAbandon;
    }
    h_.transactionDate = date;
    h_.periodNumber = static_cast<std::int16_t>(period);
    // Two digits with a leading zero: period 7 becomes "07" and 36 stays "36".
    h_.periodSuffix = std::string(1, static_cast<char>('0' + period / 10)) +
                      static_cast<char>('0' + period % 10);
    h_.purchaseYearField = PurchaseYearField(period);
    Color(s.highlightColor, s.highlightBackColor);
    PrintAt(1, 57, PrintUsing(M(msg::kMonthEnding), {FormatDisplayDate(PeriodEnd(period))}));
    Color(s.textColor, s.backgroundColor);
    // The discounts are those of the transaction's date.
    if (!IsCashVendor(h_.vendorCode)) {
      // The type is known by now too, whereas AskVendor built these rows as for a payment. The
      // lower box is drawn again because the rows behind it have been replaced.
      BuildWorkFile();
      ShowLowerBox();
    }
    return Answer::kGiven;
  }
}

// Rounds to cents before testing, so 0.004 becomes 0 and is refused like a blank or negative
// entry. RunTransaction comes here for deposits and for method "M".
Answer PaymentEntryProgram::AskAmount() {
  const SharedState& s = Shared();
  for (;;) {
    std::string key, value;
    SPINPUT(4, 66, 10, 0, 1, 0, 0, -1, 10, key, value);
    if (key == s.keyUp || key == s.keyF10) return Answer::kBack;
    if (!key.empty()) continue;
    double amount = RoundAmount(Val(value), 2);
    if (amount <= 0) {
      platform::Beep();
      continue;
    }
    h_.paymentAmount = amount;
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 66, PrintUsing("#######.##", {amount}));
    return Answer::kGiven;
  }
}

// A zero amount needs no check, so the question is skipped and the answer is no, except for a
// reversal. The exit key is not looked at: the loop ends only on Y or N, and each round proposes Y
// again.
bool PaymentEntryProgram::AskPrintedByComputer() {
  const SharedState& s = Shared();
  if (RoundAmount(h_.paymentAmount, 2) == 0 && h_.transactionType != "C") return false;
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  PrintAt(24, 20, M(msg::kPrintedByComputer));
  std::string key, answer;
  for (;;) {
    answer = "Y";
    SPINPUT(24, 56, 1, 1, 0, 1, 0, 0, 1, key, answer);
    if (answer == "Y" || answer == "N") break;
  }
  ShowMessageLine(24, 1, "");
  return answer == "Y";
}

// Passes the transaction to QMAN as the encoded h_ under kPaymentHandoverTag. The work file locks
// are released first, as this way out does not go through ExitProgram.
void PaymentEntryProgram::ToManualPurchase() {
  platform::UnlockFile(kSecondWorkFile);
  platform::UnlockFile(kFirstWorkFile);
  h_.applyMethod = "M";
  // Has to come before Encode, which puts the currency into the text handed over.
  if (IsCashVendor(h_.vendorCode)) h_.vendorCurrency = Shared().countryCode;
  SetPairExtension(std::string(kPaymentHandoverTag), h_.Encode());
  ExitChoices choices;
  choices.keepCallerProgram = true;
  frame_.Exit("QMAN", M(msg::kGoingToManualPurchase), choices);
}

}  // namespace qpay
