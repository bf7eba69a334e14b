// The numbers of QMAN's messages in the MESS section of its message block (QMAN.msg).
#pragma once

namespace qman::msg {

enum : int {
  kEnterInvoiceNumber = 1,
  kInvoiceOnFile,
  kEnterComment,
  kPrintedByComputer,
  kGstCredit,
  kShouldBeDebit,
  kShouldBeCredit,
  kMustEqualInvoice,
  kAccountNotOnFile,
  kHeadingAccount,
  kTotalAccount,
  kSpecialAccountForAp,
  kSwitchToCredit,
  kSwitchToDebit,
  kCodeHeading,
  kDescriptionHeading,
  kEnterAccountNumber,
  kBalanceOutstanding,
  kDays,
  kPostThisEntry,
  kPostToApDivision,
  kSelectBank,
  kPostToBankDivision,
  kIsBankQuote,
  kUsBankQuote,
  kCanadianBankQuote,
  kConvertedCanadian,
  kConvertedUs,
  kSavingGl,
  kSavingInvoice,
  kPostThisEntryTo,
};

}  // namespace qman::msg
