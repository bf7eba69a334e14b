// The numbers of QUTL's messages (section MESS of QUTL.msg).
#pragma once

namespace qutl::mess {

enum : int {
  kReturningToMenu = 1,
  kLoadingMasterMenu = 2,
  kGoingToCheckForms = 3,
  kResetCheckTitle = 4,        // "Reset Next Check Number"
  kSelectBank = 5,
  kNextCheckNumberIs = 6,
  kResetThisNumber = 7,
  kEnterNextCheckNumber = 8,
  kSureToContinue = 9,
  kWorkingOnVendorAndName = 10,  // the removal of deleted vendors, row 19
  kBeepWhenFinished = 11,
  kWorkingOnVendorWide = 12,   // the reset of all vendors, row 23
  kOneMomentPlease = 13,
  kResetLastYear = 14,         // the five questions of the reset, in their order
  kEnterVendorCode = 19,
  kCodePromptTail = 20,        // "        -"
  kWorkingOnVendor = 21,       // the reset of one vendor, row 18
  kEnterRemovalDate = 22,
  kAvailableForRecall = 23,
  kWorkingOnVendorPaid = 24,   // the removal of paid invoices, row 20
  kInvoiceAndDate = 25,        // row 21
  kCodeHeading = 26,
  kDescriptionHeading = 27,
  kNoBankAccount = 28,
  kOverflowNotMerged = 29,
  kCheckNumberTooLow = 30,
};

}  // namespace qutl::mess
