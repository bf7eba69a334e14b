// QREG's report run: the bank lines read from the period batch files of the date range,
// sorted, and printed check by check with the subtotals and the grand total.
#include <cstdio>

#include "checks/QREG/check_register.h"
#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/key_search.h"
#include "lib/index/sorting.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "reports/frame/page_head.h"
#include "reports/frame/print_run.h"

namespace {

// Prints the register in two passes. CollectLines reads each period's batch file and keeps every
// selected line twice: as a sort entry and as a decoded record filed under period and record
// number. After the sort, the entries are walked in order and each leads back to its record.
// PrintRegisterLine compares a line with the one before it and prints the subtotals when the check
// or date changes. Amounts climb from check totals to date totals to the grand total, each level
// cleared once it is passed on, so check subtotals must run before date subtotals.
constexpr int kBatchFile = 5;
constexpr int kEmployeeIndexFile = 9, kEmployeeFile = 10;
constexpr int kPromptRow = 23;
constexpr const char* kAmount = "#,###,###.##";

// The last two digits of the period, zero-filled: 5 gives "05" and 112 gives "12".
std::string PeriodCode(int period) {
  char code[8];
  std::snprintf(code, sizeof code, "%02d", period % 100);
  return code;
}

void ShowProgress(int col, const std::string& text) {
  Color(Shared().textColor);
  PrintAt(kPromptRow, col, text);
}

}  // namespace

void CheckRegister::PrintCheckRegister() {
  SPREPDAT(options_.startDate, startText_);
  SPREPDAT(options_.endDate, endText_);
  headingWord_ = options_.reportStyle == "S" ? LeftJustify(Mess(50), 6) : std::string(6, ' ');
  // Totals and break flags are members, so a run must start by clearing what an earlier one left
  // in them.
  checkTotals_ = dateTotals_ = grandTotals_ = {};
  firstLine_ = newCheck_ = true;
  cancelled_ = false;
  BeginReportPrint(state_, texts_, kPromptRow);
  const bool collected = CollectLines();
  // A cancelled reading can still have collected lines, so both conditions are tested before
  // anything is sorted or printed.
  if (collected && !cancelled_) {
    PrintAt(kPromptRow, 1, std::string(79, ' '));
    ShowProgress(34, Mess(54));
    SPIHEAPS(1, static_cast<std::int16_t>(RegisterSortKeyLength(options_.sortOrder)),
             static_cast<std::int16_t>(sortEntries_.size()), sortEntries_);
    PrintAt(kPromptRow, 1, std::string(79, ' '));
    ShowProgress(28, Mess(55));
    PrintRegisterPageHead();
    const std::size_t keyLength = static_cast<std::size_t>(RegisterSortKeyLength(options_.sortOrder));
    for (const std::string& entry : sortEntries_) {
      if (PollCancel(state_, Mess(53))) {
        cancelled_ = true;
        break;
      }
      // Behind the sort key an entry carries the period in 2 bytes and the record number in 4.
      // Positions count from 1: with a key of 20 characters the period is at 21 and the record
      // number at 23. RegisterSortEntry and RegisterSortKeyLength must agree on this.
      const int period = records::GetInt16(entry, static_cast<int>(keyLength) + 1);
      const int record = records::GetInt32(entry, static_cast<int>(keyLength) + 3);
      PrintRegisterLine(lines_.at({period, record}));
    }
    // The last check and the last date have no following line to set off their subtotals, so they
    // are closed here, the check first because its amounts must reach the date totals and then the
    // grand total. A cancelled run ends without totals.
    if (!cancelled_) {
      PrintCheckSubtotal();
      PrintDateSubtotal();
      ++state_.lineCount;
      ReportTab(columns_[3] - 12);
      ReportPrint(Mess(56));
      PrintAmounts(grandTotals_);
      ReportPrintLine();
    }
  }
  // Reached on every path, including no lines and a cancelled run, so that the print run begun
  // above is also ended.
  EndReportPrint(state_, {.condensed = true, .fillLastPage = collected});
}

