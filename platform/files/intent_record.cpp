// Encoding and decoding of the intent record.
#include "platform/files/intent_record.h"

#include <cstring>

namespace platform::files_internal {
namespace {

constexpr char kMagic[] = "APINTENT";
constexpr std::uint32_t kPending = 1;

template <typename T>
void Put(std::string& out, T value) {
  for (std::size_t i = 0; i < sizeof(T); ++i)
    out.push_back(static_cast<char>((static_cast<std::uint64_t>(value) >> (8 * i)) & 0xff));
}

template <typename T>
bool Take(const std::string& in, std::size_t& at, T& value) {
  if (at > in.size() || in.size() - at < sizeof(T)) return false;
  std::uint64_t v = 0;
  for (std::size_t i = 0; i < sizeof(T); ++i)
    v |= static_cast<std::uint64_t>(static_cast<unsigned char>(in[at + i])) << (8 * i);
  value = static_cast<T>(v);
  at += sizeof(T);
  return true;
}

bool TakeBytes(const std::string& in, std::size_t& at, std::size_t count, std::string& out) {
  if (at > in.size() || in.size() - at < count) return false;
  out.assign(in, at, count);
  at += count;
  return true;
}

std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The name a file is recorded with, and the path a recorded name stands for.
std::string RecordedName(const std::string& path, const std::string& intentPath) {
  std::string dir = DirectoryOf(intentPath);
  if (DirectoryOf(path) == dir) return path.substr(dir.size());
  return path;
}
std::string PathOfName(const std::string& name, const std::string& intentPath) {
  return name.find('/') == std::string::npos ? DirectoryOf(intentPath) + name : name;
}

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
    if (op.truncate) continue;
    Put<std::uint32_t>(body, static_cast<std::uint32_t>(op.bytes.size()));
    body += op.bytes;
  }
  return Header(kPending, body) + body;
}

std::string ClearedIntentHeader() { return Header(0, ""); }

IntentState ReadIntentHeader(const std::string& header, std::size_t& bodyLength) {
  if (header.size() < kIntentHeaderLength || header.compare(0, 8, kMagic) != 0)
    return header.find_first_not_of('\0') == std::string::npos ? IntentState::kNone
                                                               : IntentState::kTorn;
  std::size_t at = 8;
  std::uint32_t state = 0, length = 0;
  Take(header, at, state);
  Take(header, at, length);
  if (state != kPending) return IntentState::kNone;
  bodyLength = length;
  return IntentState::kPending;
}

bool DecodeIntentBody(const std::string& header, const std::string& body,
                      const std::string& intentPath, HeldWrites& held) {
  std::size_t at = 16;
  std::uint64_t hash = 0;
  if (!Take(header, at, hash) || hash != Fnv1a(body)) return false;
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
  return at == body.size();
}

}  // namespace platform::files_internal
