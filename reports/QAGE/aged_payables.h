// QAGE, the aged accounts payable report: one line per vendor with its open balance spread
// over four aging columns (by days or by calendar month, from the invoice date or the due
// date), a totals line and the column percentages. Eleven questions on one options screen
// (eight when aging by calendar month), then one print run and the exit.
#pragma once

#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_records.h"
#include "reports/aging/aging_types.h"
#include "reports/aging/vendor_aging.h"
#include "reports/frame/report_state.h"

class AgedPayables {
 public:
  AgedPayables();
  [[noreturn]] void RunAgedPayables();

 private:
  // The questions.
  void AskQuestion(int question);
  int Row(int question) const;
  int AnswerColumn(int question) const;
  const std::string& Prompt(int question) const;
  bool AskOption(int question, const std::string& start, std::string& answer);
  void AskMethod();
  void AskItemKinds();
  void AskDivision();
  void AskReportDate();
  void AskVendor(bool start);
  void AskCurrency();
  void AskBasis();
  void AskAging(int question);

  // The report.
  void PrintAgedReport();
  void PrintAgingHeading();
  std::string HeadingLine1() const;
  std::string HeadingLine2() const;
  void PrintVendorAgingLine(const records::VendorRecord& vendor, const VendorAging& aged);
  void PrintAmounts(const AgingTotals& totals);
  void PrintReportEnd();

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  AgingOptions options_;
  std::vector<std::string> head_;        // HEAD 1-9 at [1]-[9]
  std::vector<int> promptIndex_;         // DLOC: question q's prompt at promptIndex_[q]
  std::vector<std::string> monthNames_;  // DMTH: month m at [m]
  std::vector<std::string> divisions_;   // code (2) + name (29), from element 1
  AgingTotals reportTotals_;
  std::string suffix_;                   // ", deposits only", ", payables only" or ""
  bool headed_ = false;
};
