// QPAN's report: the purchase files of the report year and the year before, the vendor
// list collected in index order and ranked on request, the vendor lines and the totals.
#include <cmath>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/sorting.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/report_channel.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "records/purchase_history.h"
#include "records/record_reads.h"
#include "reports/QPAN/purchase_analysis.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/report_fields.h"
#include "reports/frame/vendor_walk.h"
#include "reports/frame/year_text.h"

namespace {

constexpr int kPromptRow = 23;
constexpr int kReportYearFile = 5, kYearBeforeFile = 6, kYearBeforeLastFile = 7;
constexpr const char* kAmount = "##,###,###.##";

void AddRounded(double& sum, double amount) { sum = RoundAmount(sum + amount, 2); }

}  // namespace

void PurchaseAnalysis::RunReport() {
  SPREPDAT(state_.reportDate, state_.reportDateText);
  state_.reportDateText = Mess(32) + state_.reportDateText;
  if (!OpenPurchaseFiles()) {
    // Nothing to report: back to the menu, never to the viewer of an old screen report.
    state_.reportCancelled = true;
    return;
  }
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kReportYearFile, kYearBeforeFile});
  CollectVendors();
  if (sortChoice_ != "N") SPIHEAPN(1, 8, static_cast<std::int16_t>(list_.size()), list_);
  BeginReportPrint(state_, texts_, kPromptRow);
  PrintPageHead();
  PrintList();
  ReportPrintLine(std::string(132, '-'));
  ++state_.lineCount;
  ReportTab(columns_[2]);
  ReportPrint(Mess(29));
  PrintFigures(totals_);
  ReportPrintLine();
  ++state_.lineCount;
  EndReportPrint(state_);
}

// The report year's file as file 5 and, for this and the next fiscal year, the year
// before's as file 6. A year that is not set up or has no purchases is said so.
bool PurchaseAnalysis::OpenPurchaseFiles() {
  const SharedState& s = Shared();
  yearCode_ = fiscal_.PurchaseYearCode(year_.index);
  if (yearCode_.empty()) {
    SPSPACE(Mess(35), 24, s.promptColor);
    return false;
  }
  OpenDataFile(kReportYearFile, "APPURC" + yearCode_, records::kPurchaseHistoryRecordLength);
  if (platform::FileLength(kReportYearFile) == 0) {
    SPSPACE(WithFullYear(Mess(34), yearCode_) + ".", 24, s.promptColor);
    return false;
  }
  if (year_.HasYearBefore())
    OpenDataFile(kYearBeforeFile, "APPURC" + PreviousYearCode(yearCode_, 1),
                 records::kPurchaseHistoryRecordLength);
  return true;
}

void PurchaseAnalysis::CollectVendors() {
  list_.clear();
  totals_ = {};
  VendorWalk walk(state_);
  walk.filter = [this](records::VendorRecord& v) { return MatchCurrencyChoice(state_, v.currencyCode); };
  while (walk.Going()) {
    if (!walk.Step()) continue;
    records::VendorRecord vendor = walk.Vendor();
    std::int16_t record = vendor.PurchaseRecord(year_.index);
    PeriodFigures figures =
        FiguresOf(records::ReadVendorPurchases(kReportYearFile, vendor, year_.index), year_.period);
    if (!printWithoutMonth_ && !(figures.monthToDate > 0)) continue;
    if (!printWithoutYear_ && !(figures.yearToDate > 0)) continue;
    double key = sortChoice_ == "M" ? figures.monthToDate : figures.yearToDate;
    list_.push_back(PurchaseListEntry{key, walk.Record(), record}.Encode());
    AddRounded(totals_[0], figures.monthToDate);
    AddRounded(totals_[2], figures.yearToDate);
  }
}

// Ranked lists print from the largest key down, unsorted ones in index order.
void PurchaseAnalysis::PrintList() {
  const bool ranked = sortChoice_ != "N";
  const std::size_t n = list_.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (PollCancel(state_, texts_.cancel)) break;
    PrintVendorLine(PurchaseListEntry::Decode(list_[ranked ? n - 1 - i : i]));
  }
}

void PurchaseAnalysis::PrintPageHead() {
  const std::string& month =
      longMonths_[static_cast<std::size_t>(Val(state_.reportDate.substr(2, 2)))];
  ReportPageHead(state_, texts_,
                 {headings_[1] + month + headings_[2], headings_[3] + headings_[4]}, true);
}

void PurchaseAnalysis::PrintVendorLine(const PurchaseListEntry& entry) {
  const SharedState& s = Shared();
  records::VendorRecord vendor = records::ReadVendorRecord(entry.vendorRecord);
  ShowProgressCode(state_, kPromptRow, vendor.vendorCode);
  std::optional<records::PurchaseHistoryRecord> thisYear =
      entry.purchaseRecord > 0 ? records::ReadVendorPurchases(kReportYearFile, vendor, year_.index)
                               : std::nullopt;
  std::optional<records::PurchaseHistoryRecord> lastYear;
  if (year_.HasYearBefore())
    lastYear = records::ReadVendorPurchases(kYearBeforeFile, vendor, year_.index - 1);
  PeriodFigures now = FiguresOf(thisYear, year_.period);
  PeriodFigures before = FiguresOf(lastYear, year_.period);
  std::string lastPurchase = LastPurchaseText(
      year_, fiscal_, thisYear, [&](int year) { return ReadEarlier(vendor, year); }, shortMonths_,
      Mess(33));

  ReportTab(columns_[1]);
  ReportPrint(vendor.vendorCode);
  ReportTab(columns_[2]);
  ReportPrint(vendor.vendorName);
  ReportTab(columns_[3]);
  ReportPrint(lastPurchase);
  PrintFigures({now.monthToDate, before.monthToDate, now.yearToDate, before.yearToDate});
  ReportPrintLine();
  AddRounded(totals_[1], before.monthToDate);
  AddRounded(totals_[3], before.yearToDate);
  ++state_.lineCount;
  if (state_.lineCount > s.pageLength - 9) PrintPageHead();
}

// This and last year's month to date with their change, then the same for the year to date.
void PurchaseAnalysis::PrintFigures(const std::array<double, 4>& f) {
  for (std::size_t half = 0; half < 2; ++half) {
    const double now = f[2 * half], before = f[2 * half + 1];
    ReportTab(columns_[4 + 3 * half]);
    ReportPrintUsing(kAmount, {now});
    ReportTab(columns_[5 + 3 * half]);
    ReportPrintUsing(kAmount, {before});
    ReportTab(columns_[6 + 3 * half]);
    ReportPrint(PercentChange(now, before, Mess(30)));
  }
}

// The vendor's record in the file of fiscal year `year` before the report year: the year
// before's (file 6), or the year before last's (file 7, opened when first needed).
std::optional<records::PurchaseHistoryRecord> PurchaseAnalysis::ReadEarlier(
    const records::VendorRecord& vendor, int year) {
  records::VendorRecord v = vendor;
  if (v.PurchaseRecord(year) <= 0) return std::nullopt;
  int file = kYearBeforeFile;
  if (year < year_.index - 1) {
    file = kYearBeforeLastFile;
    if (!earlierFileOpen_) {
      OpenDataFile(file, "APPURC" + PreviousYearCode(yearCode_, 2),
                   records::kPurchaseHistoryRecordLength);
      earlierFileOpen_ = true;
    }
  }
  if (platform::FileLength(file) == 0) return std::nullopt;
  return records::ReadVendorPurchases(file, vendor, year);
}
