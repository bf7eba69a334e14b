// The demo company that the start-up program creates on a first run, and the large company
// for the benchmarks, both built with the company builder.
//
//   CreateDemoCompany("/home/me/.config/quorvane/DEMO");
//   company::CreateLargeCompany("/tmp/big", {.vendors = 2000, .entries = 30000, .seed = 7});
#pragma once

#include <cstdint>
#include <string>

namespace company {

// The demo company with its accounting date: three fiscal years around it, a closing date
// and rate, two divisions with profit centres, the special accounts, a small chart of
// accounts with budget slots, a dozen vendors in the three currencies, the cash vendor and
// some ledger history.
void BuildDemoCompany(const std::string& dataDir, const std::string& accountingDate);

struct LargeCompanyOptions {
  int vendors = 2000;
  int entries = 30000;
  std::uint32_t seed = 1;
  std::string accountingDate = "910615";
};
// Deterministic from the seed; one vendor holds about 8/30 of the entries. Counts beyond the
// files' int16 limits (32766 vendors, 32766 entries) are refused (std::invalid_argument).
void CreateLargeCompany(const std::string& dataDir, const LargeCompanyOptions& options);

// Today as yymmdd, as the start-up program takes the accounting date.
std::string TodayYymmdd();

}  // namespace company

// The demo company at today's date in dataDir (created when missing); false when the
// directory cannot be made or written.
bool CreateDemoCompany(const std::string& dataDir);
