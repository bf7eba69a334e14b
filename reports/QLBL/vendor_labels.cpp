// QLBL: start-up, the six questions and the label run.
#include "reports/QLBL/vendor_labels.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/print_picture.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/print/page_helpers.h"
#include "lib/print/report_channel.h"
#include "lib/print/spready.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "records/record_bytes.h"
#include "reports/frame/options_run.h"
#include "reports/frame/options_screen.h"
#include "reports/frame/print_run.h"
#include "reports/frame/question_loop.h"
#include "reports/frame/vendor_range.h"
#include "reports/frame/vendor_walk.h"

namespace {

// Asks for the label size, the number across, the vendor range and the attention lines, then
// prints the labels row by row. LabelRun walks the vendors, AddLabel puts each one's lines into
// row_, and FinishRow prints the row once the next label finds no place in it. After the second
// row FinishRow asks a question; the answer N travels back as false through AddLabel and LabelRun,
// and Run starts the labels over.
constexpr int kPromptRow = 20;
// The text lines of a label; any further lines up to labelHeight are printed empty.
constexpr int kLinesPerLabel = 6;
// The prompt element of questions 1 to 6 (rows 3, 4, 5, 7, 8, 10).
constexpr int kPromptElement[] = {0, 1, 2, 3, 5, 6, 8};

}  // namespace

VendorLabels::VendorLabels() : frame_("QLBL", {"MESS", "DSPC"}) {
  texts_ = ReadReportTexts(frame_, {1, 24, 25, 26, 0, 4, 5});
}

void VendorLabels::Run() {
  OpenVendorIndex();
  OpenVendorFile();
  RunReportOptions(frame_, state_, texts_, {.last = 6, .start = 4},
                   [this](int q) { AskQuestion(q); },
                   [this] {
                     // LabelRun returns false when the run is to be repeated, so the loop ends
                     // with the first run that is finished or cancelled.
                     while (!LabelRun()) {
                     }
                   });
}

// Element n stands on row 2 + n: question 4 has element 5 and so row 7.
int VendorLabels::Row(int question) const { return 2 + kPromptElement[question]; }

int VendorLabels::AnswerColumn(int question) const {
  return state_.answerColumns[static_cast<std::size_t>(kPromptElement[question])];
}

void VendorLabels::AskQuestion(int question) {
  ShowQuestionPrompt(Row(question), state_.prompts[static_cast<std::size_t>(kPromptElement[question])],
                     true);
  switch (question) {
    case 1:
    case 2: AskSize(question); break;
    case 3: AskAcross(); break;
    case 4: AskVendor(true); break;
    case 5: AskVendor(false); break;
    default: AskAttention(); break;
  }
}

// The label width (question 1, at least 3.5 inches) or length (question 2, at least 1).
// Any key ends the question, F10 too, but only with a value that is acceptable.
void VendorLabels::AskSize(int question) {
  const bool width = question == 1;
  const float least = width ? 3.5f : 1.0f;
  ShowHint(Mess(width ? 6 : 8));
  float value = 0;
  do {
    // Preset again on each pass: a width of 3.4 is refused and the field comes back with 3.5.
    std::string text = width ? "3.5" : "1";
    SPINPUT(Row(question), AnswerColumn(question), 4, 1, 1, 0, 0, -1, 4, state_.exitKey, text);
    value = static_cast<float>(Val(text));
  } while (value < least);
  (width ? geometry_.labelWidth : geometry_.labelLength) = value;
  ShowQuestionAnswer(Row(question), PrintUsing(Mess(width ? 7 : 9), {value}));
  ClearHint();
}

void VendorLabels::AskAcross() {
  ShowHint(Mess(10));
  std::string text = "1";
  SPINPUT(Row(3), AnswerColumn(3), 1, 1, 1, 0, 0, -1, 1, state_.exitKey, text);
  text = records::Trim(text);
  // Whatever is not 2, 3 or 4 counts as 1, which keeps the number within the places of labelColumn
  // and kAnswer.
  int across = text == "2" ? 2 : text == "3" ? 3 : text == "4" ? 4 : 1;
  static const int kAnswer[] = {0, 14, 11, 12, 13};
  ShowQuestionAnswer(Row(3), Mess(kAnswer[across]));
  // Questions 1 and 2 store only the sizes. The columns and the height are worked out here, so
  // this question has to follow them.
  geometry_ = MakeLabelGeometry(geometry_.labelWidth, geometry_.labelLength, across);
  ClearHint();
}

