// The numbers of QVND's messages (section MESS of QVND.msg).
#pragma once

namespace qvnd::mess {

enum : int {
  kVendorCodeTitle = 1,     // " Vendor Code        " (row 1, column 2)
  kUpdateVendorTitle = 2,   // " Update Vendor " (row 1, column 64)
  kFirstLabel = 3,          // the labels of rows 3 to 18: message 3 is row 3's
  kEnterVendorCode = 19,
  kCodePromptTail = 20,     // ":        -"
  kOptionTitle = 21,        // "Do you wish to"
  kUpdateThisVendor = 22,
  kDeleteThisVendor = 23,
  kNoChange = 24,
  kCertainToDelete = 25,
  kStillActive = 26,
  kHistoryWillBeLost = 27,
  kNotOnFileAddIt = 28,
  kCurrencyChoice = 29,     // "Enter [U]S funds, [C]anadian funds, [P]ounds Sterling."
  kFirstCurrencyName = 30,  // the names of the currencies in the order of message 29
  kNotPostingAccount = 33,
  kEntriesCorrect = 34,
  kSameVendorAgain = 35,
  kReturningToMenu = 36,
  kCashVendorSetUp = 37,
  kShufflingIndices = 38,
  kCodeHeading = 39,
  kNameHeading = 40,
  kDescriptionHeading = 41,
  kEnterAccountNumber = 42,
  kAddedByAnotherUser = 43,
  kChangedByAnotherUser = 44,
  kIndexRebuilt = 45,
};

}  // namespace qvnd::mess
