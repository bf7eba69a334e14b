// The fields of a distribution line: account (with the index lookup and its refusals),
// description, division and profit centre (from the account's budget slots), amount (with the
// switch between the debit and the credit column). The division and profit-centre choice
// also serves the A/P line.
#include <algorithm>
#include <optional>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/code_field.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QPST/distribution_layout.h"
#include "posting/common/distribution_fields.h"
#include "posting/common/distribution_grid.h"
#include "posting/QPST/invoice_posting_program.h"
#include "posting/QPST/messages.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace qpst {
using posting::ReadGridAccount;
using posting::SlotCodes;

// Kind 'D' starts its lines on the credit side, all other kinds on the debit side. The letter goes
// into the default lines and into a line whose side is still blank when its account is accepted.
std::string InvoicePostingProgram::DefaultLetter() const { return t_.kind == 'D' ? "C" : "D"; }

std::string InvoicePostingProgram::GstDescription() const {
  return LeftJustify((M(msg::kGstCredit) + taxNumber_).substr(0, 30), 30);
}

// Works on a copy of the line and stores it only once an account is accepted, so leaving with a
// key (false, key set) keeps the stored line as it was. A refused account beeps, shows its message
// and asks again.
bool InvoicePostingProgram::EditAccount(int line, std::string& key) {
  const int row = LineRow(line);
  records::GlDistributionLine current = LineOrBlank(line);
  for (;;) {
    posting::TypedAccount t = posting::TypeAccount({.row = row,
                                                    .col = GridColumn(1),
                                                    .descCol = GridColumn(2),
                                                    .accountCount = accountCount_,
                                                    .prompt = M(msg::kEnterAccountNumber),
                                                    .codeHeading = M(msg::kCodeHeading),
                                                    .descHeading = M(msg::kDescriptionHeading),
                                                    .code = current.lineAccount},
                                                   [&] { ShowLine(line); });
    key = t.key;
    if (!key.empty()) {
      ShowLine(line);
      return false;
    }
    const std::string& account = t.account;
    // The account record is read only when found is -1. Otherwise the empty optional goes to
    // RefusalOf, which must refuse it for an account other than GST, since the description below
    // dereferences a.
    std::optional<records::GlAccountRecord> a =
        t.found == -1 ? ReadGridAccount(account) : std::nullopt;
    int refusal = posting::RefusalMessage(posting::RefusalOf(a, account, apAccount_),
                                          msg::kAccountNotOnFile);
    if (refusal != 0) {
      platform::Beep();
      SPSPACE(M(refusal), 24, 0);
      current.lineAccount.clear();
      ShowLine(line);
      continue;
    }
    bool changed = current.lineAccount != account;
    current.lineAccount = account;
    // A GST line keeps a description typed by hand as long as its account stays the same; a new
    // GST account gets the default text. Other accounts take the account's name each time.
    current.lineDescription = IsGstAccount(account) ? (changed ? GstDescription()
                                                               : current.lineDescription)
                                                    : LeftJustify(a->accountName, 30);
    // Division and profit centre belong to the budget slots of the old account, so a new account
    // voids both and they must be chosen again.
    if (changed) current.lineDivision = current.lineProfitCenter = "";
    // Filled only when blank, so going through the account field again does not undo a side chosen
    // in EditAmount.
    if (records::TrimRight(current.debitCredit).empty()) current.debitCredit = DefaultLetter();
    StoreLine(line, current);
    ShowLine(line);
    return true;
  }
}

// Only a GST line has a description to edit; for other accounts this returns true at once with an
// empty key. Text typed before a key ended the field is dropped and the stored line redrawn.
bool InvoicePostingProgram::EditDescription(int line, std::string& key) {
  key.clear();
  records::GlDistributionLine current = LineOrBlank(line);
  if (!IsGstAccount(current.lineAccount)) return true;
  std::string value = records::TrimRight(current.lineDescription);
  SPINPUT(LineRow(line), GridColumn(2), 30, 0, 0, 0, 0, -1, 30, key, value);
  if (!key.empty()) {
    ShowLine(line);
    return false;
  }
  current.lineDescription = LeftJustify(value, 30);
  StoreLine(line, current);
  return true;
}

// Without a profit centre, the first record of the division gives the name from bytes 2-30. With
// one, bytes 39-40 must match too and the name comes from bytes 41-69. No match gives 29 blanks,
// the same width as a name.
std::string InvoicePostingProgram::DivisionName(const std::string& division,
                                                const std::string* profitCenter) const {
  for (int k = 1; k <= Shared().divisionCount && k < 35; ++k) {
    const std::string& r = divisionRecords_[k];
    // The last name ends at 41 + 29 = 70, so a shorter record is passed over before any substr
    // could reach past its end.
    if (r.size() < 70 || r.substr(0, 2) != division) continue;
    if (!profitCenter) return r.substr(2, 29);
    if (r.substr(39, 2) == *profitCenter) return r.substr(41, 29);
  }
  return std::string(29, ' ');
}

