// The user-defined printer's control strings, from the [user-printer] section of the suite
// configuration.
#include "lib/print/user_defined_printer.h"

#include "platform/config/suite_config.h"

ControlStrings UserDefinedControlStrings() {
  const auto& strings = platform::Config().userPrinter;
  auto get = [&](const char* name) {
    auto found = strings.find(name);
    return found == strings.end() ? std::string() : found->second;
  };
  return {get("condensedOn"),         get("condensedOff"),   get("expandedOn"),
          get("expandedOff"),         get("condensedExpandedOn"),
          get("condensedExpandedOff"), get("doubleStrikeOn"), get("doubleStrikeOff"),
          get("twelveCpiOn"),         get("twelveCpiOff")};
}
