// mkcompany: builds a company's data files.
//
//   mkcompany DIR [--date yymmdd]                               the demo company
//   mkcompany DIR --vendors N --entries M [--seed S] [--date yymmdd]   a large company
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>

#include "records/company/demo_company.h"

namespace {

[[noreturn]] void Usage() {
  std::cerr << "usage: mkcompany DIR [--date yymmdd] [--vendors N --entries M [--seed S]]\n";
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
  return 0;
}
