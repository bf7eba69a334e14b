// What a payment run posts with: the choices of the run (bank and its slot, the divisions and
// profit centres, the check or transaction date and its period, the check-number entry, who
// prints the checks) and the accounts, and the locks of a payment posting.
//
// The locks, each of the whole file, are taken in the order of every posting program: the
// company's posting lock (the posting intent), GLBUDGET, GLBKET + period, APVEND, APBKET,
// then QPRE's QPREGL; fileWaitSeconds is 30 while they are held and 0 after. The posting is
// written under the intent, so that it reaches the disk whole or not at all.
//
//   PaymentRun run; run.bankAccount = "1000"; run.bankSlot = 1; run.period = 18; ...
//   {
//     PaymentLocks locks(run.period, PaymentLocks::kWithSelectionGlFile);
//     ...the re-check and the writes...
//     locks.Commit();
//   }  // released in the reverse order
#pragma once

#include <memory>
#include <string>

#include "platform/files/posting_intent.h"

namespace payments {

struct PaymentRun {
  std::string bankAccount;  // "" when the run has none: no bank or discount lines
  int bankSlot = 1;         // 1-3, the check-number slot of the bank
  std::string apDivision, apProfitCenter, bankDivision, bankProfitCenter;
  std::string checkDate;    // yymmdd: QPRE's check date, QPAY's transaction date
  int period = 0;           // 1-36, of the check date
  std::string checkEntry;   // as typed: a number, or "NEXT #"
  bool printedByComputer = true;
  std::string apAccount, discountAccount;
};

class PaymentLocks {
 public:
  // kLedgerOnly: a posting to the vendor ledger alone takes neither GLBUDGET nor a batch
  // file (its period may be 0, which names none).
  enum Files { kPostingFiles, kWithSelectionGlFile, kLedgerOnly };
  PaymentLocks(int period, Files files);
  ~PaymentLocks();
  PaymentLocks(const PaymentLocks&) = delete;
  PaymentLocks& operator=(const PaymentLocks&) = delete;

  // The posting's writes made (see platform/files/posting_intent.h).
  void Commit() { intent_.Commit(); }

 private:
  platform::PostingIntent intent_;
  Files files_;
};

}  // namespace payments
