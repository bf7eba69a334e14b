// QCHK's check run: collecting the bank lines, sorting them, printing the checks with the
// alignment question, and marking the lines printed.
#include <algorithm>
#include <map>

#include "checks/QCHK/check_printing.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/index/key_search.h"
#include "lib/index/sorting.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/print/spready.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/posting_intent.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "reports/frame/question_loop.h"

namespace {

constexpr std::int16_t kVendorCheckForm = 8;
constexpr int kCancelColumn = 26;
constexpr int kLeftOutRow = 21;
constexpr int kMarksPosition = 63;  // vendorMarks, 12 bytes

// Two digits, as the batch files are named: 7 gives "07" and 18 gives "18". The same code later
// groups the lines in MarkPrinted.
std::string PeriodCode(int period) { return (period < 10 ? "0" : "") + std::to_string(period); }

// Gives the line as it stood when Collect copied it, whatever has happened to the batch file
// since.
records::GlBatchRecord ReadCopy(std::int16_t copy) {
  std::string bytes;
  platform::GetRecord(kCopyWorkFile, copy, bytes);
  return records::GlBatchRecord::Decode(bytes);
}

// The vendor's record through a binary search of APINDEX; 0 when it is not there.
std::int16_t FindIndexedVendor(const std::string& code, std::int16_t entryCount) {
  std::int16_t found = 0, entry = 0, record = 0;
  // An empty index is not searched, and found stays 0.
  if (entryCount > 0) SPEBINRY(FirstIndexArea(kVendorIndexFile), entryCount, code, found, entry, record);
  return found ? record : 0;
}

}  // namespace

void CheckPrintingProgram::CheckRun() {
  const SharedState& s = Shared();
  SPSPOOL(1, s.spoolParameter, -1);
  std::int16_t form = kVendorCheckForm;
  SPREADY(2, -1, form, 23);
  if (layout_.form.twelveCpi) ReportControl(Shared().twelveCpiOn);
  // When collecting was cancelled nothing is sorted, printed or marked, but the printer mode and
  // the spool are still put back below.
  if (Collect()) {
    ShowHint(Mess(28));
    list_.Sort();
    PrintChecks();
    // Runs even when Esc stopped the printing, so that checks already on paper are marked; entries
    // not reached are still in the collected state and stay unmarked.
    MarkPrinted();
  }
  if (layout_.form.twelveCpi) ReportControl(Shared().twelveCpiOff);
  SPSPOOL(1, Shared().spoolParameter, 0);
}

// The columns belong to the message now on the row, so Collect and PrintChecks each set them
// before the first call.
void CheckPrintingProgram::ShowProgress(const CheckSortRecord& entry) {
  Color(Shared().textColor);
  PrintAt(progressRow_, progressColumns_[0], entry.vendorCode);
  PrintAt(progressRow_, progressColumns_[1], FormatDisplayDate(entry.entryDate));
  PrintAt(progressRow_, progressColumns_[2], entry.checkNumber);
}

bool CheckPrintingProgram::Cancelled() {
  // Once Esc was seen every later call answers true without reading the keyboard, and the message
  // goes on the report only once.
  if (runCancelled_) return true;
  // Each call takes one key from the keyboard, and a key other than Esc is dropped.
  if (platform::InKey() != "\x1b") return false;
  ReportTab(kCancelColumn);
  ReportPrintLine(Mess(27));
  runCancelled_ = true;
  return true;
}

// Collecting: the bank lines of the periods of the check dates. False when Esc ended it.
bool CheckPrintingProgram::Collect() {
  const std::string& text = Mess(26);
  progressRow_ = 23;
  for (int k = 0; k < 3; ++k)
    progressColumns_[static_cast<std::size_t>(k)] = FindBracketOption(text, "*", static_cast<std::int16_t>(k + 1)) + 11;
  // Text that starts in column 12 has its position p in column p + 11, hence the 11 added above:
  // position 5 is column 16.
  PrintAt(progressRow_, 12, text);
  // Periods are held to 1 to 36, the batch files there are. If first comes out above last, no file
  // is opened.
  const int first = std::max(firstCheckPeriod_, 1), last = std::min(lastCheckPeriod_, 36);
  for (int period = first; period <= last; ++period) {
    OpenPeriodBatch(PeriodCode(period));
    platform::ReadSnapshot walk({kPeriodBatchFile});
    // A count that the file does not hold is a damaged file (-1): nothing is read.
    const std::int32_t count = ReadCount32(kPeriodBatchFile);
    std::string bytes;
    for (std::int32_t record = 2; record <= count + 1; ++record) {
      if (Cancelled()) return false;
      platform::GetRecord(kPeriodBatchFile, record, bytes);
      records::GlBatchRecord line = records::GlBatchRecord::Decode(bytes);
      if (!Collected(line)) continue;
      CheckSortRecord entry;
      entry.checkNumber = line.checkNumber;
      entry.vendorCode = line.vendorMarks.substr(0, 6);
      entry.entryDate = line.entryDate;
      entry.invoiceNumber = line.invoiceNumber;
      entry.periodSuffix = PeriodCode(period);
      // Period and record number together are the way back to the batch line, which MarkPrinted
      // needs after the sort has moved the entry.
      entry.batchRecordNumber = record;
      // Copies are numbered in the order of collecting, without gaps for lines passed over. The
      // number travels with the entry, so ReadCopy still finds the right copy after sorting.
      entry.copyRecordNumber = static_cast<std::int16_t>(list_.Count() + 1);
      ShowProgress(entry);
      platform::PutRecord(kCopyWorkFile, entry.copyRecordNumber, bytes);
      list_.Add(entry);
    }
  }
  return true;
}

