// QAGE's report run: the vendor walk, the page heading in its four variants, the vendor
// lines, the totals and the percent line.
#include <cmath>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/data_files.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/screen/drawing.h"
#include "platform/files/read_snapshot.h"
#include "reports/QAGE/aged_payables.h"
#include "records/record_bytes.h"
#include "reports/aging/item_aging.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"
#include "reports/frame/vendor_walk.h"

namespace {

// Prints the report in one walk over the vendors: a vendor that passes the currency filter is
// aged, and if it has something to report its line is printed and added to reportTotals_. The
// first such vendor brings the first page heading, noted in headed_, so a run that finds none
// prints neither heading nor totals. state_.lineCount follows the position on the page and decides
// when the next heading is due. The aging method and basis choose the heading texts, while the
// amount columns stay the same.
constexpr int kPromptRow = 20;
constexpr int kHeadingLines = 10;
constexpr int kAmountColumns[] = {60, 74, 90, 104, 118};
// Each percentage ends under its amount: the 12-character amount from column 60 and the
// 7-character percentage from column 65 both end at column 71.
constexpr int kPercentColumns[] = {65, 79, 95, 109};

// s(n): the number's text with its leading blank; r(k, x): the last k characters of x.
std::string S(int n) { return NumberText(static_cast<double>(n)); }
// With blanks put in front, this gives a number a fixed width: R(3, "   " + S(5)) is "  5", and
// 120 gives "120" without its leading blank.
std::string R(std::size_t k, const std::string& x) { return x.size() <= k ? x : x.substr(x.size() - k); }

std::string PlainNumber(int n) { return std::to_string(n); }

// A negative amount is printed without its sign and followed by "dr", so -1234.5 shows as
// 1,234.50dr. From column 60 the number ends at 71 and "dr" fills 72-73, just before the next
// amount at 74.
void PrintAmount(int column, double amount) {
  ReportTab(column);
  ReportPrintUsing("#,###,###.##", {std::fabs(amount)});
  if (amount < 0) ReportPrint("dr");
}

}  // namespace

void AgedPayables::PrintAgedReport() {
  const SharedState& s = Shared();
  reportTotals_ = AgingTotals{};
  headed_ = false;
  ReportTexts texts = texts_;
  BeginReportPrint(state_, texts, kPromptRow, {.condensed = true, .fillLastPage = false});
  SPREPDAT(options_.reportDate, state_.reportDateText);
  // The suffix goes inside the heading's parenthesis, which PrintAgingHeading closes after it.
  suffix_ = options_.itemKinds == "D" ? Mess(36) : options_.itemKinds == "P" ? Mess(37) : "";

  // The ledger read along the walk, from the same moment as the vendors.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
  VendorWalk walk(state_);
  walk.filter = [this](records::VendorRecord& vendor) {
    return SelectVendorByCurrency(options_, vendor);
  };
  while (walk.Going()) {
    if (PollCancel(state_, texts_.cancel)) {
      walk.Halt();
      break;
    }
    // A step may yield no vendor to print. The loop then goes round again, and Going decides when
    // the walk is over.
    if (!walk.Step()) continue;
    VendorAging aged = AgeVendor(options_, s.countryCode, walk.Vendor());
    if (!aged.reported) continue;
    // Asked a second time because aging a vendor comes between: a cancel given meanwhile stops the
    // run before this vendor is printed or added to the totals.
    if (PollCancel(state_, texts_.cancel)) {
      walk.Halt();
      break;
    }
    if (!headed_) PrintAgingHeading();
    PrintVendorAgingLine(walk.Vendor(), aged);
    AddVendorToReport(reportTotals_, aged);
    ++state_.lineCount;
    // With a page length of 66 the new heading comes once the count reaches 58, which is 48 vendor
    // lines after the ten heading lines.
    if (state_.lineCount > s.pageLength - 9) PrintAgingHeading();
  }
  PrintReportEnd();
  EndReportPrint(state_, {.condensed = true, .fillLastPage = false});
}

void AgedPayables::PrintReportEnd() {
  const SharedState& s = Shared();
  if (!headed_) return;
  if (state_.lineCount > s.pageLength - 3) PrintAgingHeading();
  ReportPrintLine(std::string(132, '-'));
  ++state_.lineCount;
  // The percentages divide by the balance, so a balance that rounds to 0 leaves out both the
  // totals and the percent line, and only the rule is printed. Otherwise a column of 250 in a
  // balance of 1000 shows 25.0%.
  if (RoundAmount(reportTotals_.balance, 2) != 0) {
    ReportTab(8);
    ReportPrint(Mess(39));
    PrintAmounts(reportTotals_);
    ReportPrintLine();
    ReportTab(8);
    ReportPrint(Mess(40));
    const double columns[] = {reportTotals_.currentAmount, reportTotals_.agedAmount1,
                              reportTotals_.agedAmount2, reportTotals_.agedAmount3};
    for (int i = 0; i < 4; ++i) {
      ReportTab(kPercentColumns[i]);
      ReportPrintUsing("####.#%", {columns[i] / reportTotals_.balance * 100});
    }
    ReportPrintLine();
    state_.lineCount += 2;
  }
  // SPTOF is given a copy, so state_.pageNumber stays as it is here. PrintAgingHeading passes the
  // member itself.
  std::int16_t page = state_.pageNumber;
  SPTOF(page, state_.lineCount);
}

