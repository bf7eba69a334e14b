#include "platform/errors/run_time_error.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace platform {
namespace {

std::vector<ErrorHandler*>& Stack() {
  static std::vector<ErrorHandler*> stack;
  return stack;
}

}  // namespace

int LocationNumber(const std::source_location& where) {
  return static_cast<int>(where.line() % 100000);
}

void PushErrorHandler(ErrorHandler* handler) { Stack().push_back(handler); }

void PopErrorHandler() {
  if (!Stack().empty()) Stack().pop_back();
}

ErrorAction RaiseRunTimeError(int code, std::source_location where) {
  if (Stack().empty()) {
    std::fprintf(stderr, "Error code %d occured at %s line %d.\n", code, where.file_name(),
                 LocationNumber(where));
    std::exit(1);
  }
  return Stack().back()->Handle(code, LocationNumber(where));
}

bool RunGuarded(const std::function<int()>& op, std::source_location where) {
  bool failedBefore = false;
  for (;;) {
    int code = op();
    if (code == 0) {
      if (failedBefore && !Stack().empty()) Stack().back()->Resolved();
      return true;
    }
    failedBefore = true;
    if (RaiseRunTimeError(code, where) == ErrorAction::ResumeNext) return false;
  }
}

}  // namespace platform
