// QFRM's custom set-up: the check, detail stub and summary stub screens over the form as the
// records hold it, then the records written.
#include "checks/QFRM/check_form_setup.h"
#include "checks/QFRM/layout_grid.h"
#include "checks/QFRM/setup_fields.h"
#include "checks/QFRM/setup_tables.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/yes_no_prompt.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/speaker/speaker.h"
#include "records/parameter_reading.h"

namespace {

// The stored form is read once, passed by reference through the three screens in turn and written
// once at the end, so leaving the program earlier stores nothing. Each screen copies the current
// values into lists for drawing its table, then builds a list of fields that point into the form
// itself. Editing therefore changes the form directly and nothing has to be copied back. Fields
// are edited in the order in which they are added.
constexpr int kParameterFile = records::kSystemParameterFileNumber;

void ShowRow(int row, const std::string& text) {
  Locate(row, 1);
  Print(CenterText(text));
  Color(Shared().textColor);
}

// The fields below a table: each prompt and value drawn before the first is edited.
void DrawFields(const std::vector<SetupField>& fields) {
  for (const SetupField& f : fields) {
    // A field without a condition is always drawn; one whose condition fails leaves its row
    // untouched.
    if (f.shown && !f.shown()) continue;
    Color(Shared().textColor);
    if (!f.prompt.empty()) PrintAt(f.row, f.promptCol, f.prompt);
    ShowSetupField(f);
    // Comes after the value, since the extra text stands to the right of it on the same row.
    if (f.shows) f.shows();
  }
}

}  // namespace

void CheckFormSetup::CustomSetUp() {
  records::CheckForm form =
      records::EditingReading(records::ReadCheckFormRecords(kParameterFile), summaryNames_);
  CheckScreen(form);
  DetailScreen(form);
  SummaryScreen(form);
  records::WriteCheckForm(kParameterFile, form);
}

void CheckFormSetup::CheckScreen(records::CheckForm& form) {
  // Element 0 is a filler to match headNames_ and headLengths_, which also start at element 1.
  std::vector<std::int16_t> lines(1, 0), columns(1, 0);
  for (int k = 0; k < records::kHeaderItems; ++k) {
    lines.push_back(form.header.headerItemLines[static_cast<std::size_t>(k)]);
    columns.push_back(form.header.headerItemColumns[static_cast<std::size_t>(k)]);
  }
  SPSTHEAD(Mess(57), records::kHeaderItems, headNames_, lines, columns, headLengths_, 6);
  ShowRow(24, Mess(27));
  std::vector<SetupField> fields;
  // Item k stands on row k + 6, so item 1 is on row 7. Its line number is added before its column,
  // which lets the entry go across the table row by row.
  for (int k = 1; k <= records::kHeaderItems; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    fields.push_back({.row = k + 6, .col = kHeadLineColumn, .number = &form.header.headerItemLines[i]});
    fields.push_back(
        {.row = k + 6, .col = kHeadColumnColumn, .number = &form.header.headerItemColumns[i]});
  }
  EditSetupFields(fields, Mess(9));
}

void CheckFormSetup::DetailScreen(records::CheckForm& form) {
  // The fields and their functions hold references into the form. It belongs to CustomSetUp and
  // outlives this screen.
  records::CheckFormDetailRecord& d = form.detail;
  std::vector<std::int16_t> columns(1, 0);
  for (std::int16_t c : d.detailColumns) columns.push_back(c);
  SPSTDET(Mess(28), records::kDetailItems, detailNames_, columns, detailLengths_, 1);
  ShowRow(24, Mess(34));
  std::vector<SetupField> fields;
  // The table begins one row higher than on the check screen: item 1 is on row 6.
  for (int k = 1; k <= records::kDetailItems; ++k)
    fields.push_back({.row = k + 5, .col = kDetailColumnColumn,
                      .number = &d.detailColumns[static_cast<std::size_t>(k - 1)]});
  fields.push_back({.row = 17, .col = 41, .number = &d.firstDetailLine, .prompt = Mess(29)});
  fields.push_back({.row = 18, .col = 12, .number = &d.maxDetailLines, .prompt = Mess(30),
                    .shows = [this] { PrintAt(18, 15, Mess(31)); }});
  // Only 1, 2 and 3 are accepted, and each has its own description: a separation of 2 shows
  // message 12.
  fields.push_back({.row = 19, .col = 33, .number = &d.detailSeparation, .width = 1,
                    .prompt = Mess(32), .hint = Mess(10),
                    .accept = [&d] { return d.detailSeparation >= 1 && d.detailSeparation <= 3; },
                    .shows = [this, &d] {
                      // Padded to 20 places so that a shorter description covers a longer one
                      // shown before.
                      PrintAt(19, 35, LeftJustify(Mess(10 + d.detailSeparation), 20));
                    }});
  fields.push_back({.row = 20, .col = 18, .text = &form.message.messageText, .width = 34,
                    .prompt = Mess(33)});
  // The column fields at the front of the list are already on the screen with the table; only the
  // four below it are drawn here.
  DrawFields({fields.begin() + records::kDetailItems, fields.end()});
  EditSetupFields(fields, Mess(9));
}

