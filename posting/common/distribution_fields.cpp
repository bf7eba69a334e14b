// The shared pieces of a distribution line.
#include "posting/common/distribution_fields.h"

#include <algorithm>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/speaker/speaker.h"
#include "records/account_lookup.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"

namespace posting {

// Builds the account field of a distribution line and judges what is typed into it. TypeAccount
// runs the field and lets only IsTypedAccount's form through; whether the account may be posted to
// is a separate step, in which ReadGridAccount's result goes to RefusalOf and its answer to
// RefusalMessage. The width comes from the shared accountDigits, held to 1-6: with 4 digits the
// key takes 4 characters and the remaining 2 fill up the six.
CodeFieldArgs AccountField(const AccountFieldPlace& place) {
  const int digits = std::clamp<int>(Shared().accountDigits, 1, 6);
  CodeFieldArgs f;
  f.keyLen = static_cast<std::int16_t>(digits);
  f.dataLen = static_cast<std::int16_t>(6 - digits);
  f.indexFile = kAccountIndexFile;
  f.lastEntry1 = place.accountCount;
  f.row = static_cast<std::int16_t>(place.row);
  f.col = place.col;
  f.displayWidth = static_cast<std::int16_t>(digits);
  f.numeric = 1;
  f.dataFile = kAccountFile;
  f.descOffset = 6;
  f.descWidth = 30;
  f.descRow = static_cast<std::int16_t>(place.row);
  f.descCol = place.descCol;
  f.callerType = "GL";
  f.searchPrompt = place.prompt;
  f.codeHeading = place.codeHeading;
  f.descHeading = place.descHeading;
  f.windowCount1 = place.accountCount;
  f.code = LeftJustify(place.code, static_cast<std::int16_t>(digits));
  return f;
}

TypedAccount TypeAccount(const AccountFieldPlace& place, const std::function<void()>& showLine) {
  const int digits = std::clamp<int>(Shared().accountDigits, 1, 6);
  for (;;) {
    // Rebuilt from place on each pass, so after a refused entry the field starts again from the
    // line's own account and not from what was typed.
    CodeFieldArgs f = AccountField(place);
    SPSCROLL(f);
    TypedAccount t;
    t.key = f.exitKey;
    // A key that leaves the field wins over its text: the result then has an empty account and
    // found 0.
    if (!t.key.empty()) return t;
    std::string typed = records::TrimRight(f.code);
    if (IsTypedAccount(typed, digits)) {
      t.account = LeftJustify(typed, 6);
      t.found = f.found1;
      return t;
    }
    platform::Beep();
    showLine();
  }
}

std::optional<records::GlAccountRecord> ReadGridAccount(const std::string& account) {
  std::int16_t record = records::FindAccountRecord(LeftJustify(account, 6));
  if (record <= 0) return std::nullopt;
  return records::ReadAccountRecord(record);
}

bool IsTypedAccount(const std::string& typed, int digits) {
  // With 4 digits "1000" passes, while "100", "10000" and "0000" fail. The digit test comes before
  // Val, so a sign or a decimal point is refused first.
  return !typed.empty() && typed.find_first_not_of("0123456789") == std::string::npos &&
         Val(typed) > 0 && static_cast<int>(typed.size()) == digits;
}

AccountRefusal RefusalOf(const std::optional<records::GlAccountRecord>& record,
                         const std::string& account, const std::string& payablesAccount) {
  // Must stay first, since the tests below read through the record.
  if (!record) return AccountRefusal::kNotOnFile;
  if (record->accountKind == "H") return AccountRefusal::kHeading;
  if (record->accountKind == "T") return AccountRefusal::kTotal;
  if (records::TrimRight(account) == records::TrimRight(payablesAccount))
    return AccountRefusal::kPayables;
  return AccountRefusal::kNone;
}

int RefusalMessage(AccountRefusal refusal, int notOnFileMessage) {
  // The order of AccountRefusal is the order of the messages: with notOnFileMessage 40, kHeading
  // gives 41, kTotal 42 and kPayables 43.
  return refusal == AccountRefusal::kNone
             ? 0
             : notOnFileMessage + static_cast<int>(refusal) - static_cast<int>(AccountRefusal::kNotOnFile);
}

std::vector<std::string> SlotCodes(const records::GlAccountRecord& a, const std::string* division) {
  std::vector<std::string> codes;
  for (const auto& slot : a.budgetSlots) {
    if (slot.budgetRecord <= 0) continue;
    // A null division asks for the division codes of all used slots; a given one keeps that
    // division's slots and collects their profit centres.
    if (division && slot.slotDivision != LeftJustify(*division, 2)) continue;
    std::string code = division ? slot.slotProfitCenter : slot.slotDivision;
    if (std::find(codes.begin(), codes.end(), code) == codes.end()) codes.push_back(code);
  }
  std::sort(codes.begin(), codes.end());
  return codes;
}

}  // namespace posting
