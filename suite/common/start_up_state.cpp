// Building the start-up shared state (see start_up_state.h).
#include "suite/common/start_up_state.h"

#include <cstdint>

#include "lib/frame/start_up_defaults.h"
#include "lib/print/form_printer_table.h"
#include "platform/clock/clock.h"
#include "suite/common/fiscal_years.h"

namespace {

// Built by length and character, so that code 0 gives a string of one zero byte and not an empty
// one.
std::string Ch(int code) { return std::string(1, static_cast<char>(code)); }

// The default printer: an Epson-compatible model (5) on LPT1 for every form; the print
// routine's set-up changes it per form.
constexpr std::int16_t kDefaultPrinterModel = 5;
constexpr int kForms = 17;

// Sets the control codes for the default model and builds a table of 17 slots of 4 bytes, 68 in
// all. The table is cleared first because the slots are appended.
void FillPrinterDefaults(SharedState& s) {
  s.printerModel = kDefaultPrinterModel;
  s.printerPort = "LPT1";
  s.condensedOn = Ch(15); s.condensedOff = Ch(18);
  s.expandedOn = Ch(14); s.expandedOff = Ch(20);
  s.condensedExpandedOn = Ch(14); s.condensedExpandedOff = Ch(20);
  s.doubleStrikeOn = "\x1bG"; s.doubleStrikeOff = "\x1bH";
  s.twelveCpiOn = "\x1bM"; s.twelveCpiOff = "\x1bP";
  s.formPrinterTable.clear();
  for (int form = 0; form < kForms; ++form) {
    s.formPrinterTable += Ch(kDefaultPrinterModel) + Ch(0);  // model, little-endian
    s.formPrinterTable += Ch(1) + Ch(0);                     // port 1, LPT1
  }
  s.wideReportsCondensed = -1;
  s.pageLength = 66;
}

std::string YesNo(bool flag) { return flag ? "Y" : "N"; }

}  // namespace

// Works on text alone and does not look at the disk. With D mapped to /srv/books, /srv/books/demo
// gives "D" and "demo", and /srv/books itself gives "D" and "\". On false, drive and directory
// keep their old values.
bool DosDataLocation(const std::string& linuxDirectory, const std::map<char, std::string>& driveMap,
                     std::string& drive, std::string& directory) {
  if (linuxDirectory.empty() || linuxDirectory[0] != '/' ||
      linuxDirectory.find('\\') != std::string::npos)
    return false;
  // Trailing slashes go from the path and from each root, so that both spellings of a directory
  // compare equal; a lone "/" is kept.
  std::string path = linuxDirectory;
  while (path.size() > 1 && path.back() == '/') path.pop_back();

  char bestLetter = 0;
  std::size_t bestLength = 0;
  for (const auto& [letter, root] : driveMap) {
    std::string base = root;
    while (base.size() > 1 && base.back() == '/') base.pop_back();
    // A matching start is not enough: the next character must be a slash, or /srv/book would seem
    // to hold /srv/books. The root "/" already ends in its slash and is let through separately.
    bool holds = path == base ||
                 (path.compare(0, base.size(), base) == 0 &&
                  (base == "/" || path[base.size()] == '/'));
    // The >= settles ties: when two letters map to the same directory, the later letter in the map
    // wins.
    if (holds && base.size() >= bestLength) {
      bestLetter = letter;
      bestLength = base.size();
    }
  }
  std::string rest;
  if (bestLetter) {
    rest = bestLength < path.size() ? path.substr(bestLength) : "";
    if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
    drive = std::string(1, bestLetter);
  } else {
    rest = path;
    drive.clear();
  }
  for (char& c : rest)
    if (c == '/') c = '\\';
  // Nothing left under a drive means the drive's root, which needs its own backslash. Other
  // directories on a drive carry no leading one.
  directory = bestLetter && rest.empty() ? "\\" : rest;
  return true;
}

// An empty login is turned away before the lookup, so it cannot fall through to the default level.
std::string AccessLevelOf(const platform::SuiteConfig& config, const std::string& login) {
  if (login.empty()) return "";
  auto found = config.userLevels.find(login);
  return found != config.userLevels.end() ? found->second : config.defaultLevel;
}

std::string TodayAsYymmdd() {
  std::string date = platform::DateText();  // mm-dd-yyyy
  // Takes the last two year digits, the month and the day: 06-15-1991 becomes 910615.
  return date.substr(8, 2) + date.substr(0, 2) + date.substr(3, 2);
}

// Later steps overwrite earlier ones: general defaults, then printer defaults, then the configured
// form printers, then the company's values. WriteFormSlot therefore needs the table that
// FillPrinterDefaults has built.
SharedState StartUpState(const platform::SuiteConfig& config,
                         const platform::CompanyConfig& company, const std::string& level,
                         const std::string& accountingDate, const std::string& stationId) {
  SharedState s;
  FillStartUpDefaults(s);
  FillPrinterDefaults(s);
  // A printer set per form in the configuration outlasts the run, as the set-up's did.
  for (const auto& [form, printer] : config.formPrinters)
    WriteFormSlot(s.formPrinterTable, form, {printer.model, printer.port});
  s.countryCode = company.countryCode;
  s.companyName = company.name;
  s.dateOrder = company.dateOrder;
  s.accountDigits = static_cast<std::int16_t>(company.accountDigits);
  s.jobCostInstalled = YesNo(company.jobCostInstalled);
  s.purchaseOrdersInstalled = YesNo(company.purchaseOrdersInstalled);
  s.inventoryInstalled = YesNo(company.inventoryInstalled);
  s.multiLocationInventory = YesNo(company.multiLocationInventory);
  s.longCodeMode = "N";
  s.inventorySettings = std::string(16, ' ');  // no location, no serial or batch tracking
  DosDataLocation(company.dataDirectory, config.driveMap, s.dataDrive, s.dataDirectory);
  // Takes the Linux path, while the state carries the DOS form of the same directory.
  ReadFiscalYears(company.dataDirectory, s);
  s.accountingDate = accountingDate;
  // Must follow ReadFiscalYears, because the period is reckoned from the years it stored.
  s.currentPeriod = static_cast<std::int16_t>(FiscalPeriodOf(accountingDate, s));
  s.stationId = stationId;
  s.passwordLevel = level;
  s.fileWaitSeconds = 0;
  return s;
}
