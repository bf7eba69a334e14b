// Field access in a record buffer, by the 1-based positions that the record layouts give:
// little-endian int16/int32, IEEE single/double, blank-padded texts. A record is a
// std::string of its exact length; fields are read from and written into it in place, so
// that every byte a layout does not list stays as it was read.
//
//   std::string rec(280, ' ');
//   PutInt16(rec, 189, 10);            // discountDays at bytes 189-190
//   double b = GetDouble(rec, 226);    // vendorBalance
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace records {

std::int16_t GetInt16(std::string_view rec, int pos);
std::int32_t GetInt32(std::string_view rec, int pos);
float GetSingle(std::string_view rec, int pos);
double GetDouble(std::string_view rec, int pos);
// The width bytes at pos, as stored (padding included).
std::string GetText(std::string_view rec, int pos, int width);
// The same into text, whose storage is kept (for a walk that decodes into one record).
void AssignText(std::string& text, std::string_view rec, int pos, int width);

void PutInt16(std::string& rec, int pos, std::int16_t value);
void PutInt32(std::string& rec, int pos, std::int32_t value);
void PutSingle(std::string& rec, int pos, float value);
void PutDouble(std::string& rec, int pos, double value);
// value blank-padded on the right, or cut, to width.
void PutText(std::string& rec, int pos, int width, std::string_view value);

// rec brought to length bytes: cut, or filled with fill (a short read of a new record).
std::string SizedRecord(std::string_view rec, std::size_t length, char fill = ' ');
void AssignRecord(std::string& to, std::string_view rec, std::size_t length, char fill = ' ');

// Trailing blanks removed (for comparisons of codes that a screen typed).
std::string TrimRight(std::string_view text);
// Leading and trailing blanks removed.
std::string Trim(std::string_view text);

}  // namespace records
