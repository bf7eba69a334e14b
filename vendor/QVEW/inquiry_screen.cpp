// QVEW's inquiry screen: the header and its labels, the vendor code field, the vendor's
// details and figures, and the window of displays offered for the vendor.
#include <algorithm>
#include <cmath>

#include "lib/date/century.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/code_field.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "vendor/QVEW/messages.h"
#include "vendor/QVEW/terms_text.h"
#include "vendor/QVEW/vendor_inquiry.h"

namespace qvew {
namespace {

constexpr int kPurchaseHistoryFile = 6;
constexpr int kValueColumn = 26;
const char* kAmountPicture = "##,###,###.##";

// The message of the label on row r (3-14); rows 5 and 6 share the blank label.
int LabelMessage(int row) { return msg::kNameLabel + row - 3 - (row >= 6 ? 1 : 0); }

}  // namespace

// Draws the frame and labels only. The vendor's values are added by ShowVendorDetail, which uses
// the same rows.
void VendorInquiry::ShowInquiryHeader() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  ShowCursor(false);
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, 2, Message(msg::kVendorLegend));
  PrintAt(1, 57, PrintUsing(Message(msg::kVendorCountPicture), {static_cast<int>(activeVendors_)}));
  SPBORDER(2, 19);
  Color(s.textColor, s.backgroundColor);
  for (int row = 3; row <= 14; ++row) PrintAt(row, 3, Message(LabelMessage(row)));
  ShowPeriodLine();
  Color(s.textColor, s.backgroundColor);
  PrintAt(17, 3, Repeat(s.lineHorizontal, 25));
  // The balance stands on row 20 below the two purchase figures, or on row 18 when those are not
  // allowed. ShowVendorDetail makes the same choice for the values, so both must change together.
  if (mtdYtdAllowed_) {
    PrintAt(18, 3, Message(msg::kMtdLabel));
    PrintAt(19, 3, Message(msg::kYtdLabel));
    PrintAt(20, 3, Message(msg::kBalanceLabel));
  } else {
    PrintAt(18, 3, Message(msg::kBalanceLabel));
  }
  PrintAt(23, 12, Message(msg::kEnterVendorCode) + Message(msg::kCodeFieldTail) +
                      std::string(32, ' '));
}

void VendorInquiry::ShowPeriodLine() {
  const SharedState& s = Shared();
  // The month is characters 2 and 3 of yymmdd: "920331" gives 3 and so monthNames_[3], slot 0 not
  // being a month. A number outside the list leaves the name blank.
  const int month = static_cast<int>(Val(periodEnd_.substr(2, 2)));
  const std::string name =
      month >= 1 && month < static_cast<int>(monthNames_.size()) ? monthNames_[month] : "";
  Color(15, s.backgroundColor);
  PrintAt(16, 3, Message(msg::kEndingText) + name + " " + periodEnd_.substr(4, 2) + ", " +
                     FullYearText(periodEnd_.substr(0, 2)));
}

// Asks until a vendor is found or the user leaves. True means that TakeVendor has already loaded
// and shown the vendor; false, after F10 or a blank code, leaves the previous vendor in place.
bool VendorInquiry::AskVendorCode() {
  const SharedState& s = Shared();
  while (true) {
    CodeFieldArgs f;
    f.keyLen = 6;
    f.indexFile = kVendorIndexFile;
    f.lastEntry1 = indexCount_;
    f.row = 23;
    f.col = 33;
    f.displayWidth = 6;
    f.upperCase = 1;
    f.allowBlank = 1;
    f.dataFile = kVendorFile;
    f.descOffset = 6;
    f.descWidth = 30;
    f.descRow = 23;
    f.descCol = 42;
    f.callerType = "AP";
    f.windowCount1 = indexCount_;
    f.codeHeading = Message(msg::kCodeHeading);
    f.descHeading = Message(msg::kDescriptionHeading);
    f.searchPrompt = Message(msg::kEnterVendorCode);
    // The arguments are built anew on each round, so the field starts from the last vendor taken
    // and not from a code that was just rejected.
    f.code = vendorCode_;
    SPSCROLL(f);
    const std::string code = LeftJustify(f.code, 6);
    if (f.exitKey == s.keyF10 || records::Trim(code).empty()) {
      Color(s.textColor, s.backgroundColor);
      PrintAt(23, 1, std::string(79, ' '));
      return false;
    }
    if (f.found1 == -1 && f.recordNumber >= 1) {
      TakeVendor(f.recordNumber);
      return true;
    }
  }
}

// The record number is stored first, because the detail shown at the end computes the balance from
// the chain of vendorRecord_.
void VendorInquiry::TakeVendor(std::int16_t record) {
  SharedState& s = Shared();
  vendorRecord_ = record;
  vendor_ = records::ReadVendorRecord(record);
  vendorCode_ = LeftJustify(vendor_.vendorCode, 6);
  s.contextKey = "@AP" + vendorCode_;
  // Only the copy in memory is changed. Without the inventory module the vendor then counts as
  // having no purchases.
  if (s.inventoryInstalled != "Y") vendor_.inventoryPurchaseHead = 0;
  ShowVendorDetail();
}

// Printing overwrites only as many columns as the new text has, so without this a shorter value
// would leave the end of the previous vendor's. The 13 blanks match the width of the amount
// picture.
void VendorInquiry::BlankVendorDetail() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  for (int row = 3; row <= 14; ++row) PrintAt(row, kValueColumn, std::string(53, ' '));
  for (int row = 18; row <= 20; ++row) PrintAt(row, kValueColumn, std::string(13, ' '));
}

