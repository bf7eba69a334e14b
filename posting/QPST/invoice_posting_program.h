// QPST, the invoice posting program: what the program keeps for its run, and its routines.
// The start-up and the exit (start_up.cpp), the vendor loop (vendor_loop.cpp), the entry line
// of a transaction (transaction_entry.cpp, invoice_number.cpp, entry_date.cpp), the
// general-ledger distribution grid (distribution_grid.cpp, distribution_fields.cpp), its
// checks and the confirmation (distribution_checks.cpp, terms_window.cpp), the posting
// (posting_screen.cpp over invoice_posting.h), the ledger-only posting (ledger_only.cpp) and
// the vendor's balances and ledger display (vendor_ledger.cpp).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "posting/QPST/invoice_posting.h"
#include "posting/common/job_distribution_handover.h"
#include "records/gl_records.h"

namespace qpst {

// A yes/no question on row 24, the row cleared first; true for yes.
bool AnswerYes(const std::string& question);

// The transaction being entered on the entry line.
struct Transaction {
  char kind = 'I';  // "I" invoice, "D" debit adjustment, "C" credit adjustment
  bool ledgerOnly = false;
  std::string invoiceNumber, debitNoteNumber, purchaseOrderNumber;
  std::string date;
  int period = 0, periodInYear = 0;
  std::string periodSuffix, periodEnd;
  std::string comment;
  double amount = 0;
  double invoiceBalance = 0;
  bool postToDebit = false;
  // Of the invoice found in the chain: the defaults of the A/P line of an adjustment.
  std::string invoiceDivision, invoiceProfitCenter;

  std::int16_t EntryType() const { return kind == 'I' ? 1 : kind == 'D' ? 3 : 4; }
  bool AgainstDebitNote() const { return invoiceNumber == " DEBIT"; }
};

// How an entry field ended.
enum class FieldEnd { kAccepted, kAbandoned };

class InvoicePostingProgram {
 public:
  InvoicePostingProgram();
  [[noreturn]] void Run();

 private:
  // Start-up and exit.
  void ReadSystemParameters();
  void ReadSpecialAccounts();
  void ReadJobCostingFlag();
  void OpenRunFiles();
  void LoadScreenSections();
  void DrawEntryScreen();
  [[noreturn]] void ToSpecialAccountSetUp();
  [[noreturn]] void ExitProgram();

  // Vendor loop.
  bool AskVendor();  // false: the loop ends
  void TakeVendor(std::int16_t record);
  void ShowVendorPrompt();

  // Entry line.
  void RunTransaction();
  FieldEnd ChooseType();
  FieldEnd EnterInvoiceNumber();
  FieldEnd EnterDebitNoteNumber();
  FieldEnd EnterPurchaseOrderNumber();
  FieldEnd EnterDate();
  bool AcceptDate(const std::string& date);
  void SetPeriod(int period);
  FieldEnd EnterComment();
  FieldEnd EnterAmount();
  bool AmountAllowed(double amount);
  // The field editor on entry-line field k with the page-down key showing the ledger.
  std::string EditEntryField(int field, int upperCase, int numeric, std::string& value);
  void ShowTypeName();
  void ShowAmount();
  void ClearEntryLine();

  // Balances and the ledger display.
  void ShowVendorBalance();
  void ShowInvoiceBalance();
  void ClearInvoiceBalance();
  void ShowLedgerDisplay();

  // Ledger-only posting.
  void PostLedgerOnly();

