// QPST through its screens, headless: an invoice of 100 from the vendor prompt to the files,
// the refusals of the entry line, the level rules, the special accounts, the exchange line,
// the ledger-only posting and the ledger display (the hand-over to the job distribution is
// in qjob_screens.test.cpp).
#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/posting/posting_fixture.h"
#include "tests/posting/qpst_scenario.h"

using namespace records;

namespace {

// From the vendor prompt to the posting of an invoice of amount on the vendor's expense line:
// type Invoice, the number, no purchase order, the accounting date, no comment, the amount;
// the grid's amount, F10; the terms as proposed; confirmed.
std::string InvoiceKeys(const std::string& vendor, const std::string& number,
                        const std::string& amount) {
  return vendor + "{Enter}{Enter}" + number + "{Enter}{Enter}{Enter}{Enter}" + amount +
         "{Enter}{Enter}" + amount + "{Enter}{F10}{Enter}{Enter}{Enter}YY";
}

LedgerEntry EntryOf(const QpstScenario& run, int record) {
  return LedgerEntry::Decode(RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, record));
}
VendorRecord VendorOf(const QpstScenario& run, int record) {
  return VendorRecord::Decode(RecordOfFile(run.DataFile("APVEND.RND"), kVendorRecordLength, record));
}
GlBatchRecord BatchOf(const QpstScenario& run, int record) {
  return GlBatchRecord::Decode(RecordOfFile(run.DataFile("GLBKET18.RND"), kGlBatchRecordLength, record));
}

TEST(QpstScreens, InvoiceOf100FromTheVendorPromptToTheFilesAndBackToTheMenu) {
  QpstScenario run("qpst-invoice");
  AddPostingCompany(run.company);
  run.Build();
  std::string keys = InvoiceKeys("V001", "100", "100");
  keys.insert(keys.size() - 1, "{snap ask}");
  ASSERT_EQ(run.Run(keys + "{snap after}{F10}"), 0);
  // The question stands alone on its row: nothing of the vendor prompt is left behind it.
  EXPECT_EQ(run.Row("ask", 24).find_last_not_of(' '), run.Row("ask", 24).find("? "))
      << run.Snap("ask");

  std::int16_t v001 = run.company.VendorRecordOf("V001");
  VendorRecord v = VendorOf(run, v001);
  EXPECT_EQ(v.ledgerHead, 2);
  EXPECT_EQ(v.vendorBalance, -100.0);
  LedgerEntry e = EntryOf(run, 2);
  EXPECT_EQ(e.invoiceNumber, "   100");
  EXPECT_EQ(e.entryAmount, -100.0);
  EXPECT_EQ(e.division + e.profitCenter, "0101");
  EXPECT_EQ(e.netDays, 0 + v.netDays);
  EXPECT_EQ(BatchOf(run, 2).lineAmount, 100.0);
  EXPECT_EQ(BatchOf(run, 3).lineAmount, -100.0);
  EXPECT_EQ(BatchOf(run, 3).lineDescription, LeftJustify("V001   inv    100", 30));
  PurchaseHistoryRecord thisYear = PurchaseHistoryRecord::Decode(
      RecordOfFile(run.DataFile("APPURC91.RND"), kPurchaseHistoryRecordLength, 2));
  EXPECT_EQ(thisYear.periodPurchases[5], 100.0);

  // Back at the vendor prompt with the new balance and the code blanked.
  EXPECT_TRUE(Shows(run.Row("after", 7), "Vend Bal      100.00 Cr")) << run.Snap("after");
  EXPECT_TRUE(Shows(run.Row("after", 24), "Enter vendor code: ******")) << run.Snap("after");
  EXPECT_EQ(run.Transfers(), "QPST MENU QPST\n");
}

