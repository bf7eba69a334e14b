// QMAN's questions on row 24 before the grid: the invoice number (refused when the vendor's
// chain has it), the comment and whether the check is printed by the computer.
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "posting/QMAN/manual_purchase_program.h"
#include "posting/QMAN/messages.h"
#include "records/record_bytes.h"

namespace qman {
namespace {

void ClearRow24() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
}

}  // namespace

bool ManualPurchaseProgram::AskInvoiceNumber() {
  const SharedState& s = Shared();
  for (;;) {
    ClearRow24();
    PrintAt(24, 23, M(msg::kEnterInvoiceNumber));
    std::string key, value;
    SPSWITCH(24, 52, 6, 1, 0, 0, 0, -1, 6, "", key, value);
    if (key == s.keyF10) return false;
    if (!key.empty() || records::Trim(value).empty()) continue;
    std::string number = RightJustify(records::Trim(value), 6);
    if (!purchase_.IsCashVendor() && InvoiceIsOnFile(h_.vendorRecord, number)) {
      SPSPACE(M(msg::kInvoiceOnFile), 24, 0);
      continue;
    }
    purchase_.invoiceNumber = number;
    return true;
  }
}

void ManualPurchaseProgram::AskComment() {
  ClearRow24();
  PrintAt(24, 17, M(msg::kEnterComment));
  std::string value = records::TrimRight(h_.vendorCode + " inv " + purchase_.invoiceNumber);
  std::string key;
  SPINPUT(24, 32, 30, 0, 0, 0, 0, 0, 30, key, value);
  purchase_.comment = LeftJustify(value, 30);
}

void ManualPurchaseProgram::AskPrintedByComputer() {
  if (Reversal()) {
    purchase_.printedByComputer = false;
    return;
  }
  std::string key, answer;
  do {
    ClearRow24();
    PrintAt(24, 20, M(msg::kPrintedByComputer));
    answer.assign(1, 'Y');  // = "Y" trips a false -Wrestrict at -O2
    SPINPUT(24, 56, 1, 1, 0, 1, 0, 0, 1, key, answer);
  } while (answer != "Y" && answer != "N");
  purchase_.printedByComputer = answer == "Y";
  ClearRow24();
}

}  // namespace qman
