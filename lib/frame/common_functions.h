// The small helpers every program carries: the rounding rule for amounts and stored numbers,
// number and date texts, justification, data-file and work-file names, the message-block
// field splitter and the bracket-option finder. ReadImageSize lives with the message block
// (lib/frame/message_block.h).
//
//   RoundAmount(2.345, 2)               -> 2.35
//   NumberText(-0.5)                    -> "-.5"
//   GetListField("3;8;12", 2)           -> "8"
//   BuildDataFileName("APVEND")         -> "F:DATA\APVEND.RND" (drive F, directory DATA)
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Rounding: R(x, F) = sign(x) * whole(|x| * F + 0.500001) / F, and 0 below 0.000001.
double RoundAmount(double x, std::int16_t places);
// The 8-byte (little-endian IEEE) double held in a record text; places outside 1-5 count as 5.
double RoundStoredAmount(std::string_view eightBytes, std::int16_t places);
// The 4-byte single held in a record text, rounded in double, returned as single.
float RoundStoredSingle(std::string_view fourBytes, std::int16_t places);
float RoundFourPlaces(float x);
double PickLarger(double a, double b);
double PickSmaller(double a, double b);

// The system's number text: shortest decimal form with up to 16 (double) or 7 (single)
// significant digits, no leading zero before the point, no trailing zeros, a leading blank
// when not negative.
std::string NumberText(double x);
std::string NumberText(float x);
// The number a text starts with, after leading blanks: sign, digits, point, exponent.
// "" and text without a leading number give 0.
double Val(std::string_view text);

// |x| rounded to 5 (double) or 4 (single) places as a number text without its leading
// blank, "-" in front when negative, cut to the first width characters.
std::string FormatDoubleText(double x, std::int16_t width);
std::string FormatSingleText(float x, std::int16_t width);

std::string LeftJustify(std::string_view s, std::int16_t n);
std::string RightJustify(std::string_view s, std::int16_t n);
// yymmdd shown as mm.dd.yy (dateOrder "2"), dd.mm.yy ("3") or yy.mm.dd.
std::string FormatDisplayDate(std::string_view yymmdd);
// Years are reckoned in the 1900s: 00 is 1900, not a leap year. For the years the date field
// takes (11-99) the leap years are those of either century.
bool IsLeapYear(std::int16_t yy);

// Writes text at row, col in statusColor, blanked up to column 79, then sets textColor.
void ShowMessageLine(std::int16_t row, std::int16_t col, std::string_view text);
// Sets statusColor and returns the text preceded by the blanks that centre it in 79
// columns (halves to the even neighbour).
std::string CenterText(std::string_view text);

// dataDrive ":" dataDirectory "\" name ".RND" (or ".NEW"), leaving out what is empty. The
// name goes through SafeFileName (lib/frame/safe_file_name.h): one built from data stays a
// plain file of the data directory, and names that differ stay apart.
std::string BuildDataFileName(std::string_view name);
std::string BuildWorkFileName(std::string_view name);

// Field k (1-based) of a ";"-separated list, trimmed, one quote removed at each end; k below
// 1 gives the first field, k past the end the last.
std::string GetListField(std::string_view line, std::int16_t k);
// Options such as "Age report by [D]ays or [C]alendar month": key "@" gives the position of
// the letter of the k-th "[x]" option, key "*" the position behind the k-th "[", any other
// key the ordinal of the first "[key]" option; 0 when nothing matches.
std::int16_t FindBracketOption(std::string_view text, std::string_view key, std::int16_t k);
