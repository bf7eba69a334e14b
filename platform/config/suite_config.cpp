// The suite configuration file: reading, writing and the text form.
//
//   # Quorvane suite configuration
//   [company DEMO]
//   name = Demo Company
//   data = /home/ann/.config/quorvane/DEMO
//   country = U
//   date-order = 2
//   account-digits = 4
//   modules = job-cost purchase-orders
//
//   [drives]
//   D = /home/ann/.config/quorvane
//
//   [ports]
//   LPT1 = /home/ann/.config/quorvane/LPT1.PRN
//   LPT2 = |lp -d office
//
//   [users]
//   ann = 9
//
//   [user-printer]
//   condensedOn = 1B 0F
//   condensedOff = 12
//
//   [printers]
//   1 = 14 LPT2        # form 1 (reports): model 14, the word processing printer, on LPT2
#include "platform/config/suite_config.h"

#include <pwd.h>
#include <unistd.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

// Trimming the carriage return lets a file with CR LF line ends read like any other.
std::string Trim(const std::string& text) {
  auto begin = text.find_first_not_of(" \t\r");
  if (begin == std::string::npos) return "";
  auto end = text.find_last_not_of(" \t\r");
  return text.substr(begin, end - begin + 1);
}

// Joins a relative path to the base and tidies it as text alone, so the directory need not exist:
// "../DEMO" under "/srv/suite" gives "/srv/DEMO". With an empty base the path stays relative.
std::string Resolve(const std::string& path, const std::string& base) {
  if (path.empty() || path[0] == '/' || base.empty()) return path;
  return (fs::path(base) / path).lexically_normal().string();
}

bool IsLevel(const std::string& text) {
  return text.size() == 1 && text[0] >= '1' && text[0] <= '9';
}

bool IsPortName(const std::string& name) {
  return name.size() == 4 && (name.compare(0, 3, "LPT") == 0 || name.compare(0, 3, "COM") == 0) &&
         name[3] >= '1' && name[3] <= '4';
}

constexpr const char* kControlStringNames[] = {
    "condensedOn",         "condensedOff",         "expandedOn",     "expandedOff",
    "condensedExpandedOn", "condensedExpandedOff", "doubleStrikeOn", "doubleStrikeOff",
    "twelveCpiOn",         "twelveCpiOff"};

bool IsControlStringName(const std::string& name) {
  for (const char* known : kControlStringNames)
    if (name == known) return true;
  return false;
}

// Bytes are two hex digits each, set apart by blanks: "1B 0F" gives two bytes, while "1B0F" is
// refused. Empty text gives no bytes and succeeds. On failure the bytes read so far remain in the
// output, so the caller must not use it then.
bool ParseHexBytes(const std::string& text, std::string& bytes) {
  std::istringstream in(text);
  std::string pair;
  while (in >> pair) {
    if (pair.size() != 2 || !std::isxdigit(static_cast<unsigned char>(pair[0])) ||
        !std::isxdigit(static_cast<unsigned char>(pair[1])))
      return false;
    bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  }
  return true;
}

// The reverse of ParseHexBytes. The loop variable is unsigned so that a byte from 80 up does not
// become a negative index: 1B splits into 1 and 11, giving "1B".
std::string HexBytes(const std::string& bytes) {
  static const char digits[] = "0123456789ABCDEF";
  std::string text;
  for (unsigned char c : bytes) {
    if (!text.empty()) text += ' ';
    text += digits[c >> 4];
    text += digits[c & 15];
  }
  return text;
}

// The printer ports by number, as the print routine's port menu counts them.
constexpr const char* kPrinterPorts[] = {"LPT1",   "LPT2",   "LPT3",     "LPT4",
                                         "COM1",   "COM2",   "COM3",     "COM4",
                                         "LOCAL1", "LOCAL2", "NETWORK1", "NETWORK2"};

// "model port" of a [printers] line: a model 1-16 or 99, a port by name or number 1-12.
std::optional<SuiteConfig::FormPrinterSetting> ParseFormPrinter(const std::string& value) {
  std::istringstream in(value);
  std::string model, port, rest;
  // Exactly two words are accepted; a third one makes the line wrong.
  if (!(in >> model >> port) || (in >> rest)) return std::nullopt;
  // Returns 0 for anything that is not a number in the range, which works as the failure mark
  // because both ranges start at 1. The limit of two digits, checked first, keeps stoi from
  // throwing.
  auto number = [](const std::string& text, int low, int high) -> int {
    if (text.empty() || text.size() > 2 ||
        text.find_first_not_of("0123456789") != std::string::npos)
      return 0;
    int n = std::stoi(text);
    return n >= low && n <= high ? n : 0;
  };
  SuiteConfig::FormPrinterSetting setting;
  setting.model = model == "99" ? 99 : number(model, 1, 16);
  setting.port = number(port, 1, 12);
  // Runs only while the port is still 0, so a number wins and a name is looked up otherwise:
  // "LPT2" is at index 1 and becomes port 2.
  for (int p = 0; p < 12 && setting.port == 0; ++p)
    if (port == kPrinterPorts[p]) setting.port = p + 1;
  if (setting.model == 0 || setting.port == 0) return std::nullopt;
  return setting;
}

