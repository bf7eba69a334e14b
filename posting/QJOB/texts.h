// The texts of QJOB. The program has no message block: its texts are built into it.
#pragma once

namespace qjob::text {

// Holds the wording that the start-up, the grid and the posting show, as constants without logic.
// Several are tied to the layout of the code that prints them, by a fixed column, a rule of fixed
// length or a gap to be filled, so a change of length has to be checked there. This title is 20
// characters long, the length of the rule that ShowAdjustExplanation draws beneath it.
inline constexpr const char* kAdjustTitle = "Adjust Job Purchases";
inline constexpr const char* kAdjustHeaderTitle = " Adjust Job Purchases";
// Each element is one screen row, printed from row 5 at column 4, so these seven fill rows 5 to
// 11. The loop takes the array's own length, but the question stands on row 24 and a text longer
// than 77 characters would pass column 80. Leading blanks indent a paragraph's first row.
inline constexpr const char* kAdjustExplanation[] = {
    "     This procedure can not be used to change any of the general ledger",
    "accounts for Work in Process, Inventroy, Accounts Payable or job related ",
    "expenses, but to merely reallocate direct purchases from one open job to ",
    "another open job.",
    "     Should you need to adjust one of the general ledger accounts for a ",
    "purchased item, you must 'Post vendor invoices' to make the appropriate ",
    "journal entry.",
};
inline constexpr const char* kDoYouWishToProceed = "Do you wish to proceed";
// Centred by its caller, so its length may change freely.
inline constexpr const char* kReadingData = "Reading data from files. Please wait ...";
inline constexpr const char* kVendorLegend = "Vendor";
inline constexpr const char* kInvoiceNumberLegend = "Invoice Number";
inline constexpr const char* kWipNotSetUp = "Work in process account has not been set up.";
inline constexpr const char* kOverheadNotSetUp = "Overhead applied account has not been set up.";
// Printed from column 2, with the amount starting at column 31 at the earliest: 29 characters fit,
// and this text takes 22.
inline constexpr const char* kWorkInProcessAmount = "Work in process amount";
inline constexpr const char* kVendorFileEmpty = "The vendor file is empty.";
inline constexpr const char* kScrollVendorFile = "Press <f3> and <f4> to scroll vendor file.";
inline constexpr const char* kEnterVendorCode = "Enter vendor code";
inline constexpr const char* kCodeHeading = "Code";
inline constexpr const char* kDescriptionHeading = "Description";
inline constexpr const char* kInvoiceNotFound = "Vendor invoice number not found.";
inline constexpr const char* kReturningToJobMenu = "Returning to job menu. Please wait ...";
inline constexpr const char* kReturningToPosting =
    "Returning to accounts payable posting program. Please wait ...";

// The grid.
inline constexpr const char* kPageLegend = "Page    ";
inline constexpr const char* kInvoiceDate = "Invoice Date: ";
inline constexpr const char* kEnterKind = "Enter 'P'urchase or 'C'hargeback ";
inline constexpr const char* kEnterJobCode = "Enter job code";
inline constexpr const char* kQuotation = "This is a quotation.";
inline constexpr const char* kJobCompleted = "This job is completed.";
inline constexpr const char* kPostToFinalAccount = "Job is completed, post to final GL account";
inline constexpr const char* kJobWithoutPhases = "This job has no phases.";
inline constexpr const char* kPhaseCompleted = "This phase is completed.";
inline constexpr const char* kEnterAccountNumber = "Enter account number";
// This text and the next name the keys to press, so they must change together with the code that
// reads those keys.
inline constexpr const char* kSwitchToCredit = "Press 'C' to switch to the credit column.";
inline constexpr const char* kSwitchToDebit = "Press 'D' to switch to the debit column.";
inline constexpr const char* kEnterMarkup = "Enter markup rate for job. ";
inline constexpr const char* kEnterCharge = "Enter charge to job. ";
inline constexpr const char* kComment = "Comment: ";
inline constexpr const char* kAreTheAboveCorrect = "Are the above correct";
inline constexpr const char* kStillWork = "Still work on these entries";
inline constexpr const char* kPostThisEntry = "Do you wish to post this entry";

// The posting.
inline constexpr const char* kAmountsDiffer =
    "Amounts selected do not equal work in process amount.";
inline constexpr const char* kSavingData = "Saving data to files. Please wait ...";
// The brackets enclose six blanks, characters 26 to 31 of the text. Words added before them move
// the gap, and code that prints into it must move too.
inline constexpr const char* kUpdatingGeneralLedger = "Updating general ledger [      ]";
// Goes with the outcome kPeriodInvalid; it can say that nothing was posted because the posting's
// writes reach the disk together or not at all.
inline constexpr const char* kPeriodInvalid =
    "The posting period is not valid. Nothing was posted.";
inline constexpr const char* kChainChanged =
    "Another user changed the job purchases of this invoice. Nothing was posted.";

}  // namespace qjob::text
