/*
 * Runs operations that report failure as a nonzero code, and lets the handler on top of a
 * process-wide stack choose between another attempt and giving up. The text of the latest error is
 * kept beside the stack, where the handler can fetch it while deciding. The stack holds plain
 * pointers and owns none, so a handler must outlive its time on it.
 */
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

std::string& Detail() {
  static std::string detail;
  return detail;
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
  return RaiseRunTimeError(code, std::string(), where);
}

ErrorAction RaiseRunTimeError(int code, std::string detail, std::source_location where) {
  // Stored even when empty, so an earlier error's text is not shown with this one.
  Detail() = std::move(detail);
  if (Stack().empty()) {
    std::fprintf(stderr, "Error code %d occured at %s line %d.%s%s\n", code, where.file_name(),
                 LocationNumber(where), Detail().empty() ? "" : " ", Detail().c_str());
    std::exit(1);
  }
  return Stack().back()->Handle(code, LocationNumber(where));
}

const std::string& RunTimeErrorDetail() { return Detail(); }

bool RunGuarded(const std::function<int()>& op, std::source_location where) {
  return RunGuardedWithDetail([&](std::string&) { return op(); }, where);
}

bool RunGuardedWithDetail(const std::function<int(std::string& detail)>& op,
                          std::source_location where) {
  bool failedBefore = false;
  for (;;) {
    std::string detail;
    int code = op(detail);
    if (code == 0) {
      // Skipped when the first attempt succeeds, as the handler then has nothing to clear.
      if (failedBefore && !Stack().empty()) Stack().back()->Resolved();
      return true;
    }
    failedBefore = true;
    if (RaiseRunTimeError(code, std::move(detail), where) == ErrorAction::ResumeNext)
      return false;
  }
}

}  // namespace platform
