// The pieces of a general-ledger distribution line that the distribution grids of QPST and
// QMAN share: the account field over GLINDEX with its browse, the test of a typed account and
// its refusals, and the division and profit-centre codes an account offers from its used
// budget slots. The grids keep their own layout, messages and keys.
//
//   CodeFieldArgs f = AccountField({.row = 10, .col = 3, .descCol = 11, ...});
//   SPSCROLL(f);
//   AccountRefusal why = RefusalOf(ReadGridAccount(account), account, apAccount);
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "lib/lookup/code_field.h"
#include "records/gl_records.h"

namespace posting {

struct AccountFieldPlace {
  int row = 0, col = 0, descCol = 0;
  std::int16_t accountCount = 0;  // GLINDEX's entries
  std::string prompt, codeHeading, descHeading;
  std::string code;               // the line's account
};

// The code field of a line's account (numeric, accountDigits wide, the name beside it).
CodeFieldArgs AccountField(const AccountFieldPlace& place);

// The account field over a line's account, taken again (with a beep, the line shown again)
// until an account number is typed or a key leaves it. key: the key that left it (empty for
// Enter); account: what was typed, padded to six; found: the field's found1.
struct TypedAccount {
  std::string key, account;
  std::int16_t found = 0;
};
TypedAccount TypeAccount(const AccountFieldPlace& place, const std::function<void()>& showLine);

// The account's record, when GLINDEX holds it.
std::optional<records::GlAccountRecord> ReadGridAccount(const std::string& account);

// A typed account: digits only, above 0 and exactly accountDigits long.
bool IsTypedAccount(const std::string& typed, int digits);

enum class AccountRefusal { kNone, kNotOnFile, kHeading, kTotal, kPayables };
// Why a line may not post to the account (the payables control account is kept for the A/P
// line).
AccountRefusal RefusalOf(const std::optional<records::GlAccountRecord>& record,
                         const std::string& account, const std::string& payablesAccount);
// The message of a refusal, 0 for none; a program's four refusal messages follow each other
// in its block from notOnFileMessage: not on file, heading, total, the A/P account.
int RefusalMessage(AccountRefusal refusal, int notOnFileMessage);

// The distinct codes of the account's used slots, sorted: divisions, or the profit centres
// of one division.
std::vector<std::string> SlotCodes(const records::GlAccountRecord& a, const std::string* division);

}  // namespace posting
