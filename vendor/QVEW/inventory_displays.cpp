// QVEW's purchase history and outstanding orders: both start from the period of the
// accounting date, ask for their own date range and list their lines in the paged grid.
// Neither creates or changes a file of the inventory or purchase-order modules.
#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/read_snapshot.h"
#include "platform/files/record_files.h"
#include "records/foreign_chain.h"
#include "records/record_bytes.h"
#include "vendor/QVEW/messages.h"
#include "vendor/QVEW/order_lines.h"
#include "vendor/QVEW/purchase_lines.h"
#include "vendor/QVEW/vendor_inquiry.h"

namespace qvew {
namespace {

// The orders display writes and reads this file but neither opens nor closes it, so it must be
// open before ShowOutstandingOrders is called.
constexpr int kWorkFile = 11;

}  // namespace

void VendorInquiry::ShowInventoryPurchases() {
  const SharedState& s = Shared();
  StartDisplay(purchaseGrid_);
  // These are the same two fields that the ledger display and the balance use. The range set here,
  // or then entered by the user, therefore stays in force after the display ends.
  periodStart_ = PeriodStartDate(calendar_, s.accountingDate);
  periodEnd_ = PeriodEndDate(calendar_, s.accountingDate);
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 13, Message(msg::kAllPurchasesLine) +
                      PrintUsing(Message(msg::kBetweenDates), {FormatDisplayDate(periodStart_),
                                                               FormatDisplayDate(periodEnd_)}));
  std::vector<DisplayLine> lines;
  // The file is opened only once a range has been accepted. If the range is abandoned or the file
  // cannot be opened, the list stays empty and the display goes straight to its end.
  if (AskDateRange(43, 56, false) &&
      OpenExistingFile(kInventoryPurchaseFile, "INBKET", records::kInventoryPurchaseLength)) {
    // The snapshot lasts to the end of this block, so the whole chain is read and decoded within
    // it. The paging below works on the finished list and does not hold it while the user reads.
    platform::ReadSnapshot walk({kInventoryPurchaseFile});
    std::vector<records::InventoryPurchaseRecord> chain;
    // The walk starts at the vendor's purchase head and goes on by the 32-bit number at byte 212
    // of each record, its link to the next.
    for (const auto& c : records::ForeignChain(
             kInventoryPurchaseFile, vendor_.inventoryPurchaseHead,
             [](const std::string& r) { return records::GetInt32(r, 212); })) {
      chain.push_back(records::InventoryPurchaseRecord::Decode(c.bytes));
    }
    lines = PurchaseLines(chain, trackingMode_, periodStart_, periodEnd_);
  }
  for (const DisplayLine& line : lines) {
    // False means that the user left at a page break. EndOfDisplay then asks nothing more.
    if (!NextLine()) break;
    PrintDisplayLine(line);
  }
  EndOfDisplay();
  platform::CloseFile(kInventoryPurchaseFile);
}

// Works in two stages: the lines are collected under a snapshot, then passed through the work file
// and paged. An abandoned date range leaves nothing collected, so both loops are skipped.
void VendorInquiry::ShowOutstandingOrders() {
  const SharedState& s = Shared();
  StartDisplay(orderGrid_);
  periodStart_ = PeriodStartDate(calendar_, s.accountingDate);
  periodEnd_ = PeriodEndDate(calendar_, s.accountingDate);
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 1, Message(msg::kAllOrdersLine) +
                     PrintUsing(Message(msg::kBetweenDates), {FormatDisplayDate(periodStart_),
                                                              FormatDisplayDate(periodEnd_)}));
  std::vector<records::OrderDisplayLine> collected;
  if (AskDateRange(57, 70, false)) {
    OpenExistingFile(kOrderHeaderFile, "POTOP", records::kPurchaseOrderHeaderLength);
    OpenExistingFile(kOrderLineFile, "POBODY", records::kPurchaseOrderLineLength);
    // Serial numbers matter only when items are tracked, so their file is left unopened for mode
    // "N".
    if (trackingMode_ != "N") {
      OpenExistingFile(kSerialFile, "INSERIAL", records::kSerialNumberLength);
    }
    platform::ReadSnapshot walk({kOrderHeaderFile, kOrderLineFile, kSerialFile});
    collected = CollectOrderLines(vendor_.purchaseOrderHead, trackingMode_, periodStart_,
                                  periodEnd_);
  }
  // The lines go through the work file, as the display reads them back in order.
  for (std::size_t i = 0; i < collected.size(); ++i) {
    platform::PutRecord(kWorkFile, static_cast<std::int32_t>(i + 1), collected[i].Encode());
  }
  for (std::size_t i = 0; i < collected.size(); ++i) {
    std::string bytes;
    platform::GetRecord(kWorkFile, static_cast<std::int32_t>(i + 1), bytes);
    const auto l = records::OrderDisplayLine::Decode(bytes);
    if (!NextLine()) break;
    // The last value is showPrice: a price of zero leaves its column blank instead of printing
    // 0.00.
    PrintDisplayLine({l.lineDate, l.orderNumber, l.lineText, l.outstandingQuantity, l.linePrice,
                      l.linePrice != 0});
  }
  EndOfDisplay();
  // Reached on every path, also after an abandoned range or a cancelled page.
  for (int file : {kItemFile, kItemIndexFile, kSerialFile, kOrderLineFile, kOrderHeaderFile}) {
    platform::CloseFile(file);
  }
}

}  // namespace qvew
