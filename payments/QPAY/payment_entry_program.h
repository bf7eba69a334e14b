// QPAY, the payment entry program: what the program keeps for its run, and its routines.
// The start-up and the exit (start_up.cpp), the vendor loop and the work file
// (vendor_loop.cpp), the transaction questions and the hand-over to QMAN
// (transaction_questions.cpp), the grid of the vendor's items (payment_grid.cpp), over the
// modules (payment_modules.h) and the rows (entry_rows.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "payments/QPAY/entry_rows.h"
#include "payments/common/payment_handover.h"

namespace qpay {

inline constexpr int kMaxGridRows = 180;

// How a question of the transaction ended.
enum class Answer { kGiven, kBack, kAbandon };

class PaymentEntryProgram {
 public:
  PaymentEntryProgram();
  [[noreturn]] void Run();

 private:
  // Start-up and exit.
  void ReadSpecialAccounts();
  void OpenRunFiles();
  [[noreturn]] void ToSpecialAccountSetUp(bool withMessage);
  [[noreturn]] void ExitProgram();

  // The vendor loop and the work file.
  bool AskVendor();
  void ResetForVendor();
  void ShowHeader();
  void BuildWorkFile();
  void ShowLowerBox();
  void ShowBalance();

  // The transaction questions.
  void RunTransaction();
  Answer AskTransactionType();
  Answer AskApplyMethod();
  Answer AskCheckNumber();
  Answer AskDate();
  Answer AskAmount();
  bool AskPrintedByComputer();
  [[noreturn]] void ToManualPurchase();
  std::string PeriodEnd(int period) const;

  // The grid.
  void RunGrid();
  void ShowGridPage();
  void ShowGridRow(int row);
  void ShowTotals();
  bool EditGridRow(int row, std::string& key);
  bool LeaveGrid();

  // The posting.
  void Post();
  // The division and profit centre of account's slots, asked on row 24 after message; false
  // when F10 left the choice or the account has no slot.
  bool ChooseSlot(const std::string& account, int message, int col, std::string& division,
                  std::string& profitCenter);

  const std::string& M(int i) const { return frame_.Message(i); }
  int Column(int k) const { return columns_[k].column; }
  int Width(int k) const { return columns_[k].width; }

  ProgramFrame frame_;
  bool ledgerOnlyAllowed_ = false;
  std::string closedThrough_;
  std::string gridLine_, gridLine2_, checkWord_;
  std::vector<std::string> gridHeadings_;
  struct GridColumn {
    int column = 0, width = 0, keyFlag = 0, numeric = 0;
  };
  std::vector<GridColumn> columns_;

  // Accounts and counts.
  PaymentHandover h_;
  std::string depositsAccount_;
  std::int16_t vendorCount_ = 0, accountCount_ = 0;

  // The transaction.
  std::string vendorCurrency_;
  float secondRate_ = 1.0f;
  bool ledgerOnly_ = false;
  bool printedByComputer_ = false;
  double ledgerTotal_ = 0, discountTotal_ = 0, overdueInterest_ = 0, convertedAmount_ = 0;
  int openInvoices_ = 0;
  std::vector<EntryRow> workRows_;
  std::vector<EntryRow> savedRows_;
  double depositApplied_ = 0, reversedDeposit_ = 0;

  // The grid.
  std::vector<EntryRow> grid_;
  int page_ = 1, boxPage_ = 1;
  double debitPool_ = 0;
};

}  // namespace qpay