TEST(QpstScreens, InvoiceNumbersAreCheckedAgainstTheVendorsChain) {
  QpstScenario run("qpst-numbers");
  AddPostingCompany(run.company);
  run.company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -100});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Enter}"
                    " 100{Enter}{snap lead}{Tab}1 0{Enter}{snap gap}"
                    "{Tab}100{Enter}{snap exists} "
                    "{Tab}DEBIT{Enter}{snap debit} "
                    "{Tab}200{Enter}{snap accepted}{F10}"
                    "{Enter}{Down}{Enter}debit{Enter}{snap note}{F10}"
                    "{Enter}{Down}{Enter}300{Enter}{snap ask}N{Tab}300{Enter}Y{snap post}"),
            0);
  // Refused without a message, the number asked again.
  for (const char* snap : {"lead", "gap"}) {
    EXPECT_TRUE(Shows(run.Row(snap, 24), "Enter vendor code")) << run.Snap(snap);
    EXPECT_TRUE(Shows(run.Row(snap, 5), "║Inv.│")) << run.Snap(snap);
  }
  EXPECT_TRUE(Shows(run.Row("exists", 24), "Invoice already exists for 'V001  '."))
      << run.Snap("exists");
  EXPECT_TRUE(Shows(run.Row("debit", 24), "Cannot invoice to 'DEBIT'.")) << run.Snap("debit");
  EXPECT_TRUE(Shows(run.Row("accepted", 5), "║Inv.│200   │      │*******│")) << run.Snap("accepted");
  // A debit adjustment: "debit" is upper-cased and addresses the debit notes; the next field
  // is the debit-note number.
  EXPECT_TRUE(Shows(run.Row("note", 5), "║Dr. │DEBIT │******│")) << run.Snap("note");
  EXPECT_TRUE(Shows(run.Row("ask", 24),
                    "Invoice does not exist for 'V001  ', post to 'DEBIT' (y/n)?"))
      << run.Snap("ask");
  EXPECT_TRUE(Shows(run.Row("post", 5), "│DEBIT │******│")) << run.Snap("post");
}

TEST(QpstScreens, ClosedPeriodsAndAmountLimits) {
  QpstScenario run("qpst-limits");
  AddPostingCompany(run.company);
  run.company.ClosedThrough("910531")
      .Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -100});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Enter}200{Enter}{Enter}"
                    "{Tab}053191{snap closed} "
                    "{Tab}061591{Enter}0{Enter}{snap zero}"
                    "{Tab}9999999{Enter}{snap big}{Tab}12.5{Enter}{snap taken}{F10}N"
                    "{Enter}{Down}{Enter}100{Enter}7{Enter}{Enter}{Enter}"
                    "150{Enter}{snap over}"),
            0);
  EXPECT_TRUE(Shows(run.Row("closed", 24), "Periods prior to 05.31.91 are closed."))
      << run.Snap("closed");
  // A refused amount is asked again; the grid comes only after an amount inside the limits.
  for (const char* snap : {"zero", "big"}) {
    EXPECT_TRUE(Shows(run.Row(snap, 5), "***║")) << run.Snap(snap);
    EXPECT_FALSE(Shows(run.Row(snap, 9), "Account")) << run.Snap(snap);
  }
  EXPECT_TRUE(Shows(run.Row("taken", 5), "     12.50")) << run.Snap("taken");
  EXPECT_TRUE(Shows(run.Row("taken", 9), "Account")) << run.Snap("taken");
  EXPECT_TRUE(Shows(run.Row("over", 24), "Cannot post more than invoice balance."))
      << run.Snap("over");
}

TEST(QpstScreens, TransactionTypesFollowTheUsersLevel) {
  struct Case {
    const char* level;
    const char* typeKeys;
    const char* shown;
    const char* notShown;
  } cases[] = {
      {"9", "", "4. A/P ledger only", ""},
      {"8", "", "3. Credit and increase payables", "A/P ledger only"},
      {"5", "{Down}{Enter}{snap level}", "Password level not high enough.", ""},
  };
  for (const Case& c : cases) {
    QpstScenario run(std::string("qpst-level-") + c.level);
    AddPostingCompany(run.company);
    run.Build(c.level);
    ASSERT_EQ(run.Run(std::string("V001{Enter}{snap window}") + c.typeKeys), 0);
    std::string snap = *c.typeKeys ? run.Snap("level") : run.Snap("window");
    EXPECT_TRUE(Shows(snap, c.shown)) << c.level << "\n" << snap;
    if (*c.notShown) {
      EXPECT_FALSE(Shows(snap, c.notShown)) << c.level;
    }
  }
}

TEST(QpstScreens, MissingSpecialAccountsGoToTheSetUp) {
  QpstScenario run("qpst-special");
  run.company.FiscalYearsAround("910615").Division("01", "Main", "01", "Main")
      .Vendor({.code = "V001", .name = "First Vendor"});
  run.Build();
  ASSERT_EQ(run.Run("{snap missing} {snap qsac}"), 0);
  EXPECT_TRUE(Shows(run.Row("missing", 24), "Special accounts not set up.")) << run.Snap("missing");
  EXPECT_TRUE(Shows(run.Snap("qsac"), "QSAC  special-accounts set-up")) << run.Snap("qsac");
  EXPECT_TRUE(Shows(run.Transfers(), "QPST QSAC QPST")) << run.Transfers();
}

