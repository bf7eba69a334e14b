// The configuration of this machine, as the programs see it. (Reading and writing the text
// form is still to come: until then the configuration is the one set by SetConfig, or
// empty.)
#include "platform/config/suite_config.h"

#include <cstdlib>

namespace platform {
namespace {

SuiteConfig& Current() {
  static SuiteConfig config;
  return config;
}

}  // namespace

std::string SuiteConfigPath() {
  if (const char* named = std::getenv("QUORVANE_CONFIG"); named && *named) return named;
  const char* home = std::getenv("HOME");
  return std::string(home ? home : "") + "/.config/quorvane/quorvane.cfg";
}

const SuiteConfig& Config() { return Current(); }

void SetConfig(SuiteConfig config) { Current() = std::move(config); }

bool ParseSuiteConfig(const std::string&, SuiteConfig&, std::string& error) {
  error = "not available";
  return false;
}

std::string FormatSuiteConfig(const SuiteConfig&) { return ""; }

}  // namespace platform
