// QJOB's start-up (the mode, the job-cost control record, the explanation of the adjust mode,
// the special accounts, the run's files) and its exit.
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "posting/QJOB/job_distribution_program.h"
#include "posting/QJOB/job_files.h"
#include "posting/QJOB/texts.h"
#include "records/job_cost_files.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"

namespace qjob {

// Prepares a run and leads it to its exit. The constructor takes the mode from the calling
// program, reads the control record, draws the screen, reads the two special accounts and opens
// the files that the grid and the posting use; Run then works either the vendor loop or one grid
// and leaves through ExitProgram. The order matters: the amount is rounded before it is tested
// against 0, and the special accounts are checked before the run's files are opened, so a refusal
// leaves early.
JobDistributionProgram::JobDistributionProgram()
    : frame_("QJOB", {}, {AccessCheck::None, {"QPST", "QJBM"}}) {
  const SharedState& s = Shared();
  adjustMode_ = s.callerProgram == "QJBM" + s.programSuffix;
  handover_ = JobDistributionHandover::Decode(
      ReceivedPairExtension(std::string(kJobDistributionHandoverTag)));
  ReadControlRecord();
  if (adjustMode_ && control_.jobCostingFlag == "Y" && !ShowAdjustExplanation()) ExitProgram();
  if (adjustMode_) {
    Color(s.textColor, s.backgroundColor);
    Cls();
    Locate(24, 1);
    Print(CenterText(text::kReadingData));
    DrawAdjustHeader();
  } else {
    Color(s.textColor, s.backgroundColor);
    // This branch clears rows 7 to 24 only; rows 1 to 6 keep what the calling program left there.
    for (int row = 7; row <= 24; ++row) PrintAt(row, 1, std::string(80, ' '));
  }
  DrawGrid();
  // Rounded first because the steps below compare it with 0: an amount of 0.004 becomes 0 and then
  // neither requires the special accounts nor is shown.
  handover_.jobAmount = RoundAmount(handover_.jobAmount, 2);
  if (!ReadSpecialAccounts()) ExitProgram();
  OpenRunFiles();
  if (handover_.jobAmount != 0) ShowWorkInProcessAmount();
}

void JobDistributionProgram::ReadControlRecord() {
  OpenDataFile(kJobFile, "JCMASTER", records::kJobMasterRecordLength);
  std::string bytes(records::kJobMasterRecordLength, ' ');
  if (platform::FileLength(kJobFile) > 0) {
    platform::GetRecord(kJobFile, 1, bytes);
  } else {
    // Without a record on file, Decode gets spaces with the first four bytes zeroed, the length
    // unchanged. None of these bytes is a Y, so the adjust mode goes on without its explanation.
    bytes.replace(0, 4, 4, '\0');
  }
  control_ = records::JobControlRecord::Decode(bytes);
}

bool JobDistributionProgram::ShowAdjustExplanation() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  SPBORDER(1, 20);
  Color(s.textColor, s.backgroundColor);
  PrintAt(2, 30, text::kAdjustTitle);
  PrintAt(3, 30, Repeat(s.lineHorizontal, 20));
  int row = 5;
  for (const char* line : text::kAdjustExplanation) PrintAt(row++, 4, line);
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(text::kDoYouWishToProceed, 24, col, 1, answer, 0);
  // An answer other than Y, an empty one included, counts as no and ends the program.
  return answer == "Y";
}

void JobDistributionProgram::DrawAdjustHeader() {
  std::vector<std::string> legend{"", text::kAdjustHeaderTitle};
  // Element 0 of each list is a filler; the two columns are elements 1 and 2.
  std::vector<std::string> headings{"", text::kVendorLegend, text::kInvoiceNumberLegend};
  std::vector<int> widths{0, 38, 38}, at;
  Locate(1, 1);
  SPGDBODY(2, 1, 1, legend, 2, headings, widths, at);
}

bool JobDistributionProgram::ReadSpecialAccounts() {
  // Read whatever the amount: a line on a finished job's final account needs the
  // work-in-process account for its offset.
  OpenDataFile(kSpecialAccountFile, "GLSPACCT", 17);
  using namespace records::special_account;
  wipAccount_ = records::ReadSpecialAccount(kSpecialAccountFile, kWorkInProcess);
  overheadAccount_ = records::ReadSpecialAccount(kSpecialAccountFile, kOverheadApplied);
  // Closed before the tests below, so none of the returns leaves the file open.
  platform::CloseFile(kSpecialAccountFile);
  // With no amount to distribute, blank accounts are accepted here.
  if (handover_.jobAmount == 0) return true;
  // Work in process is tested first: when both accounts are blank, only its message appears.
  const char* missing = records::TrimRight(wipAccount_).empty()        ? text::kWipNotSetUp
                        : records::TrimRight(overheadAccount_).empty() ? text::kOverheadNotSetUp
                                                                       : nullptr;
  if (!missing) return true;
  ShowRefusal(missing);
  return false;
}

void JobDistributionProgram::OpenRunFiles() {
  OpenDataFile(kAccountIndexFile, "GLINDEX", kAccountIndexLength);
  OpenDataFile(kAccountFile, "GLACCTS", kAccountLength);
  OpenDataFile(kJobIndexFile, "JCINDEX", records::kJobIndexRecordLength);
  OpenDataFile(kPhaseFile, "JCPHASES", records::kJobPhaseRecordLength);
  OpenDataFile(kMarkupFile, "JCSTDMKP", records::kStandardMarkupRecordLength);
  OpenDataFile(kBudgetFile, "JCBUDDET", records::kJobBudgetRecordLength);
  OpenDataFile(kPurchaseFile, "JCPURSER", records::kJobPurchaseRecordLength);
  // The counts and the markups are read by file number, so this has to follow the opens.
  accountCount_ = ReadCount16(kAccountIndexFile);
  jobCount_ = ReadCount16(kJobIndexFile);
  markups_ = records::ReadStandardMarkups(kMarkupFile);
}

void JobDistributionProgram::ShowWorkInProcessAmount() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(7, 2, text::kWorkInProcessAmount);
  Color(s.highlightColor, s.highlightBackColor);
  // The column stands for the sign, since the figure is printed without one: 250.00 starts at
  // column 31, -250.00 shows as 250.00 from column 45. The picture is 13 wide, so the two places
  // do not overlap.
  PrintAt(7, handover_.jobAmount >= 0 ? 31 : 45,
          PrintUsing("##,###,###.##", {std::fabs(handover_.jobAmount)}));
  Color(s.textColor, s.backgroundColor);
}

void JobDistributionProgram::ExitProgram() {
  const SharedState& s = Shared();
  ShowMessageLine(24, 1, "");
  // Relies on frame_.Exit not returning; otherwise the adjust mode would run on into the exit to
  // QPST.
  if (adjustMode_) frame_.Exit("QJBM", text::kReturningToJobMenu);
  ExitChoices choices;
  // QPST is then given QJBM with the suffix as its caller, the same form of name that the
  // constructor compares with.
  if (handover_.fromJobMenu != 0) choices.callerProgram = "QJBM" + s.programSuffix;
  frame_.Exit("QPST", text::kReturningToPosting, choices);
}

void JobDistributionProgram::Run() {
  if (adjustMode_) {
    RunVendorLoop();
  } else {
    RunGrid({});
  }
  ExitProgram();
}

}  // namespace qjob