// The lines of the periods of the date range that the options take; false when none.
// Esc stops the reading with the cancel line.
bool CheckRegister::CollectLines() {
  sortEntries_.clear();
  lines_.clear();
  // A start period beyond the end period reads nothing and gives false. After a cancel the result
  // may still be true, which is why the caller also looks at cancelled_.
  for (int period = options_.startPeriod; period <= options_.endPeriod && !cancelled_; ++period) {
    PrintAt(kPromptRow, 1, std::string(79, ' '));
    ShowProgress(32, Mess(52));
    if (PollCancel(state_, Mess(53))) {
      cancelled_ = true;
      break;
    }
    OpenDataFile(kBatchFile, "GLBKET" + PeriodCode(period), kPeriodBatchLength);
    // Lives for one turn of the loop, so it is gone before the next period opens its file under
    // the same file number.
    platform::ReadSnapshot batch({kBatchFile});
    std::string bytes;
    const std::int32_t count = ReadCount32(kBatchFile);  // -1 for a damaged file (raised)
    for (std::int32_t r = 1; r <= count; ++r) {
      if (PollCancel(state_, Mess(53))) {
        cancelled_ = true;
        break;
      }
      // Lines start at record 2: a count of 3 reads records 2 to 4. A count of 0 or -1 reads none
      // and the run goes on with the next period.
      platform::GetRecord(kBatchFile, r + 1, bytes);
      records::GlBatchRecord line = records::GlBatchRecord::Decode(bytes);
      if (!SelectRegisterLine(options_, line)) continue;
      sortEntries_.push_back(RegisterSortEntry(options_, line, static_cast<std::int16_t>(period), r + 1));
      // The key must be the same period and record number that the sort entry carries, since the
      // print loop fetches the line with at(), which throws for a missing key.
      lines_[{period, r + 1}] = line;
      ShowProgress(41, PayeeCode(line));
    }
  }
  return !sortEntries_.empty();
}

// Fills the four amount columns, columns_[3] to columns_[6], and leaves the print line open; the
// caller ends it and counts it.
void CheckRegister::PrintAmounts(const std::array<double, 4>& amounts) {
  for (std::size_t i = 0; i < 4; ++i) {
    ReportTab(columns_[3 + i]);
    ReportPrintUsing(kAmount, {amounts[i]});
  }
}

// Closes the previous check and date where this line differs from them, prints the payee at the
// start of a check, then adds the amounts to the check totals. The previous values are replaced
// only at the end, because the subtotals print them.
void CheckRegister::PrintRegisterLine(const records::GlBatchRecord& line) {
  const SharedState& s = Shared();
  const std::string code = PayeeCode(line), check = RightJustify(line.checkNumber, 6);
  ShowProgress(38, code + "-" + check);
  if (!firstLine_ &&
      (line.entryDate != previousDate_ || code != previousCode_ || check != previousCheck_))
    PrintCheckSubtotal();
  if (options_.sortOrder == "D" && (firstLine_ || line.entryDate != previousDate_)) {
    // A new date has also met the check condition above, so the old date's last check is already
    // in dateTotals_.
    if (!firstLine_) PrintDateSubtotal();
    std::string longDate;
    SPREPDAT(line.entryDate, longDate);
    ReportTab(columns_[1]);
    ReportPrintLine(longDate);
    ReportPrintLine();
    state_.lineCount += 2;
    // Starts a new page when fewer than 10 lines remain: with a page length of 66, a count of 56
    // stays and 57 breaks.
    if (state_.lineCount + 10 > s.pageLength) PrintRegisterPageHead();
  }
  std::string name;
  // The payee is printed once per check; PrintCheckSubtotal sets the flag again. In summary style
  // the print line stays open after the name, and the check's subtotal completes it.
  if (newCheck_) {
    if (state_.lineCount + 11 > s.pageLength) PrintRegisterPageHead();
    name = code == records::kCashVendorCode ? line.lineDescription
                                            : FindPayeeName(code, line.journalCode);
    ReportTab(columns_[1]);
    ReportPrint(code);
    ReportTab(columns_[2]);
    ReportPrint(name);
    newCheck_ = false;
    checkName_ = name;
  }
  firstLine_ = false;
  // The file's signs are turned round for printing. A line of -95 with a discount of -5 and no
  // debit prints 100, 5, 0 and 95, the first column being the sum of the other three.
  const double cash = RoundAmount(-line.lineAmount, 2);
  const double discount = RoundAmount(-line.discountAmount, 2);
  const double debit = RoundAmount(-line.debitApplied, 2);
  const std::array<double, 4> amounts{cash + discount + debit, discount, debit, cash};
  if (options_.reportStyle != "S") {
    PrintAmounts(amounts);
    // The description is printed only where its first 30 characters differ from the payee name
    // shown for the check, and then only its characters 8 to 29.
    if (LeftJustify(line.lineDescription, 30) != LeftJustify(checkName_, 30)) {
      ReportTab(columns_[7]);
      ReportPrint(LeftJustify(line.lineDescription, 30).substr(7, 22));
    }
    ReportPrintLine();
    ++state_.lineCount;
    if (state_.lineCount + 10 > s.pageLength) PrintRegisterPageHead();
  }
  // Outside the style test, because the summary style needs the totals although it prints no
  // single lines.
  for (std::size_t i = 0; i < 4; ++i) checkTotals_[i] += amounts[i];
  previousDate_ = line.entryDate;
  previousCode_ = code;
  previousCheck_ = check;
  // Overwritten by each line, so the subtotal shows the mark worked out from the check's last
  // line.
  checkMark_ = CheckMark(line, options_.reportStyle == "S",
                         {Mess(70), Mess(61), Mess(59), Mess(60)});
}

