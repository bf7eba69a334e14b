// QMAN's distribution grid: twelve lines on one page under QPAY's header, each saved into
// QPAYGL when it is completed, inserted or deleted, with the total and the balance still to
// distribute under the grid, and the checks when the grid is left.
#include <algorithm>
#include <cmath>
#include <optional>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/files/record_files.h"
#include "platform/speaker/speaker.h"
#include "posting/QMAN/manual_purchase_program.h"
#include "posting/QMAN/messages.h"
#include "posting/common/distribution_fields.h"
#include "posting/common/distribution_grid.h"
#include "records/payment_work_files.h"
#include "records/record_bytes.h"

namespace qman {
namespace {

// The editors work on a copy of a grid line taken with LineOrBlank and put it back with StoreLine.
// SaveLines then condenses lines_ into purchase_.gridLines and the work file and recomputes
// total_, from which Remaining and CheckGrid judge whether the grid may be left. total_ is signed,
// debits positive and credits negative, so a purchase has to end at plus the payment amount and a
// reversal at minus it. RunGrid drives all this and needs h_ and purchase_ filled beforehand; it
// repeats the editing until the checks pass or the user gives up.
constexpr int kGridTopRow = 7, kFirstLineRow = 10, kMaxLines = 12, kTotalRow = 23;
// The picture is 13 characters wide, the same as the blank strings with which ShowLine clears an
// amount column; change both together.
const char* kAmountPicture = "##########.##";

using posting::ReadGridAccount;
using posting::SlotCodes;

}  // namespace

// A code of the list at (row, col), starting at value; false when a key left the field.
bool ChooseCode(const std::vector<std::string>& codes, int row, int col, std::string& value,
                std::string& key) {
  // Element 0 is a filler: the count handed to SPISCROL leaves it out, so the real codes start at
  // index 1.
  std::vector<std::string> list{""};
  list.insert(list.end(), codes.begin(), codes.end());
  for (;;) {
    int found = 0;
    float index = 0;
    // This goes in as the program's name and comes back as the key that left the field, empty when
    // a code was entered. It is declared inside the loop because each new attempt needs the name
    // again.
    std::string caller = "QMAN";
    std::string code = records::TrimRight(value);
    SPISCROL(list, static_cast<int>(codes.size()), 0, 0, row, col, 2, 2, 1, 0, 0, found, index,
             caller, code);
    key = caller;
    if (!key.empty()) return false;
    // Codes are compared at their full width of two, so a typed "A" is looked up as "A ". value
    // changes only on a match; an unknown code beeps and the field is asked again.
    code = LeftJustify(code, 2);
    if (std::find(codes.begin(), codes.end(), code) != codes.end()) {
      value = code;
      return true;
    }
    platform::Beep();
  }
}

records::GlDistributionLine ManualPurchaseProgram::LineOrBlank(int line) const {
  return posting::LineOrBlank(lines_, line);
}

void ManualPurchaseProgram::StoreLine(int line, const records::GlDistributionLine& value) {
  posting::StoreLine(lines_, line, value, kMaxLines);
}

bool ManualPurchaseProgram::IsGstAccount(const std::string& account) const {
  return posting::IsGstAccount(account, h_.gstAccount);
}

std::string ManualPurchaseProgram::GstDescription() const {
  // The last ten characters of the vendor comment complete the GST text; a shorter comment is used
  // whole. The result is fitted to 30, the width of a line description.
  std::string tax = vendorComment_.size() >= 10 ? vendorComment_.substr(vendorComment_.size() - 10)
                                                 : vendorComment_;
  return LeftJustify(records::Trim(M(msg::kGstCredit).substr(0, 30) + tax), 30);
}

void ManualPurchaseProgram::AddDefaultLines() {
  posting::AddDefaultLines(lines_, {.gstAccount = h_.gstAccount,
                                    .vendorCurrency = h_.vendorCurrency,
                                    .gstDescription = GstDescription(),
                                    .expenseAccount = expenseAccount_,
                                    .expenseDivision = LeftJustify(Shared().currentDivision, 2),
                                    .letter = DefaultLetter()});
}

void ManualPurchaseProgram::DrawGrid() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  for (int row = 8; row <= 24; ++row) PrintAt(row, 1, std::string(80, ' '));
  std::vector<std::string> legend{""};
  std::vector<int> at;
  Locate(kGridTopRow - 1, 1);
  // headings_ and widths_ have a filler at index 0, so the number of columns is the size less one.
  SPGDBODY(kGridTopRow, kMaxLines, 0, legend, static_cast<int>(headings_.size()) - 1, headings_,
           widths_, at);
}

