// Check numbering from the bank's slot.
#include "payments/posting/check_numbers.h"

#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

namespace payments {
namespace {

// Hands out check numbers by adding one to the last number in a bank's slot and storing the result
// back. AssignCheckNumbers numbers a whole grid, PaymentCheckNumber a single transaction, and both
// go back to 1 after this highest number. Reading and storing are separate file accesses without a
// lock here, so the caller must hold one across them.
constexpr int kHighestCheck = 999998;

records::VendorControlRecord ReadControl() {
  std::string bytes;
  platform::GetRecord(kVendorFile, 1, bytes);
  return records::VendorControlRecord::Decode(bytes);
}

// The slot's number: blank bytes give 0, else the whole part of (the single + 0.5).
int SlotNumber(const records::VendorControlRecord& control, int slot) {
  if (control.CheckSlotBlank(slot)) return 0;
  return static_cast<int>(std::floor(control.lastCheckNumbers[slot - 1] + 0.5));
}

void StoreSlot(int slot, int number) {
  records::VendorControlRecord control = ReadControl();
  // Slots count from 1, the array from 0. A single holds whole numbers of this size exactly.
  control.lastCheckNumbers[slot - 1] = static_cast<float>(number);
  platform::PutRecord(kVendorFile, 1, control.Encode());
}

}  // namespace

std::string CheckText(int number) { return RightJustify(NumberText(static_cast<double>(number)), 6); }

void AssignCheckNumbers(std::vector<records::PaymentSelectionRow>& rows,
                        const std::string& entry, int bankSlot, bool reportRun,
                        const std::function<void(int)>& show) {
  double typed = Val(entry);
  // n is the number before the first check: typing 500 gives 499, which the loop raises to 500.
  int n = typed >= 1 ? static_cast<int>(typed) - 1 : SlotNumber(ReadControl(), bankSlot);
  std::string text, previousVendor;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    // Only neighbouring rows are compared, so a vendor's rows must stand together to share one
    // check.
    if (i == 0 || rows[i].vendorCode != previousVendor) {
      if (n < 0 || n >= kHighestCheck + 1) n = 0;
      n += 1;
      if (n >= kHighestCheck + 1) n = 1;
      if (!reportRun) {
        if (show) show(n);
        StoreSlot(bankSlot, n);
      }
      text = CheckText(n);
    }
    previousVendor = rows[i].vendorCode;
    rows[i].checkNumber = text;
  }
}

std::string PaymentCheckNumber(const std::string& entry, double amount, int bankSlot,
                               const std::function<void(int)>& show) {
  // A zero amount uses up no number, even with "NEXT #".
  if (records::TrimRight(entry) != "NEXT #" || amount == 0) return RightJustify(entry, 6);
  records::VendorControlRecord control = ReadControl();
  int n = control.CheckSlotBlank(bankSlot) ? 1 : SlotNumber(control, bankSlot) + 1;
  // A slot at 999998 gives 999999 here and so starts again at 1.
  if (n < 1 || n >= kHighestCheck + 1) n = 1;
  if (show) show(n);
  StoreSlot(bankSlot, n);
  return CheckText(n);
}

}  // namespace payments
