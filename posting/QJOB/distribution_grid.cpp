// The grid of QJOB: its screen table, the pages and lines, the keys, the confirmations and
// the hand-over to the posting.
#include <algorithm>
#include <cmath>

#include "lib/frame/common_functions.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/grids.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "posting/QJOB/job_distribution_program.h"
#include "posting/QJOB/texts.h"

namespace qjob {
namespace {

constexpr const char* kAmountPicture = "##,###,###.##";
constexpr const char* kChargePicture = "###,###.##";
constexpr int kDebitColumn = 32, kCreditColumn = 46;

// Only the answer "Y" counts as yes; anything else, including an empty answer, is no.
bool Yes(const char* question) {
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(question, 24, col, 1, answer, 0);
  return answer == "Y";
}

// Leaves the text colours set, so what is printed next uses them unless it chooses its own.
void ClearRow(int row) {
  Color(Shared().textColor, Shared().backgroundColor);
  PrintAt(row, 1, std::string(80, ' '));
}

}  // namespace

void ShowRefusal(const std::string& text) {
  platform::Beep();
  // Removes the old message first, since a shorter text would leave part of it visible.
  ClearRow(24);
  SPSPACE(text, 24, 0);
}

void JobDistributionProgram::DrawGrid() {
  const SharedState& s = Shared();
  std::vector<std::string> legend{"", text::kPageLegend};
  std::vector<std::string> headings{"",   "T",  "Job",   "Phase",  "Account",
                                    "Dv", "Pc", "Debit", "Credit", "Mark Up", "Job Charge"};
  // Entry 0 of headings and widths is unused; the ten columns follow. With one cell between
  // columns and the first at column 2, the widths lead to columns 4, 11, 18, 26, 29, 32, 46, 60
  // and 69. ShowLine and the field editors use these positions as fixed numbers, so a changed
  // width must be changed there too.
  std::vector<int> widths{0, 1, 6, 6, 7, 2, 2, 13, 13, 8, 10}, at;
  Locate(7, 1);
  SPGDBODY(8, kLinesPerPage, 1, legend, 10, headings, widths, at);
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(7, 76, PrintUsing("###", {page_}));
  Color(s.textColor, s.backgroundColor);
}

int JobDistributionProgram::AccountColumn() const {
  // Aligns the account to the right within columns 18-23: four digits start at 18 + 6 - 4 = 20.
  // The clamp keeps the start inside that field whatever the setting holds.
  return 18 + 6 - std::clamp<int>(Shared().accountDigits, 1, 6);
}

void JobDistributionProgram::ShowLine(int line) {
  const SharedState& s = Shared();
  const int row = kFirstLineRow + line % kLinesPerPage;
  const int digits = std::clamp<int>(s.accountDigits, 1, 6);
  Color(s.textColor, s.backgroundColor);
  JobDistributionLine l;
  if (line < static_cast<int>(lines_.size())) l = lines_[line];
  PrintAt(row, 2, LeftJustify(l.kind, 1));
  PrintAt(row, 4, LeftJustify(l.job, 6));
  PrintAt(row, 11, LeftJustify(l.phase, 6));
  // The whole field is blanked first because a short account number does not cover its left part.
  PrintAt(row, 18, std::string(6, ' '));
  PrintAt(row, AccountColumn(), LeftJustify(l.account, static_cast<std::int16_t>(digits)));
  PrintAt(row, 26, LeftJustify(l.division, 2));
  PrintAt(row, 29, LeftJustify(l.profitCenter, 2));
  PrintAt(row, kDebitColumn, std::string(13, ' '));
  PrintAt(row, kCreditColumn, std::string(13, ' '));
  PrintAt(row, 60, LeftJustify(l.markupText, 8));
  PrintAt(row, 69, std::string(10, ' '));
  // An empty line stays blank instead of showing zero amounts.
  if (l.IsEmpty()) return;
  PrintAt(row, l.debitCredit == "C" ? kCreditColumn : kDebitColumn,
          PrintUsing(kAmountPicture, {l.amount}));
  PrintAt(row, 69, PrintUsing(kChargePicture, {Val(l.chargeText)}));
}

void JobDistributionProgram::ShowPage() {
  const SharedState& s = Shared();
  Color(s.highlightColor, s.highlightBackColor);
  PrintAt(7, 76, PrintUsing("###", {page_}));
  int first = (page_ - 1) * kLinesPerPage;
  for (int line = first; line < first + kLinesPerPage; ++line) ShowLine(line);
}

void JobDistributionProgram::ShowRunningTotal(double total) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  // Both columns are blanked because the total may have changed sign since it was last shown.
  PrintAt(22, kDebitColumn, std::string(13, ' '));
  PrintAt(22, kCreditColumn, std::string(13, ' '));
  // The column carries the sign: a total of -150 appears as 150.00 under credit.
  PrintAt(22, total >= 0 ? kDebitColumn : kCreditColumn,
          PrintUsing(kAmountPicture, {std::fabs(total)}));
}

