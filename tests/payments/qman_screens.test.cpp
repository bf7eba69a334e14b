// QMAN through its screens, headless and started from QPAY: the leave key at the invoice
// question, the invoice refused for a vendor, the grid's checks, and a whole payment to the
// cash vendor from QPAY through QMAN and back.
#include <gtest/gtest.h>

#include "records/gl_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/payments/payment_company.h"
#include "tests/posting/qpst_scenario.h"

namespace {

// Runs the real QPAY and QMAN programs with scripted keys and checks what they show and write. A
// test makes a scenario, adds its company and vendors, calls Build to put them on disk and then
// Run, which starts QPAY. QPAY's keys end in the transfer to QMAN, so the keys after them land in
// QMAN's questions and later in QPAY again. A {snap name} key stores the screen for Row and Snap
// to read after the run. The records are then decoded from the data files, and the transfers are
// read from their own log.
std::vector<std::pair<std::string, std::filesystem::path>> PaymentPrograms() {
  const std::filesystem::path bin = QUORVANE_PROGRAM_DIR;
  return {{"QPAY.EXE", bin / "QPAY.EXE"}, {"QMAN.EXE", bin / "QMAN.EXE"}};
}

// QPAY's keys up to the transfer: a payment to the cash vendor of amount with check 123.
std::string CashPayment(const std::string& amount) {
  // The Enter after the name takes the first transaction type, and the one after the check number
  // accepts the next field as proposed. The Enter behind amount is the last key QPAY gets before
  // the transfer, so whatever a test appends is typed into QMAN.
  return "CASH{Enter}Corner store{Enter}{Enter}123{Enter}{Enter}" + amount + "{Enter}";
}

TEST(QmanScreens, ACashPaymentGoesThroughQmanAndBackToQpay) {
  QpstScenario run("qman-cash", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  // In QMAN, 123 is the invoice number and the next Enter passes the comment. In the grid 5000
  // takes the whole 42.50, so F10 leads straight to the division questions. Y posts the entry, and
  // the last F10 leaves QPAY, which by then is running again.
  ASSERT_EQ(run.Run(CashPayment("42.50") + "{snap invoice}123{Enter}{Enter}{snap printed}{Enter}"
                    "{snap grid}5000{Enter}42.50{Enter}{snap saved}{F10}{snap division}{Enter}"
                    "{Enter}{Enter}{Enter}{snap confirm}Y{snap back}{F10}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("invoice", 24), "Please enter invoice number:")) << run.Snap("invoice");
  EXPECT_TRUE(Shows(run.Row("invoice", 4), "42.50")) << run.Snap("invoice");  // QPAY's header
  EXPECT_TRUE(Shows(run.Row("printed", 24), "Will check be printed by computer?"))
      << run.Snap("printed");
  EXPECT_TRUE(Shows(run.Row("grid", 8), "Account")) << run.Snap("grid");
  EXPECT_TRUE(Shows(run.Row("saved", 10), "42.50")) << run.Snap("saved");
  EXPECT_TRUE(Shows(run.Row("division", 24), "Post to A/P in division")) << run.Snap("division");
  EXPECT_TRUE(Shows(run.Row("confirm", 24), "Post this entry to Cash in bank (y/n)?"))
      << run.Snap("confirm");
  // A line names the program that leaves, the one that starts and the callerProgram handed over.
  // QPAY passes MENU on unchanged, while QMAN on its way back and QPAY on its way to the menu put
  // in their own names.
  EXPECT_EQ(run.Transfers(), "QPAY QMAN MENU\nQMAN QPAY QMAN\nQPAY MENU QPAY\n") << run.Snap("back");
  // Record 1 of the batch file is its header, so the lines of the entry start at record 2.
  auto batch = [&](int record) {
    return records::GlBatchRecord::Decode(
        RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, record));
  };
  // The key is the account padded to six characters followed by two two-digit codes. The bank line
  // comes first with -42.50 and the expense line follows with +42.50, so the batch adds up to
  // zero.
  EXPECT_EQ(batch(2).batchKey, "1000  0101");
  EXPECT_EQ(batch(2).lineAmount, -42.5);
  EXPECT_EQ(batch(2).lineDescription, LeftJustify("Corner store", 30));
  EXPECT_EQ(batch(2).checkNumber, "   123");
  EXPECT_EQ(batch(3).batchKey, "5000  0101");
  EXPECT_EQ(batch(3).lineAmount, 42.5);
  EXPECT_EQ(batch(3).vendorMarks.substr(0, 7), "CASH  N");
}

// QPAY's keys up to the transfer: a payment of 100 to V002 (no items: the method is the
// miscellaneous disbursement), the next check number.
const char* kVendorPayment = "V002{Enter}{Enter}{Enter}{Enter}{Enter}100{Enter}";

// Both ledger entries have the amount 0, so V002 starts with no balance and no open item, yet its
// chain holds the numbers 123 and 124. Tests that need an unused invoice number must take another
// one, such as 125.
void AddVendors(company::CompanyBuilder& c) {
  AddPaymentCompany(c);
  c.Vendor({.code = "V002", .name = "Office Supply", .expenseAccount = "5000"})
      .Entry({.vendor = "V002", .type = records::entry_type::kPayment, .invoice = "123",
              .reference = "9", .date = "910602", .amount = 0})
      .Entry({.vendor = "V002", .type = records::entry_type::kRemoved, .invoice = "124",
              .reference = "9", .date = "910602", .amount = 0});
}

TEST(QmanScreens, TheLeaveKeyAtTheInvoiceQuestionGoesBackWithNothingWritten) {
  QpstScenario run("qman-leave", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.Build();
  // Taken after Build and before Run, so a difference found later comes from the programs and not
  // from setting up the company.
  auto before = DataFiles(run.DataDir().string());
  // The first F10 leaves QMAN at its invoice question, and the second leaves QPAY at its vendor
  // question.
  ASSERT_EQ(run.Run(CashPayment("42.50") + "{F10}{snap back}{F10}", "QPAY"), 0);
  EXPECT_EQ(run.Transfers(), "QPAY QMAN MENU\nQMAN QPAY QMAN\nQPAY MENU QPAY\n")
      << run.Snap("back");
  // QPAY starts again for the next vendor without clearing the screen: the head of the
  // disbursement still stands above its vendor question.
  EXPECT_TRUE(Shows(run.Row("back", 4), "Misc. disburse.")) << run.Snap("back");
  EXPECT_TRUE(Shows(run.Row("back", 24), "Enter vendor code")) << run.Snap("back");
  auto after = DataFiles(run.DataDir().string());
  // A file that the run created has no entry in before and is compared with an empty string, so it
  // fails as soon as it holds a byte. APINTENT.RND alone is exempt from the comparison, but no
  // name may contain .NEW, the mark of a work file.
  for (const auto& [name, bytes] : after) {
    EXPECT_EQ(name.find(".NEW"), std::string::npos) << name;
    if (name != "APINTENT.RND") {
      EXPECT_EQ(bytes, before[name]) << name;
    }
  }
}

TEST(QmanScreens, AnInvoiceNumberOfTheVendorsChainIsRefused) {
  QpstScenario run("qman-invoice", PaymentPrograms());
  AddVendors(run.company);
  run.Build();
  // 123 belongs to a payment entry and is refused even though its amount is 0. The Enter after the
  // snapshot clears the message, and 124 is then typed at the same question. The std::string is
  // needed because a pointer and a literal cannot be added.
  ASSERT_EQ(run.Run(std::string(kVendorPayment) + "{snap qman}123{Enter}{snap refused}{Enter}"
                    "124{Enter}{snap removed}{F10}{F10}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("refused", 24), "Invoice is already on file.")) << run.Snap("refused");
  // A removed entry's number is free: the comment is asked, with the number proposed.
  EXPECT_TRUE(Shows(run.Row("removed", 24), "Enter comment: V002   inv    124"))
      << run.Snap("removed");
}

TEST(QmanScreens, TheGridMustDistributeThePaymentOnTheDebitSide) {
  // The payment is 100 in every case. "split" reaches it with 60 + 40, while "short" stops at 60 +
  // 30 and leaves the 10.00 that row 23 shows. "credit" enters the full amount, but on the wrong
  // side.
  struct Case {
    const char* name;
    const char* grid;  // from the expense line's account field
    int row;
    const char* shows;
  } cases[] = {
      {"split", "{Enter}60{Enter}5000{Enter}40{Enter}{F10}", 24, "Post to A/P in division"},
      {"short", "{Enter}60{Enter}5000{Enter}30{Enter}{snap at}{F10}", 23,
       "Balance of invoice outstanding       10.00"},
      {"short-left", "{Enter}60{Enter}5000{Enter}30{Enter}{F10}", 24,
       "Must equal to invoice amount, do you wish to correct it"},
      {"credit", "{Enter}C100{Enter}{F10}", 24, "Should be debit to G/L, correct it"},
      // An amount typed and left with F10 counts as entered.
      {"left", "{Enter}100{F10}", 24, "Post to A/P in division"},
      {"deleted", "{Enter}100{Enter}{Up}{F2}{F10}", 24,
       "Must equal to invoice amount, do you wish to correct it"},
  };
  for (const Case& c : cases) {
    QpstScenario run(std::string("qman-grid-") + c.name, PaymentPrograms());
    AddVendors(run.company);
    run.Build();
    std::string grid = c.grid;
    // "short" takes its snapshot while the grid is still open, because it looks at the running
    // balance. The other cases take theirs at the end, to see which question F10 led to.
    if (grid.find("{snap at}") == std::string::npos) grid += "{snap at}";
    // The cases stop at different questions, so the closing F10 keys with an N among them have to
    // bring any of them out to a normal end. A new case must also get out with this tail, or the
    // status check fails and ends the whole loop.
    ASSERT_EQ(run.Run(std::string(kVendorPayment) + "125{Enter}{Enter}{Enter}" + grid +
                          "{F10}{F10}{F10}{F10}N{F10}",
                      "QPAY"),
              0);
    EXPECT_TRUE(Shows(run.Row("at", c.row), c.shows)) << c.name << "\n" << run.Snap("at");
  }
}

TEST(QmanScreens, TheGridsInsertAndLeaveKeys) {
  // The first grid line stands on row 10, so finding 5000 on row 11 shows that F1 pushed the
  // expense line down by one. In the other two cases the 100 is fully distributed, and Home and
  // End then leave the grid as F10 does.
  struct Case {
    const char* name;
    const char* grid;  // from the expense line's account field
    int row;
    const char* shows;
  } cases[] = {
      // F1 puts a blank line before the expense line.
      {"inserted", "{Enter}100{Enter}{Up}{F1}", 11, "║ 5000   │"},
      {"home", "{Enter}100{Enter}{Home}", 24, "Post to A/P in division"},
      {"end", "{Enter}100{Enter}{End}", 24, "Post to A/P in division"},
  };
  for (const Case& c : cases) {
    QpstScenario run(std::string("qman-keys-") + c.name, PaymentPrograms());
    AddVendors(run.company);
    run.Build();
    ASSERT_EQ(run.Run(std::string(kVendorPayment) + "125{Enter}{Enter}{Enter}" + c.grid +
                          "{snap at}{F10}{F10}{F10}{F10}N{F10}",
                      "QPAY"),
              0);
    EXPECT_TRUE(Shows(run.Row("at", c.row), c.shows)) << c.name << "\n" << run.Snap("at");
  }
}

TEST(QmanScreens, AVendorsCheckReversalHasNoGrid) {
  QpstScenario run("qman-reversal", PaymentPrograms());
  AddVendors(run.company);
  run.Build();
  // A check reversal of 50.00, check 555: the invoice and the comment, then the divisions.
  ASSERT_EQ(run.Run("V002{Enter}{Down}{Enter}{Enter}555{Enter}{Enter}50{Enter}130{Enter}{Enter}"
                    "{snap division}{Enter}{Enter}{Enter}{Enter}Y{snap after}{F10}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("division", 24), "Post to A/P in division")) << run.Snap("division");
  const std::int16_t vendor = run.company.VendorRecordOf("V002");
  records::VendorRecord v = records::VendorRecord::Decode(
      RecordOfFile(run.DataFile("APVEND.RND"), records::kVendorRecordLength, vendor));
  // The balance was 0 before the run, so the reversal of 50.00 alone makes it -50.00.
  EXPECT_EQ(v.vendorBalance, -50.0) << run.Snap("after");
  std::vector<std::string> entries;
  // Follows the vendor's chain from ledgerHead through nextEntry, where record number 0 marks the
  // end. The order of the list is therefore the order of the chain, not of the records in the
  // file.
  for (std::int16_t r = v.ledgerHead; r != 0;) {
    records::LedgerEntry e = records::LedgerEntry::Decode(
        RecordOfFile(run.DataFile("APBKET.RND"), records::kLedgerRecordLength, r));
    entries.push_back(records::Trim(e.invoiceNumber) + "/" + std::to_string(e.entryType) + "/" +
                      std::to_string(static_cast<int>(e.entryAmount)) + "/" +
                      records::Trim(e.referenceNumber));
    r = e.nextEntry;
  }
  // The first two entries are those of AddVendors. The reversal adds an invoice entry of 0 and an
  // entry of type 5 with -50, both under invoice 130 and check 555.
  EXPECT_EQ(entries, (std::vector<std::string>{"123/2/0/9", "124/9/0/9", "130/1/0/555",
                                               "130/5/-50/555"}));
  auto batch = [&](int record) {
    return records::GlBatchRecord::Decode(
        RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, record));
  };
  // The signs are the reverse of a payment's: the bank gets +50 and accounts payable -50. No
  // expense account appears, as there was no grid to name one.
  EXPECT_EQ(batch(2).batchKey.substr(0, 4), "1000");
  EXPECT_EQ(batch(2).lineAmount, 50.0);
  EXPECT_EQ(batch(3).batchKey.substr(0, 4), "2000");
  EXPECT_EQ(batch(3).lineAmount, -50.0);
  EXPECT_EQ(batch(3).vendorMarks.substr(0, 7), "V002  Y");  // a reversal is no computer check
}

TEST(QmanScreens, AGstLineKeepsItsOwnTextAndTheOthersNameTheInvoice) {
  // A Canadian company: the vendor's GST line comes first with its tax number.
  QpstScenario run("qman-gst", PaymentPrograms());
  AddPaymentCompany(run.company);
  run.company.Country("C").Vendor({.code = "G001", .name = "Canadian Supply", .currency = "C",
                                   .expenseAccount = "5000",
                                   .comment = "Office supplies     R123456789"});
  // The country is set in the company and again in the shared state that the programs start with.
  run.Build("9", [](SharedState& s) { s.countryCode = "C"; });
  ASSERT_EQ(run.Run("G001{Enter}{Enter}{Enter}{Enter}{Enter}107{Enter}300{Enter}Paper{Enter}{Enter}"
                    "{snap grid}{Enter}{Enter}7{Enter}{Enter}100{Enter}{F10}"
                    "{Enter}{Enter}{Enter}{Enter}Y{snap after}{F10}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("grid", 10), "2200   │GST credit #R123456789")) << run.Snap("grid");
  EXPECT_TRUE(Shows(run.Row("grid", 11), "5000   │Purchases")) << run.Snap("grid");
  std::vector<std::string> lines;
  // Reads until RecordOfFile returns nothing, so a surplus or missing batch line fails the
  // comparison below as well as a wrong one.
  for (int r = 2;; ++r) {
    std::string bytes = RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, r);
    if (bytes.empty()) break;
    records::GlBatchRecord b = records::GlBatchRecord::Decode(bytes);
    lines.push_back(b.batchKey.substr(0, 4) + " " + records::TrimRight(b.lineDescription) + " " +
                    records::Trim(b.invoiceNumber));
  }
  // The GST line ends in a space because its invoice number is empty. The expense line shows
  // "Purchases" in the grid but is posted with the vendor and invoice number as its text.
  EXPECT_EQ(lines, (std::vector<std::string>{"1000 G001   inv    300 300", "2200 GST credit #R123456789 ",
                                             "5000 G001   inv    300 300"}))
      << run.Snap("after");
}

TEST(QmanScreens, AForeignCheckConvertedByTheUserKeepsTheRateItGives) {
  // A Canadian company paying a US vendor 100.00 from the first of two banks, not a US bank:
  // the check converted is 137.45, so the rate is 1.3745, not 1.37.
  QpstScenario run("qman-foreign", PaymentPrograms());
  AddPaymentCompany(run.company);
  // The shared rate differs from the one the user's amount gives. If it were used by mistake, the
  // expense would come out as 125.00 and not 137.45.
  run.company.Country("C").ExchangeRate(1.25f);
  run.company.Account("1010", "US bank", "B", {{"01", "01"}})
      .SpecialAccount(3, "1010")
      .Vendor({.code = "F001", .name = "US Supplier", .currency = "U", .expenseAccount = "5000"});
  run.Build("9", [](SharedState& s) { s.countryCode = "C"; });
  ASSERT_EQ(run.Run("F001{Enter}{Enter}{Enter}{Enter}{Enter}100{Enter}200{Enter}{Enter}{Enter}"
                    "{Enter}100{Enter}{F10}{Enter}{Enter}{Enter}{snap bank}N137.45{Enter}"
                    "{Enter}{Enter}Y{snap after}{F10}",
                    "QPAY"),
            0);
  EXPECT_TRUE(Shows(run.Row("bank", 24), "Is 'Cash in bank' a US bank")) << run.Snap("bank");
  std::vector<std::string> lines;
  for (int r = 2;; ++r) {
    std::string bytes = RecordOfFile(run.DataFile("GLBKET18.RND"), records::kGlBatchRecordLength, r);
    if (bytes.empty()) break;
    records::GlBatchRecord b = records::GlBatchRecord::Decode(bytes);
    char amount[32];
    std::snprintf(amount, sizeof amount, "%.2f", b.lineAmount);
    lines.push_back(b.batchKey.substr(0, 4) + " " + amount);
  }
  // The expense is 100 * 1.3745 = 137.45 and the bank line stays at -100.00, so the exchange
  // account takes -37.45 to bring the sum to zero. A rate cut to 1.37 would give 137.00 and
  // -37.00.
  EXPECT_EQ(lines, (std::vector<std::string>{"1000 -100.00", "5000 137.45", "4950 -37.45"}))
      << run.Snap("after");
}

}  // namespace
