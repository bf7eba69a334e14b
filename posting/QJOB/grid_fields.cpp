// The other fields of a grid line: account, division and profit centre (from the account's
// budget slots), amount (with the switch between the columns), markup, job charge, comment.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/lookup/code_field.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QJOB/job_distribution_program.h"
#include "posting/QJOB/job_files.h"
#include "posting/QJOB/markup_lookup.h"
#include "posting/QJOB/texts.h"
#include "posting/common/distribution_fields.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qjob {
namespace {

constexpr int kDivisionColumn = 26, kProfitCenterColumn = 29;
constexpr int kDebitColumn = 32, kCreditColumn = 46;
constexpr int kMarkupColumn = 60, kChargeColumn = 69;

// Accepts digits only: blanks, a sign or a decimal point make it false, and so does an empty text.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// A number text without the blank that stands for the sign of a positive number.
std::string Unsigned(const std::string& text) {
  return !text.empty() && text[0] == ' ' ? text.substr(1) : text;
}

}  // namespace

// Takes an account that is typed in full, present in the index and open to posting. line_ is
// changed only after all the checks, so a refusal leaves the earlier account in place.
FieldEnd JobDistributionProgram::EditAccount(std::string& key) {
  const SharedState& s = Shared();
  const int digits = std::clamp<int>(s.accountDigits, 1, 6);
  ShowMessageLine(24, 1, "");
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 1, std::string(80, ' '));
  PrintAt(23, 24, "[" + std::string(30, ' ') + "]");
  CodeFieldArgs f;
  // The two lengths always add up to six: four account digits leave two.
  f.keyLen = static_cast<std::int16_t>(digits);
  f.dataLen = static_cast<std::int16_t>(6 - digits);
  f.indexFile = kAccountIndexFile;
  f.lastEntry1 = accountCount_;
  f.row = static_cast<std::int16_t>(Row());
  f.col = static_cast<std::int16_t>(AccountColumn());
  f.displayWidth = static_cast<std::int16_t>(digits);
  f.numeric = 1;
  f.dataFile = kAccountFile;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = 23;
  f.descCol = 25;
  f.callerType = "GL";
  f.searchPrompt = text::kEnterAccountNumber;
  f.codeHeading = text::kCodeHeading;
  f.descHeading = text::kDescriptionHeading;
  f.windowCount1 = accountCount_;
  f.code = LeftJustify(line_.account, static_cast<std::int16_t>(digits));
  SPSCROLL(f);
  key = f.exitKey;
  if (!key.empty()) return FieldEnd::kKey;
  std::string typed = records::TrimRight(f.code);
  // Val alone would let incomplete input through, so the text must also consist of digits and have
  // the full length: with four digits set, 120 is refused.
  if (!IsNumber(typed) || Val(typed) <= 0 || static_cast<int>(typed.size()) != digits ||
      f.found1 != -1) {
    RefusalBeep();
    return FieldEnd::kRefused;
  }
  std::int16_t record = records::FindAccountRecord(LeftJustify(typed, 6), kAccountIndexFile);
  if (record <= 0) {
    RefusalBeep();
    return FieldEnd::kRefused;
  }
  // Only posting accounts: not a heading or a total account.
  records::GlAccountRecord account = records::ReadAccountRecord(record, kAccountFile);
  if (account.accountKind == "H" || account.accountKind == "T") {
    platform::Beep();
    return FieldEnd::kRefused;
  }
  // Division and profit centre are chosen from the slots of the account, so a different account
  // makes the old ones meaningless. Entering the same account again keeps them.
  if (LeftJustify(typed, 6) != LeftJustify(line_.account, 6))
    line_.division = line_.profitCenter = "";
  line_.account = LeftJustify(typed, 6);
  // A new line starts as a debit; a credit chosen earlier survives a second pass through the
  // account.
  if (line_.debitCredit != "C") line_.debitCredit = "D";
  return FieldEnd::kAccepted;
}

// Reads the account again on each call, so the codes fit the account now in line_. EditDivision
// passes null, and EditProfitCenter passes the division chosen before it. An unknown account gives
// an empty list, which both callers take as no restriction.
std::vector<std::string> JobDistributionProgram::SlotCodes(const std::string* division) const {
  std::int16_t record = records::FindAccountRecord(line_.account, kAccountIndexFile);
  if (record <= 0) return {};
  return posting::SlotCodes(records::ReadAccountRecord(record, kAccountFile), division);
}

