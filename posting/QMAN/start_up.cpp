// QMAN's start-up (the hand-over, the message block, the files) and its end: the work files
// deleted and the transfer back to QPAY.
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "posting/QMAN/manual_purchase_program.h"
#include "records/parameter_reading.h"
#include "records/payment_work_files.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qman {

// The constructor prepares everything the session needs and Run carries it out: the grid layout
// comes from the message block, the payment from the hand-over, and the vendor's defaults from the
// files once they are open. Run asks its questions in order and posts only when the grid, where
// there is one, and the choices both succeed. Each normal path through it finishes in EndProgram,
// which does not return.
ManualPurchaseProgram::ManualPurchaseProgram() : frame_("QMAN", {"MESS", "DBGD", "DBPM"}, {AccessCheck::None, {"QPAY"}}) {
  const MessageBlock& block = frame_.Block();
  headings_.assign(1, "");
  widths_.assign(1, 0);
  std::vector<std::string> columns = block.Lines("DBGD", 6);
  for (int k = 1; k < static_cast<int>(columns.size()); ++k) {
    headings_.push_back(GetListField(columns[k], 1));
    widths_.push_back(static_cast<int>(Val(GetListField(columns[k], 2))));
  }
  // Index 0 is a filler, so that Column(k) takes the grid's field numbers 1 to 5; a field without
  // an entry in DBPM stays at column 1.
  fields_.assign(6, {1, 1});
  std::vector<std::string> places = block.Lines("DBPM", 5);
  for (int k = 1; k <= 5 && k < static_cast<int>(places.size()); ++k)
    fields_[k] = {static_cast<int>(Val(GetListField(places[k], 1))),
                  static_cast<int>(Val(GetListField(places[k], 2)))};
  PaymentHandover::Decode(ReceivedPairExtension(std::string(kPaymentHandoverTag)), h_);
  records::FiscalYears years = records::ReadFiscalYears();
  for (int y = 1; y <= 3; ++y) purchase_.yearCodes[y - 1] = years.PurchaseYearCode(y);
  OpenRunFiles();
  purchase_.handover = h_;
  purchase_.countryCode = Shared().countryCode;
  // This read needs the vendor file opened by OpenRunFiles. Without a vendor record the comment,
  // expense account and discount keep their empty or zero defaults.
  if (h_.vendorRecord > 0) {
    records::VendorRecord v = records::ReadVendorRecord(h_.vendorRecord);
    vendorComment_ = v.vendorComment;
    expenseAccount_ = v.expenseAccount;
    discountPercent_ = v.discountPercent;
    discountDays_ = v.discountDays;
  }
}

void ManualPurchaseProgram::OpenRunFiles() {
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
  accountCount_ = ReadCount16(kAccountIndexFile);
  OpenPaymentWorkFile();
  platform::LockFile(kFirstWorkFile);
  OpenPaymentGlWorkFile();
  platform::LockFile(kSecondWorkFile);
}

void ManualPurchaseProgram::EndProgram() {
  ShowMessageLine(24, 1, "");
  records::EndWorkFiles({kFirstWorkFile, kSecondWorkFile});
  frame_.Exit("QPAY", "");
}

void ManualPurchaseProgram::Run() {
  if (AskInvoiceNumber()) {
    AskComment();
    AskPrintedByComputer();
    // A reversal for an ordinary vendor has no grid; one for the cash vendor does.
    bool grid = purchase_.IsCashVendor() || !Reversal();
    if ((!grid || RunGrid()) && MakeChoices()) Post();
  }
  EndProgram();
}

}  // namespace qman
