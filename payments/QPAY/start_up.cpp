// QPAY's start-up (the message block, the closed-through date, the special accounts, the
// run's files and work files, the screen) and its exit.
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/clock/clock.h"
#include "platform/files/file_locks.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "payments/QPAY/messages.h"
#include "payments/QPAY/payment_entry_program.h"
#include "payments/QPAY/screen_modules.h"
#include "payments/posting/payment_modules.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"

namespace qpay {

// Prepares the payment entry run and holds its beginning and end. The constructor takes grid
// headings and column layouts from the message block, then the closed-through date, the special
// accounts, the run's files and the screen. The accounts come before the files, so a set-up
// lacking one is sent to QSAC before the work files are opened and locked. Run then alternates
// AskVendor and RunTransaction until AskVendor returns false, and ExitProgram releases and deletes
// what OpenRunFiles opened.
PaymentEntryProgram::PaymentEntryProgram() : frame_("QPAY", {"MESS", "DBGD", "DBPM"}) {
  SharedState& s = Shared();
  // A text comparison: "9" passes and "8" does not. AskTransactionType offers the ledger-only
  // choice on this flag.
  ledgerOnlyAllowed_ = s.passwordLevel > "8";
  const bool continuing = s.callerProgram == "QMAN" + s.programSuffix;
  const MessageBlock& block = frame_.Block();
  std::vector<std::string> headingLines = block.Lines("DBGD", 8);
  // Slot 0 stays empty so that indexes 1 to 8 match the message lines; a short block leaves the
  // remaining headings blank.
  gridHeadings_.assign(9, "");
  for (int k = 1; k <= 8 && k < static_cast<int>(headingLines.size()); ++k)
    gridHeadings_[k] = GetListField(headingLines[k], 1);
  columns_.assign(11, {});
  std::vector<std::string> columnLines = block.Lines("DBPM", 10);
  for (int k = 1; k <= 10 && k < static_cast<int>(columnLines.size()); ++k)
    columns_[k] = {static_cast<int>(Val(GetListField(columnLines[k], 1))),
                   static_cast<int>(Val(GetListField(columnLines[k], 2))),
                   static_cast<int>(Val(GetListField(columnLines[k], 3))),
                   static_cast<int>(Val(GetListField(columnLines[k], 4)))};
  closedThrough_ = records::ReadClosedThroughDate();
  ReadSpecialAccounts();
  OpenRunFiles();
  SPQPAY01(continuing ? 1 : 0, gridLine_, gridLine2_, checkWord_);
  std::vector<std::string> legend{""};
  std::vector<std::string> headings{""};
  std::vector<int> widths{0}, at;
  // h moves on only for a column that is shown, so a hidden column uses up no heading: with column
  // 3 hidden, column 4 takes heading 3.
  for (int k = 1, h = 1; k <= 10; ++k) {
    if (Column(k) == 0) continue;
    headings.push_back(h < static_cast<int>(gridHeadings_.size()) ? gridHeadings_[h] : "");
    widths.push_back(Width(k));
    ++h;
  }
  Locate(7, 1);
  SPGDBODY(7, 6, 0, legend, static_cast<int>(headings.size()) - 1, headings, widths, at);
}

// The account count must be known before SPQPAY04, which takes it along with the open parameter
// file.
void PaymentEntryProgram::ReadSpecialAccounts() {
  OpenAccountIndex();
  OpenAccountFile();
  accountCount_ = ReadCount16(kAccountIndexFile);
  OpenDataFile(records::kSystemParameterFileNumber, "GLSPACCT", 17);
  std::string account, apCopy;
  payments::SPQPAY04(account, accountCount_, h_.bankCount, h_.bankAccounts, h_.bankSlots,
                     h_.payablesAccount, apCopy, h_.discountAccount, h_.gstAccount, h_.exchangeAccount,
                     h_.interestAccount, depositsAccount_);
  platform::CloseFile(records::kSystemParameterFileNumber);
  auto blank = [](const std::string& a) { return records::TrimRight(a).empty(); };
  // The exchange account is not required here; AskVendor asks for it once a vendor in another
  // currency is chosen.
  if (h_.bankCount == 0 || blank(h_.payablesAccount) || blank(depositsAccount_) ||
      blank(h_.discountAccount) || blank(h_.interestAccount))
    ToSpecialAccountSetUp(false);
}

// The two work files are locked as soon as each is open, and the locks last until ExitProgram or
// ToManualPurchase releases them.
void PaymentEntryProgram::OpenRunFiles() {
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountTotals();
  vendorCount_ = ReadCount16(kVendorIndexFile);
  SetRunTag("QPAY", platform::TimeText());
  OpenPaymentWorkFile();
  platform::LockFile(kFirstWorkFile);
  OpenPaymentGlWorkFile();
  platform::LockFile(kSecondWorkFile);
}

void PaymentEntryProgram::ToSpecialAccountSetUp(bool withMessage) {
  const SharedState& s = Shared();
  if (withMessage) SPSPACE(M(msg::kSpecialAccountsNotSetUp), 25, s.promptColor);
  frame_.Exit("QSAC", "");
}

void PaymentEntryProgram::ExitProgram() {
  platform::UnlockFile(kSecondWorkFile);
  platform::UnlockFile(kFirstWorkFile);
  platform::CloseDataAndReportFiles();
  // Opened once more, so that a missing file exists, and deleted.
  OpenPaymentWorkFile();
  OpenPaymentGlWorkFile();
  // The names are taken while both files are open, because the deletion works by name and comes
  // after the closing.
  std::string work = platform::OpenFileName(kFirstWorkFile);
  std::string gl = platform::OpenFileName(kSecondWorkFile);
  platform::CloseFile(kFirstWorkFile);
  platform::CloseFile(kSecondWorkFile);
  platform::DeleteFile(work);
  platform::DeleteFile(gl);
  ShowMessageLine(24, 1, "");
  frame_.Exit("MENU", M(msg::kReturningToMenu));
}

void PaymentEntryProgram::Run() {
  while (AskVendor()) RunTransaction();
  ExitProgram();
}

}  // namespace qpay