bool CheckPrintingProgram::Collected(const records::GlBatchRecord& line) const {
  if (line.journalCode != "CD") return false;
  if (line.apEntryType != 2 && line.apEntryType != 7) return false;
  // Dates are compared as text, which works because they are written year first, as in "910615".
  // Both ends are included.
  if (line.entryDate < firstCheckDate_ || line.entryDate > lastCheckDate_) return false;
  const std::string vendor = line.vendorMarks.substr(0, 6);
  if (state_.range.Empty() || vendor < state_.range.startCode || vendor > state_.range.stopCode)
    return false;
  // A blank last number means no upper limit: "~" sorts after digits and letters, just as the
  // blank first number sorts before them.
  const std::string stop = records::Trim(lastCheckNumber_).empty() ? "~~~~~~" : lastCheckNumber_;
  if (line.checkNumber < firstCheckNumber_ || line.checkNumber > stop) return false;
  if (line.batchKey.substr(0, 6) != LeftJustify(banks_[static_cast<std::size_t>(bank_)].account, 6))
    return false;
  // In vendorMarks the vendor code takes characters 0 to 5, the manual mark is character 6 and the
  // printed mark character 7. Answering Y adds such lines to the run; it does not leave out the
  // others.
  if (printManual_ != "Y" && line.vendorMarks[6] == 'Y') return false;
  if (reprintPrinted_ != "Y" && line.vendorMarks[7] == 'Y') return false;
  return true;
}

void CheckPrintingProgram::PrintChecks() {
  const std::string& text = Mess(29);
  for (int k = 0; k < 3; ++k)
    progressColumns_[static_cast<std::size_t>(k)] = FindBracketOption(text, "*", static_cast<std::int16_t>(k + 1)) + 12;
  Color(Shared().textColor);
  // The row still shows the progress of collecting, which a shorter text would not cover.
  PrintAt(23, 1, std::string(79, ' '));
  PrintAt(23, 13, text);
  ShowHint(Mess(30));
  // The vendors, their ledgers and their index are read from one copy for the run.
  platform::ReadSnapshot files({kVendorIndexFile, kVendorFile, kVendorLedgerFile});
  for (int i = 1; i <= list_.Count(); ++i) {
    if (Cancelled()) break;
    // PrintCheck takes all the lines of a check at once, so the other entries of its group are
    // passed over here, as are those left out.
    if (list_.Get(i).entryState != entry_state::kCollected) continue;
    if (!PrintCheck(i)) continue;
    ++printedCount_;
    // The question first comes after the second printed check, then after each further one until
    // it is answered Y. A run of a single check never asks it.
    if (printedCount_ < 2 || alignmentConfirmed_) continue;
    ClearHint();
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(Mess(31), 24, col, 1, answer, 0);
    ShowHint(Mess(30));
    if (answer == "Y") {
      alignmentConfirmed_ = true;
      continue;
    }
    Restart();
    // The loop's own increment makes this 1, so printing starts again at the first entry.
    i = 0;
  }
}

