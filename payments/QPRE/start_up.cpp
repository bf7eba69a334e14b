// QPRE's start-up (closed-through date, special accounts and banks, the run's files, the
// screen) and its exit.
#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/message_sections.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "lib/shell/file_closing.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "payments/posting/payment_modules.h"
#include "platform/clock/clock.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "records/parameter_reading.h"
#include "records/payment_work_files.h"
#include "records/record_bytes.h"
#include "records/vendor_files.h"

namespace qpre {

// Brings the payment preparation from load to its first question and then repeats selection rounds
// until the program is left. The constructor builds the frame first, because the grid layout and
// month texts come out of its message block. Accounts are read before the run's files are opened,
// so missing banks or accounts send the user elsewhere before the work file is locked. The screen
// comes last, since it uses the grid headings read at the top. Run then asks, selects and clears
// round after round, and ExitProgram ends both work files on the way to the menu.
PreparationProgram::PreparationProgram()
    : frame_("QPRE", {"MESS", "DBGD", "DBPM", "DMTH"}, {AccessCheck::LevelFiveOrAbove, {}}) {
  ReadGridSection(frame_.Block(), "DBGD", gridLegend_, gridHeadings_, gridWidths_);
  months_ = SectionTexts(frame_.Block(), "DMTH");
  closedThrough_ = records::ReadClosedThroughDate();
  ReadAccounts();
  OpenRunFiles();
  DrawScreen();
}

void PreparationProgram::ReadAccounts() {
  OpenAccountIndex();
  OpenAccountFile();
  OpenDataFile(records::kSystemParameterFileNumber, "GLSPACCT", records::kSpecialAccountRecordLength);
  std::string account, apCopy, gst, exchange, interest, deposits;
  std::int16_t banks = 0;
  std::array<std::string, 4> bankAccounts;
  std::array<std::int16_t, 4> slots{};
  // The account count passed in comes from the index file, so OpenAccountIndex must have run.
  payments::SPQPAY04(account, ReadCount16(kAccountIndexFile), banks, bankAccounts, slots,
                     apAccount_, apCopy, discountAccount_, gst, exchange, interest, deposits);
  platform::CloseFile(records::kSystemParameterFileNumber);
  // Banks are numbered from 1 and element 0 is skipped. With four elements in each array, the
  // count can be at most 3.
  for (int b = 1; b <= banks; ++b) {
    bankList_.push_back(bankAccounts[b]);
    bankSlots_.push_back(slots[b]);
  }
  // A run needs a bank, a payables account and a discount account. An account code of blanks
  // counts as missing, hence the trimming.
  if (banks == 0 || records::TrimRight(apAccount_).empty() ||
      records::TrimRight(discountAccount_).empty()) {
    SPSPACE(M(msg::kAccountsNotSetUp), 24, Shared().promptColor);
    ExitChoices keepCaller;
    keepCaller.keepCallerProgram = true;
    frame_.Exit("QSAC", "", keepCaller);
  }
}

void PreparationProgram::OpenRunFiles() {
  OpenVendorIndex();
  records::OpenVendorOverflow();
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountTotals();
  vendorCount_ = ReadCount16(kVendorIndexFile);
  SetRunTag("QPRE", platform::TimeText());
  records::OpenSelectionWorkFile();
  platform::LockFile(kFirstWorkFile);
}

void PreparationProgram::DrawScreen() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  const std::string& title = M(msg::kTitle);
  Color(s.highlightColor, s.highlightBackColor);
  // The title and its two blanks end at column 78 whatever the length: 20 characters start at
  // column 57 and fill 22 columns.
  PrintAt(1, 78 - static_cast<int>(title.size()) - 1, " " + title + " ");
  // The box of the run's choices: six cells, their headings on row 3, the values on row 4.
  const int widths[] = {12, 12, 14, 10, 10, 14};
  std::string top = s.frameTopLeft, rule = s.frameVertical, bottom = s.frameBottomLeft;
  std::string values = s.frameVertical;
  // Six widths totalling 72 and seven vertical lines make a box 79 columns wide.
  for (int c = 0; c < 6; ++c) {
    bool last = c == 5;
    top += Repeat(s.frameHorizontal, widths[c]) + (last ? s.frameTopRight : s.frameTopTee);
    bottom += Repeat(s.frameHorizontal, widths[c]) + (last ? s.frameBottomRight : s.frameBottomTee);
    values += std::string(static_cast<std::size_t>(widths[c]), ' ') + s.frameVertical;
  }
  Color(s.frameColor, s.backgroundColor);
  PrintAt(2, 1, top);
  PrintAt(3, 1, values);
  PrintAt(4, 1, values);
  PrintAt(5, 1, bottom);
  Color(s.highlightColor, s.highlightBackColor);
  // Each heading starts just right of its cell's left line, so the columns are 2, 15, 28, 43, 54
  // and 65.
  int col = 2;
  for (int c = 0; c < 6; ++c) {
    PrintAt(3, col, M(msg::kFirstBoxHeading + c));
    col += widths[c] + 1;
  }
  Color(15, s.backgroundColor);
  PrintAt(6, 2, M(msg::kBankBalance));
  PrintAt(6, 28, M(msg::kCashRequired));
  PrintAt(6, 56, M(msg::kUnappliedDr));
  Color(s.textColor, s.backgroundColor);
  Locate(7, 1);
  SPGDBODY(7, 12, 0, gridLegend_, static_cast<int>(gridHeadings_.size()) - 1, gridHeadings_,
           gridWidths_, gridLegendColumns_);
}

void PreparationProgram::ExitProgram() {
  ShowMessageLine(24, 1, "");
  records::EndWorkFiles({kFirstWorkFile});
  // Start-up opens just the selection work file, so the GL work file is opened here before it is
  // ended.
  records::OpenSelectionGlWorkFile();
  records::EndWorkFiles({kSecondWorkFile});
  frame_.Exit("MENU", M(msg::kReturningToMenu));
}

void PreparationProgram::Run() {
  for (;;) {
    // The first refused question ends the program, and the questions after it are not asked.
    if (!AskStartingVendor() || !AskEndingVendor() || !AskCurrency()) ExitProgram();
    // Both dates go back to the accounting date each round, so changes made in the last round do
    // not carry over.
    limits_.dueLimit = limits_.checkDate = Shared().accountingDate;
    if (AskRunQuestions()) RunSelection();
    ClearGridRows();
  }
}

}  // namespace qpre
