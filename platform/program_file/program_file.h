// The program's own file, opened read-only under a file number (98 by the file plan) so that
// the message block behind the executable image can be read from it for the whole run.
//
//   if (OpenProgramFile(98, "QVND.EXE") == 0) bytes = ReadProgramFile(98, offset, 81);
#pragma once

#include <cstdint>
#include <string>

namespace platform {

// Opens <program directory>/<fileName> (the directory of the running executable,
// platform/transfer/program_exec.h) for binary reading under fileNumber, closing what was
// open under that number. 0 on success, else the run-time error code (53 file not found,
// 64 bad file name, 70 permission denied).
int OpenProgramFile(int fileNumber, const std::string& fileName);
// The same from another directory (tests).
int OpenProgramFileAt(const std::string& directory, int fileNumber, const std::string& fileName);
void CloseProgramFile(int fileNumber);
void CloseAllProgramFiles();
bool ProgramFileIsOpen(int fileNumber);

// Up to size bytes from offset (counted from 0); fewer, or none, at and past the end.
std::string ReadProgramFile(int fileNumber, std::uint64_t offset, std::size_t size);
std::uint64_t ProgramFileSize(int fileNumber);

}  // namespace platform
