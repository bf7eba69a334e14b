// The vendor check form: records 90 to 97 of SYSPARAM (73 bytes each), which the check-form
// set-up writes and the check printing reads. Each record says, for the items of a check, on
// which printed line and in which column an item starts; a line or column of 0 means the item
// is not printed. int16 is little-endian; texts are blank-padded; each record is written
// fresh, its fields left-justified in the 73 bytes and blanks after them.
//
// CheckFormHeaderRecord (90)
//   offset size  meaning
//   1      30    headerItemLines     15 int16, item k at 2k-1: printed line of header item k
//   31     30    headerItemColumns   15 int16, item k at 2k+29: column of header item k
//   61     13    blanks
// CheckFormDetailRecord (91)
//   1      18    detailColumns       9 int16, item k at 2k-1
//   19     2     firstDetailLine     int16  form line of the first detail-stub line
//   21     2     maxDetailLines      int16  stub lines a form takes before the stub continues
//   23     2     detailSeparation    int16  1 blank line, 2 a line of 132 "*", 3 nothing
//   25     49    blanks
// CheckFormMessageRecord (92)
//   1      34    messageText         printed below the detail lines of every check
//   35     39    blanks
// Record 93 belongs to the form; nothing writes or reads it.
// CheckFormLabelRecord (94)
//   1      72    summaryLabels       6 texts of 12, label k at 12(k-1)+1
//   73     1     blank
// CheckFormSummaryRecord (95)
//   1      2     summaryDescriptionLine  int16  line of the labels line, 0 none
//   3      2     summaryDetailLine       int16  line of the totals line
//   5      14    summaryColumns      7 int16, item k at 2k+3
//   19     2     physicalLines       int16  printed lines of one form
//   21     1     blankStubs          "Y" blank check stock, "N" preprinted stubs
//   22     2     charactersPerInch   int16  10 or 12
//   24     12    totalCheckLabel     label of summary item 7
//   36     38    blanks
// CheckFormBlankStockRecord (96 and 97), written only with blank stubs
//   96:1   30    blankStockLineA
//   96:31  30    blankStockLineB
//   96:61  1     blankStockMark      "@" when 96 and 97 are set up
//   97:1   30    blankStockLineC
//   97:31  30    blankStockLineD
//   97:61  2     blankStockFirstLine int16  line of line A; B to D on the next three lines
//   97:63  2     blankStockColumn    int16  column of all four lines
//
//   CheckForm form = StandardCheckForm(10, false, DefaultSummaryItemNames());
//   WriteCheckForm(kSystemParameterFileNumber, form);
//   CheckFormReading r = ReadCheckForm(kSystemParameterFileNumber);  // r.usable
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace records {

namespace sysparam {
inline constexpr int kCheckFormHeader = 90;
inline constexpr int kCheckFormDetail = 91;
inline constexpr int kCheckFormMessage = 92;
inline constexpr int kCheckFormLabels = 94;
inline constexpr int kCheckFormSummary = 95;
inline constexpr int kCheckFormBlankStockA = 96;
inline constexpr int kCheckFormBlankStockB = 97;
}  // namespace sysparam

inline constexpr int kHeaderItems = 15;
inline constexpr int kDetailItems = 9;
inline constexpr int kSummaryItems = 7;
inline constexpr int kSummaryLabelWidth = 12;
inline constexpr int kBlankStockLineWidth = 30;
// A form longer than this is taken for a damaged record: no check form is that long.
inline constexpr int kMaxPhysicalLines = 200;

struct CheckFormHeaderRecord {
  std::array<std::int16_t, kHeaderItems> headerItemLines{};    // item 1 at [0]
  std::array<std::int16_t, kHeaderItems> headerItemColumns{};

  static CheckFormHeaderRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CheckFormDetailRecord {
  std::array<std::int16_t, kDetailItems> detailColumns{};  // item 1 at [0]
  std::int16_t firstDetailLine = 0, maxDetailLines = 0, detailSeparation = 0;

  static CheckFormDetailRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CheckFormMessageRecord {
  std::string messageText = std::string(34, ' ');

  static CheckFormMessageRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CheckFormLabelRecord {
  std::array<std::string, 6> summaryLabels;  // label 1 at [0], 12 characters each

  static CheckFormLabelRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CheckFormSummaryRecord {
  std::int16_t summaryDescriptionLine = 0, summaryDetailLine = 0;
  std::array<std::int16_t, kSummaryItems> summaryColumns{};  // item 1 at [0]
  std::int16_t physicalLines = 0;
  std::string blankStubs = "N";
  std::int16_t charactersPerInch = 10;
  std::string totalCheckLabel = std::string(12, ' ');

  static CheckFormSummaryRecord Decode(std::string_view bytes);
  std::string Encode() const;
};

struct CheckFormBlankStockRecord {
  std::array<std::string, 4> blankStockLines;  // A to D, 30 characters each
  std::string blankStockMark = " ";
  std::int16_t blankStockFirstLine = 0, blankStockColumn = 0;

  static CheckFormBlankStockRecord Decode(std::string_view record96, std::string_view record97);
  std::string EncodeFirst() const;   // record 96
  std::string EncodeSecond() const;  // record 97
};

struct CheckForm {
  CheckFormHeaderRecord header;
  CheckFormDetailRecord detail;
  CheckFormMessageRecord message;
  CheckFormLabelRecord labels;
  CheckFormSummaryRecord summary;
  CheckFormBlankStockRecord blankStock;
};

// The names of the summary items as the set-up's block gives them in English; they are the
// default labels (item 7 is totalCheckLabel).
std::array<std::string, kSummaryItems> DefaultSummaryItemNames();

// One of the four standard layouts (10 or 12 characters per inch, blank or preprinted
// stubs): labels and totalCheckLabel the item names given, blank-stock lines blank at
// line and column 0, detail separation 3, message blank.
CheckForm StandardCheckForm(int charactersPerInch, bool blankStubs,
                            const std::array<std::string, kSummaryItems>& itemNames);

// Why the printer cannot use what records 90-97 hold.
enum class CheckFormFault {
  kNone,
  kNotSetUp,                 // record 95 blank or never written
  kPhysicalLinesOutOfRange,  // physicalLines outside 1 to kMaxPhysicalLines
};

// The records as they stand in the open SYSPARAM of file; a record past the end of the file
// was never written and reads as zero bytes.
CheckForm ReadCheckFormRecords(int file);
// Records 90, 91, 92, 94, 95, and with blank stubs 96 and 97; 93 is never written, and 96
// and 97 keep what they hold when the stubs are preprinted.
void WriteCheckForm(int file, const CheckForm& form);

// The printer's reading of a form: what it prints by.
struct CheckFormReading {
  CheckForm form;
  CheckFormFault fault = CheckFormFault::kNone;
  bool usable() const { return fault == CheckFormFault::kNone; }
  // summaryDescriptionLine, 0 with preprinted stubs (they carry their own labels).
  int descriptionLine = 0;
  bool blankStubs = false;
  bool twelveCpi = false;
  // Header items 1-19 as (line, column): 16-19 the blank-stock lines A-D, each 0, 0 unless
  // the stock is set up and the line is not all blanks. Item k at [k - 1].
  std::array<std::array<int, 2>, 19> headerItems{};
};
CheckFormReading ReadCheckForm(int file);

// The set-up's reading for editing, so that a fresh or damaged record shows sensible
// values: separation other than 1 or 2 as 3, blankStubs other than "Y" as "N", cpi other
// than 12 as 10, blank labels as the item's name, and the blank-stock lines blank at 0, 0
// unless the stubs are blank and record 96 is marked.
CheckForm EditingReading(CheckForm form, const std::array<std::string, kSummaryItems>& itemNames);

}  // namespace records
