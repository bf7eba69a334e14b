// QPAY's posting of a transaction: the divisions and the bank, the currency question, the
// confirmation, the general-ledger lines and the posting of the payment library.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/list_lookup.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "payments/QPAY/messages.h"
#include "payments/QPAY/payment_entry_program.h"
#include "payments/QPAY/payment_lines.h"
#include "payments/posting/entry_posting.h"
#include "posting/common/distribution_fields.h"
#include "posting/common/posting_question.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qpay {
namespace {

// Takes the entry held by the program through its last questions and hands it to the payment
// library. Post runs in a fixed order: payables slot, bank, bank slot, currency, confirmation,
// ledger lines, then PostPaymentEntry. ChooseSlot serves both accounts and relies on ChooseCode
// for each pick. The answers stay in locals, apart from convertedAmount_, and leaving at a slot
// choice or declining the confirmation returns before the library is called.
constexpr int kDivisionColumn = 39, kProfitCenterColumn = 57;

// A code of the list at (24, col), starting at value; false for F10.
bool ChooseCode(const std::vector<std::string>& codes, int col, std::string& value) {
  // The codes are listed from index 1; the empty string only fills place 0.
  std::vector<std::string> list{""};
  list.insert(list.end(), codes.begin(), codes.end());
  for (;;) {
    // These are set afresh on each turn because the call changes them. The caller name goes in as
    // "QPAY" and comes back as the key that ended the list; empty means a code was accepted, and a
    // key other than F10 shows the list again.
    int found = 0;
    float index = 0;
    std::string caller = "QPAY";
    std::string code = records::TrimRight(value);
    SPISCROL(list, static_cast<int>(codes.size()), 0, 0, 24, col, 2, 2, 1, 0, 0, found, index,
             caller, code);
    if (caller == Shared().keyF10) return false;
    if (!caller.empty()) continue;
    code = LeftJustify(code, 2);
    // A code that is not on the list brings the list back, so value only ever receives a listed
    // code and keeps its old one after F10.
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
      value = code;
      return true;
    }
  }
}

// Keeps a rate worked out by division to 8 decimals, so 40.55 / 30 gives 1.35166667. Anything
// smaller than 1e-9 in size becomes 0.
double RoundEightPlaces(double x) {
  if (std::fabs(x) < 1e-9) return 0;
  return std::round(x * 1e8) / 1e8;
}

}  // namespace

// Fails when the account is not found, has no codes to offer, or the user leaves with F10. The
// division may already have changed when the profit centre is abandoned, so the caller must not
// use either value after false.
bool PaymentEntryProgram::ChooseSlot(const std::string& account, int message, int col,
                                     std::string& division, std::string& profitCenter) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  PrintAt(24, col, M(message));
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return false;
  records::GlAccountRecord a = records::ReadAccountRecord(record);
  std::vector<std::string> divisions = posting::SlotCodes(a, nullptr);
  if (divisions.empty() || !ChooseCode(divisions, kDivisionColumn, division)) return false;
  // The division just chosen is passed in, so it must be settled before the profit centres are
  // read.
  std::vector<std::string> centres = posting::SlotCodes(a, &division);
  return !centres.empty() && ChooseCode(centres, kProfitCenterColumn, profitCenter);
}

