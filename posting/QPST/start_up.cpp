// QPST's start-up (system parameters, special accounts, the job-costing flag, the run's files,
// the entry screen) and its exits.
#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/message_sections.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "lib/frame/program_transfer.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"

namespace qpst {
namespace {

// Brings the program from its message sections to the first vendor prompt, and at the end chooses
// the program that follows. The constructor loads the section texts, then reads the parameter
// files, then opens the files kept for the run; the entry screen comes last, as it is drawn from
// the loaded headings and widths. The three parameter routines share one file number, so each must
// close its file before the next one opens its own. Run then alternates vendor prompt and
// transaction until ExitProgram takes over.
const std::vector<std::string> kSections = {"MESS", "DBG1", "DBG2", "DBG3", "DBP1",
                                            "DBP3", "DFGD", "DTTY", "DTRN"};

// A field section: column and width of each field.
std::vector<std::pair<int, int>> FieldSection(const MessageBlock& block, const std::string& tag,
                                              int fields) {
  auto lines = block.Lines(tag, fields);
  // Fields are numbered from 1, so place 0 is a filler that keeps index and field number equal. A
  // line listing 12 and 6 gives a field that starts in column 12 and is 6 wide.
  std::vector<std::pair<int, int>> places(fields + 1, {1, 1});
  for (int i = 1; i <= fields; ++i)
    places[i] = {static_cast<int>(Val(GetListField(lines[i], 1))),
                 static_cast<int>(Val(GetListField(lines[i], 2)))};
  return places;
}

}  // namespace

InvoicePostingProgram::InvoicePostingProgram() : frame_("QPST", kSections) {
  const SharedState& s = Shared();
  // The level is compared as text and must lie above the limit: "9" passes here, "8" does not.
  aboveEight_ = s.passwordLevel > "8";
  aboveFive_ = s.passwordLevel > "5";
  LoadScreenSections();
  ReadSystemParameters();
  // This can leave the program for good, at a point where the run's files are not open yet.
  ReadSpecialAccounts();
  ReadJobCostingFlag();
  OpenRunFiles();
  // -1 marks a start from the job menu, recognised by its name plus the program suffix;
  // ExitProgram then returns there instead of to the main menu.
  fromJobMenu_ = s.callerProgram == "QJBM" + s.programSuffix ? -1 : 0;
  DrawEntryScreen();
}

void InvoicePostingProgram::LoadScreenSections() {
  const MessageBlock& block = frame_.Block();
  ReadGridSection(block, "DBG1", entryLegend_, entryHeadings_, entryWidths_);
  ReadGridSection(block, "DBG2", ledgerLegend_, ledgerHeadings_, ledgerWidths_);
  ReadGridSection(block, "DBG3", gridLegend_, gridHeadings_, gridWidths_);
  entryFields_ = FieldSection(block, "DBP1", 7);
  gridFields_ = FieldSection(block, "DBP3", 5);
  termLabels_ = SectionTexts(block, "DFGD");
  typeNames_ = SectionTexts(block, "DTTY");
  ledgerTypeNames_ = SectionTexts(block, "DTRN");
}

void InvoicePostingProgram::ReadSystemParameters() {
  SharedState& s = Shared();
  closedThrough_ = std::string(6, ' ');
  OpenDataFile(records::kSystemParameterFileNumber, "SYSPARAM", 73);
  records::SPQPST01(s.divisionCount, yearSet_[1], fiscalYears_[1], yearSet_[2], fiscalYears_[2],
                    yearSet_[3], fiscalYears_[3], closedThrough_, divisionRecords_,
                    divisionCodeCount_, divisionCodes_);
  platform::CloseFile(records::kSystemParameterFileNumber);
}

void InvoicePostingProgram::ReadSpecialAccounts() {
  OpenDataFile(records::kSystemParameterFileNumber, "GLSPACCT", 17);
  apAccount_ = records::ReadSpecialAccount(records::kSystemParameterFileNumber, 5);
  gstAccount_ = records::ReadSpecialAccount(records::kSystemParameterFileNumber, 11);
  exchangeAccount_ = records::ReadSpecialAccount(records::kSystemParameterFileNumber, 16);
  wipAccount_ = records::ReadSpecialAccount(records::kSystemParameterFileNumber, 30);
  platform::CloseFile(records::kSystemParameterFileNumber);
  // Only the A/P account and, in the countries tested here, the GST account stop the start-up when
  // blank. The exchange and WIP accounts may stay blank at this point.
  const std::string& country = Shared().countryCode;
  bool gstCountry = country == "B" || country == "C";
  // The GST account is required only where the country has the tax; when it is set up, a
  // vendor in Canadian funds gets its line in any company.
  if (records::TrimRight(apAccount_).empty() ||
      (gstCountry && records::TrimRight(gstAccount_).empty()))
    ToSpecialAccountSetUp();
}

// The flag stays empty when job costing is not installed or JCMASTER is empty; otherwise it is the
// fifth character of record 1. The length is tested first because an empty file has no record 1.
void InvoicePostingProgram::ReadJobCostingFlag() {
  if (Shared().jobCostInstalled != "Y") return;
  OpenDataFile(records::kSystemParameterFileNumber, "JCMASTER", 250);
  if (platform::FileLength(records::kSystemParameterFileNumber) > 0) {
    std::string first;
    platform::GetRecord(records::kSystemParameterFileNumber, 1, first);
    jobCostingFlag_ = first.substr(4, 1);
  }
  platform::CloseFile(records::kSystemParameterFileNumber);
}

void InvoicePostingProgram::OpenRunFiles() {
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
  // The counts are read from the two index files, so these must be open by now.
  vendorCount_ = ReadCount16(kVendorIndexFile);
  accountCount_ = ReadCount16(kAccountIndexFile);
}

void InvoicePostingProgram::DrawEntryScreen() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  Locate(1, 1);
  // Element 0 of these lists is not used, so the count passed is one less than the size.
  SPGDBODY(2, 1, static_cast<int>(entryLegend_.size()) - 1, entryLegend_,
           static_cast<int>(entryHeadings_.size()) - 1, entryHeadings_, entryWidths_,
           entryLegendColumns_);
}

void InvoicePostingProgram::ToSpecialAccountSetUp() {
  SPSPACE(M(msg::kSpecialAccountsNotSetUp), 24, Shared().promptColor);
  frame_.Exit("QSAC", "");
}

void InvoicePostingProgram::ExitProgram() {
  ShowMessageLine(24, 1, "");
  // Exit does not come back, so the order of the tests is the order of precedence, and the
  // handover has to be stored before the call. A pending job assignment wins over the return to
  // the job menu.
  if (assignToJobs_) {
    SetPairExtension(std::string(kJobDistributionHandoverTag), handover_.Encode());
    frame_.Exit("QJOB", M(msg::kGoingToJobUpdate));
  }
  if (fromJobMenu_ == -1) frame_.Exit("QJBM", M(msg::kReturningToJobMenu));
  frame_.Exit("MENU", M(msg::kReturningToMenu));
}

void InvoicePostingProgram::Run() {
  while (AskVendor()) {
    RunTransaction();
    // A transaction to be assigned to jobs ends the loop without another vendor prompt, so it is
    // handed over before a further one can begin.
    if (assignToJobs_) break;
  }
  ExitProgram();
}

}  // namespace qpst
