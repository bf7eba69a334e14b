// Encoding and decoding of the intent record.
#include "platform/files/intent_record.h"

#include <cstring>

#include "platform/files/journal_bytes.h"

namespace platform::files_internal {
namespace {

// Turns held writes into one record that can be checked, and back again. EncodeIntent puts a
// header with state, length and hash before the body. A reader calls ReadIntentHeader first to
// learn whether a posting is pending and how long its body is, then passes header and body to
// DecodeIntentBody, which checks the hash before it parses.
constexpr char kMagic[] = "APINTENT";
constexpr std::uint32_t kPending = 1;

// 8 + 4 + 4 + 8 + 8 bytes make the 32 of kIntentHeaderLength.
std::string Header(std::uint32_t state, const std::string& body) {
  std::string h(kMagic, 8);
  Put<std::uint32_t>(h, state);
  Put<std::uint32_t>(h, static_cast<std::uint32_t>(body.size()));
  Put<std::uint64_t>(h, Fnv1a(body));
  h.append(8, '\0');
  return h;
}

}  // namespace

std::string EncodeIntent(const HeldWrites& held, const std::string& intentPath) {
  std::string body;
  Put<std::uint16_t>(body, static_cast<std::uint16_t>(held.files.size()));
  for (const HeldFile& f : held.files) {
    std::string name = RecordedName(f.path, intentPath);
    Put<std::uint16_t>(body, static_cast<std::uint16_t>(name.size()));
    body += name;
  }
  Put<std::uint32_t>(body, static_cast<std::uint32_t>(held.operations.size()));
  for (const HeldOperation& op : held.operations) {
    Put<std::uint16_t>(body, static_cast<std::uint16_t>(op.file));
    Put<std::uint8_t>(body, op.truncate ? 1 : 0);
    Put<std::int64_t>(body, op.offset);
    // A cut has no count or bytes; DecodeIntentBody skips them likewise.
    if (op.truncate) continue;
    Put<std::uint32_t>(body, static_cast<std::uint32_t>(op.bytes.size()));
    body += op.bytes;
  }
  return Header(kPending, body) + body;
}

std::string ClearedIntentHeader() { return Header(0, ""); }

IntentState ReadIntentHeader(const std::string& header, std::size_t& bodyLength) {
  // An empty or all-NUL header means no posting; other bytes without the magic mean a torn one.
  if (header.size() < kIntentHeaderLength || header.compare(0, 8, kMagic) != 0)
    return header.find_first_not_of('\0') == std::string::npos ? IntentState::kNone
                                                               : IntentState::kTorn;
  std::size_t at = 8;
  std::uint32_t state = 0, length = 0;
  Take(header, at, state);
  Take(header, at, length);
  if (state != kPending) return IntentState::kNone;
  // bodyLength is set for kPending alone.
  bodyLength = length;
  return IntentState::kPending;
}

bool DecodeIntentBody(const std::string& header, const std::string& body,
                      const std::string& intentPath, HeldWrites& held) {
  // The hash follows 8 bytes of magic, 4 of state and 4 of length.
  std::size_t at = 16;
  std::uint64_t hash = 0;
  if (!Take(header, at, hash) || hash != Fnv1a(body)) return false;
  // From here a false return can leave held partly filled, so callers must not use it then.
  held = HeldWrites{};
  at = 0;
  std::uint16_t files = 0;
  if (!Take(body, at, files)) return false;
  for (std::uint16_t i = 0; i < files; ++i) {
    std::uint16_t length = 0;
    std::string name;
    if (!Take(body, at, length) || !TakeBytes(body, at, length, name) || name.empty())
      return false;
    held.files.push_back({PathOfName(name, intentPath), {}});
  }
  std::uint32_t operations = 0;
  if (!Take(body, at, operations)) return false;
  for (std::uint32_t i = 0; i < operations; ++i) {
    HeldOperation op;
    std::uint16_t file = 0;
    std::uint8_t kind = 0;
    // The file index is checked before it picks an element of held.files below.
    if (!Take(body, at, file) || !Take(body, at, kind) || !Take(body, at, op.offset) ||
        file >= held.files.size() || kind > 1 || op.offset < 0)
      return false;
    op.file = file;
    op.truncate = kind == 1;
    if (!op.truncate) {
      std::uint32_t count = 0;
      if (!Take(body, at, count) || !TakeBytes(body, at, count, op.bytes)) return false;
    }
    held.files[file].operations.push_back(held.operations.size());
    held.operations.push_back(std::move(op));
  }
  // Bytes left over after the last operation also make the body invalid.
  return at == body.size();
}

}  // namespace platform::files_internal