// Must follow EditAccount, whose account supplies the codes.
FieldEnd JobDistributionProgram::EditDivision(std::string& key) {
  const SharedState& s = Shared();
  std::vector<std::string> codes = SlotCodes(nullptr);
  std::string division;
  // A single code leaves no choice, so it is taken without a prompt.
  if (codes.size() == 1) {
    division = codes[0];
  } else {
    // The codes start at index 1 behind an unused entry, and the count passed on leaves that entry
    // out.
    std::vector<std::string> list{""};
    list.insert(list.end(), codes.begin(), codes.end());
    std::string proposal = LeftJustify(s.currentDivision, 2);
    // Proposes the current division if the account has it, otherwise what the line already holds.
    std::string value = std::find(codes.begin(), codes.end(), proposal) != codes.end()
                            ? proposal
                            : records::TrimRight(line_.division);
    int found = 0;
    float index = 0;
    // Used both ways: it brings in the program's name and comes back holding the exit key, empty
    // if there was none.
    std::string caller = "QJOB";
    SPISCROL(list, static_cast<int>(codes.size()), 0, 0, Row(), kDivisionColumn, 2, 2, 1, 0, 1,
             found, index, caller, value);
    key = caller;
    if (!key.empty()) return FieldEnd::kKey;
    // A blank answer stands for the current division, which must still pass the check against the
    // codes.
    division = records::TrimRight(value).empty() ? LeftJustify(s.currentDivision, 2)
                                                 : LeftJustify(value, 2);
    if (!codes.empty() && std::find(codes.begin(), codes.end(), division) == codes.end())
      return FieldEnd::kRefused;
  }
  // The profit centre was chosen for the old division, so it is dropped when the division changes.
  if (division != line_.division) line_.profitCenter = "";
  line_.division = division;
  lastDivision_ = division;
  Color(s.textColor, s.backgroundColor);
  PrintAt(Row(), kDivisionColumn, LeftJustify(division, 2));
  return FieldEnd::kAccepted;
}

// Works like EditDivision, but with the codes of the chosen division, so that field must be
// settled first.
FieldEnd JobDistributionProgram::EditProfitCenter(std::string& key) {
  const SharedState& s = Shared();
  std::vector<std::string> codes = SlotCodes(&line_.division);
  std::string profitCenter;
  if (codes.size() == 1) {
    profitCenter = codes[0];
  } else {
    std::vector<std::string> list{""};
    list.insert(list.end(), codes.begin(), codes.end());
    std::string value = records::TrimRight(line_.profitCenter);
    int found = 0;
    float index = 0;
    std::string caller = "QJOB";
    SPISCROL(list, static_cast<int>(codes.size()), 0, 0, Row(), kProfitCenterColumn, 2, 2, 1, 0,
             0, found, index, caller, value);
    key = caller;
    if (!key.empty()) return FieldEnd::kKey;
    profitCenter = LeftJustify(value, 2);
    // A blank answer has no fallback here: it is refused unless the list is empty or contains it.
    if (!codes.empty() && std::find(codes.begin(), codes.end(), profitCenter) == codes.end())
      return FieldEnd::kRefused;
  }
  line_.profitCenter = profitCenter;
  lastProfitCenter_ = profitCenter;
  Color(s.textColor, s.backgroundColor);
  PrintAt(Row(), kProfitCenterColumn, LeftJustify(profitCenter, 2));
  return FieldEnd::kAccepted;
}

