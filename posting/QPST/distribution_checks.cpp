// Leaving the distribution grid: the checks of the total, the A/P and exchange lines, the
// confirmations, the posting with its progress and refusals, and the decision on jobs.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/account_lookup.h"
#include "records/purchase_history.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_records.h"

namespace qpst {
namespace {

// Takes a transaction from the finished grid to its posting. CheckDistribution judges the signed
// total of the lines, BuildApAndExchangeLines derives the balancing lines from that total, and
// ConfirmAndPost puts them with the grid lines into one request. This order matters, because the
// request and the job hand-over copy apLine_ and exchangeLine_ as they stand. Job assignment is
// decided last, after a successful posting.
constexpr int kApDivisionColumn = 39;
constexpr int kApProfitCenterColumn = 57;

void ErrorWhenPosting(const std::string& text) {
  platform::Beep();
  SPSPACE(text, 24, 0);
}

}  // namespace

bool AnswerYes(const std::string& question) {
  // The question stands alone on the row: what the vendor prompt left there is cleared.
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  std::int16_t col = 1;
  std::string answer;
  SPYESNO(question, 24, col, 1, answer, 0);
  return answer == "Y";
}

InvoicePostingProgram::CheckResult InvoicePostingProgram::AskCorrection(int message) {
  // Yes returns the user to the grid; any other answer gives the transaction up.
  return AnswerYes(M(message)) ? CheckResult::kCorrect : CheckResult::kAbandon;
}

InvoicePostingProgram::CheckResult InvoicePostingProgram::CheckDistribution() {
  bool anyLine = false;
  for (const auto& l : lines_) anyLine |= !records::TrimRight(l.lineAccount).empty();
  // An empty grid is abandoned without a question.
  if (!anyLine) return CheckResult::kAbandon;
  double total = DistributionTotal();
  // Kind D is distributed with a negative total, so it is added: an amount of 50.00 and a total of
  // -50.00 leave 0. For the other kinds 50.00 - 50.00 leaves 0.
  double remaining = RoundAmount(t_.kind == 'D' ? t_.amount + total : t_.amount - total, 2);
  // Balance and total are both negative here. A balance of -80.00 and a total of -50.00 give
  // -30.00 and pass; a balance of -30.00 gives 20.00, more than is open, and asks for a
  // correction.
  if (t_.kind == 'D' && !t_.AgainstDebitNote() && RoundAmount(t_.invoiceBalance - total, 2) > 0)
    return AskCorrection(msg::kCorrectInvoiceBalance);
  // The same limit with positive signs: a total of 50.00 against a balance of 30.00 exceeds it by
  // 20.00.
  if (t_.kind == 'C' && t_.AgainstDebitNote() && RoundAmount(total - t_.invoiceBalance, 2) > 0)
    return AskCorrection(msg::kCorrectInvoiceBalance);
  // This comes before the test of the remainder, which a total on the wrong side would normally
  // fail too, but with a less exact message.
  if (t_.kind == 'C' && total < 0) return AskCorrection(msg::kShouldBeCredit);
  if (remaining != 0) return AskCorrection(msg::kTotalNotEqual);
  if (t_.kind == 'D' && total > 0) return AskCorrection(msg::kShouldBeDebit);
  return CheckResult::kPass;
}

bool InvoicePostingProgram::BuildApAndExchangeLines() {
  const SharedState& s = Shared();
  double total = DistributionTotal();
  // From column 3, so that the two fields at 39 and 57 fall in the text's gaps.
  ShowMessageLine(23, 1, "");
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 3, M(msg::kPostToAp));
  std::int16_t apRecord = records::FindAccountRecord(LeftJustify(apAccount_, 6));
  if (apRecord <= 0) {
    ErrorWhenPosting(M(msg::kErrorWhenPosting));
    return false;
  }
  records::GlAccountRecord ap = records::ReadAccountRecord(apRecord);

  std::string division = t_.kind == 'I' ? "" : t_.invoiceDivision;
  std::string profitCenter = t_.kind == 'I' ? "" : t_.invoiceProfitCenter;
  std::string key;
  if (!ChooseSlotCode(apAccount_, nullptr, 23, kApDivisionColumn, division, key)) return false;
  // The profit centres offered depend on the division just chosen, so the two questions cannot
  // change places. Leaving either one ends the method before apLine_ is touched.
  if (!ChooseSlotCode(apAccount_, &division, 23, kApProfitCenterColumn, profitCenter, key))
    return false;

