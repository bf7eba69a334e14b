// The first fields of a grid line: the kind, the job (with its status rules) and the phase
// (from the job's chain of phases, with its status rules).
#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/sorting.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/code_field.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "posting/QJOB/job_distribution_program.h"
#include "posting/QJOB/job_files.h"
#include "posting/QJOB/texts.h"
#include "records/account_lookup.h"
#include "records/job_cost_files.h"
#include "records/record_bytes.h"

namespace qjob {
namespace {

// Goes to the file on each call, so a caller sees what was last written and not an earlier copy.
template <typename Record>
Record Read(int file, std::int16_t record) {
  std::string bytes;
  platform::GetRecord(file, record, bytes);
  return Record::Decode(bytes);
}

constexpr int kJobColumn = 4, kPhaseColumn = 11;

}  // namespace

// Sounds only while the cursor is on a line already held in lines_. With three lines, indexes 0 to
// 2 beep and index 3, the new line below them, is refused silently.
void JobDistributionProgram::RefusalBeep() const {
  if (lineIndex_ < static_cast<int>(lines_.size())) platform::Beep();
}

// Edits a copy of the kind. A key that ends the field is handed back before the value is checked,
// so line_ changes only on an accepted "P" or "C".
FieldEnd JobDistributionProgram::EditKind(std::string& key) {
  ShowMessageLine(24, 1, text::kEnterKind);
  std::string value = records::TrimRight(line_.kind);
  SPINPUT(Row(), 2, 1, 1, 0, 0, 0, -1, 1, key, value);
  if (!key.empty()) return FieldEnd::kKey;
  if (value != "P" && value != "C") {
    RefusalBeep();
    return FieldEnd::kRefused;
  }
  line_.kind = value;
  return FieldEnd::kAccepted;
}

// Sets up what EditPhase depends on: line_.finalAccount and firstPhaseRecord_. The job code, its
// record number and the phase chain are stored together at the end, so a refused job leaves the
// previous three in place.
FieldEnd JobDistributionProgram::EditJob(std::string& key) {
  const SharedState& s = Shared();
  // Reset before anything else, so a "Y" agreed for one finished job cannot carry over to the next
  // job chosen. Only the question further down sets it again.
  line_.finalAccount = "N";
  ShowMessageLine(24, 1, "");
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 1, std::string(80, ' '));
  // The brackets stand in columns 23 and 54 and leave columns 24 to 53 for the description,
  // matching descCol 24 and descWidth 30 below.
  PrintAt(23, 23, "[" + std::string(30, ' ') + "]");
  CodeFieldArgs f;
  f.keyLen = 6;
  f.indexFile = kJobIndexFile;
  f.lastEntry1 = jobCount_;
  f.row = static_cast<std::int16_t>(Row());
  f.col = kJobColumn;
  f.displayWidth = 6;
  f.upperCase = 1;
  f.dataFile = kJobFile;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = 23;
  f.descCol = 24;
  f.callerType = "JC";
  f.searchPrompt = text::kEnterJobCode;
  f.codeHeading = text::kCodeHeading;
  f.descHeading = text::kDescriptionHeading;
  f.windowCount1 = jobCount_;
  f.code = LeftJustify(line_.job, 6);
  SPSCROLL(f);
  key = f.exitKey;
  if (!key.empty()) return FieldEnd::kKey;
  if (records::TrimRight(f.code).empty()) return FieldEnd::kRefused;
  // The record number comes from the index, so it is checked before the job file is read with it.
  if (f.found1 != -1 || !records::CheckRecordPointer(kJobFile, f.recordNumber, 2)) {
    RefusalBeep();
    return FieldEnd::kRefused;
  }
  auto job = Read<records::JobRecord>(kJobFile, f.recordNumber);
  if (job.jobStatus == "Q") {
    ShowRefusal(text::kQuotation);
    return FieldEnd::kRefused;
  }
  // A finished job takes a line only outside adjust mode, with a work-in-process account in the
  // index and an explicit "Y" from the operator.
  if (job.jobStatus == "F") {
    if (adjustMode_) {
      ShowRefusal(text::kJobCompleted);
      return FieldEnd::kRefused;
    }
    // A line on the final account is offset on the work-in-process account; without one
    // the batch would not balance.
    if (records::FindAccountRecord(LeftJustify(wipAccount_, 6), kAccountIndexFile) <= 0) {
      ShowRefusal(text::kWipNotSetUp);
      return FieldEnd::kRefused;
    }
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(text::kPostToFinalAccount, 24, col, 1, answer, 0);
    if (answer != "Y") return FieldEnd::kRefused;
    line_.finalAccount = "Y";
  }
  // The job is marked as started as soon as it is chosen, not when the distribution is posted.
  if (job.jobStatus == "U") StartJob(f.recordNumber);
  line_.job = LeftJustify(f.code, 6);
  jobRecord_ = f.recordNumber;
  // StartJob changes only the status, so the copy read before it still gives the right head of the
  // phase chain.
  firstPhaseRecord_ = job.firstPhaseRecord;
  return FieldEnd::kAccepted;
}

