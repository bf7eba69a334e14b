// QUTL, the payables utilities: the menu of the housekeeping jobs (removing deleted vendors,
// resetting the next check number of a bank account, resetting the purchase figures and
// ledgers of every vendor or of one, the check form set-up in QFRM) and, when the payables
// menu asks for it with menuRequest "1", the removal of paid invoices alone.
//
//   ProgramFrame frame("QUTL", {"MESS", "DMNU", "EXP1", "EXP2", "EXP3", "EXP4"});
//   PayablesUtilities(frame).RunPayablesUtilities();   // ends in MENU, QFRM or the master menu
#pragma once

#include <array>
#include <string>
#include <vector>

#include "lib/frame/program_frame.h"

namespace qutl {

// The files of the run, numbered as the utilities number them.
inline constexpr int kNewIndexFile = 7;      // APINDEX.NEW
inline constexpr int kNewVendorFile = 13;    // APVEND.NEW
inline constexpr int kNewLedgerFile = 9;     // APBKET.NEW
inline constexpr int kGroupFile = 10;        // QUTL1 + runTag: InvoiceGroupRecord
inline constexpr int kHeadFile = 11;         // QUTL2 + runTag: VendorHeadRecord
inline constexpr int kOverflowFile = 3;      // APOVER, looked at before a rebuild
inline constexpr int kPostingLockFile = 14;  // APINTENT, held while a rebuild runs

// A bank account the check numbers can be reset for: "account name" and its slot 1-4.
struct Bank {
  std::string text;
  int slot = 1;
};

class PayablesUtilities {
 public:
  explicit PayablesUtilities(ProgramFrame& frame) : frame_(frame) {}
  [[noreturn]] void RunPayablesUtilities();

 private:
  void StartUp();
  void BuildBankList();
  void ReadSystemParameters();
  void ReadControlRecord();
  [[noreturn]] void Leave(const std::string& target, int leaveText);

  void ShowHelpScreen(const std::string& section);
  void ResetCheckNumber();
  void RemoveDeletedVendors();
  void ResetKeyVendorAmounts();
  void ResetOneVendor();
  void RemovePaidInvoices();

  // A rebuild walks APINDEX alone: while APOVER holds vendors it is refused with this.
  void RefuseWhileNotMerged();
  // A section of the message block: its title line, then its lines, element 0 unused.
  std::vector<std::string> SectionTexts(const std::string& section) const;
  bool Yes(int message, int row, int colour, bool erase);
  void Beeps(int count);
  const std::string& Message(int i) const { return frame_.Message(i); }

  ProgramFrame& frame_;
  std::vector<Bank> banks_;
  std::array<float, 4> checkSlots_{};
};

}  // namespace qutl
