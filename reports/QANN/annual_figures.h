// QANN, the annual purchase figures: for a range of vendors and the last, this or the next
// fiscal year, each vendor's purchases of the twelve fiscal periods, the year's total and
// the year before's total as its purchase record keeps them, with the column totals. Three
// questions on one options screen, then one report and the exit.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/ledger_records.h"
#include "records/parameter_reading.h"
#include "records/vendor_records.h"
#include "reports/frame/report_state.h"

// The twelve period captions of a fiscal year, "Jul 90" for a period ending in July 1990:
// the month name of the period's end date and its two-digit year; caption k at [k - 1].
std::array<std::string, 12> PeriodCaptions(const records::FiscalYearRecord& year,
                                           const std::vector<std::string>& monthNames);

// What a vendor block adds up: its twelve periods rounded to 2 places, their sum, and the
// rounded previous-year total; shown only when a period is not 0.
struct AnnualLine {
  std::array<double, 12> periods{};
  double yearTotal = 0, previousYearTotal = 0;
  bool HasPurchases() const;
  static AnnualLine Of(const records::PurchaseHistoryRecord& record);
};

class AnnualFigures {
 public:
  AnnualFigures();
  [[noreturn]] void Run();

 private:
  void AskQuestion(int question);
  void AskYear();

  void PrintReport();
  void PrintPageHead();
  void PrintVendorBlock(const records::VendorRecord& vendor, const records::PurchaseHistoryRecord& record);
  void PrintBlock(const std::string& firstLine, const std::string& name, const AnnualLine& line);
  void PrintCaptionLine(int firstPeriod, const std::string& caption);
  void PrintAmounts(const AnnualLine& line, int firstPeriod, double total);

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  records::FiscalYears fiscal_;
  std::vector<int> columns_;             // DTAB 1-9 at [1]-[9]
  std::vector<std::string> monthNames_;  // DMTH: month m at [m]
  int figureYear_ = 0;                   // 1 last, 2 this, 3 next fiscal year
  std::string yearCode_;
  std::array<std::string, 12> captions_;
  AnnualLine totals_;
};