void VendorLabels::AskVendor(bool start) {
  int q = start ? 4 : 5;
  AskRangeVendor(state_, frame_, {15, 16, 17, 18, 19, 20, 21}, start,
                 {Row(q), AnswerColumn(q), 20, true});
}

void VendorLabels::AskAttention() {
  std::string text = "Y";
  SPINPUT(Row(6), AnswerColumn(6), 1, 1, 0, 0, 0, -1, 1, state_.exitKey, text);
  attention_ = records::Trim(text) == "Y";
  ShowQuestionAnswer(Row(6), Mess(attention_ ? 22 : 23));
}

bool VendorLabels::LabelRun() {
  SharedState& s = Shared();
  SPSPOOL(1, s.spoolParameter, -1);
  std::int16_t form = 1;
  SPREADY(1, -1, form, kPromptRow);
  Color(s.textColor);
  PrintAt(kPromptRow, 1, std::string(79, ' '));
  PrintAt(kPromptRow, 30, texts_.progress);
  // The text starts in column 30, so position p within it is screen column p + 29. The vendor code
  // is shown where the "*" stands.
  state_.vendorCodeColumn = static_cast<std::int16_t>(FindBracketOption(texts_.progress, "*", 1) + 29);
  ShowHint(texts_.escHint);

  // A repeated run must not find labels or counts left from the one before.
  for (auto& label : row_) label.clear();
  labelNumber_ = 0;
  rowsPrinted_ = 0;
  bool again = false;
  // Made anew in each run, so a repeat starts from the beginning of the range.
  VendorWalk walk(state_);
  while (walk.Going() && !again) {
    if (PollCancel(state_, Mess(26), 52)) {
      walk.Halt();
      break;
    }
    if (!walk.Step()) continue;
    // Polled again once a vendor has been read; a cancel here leaves that vendor without a label.
    if (PollCancel(state_, Mess(27), 57)) {
      walk.Halt();
      break;
    }
    again = !AddLabel(walk.Vendor());
  }
  // AddLabel prints a row only when a further label arrives, so the last one, full or not, is
  // still waiting here, after a cancel too. With 3 across and 7 vendors, rows are printed at
  // vendors 4 and 7 and the third one here.
  if (!again && labelNumber_ > 0) again = !FinishRow();
  // The loop is left by break and not by return, so that every way out reaches this call, the
  // counterpart of the one with -1 at the start.
  SPSPOOL(1, s.spoolParameter, 0);
  Color(s.textColor);
  PrintAt(24, 1, std::string(24, ' '));
  return !again;
}

// False when the row finished on the way asks for the run again.
bool VendorLabels::AddLabel(const records::VendorRecord& vendor) {
  // On false the vendor is not stored; it comes round again in the repeated run.
  if (++labelNumber_ > geometry_.labelsAcross && !FinishRow()) return false;
  ShowProgressCode(state_, kPromptRow, vendor.vendorCode);
  row_[static_cast<std::size_t>(labelNumber_)] = LabelLines(vendor, attention_, Mess(29));
  return true;
}

bool VendorLabels::FinishRow() {
  PrintRow();
  for (auto& label : row_) label.clear();
  // The label that found the row full becomes the first of the next row.
  labelNumber_ = 1;
  // True only at the second row, so the question comes at most once in a run.
  if (++rowsPrinted_ != 2) return true;
  std::int16_t col = 0;
  std::string answer;
  SPYESNO(Mess(28), 23, col, 1, answer, 0);
  Color(Shared().textColor);
  PrintAt(23, 1, std::string(79, ' '));
  // Any answer but N carries on with the labels.
  return answer != "N";
}

void VendorLabels::PrintRow() {
  // The printer moves down the page only, so the labels of a row are printed side by side, one
  // text line of each at a time.
  for (int line = 0; line < kLinesPerLabel; ++line) {
    for (int k = 1; k <= geometry_.labelsAcross; ++k) {
      const std::vector<std::string>& label = row_[static_cast<std::size_t>(k)];
      ReportTab(geometry_.labelColumn[static_cast<std::size_t>(k)]);
      // Shorter labels, and places left empty in the last row, print nothing on this line.
      if (line < static_cast<int>(label.size())) ReportPrint(label[static_cast<std::size_t>(line)]);
    }
    ReportPrintLine();
  }
  // Brings the paper to the next row of labels: a height of 9 adds three empty lines, a height of
  // 6 none.
  for (int line = kLinesPerLabel; line < geometry_.labelHeight; ++line) ReportPrintLine();
}