TEST(QpstScreens, ExchangeAccountWithoutSlotRefusesBeforeTheQuestion) {
  QpstScenario run("qpst-exchange");
  AddPostingCompany(run.company);
  run.company.Account("4960", "Exchange elsewhere", "I", {{"02", "01"}})
      .Division("02", "West", "01", "Main")
      .SpecialAccount(16, "4960")
      .ExchangeRate(1.25f)
      .Vendor({.code = "F001", .name = "Foreign", .currency = "C", .expenseAccount = "5000"});
  run.Build();
  // The GST line comes first for a vendor in Canadian funds; it is left at 0.
  std::string keys = "F001{Enter}{Enter}7{Enter}{Enter}{Enter}{Enter}80{Enter}{Down}{Enter}"
                     "80{Enter}{F10}";
  ASSERT_EQ(run.Run(keys + "{snap refused} {snap back}"), 0);
  EXPECT_TRUE(Shows(run.Row("refused", 24), "Error when posting, aborted.")) << run.Snap("refused");
  EXPECT_TRUE(Shows(run.Row("back", 24), "Enter vendor code")) << run.Snap("back");
  EXPECT_EQ(GetInt16(RecordOfFile(run.DataFile("APBKET.RND"), kLedgerRecordLength, 1), 1), 0);
  EXPECT_FALSE(std::filesystem::exists(run.DataFile("GLBKET18.RND")) &&
               std::filesystem::file_size(run.DataFile("GLBKET18.RND")) > 0);
}

TEST(QpstScreens, LedgerOnlyInvoiceWritesNoBatchAndNoPurchaseHistory) {
  QpstScenario run("qpst-ledger-only");
  AddPostingCompany(run.company);
  run.Build("9", [](SharedState& s) { s.currentProfitCenter = "02"; });
  auto before = DataFiles(run.DataDir().string());
  ASSERT_EQ(run.Run("V001{Enter}4{snap marker}1100{Enter}{Enter}{Enter}{snap amount}"
                    "50{Enter}{Enter}{Enter}{Enter}YY{snap after}"),
            0);
  EXPECT_TRUE(Shows(run.Row("marker", 7), " Ledger ")) << run.Snap("marker");
  EXPECT_TRUE(Shows(run.Row("amount", 23), "What is the amount to post to ledger?"))
      << run.Snap("amount");
  LedgerEntry e = EntryOf(run, 2);
  EXPECT_EQ(e.entryAmount, -50.0);
  EXPECT_EQ(e.invoiceNumber, "   100");
  EXPECT_EQ(e.division + e.profitCenter, "0102");
  EXPECT_EQ(VendorOf(run, run.company.VendorRecordOf("V001")).vendorBalance, -50.0);
  auto after = DataFiles(run.DataDir().string());
  for (const auto& [name, bytes] : after)
    if (name != "APBKET.RND" && name != "APVEND.RND" && name != "APINTENT.RND") {
      EXPECT_EQ(bytes, before[name]) << name;
    }
  EXPECT_FALSE(after.count("GLBKET18.RND"));
}

TEST(QpstScreens, LedgerDisplayPagesTenEntriesAndSubtotalsEachInvoice) {
  QpstScenario run("qpst-display");
  AddPostingCompany(run.company);
  run.company.Entry({.vendor = "V001", .invoice = "100", .date = "910601", .amount = -500});
  for (int i = 1; i <= 24; ++i)
    run.company.Entry({.vendor = "V001", .type = entry_type::kPayment, .invoice = "100",
                       .reference = std::to_string(i), .date = "910605", .amount = 10});
  run.company.Entry({.vendor = "V001", .type = entry_type::kCheckReversal, .invoice = "200",
                     .reference = "9", .date = "910606", .amount = -5});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Enter}{PgDn}{snap page1} {snap page2}x {snap page3} {snap back}"),
            0);
  std::string page1 = run.Snap("page1");
  EXPECT_TRUE(Shows(run.Row("page1", 7), "Page   1")) << page1;
  EXPECT_TRUE(Shows(run.Row("page1", 11), "06.01.91│Invoice")) << page1;
  EXPECT_TRUE(Shows(run.Row("page1", 11), "   100")) << page1;
  EXPECT_TRUE(Shows(run.Row("page1", 11), "      500.00")) << page1;
  EXPECT_TRUE(Shows(run.Row("page1", 12), "Payment")) << page1;
  EXPECT_FALSE(Shows(run.Row("page1", 12), "   100")) << page1;
  EXPECT_TRUE(Shows(run.Row("page1", 24), "Press <space> for the next page or <f10> to exit."))
      << page1;
  EXPECT_TRUE(Shows(run.Row("page2", 7), "Page   2")) << run.Snap("page2");
  // Page 3: the last five payments, the invoice's subtotal (open 260.00), the check reversal
  // under its own number and its subtotal.
  std::string page3 = run.Snap("page3");
  EXPECT_TRUE(Shows(run.Row("page3", 15), "    24│       10.00│")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 16), "║──────────")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 16), "      260.00║")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 17), "Ck Reversal")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 17), "   200")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 18), "        5.00║")) << page3;
  EXPECT_TRUE(Shows(run.Row("page3", 24), "End of transaction detail display.")) << page3;
  EXPECT_TRUE(Shows(run.Row("back", 23), "Press <page down> to display vendor's transactions."))
      << run.Snap("back");
  EXPECT_FALSE(Shows(run.Snap("back"), "Ck Reversal"));
}

}  // namespace