void CheckFormSetup::SummaryScreen(records::CheckForm& form) {
  const SharedState& s = Shared();
  records::CheckFormSummaryRecord& m = form.summary;
  records::CheckFormBlankStockRecord& b = form.blankStock;
  // The labels lie in two records, six in the label record and the total's in the summary record.
  // Pointers let one loop treat all of them alike.
  std::array<std::string*, records::kSummaryItems> labels;
  for (std::size_t k = 0; k < 6; ++k) labels[k] = &form.labels.summaryLabels[k];
  labels[6] = &m.totalCheckLabel;
  std::vector<std::string> names(1, "");
  std::vector<std::int16_t> columns(1, 0);
  std::vector<int> lengths(1, 0);
  for (std::size_t k = 0; k < labels.size(); ++k) {
    // This copy serves only to draw the table; the label fields below edit the originals through
    // the pointers.
    names.push_back(*labels[k]);
    columns.push_back(m.summaryColumns[k]);
    lengths.push_back(records::kSummaryLabelWidth);
  }
  SPSTDET(Mess(35), records::kSummaryItems, names, columns, lengths, 1);
  std::vector<SetupField> fields;
  for (int k = 1; k <= records::kSummaryItems; ++k) {
    const auto i = static_cast<std::size_t>(k - 1);
    // Label and column of an item share one hint: item 1 uses message 14, item 7 message 20.
    const std::string& hint = Mess(13 + k);
    fields.push_back({.row = k + 5, .col = kLabelColumn, .text = labels[i],
                      .width = records::kSummaryLabelWidth, .hint = hint, .hintRow = 23});
    fields.push_back({.row = k + 5, .col = kDetailColumnColumn, .number = &m.summaryColumns[i],
                      .hint = hint, .hintRow = 23});
  }
  // Kept in a variable because it is needed twice: as the prompt of its own field and to restore
  // row 18 after an error message.
  const std::string cpiPrompt = Mess(40);
  auto showCpi = [this] { PrintAt(18, 27, Mess(41)); };
  fields.push_back({.row = 14, .col = 48, .number = &m.summaryDescriptionLine, .prompt = Mess(36)});
  fields.push_back({.row = 15, .col = 43, .number = &m.summaryDetailLine, .prompt = Mess(37)});
  // The form must reach at least to its summary detail line: with that line at 60, 59 physical
  // lines are refused and 60 accepted.
  fields.push_back({.row = 16, .col = 37, .number = &m.physicalLines, .prompt = Mess(38),
                    .accept = [&, cpiPrompt, showCpi] {
                      if (m.physicalLines >= m.summaryDetailLine) return true;
                      platform::Beep();
                      SPSPACE(Mess(21), 18, s.promptColor);
                      // The error message was shown on row 18, which belongs to the characters per
                      // inch, so prompt, value and the text behind them are drawn again.
                      PrintAt(18, 1, cpiPrompt + IntegerToText(m.charactersPerInch));
                      showCpi();
                      return false;
                    }});
  fields.push_back({.row = 17, .col = 36, .text = &m.blankStubs, .width = 1, .yesNo = true,
                    .prompt = Mess(39), .hint = Mess(22), .hintRow = 23});
  fields.push_back({.row = 18, .col = 25, .number = &m.charactersPerInch, .width = 2,
                    .prompt = cpiPrompt, .hint = Mess(23), .hintRow = 23,
                    .accept = [&m] { return m.charactersPerInch == 10 || m.charactersPerInch == 12; },
                    .shows = showCpi});
  // Reads the answer each time it is called, so a change to the blank stub field counts at once
  // for the fields that depend on it.
  auto blank = [&m] { return m.blankStubs == "Y"; };
  // The four lines take turns on row 20, with groups 101 to 104. The prompt is padded to 77 places
  // to wipe out the line shown before.
  for (int k = 1; k <= 4; ++k)
    fields.push_back({.row = 20, .col = 29, .group = 100 + k,
                      .text = &b.blankStockLines[static_cast<std::size_t>(k - 1)], .width = 30,
                      .prompt = LeftJustify(Mess(24) + NumberText(static_cast<double>(k)) + ": ", 77),
                      .promptCol = 2, .shown = blank});
  // This field uses row 20 as well, after the four lines, and so needs the same padding.
  fields.push_back({.row = 20, .col = 39, .group = 105, .number = &b.blankStockFirstLine,
                    .prompt = LeftJustify(Mess(25), 77), .promptCol = 2, .shown = blank});
  fields.push_back({.row = 21, .col = 42, .group = 106, .number = &b.blankStockColumn,
                    .prompt = Mess(26), .promptCol = 2, .shown = blank});
  // Skips the two fields of each summary item, which the table shows, and draws the five fixed
  // fields on rows 14 to 18. The blank stock fields are left out because most share row 20 and
  // would cover each other. Another fixed field means raising the 5.
  DrawFields({fields.begin() + 2 * records::kSummaryItems, fields.begin() + 2 * records::kSummaryItems + 5});
  EditSetupFields(fields, Mess(9));
  // Done after the editing, when the answer is final. Without blank stubs the mark keeps the value
  // it was read with.
  b.blankStockMark = m.blankStubs == "Y" ? "@" : b.blankStockMark;
}
