// The two code fields of QVND, both SPSCROLL lookups: the vendor code prompt on row 24
// ("Enter vendor code:", the code at column 31 and the found vendor's name at column 40) over
// APINDEX, and the account field of row 16 over GLINDEX with the account's name on row 24.
//
// The vendor field browses and steps through APINDEX alone. The vendors added in this run
// lie in the overflow; they are found by typing their code (FindVendor searches APOVER too)
// and the next run's merge brings them into the index. The field is given no second list:
// a second area of APINDEX would be read from records 202 onward, which in a vendor index
// of more than 200 vendors are ordinary entries of the first.
#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "lib/lookup/code_field.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/record_bytes.h"
#include "vendor/QVND/messages.h"
#include "vendor/QVND/vendor_maintenance.h"

namespace qvnd {

bool VendorMaintenance::EnterVendorCode() {
  SharedState& s = Shared();
  s.contextKey.clear();
  code_ = std::string(6, ' ');
  Color(s.textColor, s.backgroundColor);
  const std::string& prompt = Message(mess::kEnterVendorCode);
  const int promptLength = static_cast<int>(prompt.size());
  PrintAt(24, 12, prompt + Message(mess::kCodePromptTail));

  CodeFieldArgs field;
  const std::int16_t vendors = ReadCount16(kVendorIndexFile);
  field.keyLen = 6;
  field.dataLen = 0;
  field.indexFile = kVendorIndexFile;
  field.lastEntry1 = vendors;
  field.row = 24;
  field.col = static_cast<std::int16_t>(promptLength + 14);
  field.displayWidth = 6;
  field.upperCase = 1;
  field.allowBlank = 1;
  field.dataFile = kVendorFile;
  field.descOffset = 6;
  field.descWidth = 30;
  field.descRow = 24;
  field.descCol = static_cast<std::int16_t>(promptLength + 23);
  field.callerType = "QVND";
  field.windowCount1 = vendors;
  field.codeHeading = Message(mess::kCodeHeading);
  field.descHeading = Message(mess::kNameHeading);
  field.searchPrompt = Message(mess::kEnterVendorCode);
  field.code = code_;
  SPSCROLL(field);
  codeExitKey_ = field.exitKey;

  BlankRow24(1, 79);
  code_ = LeftJustify(records::Trim(field.code), 6);
  return !(records::Trim(code_).empty() || code_ == "END   " || codeExitKey_ == s.keyF10);
}

void VendorMaintenance::EnterAccountCode(std::string& account, std::string& exitKey, bool& found,
                                         std::int16_t& record) {
  const SharedState& s = Shared();
  const std::int16_t digits = s.accountDigits >= 1 && s.accountDigits <= 6 ? s.accountDigits : 6;
  const std::int16_t accounts = ReadCount16(kAccountIndexFile);
  CodeFieldArgs field;
  field.keyLen = digits;
  field.dataLen = static_cast<std::int16_t>(6 - digits);
  field.indexFile = kAccountIndexFile;
  field.lastEntry1 = accounts;
  field.row = kAccountRow;
  field.col = kValueColumn;
  field.displayWidth = digits;
  field.upperCase = 1;
  field.allowBlank = 1;
  field.dataFile = kAccountFile;
  field.descOffset = 6;
  field.descWidth = 30;
  field.descRow = 24;
  field.descCol = 21;
  field.callerType = "GL";
  field.windowCount1 = accounts;
  field.codeHeading = Message(mess::kCodeHeading);
  field.descHeading = Message(mess::kDescriptionHeading);
  field.searchPrompt = Message(mess::kEnterAccountNumber);
  field.code = LeftJustify(account, digits);
  SPSCROLL(field);
  exitKey = field.exitKey;
  account = LeftJustify(field.code, 6);
  found = field.found1 != 0 || field.found2 != 0;
  record = field.recordNumber;
}

}  // namespace qvnd
