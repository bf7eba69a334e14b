// The check-form records of SYSPARAM: the bytes of the four standard layouts, what the set-up
// writes, and how the printer and the set-up read records that are fresh or damaged.
#include "records/check_form.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "records/record_bytes.h"
#include "tests/records/company_fixture.h"
#include "tests/records/hex_bytes.h"

using namespace records;

namespace {

// Checks the check form both as raw 73-byte records and as its two readers see it.
// StandardCheckForm makes a form, WriteCheckForm stores it in SYSPARAM, and ReadCheckForm returns
// either a printable reading or a fault. EditingReading works on a form in memory and replaces
// values that make no sense with defaults. The tests of stored forms need SYSPARAM open under this
// file number, which the CheckFormFile fixture sees to.
constexpr int kFile = 3;

// int16 values little-endian, then blanks to 73 bytes.
std::string Int16Record(std::initializer_list<int> values, std::string tail = "") {
  std::string b;
  // The low byte goes first, so 58 becomes 3A 00. The masks keep each part within one byte.
  for (int v : values) b += Hex({v & 0xFF, (v >> 8) & 0xFF});
  b += tail;
  // The values and the tail together must not pass 73 bytes. The subtraction is unsigned, so a
  // longer record would ask for a huge string and throw instead of being cut.
  return b + std::string(73 - b.size(), ' ');
}

struct LayoutCase {
  int cpi;
  bool blankStubs;
  std::string header, detail, summary;
};

TEST(CheckFormRecords, StandardLayoutsGiveTheirGoldenRecords) {
  // Six labels of 12 characters make 72 bytes, and the single blank added in the comparison below
  // fills the record to 73.
  const std::string names = "Check Date  Check No.   Total Inv.  Total App.  Total Disc. Total Debit ";
  // Lines of items 1-15, then columns.
  const LayoutCase cases[] = {
      {10, false,
       Int16Record({0, 11, 12, 13, 14, 15, 0, 0, 0, 0, 0, 5, 5, 5, 8,
                    0, 11, 11, 11, 11, 11, 0, 0, 0, 0, 0, 58, 46, 68, 1}),
       Int16Record({0, 0, 3, 45, 14, 0, 57, 0, 71, 24, 12, 3}),
       Int16Record({0, 38, 3, 23, 41, 0, 54, 0, 69, 42}, "N" + Hex({10, 0}) + "Total Check ")},
      {12, false,
       Int16Record({0, 10, 11, 12, 13, 14, 0, 0, 0, 0, 0, 5, 5, 5, 8,
                    0, 13, 13, 13, 13, 13, 0, 0, 0, 0, 0, 70, 55, 82, 1}),
       Int16Record({0, 0, 4, 54, 17, 0, 68, 0, 85, 23, 12, 3}),
       Int16Record({0, 38, 4, 28, 50, 0, 66, 0, 83, 42}, "N" + Hex({12, 0}) + "Total Check ")},
      {10, true,
       Int16Record({0, 11, 12, 13, 14, 15, 0, 0, 0, 0, 0, 5, 5, 5, 8,
                    0, 11, 11, 11, 11, 11, 0, 0, 0, 0, 0, 58, 46, 68, 1}),
       Int16Record({0, 0, 3, 45, 14, 0, 57, 0, 71, 23, 12, 3}),
       Int16Record({37, 38, 3, 23, 41, 0, 55, 0, 69, 42}, "Y" + Hex({10, 0}) + "Total Check ")},
      {12, true,
       Int16Record({0, 7, 8, 9, 10, 11, 0, 0, 0, 0, 0, 1, 1, 1, 3,
                    0, 13, 13, 13, 13, 13, 0, 0, 0, 0, 0, 68, 54, 80, 1}),
       Int16Record({0, 0, 4, 54, 17, 0, 68, 0, 84, 19, 12, 3}),
       Int16Record({33, 34, 4, 28, 49, 0, 66, 0, 82, 42}, "Y" + Hex({12, 0}) + "Total Check ")},
  };
  // In the expected summary records the first number is the line of the printed labels: 0 with
  // preprinted stubs, and 37 or 33 with blank stubs, one line above the number that follows it.
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.cpi) + (c.blankStubs ? " cpi blank" : " cpi preprinted"));
    CheckForm f = StandardCheckForm(c.cpi, c.blankStubs, DefaultSummaryItemNames());
    EXPECT_EQ(f.header.Encode(), c.header);
    EXPECT_EQ(f.detail.Encode(), c.detail);
    EXPECT_EQ(f.summary.Encode(), c.summary);
    EXPECT_EQ(f.message.Encode(), std::string(73, ' '));
    EXPECT_EQ(f.labels.Encode(), names + " ");
  }
}

