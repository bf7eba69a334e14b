// QLED's vendor sections: every entry of the listed items (detail) or one line per item
// (summary), the terms columns, and the vendor balance with the currency conversion.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/print/report_channel.h"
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

std::string Plain(double x) { return records::Trim(NumberText(x)); }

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

void LedgerReport::PrintTermsColumns(const records::LedgerEntry& e, int daysPastDue) {
  ++vendorLines_;
  if (HasTerms(e)) {
    if (daysPastDue > 0) {
      ReportTab(Tab(3));
      ReportPrint(RightJustify(Plain(daysPastDue), 4));
    }
    ReportTab(Tab(4));
    ReportPrint(TermsText(e));
  }
  ReportTab(Tab(5));
  ReportPrint(e.division);
}

void LedgerReport::PrintVendorName(const records::VendorRecord& vendor, bool fullWidth) {
  PageHeadWhenDue();
  ReportTab(Tab(1));
  ReportPrint(vendor.vendorCode);
  ReportTab(Tab(2));
  ReportPrint(fullWidth ? LeftJustify(vendor.vendorName, 30) : records::TrimRight(vendor.vendorName));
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
  std::vector<std::size_t> lastEntryOf(items.size(), 0);
  for (std::size_t q = 0; q < qualifying.size(); ++q) {
    for (std::size_t k : ledger.ItemsOf(chain[qualifying[q]].entry)) lastEntryOf[k] = q;
  }

  std::string previousInvoice, previousReference;
  for (std::size_t q = 0; q < qualifying.size() && !printCancelled_; ++q) {
    const records::LedgerEntry& e = chain[qualifying[q]].entry;
    ShowProgressInvoice(texts_.progress, e.invoiceNumber);
    for (std::size_t k : ledger.ItemsOf(e)) {
      if (e.invoiceNumber == records::kDebitNoteInvoice) {
        previousReference = e.referenceNumber;
      } else {
        previousInvoice = e.invoiceNumber;
      }
      const double b = RoundAmount(items[k].Balance(), 2);
      const int p = HasTerms(e) && b != 0 ? DaysPastDue(e, options_.endDate) : 0;
      if (p > 0) pastDueTotal_ = RoundAmount(pastDueTotal_ + b, 2);
      bool last;
      if (k + 1 != items.size()) {
        last = q + 1 == qualifying.size() ||
               OpensItem(chain[qualifying[q + 1]].entry, previousInvoice, previousReference);
      } else {
        last = lastEntryOf[k] <= q;
      }
      if (last) {
        vendorTotal_ = RoundAmount(vendorTotal_ + b, 2);
        reportTotal_ = RoundAmount(reportTotal_ + b, 2);
      }
      if (CancelRequested()) break;
      if (!IsPeriodPosting(e)) continue;
      if (vendorLines_ == 0) PrintVendorName(vendor, false);
      PrintTermsColumns(e, p);
      if (e.entryType == records::entry_type::kInvoice ||
          e.invoiceNumber == records::kDebitNoteInvoice) {
        ReportTab(Tab(6));
        ReportPrint(e.invoiceNumber);
      }
      ReportTab(Tab(7));
      ReportPrint(FormatDisplayDate(e.entryDate));
      if (e.entryType > 1) {
        ReportTab(Tab(8));
        ReportPrint(TypeCode(e.entryType) + LeftJustify(e.referenceNumber, 6));
      }
      const double s = SignedAmount(e);
      if (s < 0) {
        ReportTab(Tab(9));
        ReportPrintUsing(kAmount, {std::fabs(s)});
      } else if (s > 0) {
        ReportTab(Tab(10));
        ReportPrintUsing(kAmount, {s});
      }
      if (last) {
        ReportTab(Tab(11));
        ReportPrintUsing(kAmount, {b});
      }
      ReportPrintLine();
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
    if (vendorLines_ == 0) PrintVendorName(vendor, true);
    PrintTermsColumns(lead, p);
    ReportTab(Tab(6));
    ReportPrint(lead.invoiceNumber);
    ReportTab(Tab(7));
    ReportPrint(FormatDisplayDate(lead.entryDate));
    ReportTab(Tab(8));
    ReportPrintUsing(kAmount, {s});
    ReportTab(Tab(9));
    ReportPrintUsing(kAmount, {b});
    ReportTab(Tab(10));
    ReportPrint(item.lastPaymentText);
    ReportPrintLine();
    ++state_.lineCount;
    PageHeadWhenDue();
  }
  if (vendorLines_ > 0) PrintVendorBalance(ledger);
}

void LedgerReport::PrintVendorBalance(const VendorLedger& ledger) {
  const double c = RoundAmount((closingRate_ - 1) * ledger.ForeignAmount(), 4);
  if (c != 0) {
    ReportTab(Tab(2) + 10);
    ReportPrint(Mess(42) + NumberText(closingRate_) + ") ");
    ReportTab(Tab(6) - 19);
    ReportPrint(Mess(43));
    ReportTab(Tab(6));
    ReportPrintUsing(kAmount, {c});
    vendorTotal_ = RoundAmount(vendorTotal_ + c, 2);
    reportTotal_ = RoundAmount(reportTotal_ + c, 2);
    conversionTotal_ = RoundAmount(conversionTotal_ + c, 4);
  }
  ReportTab(Tab(9));
  ReportPrint(Mess(50));
  ReportTab(Tab(11));
  ReportPrintUsing(kAmount, {vendorTotal_});
  ReportPrintLine(" <");
  ReportPrintLine();
  state_.lineCount += 2;
  PageHeadWhenDue();
}

}  // namespace qled
