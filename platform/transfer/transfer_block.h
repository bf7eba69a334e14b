// The transfer block: what one program hands the next when it transfers control. It holds
// the shared-state bytes (encoded by the library), the pair extension under its pair's tag,
// the text screen with its cursor and colours (the screen survives a transfer, as it did on
// the PC), and the code of the program that really made the transfer.
//
// Bytes: "QTB1", then four texts (shared state, pair tag, pair bytes, real sender), each a
// 4-byte little-endian length and its bytes, then 80 x 25 cells (character, attribute) row
// by row, then cursor row, cursor column, cursor visible (0/1), foreground, background, one
// byte each.
#pragma once

#include <optional>
#include <string>

#include "platform/video/video_memory.h"

namespace platform {

struct TransferBlock {
  std::string sharedState;
  std::string pairTag;
  std::string pairBytes;
  std::string realSender;
  VideoMemory screen;
};

std::string EncodeTransferBlock(const TransferBlock& block);
// nullopt when the bytes are not a whole transfer block.
std::optional<TransferBlock> DecodeTransferBlock(const std::string& bytes);

}  // namespace platform
