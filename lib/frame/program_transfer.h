// How a program hands control on. The transfer execs <name>.EXE from the program directory
// and passes it the transfer block (shared state, pair extension, the screen, the real
// sender) on an inherited descriptor.
//
//   if (!ReceiveTransfer()) StartRootProgram();     // a module program started afresh
//   ...
//   Shared().callerProgram = "QPST" + Shared().programSuffix;
//   SetPairExtension("JobDistributionHandover", handover);
//   TransferToProgram("QJOB" + Shared().programSuffix);
#pragma once

#include <functional>
#include <string>

// Takes what the transfer that started this program handed on: Shared(), the screen with
// its cursor and colours, the pair extension and the real sender; under the headless
// harness it also connects to it. Called first thing in every program; later calls give
// the same answer. False when the program was started afresh (no transfer block).
bool ReceiveTransfer();

// Ends this program and starts the named one (a code plus programSuffix); SharedState and,
// between partners, the pair extension arrive unchanged. A program that cannot be started
// raises run-time error 53 (64 for a name that is not a program name).
[[noreturn]] void TransferToProgram(const std::string& programName);
// Ends this program and starts QUORVANE afresh, without the shared state.
[[noreturn]] void StartRootProgram();
// Work to do when the program ends, however it ends (the transfer at its exit, a cancel
// inside the printer routine, the root program after an error): the work files of its run
// deleted. Runs once, just before the next program starts or the process ends.
void AtProgramEnd(std::function<void()> work);
// Does that work now (each piece once); the transfers and the end after an error call it.
void RunProgramEndWork();
// Runs a command (or, when empty, an interactive shell) through the command shell with the
// terminal handed over, and comes back.
void RunShellCommand(const std::string& command);

// The pair extension handed to the next transfer: the pair's tag and its encoded fields.
// The pairs tag their extension with its record's name ("LedgerReportRequest",
// "JobDistributionHandover", "PaymentHandover"). A program reads only an extension written
// under its own pair's tag; any other is empty. An extension is handed on by the one
// transfer it was set for; a program that sets none hands on none.
void SetPairExtension(const std::string& pairTag, const std::string& bytes);
std::string ReceivedPairExtension(const std::string& pairTag);
// The code (without programSuffix) of the program that really made the transfer that
// started this one ("" when started afresh).
const std::string& RealSender();
