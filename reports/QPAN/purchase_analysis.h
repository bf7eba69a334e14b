// QPAN, the vendor purchase analysis: each vendor's purchases of the report month and of
// the fiscal year to date beside the same periods of the year before, with the percentage
// changes, the month of its last purchase and the totals; in index order or ranked by this
// year's or this month's purchases, vendors without purchases left out on request. Seven
// questions on one options screen, then one report and the exit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/ledger_records.h"
#include "records/parameter_reading.h"
#include "records/vendor_records.h"
#include "reports/QPAN/analysis_figures.h"
#include "reports/frame/report_state.h"

class PurchaseAnalysis {
 public:
  PurchaseAnalysis();
  [[noreturn]] void Run();

 private:
  void AskQuestion(int question);
  int Row(int question) const;
  int AnswerColumn(int question) const;
  const std::string& Prompt(int question) const;
  void AskReportDate();
  void AskSort();
  void AskWithout(int question, bool& printWithout);

  // The report.
  void RunReport();
  bool OpenPurchaseFiles();
  void CollectVendors();
  void PrintList();
  void PrintPageHead();
  void PrintVendorLine(const PurchaseListEntry& entry);
  void PrintFigures(const std::array<double, 4>& figures);
  std::optional<records::PurchaseHistoryRecord> ReadEarlier(const records::VendorRecord& vendor,
                                                            int year);

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  records::FiscalYears fiscal_;
  std::vector<std::string> headings_;                // HEAD 1-4 at [1]-[4]
  std::vector<int> columns_;                         // DTAB 1-9 at [1]-[9]
  std::vector<std::string> longMonths_, shortMonths_;  // month m at [m]
  std::string sortChoice_ = "N";                     // "N", "Y" by year, "M" by month
  bool printWithoutMonth_ = true, printWithoutYear_ = true;
  AnalysisYear year_;
  std::string yearCode_;
  bool earlierFileOpen_ = false;  // file 7: the year before last, opened on first need
  std::vector<std::string> list_;  // PurchaseListEntry texts
  // This MTD, last MTD, this YTD, last YTD.
  std::array<double, 4> totals_{};
};
