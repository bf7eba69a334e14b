// The intent record of a posting, as it stands in the intent file beside the data files.
// Internal to platform/files.
//
//   bytes   field
//   0-7     "APINTENT"
//   8-11    state, uint32: 1 a posting is pending, 0 none (the record is cleared)
//   12-15   length of the body in bytes, uint32
//   16-23   FNV-1a hash of the body, uint64, so that a torn record is never taken for one
//   24-31   zero
//   32-     body: the files (uint16 count; each a uint16 length and its name: the bare file
//           name for a file in the intent file's directory, else its path), then the
//           operations in order (uint32 count; each the uint16 file index, a uint8 kind, 0
//           write or 1 cut, the int64 offset, or the length a cut leaves, and for a write the
//           uint32 byte count and the new bytes)
//
// Integers are little-endian. A cleared record keeps its old body; only the state changes.
#pragma once

#include <cstdint>
#include <string>

#include "platform/files/held_writes.h"

namespace platform::files_internal {

inline constexpr std::size_t kIntentHeaderLength = 32;

// The whole record of a pending posting; file paths as the held writes name them.
std::string EncodeIntent(const HeldWrites& held, const std::string& intentPath);
// The header of a cleared record.
std::string ClearedIntentHeader();

enum class IntentState { kNone, kPending, kTorn };
// From the header: kPending with the body's length when the header announces a posting.
IntentState ReadIntentHeader(const std::string& header, std::size_t& bodyLength);
// The held writes of a body whose hash the header gives; false when it does not match.
bool DecodeIntentBody(const std::string& header, const std::string& body,
                      const std::string& intentPath, HeldWrites& held);

}  // namespace platform::files_internal