// Reads the job again under the lock and changes only the status, so a change another workstation
// made since EditJob read it is not overwritten.
void JobDistributionProgram::StartJob(std::int16_t jobRecord) {
  platform::LockFile(kJobFile);
  auto job = Read<records::JobRecord>(kJobFile, jobRecord);
  job.jobStatus = "S";
  platform::PutRecord(kJobFile, jobRecord, job.Encode());
  platform::UnlockFile(kJobFile);
}

// Takes the record number, not EditPhase's copy, and reads the phase again under the lock. Writing
// back the unlocked copy could undo cost totals posted in the meantime.
void JobDistributionProgram::StartPhase(std::int16_t phaseRecord, bool singlePhase) {
  platform::LockFile(kPhaseFile);
  auto phase = Read<records::JobPhaseRecord>(kPhaseFile, phaseRecord);
  phase.phaseStatus = "S";
  phase.startedBy = singlePhase ? line_.job : handover_.invoiceDate;
  platform::PutRecord(kPhaseFile, phaseRecord, phase.Encode());
  platform::UnlockFile(kPhaseFile);
}

// Needs an accepted EditJob first, for the chain head and the final-account flag. The vectors
// records and phases run in parallel in chain order, so one index serves both.
FieldEnd JobDistributionProgram::EditPhase(std::string& key) {
  const SharedState& s = Shared();
  std::vector<std::int16_t> records =
      records::ChainOf(kPhaseFile, firstPhaseRecord_, records::kNextPhase);
  if (records.empty()) {
    ShowRefusal(text::kJobWithoutPhases);
    return FieldEnd::kBack;
  }
  std::vector<records::JobPhaseRecord> phases;
  for (std::int16_t r : records) phases.push_back(Read<records::JobPhaseRecord>(kPhaseFile, r));
  const bool single = phases.size() == 1;
  std::size_t taken = 0;
  if (!single) {
    std::vector<std::string> list;
    for (const auto& p : phases) list.push_back(p.phaseCode + "[" + p.phaseDescription + "]");
    SPIHEAPS(1, 6, static_cast<std::int16_t>(list.size()), list);
    // The blank entry in front moves the phases to positions 1 and up; the count passed to
    // SPISCROL leaves it out.
    list.insert(list.begin(), "");
    std::string value = records::TrimRight(line_.phase);
    int found = 0;
    float index = 0;
    std::string caller = "QJOB";
    SPISCROL(list, static_cast<int>(phases.size()), 23, 23, Row(), kPhaseColumn, 6, 6, 1, 0, 0,
             found, index, caller, value);
    key = caller;
    if (!key.empty()) return FieldEnd::kKey;
    // The list was sorted by code while phases kept its chain order, so the choice is looked up by
    // its code and not by its place in the list.
    auto chosen = std::find_if(phases.begin(), phases.end(), [&](const auto& p) {
      return p.phaseCode == LeftJustify(value, 6);
    });
    if (chosen == phases.end()) return FieldEnd::kRefused;
    taken = static_cast<std::size_t>(chosen - phases.begin());
  }
  const records::JobPhaseRecord& phase = phases[taken];
  Color(s.textColor, s.backgroundColor);
  PrintAt(Row(), kPhaseColumn, phase.phaseCode);
  // A finished phase is open only to a line already agreed for the final account. With several
  // phases the operator may pick another one.
  if (phase.phaseStatus == "F" && line_.finalAccount != "Y") {
    ShowRefusal(text::kPhaseCompleted);
    if (!single) return FieldEnd::kRefused;
    // The single phase of the job is finished: the line cannot be completed.
    key = s.keyF10;
    return FieldEnd::kKey;
  }
  if (phase.phaseStatus == "U") StartPhase(records[taken], single);
  line_.phase = phase.phaseCode;
  phaseRecord_ = records[taken];
  return FieldEnd::kAccepted;
}

}  // namespace qjob