void AgedPayables::PrintAmounts(const AgingTotals& totals) {
  // The order must match kAmountColumns, with the balance last.
  const double amounts[] = {totals.currentAmount, totals.agedAmount1, totals.agedAmount2,
                            totals.agedAmount3, totals.balance};
  for (int i = 0; i < 5; ++i) PrintAmount(kAmountColumns[i], amounts[i]);
}

std::string AgedPayables::HeadingLine1() const {
  const AgingOptions& o = options_;
  if (o.agingMethod == 2) {
    AgingMonths m = MonthsBack(o.reportDate);
    auto name = [&](int month) { return monthNames_[static_cast<std::size_t>(month)]; };
    return head_[1] + head_[7] + name(m.reportMonth) + std::string(5, ' ') + name(m.month1) +
           std::string(7, ' ') + name(m.month2) + std::string(5, ' ') + name(m.month3) + head_[4];
  }
  // With limits 30 and 60 the due-date columns read 1 - 30, 31 - 60 and then 60 again for what
  // lies beyond. R keeps the captions in place when a limit has one or three digits.
  if (o.agingBasis == "D")
    return head_[1] + head_[2] + "1 -" + R(3, "   " + S(o.firstAging)) + std::string(8, ' ') +
           R(3, "   " + S(o.firstAging + 1)) + " -" + R(3, "   " + S(o.secondAging)) + head_[3] +
           R(4, "    " + S(o.secondAging)) + head_[4];
  return head_[1] + head_[8] + S(o.firstAging) + std::string(2, ' ') + head_[3] + " " +
         S(o.secondAging) + head_[3] + " " + S(o.thirdAging) + head_[4];
}

std::string AgedPayables::HeadingLine2() const {
  const AgingOptions& o = options_;
  if (o.agingMethod == 2)
    return o.agingBasis == "D" ? std::string(64, ' ') + head_[6] : std::string(104, ' ') + head_[9];
  return o.agingBasis == "D" ? std::string(76, ' ') + head_[5] : std::string(104, ' ') + head_[9];
}

// The page heading of the aged payables report: ten lines, which the line count holds.
void AgedPayables::PrintAgingHeading() {
  const SharedState& s = Shared();
  headed_ = true;
  // Must run while lineCount still holds the lines of the page being left; the count is set for
  // the new page only at the end.
  SPTOF(state_.pageNumber, state_.lineCount);
  PrintCompanyAndPage(state_, texts_.pagePicture);
  ReportPrint(options_.divisionChoice == "><" ? Mess(42) : Mess(43) + options_.divisionChoice);
  ReportTab(125);
  ReportPrintLine(FormatDisplayDate(s.accountingDate));
  SPTITLE(options_.agingBasis == "D" ? Mess(26) : Mess(1), 132, s.wideReportsCondensed);
  // Moves the start left by half the length of the suffix and closing parenthesis, to keep the
  // line centred. The 15 characters of ", deposits only" give half = 8, so by days the text starts
  // at column 47.
  double half = (static_cast<double>(suffix_.size()) + 1) / 2;
  bool byDays = options_.agingMethod != 2;
  ReportTab(static_cast<int>(std::nearbyint((byDays ? 55 : 59) - half)));
  ReportPrintLine(Mess(byDays ? 24 : 25) + suffix_ + ")");
  SPTITLE(state_.reportDateText, 132, s.wideReportsCondensed);
  ReportPrintLine();
  ReportPrintLine(HeadingLine1());
  ReportPrintLine(HeadingLine2());
  ReportPrintLine(std::string(132, '-'));
  ReportPrintLine();
  // Set, not added to, so a line added to or taken from this heading needs kHeadingLines changed
  // too.
  state_.lineCount = kHeadingLines;
}

void AgedPayables::PrintVendorAgingLine(const records::VendorRecord& vendor,
                                        const VendorAging& aged) {
  ShowProgressCode(state_, kPromptRow, vendor.vendorCode);
  const records::LedgerEntry& lead = aged.lastLead;
  // The terms come from the last leading ledger entry, not from the vendor record. Net days win
  // over a due day of the month, and message 48 stands when both are 0.
  std::string terms = lead.netDays != 0        ? Mess(46) + PlainNumber(lead.netDays)
                      : lead.dueDayOfMonth != 0 ? Mess(47) + PlainNumber(lead.dueDayOfMonth)
                                                : Mess(48);
  ReportPrint(vendor.vendorCode);
  ReportTab(8);
  ReportPrint(LeftJustify(vendor.vendorName, 30));
  ReportTab(39);
  ReportPrint(terms);
  ReportTab(46);
  ReportPrint(RightJustify(records::TrimRight(vendor.phoneNumber), 14));
  PrintAmounts(aged.totals);
  ReportPrintLine();
}
