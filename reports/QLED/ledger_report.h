// QLED, the accounts payable ledger report: per vendor, either every ledger entry of the
// items open at the period's end or moved during it (detail), or one line per such item
// (summary), with days past due, terms, balances, a vendor balance line with the currency
// conversion, and the report totals with the past-due share. Nine questions on one options
// screen, one print run and the exit: to REPO after a report to the screen file, back to
// the vendor inquiry QVEW when it started QLED with a LedgerReportRequest, else to MENU.
//
//   LedgerReport program;
//   program.RunLedgerReport();
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "lib/print/report_line.h"
#include "records/ledger_report_request.h"
#include "records/vendor_records.h"
#include "reports/QLED/ledger_items.h"
#include "reports/frame/report_state.h"

namespace qled {

class LedgerReport {
 public:
  LedgerReport();
  [[noreturn]] void RunLedgerReport();

 private:
  // Start-up and the questions.
  void ReadSystemParameters();
  void AskQuestion(int question);
  int Row(int question) const;
  int AnswerColumn(int question) const;
  const std::string& Prompt(int question) const;
  bool AskOption(int question, const std::string& start, std::string& answer);
  void AskStyle();
  void AskItemKinds();
  void AskDivision();
  void AskStartDate();
  void AskEndDate();
  void AskVendor(bool start);
  void AskCurrency();
  void AskPeriodPostings();
  std::string PeriodPostingsText() const;

  // The report run.
  void PrintLedgerReport();
  void PrintLedgerPageHead();
  void PageHeadWhenDue();
  void PrintVendor(const records::VendorRecord& vendor);
  void PrintReportTotals();
  void WriteWorkFile(const VendorLedger& ledger);

  // The vendor sections.
  void PrintDetailVendor(const records::VendorRecord& vendor, const VendorLedger& ledger);
  void PrintSummaryVendor(const records::VendorRecord& vendor, const VendorLedger& ledger);
  void PrintVendorBalance(const VendorLedger& ledger);
  void PrintTermsColumns(ReportLine& line, const records::LedgerEntry& e, int daysPastDue);
  void PrintVendorName(ReportLine& line, const records::VendorRecord& vendor, bool fullWidth);
  bool IsPeriodPosting(const records::LedgerEntry& e) const;
  // Esc: the cancel line, and the walk ends.
  bool CancelRequested();
  std::string TermsText(const records::LedgerEntry& e) const;

  const std::string& Mess(int i) const { return frame_.Message(i); }
  int Tab(int k) const { return tabs_[static_cast<std::size_t>(k)]; }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  LedgerOptions options_;
  std::string titleWord_, titleSuffix_;
  records::LedgerReportRequest request_;
  bool fromInquiry_ = false;
  std::array<bool, 4> yearSetUp_{};  // [1] last, [2] this, [3] next
  double closingRate_ = 1.0;
  std::vector<std::string> divisions_;
  std::vector<int> promptIndex_, detailTabs_, summaryTabs_, tabs_;
  std::vector<std::string> headings_;  // the four heading lines
  std::string workFileName_;

  // The run's totals and the vendor in hand.
  double reportTotal_ = 0, conversionTotal_ = 0, pastDueTotal_ = 0;
  double vendorTotal_ = 0;
  int vendorLines_ = 0;
  bool printCancelled_ = false;
  std::string longStart_, longEnd_;
};

}  // namespace qled
