// QCHK, the check printing program: prints the vendor checks that the payment programs
// posted as cash-disbursement lines ("CD") to the period batch files GLBKET01-36. Nine
// questions on the report frame (bank, check dates, check numbers, vendors, reprint, manual
// checks), then the check run: the bank lines of the bank collected into a sort list (and
// copied to the work file APC2), sorted, grouped into checks, each check printed on the
// check form of SYSPARAM with its stubs, the alignment question after the first checks, and
// the lines printed marked in their batch files (checkPrinted "Y").
#pragma once

#include <array>
#include <string>
#include <vector>

#include "checks/QCHK/check_sort_list.h"
#include "checks/printing/check_layout.h"
#include "lib/frame/program_frame.h"
#include "reports/frame/report_state.h"

struct CheckBank {
  std::string account, name;
  int slot = 0;  // the VendorControlRecord slot of its last check number
};

class CheckPrintingProgram {
 public:
  CheckPrintingProgram();
  [[noreturn]] void Run();

 private:
  // Start-up and exit.
  void LoadBanks();
  bool LoadCheckForm();
  void OpenWorkFiles();
  [[noreturn]] void Leave(const std::string& target = "");

  // The questions.
  void AskQuestion(int question);
  void AskBank(int row, int col);
  void AskStartDate(int row, int col);
  void AskStopDate(int row, int col);
  void AskStartCheck(int row, int col);
  void AskStopCheck(int row, int col);
  void AskYesNo(int row, int col, std::string& answer, int yesMessage, int noMessage);
  void ShowPrompt(int row);
  void ShowAnswer(int row, const std::string& answer);
  void ReadLastCheckNumber();

  // The check run.
  void CheckRun();
  bool Collect();
  bool Collected(const records::GlBatchRecord& line) const;
  void PrintChecks();
  // Takes the lines of the check of entry i; true when it was printed.
  bool PrintCheck(int i);
  void LeaveOut(const std::vector<int>& entries, int message, const CheckToPrint& check);
  void Restart();
  void MarkPrinted();
  void ShowProgress(const CheckSortRecord& entry);
  bool Cancelled();
  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  CheckTexts checkTexts_;
  CheckLayout layout_;
  std::vector<CheckBank> banks_;
  int bank_ = -1;  // in banks_

  std::string firstCheckDate_, lastCheckDate_;
  int firstCheckPeriod_ = 0, lastCheckPeriod_ = 0;
  // A question skipped with End leaves its start-up value: the accounting date, every
  // check number.
  std::string firstCheckNumber_ = "      ", lastCheckNumber_ = "      ";
  std::string reprintPrinted_ = "N", printManual_ = "N";
  int lastNumberUsed_ = 1;

  CheckSortList list_;
  bool runCancelled_ = false;
  int printedCount_ = 0;
  bool alignmentConfirmed_ = false;
  std::array<int, 3> progressColumns_{};
  int progressRow_ = 23;
};
