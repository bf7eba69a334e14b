// QPRE's Cash Disbursement Preparation Report: the rows of the run with the check numbers a
// posting would give (a report run of the posting, which leaves the slot), 132 columns.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/print/spready.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "payments/posting/preparation_posting.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "records/payment_work_files.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_files.h"

namespace qpre {
namespace {

constexpr int kWidth = 132;

// This picture is used when the checks take the next number: eleven blanks stand where the other
// picture has its check number, so the amounts start in column 70 in both. Five amounts of 11 with
// 2 blanks between end in column 132, the full width.
const char* kNextNumberDetail =
    "\\    \\  \\                            \\   "
    "\\    \\   \\      \\           ########.##  ########.##"
    "  ########.##  ########.##  ########.##";
const char* kTypedNumberDetail =
    "\\    \\  \\                            \\"
    "   \\    \\   \\      \\   \\    \\  ########.##  "
    "########.##  ########.##  ########.##  "
    "########.##";

// SPTOF takes both counters, and the page-full tests read the line, so whatever prints a line has
// to count it here.
struct Page {
  std::int16_t page = 0, line = 0;
};

void Line(Page& p, std::string_view text = {}) {
  ReportPrintLine(text);
  ++p.line;
}

}  // namespace

// Works on copies of the grid rows: they go to QPREIV from record 1, the posting runs in report
// mode, and the rows it returns are printed. The grid's own items_ stay as they were, so the user
// can go on modifying.
void PreparationProgram::PrintReport() {
  const SharedState& s = Shared();
  // False takes the rows with nothing applied too, so the report also shows what stays open;
  // PostRun asks for the paid rows alone.
  std::vector<records::PaymentSelectionRow> rows = GridRows(false);
  for (std::size_t i = 0; i < rows.size(); ++i)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), rows[i].Encode());
  rows = payments::PostPayments(rows, run_, true).rows;

  std::string due = limits_.dueLimit;
  int month = static_cast<int>(Val(due.substr(2, 2)));
  // A limit of 970315 gives day 15, the name in months_[3] and 1997. A month outside the table
  // leaves the name empty instead of reading past it.
  std::string dueLine = M(msg::kPaymentDueUpTo) + due.substr(4, 2) + " " +
                        (month >= 1 && month < static_cast<int>(months_.size()) ? months_[month] : "") +
                        " 19" + due.substr(0, 2) + ")";
  bool typed = checkEntry_ != "NEXT #";
  // The heading is cut into two halves of 6, one for each heading line. Without typed numbers both
  // halves are blank but keep their width, so the amount headings stay in place.
  std::string c12 = LeftJustify(M(msg::kCheckNumberHeading), 12);
  std::string c1 = typed ? c12.substr(0, 6) : std::string(6, ' ');
  std::string c2 = typed ? c12.substr(6, 6) : std::string(6, ' ');
  // The range counts as all vendors when it runs from the first to the last live code of the
  // index, whether the user typed those codes or left the fields blank.
  bool allVendors = range_.startCode == FirstOrLastVendor(false) &&
                    range_.endCode == LeftJustify(FirstOrLastVendor(true), 6);
  std::string range = allVendors ? "All Vendors"
                                 : "Vendors " + range_.startCode + " - " + range_.endCode;

  records::OpenSelectionGlWorkFile();
  platform::LockFile(kSecondWorkFile);
  Page p;
  SPSPOOL(1, s.spoolParameter, -1);
  std::int16_t form = 1;
  SPREADY(1, -1, form, 24);
  if (s.wideReportsCondensed) ReportControl(s.condensedOn);
  // Starts a page and prints its headings, for the first page and for each page break. The title
  // goes out through SPTITLE and not Line, so its line is counted by hand.
  auto head = [&] {
    SPTOF(p.page, p.line);
    ReportPrint(s.companyName);
    ReportTab(125);
    Line(p, PrintUsing("Page ###", {static_cast<double>(p.page)}));
    ReportPrint(FormatDisplayDate(s.accountingDate));
    SPTITLE("Cash Disbursement Preparation Report", kWidth, s.wideReportsCondensed);
    ++p.line;
    Line(p, range);
    // Centres the line with a 1-based column: a text of 30 gives 51 + 1.5, cut to column 52, with
    // 51 blanks on either side.
    ReportTab(static_cast<int>(std::floor((kWidth - static_cast<int>(dueLine.size())) / 2.0 + 1.5)));
    Line(p, dueLine);
    Line(p);
    Line(p, "Vendor  V e n d o r   N a m e            Invoice  Invoice    " + c1 +
                "     Original         Cash     Discount        Debit      Closing");
    Line(p, "Code                                      Number     Date    " + c2 +
                "      Balance      Payment        Taken        Apply      Balance");
    Line(p, std::string(kWidth, '-'));
  };
  head();
  const std::string& printing = M(msg::kPrintingVendor);
  int codeCol = 27 + FindBracketOption(printing, "*", 1) - 1;
  PrintAt(24, 27, printing);
  double totals[5] = {0, 0, 0, 0, 0};
  std::string vendor, name;
  bool found = false;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const records::PaymentSelectionRow& r = rows[i];
    // Escape is looked at once for each row. It ends the loop only, so the totals of the rows
    // printed so far, the unlocking and the spool end still follow.
    if (platform::InKey() == "\x1b") {
      ReportTab(52);
      Line(p, M(msg::kReportCancelled));
      break;
    }
    // The vendor is looked up once per group, which relies on the rows being sorted by vendor. The
    // test for the first row makes the lookup happen whatever its code is.
    if (i == 0 || r.vendorCode != vendor) {
      vendor = r.vendorCode;
      PrintAt(24, codeCol, LeftJustify(vendor, 6));
      // Keeps the last lines free: with a page length of 66 a new page starts once more than 60
      // lines are counted.
      if (s.pageLength - 6 < p.line) head();
      Line(p);
      records::VendorLocation at = records::FindVendor(vendor);
      found = at.found;
      name = found ? records::ReadVendorRecord(at.record).vendorName : "";
    }
    // Rows of a vendor that is not found are neither printed nor added to the totals.
    if (!found) continue;
    // A debit note's debit is turned negative so that the column nets out: 40 applied to an
    // invoice and 40 used from a note total 0.
    double debit = r.IsDebitNote() ? -r.debitToApply : r.debitToApply;
    double closing = r.IsDebitNote() ? -r.newBalance : r.newBalance;
    if (s.pageLength - 6 < p.line) head();
    if (typed)
      Line(p, PrintUsing(kTypedNumberDetail, {r.vendorCode, name, r.invoiceNumber, r.itemDate,
                                              r.checkNumber, r.openBalance, r.amountToApply,
                                              r.discountToTake, debit, closing}));
    else
      Line(p, PrintUsing(kNextNumberDetail, {r.vendorCode, name, r.invoiceNumber, r.itemDate,
                                             r.openBalance, r.amountToApply, r.discountToTake,
                                             debit, closing}));
    const double amounts[5] = {r.openBalance, r.amountToApply, r.discountToTake, debit, closing};
    // Rounding after every addition keeps binary fractions from building up into a wrong cent.
    for (int k = 0; k < 5; ++k) totals[k] = RoundAmount(totals[k] + amounts[k], 2);
  }
  Line(p);
  Line(p, std::string(kWidth, '-'));
  ReportPrint(PrintUsing(M(msg::kBankBalanceLine), {run_.bankAccount, run_.bankDivision,
                                                    run_.bankProfitCenter, bankBalance_}));
  ReportTab(70);
  Line(p, PrintUsing("########.##  ########.##  ########.##  ########.##  ########.##",
                     {totals[0], totals[1], totals[2], totals[3], totals[4]}));
  ReportTab(71);
  Line(p, "==========   ==========   ==========   ==========   ==========");
  platform::UnlockFile(kSecondWorkFile);
  platform::CloseFile(kSecondWorkFile);
  SPTOF(p.page, p.line);
  if (s.wideReportsCondensed) ReportControl(s.condensedOff);
  SPSPOOL(1, s.spoolParameter, 0);
  ShowMessageLine(24, 1, "");
}

}  // namespace qpre
