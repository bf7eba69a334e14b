// QFRM, the check-form set-up: from its menu the user prints a layout grid to measure the
// preprinted forms by, stores one of the four standard layouts, or types every line and
// column on three screens (check, detail stub, summary stub). Its only output is the
// check-form records 90 to 97 of SYSPARAM, which the check printing reads.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"
#include "records/check_form.h"

class CheckFormSetup {
 public:
  CheckFormSetup();
  [[noreturn]] void Run();

 private:
  void LayoutGrid();
  bool AskGridSize(int& columns, int& lines, int& cpi);
  void PrintGrid(int columns, int lines, int cpi);
  void StandardLayout();
  void CustomSetUp();
  void CheckScreen(records::CheckForm& form);
  void DetailScreen(records::CheckForm& form);
  void SummaryScreen(records::CheckForm& form);
  void FramedTitle(int messageNumber, int column);
  // A number field that starts at start, asked until accepted.
  int AskNumber(int row, int col, int width, int start, const std::function<bool(int)>& accept);

  const std::string& Mess(int i) const { return frame_.Message(i); }

  ProgramFrame frame_;
  std::vector<std::string> headNames_, detailNames_;  // from element 1
  std::vector<int> headLengths_, detailLengths_;
  std::array<std::string, records::kSummaryItems> summaryNames_;
};