namespace {

// The GST line goes by the vendor's currency, not by the company's country: a "U" company
// with the GST account set up gives it too.
TEST(QpstScreens, CanadianVendorGetsTheGstLineFirstAndAUsVendorDoesNot) {
  for (const char* country : {"C", "U"}) {
    SCOPED_TRACE(country);
    QpstScenario run(std::string("qpst-gst-") + country);
    AddPostingCompany(run.company);
    run.company.Country(country)
        .Vendor({.code = "C001", .name = "Canadian", .currency = "C", .expenseAccount = "5000",
                 .comment = "Supplies            R123456789"})
        .Vendor({.code = "U001", .name = "American", .currency = "U", .expenseAccount = "5000"});
    run.company.ExchangeRate(1.25f);
    run.Build();
    ASSERT_EQ(run.Run("C001{Enter}{Enter}100{Enter}{Enter}{Enter}{Enter}107{Enter}{snap c}{F10}N"
                      "{Tab}U001{Enter}{Enter}101{Enter}{Enter}{Enter}{Enter}100{Enter}{snap u}"),
              0);
    EXPECT_TRUE(Shows(run.Row("c", 11), "║ 2200   │GST credit #R123456789")) << run.Snap("c");
    EXPECT_TRUE(Shows(run.Row("c", 11), "│ 01 │    │")) << run.Snap("c");
    EXPECT_TRUE(Shows(run.Row("c", 12), "║ 5000   │Purchases")) << run.Snap("c");
    EXPECT_TRUE(Shows(run.Row("u", 11), "║ 5000   │Purchases")) << run.Snap("u");
  }
}

}  // namespace

namespace {

TEST(QpstScreens, StartedFromTheJobMenuLeavesBackToIt) {
  QpstScenario run("qpst-from-job-menu");
  AddPostingCompany(run.company);
  run.Build("9", [](SharedState& s) { s.callerProgram = "QJBM" + s.programSuffix; });
  ASSERT_EQ(run.Run("{F10}{snap qjbm}"), 0);
  EXPECT_TRUE(Shows(run.Transfers(), "QPST QJBM QPST")) << run.Transfers();
}

}  // namespace

namespace {

// The terms window showed the vendor's discount percentage as a double, ".699999988..." cut
// to its four places, and an invoice passed through it with Enter stored 0.699.
TEST(QpstScreens, TermsWindowKeepsTheVendorsDiscountPercentage) {
  QpstScenario run("qpst-terms");
  AddPostingCompany(run.company);
  run.company.Vendor({.code = "V002", .name = "Discounts", .discountPercent = 0.7f,
                      .discountDays = 10, .netDays = 30, .expenseAccount = "5000"});
  run.Build();
  std::string keys = InvoiceKeys("V002", "100", "100");
  keys.insert(keys.size() - std::string("{Enter}{Enter}{Enter}YY").size(), "{snap terms}");
  ASSERT_EQ(run.Run(keys), 0);
  EXPECT_TRUE(Shows(run.Row("terms", 12), "│ .7**")) << run.Snap("terms");
  LedgerEntry e = EntryOf(run, 2);
  EXPECT_EQ(e.discountPercent, 0.7f);
  EXPECT_EQ(e.discountDays, 10);
  EXPECT_EQ(e.netDays, 30);
}

}  // namespace

