// A test program for program transfer. It acts by the name it was started under (tests
// link it into a program directory as XPRA.EXE, XPRB.EXE, ...), and appends what it
// received to the file named by QUORVANE_PROBE_LOG, one line per start:
//   name|block|realSender|callerProgram|ProbePair extension|OtherPair extension|row 5|state
// (block 1 when a transfer block arrived; state as hex of the shared-state bytes).
//
//   XPRA   started with callerProgram "TEST": writes "XPRA was here" on row 5, hands the
//          extension "from XPRA" under ProbePair to XPRB; started again: ends
//   XPRB   transfers back to XPRA without an extension
//   XPRC   runs the program frame's entry sequence as QPAY, then shows its first screen
//   XPRN   runs the frame's entry as QLST, then transfers to a program that does not exist
//   QPST   stands for the posting program that finds its special accounts missing: to QSAC
//   QMAN   stands for the manual purchase program after a disbursement: started by QPAY, it
//          deletes QPAY's work files, writes "QMAN was here" on row 1 and returns to QPAY
//          under a run tag QPAY never takes ("QM"); started by QPAY after that, to MENU
//   XPRP   polls three times, then waits twice, and shows what each read got
//   XPRS   never asks for a key: logs "XPRS pid N" and sleeps until it is ended
//   QUORVANE  a root program that only logs
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "lib/frame/data_files.h"
#include "lib/frame/program_frame.h"
#include "lib/frame/program_transfer.h"
#include "lib/frame/shared_state.h"
#include "lib/screen/screen.h"
#include "platform/files/file_operations.h"
#include "platform/files/record_files.h"
#include "platform/keyboard/keyboard.h"
#include "platform/transfer/program_exec.h"
#include "platform/video/video_memory.h"

namespace {

std::string Hex(const std::string& bytes) {
  static const char digits[] = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

void Log(const std::string& name, bool block) {
  const char* path = std::getenv("QUORVANE_PROBE_LOG");
  if (!path) return;
  std::string row5 = platform::Video().RowText(5);
  row5.erase(row5.find_last_not_of(' ') + 1);
  std::string line = name + "|" + (block ? "1" : "0") + "|" + RealSender() + "|" +
                     Shared().callerProgram + "|" + ReceivedPairExtension("ProbePair") + "|" +
                     ReceivedPairExtension("OtherPair") + "|" + row5 + "|" +
                     Hex(EncodeSharedState(Shared())) + "\n";
  if (std::FILE* log = std::fopen(path, "a")) {
    std::fputs(line.c_str(), log);
    std::fclose(log);
  }
}

}  // namespace

int main() {
  bool block = ReceiveTransfer();
  std::string name = platform::RunningProgramName();
  Log(name, block);
  SharedState& s = Shared();
  if (name == "XPRA" && s.callerProgram == "TEST") {
    Locate(5, 1);
    Print("XPRA was here");
    s.callerProgram = "XPRA";
    SetPairExtension("ProbePair", "from XPRA");
    TransferToProgram("XPRB");
  }
  if (name == "XPRB") {
    s.callerProgram = "XPRB";
    TransferToProgram("XPRA");
  }
  if (name == "XPRC") {
    ProgramFrame frame("QPAY", {});  // the entry sequence: a refused user goes to the root
    Cls();
    Locate(1, 1);
    Print("XPRC first screen");
    platform::WaitKey();
  }
  if (name == "XPRN") {
    ProgramFrame frame("QLST", {});  // its run-time error handler reports the failed transfer
    s.callerProgram = "XPRN";
    TransferToProgram("NOSUCH");
  }
  if (name == "XPRP") {
    std::string polls = "polls:";
    for (int i = 0; i < 3; ++i) {
      std::string key = platform::InKey();
      polls += key.empty() ? " -" : key == "\x1b" ? " Esc" : " " + key;
    }
    Locate(1, 1);
    Print(polls);
    Locate(2, 1);
    Print("wait: " + platform::WaitKey());
    platform::WaitKey();
  }
  if (name == "XPRS") {
    if (const char* path = std::getenv("QUORVANE_PROBE_LOG")) {
      if (std::FILE* log = std::fopen(path, "a")) {
        std::fprintf(log, "XPRS pid %d\n", static_cast<int>(getpid()));
        std::fclose(log);
      }
    }
    for (;;) pause();
  }
  if (name == "QPST" + s.programSuffix) {
    s.callerProgram = "QPST" + s.programSuffix;
    TransferToProgram("QSAC" + s.programSuffix);
  }
  if (name == "QMAN" + s.programSuffix) {
    const bool returnedBefore = s.callerProgram == "QMAN" + s.programSuffix;
    s.callerProgram = "QMAN" + s.programSuffix;
    if (returnedBefore) TransferToProgram("MENU" + s.programSuffix);
    OpenPaymentWorkFile();
    OpenPaymentGlWorkFile();
    std::string work = platform::OpenFileName(kFirstWorkFile);
    std::string gl = platform::OpenFileName(kSecondWorkFile);
    platform::CloseFile(kFirstWorkFile);
    platform::CloseFile(kSecondWorkFile);
    platform::DeleteFile(work);
    platform::DeleteFile(gl);
    Locate(1, 1);
    Print("QMAN was here");
    s.runTag = "QM";
    TransferToProgram("QPAY" + s.programSuffix);
  }
  return 0;
}
