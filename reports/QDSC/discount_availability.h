// QDSC, discount availability and projected cash requirement: for a range of vendors on a
// report date, either the invoices whose early-payment discount can still be taken (with
// the discount, the days left and the amount to pay), or each vendor's open items spread
// over the report month, the four months after it and Future. Five questions on one
// options screen, then one print run and the exit.
#pragma once

#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_records.h"
#include "reports/QDSC/cash_plan.h"
#include "reports/QDSC/discount_lines.h"
#include "reports/frame/report_state.h"

class DiscountAvailability {
 public:
  DiscountAvailability();
  [[noreturn]] void Run();

 private:
  void AskQuestion(int question);
  int Row(int question) const { return 1 + 2 * question; }
  int AnswerColumn(int question) const;
  const std::string& Prompt(int question) const;
  void AskReportChoice();

  // The discount availability report.
  void PrintDiscountReport();
  void PrintDiscountHead();
  void PrintVendorDiscounts(const records::VendorRecord& vendor, bool& halted);
  void PrintDiscountLine(const records::VendorRecord& vendor, const DiscountLine& line);
  void PrintDiscountSums(const std::string& caption, const std::array<double, 3>& sums);

  // The projected cash requirement report.
  void PrintCashReport();
  void PrintCashHead();
  void PrintCashAmounts(const CashTotals& totals);
  void PrintCashEnd(const CashTotals& run, const CashDiscounts& assumed);

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  std::vector<std::string> headings_;
  std::vector<int> columns_;             // DTAB 1-10 at [1]-[10]
  std::vector<std::string> monthNames_;  // DMTH: month m at [m]
  int reportChoice_ = 1;                 // 1 discount availability, 2 cash requirement
  int vendorLineCount_ = 0;
  std::array<double, 3> vendorSums_{}, grandSums_{};  // balance, discount, invoice total
  CashMonthPlan plan_;
};
