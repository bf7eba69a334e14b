// The demo company (see demo_company.h).
#include "suite/common/demo_company.h"

#include <filesystem>

bool CreateDemoCompany(const std::string& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  return std::filesystem::is_directory(dir, error);
}