// Prints the totals of the check in previousCheck_, hands them to the date totals and clears them.
// In summary style this ends the line begun with the payee; otherwise a blank line follows, hence
// the count of 1 or 2.
void CheckRegister::PrintCheckSubtotal() {
  const SharedState& s = Shared();
  const bool summary = options_.reportStyle == "S";
  if (summary) {
    ReportTab(columns_[3] - 7);
    ReportPrint(previousCheck_);
    state_.lineCount += 1;
  } else {
    ReportTab(columns_[3] - 23);
    ReportPrint(Mess(50) + " " + previousCheck_ + Mess(62));
    state_.lineCount += 2;
  }
  PrintAmounts(checkTotals_);
  ReportTab(columns_[7]);
  ReportPrintLine(checkMark_);
  if (!summary) ReportPrintLine();
  for (std::size_t i = 0; i < 4; ++i) dateTotals_[i] += checkTotals_[i];
  checkTotals_ = {};
  if (state_.lineCount + 10 > s.pageLength) PrintRegisterPageHead();
  newCheck_ = true;
}

// Prints only in date order, but passes the totals on in every order. In the other orders it runs
// once, at the end, when dateTotals_ holds the sum of all checks.
void CheckRegister::PrintDateSubtotal() {
  const SharedState& s = Shared();
  if (options_.sortOrder == "D") {
    std::string longDate;
    SPREPDAT(previousDate_, longDate);
    const std::string caption = longDate + Mess(62);
    // Places the caption so that it ends 10 columns before the first amount column, whatever its
    // length.
    ReportTab(columns_[3] - static_cast<int>(caption.size()) - 10);
    ReportPrint(caption);
    PrintAmounts(dateTotals_);
    ReportPrintLine();
    ReportPrintLine();
    state_.lineCount += 2;
    if (options_.reportStyle != "S") {
      ReportPrintLine();
      ++state_.lineCount;
    }
    if (state_.lineCount + 13 > s.pageLength) PrintRegisterPageHead();
  }
  for (std::size_t i = 0; i < 4; ++i) grandTotals_[i] += dateTotals_[i];
  dateTotals_ = {};
}

void CheckRegister::PrintRegisterPageHead() {
  const SharedState& s = Shared();
  SPTOF(state_.pageNumber, state_.lineCount);
  PrintCompanyAndPage(state_, texts_.pagePicture);
  ReportPrint(options_.registerBankName);
  ReportTab(125);
  ReportPrintLine(FormatDisplayDate(s.accountingDate));
  const std::string& all = Mess(65);
  // "><" is the stored choice for all divisions, and below for all profit centers; it is replaced
  // by the word from message 65.
  ReportPrint(Mess(64) + (options_.divisionChoice == "><" ? all : options_.divisionChoice));
  SPTITLE(titleWord_ + Mess(3), 132, s.wideReportsCondensed);
  ReportPrint(Mess(66) + (options_.profitCenterChoice == "><" ? all : options_.profitCenterChoice));
  SPTITLE(options_.endDate != options_.startDate ? startText_ + Mess(67) + endText_ : startText_, 132,
          s.wideReportsCondensed);
  ReportPrintLine();
  const bool employees = options_.payrollMode && options_.checkKinds != "A";
  ReportPrintLine(head_[employees ? 1 : 3] + headingWord_ + std::string(6, ' ') + head_[2]);
  ReportPrintLine(head_[4] + head_[5]);
  ReportPrintLine(std::string(132, '-'));
  ReportPrintLine();
  // The head sets the count to a fixed 9 instead of adding to it, so a change in the number of
  // head lines must be made here too.
  state_.lineCount = 9;
}

// The payee's name: an employee of a "PR" line from PREMPINX and PREMPMAS, a vendor from
// APINDEX (the sorted area only) and APVEND.
std::string CheckRegister::FindPayeeName(const std::string& code, const std::string& journal) const {
  const bool employee = journal == "PR";
  const int indexFile = employee ? kEmployeeIndexFile : kVendorIndexFile;
  // Held for the search, so that no merge of the index runs between its reads.
  platform::LockFile(indexFile);
  // An empty index file has no count to read; a count of 0 lets the search end with nothing found.
  std::int16_t count = platform::FileLength(indexFile) > 0 ? ReadCount16(indexFile) : 0;
  std::int16_t found = 0, entry = 0, record = 0;
  SPEBINRY(FirstIndexArea(indexFile), count, LeftJustify(code, 6), found, entry, record);
  platform::UnlockFile(indexFile);
  // A payee that is not found gives a message text in place of the name, so the register line is
  // still printed.
  if (found == 0 || record <= 0) return Mess(employee ? 58 : 57);
  if (!employee) return records::ReadVendorRecord(record).vendorName;
  std::string bytes;
  platform::GetRecord(kEmployeeFile, record, bytes);
  // The name is the 30 characters after the first 6. The min keeps substr from throwing on a
  // record shorter than that.
  return LeftJustify(bytes.substr(std::min<std::size_t>(6, bytes.size())), 30).substr(0, 30);
}
