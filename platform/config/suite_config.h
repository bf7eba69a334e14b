// The suite configuration: a plain-text file that the start-up program reads to set up the
// shared state, and that every program's platform layer reads for the machine settings
// (drive map, printer ports). It is the file named by QUORVANE_CONFIG, else
// ~/.config/quorvane/quorvane.cfg. No passwords are stored: a user is their login name.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace platform {

struct CompanyConfig {
  std::string code;                 // short name the menu of companies shows
  std::string name;                 // companyName
  std::string dataDirectory;        // Linux directory of the data files
  std::string countryCode = "U";
  std::string dateOrder = "2";
  int accountDigits = 4;
  bool jobCostInstalled = false;
  bool purchaseOrdersInstalled = false;
  bool inventoryInstalled = false;
  bool multiLocationInventory = false;
};

struct SuiteConfig {
  std::string path;                              // where it was read from
  std::vector<CompanyConfig> companies;
  std::map<char, std::string> driveMap;          // DOS drive letter -> Linux directory
  std::map<std::string, std::string> ports;      // "LPT1".."COM4" -> file, device or "|command"
  std::map<std::string, std::string> userLevels; // login name -> "1".."9"
  std::string defaultLevel;                      // level of a login not listed ("" refuses)
  // The user-defined printer's (model 16) control strings by their shared-state names
  // ("condensedOn" .. "twelveCpiOff"), as the bytes sent; written in hex ("1B 45").
  std::map<std::string, std::string> userPrinter;
  // The printer of a form (1-16: 1 reports, 8 vendor checks): model 1-16 or 99 and port 1-12.
  struct FormPrinterSetting {
    int model = 0, port = 1;
    bool operator==(const FormPrinterSetting&) const = default;
  };
  std::map<int, FormPrinterSetting> formPrinters;
};

// Where the configuration lives (QUORVANE_CONFIG, else ~/.config/quorvane/quorvane.cfg).
std::string SuiteConfigPath();
// The configuration of this machine, read once; an absent file gives an empty one.
const SuiteConfig& Config();
// Replaces the configuration (the start-up after creating it; tests).
void SetConfig(SuiteConfig config);

// Reads and writes the text form (documented in the README). A directory written as a
// relative path is taken relative to baseDirectory (the configuration file's directory).
bool ParseSuiteConfig(const std::string& text, SuiteConfig& config, std::string& error,
                      const std::string& baseDirectory = "");
std::string FormatSuiteConfig(const SuiteConfig& config);
// Reads the file; false with the reason (naming the line) when it is missing or malformed.
bool LoadSuiteConfig(const std::string& path, SuiteConfig& config, std::string& error);
// Whether text reads back whole as the value of a configuration line: no control character
// (a line end would start a line of its own), no "#" after a blank, no blank at either end.
bool IsConfigValue(const std::string& value);
// Writes the file (and its directory), readable by its owner only; false on failure, or for
// a company's name or data directory that IsConfigValue refuses.
bool SaveSuiteConfig(const SuiteConfig& config, const std::string& path, std::string& error);

}  // namespace platform
