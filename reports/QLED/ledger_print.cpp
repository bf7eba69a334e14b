// QLED's report run: the page head, the vendor walk with each vendor's item list, and the
// report totals.
#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "reports/QLED/ledger_report.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_walk.h"

namespace qled {
namespace {

// Prints the ledger report from page head to totals. PrintLedgerReport resets the run's state,
// walks the vendors that pass the currency choice and hands each to PrintVendor, which builds the
// item list, copies it to the work file and passes it to the detail or summary printer. The totals
// are members shared across vendors and printed once the walk ends. Page breaks depend on the line
// count in the report state, so code that prints a line has to keep it up to date.
constexpr int kWorkFile = 6;
constexpr int kPromptRow = 20;
constexpr int kPageHeadLines = 9;

}  // namespace

void LedgerReport::PrintLedgerReport() {
  tabs_ = options_.reportStyle == "D" ? detailTabs_ : summaryTabs_;
  // The totals are members and would carry over into another run of the report if not cleared.
  reportTotal_ = conversionTotal_ = pastDueTotal_ = 0;
  printCancelled_ = false;
  SPREPDAT(options_.startDate, longStart_);
  SPREPDAT(options_.endDate, longEnd_);
  titleSuffix_ = options_.itemKinds == "D" ? Mess(39) : options_.itemKinds == "P" ? Mess(40) : "";

  BeginReportPrint(state_, texts_, kPromptRow);
  PrintLedgerPageHead();
  // The vendors and their chains read from one moment, in a few large reads.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
  VendorWalk walk(state_);
  walk.filter = [this](records::VendorRecord& vendor) {
    // A vendor with currency code "B" is matched as "P"; the change is made on a copy, so the
    // vendor record keeps its own code.
    const std::string currency = vendor.currencyCode == "B" ? "P" : vendor.currencyCode;
    return MatchCurrencyChoice(state_, currency);
  };
  while (walk.Going() && !printCancelled_) {
    // Cancelling is polled before each step, so a vendor already being printed is not cut off by
    // this test. The totals below are still printed for what was done so far.
    if (PollCancel(state_, texts_.cancel)) {
      walk.Halt();
      break;
    }
    if (!walk.Step()) continue;
    PrintVendor(walk.Vendor());
  }
  PrintReportTotals();
  EndReportPrint(state_);
}

void LedgerReport::PrintVendor(const records::VendorRecord& vendor) {
  ShowProgressCode(state_, kPromptRow, vendor.vendorCode);
  VendorLedger ledger(options_, records::ChainEntries(vendor.ledgerHead), Shared().countryCode,
                      Mess(46));
  ledger.BuildLedgerItems();
  ledger.MarkActiveItems();
  ledger.KeepDepositItems();
  ledger.KeepPayableItems();
  // A vendor whose items were all filtered out prints nothing and leaves the work file as it was.
  if (ledger.Items().empty()) return;
  WriteWorkFile(ledger);
  if (options_.reportStyle == "D") {
    PrintDetailVendor(vendor, ledger);
  } else {
    PrintSummaryVendor(vendor, ledger);
  }
}

// The vendor's list as it is printed, for the run's work file.
void LedgerReport::WriteWorkFile(const VendorLedger& ledger) {
  std::string records;
  // Encoded items are joined without separators, so three items make 108 bytes, written in one
  // call from record 1 for each vendor.
  for (const LedgerWorkRecord& item : ledger.Items()) records += item.Encode();
  platform::PutRecords(kWorkFile, 1, records);
}

void LedgerReport::PrintLedgerPageHead() {
  const SharedState& s = Shared();
  SPTOF(state_.pageNumber, state_.lineCount);
  PrintCompanyAndPage(state_, texts_.pagePicture);
  ReportPrint(options_.divisionChoice == "><" ? Mess(52) : Mess(53) + options_.divisionChoice);
  ReportTab(125);
  ReportPrintLine(FormatDisplayDate(s.accountingDate));
  SPTITLE(titleWord_ + Mess(1) + titleSuffix_, 132, s.wideReportsCondensed);
  SPTITLE(longStart_ + Mess(54) + longEnd_, 132, s.wideReportsCondensed);
  ReportPrintLine();
  const bool detail = options_.reportStyle == "D";
  ReportPrintLine(headings_[detail ? 2 : 0]);
  ReportPrintLine(headings_[detail ? 3 : 1]);
  ReportPrintLine(std::string(132, '-'));
  ReportPrintLine();
  // The count is set to the head's fixed height, not added up, so a line added to the head needs
  // kPageHeadLines changed too.
  state_.lineCount = kPageHeadLines;
}

void LedgerReport::PageHeadWhenDue() {
  // With a page length of 66 a new page starts once the count passes 57; at exactly 57 printing
  // goes on.
  if (state_.lineCount > Shared().pageLength - kPageHeadLines) PrintLedgerPageHead();
}

void LedgerReport::PrintReportTotals() {
  PageHeadWhenDue();
  // Leaving on a zero total also keeps the percentage below from dividing by zero.
  if (reportTotal_ == 0) return;
  ReportPrintLine(std::string(132, '-'));
  ++state_.lineCount;
  // The conversion goes on the same print line as the report total, so no line is ended or counted
  // for it.
  if (RoundAmount(conversionTotal_, 4) != 0) {
    ReportTab(Tab(2) + 10);
    ReportPrint(Mess(42) + NumberText(closingRate_) + ") ");
    ReportTab(Tab(6) - 19);
    ReportPrint(Mess(43));
    ReportTab(Tab(6));
    ReportPrintUsing("###,###.##", {conversionTotal_});
  }
  ReportTab(Tab(6) + 18);
  ReportPrint(Mess(44));
  ReportTab(Tab(11) - 3);
  ReportPrintUsing("##,###,###.##", {reportTotal_});
  ReportPrintLine();
  ++state_.lineCount;
  if (pastDueTotal_ > 0) {
    ReportTab(Tab(6) + 20);
    // A past due amount of 250.00 in a total of 1000.00 gives 25.0%.
    ReportPrintUsing("####.#%", {pastDueTotal_ / reportTotal_ * 100});
    ReportTab(Tab(6) + 29);
    ReportPrint(Mess(45));
    ReportTab(Tab(11) - 3);
    ReportPrintUsing("##,###,###.##", {pastDueTotal_});
    ReportPrintLine();
    ++state_.lineCount;
  }
}

}  // namespace qled
