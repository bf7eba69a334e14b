// An independent reckoning of the aged payables: each vendor's four aging columns and
// balance computed straight from the bytes of APINDEX, APVEND, APBKET and SYSPARAM, by its
// own reading of the aging rules (aged by days from the invoice date, all item kinds, all
// divisions and currencies), without the record codecs or the report's routines.
#pragma once

#include <array>
#include <map>
#include <string>

namespace oracle {

// Columns current, over first, over second, over third, and the balance.
using AgedAmounts = std::array<double, 5>;

// Every vendor of the index with something to report, by code (trailing blanks removed).
std::map<std::string, AgedAmounts> AgeVendors(const std::string& dataDir,
                                              const std::string& reportDate,
                                              const std::string& countryCode);

// The vendor lines of an aged payables report (SCREEN.REP), read back by column.
std::map<std::string, AgedAmounts> ReadReportLines(const std::string& report);

}  // namespace oracle
