// QCHK: start-up (the bank list, the check form, the work files), the question loop, and
// every exit, which leaves no work file behind.
#include "checks/QCHK/check_printing.h"

#include "lib/date/fiscal_period.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/run_work_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/screen.h"
#include "platform/clock/clock.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/parameter_reading.h"
#include "records/record_reads.h"
#include "records/system_parameters.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/report_exit.h"

namespace {

// Run collects everything the check run needs before it tests whether printing is possible: first
// the vendor and account files, then the banks and the form, then the work files. The banks need
// the account files open, because each bank account is looked up there. Every way out goes through
// Leave, which ends the program and does not return to Run.
constexpr int kParameterFile = 3;       // SYSPARAM, read at start-up
constexpr int kSpecialAccountFile = 7;  // GLSPACCT, read at start-up
constexpr int kMessageRow = 18;

}  // namespace

CheckPrintingProgram::CheckPrintingProgram() : frame_("QCHK", {"MESS", "CONV", "DSPC"}) {
  texts_.title = Mess(1);
  texts_.toScreen = Mess(3);
  texts_.toMenu = Mess(3);
  texts_.cancel = Mess(27);
  checkTexts_ = LoadCheckTexts(frame_.Block());
  // Until the questions are answered, the range is the single accounting day with its fiscal
  // period.
  firstCheckDate_ = lastCheckDate_ = Shared().accountingDate;
  firstCheckPeriod_ = lastCheckPeriod_ = FiscalPeriodOf(firstCheckDate_);
}

void CheckPrintingProgram::Run() {
  Cls();
  ShowCursor(false);
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  ReadVendorCounts(state_);
  LoadBanks();
  const bool formUsable = LoadCheckForm();

  SetRunTag("QCHK", platform::TimeText());
  OpenWorkFiles();
  // Registered before the first possible exit below, so that leaving for want of vendors or banks
  // also removes both files.
  DeleteWorkFileAtExit(kSortWorkFile, "APC1");
  DeleteWorkFileAtExit(kCopyWorkFile, "APC2");

  const SharedState& s = Shared();
  if (state_.indexEntryCount <= 0) {
    platform::Beep();
    SPSPACE(Mess(53), kMessageRow, s.promptColor);
    state_.reportCancelled = true;
    // With no vendors on file the program goes straight to QVND; a named target makes Leave pass
    // over ReportExit.
    Leave("QVND");
  }
  if (banks_.empty() || !formUsable) {
    // A missing bank is reported before a fault of the form, and a form never set up gets another
    // message than one with any other fault.
    SPSPACE(Mess(banks_.empty() ? 59 : layout_.form.fault == records::CheckFormFault::kNotSetUp ? 54 : 55),
            kMessageRow, s.promptColor);
    state_.reportCancelled = true;
    Leave();
  }
  DrawReportOptions(state_, frame_.Block(), Mess(1));
  state_.lastQuestion = 9;
  // Question 6 is the start vendor, as in AskQuestion; if the questions are reordered, both places
  // must change.
  state_.startQuestion = 6;
  ReportQuestionLoop(
      state_, [this](int q) { AskQuestion(q); }, Mess(2), [this] { CheckRun(); });
  Leave();
}

// GLSPACCT records 2 to 4 that hold an account found in GLINDEX; the bank of record k + 1
// keeps its last check number in slot k of the vendor control record.
void CheckPrintingProgram::LoadBanks() {
  OpenDataFile(kSpecialAccountFile, "GLSPACCT", records::kSpecialAccountRecordLength);
  for (int record : {records::special_account::kBank1, records::special_account::kBank2,
                     records::special_account::kBank3}) {
    std::string account = records::ReadSpecialAccount(kSpecialAccountFile, record);
    // Empty records and accounts not in the index are passed over, so banks_ may hold fewer than
    // three entries or none.
    if (account.find_first_not_of(' ') == std::string::npos) continue;
    std::int16_t at = records::FindAccountRecord(account);
    if (at <= 0) continue;
    // The slot comes from the record number and not from the place in banks_: record 4 keeps slot
    // 3 even when record 3 is empty and its bank is second in the list.
    banks_.push_back({account, records::TrimRight(records::ReadAccountRecord(at).accountName), record - 1});
  }
  platform::CloseFile(kSpecialAccountFile);
}

bool CheckPrintingProgram::LoadCheckForm() {
  OpenDataFile(kParameterFile, "SYSPARAM", records::kSystemParameterRecordLength);
  // The layout is made from an unusable form as well, since Run reads the fault from it to choose
  // its message.
  layout_ = MakeCheckLayout(records::ReadCheckForm(kParameterFile));
  platform::CloseFile(kParameterFile);
  return layout_.form.usable();
}

void CheckPrintingProgram::OpenWorkFiles() {
  OpenWorkFile(kSortWorkFile, "APC1", kCheckSortRecordLength);
  // APC2 has the length of a batch record because it holds copies of the batch lines.
  OpenWorkFile(kCopyWorkFile, "APC2", records::kGlBatchRecordLength);
  platform::LockFile(kSortWorkFile);
  platform::LockFile(kCopyWorkFile);
}

// Without a target the report's own exit runs first. The cursor, which Run hid, is shown again on
// both paths.
void CheckPrintingProgram::Leave(const std::string& target) {
  if (target.empty()) ReportExit(frame_, state_, texts_);
  ShowCursor(true);
  frame_.Exit(target, "");
}
