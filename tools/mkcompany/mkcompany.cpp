// mkcompany: builds a company's data files.
//
//   mkcompany DIR [--date yymmdd]                               the demo company
//   mkcompany DIR --vendors N --entries M [--seed S] [--date yymmdd]   a large company
//   ... [--journal FILE]   and its vendor ledger as a plain-text journal
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "records/company/demo_company.h"
#include "records/company/ledger_journal.h"

namespace {

[[noreturn]] void Usage() {
  std::cerr << "usage: mkcompany DIR [--date yymmdd] [--vendors N --entries M [--seed S]]"
               " [--journal FILE]\n";
  std::exit(2);
}

}  // namespace

int main(int argc, char** argv) {
  // An option in the place of DIR (--help, say) is not taken for a directory to fill.
  if (argc < 2 || argv[1][0] == '-') Usage();
  std::string dir = argv[1];
  company::LargeCompanyOptions large;
  large.accountingDate = company::TodayYymmdd();
  bool isLarge = false;
  std::string journal;
  for (int i = 2; i < argc; ++i) {
    std::string option = argv[i];
    if (i + 1 >= argc) Usage();
    std::string value = argv[++i];
    if (option == "--date" && value.size() == 6) {
      large.accountingDate = value;
    } else if (option == "--vendors") {
      large.vendors = std::atoi(value.c_str());
      isLarge = true;
    } else if (option == "--entries") {
      large.entries = std::atoi(value.c_str());
      isLarge = true;
    } else if (option == "--journal") {
      journal = value;
    } else if (option == "--seed") {
      large.seed = static_cast<std::uint32_t>(std::strtoul(value.c_str(), nullptr, 10));
    } else {
      Usage();
    }
  }
  try {
    if (isLarge)
      company::CreateLargeCompany(dir, large);
    else
      company::BuildDemoCompany(dir, large.accountingDate);
  } catch (const std::exception& e) {
    std::cerr << "mkcompany: " << e.what() << "\n";
    return 1;
  }
  if (!journal.empty() && !company::WriteLedgerJournal(dir, journal)) {
    std::cerr << "mkcompany: cannot write " << journal << "\n";
    return 1;
  }
  return 0;
}