void ManualPurchaseProgram::ShowLine(int line) {
  const SharedState& s = Shared();
  const int row = kFirstLineRow + line;
  Color(s.textColor, s.backgroundColor);
  records::GlDistributionLine l = LineOrBlank(line);
  bool credit = l.debitCredit == "C";
  posting::ShowLineCodes(row, {Column(1), Column(2), Column(3), Column(4)}, l);
  std::string amount = l.lineAmount == 0 ? std::string(13, ' ')
                                         : PrintUsing(kAmountPicture, {l.lineAmount});
  // Both amount columns are written each time, one of them blank, so that a line whose side was
  // switched leaves no amount behind in the old column.
  PrintAt(row, Column(5), credit ? std::string(13, ' ') : amount);
  PrintAt(row, CreditColumn(), credit ? amount : std::string(13, ' '));
}

void ManualPurchaseProgram::ShowLines() {
  // All twelve rows are drawn, not just those in use, so that a deletion leaves no old text at the
  // bottom.
  for (int line = 0; line < kMaxLines; ++line) ShowLine(line);
}

double ManualPurchaseProgram::Remaining() const {
  // For a payment of 100.00, a debit of 60.00 on a purchase gives 100 - 60 = 40.00 left; on a
  // reversal a credit of 60.00 makes total_ -60 and gives 100 + (-60) = 40.00 as well. Rounding to
  // cents lets the callers compare the result with zero exactly.
  return RoundAmount(Reversal() ? h_.paymentAmount + total_ : h_.paymentAmount - total_, 2);
}

void ManualPurchaseProgram::SaveLines() {
  std::vector<records::GlDistributionLine> saved;
  total_ = 0;
  for (const records::GlDistributionLine& l : lines_) {
    // A line without an account or without a positive amount stays in the grid but is neither
    // saved nor counted in the total.
    if (records::TrimRight(l.lineAccount).empty() || l.lineAmount <= 0) continue;
    records::GlDistributionLine s = l;
    // A GST line keeps its own text. Of the others, one that is saved first takes the purchase
    // comment and later ones the vendor code and invoice number; the texts are set on the copy, so
    // the grid still shows the account name.
    if (!IsGstAccount(l.lineAccount))
      s.lineDescription = LeftJustify(saved.empty() ? purchase_.comment
                                                    : h_.vendorCode + " inv " + purchase_.invoiceNumber,
                                      30);
    // Debits of 100.00 and 7.00 and a credit of 5.00 give 102.00.
    total_ = RoundAmount(s.debitCredit == "D" ? total_ + s.lineAmount : total_ - s.lineAmount, 2);
    saved.push_back(s);
  }
  // Records are numbered from 1 without gaps in grid order; a skipped line takes no number.
  for (std::size_t i = 0; i < saved.size(); ++i)
    platform::PutRecord(kSecondWorkFile, static_cast<std::int32_t>(i + 1),
                        records::PaymentGlRecord{.line = saved[i]}.Encode());
  purchase_.gridLines = saved;
  // With a payment amount of zero an empty grid would pass CheckGrid; this flag makes RunGrid
  // return false for it all the same.
  postable_ = !saved.empty();
  ShowTotal();
}

