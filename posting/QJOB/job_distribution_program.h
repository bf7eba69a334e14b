// QJOB, the job distribution program: what the program keeps for its run, and its routines.
// The start-up and the exit (start_up.cpp), the adjust mode's vendor and invoice loop
// (adjust_mode.cpp), the grid with its keys and confirmations (distribution_grid.cpp), its
// fields (job_fields.cpp: kind, job, phase; grid_fields.cpp: the others), over the markup
// lookup (markup_lookup.h) and the posting (job_posting.h).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "posting/QJOB/job_line.h"
#include "posting/QJOB/job_posting.h"
#include "posting/common/job_distribution_handover.h"
#include "records/job_cost_records.h"

namespace qjob {

inline constexpr int kMaxLines = 360;
inline constexpr int kLinesPerPage = 10;
inline constexpr int kFirstLineRow = 11;

// Beeps and shows text on row 24 with the press-space prompt.
void ShowRefusal(const std::string& text);

// How a field of the grid ended.
enum class FieldEnd {
  kAccepted,  // go on to the next field
  kRefused,   // edit the field again
  kBack,      // edit the field before it again
  kKey,       // a key left the line (key holds it)
};

class JobDistributionProgram {
 public:
  JobDistributionProgram();
  [[noreturn]] void Run();

 private:
  // Start-up and exit.
  void ReadControlRecord();
  bool ShowAdjustExplanation();
  void DrawAdjustHeader();
  bool ReadSpecialAccounts();
  void OpenRunFiles();
  void ShowWorkInProcessAmount();
  [[noreturn]] void ExitProgram();

  // Adjust mode.
  void RunVendorLoop();
  bool AskVendor();
  bool AskInvoiceNumber();
  bool LoadInvoice();
  void ClearAdjustFields();

  // The grid.
  void DrawGrid();
  void RunGrid(const std::vector<JobDistributionLine>& start);
  void EditLines();
  bool EditLine(int line, std::string& key);
  void ShowPage();
  void ShowLine(int line);
  void ShowRunningTotal(double total);
  bool Post();

  // The fields of the line being edited (line_).
  FieldEnd EditKind(std::string& key);
  FieldEnd EditJob(std::string& key);
  FieldEnd EditPhase(std::string& key);
  FieldEnd EditAccount(std::string& key);
  FieldEnd EditDivision(std::string& key);
  FieldEnd EditProfitCenter(std::string& key);
  FieldEnd EditAmount(std::string& key);
  FieldEnd EditMarkup(std::string& key);
  FieldEnd EditCharge(std::string& key);
  FieldEnd EditComment(std::string& key);
  void StartJob(std::int16_t jobRecord);
  void StartPhase(std::int16_t phaseRecord, bool singlePhase);
  std::vector<std::string> SlotCodes(const std::string* division) const;
  // A refused field beeps on a line that the grid already holds.
  void RefusalBeep() const;
  int Row() const { return kFirstLineRow + lineIndex_ % kLinesPerPage; }
  int AccountColumn() const;

  ProgramFrame frame_;
  bool adjustMode_ = false;
  JobDistributionHandover handover_;
  records::JobControlRecord control_;
  std::string wipAccount_, overheadAccount_;
  std::int16_t accountCount_ = 0, jobCount_ = 0, vendorCount_ = 0;
  std::vector<records::StandardMarkupRecord> markups_;

  // Adjust mode: the invoice as loaded.
  InvoicePurchases loaded_;
  std::int16_t vendorLedgerHead_ = 0;

  // The grid.
  std::vector<JobDistributionLine> lines_;
  int page_ = 1;
  std::string lastDivision_, lastProfitCenter_;
  // The line being edited, its index and what the fields found.
  JobDistributionLine line_;
  int lineIndex_ = 0;
  std::int16_t jobRecord_ = 0, phaseRecord_ = 0, firstPhaseRecord_ = 0;
  double markupOverhead_ = 0;
};

}  // namespace qjob
