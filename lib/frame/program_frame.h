// The frame every program of the module runs around its own work, written once.
//
// Entry (the constructor): take the transfer block (a program started without one starts the
// root program instead); install the run-time error handler; for a program reached only from
// its partners, check that one of them really made the transfer; check the user's access;
// open the program's own file as file 98 and load the message-block sections it uses.
// Exit: the leave message on row 24, callerProgram := code + programSuffix, SPCLOSE, and the
// transfer to the next program.
//
//   ProgramFrame frame("QVND", {"MESS", "DSPC"});
//   ... frame.Message(3) ...
//   frame.Exit("MENU", "Returning to accounts payable menu. Please wait ...");
#pragma once

#include <string>
#include <vector>

#include "lib/frame/message_block.h"
#include "platform/errors/run_time_error.h"

enum class AccessCheck {
  AccessTable,       // SPACCESS with the program's code
  LevelFiveOrAbove,  // QPRE: passwordLevel below "5" as text is refused, without a message
  None,              // QJOB, QMAN: reached only from their partners
};

struct FrameChoices {
  AccessCheck access = AccessCheck::AccessTable;
  // When not empty, the program runs only when one of these codes really made the transfer
  // (QJOB: QPST or QJBM; QMAN: QPAY); otherwise the root program starts.
  std::vector<std::string> partners;
};

struct ExitChoices {
  // QPAY handing a disbursement to QMAN leaves callerProgram as it is.
  bool keepCallerProgram = false;
  // Stored in callerProgram instead of the program's code + programSuffix when not empty
  // (QJOB returning to a QPST that the job menu started stores "QJBM" + programSuffix).
  std::string callerProgram;
  // QFRM's menu exits transfer without closing the files.
  bool closeFiles = true;
};

// The program's own file, open for the whole run.
inline constexpr int kOwnProgramFile = 98;

class ProgramFrame {
 public:
  // Runs the entry sequence; does not return when the program may not run. No sections:
  // the program has no message block (QJOB) and its own file is not opened.
  ProgramFrame(std::string code, std::vector<std::string> sections, FrameChoices choices = {});
  ProgramFrame(const ProgramFrame&) = delete;
  ProgramFrame& operator=(const ProgramFrame&) = delete;

  const std::string& Code() const { return code_; }
  MessageBlock& Block() { return block_; }
  // MESS message i; "" when the block has no such message.
  const std::string& Message(int i) const;

  // The exit sequence: target is a program code (MENU, REPO, a partner), programSuffix is
  // added. An empty leave text shows nothing.
  [[noreturn]] void Exit(const std::string& target, const std::string& leaveText,
                         const ExitChoices& choices = {});

 private:
  void CheckAccess(AccessCheck access);
  void LoadMessageBlock(const std::vector<std::string>& sections);

  std::string code_;
  MessageBlock block_;
  platform::ScopedErrorHandler handler_;
};