void ManualPurchaseProgram::ShowTotal() {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  PrintAt(kTotalRow, 1, std::string(79, ' '));
  // The sign is shown by the column: a total of -25.00 appears as 25.00 under the credits.
  PrintAt(kTotalRow, total_ >= 0 ? Column(5) : CreditColumn(),
          PrintUsing(kAmountPicture, {std::fabs(total_)}));
  double remaining = Remaining();
  if (remaining != 0) {
    const std::string& text = M(msg::kBalanceOutstanding);
    // The message carries its own number picture: the text before the first # is printed as it
    // stands and the rest formats the amount, so the message has to contain a #.
    std::size_t at = text.find('#');
    PrintAt(kTotalRow, 2, text.substr(0, at) + PrintUsing(text.substr(at), {remaining}));
  }
}

bool ManualPurchaseProgram::EditAccount(int line, std::string& key) {
  const int row = kFirstLineRow + line;
  records::GlDistributionLine current = LineOrBlank(line);
  for (;;) {
    posting::TypedAccount t = posting::TypeAccount({.row = row,
                                                    .col = Column(1),
                                                    .descCol = Column(2),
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
    std::optional<records::GlAccountRecord> a = ReadGridAccount(account);
    // Only the first refusal number is passed, and the heading, total and payables texts follow it
    // directly in messages.h; look at RefusalMessage before changing their order.
    int refusal = posting::RefusalMessage(posting::RefusalOf(a, account, h_.payablesAccount),
                                           msg::kAccountNotOnFile);
    if (refusal != 0) {
      platform::Beep();
      SPSPACE(M(refusal), 24, 0);
      ShowLine(line);
      continue;
    }
    // The division, profit centre and description belong to the old account, so they are replaced
    // only when the account really changes; entering the same one again keeps them. The use of a->
    // relies on a missing account having been refused above.
    if (current.lineAccount != account) {
      current.lineDivision = current.lineProfitCenter = "";
      current.lineDescription =
          IsGstAccount(account) ? GstDescription() : LeftJustify(a->accountName, 30);
    }
    current.lineAccount = account;
    // Only a blank side gets the default, so a side the user has switched survives a change of
    // account.
    if (records::TrimRight(current.debitCredit).empty()) current.debitCredit = DefaultLetter();
    StoreLine(line, current);
    ShowLine(line);
    return true;
  }
}

bool ManualPurchaseProgram::EditDescription(int line, std::string& key) {
  key.clear();
  records::GlDistributionLine current = LineOrBlank(line);
  // The other lines count as done without a stop, because SaveLines writes its own description for
  // them.
  if (!IsGstAccount(current.lineAccount)) return true;
  std::string value = records::TrimRight(current.lineDescription);
  SPINPUT(kFirstLineRow + line, Column(2), 30, 0, 0, 0, 0, -1, 30, key, value);
  // Kept also when a key left the field, as the screen shows it.
  current.lineDescription = LeftJustify(value, 30);
  StoreLine(line, current);
  return key.empty();
}

bool ManualPurchaseProgram::EditSlot(int line, bool profitCenter, std::string& key) {
  records::GlDistributionLine current = LineOrBlank(line);
  key.clear();
  std::optional<records::GlAccountRecord> a = ReadGridAccount(current.lineAccount);
  if (!a) return false;
  // Without a division the codes are the account's divisions; with one they are the profit centres
  // under it, so field 3 has to be settled before field 4.
  std::vector<std::string> codes = SlotCodes(*a, profitCenter ? &current.lineDivision : nullptr);
  std::string& field = profitCenter ? current.lineProfitCenter : current.lineDivision;
  std::string value = field;
  // A single possible code is taken without asking.
  if (codes.size() == 1) {
    value = codes[0];
  } else if (!ChooseCode(codes, kFirstLineRow + line, Column(profitCenter ? 4 : 3), value, key)) {
    ShowLine(line);
    return false;
  }
  // The old profit centre may not exist under the new division. The comparison must come before
  // the assignment below, because field refers to current.lineDivision itself.
  if (!profitCenter && value != current.lineDivision) current.lineProfitCenter = "  ";
  field = value;
  StoreLine(line, current);
  ShowLine(line);
  return true;
}

bool ManualPurchaseProgram::EditAmount(int line, std::string& key) {
  const SharedState& s = Shared();
  records::GlDistributionLine current = LineOrBlank(line);
  const int row = kFirstLineRow + line;
  auto text = [&] { return current.lineAmount == 0 ? std::string() : NumberText(current.lineAmount).substr(1); };
  std::string value = text();
  for (;;) {
    if (posting::SwitchedSide(row, Column(5), CreditColumn(), current, key, value)) {
      bool debit = current.debitCredit == "D";
      StoreLine(line, current);
      ShowLine(line);
      // The message offers the opposite side: a line that has just become a debit shows the switch
      // to credit.
      ShowMessageLine(24, 1, M(debit ? msg::kSwitchToCredit : msg::kSwitchToDebit));
      Color(s.textColor, s.backgroundColor);
      value = text();
      continue;
    }
    double amount = Val(value);
    if (!posting::IsLineAmount(amount)) {
      platform::Beep();
      value = text();
      continue;
    }
    // A value left with a key is kept as typed, so that the screen and the posting agree.
    current.lineAmount = RoundAmount(amount, 2);
    // The line must be stored before SaveLines runs, since that reads lines_ and not this copy.
    StoreLine(line, current);
    ShowLine(line);
    SaveLines();
    return key.empty();
  }
}

bool ManualPurchaseProgram::RunGrid() {
  const SharedState& s = Shared();
  lines_.clear();
  DrawGrid();
  AddDefaultLines();
  ShowLines();
  SaveLines();
  posting::DistributionGrid grid;
  grid.maxLines = kMaxLines;
  // Fields are numbered from 1: account, description, division, profit centre and amount.
  grid.editField = [&](int line, int field, std::string& key) {
    return field == 1   ? EditAccount(line, key)
           : field == 2 ? EditDescription(line, key)
           : field <= 4 ? EditSlot(line, field == 4, key)
                        : EditAmount(line, key);
  };
  grid.afterField = [&] { ShowMessageLine(24, 1, ""); };
  grid.otherKey = [&](const std::string& key, int&, int) {
    return key == s.keyHome || key == s.keyEnd;
  };
  // Inserting or deleting shifts the lines below, so every row is redrawn and the saved records
  // are numbered afresh.
  grid.inserted = grid.deleted = [&] {
    ShowLines();
    SaveLines();
  };
  for (;;) {
    posting::EditDistributionGrid(lines_, grid);
    Check check = CheckGrid();
    if (check == Check::kCorrect) continue;
    return check == Check::kPass && postable_;
  }
}

ManualPurchaseProgram::Check ManualPurchaseProgram::CheckGrid() {
  int message = 0;
  bool beep = true;
  // A total on the wrong side is tested first because it would usually fail the balance test too,
  // with a less telling message. A purchase of 100.00 with total_ at -20.00 has 120.00 remaining,
  // but is told that it should be a debit.
  if (total_ < 0 && !Reversal()) {
    message = msg::kShouldBeDebit;
  } else if (total_ > 0 && Reversal()) {
    message = msg::kShouldBeCredit;
    beep = false;
  } else if (Remaining() != 0) {
    message = msg::kMustEqualInvoice;
  }
  if (message == 0) return Check::kPass;
  if (beep) platform::Beep();
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(M(message), 24, col, 1, answer, 0);
  ShowMessageLine(24, 1, "");
  // Only Y goes back to the grid, with its lines as they were; any other answer abandons the
  // transaction.
  return answer == "Y" ? Check::kCorrect : Check::kAbandon;
}

}  // namespace qman
