// The common functions every program carries.
#include "lib/frame/common_functions.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstdio>
#include <type_traits>

#include "lib/frame/decimal_digits.h"
#include "lib/frame/safe_file_name.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace {

// 10^places as the number "1" followed by places zeros: 1 for no places.
double PowerOfTen(int places) {
  // Places of 0 or below leave the loop unrun and give 1, so rounding with this factor goes to
  // whole units.
  double f = 1;
  for (int i = 0; i < places; ++i) f *= 10;
  return f;
}

// f is the power of ten for the places kept. The sign comes off first and goes back last, so
// halves move away from zero on both sides. The excess in 0.500001 catches halves that binary
// storage leaves slightly low: 1.005 * 100 is 100.49999999999999, a plain 0.5 would floor to 100,
// but this gives 101 and so 1.01.
double Round(double x, double f) {
  if (std::fabs(x) < 0.000001) return 0;
  double r = std::floor(std::fabs(x) * f + 0.500001) / f;
  return x < 0 ? -r : r;
}

// Only the stored-number routines clamp. RoundAmount takes its places as given, so 0 means whole
// units there but five places here.
int ClampStoredPlaces(std::int16_t places) { return places < 1 || places > 5 ? 5 : places; }

// The IEEE number held little-endian at the start of a record text; bytes the text lacks
// count as zero.
template <typename Number>
Number StoredNumber(std::string_view bytes) {
  using Bits = std::conditional_t<sizeof(Number) == 8, std::uint64_t, std::uint32_t>;
  Bits bits = 0;
  // Runs from the last byte down to the first, so the first byte ends in the lowest eight bits: 00
  // 00 80 3F becomes 3F800000, the single 1.0.
  for (std::size_t i = std::min(bytes.size(), sizeof(Number)); i-- > 0;) {
    // Without the unsigned cast a byte above 7F could be sign-extended and overwrite the bytes
    // already gathered.
    bits = bits << 8 | static_cast<unsigned char>(bytes[i]);
  }
  return std::bit_cast<Number>(bits);
}

std::string Trimmed(std::string_view s) {
  std::size_t first = s.find_first_not_of(' ');
  // An all-blank text must leave here, because substr with npos as its start throws. Only blanks
  // are trimmed; tabs stay.
  if (first == std::string_view::npos) return "";
  std::size_t last = s.find_last_not_of(' ');
  return std::string(s.substr(first, last - first + 1));
}

// The digits are read as a fraction with the point moved pointPosition places to the right: "15"
// is .15 at 0, 1.5 at 1 and 150 at 3. The first character is the sign place, a blank or "-", which
// the Format routines rely on.
std::string DecimalText(const DecimalDigits& number, int significant) {
  std::string text = number.negative ? "-" : " ";
  const std::string& d = number.digits;
  int p = number.pointPosition;
  int n = static_cast<int>(d.size());
  if (d.empty()) return text + "0";
  if (p > significant || p < -significant) {
    // Out of the range the system prints plainly: mantissa and exponent.
    text += d.substr(0, 1);
    if (n > 1) text += "." + d.substr(1);
    char exponent[16];
    // One digit stands before the point, hence p - 1: digits "15" with p = 20 print as 1.5D+19.
    // The format gives the exponent a sign and at least two digits.
    std::snprintf(exponent, sizeof exponent, "%c%+03d", significant > 7 ? 'D' : 'E', p - 1);
    return text + exponent;
  }
  // Zero or negative positions need zeros behind the point: "5" at -1 prints as .05.
  if (p <= 0) return text + "." + std::string(-p, '0') + d;
  if (p >= n) return text + d + std::string(p - n, '0');
  return text + d.substr(0, p) + "." + d.substr(p);
}

std::string WithoutBlank(std::string text) {
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

std::string Cut(std::string text, std::int16_t width) {
  // A negative width must become 0 before the cast below, which would turn it into a huge size and
  // cut nothing.
  if (width < 0) width = 0;
  if (text.size() > static_cast<std::size_t>(width)) text.resize(width);
  return text;
}

std::string BuildPath(std::string_view name, const char* extension) {
  const SharedState& s = Shared();
  std::string path;
  // Trimming only decides whether the drive or directory is present; the text itself goes into the
  // path as stored.
  if (!Trimmed(s.dataDrive).empty()) path += s.dataDrive + ":";
  if (!Trimmed(s.dataDirectory).empty()) {
    path += s.dataDirectory;
    // A directory that already ends in a backslash, such as the root, does not get a second one.
    if (path.back() != '\\') path += '\\';
  }
  // The name is often built from data (a vendor code, a run tag, a year code): whatever
  // that holds, the file stays a plain file of the data directory, one per name.
  path += SafeFileName(name);
  return path + extension;
}

}  // namespace

