// The writes of a posting held back in memory until its intent is on the disk. Internal to
// platform/files: the record files hand their writes, truncations and flushes here while a
// posting intent is open, and read through it, so that the posting sees what it wrote.
//
//   HeldWrites held;
//   held.Write(file, 128, bytes.data(), 128);      // nothing reaches the disk yet
//   held.Overlay(file, 0, 256, out);               // the disk's bytes, with the write over them
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/files/open_file_table.h"

namespace platform::files_internal {

struct HeldOperation {
  std::size_t file = 0;      // index into HeldWrites::files
  bool truncate = false;     // a cut of the file to offset bytes; else a write of bytes
  std::int64_t offset = 0;
  std::string bytes;
};

struct HeldFile {
  std::string path;
  std::vector<std::size_t> operations;  // indices into HeldWrites::operations, in order
  OpenFile* writer = nullptr;           // the open the posting wrote through (none when read
                                        // back from an intent record)
};

struct HeldWrites {
  std::vector<HeldFile> files;
  std::vector<HeldOperation> operations;  // in the order the posting made them

  void Write(OpenFile& file, std::int64_t offset, const char* data, std::size_t count);
  void Truncate(OpenFile& file, std::int64_t length);
  // Lays what is held for file over out, which holds the disk's bytes from offset.
  void Overlay(const OpenFile& file, std::int64_t offset, std::size_t count, char* out) const;
  // The file's length once what is held is written, from its length on the disk.
  std::int64_t Length(const OpenFile& file, std::int64_t diskLength) const;
  bool empty() const { return operations.empty(); }

 private:
  const HeldFile* Find(const std::string& path) const;
  std::size_t Index(OpenFile& file);
};

// The writes of the posting under way in this program; nullptr when none is.
HeldWrites* ActiveHeldWrites();
void SetActiveHeldWrites(HeldWrites* held);

// Writes [offset, offset + count) of data to the file now, under a lock of the parts this
// open does not hold itself. 0, or the system's error code.
int WriteThrough(OpenFile& file, std::int64_t offset, const char* data, std::size_t count);

}  // namespace platform::files_internal