class CheckFormFile : public CompanyTest {
 protected:
  void SetUp() override {
    CompanyTest::SetUp();
    company.FiscalYearsAround("910615");
    Build();
    OpenDataFile(kFile, "SYSPARAM", kSystemParameterRecordLength);
  }
  // Writes raw bytes past the record types, so a test can plant contents that no encoder would
  // produce.
  void Put(int record, const std::string& bytes) { platform::PutRecord(kFile, record, bytes); }
};

TEST_F(CheckFormFile, BlankStubsWriteTheStockRecordsAndPreprintedStubsLeaveThem) {
  CheckForm f = StandardCheckForm(12, true, DefaultSummaryItemNames());
  WriteCheckForm(kFile, f);
  // The first 60 bytes are blank text, then comes the mark "@" and blanks to 73. Record 97 has two
  // 16-bit zeros in the place of the mark.
  EXPECT_EQ(Record(kFile, 96), std::string(60, ' ') + "@" + std::string(12, ' '));
  EXPECT_EQ(Record(kFile, 97), std::string(60, ' ') + Hex({0, 0, 0, 0}) + std::string(9, ' '));

  // The filler makes any write visible: if saving a form with preprinted stubs touched record 93
  // or 96, these bytes would be gone.
  Put(93, std::string(73, 'r'));
  Put(96, "kept96" + std::string(67, ' '));
  WriteCheckForm(kFile, StandardCheckForm(10, false, DefaultSummaryItemNames()));
  EXPECT_EQ(Record(kFile, 93), std::string(73, 'r'));
  EXPECT_EQ(Record(kFile, 96).substr(0, 6), "kept96");
}

TEST_F(CheckFormFile, PrinterReadingOfLabelsLineAndBlankStock) {
  CheckForm f = StandardCheckForm(10, true, DefaultSummaryItemNames());
  f.blankStock.blankStockLines = {"First Bank", std::string(30, ' '), "Main Street", "Town"};
  f.blankStock.blankStockFirstLine = 2;
  f.blankStock.blankStockColumn = 40;
  WriteCheckForm(kFile, f);
  CheckFormReading r = ReadCheckForm(kFile);
  ASSERT_TRUE(r.usable());
  EXPECT_EQ(r.descriptionLine, 37);
  EXPECT_EQ(r.headerItems[15], (std::array<int, 2>{2, 40}));
  EXPECT_EQ(r.headerItems[16], (std::array<int, 2>{0, 0}));  // a blank line is not printed
  EXPECT_EQ(r.headerItems[18], (std::array<int, 2>{5, 40}));

  // Saved again with preprinted stubs: 96 and 97 stay, the printer ignores them, and the
  // stored labels line is not printed.
  f.summary.blankStubs = "N";
  WriteCheckForm(kFile, f);
  r = ReadCheckForm(kFile);
  EXPECT_EQ(r.form.summary.summaryDescriptionLine, 37);
  EXPECT_EQ(r.descriptionLine, 0);
  EXPECT_EQ(r.form.blankStock.blankStockMark, "@");
  EXPECT_EQ(r.headerItems[15], (std::array<int, 2>{0, 0}));
  EXPECT_FALSE(r.twelveCpi);
}