bool CheckPrintingProgram::PrintCheck(int i) {
  // A copy, because the loop below changes the state of the stored entry while still comparing
  // keys with this one.
  const CheckSortRecord first = list_.Get(i);
  CheckToPrint check;
  check.checkNumber = first.checkNumber;
  check.vendorCode = first.vendorCode;
  check.checkDate = first.entryDate;
  const bool cash = check.IsCashVendor();
  if (std::int16_t record = FindIndexedVendor(check.vendorCode, state_.indexEntryCount); record > 0) {
    check.vendorFound = true;
    check.vendor = records::ReadVendorRecord(record);
  }
  std::vector<records::ChainedEntry> chain;
  // The ledger chain is read once here and searched again for each line of the check. A cash
  // vendor has none, so its check gets no stub entries.
  if (check.vendorFound && !cash) chain = records::ChainEntries(check.vendor.ledgerHead);

  double amount = 0;
  std::vector<int> taken;
  std::string lastGathered;
  for (int j = i; j <= list_.Count(); ++j) {
    CheckSortRecord entry = j == i ? first : list_.Get(j);
    if (entry.CheckKey() != first.CheckKey()) break;  // the list is sorted
    ShowProgress(entry);
    if (entry.entryState != entry_state::kCollected) continue;
    const records::GlBatchRecord copy = ReadCopy(entry.copyRecordNumber);
    if (taken.empty()) check.bankLine = copy;
    const std::string reference = copy.apEntryType == 7 ? std::string(kDepositReference) : copy.invoiceNumber;
    // Bank lines carry payments as negative amounts, so subtracting builds a positive check:
    // -100.00 and -50.25 give 150.25. Rounding at each step keeps the sum at whole cents.
    amount = RoundAmount(amount - copy.lineAmount, 2);
    entry.entryState = entry_state::kTaken;
    // The new state must be stored back, since entry is a copy. LeaveOut changes it again if the
    // check turns out not to be printable.
    list_.Put(j, entry);
    taken.push_back(j);
    const std::string gathering = entry.vendorCode + reference + entry.checkNumber;
    // Neighbouring lines with the same vendor, reference and check number gather their stub
    // entries once; otherwise an invoice paid by two lines would be listed twice on the stub.
    if (chain.empty() || gathering == lastGathered) continue;
    const std::size_t before = check.stubEntries.size();
    GatherStubEntries(chain, reference, check);
    if (check.stubEntries.size() > before) lastGathered = gathering;
  }
  check.checkAmount = amount;
  SPIHEAPS(1, 14, static_cast<std::int16_t>(check.stubEntries.size()), check.stubEntries);

  // A cash vendor needs neither an indexed record nor stub entries, so both tests pass it by.
  if (!cash && !check.vendorFound) {
    LeaveOut(taken, 57, check);
    return false;
  }
  if (!cash && check.stubEntries.empty()) {
    LeaveOut(taken, 58, check);
    return false;
  }
  if (amount <= 0) return false;
  if (PrintOneCheck(layout_, checkTexts_, check) == CheckPrintResult::kAmountTooLarge) {
    LeaveOut(taken, 56, check);
    return false;
  }
  return true;
}

// A check that cannot be printed is listed on the screen; its lines are not marked printed,
// so that the next run takes them again.
void CheckPrintingProgram::LeaveOut(const std::vector<int>& entries, int message,
                                    const CheckToPrint& check) {
  for (int j : entries) {
    CheckSortRecord entry = list_.Get(j);
    // This state keeps PrintChecks from trying the lines again and MarkPrinted from marking them,
    // until a Restart sets them back.
    entry.entryState = entry_state::kLeftOut;
    list_.Put(j, entry);
  }
  SPSPACE(Mess(message) + records::TrimRight(check.vendorCode) + " " + records::Trim(check.checkNumber),
          kLeftOutRow, Shared().promptColor);
}

// "Are the checks alright" answered N: every check is printed again, from the first.
void CheckPrintingProgram::Restart() {
  for (int n = 1; n <= list_.Count(); ++n) {
    CheckSortRecord entry = list_.Get(n);
    // Taken and left-out entries alike go back to collected, so a check that was left out is tried
    // again as well.
    entry.entryState = entry_state::kCollected;
    list_.Put(n, entry);
  }
  // Counting from zero brings the alignment question back after the second check of the new
  // attempt.
  printedCount_ = 0;
  std::int16_t form = kVendorCheckForm;
  SPREADY(2, -1, form, 24);
  // A printer that resets itself when made ready again forgets the 12-cpi mode.
  if (layout_.form.twelveCpi) ReportControl(Shared().twelveCpiOn);
  ShowHint(Mess(30));
}

// The lines taken into a check get checkPrinted "Y": only their vendorMarks change, read
// and written again under the batch file's lock, each period's marks as one posting, so
// that a stop halfway leaves no period with some of its checks marked and others not.
void CheckPrintingProgram::MarkPrinted() {
  // Grouping by period lets each batch file be opened and locked once for all its lines, however
  // the sort has mixed the periods.
  std::map<std::string, std::vector<std::int32_t>> byPeriod;
  for (int n = 1; n <= list_.Count(); ++n) {
    const CheckSortRecord entry = list_.Get(n);
    if (entry.entryState == entry_state::kTaken) byPeriod[entry.periodSuffix].push_back(entry.batchRecordNumber);
  }
  std::string bytes;
  for (const auto& [period, lines] : byPeriod) {
    OpenPeriodBatch(period);
    platform::PostingIntent intent(PostingIntentName());
    platform::LockFile(kPeriodBatchFile);
    for (std::int32_t record : lines) {
      platform::GetRecord(kPeriodBatchFile, record, bytes);
      // Keeps the vendor code and the manual mark, sets the eighth character and blanks the last
      // four: "V00012N" becomes "V00012NY" and four blanks, 12 in all. Collected looks for that Y
      // on the next run.
      std::string marks = records::GetText(bytes, kMarksPosition, 12).substr(0, 7) + "Y" + "    ";
      records::PutText(bytes, kMarksPosition, 12, marks);
      platform::PutRecord(kPeriodBatchFile, record, bytes);
    }
    // Committed while the lock is still held, so that no other process can lock the file between
    // the writes and the commit.
    intent.Commit();
    platform::UnlockFile(kPeriodBatchFile);
  }
}
