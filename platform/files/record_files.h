// Record files: fixed-length records addressed by a file number (1 to 99) and a record
// number from 1, record r at byte (r - 1) x length. A read past the end gives NUL bytes;
// writing past the end extends the file. Files are shared with the other users: a read or
// write of a range that another open holds locked raises the file-in-use error 70 (retried
// by the program's handler), as on a DOS network drive.
//
// Every failure goes to the run-time error handler with the caller's location; a call gives
// false when the handler resumed past it.
//
//   OpenRecordFile(5, "F:DATA\\APBKET.RND", 128);
//   std::string entry;
//   GetRecord(5, 2, entry);   // 128 bytes
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

namespace platform {

// Opens dosName for random access, read and write, shared; a missing file is created empty
// (group-writable). The number must be free (55 otherwise).
bool OpenRecordFile(int number, const std::string& dosName, int recordLength,
                    std::source_location where = std::source_location::current());
// Opens an existing file for reading only, with record length 1 (the program's own file).
bool OpenBinaryInput(int number, const std::string& dosName,
                     std::source_location where = std::source_location::current());

// Closing releases every lock of that open. Closing a number that is not open does nothing.
void CloseFile(int number);
void CloseAllFiles();
// Files 1 to 49 and 99, one by one; the program's own file, 98, stays open.
void CloseDataAndReportFiles();

bool IsFileOpen(int number);
int RecordLength(int number);  // 0 when not open
// The DOS name the file was opened with ("" when not open).
std::string OpenFileName(int number);

bool GetRecord(int number, std::int32_t record, std::string& bytes,
               std::source_location where = std::source_location::current());
// bytes shorter than the record length are padded with blanks, longer ones cut.
bool PutRecord(int number, std::int32_t record, const std::string& bytes,
               std::source_location where = std::source_location::current());
// Records first, first + 1, ... in one write: bytes holds whole records of the file's record
// length (a list a program keeps in memory and writes out at once).
bool PutRecords(int number, std::int32_t first, const std::string& bytes,
                std::source_location where = std::source_location::current());
// count bytes from offset (0-based), NUL bytes past the end.
bool ReadFileBytes(int number, std::int64_t offset, std::size_t count, std::string& bytes,
                   std::source_location where = std::source_location::current());

// The length in bytes, and in records (a partial last record counts); -1 after a failure.
std::int64_t FileLength(int number, std::source_location where = std::source_location::current());
std::int32_t RecordCount(int number, std::source_location where = std::source_location::current());
// Cuts the file to its first records records.
bool TruncateFile(int number, std::int32_t records,
                  std::source_location where = std::source_location::current());
// Puts what was written on the disk; the locks stay held.
bool Flush(int number, std::source_location where = std::source_location::current());

}  // namespace platform
