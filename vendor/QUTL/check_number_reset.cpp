// ResetCheckNumber: the bank chosen, its next check number shown (the slot + 1) and a new
// one stored as the number - 1 in its slot of APVEND record 1, every other byte kept.
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "platform/files/file_locks.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "vendor/QUTL/messages.h"
#include "vendor/QUTL/payables_utilities.h"

namespace qutl {

void PayablesUtilities::ResetCheckNumber() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  SPBORDER(1, 20);
  const std::string& title = Message(mess::kResetCheckTitle);
  PrintAt(3, 25, title);
  PrintAt(4, 25, Repeat(s.lineHorizontal, static_cast<int>(title.size())));
  if (banks_.empty()) {
    // No bank account is set up: there is no check number to show or change.
    SPSPACE(Message(mess::kNoBankAccount), 24, s.promptColor);
    return;
  }
  const Bank* bank = &banks_.front();
  if (banks_.size() > 1) {
    std::vector<std::string> options(1);
    for (const Bank& b : banks_) options.push_back(b.text);
    int choice = 0;
    while (choice < 1) {
      int row = 0, col = 0, count = static_cast<int>(banks_.size());
      choice = 1;
      std::string style;
      SPOPTWIN(row, col, Message(mess::kSelectBank), count, options, style, choice);
      if (style == s.keyF10) return;
    }
    bank = &banks_[choice - 1];
  }
  const int slot = bank->slot;
  const std::string shown = RightJustify(FormatSingleText(checkSlots_[slot - 1] + 1, 6), 6);
  PrintAt(8, 25, Message(mess::kNextCheckNumberIs) + shown);
  if (!Yes(mess::kResetThisNumber, 10, 0, false)) return;
  PrintAt(11, 25, Message(mess::kEnterNextCheckNumber));
  std::string value = records::Trim(shown), key;
  double next = 0;
  for (;;) {
    SPINPUT(11, 50, 6, 0, 1, 0, 0, -1, 6, key, value);
    if (key == s.keyF10) return;
    next = Val(value);
    if (next >= 1) break;
    // No check is numbered 0 or below.
    platform::Beep();
    SPSPACE(Message(mess::kCheckNumberTooLow), 24, s.promptColor);
  }

  platform::LockRecords(kVendorFile, 1, 1);
  std::string control;
  platform::GetRecord(kVendorFile, 1, control);
  records::PutSingle(control, 4 * slot + 1, static_cast<float>(next - 1));
  platform::PutRecord(kVendorFile, 1, control);
  platform::UnlockRecords(kVendorFile, 1, 1);
  ReadControlRecord();
}

}  // namespace qutl
