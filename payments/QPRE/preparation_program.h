// QPRE, the cash disbursement preparation program: what it keeps for its run, and its
// routines. The start-up and the exit (start_up.cpp), the vendor range, currency and run
// questions (run_questions.cpp), the division and bank choice with the bank balance
// (division_bank.cpp), the grid of the rows (selection_grid.cpp), the option window and the
// posting (run_options.cpp over payments/posting), and the report (preparation_report.cpp).
// The selection and the proposal are payment_selection.h.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "payments/QPRE/payment_selection.h"
#include "payments/posting/payment_run.h"

namespace qpre {

class PreparationProgram {
 public:
  PreparationProgram();
  [[noreturn]] void Run();

 private:
  const std::string& M(int n) const { return frame_.Message(n); }

  // Start-up and exit.
  void ReadAccounts();
  void OpenRunFiles();
  void DrawScreen();
  [[noreturn]] void ExitProgram();

  // Vendor range, currency and the run questions.
  bool AskStartingVendor();  // false: F10 ends the program
  bool AskEndingVendor();
  bool AskCurrency();
  bool AskRunQuestions();  // false: back to the starting vendor
  bool AskCheckDate();
  bool AskCheckNumber();
  std::string FirstOrLastVendor(bool last) const;

  // Division and bank, the build, the grid, the options.
  void RunSelection();
  bool ChooseDivisions();
  bool ChooseSlotCode(const std::string& account, const std::string* division, int row, int col,
                      std::string& code);
  void ShowBankBalance();
  void BuildRows();
  void ShowTotals();
  void EditGrid();
  void ShowRow(int index, int screenRow);
  void ShowPage();
  bool EditAmount(int index, int field);
  void ClearGridRows();
  // True when the run ended (posted or cancelled); false for "Modify entries".
  bool RunOptions();
  void PrintReport();
  // False when the user did not confirm: nothing posted.
  bool PostRun();
  std::vector<records::PaymentSelectionRow> GridRows(bool onlyPaid) const;

  ProgramFrame frame_;
  std::vector<std::string> bankList_{""};
  std::vector<int> bankSlots_{0};  // the check-number slot of each bank of bankList_
  std::string apAccount_, discountAccount_, closedThrough_;
  std::int16_t vendorCount_ = 0;
  payments::VendorRange range_;
  std::string startName_, endName_;
  payments::SelectionLimits limits_;
  std::string checkEntry_;
  payments::PaymentRun run_;
  bool divisionValid_ = false;
  double bankBalance_ = 0;
  std::vector<payments::SelectionItem> items_;
  int page_ = 0, cursor_ = 0;
  std::string lastKey_;
  // The grid section: legend, headings and widths; the field columns of DBPM.
  std::vector<std::string> gridLegend_, gridHeadings_;
  std::vector<int> gridWidths_, gridLegendColumns_;
  std::vector<std::string> months_;
};

}  // namespace qpre
