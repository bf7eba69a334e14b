// The locks of a payment posting.
#include "payments/posting/payment_run.h"

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/payment_work_files.h"

namespace payments {
namespace {

// Two digits, zero-filled: 7 gives "07" and 18 gives "18".
std::string PeriodCode(int period) {
  return std::string(1, static_cast<char>('0' + period / 10)) +
         static_cast<char>('0' + period % 10);
}

}  // namespace

// intent_ is declared first, so it is constructed before the locks below are taken and destroyed
// after the destructor's body has released them.
PaymentLocks::PaymentLocks(int period, Files files)
    : intent_(PostingIntentName()), files_(files) {
  Shared().fileWaitSeconds = 30;
  if (files_ != kLedgerOnly) {
    platform::LockFile(kAccountTotalsFile);
    // The batch file depends on the period, so it is opened here before it can be locked.
    OpenPeriodBatch(PeriodCode(period));
    platform::LockFile(kPeriodBatchFile);
  }
  platform::LockFile(kVendorFile);
  platform::LockFile(kVendorLedgerFile);
  if (files_ == kWithSelectionGlFile) {
    records::OpenSelectionGlWorkFile();
    platform::LockFile(kSecondWorkFile);
  }
}

PaymentLocks::~PaymentLocks() {
  if (files_ == kWithSelectionGlFile) {
    platform::UnlockFile(kSecondWorkFile);
    platform::CloseFile(kSecondWorkFile);
  }
  // The vendor files and the account totals are opened again once unlocked; the batch and work
  // files, opened for this posting alone, stay closed.
  platform::UnlockFile(kVendorLedgerFile);
  OpenVendorLedger();
  platform::UnlockFile(kVendorFile);
  OpenVendorFile();
  if (files_ != kLedgerOnly) {
    platform::UnlockFile(kPeriodBatchFile);
    platform::CloseFile(kPeriodBatchFile);
    platform::UnlockFile(kAccountTotalsFile);
    OpenAccountTotals();
  }
  Shared().fileWaitSeconds = 0;
}

}  // namespace payments
