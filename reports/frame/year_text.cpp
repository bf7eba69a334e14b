// Year codes shown with their four-digit year.
#include "reports/frame/year_text.h"

#include "lib/date/century.h"

// Replaces a trailing "19" by the full year; other texts, or codes that FullYearText returns
// unchanged, are simply joined.
std::string WithFullYear(const std::string& text, const std::string& yearCode) {
  std::string full = FullYearText(yearCode);
  if (full == yearCode || text.size() < 2 || text.compare(text.size() - 2, 2, "19") != 0)
    return text + yearCode;
  return text.substr(0, text.size() - 2) + full;
}