  apLine_ = records::GlDistributionLine{};
  apLine_.lineAccount = LeftJustify(apAccount_, 6);
  apLine_.lineDescription = LeftJustify(ap.accountName, 30);
  apLine_.lineDivision = division;
  apLine_.lineProfitCenter = profitCenter;
  // The sign moves into the letter: a total of -50.00 becomes a debit line of 50.00.
  if (t_.kind == 'D' && !t_.AgainstDebitNote()) {
    apLine_.lineAmount = -total;
    apLine_.debitCredit = "D";
  } else {
    apLine_.lineAmount = total;
    apLine_.debitCredit = t_.kind == 'D' ? "D" : "C";
  }

  hasExchangeLine_ = false;
  if (rate_ != 1.0) {
    // The exchange line is never left out: without it the batch would not balance.
    std::int16_t exchangeRecord = records::FindAccountRecord(LeftJustify(exchangeAccount_, 6));
    // The exchange line uses the division and profit centre chosen for the A/P line, so the
    // exchange account must have that same slot; otherwise the transaction stops here.
    if (exchangeRecord <= 0 || !AccountHasSlot(exchangeAccount_, division, profitCenter)) {
      ErrorWhenPosting(M(msg::kErrorWhenPosting));
      return false;
    }
    exchangeLine_ = records::GlDistributionLine{};
    exchangeLine_.lineAccount = LeftJustify(exchangeAccount_, 6);
    exchangeLine_.lineDescription = LeftJustify(records::ReadAccountRecord(exchangeRecord).accountName, 30);
    exchangeLine_.lineDivision = division;
    exchangeLine_.lineProfitCenter = profitCenter;
    // A total of 100.00 at a rate of 1.25 gives 25.00. The letter stays C for a negative total
    // too, so -100.00 gives -25.00 on the credit side.
    exchangeLine_.lineAmount = RoundAmount((rate_ - 1) * total, 2);
    exchangeLine_.debitCredit = "C";
    hasExchangeLine_ = true;
  }
  return true;
}

bool InvoicePostingProgram::ConfirmAndPost() {
  const SharedState& s = Shared();
  // When the method returns false, this flag tells a user who declined (false) from a posting that
  // was refused or had a zero total (true).
  postConfirmed_ = false;
  if (t_.kind == 'I') TermsWindow();
  if (!AnswerYes(M(msg::kPostThisEntry))) return false;
  postConfirmed_ = true;
  purchaseHistoryAffected_ = t_.kind == 'I' || AnswerYes(M(msg::kPurchaseHistoryAffected));

  handover_ = JobDistributionHandover{};
  handover_.vendorCode = vendorCode_;
  handover_.vendorName = vendorName_;
  handover_.division = apLine_.lineDivision;
  handover_.profitCenter = apLine_.lineProfitCenter;
  handover_.invoiceDate = t_.date;
  handover_.invoiceNumber = t_.invoiceNumber;
  handover_.purchaseOrderNumber = t_.purchaseOrderNumber;
  handover_.fromJobMenu = fromJobMenu_;
  handover_.periodNumber = static_cast<std::int16_t>(t_.period);
  handover_.periodSuffix = t_.periodSuffix;

  double total = DistributionTotal();
  if (total == 0) return false;
  PostingRequest request = BuildRequest();
  if (!Post(request)) return false;
  if (s.jobCostInstalled == "Y" && t_.kind == 'I') DecideJobs();
  return true;
}

void InvoicePostingProgram::DecideJobs() {
  if (jobCostingFlag_ == "Y") {
    for (const auto& l : lines_) {
      // A blank account must be ruled out first, or it would match the empty lines of the grid.
      if (records::TrimRight(wipAccount_).empty() ||
          records::TrimRight(l.lineAccount) != records::TrimRight(wipAccount_))
        continue;
      assignToJobs_ = true;
      // The first line on the account settles the amount, and no question is asked. When no line
      // matches, nothing is assigned.
      handover_.jobAmount = RoundAmount(l.lineAmount, 2);
      return;
    }
    return;
  }
  if (AnswerYes(M(msg::kAssignToJobs))) {
    assignToJobs_ = true;
    // Zero here means that no amount was taken from the grid: the user asked for the assignment,
    // but no line determined it.
    handover_.jobAmount = 0;
  }
}