// Runs editing and confirmation until the entry is finished or given up. The start lines are
// copied, so the edits leave loaded_.lines as it was loaded, and Post can hand over both states.
void JobDistributionProgram::RunGrid(const std::vector<JobDistributionLine>& start) {
  const SharedState& s = Shared();
  lines_ = start;
  page_ = 1;
  if (handover_.jobAmount == 0) {
    Color(s.textColor, s.backgroundColor);
    PrintAt(7, 2, text::kInvoiceDate + FormatDisplayDate(handover_.invoiceDate));
  }
  ShowPage();
  ShowRunningTotal(SignedTotal(lines_));
  for (;;) {
    EditLines();
    ClearRow(23);
    ClearRow(24);
    bool correct = Yes(text::kAreTheAboveCorrect);
    // The second question is asked only after a yes to the first. A no to either leads to the
    // question whether to go on working; a no there drops the lines. When Post returns false, that
    // question is skipped and editing resumes with the lines kept.
    if (correct && Yes(text::kPostThisEntry)) {
      if (Post()) break;
    } else if (!Yes(text::kStillWork)) {
      break;
    }
    page_ = 1;
    ShowPage();
  }
  // Cleared before the redraw, so that ShowLine finds no lines and blanks the ten rows.
  lines_.clear();
  for (int line = 0; line < kLinesPerPage; ++line) ShowLine(line);
  ClearRow(22);
  ClearRow(23);
  ClearRow(24);
}

// Moves between lines and leaves the fields to EditLine. The index stays between 0 and the number
// of lines; an index equal to that number is the free line where a new entry is typed.
void JobDistributionProgram::EditLines() {
  const SharedState& s = Shared();
  int line = 0;
  for (;;) {
    // The grid holds 360 lines: the line after the last ends the editing.
    if (line >= kMaxLines) return;
    // Every move only changes the line index; the page follows from it here, before the line is
    // edited.
    if (int page = line / kLinesPerPage + 1; page != page_) {
      page_ = page;
      ShowPage();
    }
    std::string key;
    // A completed line leads on to the next one, so new lines can be typed in sequence.
    if (EditLine(line, key)) {
      ++line;
      continue;
    }
    const int count = static_cast<int>(lines_.size());
    if (key == s.keyF10) return;
    if (key == s.keyUp) {
      if (line > 0) --line;
    } else if (key == s.keyDown) {
      if (line < count) ++line;
    } else if (key == s.keyPageUp) {
      if (line >= kLinesPerPage) line -= kLinesPerPage;
    } else if (key == s.keyPageDown) {
      int target = std::min(line + kLinesPerPage, count);
      if (target / kLinesPerPage > line / kLinesPerPage) line = target;
    } else if (key == s.keyHome) {
      line = 0;
    } else if (key == s.keyEnd) {
      // Goes to the free line after the last, held at 359 because index 360 would end the editing.
      line = std::max(line, std::min(count, kMaxLines - 1));
    } else if (key == s.keyF1) {
      if (line < count && count < 20) {
        lines_.insert(lines_.begin() + line, JobDistributionLine{});
        ShowPage();
      }
    } else if (key == s.keyF2) {
      if (line < count) {
        // The index stays, so the line that followed is edited next, or the free line if the last
        // one was deleted.
        lines_.erase(lines_.begin() + line);
        ShowPage();
        ShowRunningTotal(SignedTotal(lines_));
      }
    }
  }
}

