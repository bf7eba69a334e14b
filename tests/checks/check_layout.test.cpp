// Printed checks byte for byte: the standard forms with their stubs, a stub continued on a
// second form with VOID in its check part, items that overlap on one line, the overdue
// interest line, the words in the print modes of a 12-cpi form on an Epson, and which
// ledger entries the stubs take.
#include "checks/printing/check_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/sorting.h"
#include "lib/print/control_strings.h"
#include "platform/ports/print_channel.h"
#include "records/record_bytes.h"
#include "tests/checks/check_texts.h"
#include "tests/support/program_dir.h"
#include "tests/support/test_files.h"

using records::LedgerEntry;

namespace {

// Counts CR LF pairs, stepping over both bytes of each hit. The tests use it to check form length,
// 42 lines to a form.
int LineEnds(const std::string& printed) {
  int n = 0;
  for (std::size_t at = printed.find("\r\n"); at != std::string::npos; at = printed.find("\r\n", at + 2)) ++n;
  return n;
}

// The path is built from the source directory, so the tests find their expected files whatever
// directory they run in.
std::string Golden(const std::string& name, const std::string& actual) {
  return testsupport::Golden(std::filesystem::path(QUORVANE_SOURCE_DIR) / "tests" / "checks" / "golden" / name,
                             actual);
}

// Builds a ledger entry for ACME. It starts from a record of blanks, so fields not given here hold
// what a blank record decodes to. Numbers are right-justified to six characters, "100" becoming "
// 100", and must be padded the same way wherever they are matched. In these tests invoices are
// negative and payments positive.
LedgerEntry Entry(std::int16_t type, const std::string& invoice, const std::string& reference,
                  const std::string& date, double amount, const std::string& description = "",
                  double discount = 0, const std::string& purchaseOrder = "") {
  LedgerEntry e = LedgerEntry::Decode(std::string(records::kLedgerRecordLength, ' '));
  e.vendorCode = "ACME  ";
  e.entryType = type;
  e.invoiceNumber = RightJustify(invoice, 6);
  e.referenceNumber = RightJustify(reference, 6);
  e.entryDate = date;
  e.entryAmount = amount;
  e.entryDescription = LeftJustify(description, 30);
  e.discountTaken = discount;
  e.purchaseOrderNumber = LeftJustify(purchaseOrder, 7);
  return e;
}

// Prints through the real print channel into a file of the test's own directory and reads that
// file back. A test fills ledger first, then calls Check, which reads it, and then PrintWith,
// which prints and returns the bytes.
class CheckPrinting : public ::testing::Test {
 protected:
  void SetUp() override {
    // The shared state is global to the process, so it is reset here; otherwise the control
    // strings set by one test would show up in the output of the next.
    Shared() = SharedState{};
    Shared().companyName = "Demo Company";
    platform::OpenPrintChannel({platform::PortKind::File, dir.File("LPT1.PRN")},
                               platform::ParseSerialSettings(""));
  }
  void TearDown() override { platform::ClosePrintChannel(); }

  // The channel is closed before the file is read so that all output has reached it. Nothing more
  // can be printed until a channel is opened again.
  std::string Printed() {
    platform::ClosePrintChannel();
    return testsupport::ReadText(dir.File("LPT1.PRN"));
  }

  // A check of ACME for the ledger below, one bank line per invoice paid.
  CheckToPrint Check(const std::vector<std::string>& invoices, double amount) {
    CheckToPrint c;
    c.checkNumber = "  1001";
    c.vendorCode = "ACME  ";
    c.checkDate = "910615";
    c.checkAmount = amount;
    // Decoded from blanks, as the vendor below is, so that only the fields set here have content.
    c.bankLine = records::GlBatchRecord::Decode(std::string(records::kGlBatchRecordLength, ' '));
    c.bankLine.checkNumber = "  1001";
    c.vendorFound = true;
    c.vendor = records::VendorRecord::Decode(std::string(records::kVendorRecordLength, ' '));
    c.vendor.vendorName = LeftJustify("Acme Supplies Ltd", 30);
    c.vendor.addressLine1 = LeftJustify("12 Mill Road", 30);
    c.vendor.addressLine3 = LeftJustify("Springfield", 30);
    c.vendor.postalCode = LeftJustify("12345", 14);
    std::vector<records::ChainedEntry> chain;
    // Record numbers start at 2: the first ledger entry is record 2, the second record 3. The stub
    // entries refer back to the ledger by these numbers.
    for (std::size_t i = 0; i < ledger.size(); ++i)
      chain.push_back({static_cast<std::int16_t>(i + 2), ledger[i]});
    for (const std::string& invoice : invoices) GatherStubEntries(chain, RightJustify(invoice, 6), c);
    // Sorted once, after the entries of all invoices have been gathered, because each call above
    // adds only those of its own invoice.
    SPIHEAPS(1, 14, static_cast<std::int16_t>(c.stubEntries.size()), c.stubEntries);
    return c;
  }