double RoundAmount(double x, std::int16_t places) { return Round(x, PowerOfTen(places)); }

double RoundStoredAmount(std::string_view eightBytes, std::int16_t places) {
  return Round(StoredNumber<double>(eightBytes), PowerOfTen(ClampStoredPlaces(places)));
}

float RoundStoredSingle(std::string_view fourBytes, std::int16_t places) {
  return static_cast<float>(
      Round(StoredNumber<float>(fourBytes), PowerOfTen(ClampStoredPlaces(places))));
}

float RoundFourPlaces(float x) {
  // Single arithmetic throughout, as the routine's single-precision variables did.
  if (std::fabs(x) < 0.000001f) return 0;
  float r = std::floor(std::fabs(x) * 10000.0f + 0.500001f) / 10000.0f;
  return x < 0 ? -r : r;
}

double PickLarger(double a, double b) { return a > b ? a : b; }

double PickSmaller(double a, double b) { return a > b ? b : a; }

std::string NumberText(double x) { return DecimalText(ToDecimal(x, 16), 16); }

std::string NumberText(float x) { return DecimalText(ToDecimal(x, 7), 7); }

// Runs for every date and number text of the records a report reads: it parses in place,
// without copying the text, and copies only for what from_chars does not take (a "D"
// exponent, a number beyond the double's range).
double Val(std::string_view text) {
  std::size_t i = text.find_first_not_of(' ');
  if (i == std::string_view::npos) return 0;
  // Reading past the end gives a NUL, which is neither digit, sign nor point, so the scans below
  // stop at the end of the text without bounds checks of their own.
  auto at = [&](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
  auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  bool plus = at(i) == '+';
  std::size_t start = plus ? i + 1 : i, end = start;
  // A leading "-" stays in the parsed range, while a "+" is stepped over because from_chars
  // rejects it. Two signs give 0: "+-5" returns in the next branch, "--5" at the check for digits.
  if (at(end) == '-' && !plus) ++end;
  else if (at(end) == '-' || at(end) == '+') return 0;
  bool anyDigit = false;
  std::int64_t whole = 0;
  int wholeDigits = 0;
  // Digits past the fifteenth are counted but not added, so whole cannot overflow. The count then
  // keeps such numbers off the whole-number path below.
  for (; isDigit(at(end)); ++end, ++wholeDigits, anyDigit = true)
    if (wholeDigits < 15) whole = whole * 10 + (text[end] - '0');
  bool point = at(end) == '.';
  if (point) {
    ++end;
    while (isDigit(at(end))) ++end, anyDigit = true;
  }
  if (!anyDigit) return 0;
  std::size_t mantissaEnd = end;
  char e = at(end);
  bool dExponent = false;
  if (e == 'E' || e == 'e' || e == 'D' || e == 'd') {
    // The exponent belongs to the number only if a digit follows its letter and optional sign.
    // "12E" and "12DAYS" both give 12, since end stays behind the mantissa.
    std::size_t k = end + 1;
    if (at(k) == '+' || at(k) == '-') ++k;
    if (isDigit(at(k))) {
      while (isDigit(at(k))) ++k;
      end = k;
      dExponent = e == 'D' || e == 'd';
    }
  }
  // Most record texts are whole numbers (dates, counts): exact below 10^15.
  if (!point && end == mantissaEnd && wholeDigits <= 15) {
    double x = static_cast<double>(whole);
    return text[start] == '-' ? -x : x;
  }
  double x = 0;
  if (!dExponent) {
    // An out-of-range number fails here and goes on to strtod, which gives an infinity for one too
    // large.
    if (std::from_chars(text.data() + start, text.data() + end, x).ec == std::errc()) return x;
  }
  std::string number(text.substr(start, end - start));
  // strtod does not know "D" as an exponent letter. "1.5D+3" has it at index 3 of the copy,
  // becomes "1.5e+3" and gives 1500.
  if (dExponent) number[mantissaEnd - start] = 'e';
  return std::strtod(number.c_str(), nullptr);
}

// The sign counts towards the width: -123.456 at width 5 gives "-123.". Characters past the width
// are dropped, not rounded, so the width must leave room for the whole part.
std::string FormatDoubleText(double x, std::int16_t width) {
  double r = std::floor(std::fabs(x) * 100000 + 0.500001) / 100000;
  std::string text = WithoutBlank(NumberText(r));
  if (x < 0) text = "-" + text;
  return Cut(text, width);
}

std::string FormatSingleText(float x, std::int16_t width) {
  // This adds 0.50001 where RoundFourPlaces adds 0.500001, and has no cutoff for tiny values, so
  // the two can differ near a half.
  float r = std::floor(std::fabs(x) * 10000.0f + 0.50001f) / 10000.0f;
  std::string text = WithoutBlank(NumberText(r));
  if (x < 0) text = "-" + text;
  return Cut(text, width);
}

std::string LeftJustify(std::string_view s, std::int16_t n) {
  std::size_t width = n < 0 ? 0 : n;
  std::string text(s.substr(0, width));
  text.resize(width, ' ');
  return text;
}

// Text that is too long loses its left end, unlike in LeftJustify: "12345" at width 3 gives "345".
std::string RightJustify(std::string_view s, std::int16_t n) {
  std::size_t width = n < 0 ? 0 : n;
  if (s.size() >= width) return std::string(s.substr(s.size() - width));
  return std::string(width - s.size(), ' ') + std::string(s);
}

std::string FormatDisplayDate(std::string_view yymmdd) {
  std::string date(yymmdd.substr(0, 6));
  // Padding a short text to six keeps the three substr calls in range; an empty date shows as
  // blanks between the points. "920115" gives 01.15.92 in order "2".
  date.resize(6, ' ');
  std::string yy = date.substr(0, 2), mm = date.substr(2, 2), dd = date.substr(4, 2);
  const std::string& order = Shared().dateOrder;
  if (order == "2") return mm + "." + dd + "." + yy;
  if (order == "3") return dd + "." + mm + "." + yy;
  return yy + "." + mm + "." + dd;
}

bool IsLeapYear(std::int16_t yy) {
  int year = 1900 + yy;
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

void ShowMessageLine(std::int16_t row, std::int16_t col, std::string_view text) {
  Color(Shared().statusColor);
  Locate(row, col);
  std::string line(text);
  // The column of the last character: ten characters from column 1 end at 10, so 69 blanks follow.
  // They wipe the rest of a longer earlier message. Text reaching past column 79 is printed uncut.
  int lastColumn = col + static_cast<int>(line.size()) - 1;
  if (lastColumn < 79) line.append(79 - lastColumn, ' ');
  Print(line);
  Color(Shared().textColor);
}

std::string CenterText(std::string_view text) {
  Color(Shared().statusColor);
  int length = static_cast<int>(text.size());
  if (length > 79) return std::string(text);
  // Dividing by 2.0 keeps the half for the rounding: length 10 gives 34.5 and 34 blanks, length 8
  // gives 35.5 and 36.
  int blanks = RoundHalfEven((79 - length) / 2.0);
  return std::string(blanks, ' ') + std::string(text);
}

std::string BuildDataFileName(std::string_view name) { return BuildPath(name, ".RND"); }

std::string BuildWorkFileName(std::string_view name) { return BuildPath(name, ".NEW"); }

std::string GetListField(std::string_view line, std::int16_t k) {
  std::size_t start = 0;
  for (int field = 1; field < k; ++field) {
    std::size_t semicolon = line.find(';', start);
    // Running out of semicolons leaves start at the last field, so "3;8;12" with k = 5 gives "12".
    if (semicolon == std::string_view::npos) break;
    start = semicolon + 1;
  }
  std::size_t end = line.find(';', start);
  std::string field = Trimmed(line.substr(start, end == std::string_view::npos ? end : end - start));
  if (!field.empty() && field.front() == '"') field.erase(0, 1);
  // The emptiness test is repeated because a field of one lone quote is already empty after the
  // line above.
  if (!field.empty() && field.back() == '"') field.pop_back();
  return field;
}

// In "Age report by [D]ays or [C]alendar month", key "@" with k = 2 gives 26, the position of the
// C, while key "C" gives 2, its ordinal. For a letter key k plays no part, and case matters.
std::int16_t FindBracketOption(std::string_view text, std::string_view key, std::int16_t k) {
  // Positions are 1-based, as in the option texts' own counting.
  auto at = [&](int i) { return i >= 1 && i <= static_cast<int>(text.size()) ? text[i - 1] : '\0'; };
  char keyChar = key.empty() ? '\0' : key[0];
  int count = 0;
  // An option needs three characters, so the scan stops two before the end. The size is cast to
  // int so that a text shorter than two gives a negative limit instead of wrapping round.
  for (int i = 1; i <= static_cast<int>(text.size()) - 2; ++i) {
    if (at(i) != '[') continue;
    // A bracket holding more than one character, such as "[10]", is counted only for key "*"; for
    // other keys it does not shift the ordinals.
    if (keyChar != '*' && at(i + 2) != ']') continue;
    ++count;
    if ((keyChar == '@' || keyChar == '*') && count == k) return static_cast<std::int16_t>(i + 1);
    if (at(i + 1) == keyChar) return static_cast<std::int16_t>(count);
  }
  return 0;
}