// Ties a word of the modules line to the flag it sets. Reading and writing both go through the
// table below, so a new module needs a flag and one row there.
struct ModuleFlag {
  const char* word;
  bool CompanyConfig::*flag;
};
constexpr ModuleFlag kModules[] = {
    {"job-cost", &CompanyConfig::jobCostInstalled},
    {"purchase-orders", &CompanyConfig::purchaseOrdersInstalled},
    {"inventory", &CompanyConfig::inventoryInstalled},
    {"multi-location", &CompanyConfig::multiLocationInventory},
};

// One "key = value" line of a company section; "" when it is right, else the complaint.
std::string SetCompanyField(CompanyConfig& company, const std::string& key,
                            const std::string& value, const std::string& base) {
  if (key == "name") {
    company.name = value;
  } else if (key == "data") {
    if (value.empty()) return "the data directory is empty";
    company.dataDirectory = Resolve(value, base);
  } else if (key == "country") {
    if (value != "U" && value != "C" && value != "B" && value != "F")
      return "the country letter must be U, C, B or F";
    company.countryCode = value;
  } else if (key == "date-order") {
    if (value.size() != 1) return "the date order is one character (2, 3 or 1)";
    company.dateOrder = value;
  } else if (key == "account-digits") {
    if (value.size() != 1 || value[0] < '1' || value[0] > '6')
      return "the account digits are 1 to 6";
    company.accountDigits = value[0] - '0';
  } else if (key == "modules") {
    // The line is the complete list, so the flags are cleared first: "modules =" with nothing
    // after it turns all of them off, and a repeated line replaces the earlier one.
    for (const auto& module : kModules) company.*(module.flag) = false;
    std::istringstream words(value);
    std::string word;
    while (words >> word) {
      bool known = false;
      for (const auto& module : kModules) {
        // Sets the company's flag and known together.
        if (word == module.word) company.*(module.flag) = known = true;
      }
      if (!known) return "unknown module \"" + word + "\"";
    }
  } else {
    return "unknown company setting \"" + key + "\"";
  }
  return "";
}

}  // namespace

// A variable that is set but empty counts as not set. Without HOME the home directory comes from
// the password entry of the effective user.
std::string SuiteConfigPath() {
  if (const char* path = std::getenv("QUORVANE_CONFIG"); path && *path) return path;
  std::string home;
  if (const char* h = std::getenv("HOME"); h && *h) {
    home = h;
  } else if (const passwd* user = getpwuid(geteuid())) {
    home = user->pw_dir;
  }
  return home + "/.config/quorvane/quorvane.cfg";
}

namespace {
std::optional<SuiteConfig>& Loaded() {
  static std::optional<SuiteConfig> config;
  return config;
}
}  // namespace

// Reads the file on the first call and keeps the result. If the file is missing or wrong, the
// default configuration is kept in its place and the file is not tried again. The path is filled
// in either way, so the caller knows where the file belongs.
const SuiteConfig& Config() {
  auto& loaded = Loaded();
  if (!loaded) {
    SuiteConfig config;
    std::string error;
    if (!LoadSuiteConfig(SuiteConfigPath(), config, error)) config = SuiteConfig{};
    config.path = SuiteConfigPath();
    loaded = std::move(config);
  }
  return *loaded;
}

// Called before the first Config(), this keeps the file from being read at all.
void SetConfig(SuiteConfig config) { Loaded() = std::move(config); }

namespace {
// Where a comment begins: a "#" at the start of the line or after a blank, so that a path
// holding "#" is read whole; a "|command" keeps every "#" of its own.
std::size_t CommentStart(const std::string& line) {
  // Without a "|" command is npos, larger than any position, and the loop ends when no "#" is
  // left. A "#" that starts a comment before the "|" still cuts the line, command included.
  std::size_t command = line.find('|');
  for (std::size_t at = line.find('#'); at < command; at = line.find('#', at + 1))
    if (at == 0 || line[at - 1] == ' ' || line[at - 1] == '\t') return at;
  return line.size();
}
}  // namespace

