// Encoding and decoding of the transfer block (layout in transfer_block.h).
#include "platform/transfer/transfer_block.h"

#include <cstdint>

namespace platform {
namespace {

constexpr char kMagic[] = "QTB1";

// Writes a four-byte length, lowest byte first, then the raw bytes. The length lets the text hold
// NULs: 300 bytes are preceded by 2C 01 00 00.
void PutText(std::string& out, const std::string& text) {
  std::uint32_t n = static_cast<std::uint32_t>(text.size());
  for (int i = 0; i < 4; ++i) out += static_cast<char>((n >> (8 * i)) & 0xff);
  out += text;
}

// Needs pos to be no greater than in.size(), or the unsigned subtraction would wrap; each success
// keeps that true for the next call. After a failure pos may already be past the length, so the
// caller must give up.
bool GetText(const std::string& in, std::size_t& pos, std::string& text) {
  if (in.size() - pos < 4) return false;
  std::uint32_t n = 0;
  // Going through uint8_t first stops a byte of 0x80 or more from being sign-extended into the
  // higher bits.
  for (int i = 0; i < 4; ++i) n |= std::uint32_t(std::uint8_t(in[pos + i])) << (8 * i);
  pos += 4;
  if (in.size() - pos < n) return false;
  text.assign(in, pos, n);
  pos += n;
  return true;
}

// 25 rows of 80 cells at two bytes each, plus five bytes for cursor row, column and visibility,
// foreground and background: 4005.
constexpr std::size_t kScreenBytes = kScreenRows * kScreenCols * 2 + 5;

}  // namespace

std::string EncodeTransferBlock(const TransferBlock& block) {
  std::string out = kMagic;
  PutText(out, block.sharedState);
  PutText(out, block.pairTag);
  PutText(out, block.pairBytes);
  PutText(out, block.realSender);
  for (const Cell& cell : block.screen.Cells()) {
    out += static_cast<char>(cell.ch);
    out += static_cast<char>(cell.attr);
  }
  out += static_cast<char>(block.screen.CursorRow());
  out += static_cast<char>(block.screen.CursorCol());
  out += static_cast<char>(block.screen.CursorVisible() ? 1 : 0);
  out += static_cast<char>(block.screen.Foreground());
  out += static_cast<char>(block.screen.Background());
  return out;
}

std::optional<TransferBlock> DecodeTransferBlock(const std::string& bytes) {
  if (bytes.compare(0, 4, kMagic) != 0) return std::nullopt;
  TransferBlock block;
  std::size_t pos = 4;
  if (!GetText(bytes, pos, block.sharedState) || !GetText(bytes, pos, block.pairTag) ||
      !GetText(bytes, pos, block.pairBytes) || !GetText(bytes, pos, block.realSender))
    return std::nullopt;
  // An exact match refuses both cut and overlong input, and lets the reads below index bytes
  // without further checks.
  if (bytes.size() - pos != kScreenBytes) return std::nullopt;
  for (Cell& cell : block.screen.Cells()) {
    cell.ch = static_cast<std::uint8_t>(bytes[pos++]);
    cell.attr = static_cast<std::uint8_t>(bytes[pos++]);
  }
  auto byte = [&] { return static_cast<int>(static_cast<std::uint8_t>(bytes[pos++])); };
  int row = byte(), col = byte();
  block.screen.Locate(row, col);
  block.screen.ShowCursor(byte() != 0);
  // Read into a variable first, because C++ does not fix the order in which two byte() calls in
  // one argument list would run.
  int foreground = byte();
  block.screen.SetColor(foreground, byte());
  return block;
}

}  // namespace platform
