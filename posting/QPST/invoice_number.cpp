// The invoice and debit-note numbers of the entry line, checked against the vendor's chain.
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/ledger_chain.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"

namespace qpst {
namespace {

// The reserved invoice number of debit-note entries. DebitNoteExists looks for it, and
// EnterInvoiceNumber puts it in when the user agrees to post to debit.
const std::string kDebit(records::kDebitNoteInvoice);

void Refuse(const std::string& message) {
  platform::Beep();
  SPSPACE(message, 24, 0);
}

// Whether the vendor's chain holds a live debit-note entry with this reference number.
bool DebitNoteExists(const records::VendorChain& chain, const std::string& reference) {
  // The reference is compared as it stands, so it must come right-justified to six places, as
  // EnterDebitNoteNumber passes it.
  for (const records::ChainedEntry& c : records::ChainEntries(chain))
    if (c.entry.invoiceNumber == kDebit && c.entry.referenceNumber == reference) return true;
  return false;
}

}  // namespace

// Kind 'I' needs a number the vendor does not have yet, kind 'C' one that exists. The remaining
// kind takes an existing invoice or, after a question, posts to debit.
FieldEnd InvoicePostingProgram::EnterInvoiceNumber() {
  const SharedState& s = Shared();
  const std::string quotedVendor = vendorCode_ + M(msg::kQuoteEnd);
  std::string value;
  for (;;) {
    std::string key = EditEntryField(2, 1, 0, value);
    std::string typed = records::TrimRight(value);
    // Numbers are compared right-justified: "123" becomes "   123" and "END" becomes "   END", the
    // word that abandons the entry.
    std::string number = RightJustify(typed, 6);
    if (key == s.keyF10 || number == "   END") return FieldEnd::kAbandoned;
    // Only trailing blanks were trimmed, so a leading blank is refused like one in the middle.
    if (typed.empty() || typed.find(' ') != std::string::npos) {
      platform::Beep();
      continue;
    }
    // What other users posted to the vendor since the chain was read.
    records::RefreshVendorChain(chain_);
    records::InvoiceLookup found = records::FindInvoice(chain_, number, records::InvoiceMatch::kFirst);
    t_.postToDebit = false;
    if (t_.kind == 'I') {
      if (number == kDebit) {
        Refuse(M(msg::kCannotInvoiceToDebit));
        continue;
      }
      if (found.found) {
        Refuse(M(msg::kInvoiceAlreadyExists) + quotedVendor);
        continue;
      }
    } else if (t_.kind == 'C') {
      if (!found.found) {
        Refuse(M(msg::kInvoiceDoesNotExist) + quotedVendor);
        continue;
      }
    } else if (!found.found) {
      // Typing the reserved number itself is already a choice to post to debit, so the question is
      // skipped.
      if (number != kDebit) {
        if (!AnswerYes(M(msg::kInvoiceDoesNotExist) + vendorCode_ + M(msg::kPostToDebit)))
          continue;
        number = kDebit;
        Color(s.textColor, s.backgroundColor);
        PrintAt(5, EntryColumn(2), "DEBIT ");
      }
      t_.postToDebit = true;
    }
    t_.invoiceNumber = number;
    // Only an invoice found in the chain has a division, profit centre and balance to pass on.
    if (found.found) {
      t_.invoiceDivision = found.division;
      t_.invoiceProfitCenter = found.profitCenter;
      t_.invoiceBalance = records::InvoiceBalance(chain_, number);
      ShowInvoiceBalance();
    }
    return FieldEnd::kAccepted;
  }
}

FieldEnd InvoicePostingProgram::EnterDebitNoteNumber() {
  const SharedState& s = Shared();
  std::string value;
  for (;;) {
    std::string key = EditEntryField(3, 1, 0, value);
    std::string number = RightJustify(records::TrimRight(value), 6);
    if (key == s.keyF10 || number == "   END") return FieldEnd::kAbandoned;
    if (records::TrimRight(value).empty()) {
      platform::Beep();
      continue;
    }
    // Searches chain_ as EnterInvoiceNumber last refreshed it, so the invoice number has to be
    // entered first.
    if (t_.kind == 'C' && !DebitNoteExists(chain_, number)) {
      Refuse(M(msg::kCannotCreditDebitNote));
      continue;
    }
    // For kind 'D' the flag set with the invoice number is decided again here by AgainstDebitNote.
    if (t_.kind == 'D') t_.postToDebit = t_.AgainstDebitNote();
    t_.debitNoteNumber = number;
    return FieldEnd::kAccepted;
  }
}

}  // namespace qpst
