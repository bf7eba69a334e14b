// The byte helpers of the journals beside the data files (the posting intent record and
// the rebuild journal): little-endian integers, the FNV-1a hash that tells a whole record from
// a torn one, and the names of files recorded relative to the journal's directory. Internal
// to platform/files.
//
//   std::string out;  Put<std::uint16_t>(out, 7);
//   std::size_t at = 0;  std::uint16_t v;  Take(out, at, v);   // v == 7
#pragma once

#include <cstdint>
#include <string>

namespace platform::files_internal {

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

inline bool TakeBytes(const std::string& in, std::size_t& at, std::size_t count, std::string& out) {
  if (at > in.size() || in.size() - at < count) return false;
  out.assign(in, at, count);
  at += count;
  return true;
}

inline std::uint64_t Fnv1a(const std::string& bytes) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : bytes) {
    hash ^= c;
    hash *= 1099511628211ull;
  }
  return hash;
}

inline std::string DirectoryOf(const std::string& path) {
  std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// The name a file is recorded with, and the path a recorded name stands for.
inline std::string RecordedName(const std::string& path, const std::string& journalPath) {
  std::string dir = DirectoryOf(journalPath);
  if (DirectoryOf(path) == dir) return path.substr(dir.size());
  return path;
}
inline std::string PathOfName(const std::string& name, const std::string& journalPath) {
  return name.find('/') == std::string::npos ? DirectoryOf(journalPath) + name : name;
}

}  // namespace platform::files_internal
