// How a program hands control on. The transfer execs <name>.EXE from the program directory
// and passes it the transfer block (shared state, pair extension, the screen, the real
// sender) on an inherited descriptor.
#pragma once

#include <string>

// Ends this program and starts the named one (a code plus programSuffix); SharedState and,
// between partners, the pair extension arrive unchanged.
[[noreturn]] void TransferToProgram(const std::string& programName);
// Ends this program and starts QUORVANE afresh, without the shared state.
[[noreturn]] void StartRootProgram();
// Runs a command (or, when empty, an interactive shell) through the command shell with the
// terminal handed over, and comes back.
void RunShellCommand(const std::string& command);

// The pair extension handed to the next transfer: the pair's tag and its encoded fields.
// A program reads only an extension written under its own pair's tag; any other is empty.
void SetPairExtension(const std::string& pairTag, const std::string& bytes);
std::string ReceivedPairExtension(const std::string& pairTag);
// The code of the program that really made the transfer that started this one ("" when
// started afresh).
const std::string& RealSender();