PostingRequest InvoicePostingProgram::BuildRequest() const {
  const SharedState& s = Shared();
  PostingRequest r;
  r.vendorRecord = vendorRecord_;
  r.vendorCode = vendorCode_;
  r.currencyCode = vendorCurrency_;
  r.countryCode = s.countryCode;
  r.rate = rate_;
  r.entryType = t_.EntryType();
  r.invoiceNumber = t_.invoiceNumber;
  r.debitNoteNumber = t_.debitNoteNumber;
  r.purchaseOrderNumber = t_.purchaseOrderNumber;
  r.entryDate = t_.date;
  r.comment = t_.comment;
  r.period = t_.period;
  r.yearCodes = records::SharedYearCodes();
  r.postToDebit = t_.postToDebit;
  r.purchaseHistoryAffected = purchaseHistoryAffected_;
  for (const auto& l : lines_)
    if (IsPostedLine(l)) r.gridLines.push_back(l);
  r.apLine = apLine_;
  r.hasExchangeLine = hasExchangeLine_;
  r.exchangeLine = exchangeLine_;
  // The checks and the A/P line used the same function, so the figures agree as long as lines_ is
  // not changed between those steps and this one.
  r.total = DistributionTotal();
  r.apAccount = apAccount_;
  r.exchangeAccount = exchangeAccount_;
  r.gstAccount = gstAccount_;
  r.discountPercent = discountPercent_;
  r.discountDays = discountDays_;
  r.netDays = netDays_;
  r.dueDayOfMonth = dueDayOfMonth_;
  return r;
}

void InvoicePostingProgram::ShowPostingRefusal(PostingOutcome outcome) {
  std::string text;
  switch (outcome) {
    case PostingOutcome::kInvoiceExists:
      text = M(msg::kInvoiceQuote) + t_.invoiceNumber + M(msg::kExistFor) + vendorCode_ +
             M(msg::kQuoteEnd);
      break;
    case PostingOutcome::kInvoiceMissing:
      text = M(msg::kInvoiceQuote) + t_.invoiceNumber + M(msg::kDoesNotExistFor) + vendorCode_ +
             M(msg::kQuoteEnd);
      break;
    // Any outcome without a text of its own gets the general message.
    default:
      text = M(msg::kErrorWhenPosting);
      break;
  }
  platform::Beep();
  SPSPACE(text, 24, 0);
}

bool InvoicePostingProgram::Post(PostingRequest& request) {
  const SharedState& s = Shared();
  const std::string progress = M(msg::kSavingAccount);
  if (!request.ledgerOnly) {
    ShowMessageLine(23, 5, progress);
    // The callback refers to local variables of this method, so it must not be called after Post
    // has returned, although the request lives on in the caller.
    request.onLine = [&](const records::GlDistributionLine& l) {
      const std::string* values[] = {&l.lineAccount, &l.lineDivision, &l.lineProfitCenter};
      const int widths[] = {6, 2, 2};
      Color(s.statusColor);
      for (int k = 0; k < 3; ++k) {
        int at = FindBracketOption(progress, "*", static_cast<std::int16_t>(k + 1));
        // The position found counts from 1 within the message, which starts at column 5: position
        // 10 is screen column 14.
        if (at > 0) PrintAt(23, 5 + at - 1, LeftJustify(*values[k], static_cast<std::int16_t>(widths[k])));
      }
      Color(s.textColor, s.backgroundColor);
    };
  }
  request.chain = &chain_;
  PostingResult result = PostTransaction(request);
  if (result.outcome != PostingOutcome::kPosted) {
    ShowPostingRefusal(result.outcome);
    // Only the progress row is cleared; the refusal on row 24 stays to be read.
    ShowMessageLine(23, 1, "");
    return false;
  }
  // Only a successful posting gets this far, so after a refusal the vendor prompt and the invoice
  // balance are left as they were.
  ShowVendorBalance();
  promptVendorCode_.clear();
  ClearInvoiceBalance();
  ShowMessageLine(23, 1, "");
  Color(s.textColor, s.backgroundColor);
  return true;
}

}  // namespace qpst
