// QMAN after the grid: the terms text, the accounts-payable division, the bank and its
// division, the currency question, the confirmation and the posting.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "posting/QMAN/manual_purchase_program.h"
#include "posting/QMAN/messages.h"
#include "posting/common/distribution_fields.h"
#include "posting/common/posting_question.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qman {
namespace {

// Collects what a manual purchase still needs after its grid and then posts it. MakeChoices runs
// the questions in order, accounts-payable slot, bank, currency, bank slot and confirmation, and
// returns false as soon as one is given up. The answers gather in purchase_, while a changed
// exchange rate goes into h_, which Post copies into purchase_ before it calls PostManualPurchase.
// These two columns place the division and profit centre fields on row 24, behind the question's
// text.
constexpr int kDivisionColumn = 39, kProfitCenterColumn = 57;

}  // namespace

// A percent or a number of days that is not above 0 leaves its part out; with neither, the text is
// blank. The width of 12 is the one WorkRows uses for the terms.
std::string ManualPurchaseProgram::TermsText() const {
  std::string terms;
  if (discountPercent_ > 0) terms += records::Trim(NumberText(discountPercent_)) + "%";
  if (discountDays_ > 0) terms += NumberText(static_cast<double>(discountDays_)) + M(msg::kDays);
  return LeftJustify(terms, 12);
}

// Lets the user pick a division and then one of the profit centres the account has under that
// division, so the second list depends on the first answer. Returns false when the account is not
// on file, has no codes, or a choice is given up; division may already have changed by then, which
// is why MakeChoices passes local variables.
bool ManualPurchaseProgram::ChooseSlot(const std::string& account, int message, int col,
                                       std::string& division, std::string& profitCenter) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  PrintAt(24, col, M(message));
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return false;
  records::GlAccountRecord a = records::ReadAccountRecord(record);
  std::string key;
  std::vector<std::string> divisions = posting::SlotCodes(a, nullptr);
  if (divisions.empty() || !ChooseCode(divisions, 24, kDivisionColumn, division, key)) return false;
  std::vector<std::string> centres = posting::SlotCodes(a, &division);
  return !centres.empty() && ChooseCode(centres, 24, kProfitCenterColumn, profitCenter, key);
}

void ManualPurchaseProgram::AskCurrency(const std::string& bankName) {
  SharedState& s = Shared();
  // Nothing is asked when there is nothing to convert, because the rate is 1 or the vendor uses
  // the company's own currency, or when there is no second bank to choose.
  if (h_.exchangeRate == 1.0f || records::Trim(s.countryCode) == records::Trim(h_.vendorCurrency) ||
      h_.bankCount <= 1)
    return;
  const bool canadian = s.countryCode == "C";
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(M(msg::kIsBankQuote) + bankName + M(canadian ? msg::kUsBankQuote : msg::kCanadianBankQuote),
          24, col, 1, answer, 0);
  // The question asks whether the bank is on the other side of the border. If so, payment and bank
  // share a currency and the rate becomes 1.
  if (answer == "Y") {
    h_.exchangeRate = 1.0f;
    return;
  }
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  PrintAt(24, canadian ? 8 : 11, M(canadian ? msg::kConvertedCanadian : msg::kConvertedUs));
  std::string key, text = convertedAmount_ == 0 ? "" : records::Trim(NumberText(convertedAmount_));
  SPINPUT(24, canadian ? 58 : 56, 10, 0, 1, 0, 0, 0, 10, key, text);
  convertedAmount_ = RoundAmount(Val(text), 2);
  // Kept in single precision: a rate rounded to two places would misstate the conversion.
  if (h_.paymentAmount != 0) h_.exchangeRate = static_cast<float>(convertedAmount_ / h_.paymentAmount);
}

bool ManualPurchaseProgram::Confirm(const std::string& bankName) {
  std::string question = M(msg::kPostThisEntryTo);
  // The message marks the place of the bank's name with an ampersand; without one it is asked as
  // it stands.
  std::size_t at = question.find('&');
  if (at != std::string::npos) question.replace(at, 1, bankName);
  return posting::AskPostingQuestion(question);
}

bool ManualPurchaseProgram::MakeChoices() {
  const SharedState& s = Shared();
  purchase_.termsText = TermsText();
  std::string apDivision = LeftJustify(s.currentDivision, 2);
  std::string apProfitCenter = LeftJustify(s.currentProfitCenter, 2);
  if (!ChooseSlot(h_.payablesAccount, msg::kPostToApDivision, 15, apDivision, apProfitCenter))
    return false;
  int bankChoice = 1;
  if (h_.bankCount > 1) {
    // The filler at element 0 makes the window's choice the index into bankAccounts and bankSlots,
    // both counted from 1.
    std::vector<std::string> banks{""};
    for (int k = 1; k <= h_.bankCount; ++k) banks.push_back(h_.bankAccounts[k]);
    int choice = 0;
    // Starts at 0, outside the range, so the window appears at least once and comes back until a
    // listed bank is chosen.
    while (choice < 1 || choice > h_.bankCount) {
      int row = 8, col = 20, count = h_.bankCount;
      std::string style;
      SPOPTWIN(row, col, M(msg::kSelectBank), count, banks, style, choice);
    }
    bankChoice = choice;
  }
  const std::string& bank = h_.bankAccounts[bankChoice];
  const std::string bankAccount = bank.substr(0, std::min<std::size_t>(6, bank.size()));
  std::string bankName;
  // With no account record the name stays empty and no currency is asked; ChooseSlot below then
  // fails on the same account and ends the choices.
  if (std::int16_t record = records::FindAccountRecord(LeftJustify(bankAccount, 6)); record > 0) {
    bankName = records::Trim(records::ReadAccountRecord(record).accountName);
    AskCurrency(bankName);
  }
  std::string bankDivision = apDivision, bankProfitCenter = apProfitCenter;
  if (!ChooseSlot(bankAccount, msg::kPostToBankDivision, 14, bankDivision, bankProfitCenter))
    return false;
  // Stored only after both slots are chosen, so giving up earlier keeps the slots purchase_ had.
  purchase_.apDivision = apDivision;
  purchase_.apProfitCenter = apProfitCenter;
  purchase_.bankAccount = bankAccount;
  purchase_.bankSlot = h_.bankSlots[bankChoice];
  purchase_.bankDivision = bankDivision;
  purchase_.bankProfitCenter = bankProfitCenter;
  return Confirm(bankName);
}

void ManualPurchaseProgram::Post() {
  const SharedState& s = Shared();
  // Copied this late so that the rate set by AskCurrency goes along.
  purchase_.handover = h_;
  payments::PostingProgress progress;
  progress.checkNumber = [&](int number) {
    Color(23, s.backgroundColor);
    PrintAt(4, 41, RightJustify(records::Trim(NumberText(static_cast<double>(number))), 6));
    Color(s.textColor, s.backgroundColor);
  };
  progress.invoice = [&](const std::string& invoice) {
    PrintAt(24, 24, M(msg::kSavingInvoice));
    PrintAt(24, 40, invoice);
  };
  progress.account = [&](const records::GlDistributionLine& l) {
    PrintAt(24, 26, M(msg::kSavingGl));
    PrintAt(24, 38, l.lineAccount);
  };
  ManualPostingResult r = PostManualPurchase(purchase_, progress);
  // AskInvoiceNumber has tested the number already, but another user may have posted it since; the
  // posting tests again under its locks.
  if (r.invoiceOnFile) SPSPACE(M(msg::kInvoiceOnFile), 24, 0);
  ShowMessageLine(24, 1, "");
}

}  // namespace qman
