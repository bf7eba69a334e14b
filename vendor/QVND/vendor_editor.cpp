// StartNewVendor and EditVendor: the editor walks the rows of a working copy of the form's
// values, asks "Are the entries correct" past the last row, and saves.
#include <string>

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "records/vendor_files.h"
#include "vendor/QVND/messages.h"
#include "vendor/QVND/vendor_maintenance.h"

namespace qvnd {
namespace {

// Compares with the stored letters, so a typed "P" would not pass; EditCurrency has already turned
// it into "B".
bool IsKnownCurrency(const std::string& currency) {
  return currency == "U" || currency == "C" || currency == "B";
}

}  // namespace

// The change mark is set before editing, so EndRun merges the overflow even when the new vendor is
// given up.
void VendorMaintenance::StartNewVendor() {
  vendorsChanged_ = true;
  vendorRecord_ = 0;
  values_ = NewVendorValues(Shared().countryCode);
  ShowVendor();
  EditVendor(true);
}

// Works on a copy, so giving up leaves values_ as it was; only SaveVendor receives the edits.
void VendorMaintenance::EditVendor(bool isNew) {
  FormValues working = values_;
  int row = kFirstFormRow;
  for (;;) {
    // The last row is worked out anew on each pass because the currency can change on the way: 17
    // becomes 18 when "U" turns into "C".
    while (row <= LastFormRow(working[kCurrencyRow])) {
      std::string key = EditField(row, working);
      row = NextRow(row, key, working);
    }
    // A currency that names none (a new vendor of another country) must be entered first.
    if (!IsKnownCurrency(working[kCurrencyRow])) {
      row = kCurrencyRow;
      continue;
    }
    std::int16_t col = 0;
    std::string answer;
    SPYESNO(Message(mess::kEntriesCorrect), 24, col, 1, answer, 0);
    if (answer != "Y") {
      col = 0;
      SPYESNO(Message(mess::kSameVendorAgain), 24, col, 1, answer, 0);
      BlankRow24(5, 75);
      if (answer == "Y") {
        row = kFirstFormRow;
        continue;
      }
      break;
    }
    BlankRow24(5, 75);
    SaveVendor(isNew, working);
    ClearVendorValues();
    break;
  }
  OpenVendorFile();
  records::OpenVendorOverflow();
}

// A row past the last one means done: with "U", Enter on row 17 or F10 on any row gives 18, which
// ends EditVendor's row loop. Up stops at row 3, and an unlisted key keeps the row, so the same
// field is edited again.
int VendorMaintenance::NextRow(int row, const std::string& key, const FormValues& working) const {
  const SharedState& s = Shared();
  const int last = LastFormRow(working[kCurrencyRow]);
  if (key == s.keyUp) return row > kFirstFormRow ? row - 1 : kFirstFormRow;
  if (key.empty() || key == s.keyDown) return row + 1;
  if (key == s.keyHome) return kFirstFormRow;
  if (key == s.keyEnd) return last;
  if (key == s.keyF10) return last + 1;
  return row;
}

void VendorMaintenance::SaveVendor(bool isNew, const FormValues& working) {
  records::VendorRecord fields = FieldsOfValues(code_, working);
  if (isNew) {
    if (records::AddVendor(fields, addedVendors_) == 0) {
      platform::Beep();
      SPSPACE(Message(mess::kAddedByAnotherUser), 24, Shared().promptColor);
    }
    return;
  }
  // After a refusal EditVendor still clears the form and ends, so the edits are gone and must be
  // typed again.
  if (!records::SaveVendorRecord(vendorRecord_, fields, false)) {
    platform::Beep();
    SPSPACE(Message(mess::kChangedByAnotherUser), 24, Shared().promptColor);
  }
}

}  // namespace qvnd