void PaymentEntryProgram::Post() {
  SharedState& s = Shared();
  const bool deposit = h_.transactionType == "D";
  const double amount = h_.paymentAmount;
  // Division and bank: a choice left with F10, or on an account without slots, posts nothing.
  std::string apDivision = LeftJustify(s.currentDivision, 2);
  std::string apProfitCenter = LeftJustify(s.currentProfitCenter, 2);
  if (!ChooseSlot(h_.payablesAccount, msg::kPostToApDivision, 15, apDivision, apProfitCenter)) {
    ShowMessageLine(24, 1, "");
    return;
  }
  // Bank 1 stands unless there is a real choice to make; leaving the window with 0 also falls back
  // to it.
  int bankChoice = 1;
  if (h_.bankCount > 1 && amount != 0 && !ledgerOnly_) {
    std::vector<std::string> banks{""};
    for (int k = 1; k <= h_.bankCount; ++k) banks.push_back(h_.bankAccounts[k]);
    int row = 8, col = 20, count = h_.bankCount, choice = 1;
    std::string style;
    SPOPTWIN(row, col, M(msg::kSelectBank), count, banks, style, choice);
    bankChoice = choice == 0 ? 1 : choice;
  }
  const int bankSlot = h_.bankSlots[bankChoice];
  const std::string bank = h_.bankAccounts[bankChoice];
  // A bank entry is a six-character account, a blank and the name: "102000 Main" gives "102000"
  // and "Main". The length tests keep substr from starting past the end of a short entry.
  const std::string bankAccount = bank.substr(0, std::min<std::size_t>(6, bank.size()));
  const std::string bankName = records::Trim(bank.size() > 7 ? bank.substr(7) : "");
  // The bank's lists open at the codes chosen for payables.
  std::string bankDivision = apDivision, bankProfitCenter = apProfitCenter;
  if (!ChooseSlot(bankAccount, msg::kPostToBankDivision, 14, bankDivision, bankProfitCenter)) {
    ShowMessageLine(24, 1, "");
    return;
  }
  // The currency: the converted amount is the payment at the rate unless the user gives it.
  double rate = h_.exchangeRate, second = secondRate_;
  // A vendor in the home currency gets both rates at 1.0, which also keeps PaymentGlLines from
  // adding an exchange line.
  if (records::TrimRight(vendorCurrency_) == records::TrimRight(s.countryCode)) rate = second = 1.0;
  convertedAmount_ = RoundAmount(amount * rate, 2);
  if ((rate != 1.0 || second != 1.0) && amount != 0 && s.countryCode == "C") {
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(M(msg::kIsBankQuote) + bankName + M(msg::kUsBankQuote), 24, col, 1, answer, 0);
    if (answer == "Y") {
      // With both rates at 1.0 the bank lines post the amount as entered.
      rate = second = 1.0;
      convertedAmount_ = amount;
    } else {
      Color(s.textColor, s.backgroundColor);
      PrintAt(24, 1, std::string(79, ' '));
      PrintAt(24, 8, M(msg::kConvertedAmount));
      std::string key, text;
      SPINPUT(24, 58, 10, 0, 1, 0, 0, 0, 10, key, text);
      convertedAmount_ = RoundAmount(Val(text), 2);
      // The rate is worked back from the typed amount, so that the ledger lines agree with it; the
      // test for a nonzero amount above keeps this division valid. The second rate is left as it
      // was.
      rate = RoundEightPlaces(convertedAmount_ / amount);
    }
  }
  // The confirmation.
  std::string question = M(msg::kPostThisEntry);
  if (h_.bankCount > 1 && amount != 0) {
    question = M(msg::kPostThisEntryTo);
    // The "&" in the text marks the place of the bank name; without one the question is shown
    // unchanged, since replace would throw at npos.
    std::size_t at = question.find('&');
    if (at != std::string::npos) question.replace(at, 1, records::TrimRight(bankName));
  }
  if (!posting::AskPostingQuestion(question)) return;

  PaymentLineInput in;
  in.kind = h_.transactionType.empty() ? 'P' : h_.transactionType[0];
  in.vendorCode = h_.vendorCode;
  in.vendorName = h_.vendorName;
  in.payment = amount;
  in.discountTotal = discountTotal_;
  in.depositApplied = depositApplied_;
  in.reversedDeposit = reversedDeposit_;
  in.interest = overdueInterest_;
  in.apAccount = h_.payablesAccount;
  in.depositsAccount = depositsAccount_;
  in.interestAccount = h_.interestAccount;
  in.bankAccount = bankAccount;
  in.discountAccount = h_.discountAccount;
  in.exchangeAccount = h_.exchangeAccount;
  in.apDivision = apDivision;
  in.apProfitCenter = apProfitCenter;
  in.bankDivision = bankDivision;
  in.bankProfitCenter = bankProfitCenter;
  // The rates as settled above, not those of the entry: the user's answers may have changed them.
  in.exchangeRate = rate;
  in.secondRate = second;
  in.rows = savedRows_;
  std::vector<records::PaymentGlRecord> lines = PaymentGlLines(in);
  // Without a batch the lines are dropped, but the transaction and its rows still go to the
  // library.
  if (!WritesBatch(in, lines.size())) lines.clear();

  payments::PaymentRun run;
  run.bankAccount = bankAccount;
  run.bankSlot = bankSlot;
  run.apDivision = apDivision;
  run.apProfitCenter = apProfitCenter;
  run.bankDivision = bankDivision;
  run.bankProfitCenter = bankProfitCenter;
  run.checkDate = h_.transactionDate;
  run.period = h_.periodNumber;
  run.checkEntry = h_.checkNumber;
  run.printedByComputer = printedByComputer_;
  run.apAccount = h_.payablesAccount;
  run.discountAccount = h_.discountAccount;
  payments::PaymentTransaction t;
  t.kind = deposit ? payments::PaymentTransaction::kDeposit
           : h_.transactionType == "C" ? payments::PaymentTransaction::kCheckReversal
                                       : payments::PaymentTransaction::kPayment;
  t.vendorRecord = h_.vendorRecord;
  t.checkEntry = h_.checkNumber;
  t.amount = amount;
  t.discountTotal = discountTotal_;
  t.ledgerOnly = ledgerOnly_;
  t.exchangeRate = rate;
  t.secondRate = second;
  t.depositsAccount = depositsAccount_;
  t.exchangeAccount = h_.exchangeAccount;
  // A copy in the library's row type, so savedRows_ keeps its contents whatever posting does with
  // the rows.
  std::vector<records::PaymentEntryRow> rows(savedRows_.begin(), savedRows_.end());
  Locate(24, 1);
  Print(CenterText(M(msg::kSavingData)));
  payments::PostingProgress progress;
  // Shows the check number in the third column of the upper box while posting runs. The lambda
  // captures by reference and must not be kept after Post returns.
  progress.checkNumber = [&](int number) {
    Color(s.textColor, s.backgroundColor);
    PrintAt(4, 41, RightJustify(records::Trim(NumberText(static_cast<double>(number))), 6));
  };
  payments::PostPaymentEntry(t, run, rows, lines, progress);
  ShowMessageLine(24, 1, "");
}

}  // namespace qpay
