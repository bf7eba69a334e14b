// QREG, the check register of one bank account: the check lines of the cash-disbursement
// ("CD", vendor checks) and payroll ("PR", employee checks) journals that the period batch
// files hold for a date range, one block (detail) or one line (summary) per check with its
// amounts and mark, subtotals per check and per date and a grand total. Started by MENU it
// is the payables register; started by the payroll check program QPYC, the payroll one.
#pragma once

#include <array>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "checks/QREG/register_lines.h"
#include "lib/frame/program_frame.h"
#include "records/gl_records.h"
#include "reports/frame/report_state.h"

class CheckRegister {
 public:
  CheckRegister();
  [[noreturn]] void RunCheckRegister();

 private:
  // Start-up and questions.
  void BuildBankList();
  [[noreturn]] void Refuse(const std::string& message);
  void AskQuestion(int question);
  int Row(int question) const;
  int AnswerColumn(int question) const;
  const std::string& Prompt(int question) const;
  void PassOn(int question);
  void AskBank();
  void AskDivision();
  void AskProfitCenter();
  void AskDate(bool start);
  void AskRange(bool start);
  void AskCheckNumber(bool start);
  void AskManual();
  bool AskOption(int question, const std::string& start, const std::string& allowed,
                 std::string& answer);
  void AskKinds();

  // The report.
  void PrintCheckRegister();
  bool CollectLines();
  void PrintRegisterLine(const records::GlBatchRecord& line);
  void PrintCheckSubtotal();
  void PrintDateSubtotal();
  void PrintRegisterPageHead();
  void PrintAmounts(const std::array<double, 4>& amounts);
  std::string FindPayeeName(const std::string& code, const std::string& journal) const;

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  ReportState state_;
  ReportTexts texts_;
  CheckRegisterOptions options_;
  std::array<bool, 4> yearSetUp_{};  // [1] last, [2] this, [3] next fiscal year
  std::vector<std::string> bankList_, divisions_;  // from element 1
  std::vector<std::string> head_;                  // HEAD 1-5 at [1]-[5]
  std::vector<int> columns_;                       // DTAB 1-7 at [1]-[7]
  std::string titleWord_ = "Detail ";

  // The run.
  std::vector<std::string> sortEntries_;
  std::map<std::pair<int, int>, records::GlBatchRecord> lines_;  // by period and record
  bool cancelled_ = false, firstLine_ = true, newCheck_ = true;
  std::string previousDate_, previousCode_, previousCheck_, checkMark_, headingWord_, checkName_;
  std::string startText_, endText_;
  // Amount applied, discount taken, debit applied, cash withdrawn.
  std::array<double, 4> checkTotals_{}, dateTotals_{}, grandTotals_{};
};
