// The numbers of QVEW's messages in the MESS section of its message block (QVEW.msg).
#pragma once

namespace qvew::msg {

enum : int {
  kVendorLegend = 1,
  kVendorCountPicture,
  // The labels of rows 3 to 14; rows 5 and 6 share the blank one.
  kNameLabel,
  kEndingText = kNameLabel + 11,
  kMtdLabel,
  kYtdLabel,
  kBalanceLabel,
  kEnterVendorCode,
  kCodeFieldTail,
  kCodeHeading,
  kDescriptionHeading,
  kOptionTitle,
  kShowLedgerOption,
  kShowPurchasesOption,
  kShowOrdersOption,
  kCanadianFunds,
  kUsFunds,
  kPoundsSterling,
  kVendorFileEmpty,
  kGoingToLedgerReport,
  kReturningToMenu,
  kLedgerRangeLine,
  kLastYearNotSetUp,
  kNextYearNotSetUp,
  kStartNotAfterEnd,
  kEndOfDisplay,
  kPrintReport,
  kNextPageOrExit,
  kAllPurchasesLine,
  kAllOrdersLine,
  kBetweenDates,
  kFiscalYearsNotSetUp,
};

}  // namespace qvew::msg
