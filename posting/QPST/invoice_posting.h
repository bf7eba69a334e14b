// The locked posting of QPST: one confirmed invoice, debit adjustment or credit adjustment
// written to the vendor's purchase history, the vendor ledger APBKET (linked into the
// vendor's chain), the vendor record and the period's batch GLBKET + period with its totals
// in GLBUDGET (journal "PJ"). Also the ledger-only posting, which writes the ledger entry and
// the vendor alone. No screen: the program shows the outcome and the progress.
//
// The posting runs under a posting intent (platform/files/posting_intent.h): it reaches the
// disk whole or not at all, and a posting another program left pending is completed first.
// Locks, each of the whole file, all taken before the first write and none released before
// the last, in the order the company's posting lock (APINTENT), GLINDEX, GLACCTS (read while the lines are written; the job
// distribution locks them first too), GLBUDGET, the batch file, APVEND, APBKET, then the
// purchase-history files of the period's year and the following year. A lock another user
// holds raises the file-in-use error, which the program's handler retries and then offers;
// so a posting either writes nothing or is written to its end.
//
//   PostingRequest r; r.vendorRecord = 2; r.entryType = 1; r.invoiceNumber = "   100"; ...
//   PostingOutcome o = PostTransaction(r);   // kPosted, or why nothing was written
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/gl_records.h"
#include "records/ledger_chain.h"

namespace qpst {

// The files the program keeps open for its run; the posting opens the batch file and the
// purchase-history files itself.
inline constexpr int kPurchaseHistoryFile = 11;
inline constexpr int kFollowingPurchaseHistoryFile = 12;

struct PostingRequest {
  std::int16_t vendorRecord = 0;
  std::string vendorCode;     // 6 characters
  std::string currencyCode;   // the vendor's currency letter
  std::string countryCode;    // the home currency; the rate is 1.0 for a vendor in it
  double rate = 1.0;
  std::int16_t entryType = 1;  // 1 invoice, 3 debit adjustment, 4 credit adjustment
  std::string invoiceNumber;   // right-justified; " DEBIT" for the debit-note pseudo-invoice
  std::string debitNoteNumber; // right-justified; blanks for an invoice
  std::string purchaseOrderNumber, entryDate, comment;
  int period = 0;                            // 1-36
  std::array<std::string, 3> yearCodes;      // of the last, this and the next fiscal year
  bool postToDebit = false;
  bool purchaseHistoryAffected = true;
  // The posted grid lines (account not blank, amount above 0) in grid order, then the A/P
  // line and, when built, the exchange line.
  std::vector<records::GlDistributionLine> gridLines;
  records::GlDistributionLine apLine;
  bool hasExchangeLine = false;
  records::GlDistributionLine exchangeLine;
  double total = 0;  // the distribution total T
  std::string apAccount, exchangeAccount, gstAccount;
  float discountPercent = 0;
  std::int16_t discountDays = 0, netDays = 0, dueDayOfMonth = 0;
  // Ledger-only: the entry's amount as stored (signed), no batch and no purchase history.
  bool ledgerOnly = false;
  double ledgerAmount = 0;
  std::string division, profitCenter;  // of the ledger-only entry
  // Shown before each batch line is written.
  std::function<void(const records::GlDistributionLine&)> onLine;
  // The vendor's chain as the screens read it: brought up to date under the locks (only what
  // can have changed is read) and kept as the posting leaves it. None: read under the locks.
  records::VendorChain* chain = nullptr;
};

enum class PostingOutcome {
  kPosted,
  kInvoiceExists,     // "Invoice '...' exist for '...'."
  kInvoiceMissing,    // "Invoice '...' does not exist for '...'."
  kCannotPost,        // the vendor, a line's account or slot vanished, or a file is full:
                      // nothing written
};

struct PostingResult {
  PostingOutcome outcome = PostingOutcome::kCannotPost;
  double vendorBalance = 0;      // after the posting
  std::int16_t ledgerRecord = 0; // the new entry
};

PostingResult PostTransaction(const PostingRequest& request);

// The lines of the batch, with the descriptions they are written with: the comment, or for
// a blank comment the vendor code and " inv " + invoice / " cr adj for inv " + invoice /
// " dr adj " + debit-note number; a line on the GST account keeps its own.
std::vector<records::GlDistributionLine> BatchLinesOf(const PostingRequest& request);

// The net purchase amount: debits minus credits of the posted grid lines, each step rounded
// to 2 places; 0 when the purchase history is not affected.
double NetPurchaseAmount(const PostingRequest& request);

// Whether account has a posting slot for division and profit centre (GLINDEX and GLACCTS
// open): the check that keeps a line from being dropped from a batch.
bool AccountHasSlot(const std::string& account, const std::string& division,
                    const std::string& profitCenter);

}  // namespace qpst
