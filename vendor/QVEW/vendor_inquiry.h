// QVEW, the vendor inquiry: shows vendors without changing anything. For a vendor code
// typed (or looked up) on row 23 it paints the vendor's details with the terms in words, the
// purchases of the current period and year (above level 5) and the balance owing at the end
// of the period, then offers the vendor's ledger, its inventory purchases and its open
// purchase orders. From the ledger the user may ask for the printed ledger: QVEW hands the
// vendor and range to QLED (LedgerReportRequest) and QLED comes back.
//
//   ProgramFrame frame("QVEW", {"MESS", "DBGD", "DBG2", "DBG3", "DMTH", "DTTY"});
//   qvew::VendorInquiry(frame).RunVendorInquiry();   // ends in MENU or QLED
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/vendor_records.h"
#include "vendor/QVEW/display_line.h"
#include "vendor/QVEW/period_dates.h"

namespace qvew {

// The legend, headings and widths of one of the display grids (DBGD, DBG2, DBG3).
struct GridTexts {
  std::vector<std::string> legend, headings;
  std::vector<int> widths;
};

class VendorInquiry {
 public:
  explicit VendorInquiry(ProgramFrame& frame);

  [[noreturn]] void RunVendorInquiry();

 private:
  // Start and end.
  void ReadSystemParameters();
  void OpenInquiryFiles();
  [[noreturn]] void EndInquiry();

  // The inquiry screen.
  void ShowInquiryHeader();
  void ShowPeriodLine();
  // False when the user leaves the program.
  bool AskVendorCode();
  void TakeVendor(std::int16_t record);
  void ShowVendorDetail();
  void BlankVendorDetail();
  double BalanceOwing() const;
  void OfferDisplays();

  // The displays: the grid, its date range and its paged lines.
  void ShowVendorLedger();
  void ShowInventoryPurchases();
  void ShowOutstandingOrders();
  void StartDisplay(const GridTexts& grid);
  // The date range of a display, its dates in the fields at startCol and endCol of row 23;
  // false when the user left a date with F10. fiscalCheck refuses a start in a fiscal year
  // that is not set up.
  bool AskDateRange(int startCol, int endCol, bool fiscalCheck);
  // Counts the line and breaks the page when it is full; false when the user ended the
  // display at the page prompt.
  bool NextLine();
  void PrintDisplayLine(const DisplayLine& line);
  void EndOfDisplay();

  const std::string& Message(int i) const { return frame_.Message(i); }

  ProgramFrame& frame_;
  FiscalCalendar calendar_;
  bool mtdYtdAllowed_ = false;
  std::string trackingMode_ = "N";
  std::string yearCode_;
  std::string periodStart_, periodEnd_;
  std::string workFileName_;
  std::int16_t indexCount_ = 0, activeVendors_ = 0;

  std::int16_t vendorRecord_ = 0;
  records::VendorRecord vendor_;
  std::string vendorCode_ = std::string(6, ' ');
  bool printRequested_ = false;
  int lastOption_ = 0;

  GridTexts ledgerGrid_, purchaseGrid_, orderGrid_;
  std::vector<std::string> monthNames_, entryTypeNames_;  // from element 1
  std::vector<int> legendColumns_;
  std::string emptyBody_;  // the grid's empty body rows, put back at each new page
  // The paged display in hand.
  int line_ = 4, page_ = 1;
  bool cancelled_ = false;
};

}  // namespace qvew