double VendorInquiry::BalanceOwing() const {
  double total = 0;
  const records::VendorChain chain = records::ReadVendorChain(vendorRecord_);
  for (const records::ChainedEntry& c : records::ChainEntries(chain)) {
    if (periodEnd_ < c.entry.entryDate) continue;
    total -= RoundAmount(c.entry.entryAmount, 2);
  }
  // Each amount is rounded before it is added, and the sum once more, to drop the small binary
  // remainders of adding doubles.
  return RoundAmount(total, 2);
}

void VendorInquiry::ShowVendorDetail() {
  const SharedState& s = Shared();
  double mtd = 0, ytd = 0;
  if (mtdYtdAllowed_ && platform::IsFileOpen(kPurchaseHistoryFile)) {
    // The current period counts on through the three years. Period 17 gives year 16 / 12 + 1 = 2
    // and period 17 - 12 = 5; period 24 still gives year 2, with period 12.
    const int year = (s.currentPeriod - 1) / 12 + 1;
    const int period = s.currentPeriod - 12 * (year - 1);
    const std::int16_t record = vendor_.PurchaseRecord(year);
    std::string bytes;
    // A pointer below 2 or past the end of the file, or a failed read, leaves both figures at
    // zero.
    if (record >= 2 && record <= platform::RecordCount(kPurchaseHistoryFile) &&
        platform::GetRecord(kPurchaseHistoryFile, record, bytes)) {
      const auto history = records::PurchaseHistoryRecord::Decode(bytes);
      // The periods are stored from index 0, so period 5 adds elements 0 to 4, and element 4 alone
      // is the month's figure.
      for (int p = 1; p <= period; ++p) ytd += RoundAmount(history.periodPurchases[p - 1], 2);
      mtd = RoundAmount(history.periodPurchases[period - 1], 2);
    }
  }

  BlankVendorDetail();
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(1, 14, vendorCode_);
  Color(s.textColor, s.backgroundColor);
  const std::string values[] = {vendor_.vendorName,   vendor_.addressLine1, vendor_.addressLine2,
                                vendor_.addressLine3, vendor_.postalCode,   vendor_.phoneNumber,
                                vendor_.faxNumber,    vendor_.contactName};
  // The values fill rows 3 to 10 in the order of the list, which must match the labels that
  // ShowInquiryHeader prints there.
  for (int i = 0; i < 8; ++i) PrintAt(3 + i, kValueColumn, values[i]);
  PrintAt(11, kValueColumn,
          TermsText(vendor_.discountPercent, vendor_.discountDays, vendor_.netDays,
                    vendor_.dueDayOfMonth));
  const std::string currency = vendor_.currencyCode;
  const bool taxCountry = currency == "B" || currency == "C";
  if (currency == "C") PrintAt(12, kValueColumn, Message(msg::kCanadianFunds));
  if (currency == "U") PrintAt(12, kValueColumn, Message(msg::kUsFunds));
  if (currency == "B") PrintAt(12, kValueColumn, Message(msg::kPoundsSterling));
  const std::string comment = LeftJustify(vendor_.vendorComment, 30);
  // For currencies B and C the comment is split, 20 characters on row 13 and the last 10 on row
  // 14; otherwise all 30 stand on row 13. The padding to 30 is needed, as substr throws when it
  // starts beyond the end of the text.
  PrintAt(13, kValueColumn, taxCountry ? comment.substr(0, 20) : comment);
  if (taxCountry) PrintAt(14, kValueColumn, comment.substr(20, 10));

  const double balance = BalanceOwing();
  if (mtdYtdAllowed_) {
    PrintAt(18, kValueColumn, PrintUsing(kAmountPicture, {mtd}));
    PrintAt(19, kValueColumn, PrintUsing(kAmountPicture, {ytd}));
    PrintAt(20, kValueColumn, PrintUsing(kAmountPicture, {balance}));
  } else {
    PrintAt(18, kValueColumn, PrintUsing(kAmountPicture, {balance}));
  }
}

void VendorInquiry::OfferDisplays() {
  const SharedState& s = Shared();
  enum Display { kLedger, kPurchases, kOrders };
  // The two lists run in parallel, each with a filler in slot 0, so that a choice counted from 1
  // finds its display. For a vendor with only orders, choice 1 is kOrders.
  std::vector<std::string> options{""};
  std::vector<Display> displays{kLedger};
  if (vendor_.ledgerHead > 0) {
    options.push_back(Message(msg::kShowLedgerOption));
    displays.push_back(kLedger);
  }
  if (s.inventoryInstalled == "Y" && vendor_.inventoryPurchaseHead > 0) {
    options.push_back(Message(msg::kShowPurchasesOption));
    displays.push_back(kPurchases);
  }
  if (s.purchaseOrdersInstalled == "Y" && vendor_.purchaseOrderHead > 0) {
    options.push_back(Message(msg::kShowOrdersOption));
    displays.push_back(kOrders);
  }
  int count = static_cast<int>(options.size()) - 1;
  if (count == 0) return;
  // The last choice is remembered by position and offered again for the next vendor. It is dropped
  // when this vendor has fewer options.
  if (lastOption_ > count) lastOption_ = 0;
  int row = 15, col = 48, choice = lastOption_;
  std::string style;
  SPOPTWIN(row, col, Message(msg::kOptionTitle), count, options, style, choice);
  if (choice < 1) return;
  lastOption_ = choice;
  switch (displays[choice]) {
    case kLedger:
      ShowVendorLedger();
      // When a printed ledger was asked for, the method returns without drawing the inquiry screen
      // again and leaves printRequested_ set for its caller.
      if (printRequested_) return;
      break;
    case kPurchases:
      ShowInventoryPurchases();
      break;
    case kOrders:
      ShowOutstandingOrders();
      break;
  }
  ShowInquiryHeader();
}

}  // namespace qvew
