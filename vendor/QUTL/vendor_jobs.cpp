// The jobs of the utilities menu on the vendor files and the ledger, as the user meets them:
// the help screen, the questions, the progress lines and the beeps at the end. The rebuilds
// themselves are in vendor_file_rebuild.cpp and paid_invoices.cpp.
#include <algorithm>
#include <array>

#include "lib/date/date_entry.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_records.h"
#include "vendor/QUTL/messages.h"
#include "vendor/QUTL/payables_utilities.h"
#include "vendor/QUTL/rebuild_steps.h"
#include "vendor/QUTL/vendor_file_rebuild.h"

namespace qutl {
namespace {

// The vendor's code in the first bracket pair of a progress line at (row, col), its name
// 9 columns further when asked.
void ShowInBrackets(int row, int col, const std::string& line, const std::string& code,
                    const std::string& name = "") {
  // The bracket's offset in the line becomes a screen column: with the line at column 13 and '['
  // at offset 18, the code starts at 13 + 18 + 1 = 32, just inside the bracket. Code and name are
  // padded to 6 and 30 characters, so a shorter one wipes the rest of the one shown before it.
  int at = col + static_cast<int>(line.find('[')) + 1;
  PrintAt(row, at, LeftJustify(code, 6));
  if (!name.empty()) PrintAt(row, at + 9, LeftJustify(name, 30));
}

void BlankProgress(int row) { PrintAt(row, 5, std::string(70, ' ')); }

// A file the job deletes: opened once and closed first, so that it exists.
void DeleteDataFile(const std::string& name, int recordLength) {
  OpenDataFile(kProbeFile, name, recordLength);
  platform::CloseFile(kProbeFile);
  platform::DeleteFile(BuildDataFileName(name));
}

}  // namespace

// The rebuild calls back for a vendor while it works, and the callback rewrites the bracketed part
// of the line on row 19. That line is captured by reference, so it has to stay valid until the
// rebuild returns.
void PayablesUtilities::RemoveDeletedVendors() {
  ShowHelpScreen("EXP1");
  if (!Yes(mess::kSureToContinue, 17, 0, false)) return;
  const std::string& line = Message(mess::kWorkingOnVendorAndName);
  PrintAt(19, 13, line);
  PrintAt(20, 13, Message(mess::kBeepWhenFinished));
  RebuildProgress progress;
  progress.vendor = [&](const records::VendorRecord& v) {
    ShowInBrackets(19, 13, line, v.vendorCode, v.vendorName);
  };
  int kept = RebuildVendorFiles(progress);
  BlankProgress(19);
  // A negative result means that the rebuild was refused. The user is told so, and neither the
  // rereading of the control record nor the beeps follow.
  if (kept < 0) return RefuseWhileNotMerged();
  ReadControlRecord();
  Beeps(2);
}

// Five questions decide what is cleared: answers 0 to 2 are the purchase records of last, this and
// next year, 3 is the balance with the ledger, 4 the purchase orders. The pointers in the vendor
// records are zeroed before the matching files are deleted, so that no vendor is left pointing
// into a file that is gone.
void PayablesUtilities::ResetKeyVendorAmounts() {
  const SharedState& s = Shared();
  ShowHelpScreen("EXP3");
  std::array<bool, 5> reset{};
  bool any = false;
  for (int q = 0; q < 5; ++q) {
    // The question number serves three times: as offset from the first message, as offset from row
    // 9 and as index into the answers. The five messages must therefore stay consecutive and in
    // this order.
    reset[q] = Yes(mess::kResetLastYear + q, 9 + q, 0, false);
    any = any || reset[q];
  }
  if (!any) return;
  if (!Yes(mess::kSureToContinue, 24, s.promptColor, true)) return;
  PrintAt(24, 1, std::string(79, ' '));
  // The walk sees the sorted index alone: a vendor still in APOVER would keep pointers into
  // the files deleted here.
  RebuildHold hold;
  if (!hold.OverflowMerged()) return RefuseWhileNotMerged();
  const std::string& line = Message(mess::kWorkingOnVendorWide);
  PrintAt(23, 23, line);
  PrintAt(24, 23, Message(mess::kBeepWhenFinished));

  // The lock is held over the whole walk, so each record is read, changed and written back under
  // the same lock.
  platform::LockFile(kVendorFile);
  for (std::int16_t record : LiveVendorsInCodeOrder()) {
    records::VendorRecord v = records::ReadVendorRecord(record);
    ShowInBrackets(23, 23, line, v.vendorCode);
    if (reset[0]) v.purchaseRecordLastYear = 0;
    if (reset[1]) v.purchaseRecordThisYear = 0;
    if (reset[2]) v.purchaseRecordNextYear = 0;
    // Balance and ledger head are cleared together, since a balance without entries behind it
    // could not be explained by the ledger.
    if (reset[3]) {
      v.vendorBalance = 0;
      v.ledgerHead = 0;
    }
    if (reset[4]) v.purchaseOrderHead = 0;
    platform::PutRecord(kVendorFile, record, v.Encode());
  }
  BlankProgress(23);
  PrintAt(23, 29, Message(mess::kOneMomentPlease));
  platform::UnlockFile(kVendorFile);
  // Both files are closed before the deletions and opened again after them, so the rest of the
  // program finds them open under their usual numbers.
  platform::CloseFile(kVendorFile);
  platform::CloseFile(kVendorLedgerFile);
  if (reset[3]) platform::DeleteFile(BuildDataFileName("APBKET"));
  if (reset[4]) {
    DeleteDataFile("POTOP", 1);
    DeleteDataFile("POBODY", 1);
  }
  OpenVendorFile();
  OpenVendorLedger();
  const std::string* years[] = {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
  for (int y = 0; y < 3; ++y) {
    // A year not set up names no purchase-history file.
    if (!reset[y] || years[y]->size() < 69 || (*years[y])[0] != '@') continue;
    // The two characters at offset 67 complete the file name: "92" there gives APPURC92. The test
    // for 69 characters above guarantees that both can be read.
    DeleteDataFile("APPURC" + years[y]->substr(67, 2), records::kPurchaseHistoryRecordLength);
  }
  Beeps(5);
}

// Handles one vendor per call. The loop only repeats the question until a code is found or the
// user leaves; after a found vendor it ends, whether or not the reset was confirmed.
void PayablesUtilities::ResetOneVendor() {
  const SharedState& s = Shared();
  ShowHelpScreen("EXP4");
  const std::string& prompt = Message(mess::kEnterVendorCode);
  PrintAt(12, 13, prompt + Message(mess::kCodePromptTail));
  CodeFieldArgs f;
  f.code = std::string(6, ' ');
  for (;;) {
    f.keyLen = 6;
    f.indexFile = kVendorIndexFile;
    // The count of the index is read afresh for each question, so the lookup covers the index as
    // it stands at that moment.
    f.lastEntry1 = ReadCount16(kVendorIndexFile);
    f.windowCount1 = f.lastEntry1;
    f.row = 12;
    // The prompt starts at column 13, so one of 20 characters fills columns 13 to 32. The field
    // then starts at 34, which leaves column 33 for the start of the tail, and the description
    // follows at 43.
    f.col = static_cast<std::int16_t>(prompt.size() + 14);
    f.displayWidth = 6;
    f.upperCase = 1;
    f.allowBlank = 1;
    f.dataFile = kVendorFile;
    f.descOffset = 6;
    f.descWidth = 30;
    f.descRow = 12;
    f.descCol = static_cast<std::int16_t>(f.col + 9);
    f.callerType = "AP";
    f.codeHeading = Message(mess::kCodeHeading);
    f.descHeading = Message(mess::kDescriptionHeading);
    f.searchPrompt = prompt;
    f.endCode = "END   ";
    SPSCROLL(f);
    // Trimmed and padded back to six characters, because both the end code and the code in the
    // vendor record are compared below at that width.
    std::string code = LeftJustify(records::Trim(f.code), 6);
    if (f.exitKey == s.keyF10 || code == "END   " || records::TrimRight(code).empty()) break;
    // Another exit key, a code that was not found (found1 is -1 on a match) or a missing record
    // number brings the question back.
    if (!f.exitKey.empty() || f.found1 != -1 || f.recordNumber < 1) continue;
    if (Yes(mess::kSureToContinue, 14, s.promptColor, true)) {
      const std::string& line = Message(mess::kWorkingOnVendor);
      PrintAt(18, 24, line);
      PrintAt(19, 24, Message(mess::kBeepWhenFinished));
      ShowInBrackets(18, 24, line, code);
      platform::LockFile(kVendorFile);
      // Read again under the lock: the vendor as it stands now, not as it was shown.
      records::VendorRecord v = records::ReadVendorRecord(f.recordNumber);
      // Between the lookup and the lock the record may have been given to another vendor. If its
      // code no longer matches, nothing is written to either file.
      if (v.vendorCode == code) {
        v.vendorBalance = 0;
        v.ledgerHead = 0;
        v.purchaseRecordLastYear = v.purchaseRecordThisYear = v.purchaseRecordNextYear = 0;
        v.reservedWord = 0;
        v.inventoryPurchaseHead = 0;
        // The purchase order head is not among the fields cleared here and keeps its value.
        v.reservedLong = 0;
        platform::PutRecord(kVendorFile, f.recordNumber, v.Encode());
        // The ledger lock is taken inside the vendor lock and released before it. Other code that
        // takes both should keep this order, or two users could wait for each other.
        platform::LockFile(kVendorLedgerFile);
        // The whole ledger in one read; only this vendor's entries are written back.
        const std::int32_t count = std::max<std::int32_t>(ReadCount16(kVendorLedgerFile), 0);
        std::string ledger;
        platform::ReadFileBytes(kVendorLedgerFile, kVendorLedgerLength,
                                static_cast<std::size_t>(count) * kVendorLedgerLength, ledger);
        for (std::int32_t i = 0; i < count; ++i) {
          records::LedgerEntry e = records::LedgerEntry::Decode(std::string_view(ledger).substr(
              static_cast<std::size_t>(i) * kVendorLedgerLength, kVendorLedgerLength));
          // Entries of other vendors and those already marked as removed are passed over, so they
          // cost no write.
          if (e.vendorCode != code || e.IsRemoved()) continue;
          e.entryType = records::entry_type::kRemoved;
          // Reading started one record into the file, so entry i of the buffer is record i + 2:
          // the entry at index 3 lies four record lengths from the start and is record 5.
          platform::PutRecord(kVendorLedgerFile, i + 2, e.Encode());
        }
        platform::UnlockFile(kVendorLedgerFile);
      }
      platform::UnlockFile(kVendorFile);
    }
    break;
  }
  Beeps(5);
}

// Asks for the cut-off date and a confirmation, then leaves the work to RemovePaidInvoicesBy.
// Leaving with F10 or declining changes no file.
void PayablesUtilities::RemovePaidInvoices() {
  const SharedState& s = Shared();
  ShowHelpScreen("EXP2");
  std::string cutOff = DefaultCutOff(s.accountingDate);
  PrintAt(17, 8, Message(mess::kEnterRemovalDate) + FormatDisplayDate(cutOff));
  PrintAt(18, 8, Message(mess::kAvailableForRecall));
  for (;;) {
    std::string key;
    SPDATE(17, 70, 1, 1, key, cutOff);
    if (key == s.keyF10) return;
    // An empty key means that the date was accepted. A key other than F10 asks again, with the
    // date as it now stands in cutOff.
    if (key.empty()) break;
  }
  if (!Yes(mess::kSureToContinue, 20, s.promptColor, true)) return;
  const std::string& vendorLine = Message(mess::kWorkingOnVendorPaid);
  const std::string& invoiceLine = Message(mess::kInvoiceAndDate);
  PrintAt(20, 11, vendorLine);
  PrintAt(21, 11, invoiceLine);
  RebuildProgress progress;
  progress.vendor = [&](const records::VendorRecord& v) {
    ShowInBrackets(20, 11, vendorLine, v.vendorCode, v.vendorName);
  };
  progress.group = [&](const records::LedgerEntry& e) {
    ShowInBrackets(21, 11, invoiceLine, e.invoiceNumber);
    // This line has two bracket pairs. The invoice number goes into the first through
    // ShowInBrackets, and the date into the last, which is found from the right.
    int at = 11 + static_cast<int>(invoiceLine.rfind('[')) + 1;
    PrintAt(21, at, LeftJustify(FormatDisplayDate(e.entryDate), 8));
  };
  int kept = RemovePaidInvoicesBy(cutOff, progress);
  BlankProgress(20);
  BlankProgress(21);
  if (kept < 0) return RefuseWhileNotMerged();
  Beeps(1);
}

}  // namespace qutl