namespace {

// A line whose account was changed and which was left with Up kept its amount with a blank
// division and profit centre; the posting refused it only after "Do you wish to post this
// entry", and the whole entry was lost. Leaving the grid now takes the line up again.
TEST(QpstScreens, ChangedAccountLeftWithoutItsDivisionIsTakenUpAgainWhenLeavingTheGrid) {
  QpstScenario run("qpst-changed-account");
  AddPostingCompany(run.company);
  run.company.Division("02", "West", "01", "Main")
      .Account("5100", "Freight", "I", {{"01", "01"}, {"02", "01"}});
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Enter}100{Enter}{Enter}{Enter}{Enter}100{Enter}"
                    "{Enter}100{Enter}{Up}{Tab}5100{Enter}{Up}{snap left}"
                    "{F10}{snap refused}{Enter}{Enter}{Enter}{snap chosen}"
                    "{F10}{Enter}{Enter}{Enter}YY{snap after}"),
            0);
  EXPECT_TRUE(Shows(run.Row("left", 11), "║ 5100   │Freight                       │    │    │"))
      << run.Snap("left");
  // Back on the line's account, nothing asked; from there the division is chosen again.
  std::string refused = run.Snap("refused");
  EXPECT_FALSE(Shows(refused, "Post to A/P")) << refused;
  EXPECT_FALSE(Shows(refused, "Discount Percentages")) << refused;
  EXPECT_TRUE(Shows(run.Row("refused", 11), "║ 5100   │")) << refused;
  EXPECT_TRUE(Shows(run.Row("chosen", 11), "│Freight                       │ 01 │ 01 │       100.00│"))
      << run.Snap("chosen");
  EXPECT_FALSE(Shows(run.Snap("after"), "Error when posting, aborted.")) << run.Snap("after");
  EXPECT_EQ(BatchOf(run, 2).batchKey, "5100  0101");
  EXPECT_EQ(BatchOf(run, 2).lineAmount, 100.0);
  EXPECT_EQ(VendorOf(run, run.company.VendorRecordOf("V001")).vendorBalance, -100.0);
}

}  // namespace

namespace {

// "END" at the vendor prompt ends the loop before the look-up would turn it into the next
// code; Page Down in the type window shows the ledger and opens the window again.
TEST(QpstScreens, EndLeavesAtTheVendorPromptAndPageDownInTheTypeWindowShowsTheLedger) {
  QpstScenario run("qpst-end");
  AddPostingCompany(run.company);
  run.company.Vendor({.code = "FRASER", .name = "Fraser Mills", .expenseAccount = "5000"})
      .Invoice("V001", "   100", "910610", 100.00);
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{PgDn}{snap ledger} {snap window}{F10}{snap prompt}{Tab}END{Enter}"), 0);
  EXPECT_TRUE(Shows(run.Snap("ledger"), "End of transaction detail display")) << run.Snap("ledger");
  EXPECT_TRUE(Shows(run.Snap("window"), "Transaction Type")) << run.Snap("window");
  EXPECT_TRUE(Shows(run.Row("prompt", 24), "Enter vendor code")) << run.Snap("prompt");
  EXPECT_TRUE(Shows(run.Transfers(), "QPST MENU QPST")) << run.Transfers();
}

}  // namespace

TEST(QpstScreens, GridKeysInsertDeleteAndSwitchTheLinesSide) {
  QpstScenario run("qpst-grid-keys");
  AddPostingCompany(run.company);
  run.Build();
  ASSERT_EQ(run.Run("V001{Enter}{Enter}100{Enter}{Enter}{Enter}{Enter}100{Enter}"
                    "{F1}{snap inserted}{F2}{snap deleted}"
                    "{Enter}C{snap credit}D100{Enter}{snap debit}"
                    "{F10}{Enter}{Enter}{Enter}YY{F10}"),
            0);
  // F1 puts a blank line (its amount shown as 0.00) before the expense line, F2 takes it out.
  EXPECT_TRUE(Shows(run.Row("inserted", 11), "│                              │    │    │         0.00│"))
      << run.Snap("inserted");
  EXPECT_TRUE(Shows(run.Row("inserted", 12), "║ 5000   │Purchases")) << run.Snap("inserted");
  EXPECT_TRUE(Shows(run.Row("deleted", 11), "║ 5000   │Purchases")) << run.Snap("deleted");
  EXPECT_TRUE(Shows(run.Row("deleted", 12), "║        │                              │    │    │             │"))
      << run.Snap("deleted");
  // C moves the amount field to the credit column, D back to the debit column.
  EXPECT_TRUE(Shows(run.Row("credit", 11), "│ 01 │ 01 │             │*************║")) << run.Snap("credit");
  EXPECT_TRUE(Shows(run.Row("debit", 11), "│ 01 │ 01 │       100.00│             ║")) << run.Snap("debit");
  EXPECT_EQ(BatchOf(run, 2).lineAmount, 100.0);
}
