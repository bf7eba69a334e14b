// The adjust mode of QJOB: the vendor and invoice prompts of the adjust header, the invoice's
// job purchases loaded from JCPURSER (or its entry in the vendor ledger), and the grid.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "posting/QJOB/job_distribution_program.h"
#include "posting/QJOB/job_files.h"
#include "posting/QJOB/texts.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/record_chain.h"
#include "records/vendor_code_field.h"
#include "records/vendor_records.h"

namespace qjob {
namespace {

constexpr int kHeaderRow = 5;
constexpr int kVendorColumn = 3;
constexpr int kVendorNameColumn = 10;
constexpr int kInvoiceColumn = 58;
constexpr records::ChainLink kNextLedgerEntry{104, 2};

}  // namespace

// Opens the vendor files, then handles one invoice per round. The order matters: AskVendor needs
// vendorCount_ and the open index, and LoadInvoice needs the ledger head that AskVendor leaves
// behind.
void JobDistributionProgram::RunVendorLoop() {
  OpenDataFile(kVendorIndexFile, "APINDEX", kVendorIndexLength);
  OpenDataFile(kVendorFile, "APVEND", kVendorLength);
  OpenDataFile(kVendorLedgerFile, "APBKET", kVendorLedgerLength);
  vendorCount_ = ReadCount16(kVendorIndexFile);
  std::string control;
  platform::GetRecord(kVendorFile, 1, control);
  // Record 1 of the vendor file is the control record, not a vendor.
  if (records::VendorControlRecord::Decode(control).activeVendors == 0) {
    ShowRefusal(text::kVendorFileEmpty);
    return;
  }
  // F10 at either prompt ends the loop; at the invoice prompt it does not lead back to the vendor.
  while (AskVendor() && AskInvoiceNumber()) {
    // The refusal has been shown by then, and the next round starts again with the vendor.
    if (!LoadInvoice()) continue;
    ShowRunningTotal(loaded_.runningTotal);
    RunGrid(loaded_.lines);
    ClearAdjustFields();
  }
}

// Repeats the prompt until a vendor is found (true) or F10 is pressed (false). Other exit keys and
// a blank code ask again silently; a code without a match beeps first.
bool JobDistributionProgram::AskVendor() {
  const SharedState& s = Shared();
  for (;;) {
    Locate(24, 1);
    Print(std::string(79, ' '));
    Locate(24, 1);
    Print(CenterText(text::kScrollVendorFile));
    Color(s.textColor, s.backgroundColor);
    CodeFieldArgs f = records::VendorCodeField(vendorCount_, kHeaderRow, kVendorColumn,
                                               kVendorNameColumn, kVendorIndexFile, kVendorFile);
    f.searchPrompt = text::kEnterVendorCode;
    f.codeHeading = text::kCodeHeading;
    f.descHeading = text::kDescriptionHeading;
    SPSCROLL(f);
    ShowMessageLine(24, 1, "");
    if (f.exitKey == s.keyF10) return false;
    if (!f.exitKey.empty() || records::TrimRight(f.code).empty()) continue;
    // A found1 of -1 means that the code was matched; the record number must also be usable for
    // the read below.
    if (f.found1 != -1 || f.recordNumber < 1) {
      platform::Beep();
      continue;
    }
    std::string bytes;
    platform::GetRecord(kVendorFile, f.recordNumber, bytes);
    records::VendorRecord v = records::VendorRecord::Decode(bytes);
    handover_.vendorCode = LeftJustify(v.vendorCode, 6);
    handover_.vendorName = LeftJustify(v.vendorName, 30);
    // LoadInvoice walks the ledger chain from here when the invoice has no job purchases.
    vendorLedgerHead_ = v.ledgerHead;
    return true;
  }
}

bool JobDistributionProgram::AskInvoiceNumber() {
  const SharedState& s = Shared();
  for (;;) {
    std::string key, value;
    SPINPUT(kHeaderRow, kInvoiceColumn, 6, 1, 0, 0, 0, 0, 6, key, value);
    if (key == s.keyF10) return false;
    if (!key.empty() || records::TrimRight(value).empty()) continue;
    // Padded on the left to six characters, so 4711 becomes two blanks and 4711. LoadInvoice
    // compares this text exactly with the ledger's invoice numbers.
    handover_.invoiceNumber = RightJustify(records::Trim(value), 6);
    Color(s.textColor, s.backgroundColor);
    PrintAt(kHeaderRow, kInvoiceColumn, handover_.invoiceNumber);
    return true;
  }
}

// Fills the invoice part of handover_ from the job purchases if there are any, otherwise from the
// first matching invoice entry in the vendor's ledger chain. False means neither source knows the
// invoice, and the user has been told.
bool JobDistributionProgram::LoadInvoice() {
  OpenDataFile(kPurchaseFile, "JCPURSER", records::kJobPurchaseRecordLength);
  loaded_ = LoadInvoicePurchases(handover_.vendorCode, handover_.invoiceNumber);
  if (loaded_.firstRecord > 0) {
    handover_.division = loaded_.division;
    handover_.profitCenter = loaded_.profitCenter;
    handover_.invoiceDate = loaded_.entryDate;
    handover_.purchaseOrderNumber = loaded_.purchaseOrderNumber;
    return true;
  }
  for (std::int16_t r : records::ChainOf(kVendorLedgerFile, vendorLedgerHead_, kNextLedgerEntry)) {
    std::string bytes;
    platform::GetRecord(kVendorLedgerFile, r, bytes);
    records::LedgerEntry e = records::LedgerEntry::Decode(bytes);
    // The chain holds other kinds of entry too, so the number alone does not decide.
    if (e.entryType != records::entry_type::kInvoice || e.invoiceNumber != handover_.invoiceNumber)
      continue;
    handover_.division = e.division;
    handover_.profitCenter = e.profitCenter;
    handover_.invoiceDate = e.entryDate;
    handover_.purchaseOrderNumber = e.purchaseOrderNumber;
    return true;
  }
  ShowRefusal(text::kInvoiceNotFound);
  return false;
}

void JobDistributionProgram::ClearAdjustFields() {
  const SharedState& s = Shared();
  loaded_ = {};
  Color(s.textColor, s.backgroundColor);
  // The two fields cover columns 2-39 and 41-78, which leaves column 40 and the outer edges of the
  // row standing.
  PrintAt(kHeaderRow, 2, std::string(38, ' '));
  PrintAt(kHeaderRow, 41, std::string(38, ' '));
  PrintAt(7, 1, std::string(80, ' '));
  PrintAt(22, 1, std::string(80, ' '));
  // Comes last because the grid also draws on row 7, which was blanked above.
  DrawGrid();
}

}  // namespace qjob
