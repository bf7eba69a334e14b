// The access table and its check.
#include "lib/access/access_check.h"

#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"

namespace {

struct AccessRow {
  const char* code;
  const char* levels;
};

// In the stored order, ended by the end pair.
constexpr AccessRow kAccessTable[] = {
    {"QAGE", "98765"},      {"QPRE", "9876"},      {"QFRM", "98"},    {"QCHK", "9876"},
    {"QREG", "98765"},      {"QDSC", "98765"},     {"QLED", "98765"}, {"QEDGESETS", "9876"},
    {"QLST", "987654321"},  {"QPAN", "98765"},     {"QANN", "98765"}, {"QPST", "98765"},
    {"QPAY", "9876"},       {"QVEW", "98765432"},  {"QVND", "98765"}, {"QUTL", "98"},
    {"QLBL", "987654321"},  {"@@@@", "@@@@"},
};

}  // namespace

void SPACCESS(std::string_view programCode, std::string& levels) {
  const AccessRow* row = kAccessTable;
  while (programCode != row->code && std::string_view(row->code) != "@@@@") ++row;
  levels = row->levels;
  if (levels == "@@@@") return;
  // A level is one character; a longer text would otherwise pass as a run of listed levels.
  const std::string& level = Shared().passwordLevel;
  if (level.size() == 1 && levels.find(level) != std::string::npos) return;
  Cls();
  platform::Beep();
  SPSPACE("User is not authorized to use this routine.", 12, Shared().promptColor);
  levels = "@@@@";
}
