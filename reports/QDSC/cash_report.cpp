// QDSC's projected cash requirement report: one line per vendor with its balance and its
// open items spread over Current, the four months after the report month and Future; the
// totals and the discounts assumed.
#include <cmath>

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "platform/files/read_snapshot.h"
#include "records/ledger_chain.h"
#include "reports/QDSC/discount_availability.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_walk.h"

namespace {

constexpr int kPromptRow = 23;
constexpr int kBalanceColumn = 45;
constexpr int kColumns[] = {58, 71, 84, 97, 110, 123};  // Current, months 1 to 4, Future

// A debit balance (invoices are stored negative) carries "dr".
void PrintCashAmount(int column, double amount) {
  ReportTab(column);
  ReportPrintUsing("#######.##", {std::fabs(amount)});
  if (amount > 0) ReportPrint("dr");
}

}  // namespace

void DiscountAvailability::PrintCashReport() {
  const SharedState& s = Shared();
  ReportTexts texts = texts_;
  texts.title = "Projected Cash Requirement Report";
  BeginReportPrint(state_, texts, kPromptRow);
  plan_ = CashMonthPlan::From(state_.reportDate);
  PrintCashHead();
  CashTotals run;
  CashDiscounts assumed{};
  // The ledger read along the walk, from the same moment as the vendors. The walk reads to
  // the end of the index; vendors above the stop code are skipped.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
  VendorWalk walk(state_, false);
  walk.filter = [this](records::VendorRecord& v) { return MatchCurrencyChoice(state_, v.currencyCode); };
  while (walk.Going()) {
    if (!walk.Step()) continue;
    if (PollCancel(state_, texts_.cancel)) {
      walk.Halt();
      break;
    }
    const records::VendorRecord& v = walk.Vendor();
    CashTotals vendor =
        CashLineOf(plan_, records::ChainEntries(v.ledgerHead), state_.reportDate, run, assumed);
    ShowProgressCode(state_, kPromptRow, v.vendorCode);
    ReportPrint(v.vendorCode);
    ReportTab(10);
    ReportPrint(v.vendorName);
    PrintCashAmounts(vendor);
    ReportPrintLine();
    ++state_.lineCount;
    if (state_.lineCount > s.pageLength - 6) PrintCashHead();
  }
  PrintCashEnd(run, assumed);
  EndReportPrint(state_);
}

void DiscountAvailability::PrintCashHead() {
  ReportTexts texts = texts_;
  texts.title = "Projected Cash Requirement Report";
  std::string second = "Code     N a m e                                            Current";
  const int monthColumns[] = {72, 85, 98, 111};
  for (int k = 1; k <= 4; ++k) {
    second.resize(static_cast<std::size_t>(monthColumns[k - 1] - 1), ' ');
    second += monthNames_[static_cast<std::size_t>(plan_.months[static_cast<std::size_t>(k)])];
  }
  ReportPageHead(state_, texts,
                 {"S u p p l i e r                                Balance          Due          Due"
                  "          Due          Due          Due       Future",
                  second},
                 true);
}

void DiscountAvailability::PrintCashAmounts(const CashTotals& totals) {
  PrintCashAmount(kBalanceColumn, totals.balance);
  for (std::size_t k = 0; k < 6; ++k) PrintCashAmount(kColumns[k], totals.columns[k]);
}

// The end lines: an empty line, the dashes, "Totals:" and "Discount Applied:". The last has
// no line end of its own: the page end ends it, so it is not counted as a line.
void DiscountAvailability::PrintCashEnd(const CashTotals& run, const CashDiscounts& assumed) {
  ReportPrintLine();
  ReportPrintLine(std::string(132, '-'));
  ReportPrint("Totals:");
  PrintCashAmounts(run);
  ReportPrintLine();
  ReportPrint("Discount Applied:");
  for (std::size_t k = 0; k < 6; ++k) PrintCashAmount(kColumns[k], assumed[k]);
  state_.lineCount += 3;
}