// Edits a working copy, line_, and stores it only after the tenth field. If a key ends the line
// earlier, lines_ is unchanged, the row is redrawn from it, and false is returned with the key for
// EditLines to act on.
bool JobDistributionProgram::EditLine(int line, std::string& key) {
  const int count = static_cast<int>(lines_.size());
  lineIndex_ = line;
  const JobDistributionLine saved = line < count ? lines_[line] : JobDistributionLine{};
  line_ = saved;
  // Clears the record numbers found for the previous line, so that no field of this one works with
  // them.
  jobRecord_ = phaseRecord_ = firstPhaseRecord_ = 0;
  int field = 1;
  while (field <= 10) {
    key.clear();
    FieldEnd end = FieldEnd::kAccepted;
    switch (field) {
      case 1: end = EditKind(key); break;
      case 2: end = EditJob(key); break;
      case 3: end = EditPhase(key); break;
      case 4: end = EditAccount(key); break;
      case 5: end = EditDivision(key); break;
      case 6: end = EditProfitCenter(key); break;
      case 7: end = EditAmount(key); break;
      case 8: end = EditMarkup(key); break;
      case 9: end = EditCharge(key); break;
      default: end = EditComment(key); break;
    }
    // A refused field matches none of these branches: the field number stays, and the same field
    // is edited again.
    if (end == FieldEnd::kAccepted) {
      ++field;
    } else if (end == FieldEnd::kBack) {
      // The job taken is given up with its field.
      line_.job = saved.job;
      --field;
    } else if (end == FieldEnd::kKey) {
      // The line keeps what it held before it was entered.
      ShowLine(line);
      ClearRow(23);
      return false;
    }
  }
  // The index is at most the line count, so a line not yet held belongs exactly at the end.
  if (line < count) {
    lines_[line] = line_;
  } else {
    lines_.push_back(line_);
  }
  ShowLine(line);
  ShowRunningTotal(SignedTotal(lines_));
  ClearRow(23);
  ClearRow(24);
  return true;
}

// Returns whether the grid is finished, not whether the posting succeeded: false keeps the lines
// for correction, true makes RunGrid discard them.
bool JobDistributionProgram::Post() {
  const SharedState& s = Shared();
  JobPostingRequest r;
  r.handover = handover_;
  r.adjustMode = adjustMode_;
  r.lines = lines_;
  r.loaded = loaded_;
  r.wipAccount = wipAccount_;
  r.overheadAccount = overheadAccount_;
  r.lastDivision = lastDivision_;
  r.lastProfitCenter = lastProfitCenter_;
  bool shown = false;
  // Called with each account reported by the posting. The heading is printed once, with the first
  // account, and later calls replace only the number. It captures locals by reference, so it must
  // not be kept beyond this method.
  r.onAccount = [&](const std::string& account) {
    Color(s.textColor, s.backgroundColor);
    if (!shown) PrintAt(23, 25, text::kUpdatingGeneralLedger);
    shown = true;
    PrintAt(23, 50, LeftJustify(account, 6));
  };
  // Checked before the saving message is shown, so lines that do not add up go straight back to
  // editing.
  if (!AmountsAddUp(lines_, handover_.jobAmount)) {
    ShowRefusal(text::kAmountsDiffer);
    return false;
  }
  Locate(24, 1);
  Print(CenterText(text::kSavingData));
  JobPostingResult result = PostJobDistribution(r);
  ClearRow(23);
  ClearRow(24);
  switch (result.outcome) {
    case JobPostingOutcome::kAmountsDiffer:
      ShowRefusal(text::kAmountsDiffer);
      return false;
    // Unlike differing amounts, this outcome and a changed chain are not answered by editing the
    // lines again, so the grid ends after the message.
    case JobPostingOutcome::kPeriodInvalid:
      ShowRefusal(text::kPeriodInvalid);
      return true;
    case JobPostingOutcome::kChainChanged:
      ShowRefusal(text::kChainChanged);
      return true;
    default:
      return true;
  }
}

}  // namespace qjob