  // Distribution.
  void RunDistribution();
  void AddDefaultLines();
  void EditGrid();
  void DrawDistributionGrid();
  void ShowLine(int line);
  void ShowPage();
  void ShowTotal();
  double DistributionTotal() const;
  // The lines the posting writes: an account and an amount above 0.
  static bool IsPostedLine(const records::GlDistributionLine& l);
  // The first posted line whose division and profit centre are no slot of its account, or -1.
  int UnslottedLine() const;
  bool EditAccount(int line, std::string& key);
  bool EditDescription(int line, std::string& key);
  bool EditDivision(int line, std::string& key);
  bool EditProfitCenter(int line, std::string& key);
  bool EditAmount(int line, std::string& key);
  // A division (profitCenter of division when given) from the account's used slots: taken
  // alone when there is one, else chosen from the list; false when a key left the field.
  bool ChooseSlotCode(const std::string& account, const std::string* division, int row, int col,
                      std::string& code, std::string& key);
  std::string DivisionName(const std::string& division, const std::string* profitCenter) const;
  int LineRow(int line) const;
  records::GlDistributionLine LineOrBlank(int line) const;
  void StoreLine(int line, const records::GlDistributionLine& value);
  bool IsGstAccount(const std::string& account) const;
  std::string DefaultLetter() const;
  std::string GstDescription() const;
  enum class CheckResult { kPass, kCorrect, kAbandon };
  CheckResult CheckDistribution();
  CheckResult AskCorrection(int message);
  bool BuildApAndExchangeLines();
  void TermsWindow();
  bool ConfirmAndPost();
  void DecideJobs();
  PostingRequest BuildRequest() const;
  bool Post(PostingRequest& request);
  void ShowPostingRefusal(PostingOutcome outcome);

  const std::string& M(int i) const { return frame_.Message(i); }
  // Column and width of field k of the entry line (DBP1: type, invoice, debit note, purchase
  // order, date, comment, amount) and of a distribution line (DBP3: account, description,
  // division, profit centre, amount in the debit column; the credit column follows it).
  int EntryColumn(int k) const { return entryFields_[k].first; }
  int EntryWidth(int k) const { return entryFields_[k].second; }
  int GridColumn(int k) const { return gridFields_[k].first; }
  int CreditColumn() const { return gridFields_[5].first + gridFields_[5].second + 1; }

  ProgramFrame frame_;

  // Section texts.
  std::vector<std::string> entryLegend_, entryHeadings_, ledgerLegend_, ledgerHeadings_,
      gridLegend_, gridHeadings_, termLabels_, typeNames_, ledgerTypeNames_;
  std::vector<int> entryWidths_, ledgerWidths_, gridWidths_;
  std::vector<int> entryLegendColumns_, gridLegendColumns_;
  std::vector<std::pair<int, int>> entryFields_, gridFields_;

  // System parameters and special accounts.
  std::array<std::string, 4> fiscalYears_;  // [1] last, [2] this, [3] next
  std::array<std::int16_t, 4> yearSet_{};
  std::string closedThrough_;
  std::array<std::string, 35> divisionRecords_, divisionCodes_;
  std::int16_t divisionCodeCount_ = 0;
  std::string apAccount_, gstAccount_, exchangeAccount_, wipAccount_;
  std::string jobCostingFlag_;
  bool aboveEight_ = false, aboveFive_ = false;
  std::int16_t vendorCount_ = 0, accountCount_ = 0;

  // The current vendor.
  std::string vendorCode_, vendorName_, vendorCurrency_, taxNumber_, expenseAccount_;
  std::string promptVendorCode_, promptVendorName_;
  std::int16_t vendorRecord_ = 0;
  // The vendor's chain, read once when the vendor is taken and kept current by the postings.
  records::VendorChain chain_;
  double rate_ = 1.0;
  float discountPercent_ = 0;
  std::int16_t discountDays_ = 0, netDays_ = 0, dueDayOfMonth_ = 0;

  Transaction t_;

  // Distribution.
  std::vector<records::GlDistributionLine> lines_;  // up to 20
  int page_ = 1;
  records::GlDistributionLine apLine_, exchangeLine_;
  bool hasExchangeLine_ = false;
  bool postConfirmed_ = false, purchaseHistoryAffected_ = true;
  bool assignToJobs_ = false;
  std::int16_t fromJobMenu_ = 0;
  JobDistributionHandover handover_;
};

}  // namespace qpst
