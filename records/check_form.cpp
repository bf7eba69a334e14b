// Encode and decode of the check-form records, the standard layouts, and the two readings of
// the records (the printer's and the set-up's).
#include "records/check_form.h"

#include "platform/files/record_files.h"
#include "records/record_bytes.h"
#include "records/system_parameters.h"

namespace records {
namespace {

constexpr int kLength = kSystemParameterRecordLength;

// Encoders start from blanks, so bytes no field covers go out as spaces. A number field left as
// two blanks would read back as 0x2020, which is 8224, not 0; each encoder therefore puts all its
// numbers, zeros included.
std::string Blank() { return std::string(kLength, ' '); }

// Blanks, or the zero bytes of a record that was never written.
bool AllBlank(std::string_view text) {
  // The length 2 is given because a string_view built from the bare literal would stop at the zero
  // byte and test for spaces only. Empty text counts as blank too.
  return text.find_first_not_of(std::string_view(" \0", 2)) == std::string_view::npos;
}

// Decoders pass their input through here before reading at fixed positions. The fill is the zero
// byte rather than a blank, since zero bytes give a number field the value 0, the mark of an item
// not printed.
std::string Sized(std::string_view bytes) { return SizedRecord(bytes, kLength, '\0'); }

// A record that lies past the end of the file was never written: zero bytes.
std::string ReadFormRecord(int file, int record, std::int32_t recordsInFile) {
  std::string bytes(kLength, '\0');
  // Record numbers start at 1, so a record equal to the count is the last one and is still read.
  // Past it, the buffer keeps its zero bytes.
  if (record <= recordsInFile) platform::GetRecord(file, record, bytes);
  return Sized(bytes);
}

// Holds only what differs between the four layouts; the values they share are set in
// StandardCheckForm.
struct StandardLayout {
  // Each pair is line, then column. The entries run parallel to kStandardItems, so the order of
  // both must change together; header items 1 and 7 to 11 have no entry and stay at 0, not
  // printed.
  std::array<std::array<std::int16_t, 2>, 9> header;  // items 2-6 and 12-15
  std::array<std::int16_t, kDetailItems> detailColumns;
  std::array<std::int16_t, kSummaryItems> summaryColumns;
  // detailLine is the line of the totals, not of the detail stub. In the blank-stub layouts
  // descriptionLine is the line just above it (37 and 38, 33 and 34); in the preprinted ones it is
  // 0.
  std::int16_t firstDetailLine, descriptionLine, detailLine;
};

// 10 cpi preprinted, 12 cpi preprinted, 10 cpi blank, 12 cpi blank.
constexpr StandardLayout kStandardLayouts[4] = {
    {{{{11, 11}, {12, 11}, {13, 11}, {14, 11}, {15, 11}, {5, 58}, {5, 46}, {5, 68}, {8, 1}}},
     {0, 0, 3, 45, 14, 0, 57, 0, 71}, {3, 23, 41, 0, 54, 0, 69}, 24, 0, 38},
    {{{{10, 13}, {11, 13}, {12, 13}, {13, 13}, {14, 13}, {5, 70}, {5, 55}, {5, 82}, {8, 1}}},
     {0, 0, 4, 54, 17, 0, 68, 0, 85}, {4, 28, 50, 0, 66, 0, 83}, 23, 0, 38},
    {{{{11, 11}, {12, 11}, {13, 11}, {14, 11}, {15, 11}, {5, 58}, {5, 46}, {5, 68}, {8, 1}}},
     {0, 0, 3, 45, 14, 0, 57, 0, 71}, {3, 23, 41, 0, 55, 0, 69}, 23, 37, 38},
    {{{{7, 13}, {8, 13}, {9, 13}, {10, 13}, {11, 13}, {1, 68}, {1, 54}, {1, 80}, {3, 1}}},
     {0, 0, 4, 54, 17, 0, 68, 0, 84}, {4, 28, 49, 0, 66, 0, 82}, 19, 33, 34},
};
// Item numbers counted from 1: entry 5 is item 12, stored at index 11 of the header arrays.
constexpr int kStandardItems[9] = {2, 3, 4, 5, 6, 12, 13, 14, 15};

}  // namespace

CheckFormHeaderRecord CheckFormHeaderRecord::Decode(std::string_view bytes) {
  std::string b = Sized(bytes);
  CheckFormHeaderRecord r;
  for (int k = 1; k <= kHeaderItems; ++k) {
    r.headerItemLines[k - 1] = GetInt16(b, 2 * k - 1);
    // Columns follow the 15 lines directly: item 15's line takes bytes 29 and 30, item 1's column
    // bytes 31 and 32.
    r.headerItemColumns[k - 1] = GetInt16(b, 2 * k + 29);
  }
  return r;
}

std::string CheckFormHeaderRecord::Encode() const {
  std::string b = Blank();
  for (int k = 1; k <= kHeaderItems; ++k) {
    PutInt16(b, 2 * k - 1, headerItemLines[k - 1]);
    PutInt16(b, 2 * k + 29, headerItemColumns[k - 1]);
  }
  return b;
}

CheckFormDetailRecord CheckFormDetailRecord::Decode(std::string_view bytes) {
  std::string b = Sized(bytes);
  CheckFormDetailRecord r;
  // Item 9 ends at byte 18, just before firstDetailLine at 19.
  for (int k = 1; k <= kDetailItems; ++k) r.detailColumns[k - 1] = GetInt16(b, 2 * k - 1);
  r.firstDetailLine = GetInt16(b, 19);
  r.maxDetailLines = GetInt16(b, 21);
  r.detailSeparation = GetInt16(b, 23);
  return r;
}

std::string CheckFormDetailRecord::Encode() const {
  std::string b = Blank();
  for (int k = 1; k <= kDetailItems; ++k) PutInt16(b, 2 * k - 1, detailColumns[k - 1]);
  PutInt16(b, 19, firstDetailLine);
  PutInt16(b, 21, maxDetailLines);
  PutInt16(b, 23, detailSeparation);
  return b;
}

CheckFormMessageRecord CheckFormMessageRecord::Decode(std::string_view bytes) {
  return {GetText(Sized(bytes), 1, 34)};
}

std::string CheckFormMessageRecord::Encode() const {
  std::string b = Blank();
  PutText(b, 1, 34, messageText);
  return b;
}

CheckFormLabelRecord CheckFormLabelRecord::Decode(std::string_view bytes) {
  std::string b = Sized(bytes);
  CheckFormLabelRecord r;
  // Six labels of 12 fill 72 of the 73 bytes, the sixth at 61 to 72, so the seventh item's label
  // is kept in the summary record.
  for (int k = 1; k <= 6; ++k)
    r.summaryLabels[k - 1] = GetText(b, kSummaryLabelWidth * (k - 1) + 1, kSummaryLabelWidth);
  return r;
}

std::string CheckFormLabelRecord::Encode() const {
  std::string b = Blank();
  for (int k = 1; k <= 6; ++k)
    PutText(b, kSummaryLabelWidth * (k - 1) + 1, kSummaryLabelWidth, summaryLabels[k - 1]);
  return b;
}

CheckFormSummaryRecord CheckFormSummaryRecord::Decode(std::string_view bytes) {
  std::string b = Sized(bytes);
  CheckFormSummaryRecord r;
  r.summaryDescriptionLine = GetInt16(b, 1);
  r.summaryDetailLine = GetInt16(b, 3);
  for (int k = 1; k <= kSummaryItems; ++k) r.summaryColumns[k - 1] = GetInt16(b, 2 * k + 3);
  r.physicalLines = GetInt16(b, 19);
  r.blankStubs = GetText(b, 21, 1);
  // The single byte of blankStubs at 21 puts this number at an even position, unlike the other
  // numbers of the record.
  r.charactersPerInch = GetInt16(b, 22);
  r.totalCheckLabel = GetText(b, 24, kSummaryLabelWidth);
  return r;
}

std::string CheckFormSummaryRecord::Encode() const {
  std::string b = Blank();
  PutInt16(b, 1, summaryDescriptionLine);
  PutInt16(b, 3, summaryDetailLine);
  for (int k = 1; k <= kSummaryItems; ++k) PutInt16(b, 2 * k + 3, summaryColumns[k - 1]);
  PutInt16(b, 19, physicalLines);
  PutText(b, 21, 1, blankStubs);
  PutInt16(b, 22, charactersPerInch);
  PutText(b, 24, kSummaryLabelWidth, totalCheckLabel);
  return b;
}

CheckFormBlankStockRecord CheckFormBlankStockRecord::Decode(std::string_view record96,
                                                            std::string_view record97) {
  std::string a = Sized(record96), b = Sized(record97);
  CheckFormBlankStockRecord r;
  r.blankStockLines = {GetText(a, 1, 30), GetText(a, 31, 30), GetText(b, 1, 30), GetText(b, 31, 30)};
  // The mark is returned as stored and the texts are decoded whatever it says; callers test it
  // before using the stock lines.
  r.blankStockMark = GetText(a, 61, 1);
  r.blankStockFirstLine = GetInt16(b, 61);
  r.blankStockColumn = GetInt16(b, 63);
  return r;
}

std::string CheckFormBlankStockRecord::EncodeFirst() const {
  std::string b = Blank();
  PutText(b, 1, 30, blankStockLines[0]);
  PutText(b, 31, 30, blankStockLines[1]);
  // The mark is written as a constant, whatever blankStockMark holds. A form from
  // StandardCheckForm has a blank mark in memory, yet its record reads back as set up.
  PutText(b, 61, 1, "@");
  return b;
}

std::string CheckFormBlankStockRecord::EncodeSecond() const {
  std::string b = Blank();
  PutText(b, 1, 30, blankStockLines[2]);
  PutText(b, 31, 30, blankStockLines[3]);
  PutInt16(b, 61, blankStockFirstLine);
  PutInt16(b, 63, blankStockColumn);
  return b;
}

std::array<std::string, kSummaryItems> DefaultSummaryItemNames() {
  return {"Check Date ", "Check No.  ", "Total Inv.  ", "Total App.  ",
          "Total Disc. ", "Total Debit ", "Total Check"};
}

CheckForm StandardCheckForm(int charactersPerInch, bool blankStubs,
                            const std::array<std::string, kSummaryItems>& itemNames) {
  // Any value other than 12 selects the 10 cpi layout.
  const bool twelve = charactersPerInch == 12;
  // Blank stubs at 12 cpi give 2 + 1 = 3, the last row of the table.
  const StandardLayout& s = kStandardLayouts[(blankStubs ? 2 : 0) + (twelve ? 1 : 0)];
  CheckForm f;
  for (int i = 0; i < 9; ++i) {
    f.header.headerItemLines[kStandardItems[i] - 1] = s.header[i][0];
    f.header.headerItemColumns[kStandardItems[i] - 1] = s.header[i][1];
  }
  f.detail.detailColumns = s.detailColumns;
  f.detail.firstDetailLine = s.firstDetailLine;
  f.detail.maxDetailLines = 12;
  f.detail.detailSeparation = 3;
  for (int k = 0; k < 6; ++k) f.labels.summaryLabels[k] = itemNames[k];
  f.summary.summaryDescriptionLine = s.descriptionLine;
  f.summary.summaryDetailLine = s.detailLine;
  f.summary.summaryColumns = s.summaryColumns;
  f.summary.physicalLines = 42;
  f.summary.blankStubs = blankStubs ? "Y" : "N";
  f.summary.charactersPerInch = static_cast<std::int16_t>(twelve ? 12 : 10);
  f.summary.totalCheckLabel = itemNames[6];
  f.blankStock.blankStockLines.fill(std::string(kBlankStockLineWidth, ' '));
  return f;
}

CheckForm ReadCheckFormRecords(int file) {
  const std::int32_t count = platform::RecordCount(file);
  auto read = [&](int record) { return ReadFormRecord(file, record, count); };
  CheckForm f;
  f.header = CheckFormHeaderRecord::Decode(read(sysparam::kCheckFormHeader));
  f.detail = CheckFormDetailRecord::Decode(read(sysparam::kCheckFormDetail));
  f.message = CheckFormMessageRecord::Decode(read(sysparam::kCheckFormMessage));
  f.labels = CheckFormLabelRecord::Decode(read(sysparam::kCheckFormLabels));
  f.summary = CheckFormSummaryRecord::Decode(read(sysparam::kCheckFormSummary));
  f.blankStock = CheckFormBlankStockRecord::Decode(read(sysparam::kCheckFormBlankStockA),
                                                   read(sysparam::kCheckFormBlankStockB));
  return f;
}

void WriteCheckForm(int file, const CheckForm& form) {
  platform::PutRecord(file, sysparam::kCheckFormHeader, form.header.Encode());
  platform::PutRecord(file, sysparam::kCheckFormDetail, form.detail.Encode());
  platform::PutRecord(file, sysparam::kCheckFormMessage, form.message.Encode());
  platform::PutRecord(file, sysparam::kCheckFormLabels, form.labels.Encode());
  platform::PutRecord(file, sysparam::kCheckFormSummary, form.summary.Encode());
  // Returning here leaves records 96 and 97 untouched, so stock lines entered earlier survive a
  // change to preprinted stubs.
  if (form.summary.blankStubs != "Y") return;
  platform::PutRecord(file, sysparam::kCheckFormBlankStockA, form.blankStock.EncodeFirst());
  platform::PutRecord(file, sysparam::kCheckFormBlankStockB, form.blankStock.EncodeSecond());
}

CheckFormReading ReadCheckForm(int file) {
  CheckFormReading r;
  const std::int32_t count = platform::RecordCount(file);
  // The raw bytes are needed to tell a form not set up from a damaged one: decoded, an unwritten
  // record gives 0 physical lines and a blank one 8224, both merely out of range. That is also why
  // blankness is tested before the range.
  const std::string summary = ReadFormRecord(file, sysparam::kCheckFormSummary, count);
  r.form = ReadCheckFormRecords(file);
  const int lines = r.form.summary.physicalLines;
  if (AllBlank(summary))
    r.fault = CheckFormFault::kNotSetUp;
  else if (lines < 1 || lines > kMaxPhysicalLines)
    r.fault = CheckFormFault::kPhysicalLinesOutOfRange;

  // The fields below are filled even when a fault is set, so a caller must check usable() before
  // printing by them.
  r.blankStubs = r.form.summary.blankStubs == "Y";
  r.descriptionLine = r.blankStubs ? r.form.summary.summaryDescriptionLine : 0;
  r.twelveCpi = r.form.summary.charactersPerInch == 12;
  for (int k = 0; k < kHeaderItems; ++k)
    r.headerItems[k] = {r.form.header.headerItemLines[k], r.form.header.headerItemColumns[k]};
  const CheckFormBlankStockRecord& stock = r.form.blankStock;
  if (r.blankStubs && stock.blankStockMark == "@")
    for (int k = 0; k < 4; ++k)
      if (!AllBlank(stock.blankStockLines[k]))
        r.headerItems[kHeaderItems + k] = {stock.blankStockFirstLine + k, stock.blankStockColumn};
  return r;
}

// Works on its own copy, so the caller's form and the file stay as they are until the result is
// written.
CheckForm EditingReading(CheckForm form, const std::array<std::string, kSummaryItems>& itemNames) {
  std::int16_t& separation = form.detail.detailSeparation;
  // separation refers into the form, so the assignment changes the copy that is returned.
  if (separation != 1 && separation != 2) separation = 3;
  if (form.summary.blankStubs != "Y") form.summary.blankStubs = "N";
  if (form.summary.charactersPerInch != 12) form.summary.charactersPerInch = 10;
  for (int k = 0; k < 6; ++k)
    if (AllBlank(form.labels.summaryLabels[k])) form.labels.summaryLabels[k] = itemNames[k];
  if (AllBlank(form.summary.totalCheckLabel)) form.summary.totalCheckLabel = itemNames[6];
  // With the stock not in use, whatever 96 and 97 still hold is hidden from editing; writing the
  // result with blank stubs would replace it.
  if (form.summary.blankStubs != "Y" || form.blankStock.blankStockMark != "@") {
    form.blankStock.blankStockLines.fill(std::string(kBlankStockLineWidth, ' '));
    form.blankStock.blankStockFirstLine = 0;
    form.blankStock.blankStockColumn = 0;
  }
  return form;
}

}  // namespace records