bool ParseSuiteConfig(const std::string& text, SuiteConfig& config, std::string& error,
                      const std::string& baseDirectory) {
  // Everything is read into a separate object and moved to config at the end, so a failure leaves
  // the caller's configuration as it was. The path is carried over because the text does not hold
  // it.
  SuiteConfig parsed;
  parsed.path = config.path;
  enum class Section { None, Company, Drives, Ports, Users, UserPrinter, Printers } section =
      Section::None;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  // Reads number by reference and so names the line being read; the check after the loop names the
  // last line of the text.
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(number) + ": " + why;
    return false;
  };
  while (std::getline(lines, line)) {
    ++number;
    // The comment goes before the trimming, so the blanks in front of it go too, a section line
    // may carry one, and a line that is all comment ends up empty.
    line.resize(CommentStart(line));
    line = Trim(line);
    if (line.empty()) continue;
    if (line.front() == '[') {
      // A lone "[" fails here, so the substr below always has at least the two brackets to remove.
      if (line.back() != ']') return fail("a section name ends in ]");
      std::string name = Trim(line.substr(1, line.size() - 2));
      if (name == "drives") {
        section = Section::Drives;
      } else if (name == "ports") {
        section = Section::Ports;
      } else if (name == "users") {
        section = Section::Users;
      } else if (name == "user-printer") {
        section = Section::UserPrinter;
      } else if (name == "printers") {
        section = Section::Printers;
      } else if (name.compare(0, 8, "company ") == 0 && !Trim(name.substr(8)).empty()) {
        std::string code = Trim(name.substr(8));
        // A company may appear once, whereas the other sections may be opened again and add to
        // what they hold, a repeated key replacing the earlier value.
        for (const auto& company : parsed.companies)
          if (company.code == code) return fail("company " + code + " is given twice");
        parsed.companies.push_back(CompanyConfig{});
        parsed.companies.back().code = code;
        // The code serves as the name until a name line replaces it.
        parsed.companies.back().name = code;
        section = Section::Company;
      } else {
        return fail("unknown section [" + name + "]");
      }
      continue;
    }
    // The first "=" splits the line, so a value may hold more of them.
    auto equals = line.find('=');
    if (equals == std::string::npos) return fail("expected \"name = value\"");
    std::string key = Trim(line.substr(0, equals));
    std::string value = Trim(line.substr(equals + 1));
    switch (section) {
      case Section::None:
        return fail("a setting before the first section");
      case Section::Company:
        // The last company is the one being read, since this section is entered only by adding
        // one.
        if (auto why = SetCompanyField(parsed.companies.back(), key, value, baseDirectory);
            !why.empty())
          return fail(why);
        break;
      case Section::Drives: {
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0])))
          return fail("a drive is one letter");
        // The path is tested after resolving: "data" under "/srv/suite" passes as
        // "/srv/suite/data", but without a base directory it stays relative and is refused.
        if (value.empty() || Resolve(value, baseDirectory)[0] != '/')
          return fail("a drive maps to a directory");
        // The letter is stored in upper case, so "d" and "D" set the same drive.
        parsed.driveMap[static_cast<char>(std::toupper(key[0]))] = Resolve(value, baseDirectory);
        break;
      }
      case Section::Ports:
        if (!IsPortName(key)) return fail("ports are LPT1 to LPT4 and COM1 to COM4");
        if (value.empty()) return fail("port " + key + " goes nowhere");
        // A value that starts with "|" is a command, not a path, and is kept as typed.
        parsed.ports[key] = value[0] == '|' ? value : Resolve(value, baseDirectory);
        break;
      case Section::Users:
        if (!IsLevel(value)) return fail("an access level is one digit 1 to 9");
        // The "*" line is kept apart from the named users, and FormatSuiteConfig writes it back as
        // "*".
        if (key == "*") {
          parsed.defaultLevel = value;
        } else {
          if (key.empty()) return fail("a user is a login name");
          parsed.userLevels[key] = value;
        }
        break;
      case Section::UserPrinter: {
        if (!IsControlStringName(key)) return fail("unknown printer control string \"" + key + "\"");
        std::string bytes;
        if (!ParseHexBytes(value, bytes)) return fail("control strings are hex bytes, as 1B 45");
        parsed.userPrinter[key] = bytes;
        break;
      }
      case Section::Printers: {
        // Length and digits are tested before stoi, which therefore cannot throw. "01" means form
        // 1; "0" and "17" are refused.
        bool form = !key.empty() && key.size() <= 2 &&
                    key.find_first_not_of("0123456789") == std::string::npos &&
                    std::stoi(key) >= 1 && std::stoi(key) <= 16;
        if (!form) return fail("a printer is set for a form 1 to 16");
        auto setting = ParseFormPrinter(value);
        if (!setting)
          return fail("a form's printer is a model 1 to 16 or 99 and a port (LPT1 .. NETWORK2)");
        parsed.formPrinters[std::stoi(key)] = *setting;
        break;
      }
    }
  }
  // This waits for the end of the text because a company's settings may come in any order.
  for (const auto& company : parsed.companies)
    if (company.dataDirectory.empty())
      return fail("company " + company.code + " has no data directory");
  config = std::move(parsed);
  return true;
}

