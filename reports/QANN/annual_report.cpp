// QANN's report: a five-line block per vendor with purchases in the chosen year, the page
// head with the accounting date and the year, and the total block.
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "records/purchase_history.h"
#include "reports/QANN/annual_figures.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/vendor_walk.h"
#include "reports/frame/year_text.h"

namespace {

// Prints one run of the annual report. PrintReport prepares the period captions, walks the vendors
// and hands each one that has a history record to PrintVendorBlock, which adds to totals_ just
// what it prints. PrintBlock lays out vendor and total blocks alike and counts the lines for the
// two line helpers it calls. The page breaks rest on state_.lineCount, so a change in the number
// of lines printed must be matched in the count.
constexpr int kPromptRow = 20;
constexpr int kPurchaseFile = 5;
constexpr const char* kAmount = "#########.##";

void AddRounded(double& sum, double amount) { sum = RoundAmount(sum + amount, 2); }

}  // namespace

// The end dates are text with the year first, so "911031" takes monthNames[10] and " 91". Each
// date needs at least two characters, since substr throws when it starts past the end.
std::array<std::string, 12> PeriodCaptions(const records::FiscalYearRecord& year,
                                           const std::vector<std::string>& monthNames) {
  std::array<std::string, 12> captions;
  for (std::size_t k = 0; k < 12; ++k) {
    const std::string& end = year.periodEndDates[k];
    const auto month = static_cast<std::size_t>(Val(end.substr(2, 2)));
    // Month 0 or a month past the list gives three blanks instead of a read outside monthNames;
    // element 0 is not used.
    const std::string name = month >= 1 && month < monthNames.size() ? monthNames[month] : "   ";
    captions[k] = name + " " + end.substr(0, 2);
  }
  return captions;
}

// Tests the periods one by one and not their total: 100.00 in one period and -100.00 in another
// add up to 0 but still earn the vendor a block. A previous-year total alone does not.
bool AnnualLine::HasPurchases() const {
  for (double amount : periods)
    if (amount != 0) return true;
  return false;
}

AnnualLine AnnualLine::Of(const records::PurchaseHistoryRecord& record) {
  AnnualLine line;
  for (std::size_t k = 0; k < 12; ++k) {
    // Rounded before it is added, so the year total agrees with the printed amounts: two periods
    // of 10.004 give 10.00 + 10.00 = 20.00, not 20.01.
    line.periods[k] = RoundAmount(record.periodPurchases[k], 2);
    line.yearTotal += line.periods[k];
  }
  line.previousYearTotal = RoundAmount(record.previousYearTotal, 2);
  return line;
}

void AnnualFigures::PrintReport() {
  const SharedState& s = Shared();
  captions_ = PeriodCaptions(fiscal_.years[static_cast<std::size_t>(figureYear_)], monthNames_);
  BeginReportPrint(state_, texts_, kPromptRow);
  PrintPageHead();
  totals_ = AnnualLine{};
  // Declared before the walk and so destroyed after it: index, vendors and purchases are read
  // under one snapshot for the whole loop.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kPurchaseFile});
  VendorWalk walk(state_);
  while (walk.Going()) {
    if (!walk.Step()) continue;
    records::VendorRecord vendor = walk.Vendor();
    std::optional<records::PurchaseHistoryRecord> purchases =
        records::ReadVendorPurchases(kPurchaseFile, vendor, figureYear_);
    if (!purchases) continue;
    if (PollCancel(state_, texts_.cancel)) {
      // A cancelled run still goes on to the total block below, with the sums of the vendors
      // printed so far.
      walk.Halt();
      break;
    }
    PrintVendorBlock(vendor, *purchases);
  }
  if (state_.lineCount + 4 > s.pageLength - 6) PrintPageHead();
  PrintBlock(Mess(23), "", totals_);
  EndReportPrint(state_);
}

void AnnualFigures::PrintPageHead() {
  const SharedState& s = Shared();
  SPTOF(state_.pageNumber, state_.lineCount);
  PrintCompanyAndPage(state_, texts_.pagePicture);
  ReportPrint(FormatDisplayDate(s.accountingDate));
  SPTITLE(texts_.title, 132, s.wideReportsCondensed);
  SPTITLE(WithFullYear("19", yearCode_), 132, s.wideReportsCondensed);
  ReportPrintLine();
  ReportPrintLine();
  // Set outright, whatever the count was before. With a page length of 66, blocks then start at
  // counts 5, 10 and so on up to 55, eleven to a page.
  state_.lineCount = 5;
}

void AnnualFigures::PrintVendorBlock(const records::VendorRecord& vendor,
                                     const records::PurchaseHistoryRecord& record) {
  ShowProgressCode(state_, kPromptRow, vendor.vendorCode);
  AnnualLine line = AnnualLine::Of(record);
  // A record that carries another vendor's code, or has no purchases, leaves before the page test
  // and the totals, so it causes neither a new page nor a sum without a block.
  if (record.vendorCode != vendor.vendorCode || !line.HasPurchases()) return;
  // Keeps the five lines of a block together: with a page length of 66 a block may still start at
  // count 56, while 57 brings a new page.
  if (state_.lineCount + 4 > Shared().pageLength - 6) PrintPageHead();
  PrintBlock(Mess(27) + vendor.vendorCode, vendor.vendorName, line);
  for (std::size_t k = 0; k < 12; ++k) AddRounded(totals_.periods[k], line.periods[k]);
  AddRounded(totals_.yearTotal, line.yearTotal);
  AddRounded(totals_.previousYearTotal, line.previousYearTotal);
}

// The five lines of a vendor or of the totals: the captions of periods 1 to 6, their
// amounts with the previous-year total, the captions of 7 to 12, their amounts with the
// year total, an empty line.
void AnnualFigures::PrintBlock(const std::string& firstLine, const std::string& name,
                               const AnnualLine& line) {
  ReportPrint(firstLine);
  PrintCaptionLine(1, Mess(24));
  // The name opens the second line, which PrintAmounts then continues from columns_[3] and ends.
  ReportPrint(name);
  PrintAmounts(line, 1, line.previousYearTotal);
  state_.lineCount += 2;
  PrintCaptionLine(7, Mess(25));
  PrintAmounts(line, 7, line.yearTotal);
  ReportPrintLine();
  state_.lineCount += 3;
}

void AnnualFigures::PrintCaptionLine(int firstPeriod, const std::string& caption) {
  ReportTab(columns_[3]);
  for (int k = 0; k < 6; ++k) {
    if (k > 0) ReportPrint(" ");
    // With a three-letter month this is 12 characters, the width of kAmount. A firstPeriod of 7
    // reads captions 6 to 11.
    ReportPrint("----- " + captions_[static_cast<std::size_t>(firstPeriod - 1 + k)]);
  }
  ReportPrintLine(caption);
}

void AnnualFigures::PrintAmounts(const AnnualLine& line, int firstPeriod, double total) {
  for (int k = 0; k < 6; ++k) {
    // The six periods use columns_[3] to [8] and the total [9], so the list must hold at least ten
    // elements.
    ReportTab(columns_[3 + k]);
    ReportPrintUsing(kAmount, {line.periods[static_cast<std::size_t>(firstPeriod - 1 + k)]});
  }
  ReportTab(columns_[9]);
  ReportPrintUsing(kAmount, {total});
  ReportPrintLine();
}
