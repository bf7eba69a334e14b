// Program transfer for the library: the shared state and pair extension into the transfer
// block, the exec through the platform, and the receiving side at program start.
#include "lib/frame/program_transfer.h"

#include <cstdlib>
#include <vector>

#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/headless/headless_session.h"
#include "platform/transfer/shell_fallback.h"
#include "platform/terminal/terminal.h"
#include "platform/transfer/program_exec.h"
#include "platform/video/video_memory.h"

namespace {

struct Received {
  bool taken = false;
  bool present = false;
  std::string pairTag;
  std::string pairBytes;
  std::string realSender;
};

Received& Arrived() {
  static Received received;
  return received;
}

struct Pending {
  std::string pairTag;
  std::string pairBytes;
};

Pending& ToHandOn() {
  static Pending pending;
  return pending;
}

// The running program's code: its name without the suite's suffix.
std::string OwnCode() {
  std::string name = platform::RunningProgramName();
  const std::string& suffix = Shared().programSuffix;
  if (!suffix.empty() && name.size() > suffix.size() &&
      name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
    name.resize(name.size() - suffix.size());
  return name;
}

}  // namespace

bool ReceiveTransfer() {
  Received& received = Arrived();
  if (received.taken) return received.present;
  received.taken = true;
  if (!platform::headless::StartHeadlessIfRequested()) platform::StartTerminal();
  auto block = platform::TakeTransferBlock();
  if (!block || !DecodeSharedState(block->sharedState, Shared())) return false;
  platform::SetMonochrome(Shared().displayType == 0);
  platform::Video() = block->screen;
  received.present = true;
  received.pairTag = block->pairTag;
  received.pairBytes = block->pairBytes;
  received.realSender = block->realSender;
  return true;
}

// A target that cannot be started goes to the handler, which may have it tried again; a
// handler that lets the program go on leaves it nowhere to go but the root program.
namespace {

std::vector<std::function<void()>>& EndWork() {
  static std::vector<std::function<void()>> work;
  return work;
}

}  // namespace

void RunProgramEndWork() {
  std::vector<std::function<void()>> work;
  work.swap(EndWork());
  for (const auto& w : work) w();
}

void AtProgramEnd(std::function<void()> work) { EndWork().push_back(std::move(work)); }

void TransferToProgram(const std::string& programName) {
  RunProgramEndWork();
  for (;;) {
    platform::TransferBlock block;
    block.sharedState = EncodeSharedState(Shared());
    block.pairTag = ToHandOn().pairTag;
    block.pairBytes = ToHandOn().pairBytes;
    block.realSender = OwnCode();
    block.screen = platform::Video();
    int code = platform::ExecProgram(programName, &block, Shared().callerProgram);
    if (platform::RaiseRunTimeError(code) != platform::ErrorAction::Retry) break;
  }
  StartRootProgram();
}

void StartRootProgram() {
  RunProgramEndWork();
  for (;;) {
    int code = platform::ExecProgram("QUORVANE", nullptr, "");
    if (platform::RaiseRunTimeError(code) != platform::ErrorAction::Retry) std::exit(1);
  }
}

void RunShellCommand(const std::string& command) { platform::RunThroughShell(command); }

void SetPairExtension(const std::string& pairTag, const std::string& bytes) {
  ToHandOn() = Pending{pairTag, bytes};
}

std::string ReceivedPairExtension(const std::string& pairTag) {
  ReceiveTransfer();
  const Received& received = Arrived();
  return received.present && received.pairTag == pairTag ? received.pairBytes : "";
}

const std::string& RealSender() {
  ReceiveTransfer();
  return Arrived().realSender;
}
