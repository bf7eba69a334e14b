// The "A/P ledger only" posting: an amount written to the vendor ledger alone, without a
// general-ledger batch or purchase history.
#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"

namespace qpst {

// Asks for an amount, checks it and hands Post a request marked ledger-only; F10 or a "no" leaves
// before anything is posted. The invoice's balance is worked out from chain_ on every try because
// it can be the upper limit: with -250.00 on the invoice, a debit adjustment may reach 250.00, and
// a credit adjustment against a debit note is held to the positive balance in the same way.
// TermsWindow comes before BuildRequest, so the request is built once the terms are final. The
// kind gives the stored sign: 100 becomes +100 for "D" and -100 for "I" or "C".
void InvoicePostingProgram::PostLedgerOnly() {
  const SharedState& s = Shared();
  std::string value;
  double amount = 0;
  for (;;) {
    ShowMessageLine(23, 1, "");
    Color(s.textColor, s.backgroundColor);
    PrintAt(23, 16, M(msg::kAmountToLedger));
    std::string key;
    SPINPUT(23, 55, 10, 0, 1, 0, 0, -1, 10, key, value);
    if (key == s.keyF10) return;
    if (!key.empty()) continue;
    amount = Val(value);
    t_.invoiceBalance = records::InvoiceBalance(chain_, t_.invoiceNumber);
    bool allowed = amount > 0 && amount < 9999999;
    if (t_.kind == 'D' && !t_.AgainstDebitNote())
      allowed &= amount <= RoundAmount(-t_.invoiceBalance, 2);
    if (t_.kind == 'C' && t_.AgainstDebitNote())
      allowed &= amount <= RoundAmount(t_.invoiceBalance, 2);
    if (allowed) break;
    platform::Beep();
  }
  amount = RoundAmount(amount, 2);
  if (t_.kind == 'I') TermsWindow();
  if (!AnswerYes(M(msg::kPostThisEntry))) return;

  PostingRequest r = BuildRequest();
  r.ledgerOnly = true;
  r.ledgerAmount = t_.kind == 'D' ? amount : -amount;
  r.division = LeftJustify(s.currentDivision, 2);
  r.profitCenter = LeftJustify(s.currentProfitCenter, 2);
  ShowMessageLine(23, 1, "");
  PrintAt(23, 23, PrintUsing(M(msg::kPostingToLedger), {r.ledgerAmount}));
  Post(r);
}

}  // namespace qpst
