// QLED's vendor sections: every entry of the listed items (detail) or one line per item
// (summary), the terms columns, and the vendor balance with the currency conversion.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/print/report_line.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/record_bytes.h"
#include "reports/QLED/ledger_report.h"
#include "reports/frame/print_run.h"

namespace qled {
namespace {

constexpr int kPromptRow = 20;
const char* kAmount = "###,###.##";

// The type code printed in front of a reference number, types 2 to 8.
std::string TypeCode(std::int16_t type) {
  static const char* kCodes[] = {"CK", "DR", "CR", "CV", "OP", "DP", "NS"};
  return type >= 2 && type <= 8 ? kCodes[type - 2] : "  ";
}

// A whole number as decimal text without the leading blank of a number text.
std::string Plain(int n) { return std::to_string(n); }

}  // namespace

std::string LedgerReport::TermsText(const records::LedgerEntry& e) const {
  std::string text;
  if (e.discountPercent > 0) {
    text = records::Trim(NumberText(e.discountPercent)) + "\\";
    if (e.discountDays != 0) text += Plain(e.discountDays) + "\\";
  }
  if (e.netDays > 0) return text + (e.discountDays == 0 ? Mess(47) : "") + Plain(e.netDays);
  if (e.dueDayOfMonth > 0) return text + Mess(48) + Plain(e.dueDayOfMonth);
  return text + Mess(49);
}

void LedgerReport::PrintTermsColumns(ReportLine& line, const records::LedgerEntry& e,
                                     int daysPastDue) {
  ++vendorLines_;
  if (HasTerms(e)) {
    if (daysPastDue > 0) {
      line.Tab(Tab(3));
      line.Print(RightJustify(Plain(daysPastDue), 4));
    }
    line.Tab(Tab(4));
    line.Print(TermsText(e));
  }
  line.Tab(Tab(5));
  line.Print(e.division);
}

void LedgerReport::PrintVendorName(ReportLine& line, const records::VendorRecord& vendor,
                                   bool fullWidth) {
  PageHeadWhenDue();
  line.Tab(Tab(1));
  line.Print(vendor.vendorCode);
  line.Tab(Tab(2));
  line.Print(fullWidth ? LeftJustify(vendor.vendorName, 30) : records::TrimRight(vendor.vendorName));
}

bool LedgerReport::IsPeriodPosting(const records::LedgerEntry& e) const {
  return options_.onlyPeriodPostings == "N" ||
         (options_.startDate <= e.entryDate && e.entryDate <= options_.endDate);
}

bool LedgerReport::CancelRequested() {
  if (!PollCancel(state_, texts_.cancel)) return false;
  printCancelled_ = true;
  return true;
}

namespace {

// The invoice number inside the second pair of brackets of the progress text.
void ShowProgressInvoice(const std::string& progress, const std::string& invoice) {
  const std::size_t first = progress.find('[');
  const std::size_t second = first == std::string::npos ? first : progress.find('[', first + 1);
  if (second == std::string::npos) return;
  Color(Shared().textColor);
  PrintAt(kPromptRow, 19 + static_cast<int>(second) + 1, LeftJustify(invoice, 6));
}

}  // namespace

void LedgerReport::PrintDetailVendor(const records::VendorRecord& vendor,
                                     const VendorLedger& ledger) {
  vendorTotal_ = 0;
  vendorLines_ = 0;
  const auto& chain = ledger.Chain();
  const auto& qualifying = ledger.Qualifying();
  const auto& items = ledger.Items();
  // The last qualifying entry of each item, so that an item's last line is known at once.
  // It is the last entry that belongs to the item, not the one before an entry that opens
  // another: under a division choice the payment of an invoice of another division can
  // follow, and the item's balance would go uncounted.
  std::vector<std::size_t> lastEntryOf(items.size(), 0);
  for (std::size_t q = 0; q < qualifying.size(); ++q) {
    for (std::size_t k : ledger.ItemsOf(chain[qualifying[q]].entry)) lastEntryOf[k] = q;
  }

  for (std::size_t q = 0; q < qualifying.size() && !printCancelled_; ++q) {
    const records::LedgerEntry& e = chain[qualifying[q]].entry;
    ShowProgressInvoice(texts_.progress, e.invoiceNumber);
    for (std::size_t k : ledger.ItemsOf(e)) {
      const double b = RoundAmount(items[k].Balance(), 2);
      const int p = HasTerms(e) && b != 0 ? DaysPastDue(e, options_.endDate) : 0;
      const bool last = lastEntryOf[k] == q;
      if (last) {
        vendorTotal_ = RoundAmount(vendorTotal_ + b, 2);
        reportTotal_ = RoundAmount(reportTotal_ + b, 2);
        // Past due once per item, by its lead entry, as in the summary: a debit note of
        // several entries with terms must not count its balance once for each of them.
        if (b != 0 && DaysPastDue(chain[items[k].leadIndex].entry, options_.endDate) > 0)
          pastDueTotal_ = RoundAmount(pastDueTotal_ + b, 2);
      }
      if (CancelRequested()) break;
      if (!IsPeriodPosting(e)) continue;
      ReportLine line;
      if (vendorLines_ == 0) PrintVendorName(line, vendor, false);
      PrintTermsColumns(line, e, p);
      if (e.entryType == records::entry_type::kInvoice ||
          e.invoiceNumber == records::kDebitNoteInvoice) {
        line.Tab(Tab(6));
        line.Print(e.invoiceNumber);
      }
      line.Tab(Tab(7));
      line.Print(FormatDisplayDate(e.entryDate));
      if (e.entryType > 1) {
        line.Tab(Tab(8));
        line.Print(TypeCode(e.entryType) + LeftJustify(e.referenceNumber, 6));
      }
      const double s = SignedAmount(e);
      if (s < 0) {
        line.Tab(Tab(9));
        line.PrintUsing(kAmount, {std::fabs(s)});
      } else if (s > 0) {
        line.Tab(Tab(10));
        line.PrintUsing(kAmount, {s});
      }
      if (last) {
        line.Tab(Tab(11));
        line.PrintUsing(kAmount, {b});
      }
      line.End();
      ++state_.lineCount;
      if (e.nextEntry != 0) PageHeadWhenDue();
    }
  }
  if (vendorLines_ > 0) PrintVendorBalance(ledger);
}

void LedgerReport::PrintSummaryVendor(const records::VendorRecord& vendor,
                                      const VendorLedger& ledger) {
  vendorTotal_ = 0;
  vendorLines_ = 0;
  for (const LedgerWorkRecord& item : ledger.Items()) {
    const records::LedgerEntry& lead = ledger.Chain()[item.leadIndex].entry;
    ShowProgressInvoice(texts_.progress, lead.invoiceNumber);
    const double s = SignedAmount(lead);
    const double b = RoundAmount(item.Balance(), 2);
    const int p = b != 0 ? DaysPastDue(lead, options_.endDate) : 0;
    vendorTotal_ = RoundAmount(vendorTotal_ + b, 2);
    reportTotal_ = RoundAmount(reportTotal_ + b, 2);
    if (p > 0) pastDueTotal_ = RoundAmount(pastDueTotal_ + b, 2);
    if (CancelRequested()) break;
    ReportLine line;
    if (vendorLines_ == 0) PrintVendorName(line, vendor, true);
    PrintTermsColumns(line, lead, p);
    line.Tab(Tab(6));
    line.Print(lead.invoiceNumber);
    line.Tab(Tab(7));
    line.Print(FormatDisplayDate(lead.entryDate));
    line.Tab(Tab(8));
    line.PrintUsing(kAmount, {s});
    line.Tab(Tab(9));
    line.PrintUsing(kAmount, {b});
    line.Tab(Tab(10));
    line.Print(item.lastPaymentText);
    line.End();
    ++state_.lineCount;
    PageHeadWhenDue();
  }
  if (vendorLines_ > 0) PrintVendorBalance(ledger);
}

void LedgerReport::PrintVendorBalance(const VendorLedger& ledger) {
  const double c = RoundAmount((closingRate_ - 1) * ledger.ForeignAmount(), 4);
  ReportLine line;
  if (c != 0) {
    line.Tab(Tab(2) + 10);
    line.Print(Mess(42) + NumberText(closingRate_) + ") ");
    line.Tab(Tab(6) - 19);
    line.Print(Mess(43));
    line.Tab(Tab(6));
    line.PrintUsing(kAmount, {c});
    vendorTotal_ = RoundAmount(vendorTotal_ + c, 2);
    reportTotal_ = RoundAmount(reportTotal_ + c, 2);
    conversionTotal_ = RoundAmount(conversionTotal_ + c, 4);
  }
  line.Tab(Tab(9));
  line.Print(Mess(50));
  line.Tab(Tab(11));
  line.PrintUsing(kAmount, {vendorTotal_});
  line.Print(" <");
  line.End();
  line.End();
  state_.lineCount += 2;
  PageHeadWhenDue();
}

}  // namespace qled
