// Little-endian integer and IEEE floating-point fields in record buffers.
#include "records/record_bytes.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstring>

namespace records {
namespace {

// Byte k (0-based) of the field at 1-based pos.
unsigned char ByteAt(std::string_view rec, int pos, int k) {
  // The field must lie wholly inside the record; the assert checks this where asserts are compiled
  // in.
  assert(pos >= 1 && static_cast<std::size_t>(pos - 1 + k) < rec.size());
  // Where char is signed, a byte of 0x80 or more would otherwise widen to a negative number and
  // set all the higher bits when the callers combine the bytes.
  return static_cast<unsigned char>(rec[pos - 1 + k]);
}

std::uint32_t GetBits32(std::string_view rec, int pos) {
  std::uint32_t v = 0;
  // Starts with the last byte, the most significant, and shifts it up as the others follow: bytes
  // 01 02 00 00 give 0x00000201, or 513. The result does not depend on the byte order of the
  // machine.
  for (int k = 3; k >= 0; --k) v = (v << 8) | ByteAt(rec, pos, k);
  return v;
}

void PutBits(std::string& rec, int pos, std::uint64_t bits, int width) {
  assert(pos >= 1 && static_cast<std::size_t>(pos - 1 + width) <= rec.size());
  // The mirror of the reading loops: the lowest byte goes out first and the rest shift down. Only
  // width bytes change, and the record keeps its length.
  for (int k = 0; k < width; ++k) {
    rec[pos - 1 + k] = static_cast<char>(bits & 0xFF);
    bits >>= 8;
  }
}

}  // namespace

std::int16_t GetInt16(std::string_view rec, int pos) {
  // The two bytes make a value from 0 to 65535, and the cast brings the upper half back to
  // negative numbers: FF FF gives -1.
  return static_cast<std::int16_t>(ByteAt(rec, pos, 0) | (ByteAt(rec, pos, 1) << 8));
}

std::int32_t GetInt32(std::string_view rec, int pos) {
  return static_cast<std::int32_t>(GetBits32(rec, pos));
}

float GetSingle(std::string_view rec, int pos) { return std::bit_cast<float>(GetBits32(rec, pos)); }

double GetDouble(std::string_view rec, int pos) {
  std::uint64_t v = 0;
  for (int k = 7; k >= 0; --k) v = (v << 8) | ByteAt(rec, pos, k);
  // Takes the 64 bits over as they are; a static_cast would convert the integer's value instead.
  return std::bit_cast<double>(v);
}

std::string GetText(std::string_view rec, int pos, int width) {
  assert(pos >= 1 && static_cast<std::size_t>(pos - 1 + width) <= rec.size());
  return std::string(rec.substr(pos - 1, width));
}

void AssignText(std::string& text, std::string_view rec, int pos, int width) {
  assert(pos >= 1 && static_cast<std::size_t>(pos - 1 + width) <= rec.size());
  text.assign(rec.substr(pos - 1, width));
}

void PutInt16(std::string& rec, int pos, std::int16_t value) {
  // Passing through the unsigned type keeps the bit pattern: -2 becomes 65534 and is stored as FE
  // FF.
  PutBits(rec, pos, static_cast<std::uint16_t>(value), 2);
}

void PutInt32(std::string& rec, int pos, std::int32_t value) {
  PutBits(rec, pos, static_cast<std::uint32_t>(value), 4);
}

void PutSingle(std::string& rec, int pos, float value) {
  PutBits(rec, pos, std::bit_cast<std::uint32_t>(value), 4);
}

void PutDouble(std::string& rec, int pos, double value) {
  PutBits(rec, pos, std::bit_cast<std::uint64_t>(value), 8);
}

void PutText(std::string& rec, int pos, int width, std::string_view value) {
  assert(pos >= 1 && static_cast<std::size_t>(pos - 1 + width) <= rec.size());
  // "AB" in a width of 4 is stored as "AB" and two blanks, which clears what an older, longer text
  // left there.
  for (int k = 0; k < width; ++k)
    rec[pos - 1 + k] = static_cast<std::size_t>(k) < value.size() ? value[k] : ' ';
}

std::string SizedRecord(std::string_view rec, std::size_t length, char fill) {
  std::string out;
  AssignRecord(out, rec, length, fill);
  return out;
}

void AssignRecord(std::string& to, std::string_view rec, std::size_t length, char fill) {
  // Cuts a long record here; the resize then only has to fill a short one.
  to.assign(rec.substr(0, std::min(rec.size(), length)));
  to.resize(length, fill);
}

std::string TrimRight(std::string_view text) {
  // Only blanks count as padding, so zero bytes and tabs stay. A text of nothing but blanks finds
  // no end and gives an empty string.
  std::size_t end = text.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string() : std::string(text.substr(0, end + 1));
}

std::string Trim(std::string_view text) {
  std::size_t first = text.find_first_not_of(' ');
  return first == std::string_view::npos ? std::string() : TrimRight(text.substr(first));
}

}  // namespace records