TEST_F(CheckFormFile, AFormThatCannotBePrintedIsRefused) {
  // Never written: SYSPARAM ends before record 90.
  EXPECT_EQ(ReadCheckForm(kFile).fault, CheckFormFault::kNotSetUp);
  CheckForm f = StandardCheckForm(10, false, DefaultSummaryItemNames());
  WriteCheckForm(kFile, f);
  EXPECT_TRUE(ReadCheckForm(kFile).usable());
  // One blank record among otherwise good ones is enough for the form to count as not set up. The
  // next WriteCheckForm below puts the record right again.
  Put(95, std::string(73, ' '));
  EXPECT_EQ(ReadCheckForm(kFile).fault, CheckFormFault::kNotSetUp);
  // 200 is the highest count accepted, so 201 is the first refused above it. 8224 is hex 2020,
  // which is what two blanks read as a 16-bit number.
  for (int lines : {0, -3, 201, 8224}) {
    f.summary.physicalLines = static_cast<std::int16_t>(lines);
    WriteCheckForm(kFile, f);
    EXPECT_EQ(ReadCheckForm(kFile).fault, CheckFormFault::kPhysicalLinesOutOfRange) << lines;
  }
  f.summary.physicalLines = 200;
  WriteCheckForm(kFile, f);
  EXPECT_TRUE(ReadCheckForm(kFile).usable());
}

TEST(CheckFormRecords, SetUpReadingShowsSensibleValuesForFreshOrDamagedRecords) {
  const std::string zeros(73, '\0');
  CheckForm fresh;
  fresh.detail = CheckFormDetailRecord::Decode(zeros);
  fresh.labels = CheckFormLabelRecord::Decode(zeros);
  fresh.summary = CheckFormSummaryRecord::Decode(zeros);
  fresh.blankStock = CheckFormBlankStockRecord::Decode(zeros, zeros);
  // Records of zero bytes stand for a form that was never filled in. The reading turns the zeros
  // into usable defaults, and text fields into blanks instead of zero bytes.
  CheckForm shown = EditingReading(fresh, DefaultSummaryItemNames());
  EXPECT_EQ(shown.detail.detailSeparation, 3);
  EXPECT_EQ(shown.summary.blankStubs, "N");
  EXPECT_EQ(shown.summary.charactersPerInch, 10);
  EXPECT_EQ(shown.labels.summaryLabels[0], "Check Date ");
  EXPECT_EQ(shown.summary.totalCheckLabel, "Total Check");
  EXPECT_EQ(shown.blankStock.blankStockLines[3], std::string(30, ' '));

  CheckForm f = StandardCheckForm(12, true, DefaultSummaryItemNames());
  f.labels.summaryLabels[2] = "Invoiced";
  f.labels.summaryLabels[4] = std::string(12, ' ');
  f.blankStock.blankStockMark = "@";
  f.blankStock.blankStockLines[0] = "Bank";
  f.blankStock.blankStockFirstLine = 3;
  // Separations 1 and 2 are kept, while 0 and 5 fall back to 3. The reading returns a new form, so
  // f keeps the stored value.
  for (auto [stored, seen] : {std::pair{0, 3}, {5, 3}, {1, 1}, {2, 2}}) {
    f.detail.detailSeparation = static_cast<std::int16_t>(stored);
    EXPECT_EQ(EditingReading(f, DefaultSummaryItemNames()).detail.detailSeparation, seen);
  }
  f.summary.charactersPerInch = 11;
  shown = EditingReading(f, DefaultSummaryItemNames());
  EXPECT_EQ(shown.summary.charactersPerInch, 10);
  // Labels are judged one at a time: the changed label survives, and only the blank one gets its
  // default name back.
  EXPECT_EQ(shown.labels.summaryLabels[2], "Invoiced");
  EXPECT_EQ(shown.labels.summaryLabels[4], "Total Disc. ");
  EXPECT_EQ(shown.blankStock.blankStockLines[0], "Bank");
  EXPECT_EQ(shown.blankStock.blankStockFirstLine, 3);
}

}  // namespace
