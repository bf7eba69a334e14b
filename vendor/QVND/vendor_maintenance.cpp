// RunVendorMaintenance: the start (form, files, the set-up of an empty vendor master), the
// loop of vendor codes, and the end with the merge of the overflow and the way back to MENU.
#include "vendor/QVND/vendor_maintenance.h"

#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/memo/memo_editor.h"
#include "lib/menu/option_window.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "records/record_bytes.h"
#include "vendor/QVND/messages.h"
#include "records/record_reads.h"

namespace qvnd {

void VendorMaintenance::RunVendorMaintenance() {
  SetMemoEditor(&EditContextMemo);
  PaintForm();
  OpenVendorMasterFiles();
  records::FinishVendorMerge();
  if (ReadCount16(kVendorIndexFile) <= 0) SetUpEmptyVendorFiles();
  while (EnterVendorCode()) {
    if (code_ == records::kDeletedVendorCode) {
      // The mark of deleted vendors is no code: its overflow entries are not vendors.
      platform::Beep();
      continue;
    }
    ShowCodeInHand();
    records::VendorLocation at = records::FindVendor(code_);
    if (at.found) {
      HandleVendorOnFile(at);
    } else {
      OfferToAddVendor();
    }
  }
  EndRun();
}

void VendorMaintenance::OpenVendorMasterFiles() {
  OpenVendorFile();
  OpenVendorIndex();
  records::OpenVendorOverflow();
  OpenAccountIndex();
  OpenAccountFile();
}

void VendorMaintenance::SetUpEmptyVendorFiles() {
  switch (records::SetUpVendorFiles()) {
    case records::VendorSetUp::kCashVendorSetUp:
      SPSPACE(Message(mess::kCashVendorSetUp), 24, Shared().promptColor);
      break;
    case records::VendorSetUp::kIndexRebuilt:
      SPSPACE(Message(mess::kIndexRebuilt), 24, Shared().promptColor);
      break;
    case records::VendorSetUp::kAlreadySetUp:
      break;
  }
}

void VendorMaintenance::HandleVendorOnFile(const records::VendorLocation& at) {
  vendor_ = records::ReadVendorRecord(at.record);
  vendorRecord_ = at.record;
  Shared().contextKey = "@AP" + code_;
  values_ = ValuesOfVendor(vendor_);
  ShowVendor();

  std::vector<std::string> options{"", Message(mess::kUpdateThisVendor),
                                   Message(mess::kDeleteThisVendor), Message(mess::kNoChange)};
  int row = 0, col = 0, count = 3, choice = 1;
  std::string style = codeExitKey_;
  SPOPTWIN(row, col, Message(mess::kOptionTitle), count, options, style, choice);
  if (choice == 1) {
    EditVendor(false);
  } else if (choice == 2) {
    DeleteVendorInHand(at);
  }
  ClearVendorValues();
}

void VendorMaintenance::DeleteVendorInHand(const records::VendorLocation& at) {
  const SharedState& s = Shared();
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(Message(mess::kCertainToDelete), 24, col, 1, answer, s.promptColor);
  if (answer != "Y") return;
  if (RoundAmount(records::SumVendorLedger(at.record), 2) != 0) {
    platform::Beep();
    SPSPACE(Message(mess::kStillActive), 24, s.promptColor);
    return;
  }
  if (vendor_.purchaseRecordLastYear > 0 || vendor_.purchaseRecordThisYear > 0 ||
      vendor_.purchaseRecordNextYear > 0) {
    col = 0;
    SPYESNO(Message(mess::kHistoryWillBeLost), 24, col, 1, answer, s.promptColor);
    if (answer != "Y") return;
  }
  if (!records::DeleteVendor(at.inSortedIndex, at.entry, at.record, addedVendors_)) {
    platform::Beep();
    SPSPACE(Message(mess::kChangedByAnotherUser), 24, s.promptColor);
    return;
  }
  vendorsChanged_ = true;
}

void VendorMaintenance::OfferToAddVendor() {
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(Message(mess::kNotOnFileAddIt), 24, col, 1, answer, Shared().promptColor);
  if (answer != "Y") return;
  StartNewVendor();
  // A new vendor left without saving must not stay on the form as if it were on file.
  ClearVendorValues();
}

// A run merges whenever the overflow holds entries, also those that a run stopped before
// its end left behind, so that no vendor stays unseen by the other programs.
void VendorMaintenance::EndRun() {
  records::OpenVendorOverflow();
  if (vendorsChanged_ || ReadCount16(records::kVendorOverflowFileNumber) > 0) MergeOverflow();
  Shared().contextKey = "";
  BlankRow24(5, 70);
  frame_.Exit("MENU", Message(mess::kReturningToMenu));
}

void VendorMaintenance::MergeOverflow() {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(24, 20, Message(mess::kShufflingIndices));
  records::MergeVendorOverflow(addedVendors_, [](int pass, const std::string& key) {
    PrintAt(24, 45, std::to_string(pass));
    PrintAt(24, 55, LeftJustify(key, 6));
  });
}

}  // namespace qvnd