// A null division chooses among the account's divisions; otherwise the choice is among the profit
// centres the account has in that division. code changes only when the result is true. False comes
// with the key that ended the field, or with an empty key when the account cannot be read.
bool InvoicePostingProgram::ChooseSlotCode(const std::string& account, const std::string* division,
                                           int row, int col, std::string& code,
                                           std::string& key) {
  const SharedState& s = Shared();
  key.clear();
  std::optional<records::GlAccountRecord> a = ReadGridAccount(account);
  if (!a) return false;
  std::vector<std::string> codes = SlotCodes(*a, division);
  const std::string& fallback = division ? s.currentProfitCenter : s.currentDivision;
  // With a single code there is nothing to choose: it replaces whatever the field held, without a
  // prompt.
  if (codes.size() == 1) {
    code = codes[0];
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, col, code);
    return true;
  }
  // Element 0 is a filler, so the codes start at index 1 and SPISCROL is given codes.size(), not
  // list.size().
  std::vector<std::string> list{""};
  for (const auto& c : codes) list.push_back(c + (division ? DivisionName(*division, &c) : DivisionName(c, nullptr)));
  // Proposed: the field's value, else the current one when the account has it, else the
  // account's first.
  std::string proposal = LeftJustify(fallback, 2);
  if (std::find(codes.begin(), codes.end(), proposal) == codes.end() && !codes.empty())
    proposal = codes[0];
  std::string value = records::TrimRight(code).empty() ? proposal : code;
  for (;;) {
    int found = 0;
    float index = 0;
    // caller carries the program's name in and the ending key out, so it must be set afresh on
    // each turn.
    std::string caller = "QPST";
    SPISCROL(list, static_cast<int>(codes.size()), 0, 0, row, col, 2, 2, 1, 0, 1, found, index,
             caller, value);
    key = caller;
    if (!key.empty()) return false;
    if (records::TrimRight(value).empty()) value = proposal;
    // The comparison is exact and covers typed values as well as picked ones. If the account has
    // no codes at all, only a key leaves this loop.
    if (std::find(codes.begin(), codes.end(), value) == codes.end()) {
      platform::Beep();
      continue;
    }
    code = value;
    Color(s.textColor, s.backgroundColor);
    PrintAt(row, col, code);
    return true;
  }
}

bool InvoicePostingProgram::EditDivision(int line, std::string& key) {
  records::GlDistributionLine current = LineOrBlank(line);
  std::string division = current.lineDivision;
  if (!ChooseSlotCode(current.lineAccount, nullptr, LineRow(line), GridColumn(3), division, key)) {
    ShowLine(line);
    return false;
  }
  // Profit centres are listed per division, so the old one may not exist under the new division.
  // Choosing the same division again keeps it.
  if (division != current.lineDivision) current.lineProfitCenter = "";
  current.lineDivision = division;
  StoreLine(line, current);
  return true;
}

// Needs the line's division to be chosen already, because it narrows the list that ChooseSlotCode
// offers.
bool InvoicePostingProgram::EditProfitCenter(int line, std::string& key) {
  records::GlDistributionLine current = LineOrBlank(line);
  std::string profitCenter = current.lineProfitCenter;
  if (!ChooseSlotCode(current.lineAccount, &current.lineDivision, LineRow(line),
                      GridColumn(4), profitCenter, key)) {
    ShowLine(line);
    return false;
  }
  current.lineProfitCenter = profitCenter;
  StoreLine(line, current);
  return true;
}

// Each turn either switches the side, leaves with a key, refuses the number or accepts it. After a
// switch or a refusal the field starts over from the amount in the working copy, not from what was
// typed.
bool InvoicePostingProgram::EditAmount(int line, std::string& key) {
  const SharedState& s = Shared();
  records::GlDistributionLine current = LineOrBlank(line);
  const int row = LineRow(line);
  std::string value = current.lineAmount == 0 ? "0" : NumberText(current.lineAmount).substr(1);
  for (;;) {
    if (posting::SwitchedSide(row, GridColumn(5), CreditColumn(), current, key, value)) {
      bool debit = current.debitCredit == "D";
      Color(s.textColor, s.backgroundColor);
      PrintAt(row, debit ? CreditColumn() : GridColumn(5), std::string(13, ' '));
      PrintAt(row, debit ? GridColumn(5) : CreditColumn(), std::string(13, ' '));
      ShowMessageLine(23, 1, M(debit ? msg::kSwitchToCredit : msg::kSwitchToDebit));
      Color(s.textColor, s.backgroundColor);
      value = current.lineAmount == 0 ? "0" : NumberText(current.lineAmount).substr(1);
      continue;
    }
    if (!key.empty()) {
      // A switch of side lives only in the copy, so the line is stored even when a key ends the
      // field. The typed number is not taken on this way out.
      StoreLine(line, current);
      ShowLine(line);
      return false;
    }
    double amount = Val(value);
    if (!posting::IsLineAmount(amount)) {
      platform::Beep();
      value = current.lineAmount == 0 ? "0" : NumberText(current.lineAmount).substr(1);
      continue;
    }
    current.lineAmount = amount;
    // Must come before the two displays, which both read lines_ and not the copy.
    StoreLine(line, current);
    ShowLine(line);
    ShowTotal();
    return true;
  }
}

}  // namespace qpst
