// Starting another program of the suite: exec of <name>.EXE from the program directory
// (the directory of the running executable), the transfer block handed over on an
// inherited memory file whose descriptor number travels in QUORVANE_TRANSFER_FD. The
// started program takes the block once at start; the variable is removed and the
// descriptor closed as it does.
#pragma once

#include <optional>
#include <string>

#include "platform/transfer/transfer_block.h"

namespace platform {

// The running program's name: its file name without ".EXE" (code plus suffix).
std::string RunningProgramName();

// The directory of the running executable, without a trailing slash.
std::string ProgramDirectory();

// True when <name>.EXE is in the program directory and may be started.
bool ProgramExists(const std::string& programName);

// Replaces this process by <directory>/<programName>.EXE with the block (none: started
// afresh). Before the exec the display hands the terminal back and the headless harness
// hears of the transfer. Returns only on failure, with the run-time error code: 64 for a
// name that is not a program name, 53 for a program that cannot be started.
int ExecProgram(const std::string& programName, const TransferBlock* block,
                const std::string& callerProgram);
int ExecProgramAt(const std::string& directory, const std::string& programName,
                  const TransferBlock* block, const std::string& callerProgram);

// The block this program was started with, taken once; nullopt when it was started
// afresh or the descriptor holds no block.
std::optional<TransferBlock> TakeTransferBlock();

}  // namespace platform