  // Fills the reading directly from a form in memory, so a test can move single items before
  // printing. It expects the check to print; a test of a refusal has to call PrintOneCheck itself.
  // As Printed closes the channel, it can be called once per opened channel.
  std::string PrintWith(const records::CheckForm& form, const CheckToPrint& check) {
    records::CheckFormReading reading;
    reading.form = form;
    reading.blankStubs = form.summary.blankStubs == "Y";
    // The description line counts only for blank stubs; on a preprinted form it is 0.
    reading.descriptionLine = reading.blankStubs ? form.summary.summaryDescriptionLine : 0;
    reading.twelveCpi = form.summary.charactersPerInch == 12;
    for (int k = 0; k < records::kHeaderItems; ++k)
      reading.headerItems[k] = {form.header.headerItemLines[k], form.header.headerItemColumns[k]};
    EXPECT_EQ(PrintOneCheck(MakeCheckLayout(reading), texts, check), CheckPrintResult::kPrinted);
    return Printed();
  }

  // TearDown closes the print file before the members are destroyed, so the directory is not
  // removed with the file still open.
  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  CheckTexts texts = QchkTexts();
  std::vector<LedgerEntry> ledger;
};

records::CheckForm Standard(int cpi, bool blankStubs) {
  return records::StandardCheckForm(cpi, blankStubs, records::DefaultSummaryItemNames());
}

// Each payment and its discount make up the invoice, 490 + 10 = 500 and 245 + 5 = 250, and the
// check is the two payments, 735. Invoice 300 is in the ledger but not among those handed to
// Check, so it must not reach the stub.
TEST_F(CheckPrinting, StandardPreprintedFormWithTwoInvoicesAndDiscounts) {
  ledger = {Entry(1, "100", "", "910601", -500.00, "Office chairs", 0, "PO-17"),
            Entry(2, "100", "1001", "910615", 490.00, "", 10.00),
            Entry(1, "200", "", "910605", -250.00),
            Entry(2, "200", "1001", "910615", 245.00, "", 5.00),
            Entry(1, "300", "", "910610", -80.00)};  // not paid by this check
  std::string printed = PrintWith(Standard(10, false), Check({"100", "200"}, 735.00));
  EXPECT_EQ(LineEnds(printed), 42);
  EXPECT_EQ(printed, Golden("standard-10cpi.prn", printed));
}

// Thirteen invoices of 10, 20 and so on up to 130 add up to 910, the amount of the check, so no
// interest line is called for. The stub needs two forms, hence 84 line ends.
TEST_F(CheckPrinting, ALongStubContinuesOnASecondFormWithVoid) {
  std::vector<std::string> invoices;
  for (int i = 1; i <= 13; ++i) {
    std::string number = std::to_string(100 + i);
    invoices.push_back(number);
    ledger.push_back(Entry(1, number, "", "910601", -10.0 * i));
    ledger.push_back(Entry(2, number, "1001", "910615", 10.0 * i));
  }
  std::string printed = PrintWith(Standard(10, true), Check(invoices, 910.00));
  EXPECT_EQ(LineEnds(printed), 84);
  // One check body, on the first form; the second form's check part is voided.
  EXPECT_EQ(printed.find("Nine Hundred Ten"), printed.rfind("Nine Hundred Ten"));
  std::size_t secondForm = 0;
  // Steps past 42 line ends, which leaves secondForm at the first byte of the second form.
  for (int n = 0; n < 42; ++n) secondForm = printed.find("\r\n", secondForm) + 2;
  // The form's first line is empty and the void mark starts at column 20 of the second. The length
  // is the line end, 19 blanks and the 9 characters of the mark.
  EXPECT_EQ(printed.substr(secondForm, 2 + 19 + 9), "\r\n" + std::string(19, ' ') + "VV       ");
  // The first and last finds agree, so the mark is not printed a second time, for instance on the
  // form that carries the real check.
  EXPECT_EQ(printed.find("VV       VV"), printed.rfind("VV       VV"));
  EXPECT_EQ(printed, Golden("stub-continued.prn", printed));
}

// The stub pays 500.00 and the check is for 512.50, so one print shows both the overlap and the
// interest line.
TEST_F(CheckPrinting, OverlappingItemsBackspaceAndTheOverdueInterestLine) {
  ledger = {Entry(1, "100", "", "910601", -500.00), Entry(2, "100", "1001", "910615", 500.00)};
  records::CheckForm form = Standard(10, false);
  // Check number at column 10 ("  1001" to column 15), the date from column 12.
  form.header.headerItemColumns[11] = 10;
  form.header.headerItemColumns[12] = 12;
  std::string printed = PrintWith(form, Check({"100"}, 512.50));
  // The number ends at column 15 and leaves the head at 16; four backspaces bring it back to 12,
  // where the date overprints the digits. The 11 blanks are the 9 before column 10 and the 2 that
  // pad the number.
  EXPECT_NE(printed.find("\r\n           1001\b\b\b\bJun 15/91"), std::string::npos);
  // 12.50 more than the stub pays: the overdue interest line with the difference in items 4
  // and 9 (this form places neither "OD INT", item 1, nor item 6).
  EXPECT_NE(printed.find("\r\n" + std::string(13, ' ') + "Overdue interest" + std::string(15, ' ') +
                         "     12.50" + std::string(16, ' ') + "     12.50\r\n"),
            std::string::npos);
  EXPECT_EQ(LineEnds(printed), 42);
}

// The control strings are set here because SetUp has just cleared the shared state. Only the first
// line of words is looked for, as this amount puts "Dollars" on the second.
TEST_F(CheckPrinting, TwelveCpiBlankStubsOnAnEpsonPrintTheWordsInPrintModes) {
  SetControlStrings(Shared(), ModelControlStrings(5));
  Shared().printerModel = 5;
  ledger = {Entry(1, "100", "", "910601", -1234.56, "Paper"), Entry(2, "100", "1001", "910615", 1234.56)};
  std::string printed = PrintWith(Standard(12, true), Check({"100"}, 1234.56));
  const SharedState& s = Shared();
  // Stops the test if the model gave no such string, since the comparison below would then say
  // nothing about the print mode.
  ASSERT_FALSE(s.condensedExpandedOn.empty());
  // The 12-cpi mode is switched off before the condensed modes go on, and afterwards the modes are
  // undone in reverse order, so the rest of the check prints at 12 cpi again.
  const std::string wrapped = s.twelveCpiOff + s.condensedOn + s.condensedExpandedOn +
                              "*** One Thousand Two Hundred And Thirty-Four ---- 56/100 ***" +
                              s.condensedExpandedOff + s.condensedOff + s.twelveCpiOn;
  EXPECT_NE(printed.find(wrapped), std::string::npos);
  EXPECT_EQ(LineEnds(printed), 42);
  EXPECT_EQ(printed, Golden("blank-stubs-12cpi-model5.prn", printed));
}

// Calls GatherStubEntries directly to see which records it picks from a mixed chain, then prints
// them to see which of those reach a line.
TEST_F(CheckPrinting, StubsTakeTheCheckEntriesAndLeaveTheRest) {
  ledger = {Entry(1, "100", "", "910601", -500.00, "Desks"),
            Entry(9, "100", "1001", "910615", 999.00),                     // removed
            Entry(2, "100", "1001", "910615", 400.00),
            Entry(2, "100", "0999", "910615", 50.00),                      // another check
            Entry(3, "100", "  DN1", "910615", 30.00, "DEBIT APPLIED WITH CK#   1001"),
            Entry(4, "100", "", "910620", 5.00),                          // after the check date
            Entry(2, "100", "1001", "910615", 20.00, "DISCOUNT TAKEN")};  // shown in no line
  std::vector<records::ChainedEntry> chain;
  for (std::size_t i = 0; i < ledger.size(); ++i)
    chain.push_back({static_cast<std::int16_t>(i + 2), ledger[i]});
  // No invoices are passed, so Check gathers nothing and the stub entries come only from the call
  // that follows.
  CheckToPrint c = Check({}, 450.00);
  GatherStubEntries(chain, "   100", c);
  std::vector<std::int16_t> taken;
  // The record number is stored in each stub entry behind its sort key, so it tells which ledger
  // entry was taken.
  for (const std::string& s : c.stubEntries) taken.push_back(records::GetInt16(s, 15));
  // The chain numbers the seven entries 2 to 8. The invoice (2), the payment (4), the debit
  // applied with this check (6) and the discount entry (8) are taken; 3, 5 and 7 are left out.
  EXPECT_EQ(taken, (std::vector<std::int16_t>{2, 4, 6, 8}));

  SPIHEAPS(1, 14, static_cast<std::int16_t>(c.stubEntries.size()), c.stubEntries);
  records::CheckForm form = Standard(10, false);
  // A column of 0 leaves the item out. The others fix the blanks expected below: the description
  // starts at 18 and the first amount at 50, so the 5 letters of "Desks" are followed by 27
  // blanks. The paid figure of 430.00 is the payment of 400.00 plus the debit of 30.00.
  form.detail.detailColumns = {1, 0, 8, 50, 18, 0, 0, 61, 72};
  std::string printed = PrintWith(form, c);
  // The payment line shows the invoice's figures, and as paid its amount with the debit
  // applied after it.
  EXPECT_NE(printed.find("   100 Jun 1/91  Desks" + std::string(27, ' ') + "    500.00" +
                         std::string(12, ' ') + "    430.00\r\n"),
            std::string::npos)
      << printed;
  // The debit applied: its reference, its description, the debit and its negation.
  EXPECT_NE(printed.find("   DN1" + std::string(11, ' ') + "DEBIT APPLIED WITH CK#   1001" +
                         std::string(14, ' ') + "     30.00" + " " + "    -30.00\r\n"),
            std::string::npos);
  // Record 8 was gathered above, so this shows that being taken does not mean being printed.
  EXPECT_EQ(printed.find("DISCOUNT TAKEN"), std::string::npos);
}

// The CASH vendor has no ledger entries here; name, invoice number and amount can come only from
// the bank line.
TEST_F(CheckPrinting, TheCashVendorsCommentIsItsOwnOnEveryCheck) {
  records::CheckForm form = Standard(10, false);
  CheckToPrint c = Check({}, 75.00);
  c.vendorCode = "CASH  ";
  c.bankLine.lineDescription = LeftJustify("Corner Hardware", 30);
  c.bankLine.invoiceNumber = "  5001";
  c.bankLine.entryDate = "910615";
  // The bank line holds the amount with the opposite sign to the check.
  c.bankLine.lineAmount = -75.00;
  for (int run = 0; run < 2; ++run) {
    std::string printed = PrintWith(form, c);
    EXPECT_NE(printed.find("Corner Hardware"), std::string::npos);
    EXPECT_NE(printed.find("Invoice #  5001"), std::string::npos) << run;
    EXPECT_EQ(printed.find("OD INT"), std::string::npos);
    EXPECT_EQ(LineEnds(printed), 42);
    platform::OpenPrintChannel({platform::PortKind::File, dir.File("LPT2.PRN")},
                               platform::ParseSerialSettings(""));
  }
}

// 3,000,000,000 is above the highest amount that has words.
TEST_F(CheckPrinting, AnAmountWithoutWordsPrintsNothing) {
  ledger = {Entry(1, "100", "", "910601", -3e9), Entry(2, "100", "1001", "910615", 3e9)};
  records::CheckFormReading reading;
  reading.form = Standard(10, false);
  // Called directly because PrintWith expects a printed check.
  EXPECT_EQ(PrintOneCheck(MakeCheckLayout(reading), texts, Check({"100"}, 3e9)),
            CheckPrintResult::kAmountTooLarge);
  // Not a single byte may go out: the amount has to be refused before the stub starts, or a form
  // would be spoiled.
  EXPECT_EQ(Printed(), "");
}

// Looks only at the computed layout, so it needs neither the fixture nor a print channel.
TEST(CheckLayoutOrder, TheFirstHeaderLineIsThatOfAPrintedItem) {
  records::CheckFormReading reading;
  reading.form = records::StandardCheckForm(10, false, records::DefaultSummaryItemNames());
  for (int k = 0; k < records::kHeaderItems; ++k)
    reading.headerItems[k] = {reading.form.header.headerItemLines[k], reading.form.header.headerItemColumns[k]};
  // The pairs are line and column, and an item needs both to be printed. If this one counted, the
  // first header line would be 2 and not 5.
  reading.headerItems[0] = {2, 0};  // a line, but no column: not printed
  reading.headerItems[6] = {0, 9};  // a column, but no line
  CheckLayout layout = MakeCheckLayout(reading);
  EXPECT_EQ(layout.firstHeaderLine, 5);
  EXPECT_FALSE(layout.stubsAbove);
  // Items sharing a line come left to right; the stubs' last items stay last.
  std::vector<int> line5;
  for (const ItemPlace& p : layout.header)
    if (p.line == 5) line5.push_back(p.item);
  // Item numbers count from 1, so item 13 is index 12 of the arrays. It comes before 12 because
  // its column is further left.
  EXPECT_EQ(line5, (std::vector<int>{13, 12, 14}));
  EXPECT_EQ(layout.detail.back().item, 9);
  EXPECT_EQ(layout.summary.back().item, 7);
  reading.form.detail.firstDetailLine = 2;
  EXPECT_TRUE(MakeCheckLayout(reading).stubsAbove);
}

}  // namespace
