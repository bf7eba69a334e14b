// QPRE's option window after the grid (print the report, modify, post, cancel) and the
// posting of the run.
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "payments/QPRE/messages.h"
#include "payments/QPRE/preparation_program.h"
#include "payments/posting/preparation_posting.h"
#include "platform/files/record_files.h"

namespace qpre {
namespace {

// The values follow the order of the window's entries, which count from 1; a new option must be
// put at the same place in both.
enum Option { kPrint = 1, kModify, kPost, kCancel };

// Any answer other than "Y" counts as no.
bool YesTo(const std::string& question, bool promptColor = false) {
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(question, 24, col, 1, answer, promptColor ? Shared().promptColor : 0);
  return answer == "Y";
}

// The rows as the grid holds them, renumbered in QPREIV from record 1.
void Renumber(const std::vector<records::PaymentSelectionRow>& rows) {
  for (std::size_t i = 0; i < rows.size(); ++i)
    platform::PutRecord(kFirstWorkFile, static_cast<std::int32_t>(i + 1), rows[i].Encode());
}

}  // namespace

bool PreparationProgram::RunOptions() {
  for (;;) {
    // The empty entry 0 makes the list count from 1. The four texts are consecutive messages
    // starting at kPrintReport.
    std::vector<std::string> options{"", M(msg::kPrintReport), M(msg::kPrintReport + 1),
                                     M(msg::kPrintReport + 2), M(msg::kPrintReport + 3)};
    int row = 0, col = 0, count = 4, choice = kPrint;
    std::string style;
    SPOPTWIN(row, col, M(msg::kDoYouWishTo), count, options, style, choice);
    switch (choice) {
      case kPrint:
        PrintReport();
        continue;
      case kModify:
        return false;
      case kPost:
        // Posting needs a valid division; printing and modifying are open without one.
        if (!divisionValid_) {
          SPSPACE(M(msg::kDivisionNotValid), 24, Shared().promptColor);
          continue;
        }
        if (PostRun()) return true;
        SPSPACE(M(msg::kNotPosted), 24, Shared().promptColor);
        continue;
      // Cancel and any other value the window returns come here. A no goes back to the window with
      // the run intact.
      default:
        if (YesTo(M(msg::kSureToExit), true)) return true;
    }
  }
}

// The answer on computer printing goes into run_ before the posting reads it. The rows are copies,
// so after a refusal items_ still holds the whole grid, unpaid rows included.
bool PreparationProgram::PostRun() {
  const SharedState& s = Shared();
  run_.printedByComputer = YesTo(M(msg::kPrintedByComputer));
  std::vector<records::PaymentSelectionRow> rows = GridRows(true);
  Renumber(rows);
  if (!YesTo(M(msg::kPostThisEntry))) return false;
  const std::string& saving = M(msg::kSavingInvoice);
  const std::string& savingGl = M(msg::kSavingGl);
  int invoiceCol = 24 + FindBracketOption(saving, "*", 1) - 1;
  int accountCol = 26 + FindBracketOption(savingGl, "*", 1) - 1;
  payments::PostingProgress progress;
  // The callbacks hold references to the messages and columns above, so those must live until
  // PostPayments returns.
  progress.checkNumber = [&](int n) {
    Color(s.textColor + 16, s.backgroundColor);
    PrintAt(4, 69, PrintUsing("######", {static_cast<double>(n)}));
    Color(s.textColor, s.backgroundColor);
  };
  progress.invoice = [&](const std::string& invoice) {
    PrintAt(24, 24, saving);
    PrintAt(24, invoiceCol, LeftJustify(invoice, 6));
  };
  progress.account = [&](const records::GlDistributionLine& line) {
    // The row is cleared first because this message starts two columns further right than the
    // invoice message and would leave part of it showing.
    ShowMessageLine(24, 1, "");
    PrintAt(24, 26, savingGl);
    PrintAt(24, accountCol, LeftJustify(line.lineAccount, 6));
  };
  // False makes this the real posting, where PrintReport passes true.
  payments::PreparationResult result = payments::PostPayments(rows, run_, false, progress);
  ShowMessageLine(24, 1, "");
  const std::string& paid = M(msg::kPaidMeanwhile);
  for (const records::PaymentSelectionRow& r : result.dropped) {
    std::string text = paid;
    // Both places are looked up in the unchanged message, and each code replaces exactly 6
    // characters, so the first replacement does not shift the second. A place of 10 fills
    // characters 9 to 14, counted from 0; a place of 0 means no such field and is passed over.
    int v = FindBracketOption(paid, "*", 1), i = FindBracketOption(paid, "*", 2);
    if (v > 0) text.replace(static_cast<std::size_t>(v - 1), 6, LeftJustify(r.vendorCode, 6));
    if (i > 0) text.replace(static_cast<std::size_t>(i - 1), 6, LeftJustify(r.invoiceNumber, 6));
    SPSPACE(text, 24, s.promptColor);
  }
  // Dropped rows are reported but do not make the run fail: RunOptions ends the run after this.
  return true;
}

}  // namespace qpre
