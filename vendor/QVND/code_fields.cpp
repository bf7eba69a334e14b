// The two code fields of QVND: the vendor code prompt on row 24 ("Enter vendor code:", the
// code at column 31, the found vendor's name at column 40) and the account field of row 16.
#include <string>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "vendor/QVND/messages.h"
#include "vendor/QVND/vendor_maintenance.h"

namespace qvnd {
namespace {

std::string Trim(const std::string& text) {
  std::size_t first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

}  // namespace

bool VendorMaintenance::EnterVendorCode() {
  SharedState& s = Shared();
  s.contextKey.clear();
  code_ = std::string(6, ' ');
  Color(s.textColor, s.backgroundColor);
  const std::string prompt = Message(mess::kEnterVendorCode);
  PrintAt(24, 12, prompt + Message(mess::kCodePromptTail));
  int col = 12 + static_cast<int>(prompt.size()) + 2;
  SPINPUT(24, col, 6, 1, 0, 0, 0, -1, 6, codeExitKey_, code_);
  BlankRow24(1, 79);
  code_ = LeftJustify(Trim(code_), 6);
  return !(Trim(code_).empty() || code_ == "END   " || codeExitKey_ == s.keyF10);
}

void VendorMaintenance::EnterAccountCode(std::string& account, std::string& exitKey, bool& found,
                                         std::int16_t& record) {
  SPINPUT(kAccountRow, kValueColumn, 6, 1, 0, 0, 0, -1, 6, exitKey, account);
  account = LeftJustify(account, 6);
  record = records::TrimRight(account).empty() ? 0 : records::FindAccountRecord(account);
  found = record > 0;
}

}  // namespace qvnd