// Edits the amount in the debit or credit column, as debitCredit says. The stored amount is
// positive, and the side alone gives it its sign.
FieldEnd JobDistributionProgram::EditAmount(std::string& key) {
  const SharedState& s = Shared();
  const int row = Row();
  const bool credit = line_.debitCredit == "C";
  ShowMessageLine(24, 1, credit ? text::kSwitchToDebit : text::kSwitchToCredit);
  std::vector<JobDistributionLine> others = lines_;
  // The line being edited is taken out so that it is not counted twice. With debits of 100 and 50,
  // retyping the 50 as 60 shows a total of 160, not 210. A new line is not in the list yet, so
  // nothing is removed.
  if (lineIndex_ < static_cast<int>(others.size())) others.erase(others.begin() + lineIndex_);
  ShowRunningTotal(SignedTotal(others) + line_.SignedAmount());
  std::string value = line_.amount == 0 ? "0" : Unsigned(NumberText(line_.amount));
  SPSWITCH(row, credit ? kCreditColumn : kDebitColumn, 13, 0, 1, 0, 0, -1, 13, "DdCc", key, value);
  // A letter chooses the side instead of giving an amount. It is tested before the key, both
  // columns are blanked, and kRefused makes EditLine call this method again, now in the chosen
  // column. The number typed with the letter is dropped; the amount held in line_ is offered
  // again.
  if (std::size_t letter = value.find_first_of("DdCc"); letter != std::string::npos) {
    bool debit = value[letter] == 'D' || value[letter] == 'd';
    line_.debitCredit = debit ? "D" : "C";
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, kDebitColumn, std::string(13, ' '));
    PrintAt(row, kCreditColumn, std::string(13, ' '));
    key.clear();
    return FieldEnd::kRefused;
  }
  if (!key.empty()) return FieldEnd::kKey;
  double amount = Val(value);
  // Zero and negative amounts are refused, since a credit is entered by switching sides. The upper
  // limit keeps the number within the picture printed below.
  if (amount <= 0 || amount >= 9999999) {
    RefusalBeep();
    return FieldEnd::kRefused;
  }
  line_.amount = RoundAmount(amount, 2);
  Color(s.textColor, s.backgroundColor);
  PrintAt(row, credit ? kCreditColumn : kDebitColumn,
          PrintUsing("##,###,###.##", {line_.amount}));
  ShowRunningTotal(SignedTotal(others) + line_.SignedAmount());
  return FieldEnd::kAccepted;
}

// Needs the phase record found by the earlier fields. The lookup supplies both the proposed rate
// and the overhead, which EditCharge uses next.
FieldEnd JobDistributionProgram::EditMarkup(std::string& key) {
  LineMarkup m = LookUpMarkup(line_, phaseRecord_, markups_, handover_.division,
                              handover_.profitCenter);
  // Stored before the prompt, and from the lookup, so a rate typed over the proposal does not
  // change the overhead.
  markupOverhead_ = m.overhead;
  ShowMessageLine(24, 1, text::kEnterMarkup);
  std::string value = Unsigned(NumberText(m.markupRate));
  SPINPUT(Row(), kMarkupColumn, 8, 0, 1, 0, 0, -1, 8, key, value);
  if (!key.empty()) return FieldEnd::kKey;
  line_.markupText = LeftJustify(records::Trim(value), 8);
  return FieldEnd::kAccepted;
}

// Proposes a charge from the signed amount, the markup text and the overhead, so it must run after
// EditAmount and EditMarkup.
FieldEnd JobDistributionProgram::EditCharge(std::string& key) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(23, 1, std::string(80, ' '));
  PrintAt(23, 2, PrintUsing(" Overhead ########.##", {markupOverhead_}));
  line_.overhead = static_cast<float>(markupOverhead_);
  ShowMessageLine(24, 1, text::kEnterCharge);
  // Computed anew on each visit: a charge already held in the line is not what is offered.
  std::string value = FormatDoubleText(
      ProposedCharge(line_.SignedAmount(), Val(line_.markupText), markupOverhead_), 10);
  SPINPUT(Row(), kChargeColumn, 10, 0, 1, 0, 0, -1, 10, key, value);
  if (!key.empty()) return FieldEnd::kKey;
  // The charge stays text in the line, and Val turns it into a number wherever it is printed.
  line_.chargeText = LeftJustify(records::Trim(value), 10);
  Color(s.textColor, s.backgroundColor);
  PrintAt(Row(), kChargeColumn, PrintUsing("###,###.##", {Val(line_.chargeText)}));
  return FieldEnd::kAccepted;
}

// The last field: accepting it makes EditLine store the line. It is typed on row 24 because the
// grid row has no column for it.
FieldEnd JobDistributionProgram::EditComment(std::string& key) {
  const SharedState& s = Shared();
  ShowMessageLine(24, 1, "");
  Color(s.textColor, s.backgroundColor);
  PrintAt(24, 20, text::kComment);
  std::string value = records::TrimRight(line_.comment);
  // The vendor's name is only a proposal for an empty comment; what the user leaves in the field
  // is stored.
  if (value.empty()) value = records::TrimRight(handover_.vendorName);
  SPINPUT(24, 29, 30, 0, 0, 0, 0, -1, 30, key, value);
  if (!key.empty()) return FieldEnd::kKey;
  line_.comment = LeftJustify(value, 30);
  return FieldEnd::kAccepted;
}

}  // namespace qjob