// Writes the form ParseSuiteConfig reads, with control strings as hex and ports by name. A change
// to a key or section name must be made in both. Comments of a file read earlier are not kept.
std::string FormatSuiteConfig(const SuiteConfig& config) {
  std::ostringstream out;
  out << "# Quorvane suite configuration (see the README for every setting)\n";
  for (const auto& company : config.companies) {
    out << "\n[company " << company.code << "]\n"
        << "name = " << company.name << "\n"
        << "data = " << company.dataDirectory << "\n"
        << "country = " << company.countryCode << "\n"
        << "date-order = " << company.dateOrder << "\n"
        << "account-digits = " << company.accountDigits << "\n"
        << "modules =";
    for (const auto& module : kModules)
      if (company.*(module.flag)) out << " " << module.word;
    out << "\n";
  }
  if (!config.driveMap.empty()) {
    out << "\n[drives]\n";
    for (const auto& [letter, directory] : config.driveMap) out << letter << " = " << directory << "\n";
  }
  if (!config.ports.empty()) {
    out << "\n[ports]\n";
    for (const auto& [port, target] : config.ports) out << port << " = " << target << "\n";
  }
  out << "\n[users]\n";
  for (const auto& [login, level] : config.userLevels) out << login << " = " << level << "\n";
  if (!config.defaultLevel.empty()) out << "* = " << config.defaultLevel << "\n";
  if (!config.userPrinter.empty()) {
    out << "\n[user-printer]\n";
    for (const auto& [name, bytes] : config.userPrinter) out << name << " = " << HexBytes(bytes) << "\n";
  }
  if (!config.formPrinters.empty()) {
    out << "\n[printers]\n";
    // The port indexes the name table from 1, so a setting made in code must keep to the 1 to 12
    // that ParseFormPrinter allows.
    for (const auto& [form, printer] : config.formPrinters)
      out << form << " = " << printer.model << " " << kPrinterPorts[printer.port - 1] << "\n";
  }
  return out.str();
}

bool LoadSuiteConfig(const std::string& path, SuiteConfig& config, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot read " + path;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  SuiteConfig parsed;
  parsed.path = path;
  // Relative paths in the file are taken from the file's own directory, not from the current one.
  // In "/srv/suite/quorvane.cfg", "data = DEMO" means "/srv/suite/DEMO".
  if (!ParseSuiteConfig(text.str(), parsed, error, fs::path(path).parent_path().string())) {
    error = path + ", " + error;
    return false;
  }
  config = std::move(parsed);
  return true;
}

// Tells whether a value would come back unchanged after being written and read. A line feed would
// split the line, outer blanks would be trimmed and a comment would be cut off: "Plant #2" is
// refused, "Plant#2" passes. The cast keeps bytes from 80 up, as in UTF-8 text, from counting as
// control characters.
bool IsConfigValue(const std::string& value) {
  for (char c : value)
    if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') return false;
  return Trim(value) == value && CommentStart(value) == value.size();
}

bool SaveSuiteConfig(const SuiteConfig& config, const std::string& path, std::string& error) {
  // The values are checked before the file is opened, since opening it empties it; a refused value
  // leaves the existing file as it was.
  for (const auto& company : config.companies) {
    for (const std::string* value : {&company.name, &company.dataDirectory}) {
      if (!IsConfigValue(*value)) {
        error = "\"" + *value + "\" cannot be written as a value of a configuration line";
        return false;
      }
    }
  }
  std::error_code fsError;
  fs::path target(path);
  // An error here is not reported by itself: if the directory is still missing, opening the file
  // fails and gives the message.
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), fsError);
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The flush brings out a write error, such as a full disk, while it can still be reported.
  if (!out || !(out << FormatSuiteConfig(config)) || !out.flush()) {
    error = "cannot write " + path;
    return false;
  }
  out.close();
  // Leaves reading and writing to the owner alone, replacing the mode the file was created with.
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write, fsError);
  return true;
}

}  // namespace platform
