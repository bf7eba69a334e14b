// RunPayablesUtilities: the start (bank list, system parameters, the run's files), the menu
// loop, the help screens, and the ways out to MENU, the master menu and QFRM.
#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/frame/run_time_error_handler.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/menu/action_menu.h"
#include "lib/screen/drawing.h"
#include "lib/screen/frames.h"
#include "lib/screen/screen.h"
#include "lib/shell/file_closing.h"
#include "platform/clock/clock.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "records/account_lookup.h"
#include "records/parameter_reading.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/system_parameters.h"
#include "records/vendor_records.h"
#include "vendor/QUTL/messages.h"
#include "vendor/QUTL/payables_utilities.h"

namespace qutl {
namespace {

// The same number as kHeadFile, so BuildBankList has to close GLSPACCT before OpenRunWorkFiles
// opens QUTL2 under it.
constexpr int kSpecialAccountsFile = 11;  // while the bank list is built
// 8 bytes of balance, 6 of date and two 2-byte record numbers make 18. The removal of paid
// invoices opens the same file with its own constant, so the two must agree.
constexpr int kGroupLength = 18;
// Two 2-byte record numbers, again matching the constant in the removal of paid invoices.
constexpr int kHeadLength = 4;

// The names end in the run tag, so SetRunTag must have run first; Leave builds the same names to
// delete the files.
void OpenRunWorkFiles() {
  OpenWorkFile(kGroupFile, "QUTL1" + Shared().runTag, kGroupLength);
  OpenWorkFile(kHeadFile, "QUTL2" + Shared().runTag, kHeadLength);
}

}  // namespace

// Does not return: each way out goes through Leave, while a finished job falls back into the loop,
// which clears the screen and draws the menu again.
void PayablesUtilities::RunPayablesUtilities() {
  StartUp();
  SharedState& s = Shared();
  // Asked for from outside, the removal of paid invoices runs alone and the menu is never drawn.
  if (s.menuRequest == "1") {
    RemovePaidInvoices();
    Leave("MENU", mess::kReturningToMenu);
  }
  const std::vector<std::string> menu = SectionTexts("DMNU");
  const std::string title = menu.size() > 1 ? menu[1] : "";
  // Element 0 stays empty because the choices count from 1: menu[2] becomes items[1], and the
  // count passed on is the size less 1.
  std::vector<std::string> items(1);
  for (std::size_t i = 2; i < menu.size(); ++i) items.push_back(menu[i]);
  for (;;) {
    Color(s.textColor, s.backgroundColor);
    Cls();
    int count = static_cast<int>(items.size()) - 1;
    std::string key, choice;
    SPMENWIN(count, title, items, key, choice);
    if (key == s.keyF10 || choice == "6") Leave("MENU", mess::kReturningToMenu);
    if (choice == "M") {
      // The target is MENU here as well; only the request left in the shared state and the leaving
      // text tell this way out from F10 or choice 6.
      s.menuRequest = "QHUBLIST";
      Leave("MENU", mess::kLoadingMasterMenu);
    }
    if (choice == "1") RemoveDeletedVendors();
    if (choice == "2") ResetCheckNumber();
    if (choice == "3") ResetKeyVendorAmounts();
    if (choice == "4") Leave("QFRM", mess::kGoingToCheckForms);
    if (choice == "5") ResetOneVendor();
  }
}

// The order matters: the run tag before the work files named after it, the account files before
// the bank list that looks names up in them, and APVEND before its control record is read.
void PayablesUtilities::StartUp() {
  SetRunTag("QUTL", platform::TimeText());
  OpenAccountIndex();
  OpenAccountFile();
  BuildBankList();
  ReadSystemParameters();
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  OpenRunWorkFiles();
  ReadControlRecord();
}

void PayablesUtilities::BuildBankList() {
  OpenDataFile(kSpecialAccountsFile, "GLSPACCT", records::kSpecialAccountRecordLength);
  // Adds one bank under its check-number slot. A blank account, one already listed or one not
  // found in the account file adds nothing, so banks_ can end up empty or with gaps in its slots.
  auto bank = [&](int record, int slot) {
    std::string account = records::ReadSpecialAccount(kSpecialAccountsFile, record);
    if (records::TrimRight(account).empty()) return;
    // The account is the text up to the first space. The first slot listed wins: when banks 1 and
    // 2 name the same account, only slot 1 is offered.
    for (const Bank& b : banks_)
      if (b.text.substr(0, b.text.find(' ')) == records::TrimRight(account)) return;
    std::int16_t found = records::FindAccountRecord(LeftJustify(account, 6));
    if (found <= 0) return;
    std::string name = records::TrimRight(records::ReadAccountRecord(found).accountName);
    banks_.push_back({records::TrimRight(account) + " " + name, slot});
  };
  bank(records::special_account::kBank1, 1);
  bank(records::special_account::kBank2, 2);
  bank(records::special_account::kBank3, 3);
  // The payroll bank, unless it is one of the three: its checks then use that one's slot.
  bank(records::special_account::kPayrollBank, 4);
  platform::CloseFile(kSpecialAccountsFile);
}

// Fills the divisions and fiscal years of the shared state; the file is open only while this runs.
void PayablesUtilities::ReadSystemParameters() {
  SharedState& s = Shared();
  constexpr int kSysParamFile = 2;
  OpenDataFile(kSysParamFile, "SYSPARAM", records::kSystemParameterRecordLength);
  // An empty parameter file is allowed: no divisions and no years, rather than reads past its end.
  if (platform::FileLength(kSysParamFile) <= 0) {
    s.divisionCount = 0;
    s.lastFiscalYear.clear();
    s.thisFiscalYear.clear();
    s.nextFiscalYear.clear();
    platform::CloseFile(kSysParamFile);
    return;
  }
  std::string record;
  platform::GetRecord(kSysParamFile, records::sysparam::kParameterCount, record);
  // The division table holds 34: a larger count would run past it.
  s.divisionCount = std::clamp<std::int16_t>(records::GetInt16(record, 1), 0,
                                             records::kMaxDivisionRecords);
  // In the order of the records from kLastYear on, so that y picks both the record and the string
  // it fills.
  std::string* years[] = {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
  for (int y = 0; y < 3; ++y) {
    platform::GetRecord(kSysParamFile, records::sysparam::kLastYear + y, record);
    // A record that does not begin with '@' is passed over, and the year keeps what the shared
    // state already held.
    if (record.empty() || record[0] != '@') continue;
    // A year's code names the purchase-history file that a reset deletes.
    if (std::string damage = records::FiscalYearRecord::Decode(record).Damage(); !damage.empty())
      RaiseDamagedFile(kSysParamFile, "fiscal year record " +
                                          std::to_string(records::sysparam::kLastYear + y) +
                                          ": " + damage);
    else
      *years[y] = record;
  }
  // Divisions count from 1 in the table, so division 1 comes from record kFirstDivision itself.
  for (int d = 1; d <= s.divisionCount; ++d) {
    platform::GetRecord(kSysParamFile, records::sysparam::kFirstDivision + d - 1, record);
    s.divisionTable[d] = record;
  }
  platform::CloseFile(kSysParamFile);
}

// Record 1 of APVEND holds the last number used per slot, slot 1 in element 0. ResetCheckNumber
// calls this again after its write, so that the next display starts from the stored value: 1041
// stored is shown as 1042.
void PayablesUtilities::ReadControlRecord() {
  std::string control;
  platform::GetRecord(kVendorFile, 1, control);
  checkSlots_ = records::VendorControlRecord::Decode(control).lastCheckNumbers;
}

// The error handler gets the target's name before anything is closed, so an error from here on is
// reported under the next program.
void PayablesUtilities::Leave(const std::string& target, int leaveText) {
  SharedState& s = Shared();
  ProgramErrorHandler().programName = target + s.programSuffix;
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 1, std::string(79, ' '));
  // Both work files of the run exist, so that both go; no other file is touched.
  SPCLOSE();
  // Opened again only to be deleted: the second SPCLOSE must come before DeleteFile, which needs
  // them closed.
  OpenRunWorkFiles();
  SPCLOSE();
  for (const char* name : {"QUTL1", "QUTL2"})
    platform::DeleteFile(BuildWorkFileName(name + s.runTag));
  frame_.Exit(target, Message(leaveText));
}

void PayablesUtilities::ShowHelpScreen(const std::string& section) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  SPBORDER(1, 20);
  const std::vector<std::string> lines = SectionTexts(section);
  const std::string title = lines.size() > 1 ? lines[1] : "";
  // Centres the title: 20 characters give (80 - 20) / 2 + 2 = 32. Halves go to the even column, so
  // 19 characters (32.5) and 21 (31.5) also start at 32.
  const int col = RoundHalfEven((80.0 - static_cast<double>(title.size())) / 2 + 2);
  PrintAt(3, col, title);
  PrintAt(4, col, Repeat(s.lineHorizontal, static_cast<int>(title.size())));
  struct Place {
    int row, col;
    bool prompt;
  };
  std::vector<Place> places;
  if (section == "EXP1" || section == "EXP2") {
    places = {{6, 8, false}, {7, 8, false}, {9, 8, false}, {10, 8, false},
              {12, 8, true}, {13, 8, true}, {14, 8, true}, {15, 8, true}};
  } else {
    // Sections other than EXP1 to EXP3 start at column 5, and only their first two lines are
    // shown.
    int column = section == "EXP3" ? 10 : 5;
    places = {{6, column, false}, {7, column, false}};
  }
  // lines[0] is unused and lines[1] is the title, so place i takes lines[i + 2]. The shorter of
  // the two lists ends the loop.
  for (std::size_t i = 0; i < places.size() && i + 2 < lines.size(); ++i) {
    Color(places[i].prompt ? s.promptColor : s.textColor, s.backgroundColor);
    PrintAt(places[i].row, places[i].col, lines[i + 2]);
  }
  Color(s.textColor, s.backgroundColor);
  platform::Beep();
}

std::vector<std::string> PayablesUtilities::SectionTexts(const std::string& section) const {
  // The title (or the menu's) first, then as many lines as the header counts.
  const auto& numbers = frame_.Block().Section(section).headerNumbers;
  // One more than the header's number, for the title: a header of 5 asks for 6 lines. Without
  // header numbers none are asked for.
  int count = numbers.empty() ? 0 : numbers[0] + 1;
  std::vector<std::string> lines = frame_.Block().Lines(section, count);
  for (std::size_t i = 1; i < lines.size(); ++i) lines[i] = GetListField(lines[i], 1);
  return lines;
}

// Anything but "Y" counts as no, so a caller goes ahead only on a clear yes.
bool PayablesUtilities::Yes(int message, int row, int colour, bool erase) {
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(Message(message), static_cast<std::int16_t>(row), col, erase ? 1 : 0, answer,
          static_cast<std::int16_t>(colour));
  return answer == "Y";
}

void PayablesUtilities::Beeps(int count) {
  for (int i = 0; i < count; ++i) platform::Beep();
}

void PayablesUtilities::RefuseWhileNotMerged() {
  SPSPACE(Message(mess::kOverflowNotMerged), 24, Shared().promptColor);
}

}  // namespace qutl
