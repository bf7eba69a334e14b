// The count header of a growing record file: record 1 holds the number of data records, and
// data record k is record k + 1. The count is an int16 at bytes 1-2 (little-endian) in most
// files and an int32 at bytes 1-4 in the period batch files (GLBKET); the rest of record 1
// belongs to the file's own format and is kept as read. A file of length 0 counts 0.
// The count is checked against the file whenever it is read: a count below 0, or above the
// records the file holds after its header, is a damaged file (damaged_file.h): the read
// gives -1 and an append writes nothing.
//
// Appending takes the whole-file lock, reads the header, writes the new record at count + 2
// and then the header with count + 1, and unlocks. The record goes first so that a failure
// between the two writes leaves a record nobody counts, not a count of a record never
// written. A count that would pass what its field holds, or a new record whose number would
// pass what the pointers to it hold, raises a run-time error (6, overflow) with a text
// saying so, and nothing is written.
//
//   std::int32_t at = AppendCounted16(5, entryBytes, kInt16RecordPointers);  // record number
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

// The largest record number that the pointers to a file's records can hold.
inline constexpr std::int32_t kInt16RecordPointers = 32767;
inline constexpr std::int32_t kInt32RecordPointers = 2147483647;

std::int16_t ReadCount16(int file, std::source_location where = std::source_location::current());
std::int32_t ReadCount32(int file, std::source_location where = std::source_location::current());

// The record number the record was written at; 0 when nothing was written (the handler
// resumed past an error).
std::int32_t AppendCounted16(int file, const std::string& record, std::int32_t maxRecordNumber,
                             std::source_location where = std::source_location::current());
std::int32_t AppendCounted32(int file, const std::string& record,
                             std::source_location where = std::source_location::current());
