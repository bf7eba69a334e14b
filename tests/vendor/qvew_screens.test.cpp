// QVEW through quorun on small companies: the figures a user of level 5 and of level 6 sees,
// a vendor's details replacing the previous vendor's, the ledger display's pages and the
// print request handed to QLED, and an empty SYSPARAM.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "records/company/company_builder.h"
#include "records/ledger_records.h"
#include "tests/support/program_scenario.h"
#include "tests/vendor/qvnd_run.h"

using qvndtest::Row;
using qvndtest::Shows;
using testsupport::ProgramScenario;

namespace {

// ACME with an invoice and a purchase in March 1992, and a Canadian vendor with a tax number.
void BuildCompany(const std::string& dir) {
  // Purchases take a period index. 13 + 2 = 15 is March, the period the level test makes current,
  // and 13 + 0 lies two periods earlier in the same year. The April invoice is there to be left
  // out of the figures. The terms are given to ACME alone, the currency and comment to MAPLE
  // alone.
  company::CompanyBuilder(dir)
      .FiscalYearsAround("920315")
      .Vendor({.code = "ACME", .name = "Acme Supply", .discountPercent = 2, .discountDays = 10})
      .Vendor({.code = "MAPLE", .name = "Maple Goods", .currency = "C",
               .comment = "Ottawa office       TX12345678"})
      .Invoice("ACME", "100", "920305", 250.00)
      .Invoice("ACME", "101", "920410", 75.00)
      .Purchase("ACME", 13 + 2, 250.00)
      .Purchase("ACME", 13 + 0, 40.00)
      .Build();
}

// The accounting date falls in the month around which the tests build their fiscal years. The
// ledger and purchase displays offer that month, 03.01.92 to 03.31.92, when no dates are typed.
ProgramScenario Inquiry(const std::string& name) {
  ProgramScenario run("qvew-" + name, {"QVEW", "QLED", "REPO", "MENU"});
  run.accountingDate = "920315";
  return run;
}

TEST(VendorInquiry, LevelSixSeesThePurchasesAndLevelFiveOnlyTheBalance) {
  for (const char* level : {"5", "6"}) {
    ProgramScenario run = Inquiry(std::string("level") + level);
    BuildCompany(run.DataDir());
    // The lambda holds level by reference, so Run has to be called within the same pass of the
    // loop.
    run.editState = [&](SharedState& s) {
      s.passwordLevel = level;
      // Period 15 is the 13 + 2 of BuildCompany, so the month's figures are those of March.
      s.currentPeriod = 15;
    };
    ASSERT_EQ(run.Run("QVEW", "ACME{Enter}{snap detail}"), 0);
    const std::string screen = run.Snap("detail");
    // The 2 and the 10 are the discount percent and days given to ACME; BuildCompany sets no 30.
    EXPECT_TRUE(Shows(Row(screen, 11), "Terms                : 2/10/30")) << screen;
    EXPECT_TRUE(Shows(Row(screen, 16), "Ending March 31, 1992"));
    // The invoice of April lies after the period end: only the one of March is owed.
    if (std::string(level) == "6") {
      // The builder's invoice is a purchase of March too.
      EXPECT_TRUE(Shows(Row(screen, 18), "MTD Purchases        :        500.00"));
      // The year adds the earlier period to the month: 250 from the invoice + 250 from the
      // purchase of period 15 + 40 from period 13 = 540. The 75.00 of April is not in it.
      EXPECT_TRUE(Shows(Row(screen, 19), "YTD Purchases        :        540.00"));
      EXPECT_TRUE(Shows(Row(screen, 20), "Balance owing        :        250.00"));
    } else {
      // Without the two purchase lines the balance moves up from row 18 + 2 to row 18, so the row
      // is part of what is checked.
      EXPECT_TRUE(Shows(Row(screen, 18), "Balance owing        :        250.00"));
      EXPECT_FALSE(Shows(screen, "MTD Purchases"));
    }
  }
}

// MAPLE comes first because it fills the fields that ACME leaves empty; in the other order a
// leftover would not show.
TEST(VendorInquiry, TheNextVendorLeavesNothingOfThePrevious) {
  ProgramScenario run = Inquiry("next-vendor");
  BuildCompany(run.DataDir());
  // Five backspaces clear the five letters of MAPLE before the next code is typed in the same
  // field.
  ASSERT_EQ(run.Run("QVEW", "MAPLE{Enter}{snap maple}{BS}{BS}{BS}{BS}{BS}ACME{Enter}{snap acme}"), 0);
  const std::string maple = run.Snap("maple"), acme = run.Snap("acme");
  EXPECT_TRUE(Shows(Row(maple, 12), "Currency             : Canadian"));
  EXPECT_TRUE(Shows(Row(maple, 13), "Comment              : Ottawa office "));
  // One stored comment feeds two rows: "Ottawa office" padded to 20 characters, then the tax
  // number from the 21st on. Changing the padding in BuildCompany would move the split.
  EXPECT_TRUE(Shows(Row(maple, 14), "City Tax Number      : TX12345678"));
  // MAPLE has no ledger: no window of displays, the code is asked again at once.
  EXPECT_FALSE(Shows(maple, "Do you wish to"));
  // ACME is built without a currency, which the screen shows as US funds.
  EXPECT_TRUE(Shows(Row(acme, 12), "Currency             : US funds "));
  EXPECT_FALSE(Shows(acme, "TX12345678"));
  EXPECT_FALSE(Shows(acme, "Ottawa"));
}

TEST(VendorInquiry, LedgerPagesAfterSixteenLinesAndHandsThePrintRequestToQled) {
  ProgramScenario run = Inquiry("ledger");
  company::CompanyBuilder builder(run.DataDir());
  builder.FiscalYearsAround("920315").Vendor({.code = "ACME", .name = "Acme Supply"});
  // Six invoices with a payment each: three lines a group, the sixth group on page 2.
  for (int i = 1; i <= 6; ++i) {
    // Invoices 101 to 106 are paid in full by payments 501 to 506, so each group ends at 0.00.
    const std::string invoice = std::to_string(100 + i);
    builder.Invoice("ACME", invoice, "920302", 10.00 * i)
        .Payment("ACME", invoice, std::to_string(500 + i), "920320", 10.00 * i);
  }
  builder.Build();
  // Both dates are accepted as offered, a space turns the page, and Y at the print question passes
  // control to QLED. The eight Enters and the last Y are answered there, so a question added to
  // QLED changes this key string.
  ASSERT_EQ(run.Run("QVEW", "ACME{Enter}{Enter}{snap range}{Enter}{Enter}{snap page1} {snap page2}"
                            "{Enter}{snap print}Y{snap qled}"
                            "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}{snap asked}Y"),
            0);
  EXPECT_TRUE(Shows(run.Snap("range"),
                    "All transactions outstanding between 03.01.92 and 03.31.92 will be displayed."));
  const std::string page1 = run.Snap("page1");
  EXPECT_TRUE(Shows(Row(page1, 5), "03.02.92\u2502Invoice"));
  EXPECT_TRUE(Shows(Row(page1, 6), "03.20.92\u2502Payment"));
  // Lines start at row 5 and five groups of three fill rows 5 to 19. The invoice of the sixth
  // group is therefore the 16th and last line of page 1, and its payment and balance open page 2.
  EXPECT_TRUE(Shows(Row(page1, 20), "   106"));
  EXPECT_TRUE(Shows(Row(page1, 24), "Press <space> for the next page or <f10> to exit."));
  const std::string page2 = run.Snap("page2");
  EXPECT_TRUE(Shows(Row(page2, 1), "Page   2"));
  EXPECT_TRUE(Shows(Row(page2, 5), "   506"));
  // Invoice 106 is for 60.00 and payment 506 for the same amount, which leaves nothing.
  EXPECT_TRUE(Shows(Row(page2, 6), "0.00"));
  EXPECT_TRUE(Shows(run.Snap("print"), "Print report (y/n)?"));
  // QLED starts from the vendor and the range of the display.
  const std::string asked = run.Snap("asked");
  EXPECT_TRUE(Shows(asked, "Start on 03.01.92.")) << asked;
  EXPECT_TRUE(Shows(asked, "Stop on 03.31.92."));
  EXPECT_TRUE(Shows(asked, "Start with vendor 'ACME'."));
  EXPECT_TRUE(Shows(run.ScreenReport(), "M a r c h   1 ,   1 9 9 2   t o   M a r c h   3 1"));
  EXPECT_EQ(run.Transfers(), "QVEW QLED QVEW\nQLED REPO QLED\n");
  // The work files of both programs are gone.
  for (const auto& entry : std::filesystem::directory_iterator(run.DataDir())) {
    EXPECT_NE(entry.path().extension(), ".NEW") << entry.path();
  }
}

TEST(VendorInquiry, PurchaseHistoryAndOutstandingOrders) {
  ProgramScenario run = Inquiry("inventory");
  // The two receipts differ in quantity and serial numbers alone, so that the history can join
  // them into one line. Their value, 7 × 18.00 = 126.00, is the amount of invoice 500.
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("920315")
      .Vendor({.code = "ACME", .name = "Acme Supply"})
      .Invoice("ACME", "500", "920310", 126.00)
      .InventoryPurchase("ACME", {.itemCode = "WIDGET", .kind = 3, .date = "920310",
                                  .quantity = 5, .unitPrice = 20, .discountPercent = 10,
                                  .serialFrom = "A1", .serialTo = "A5", .text = "Widgets",
                                  .reference = "500"})
      .InventoryPurchase("ACME", {.itemCode = "WIDGET", .kind = 3, .date = "920310",
                                  .quantity = 2, .unitPrice = 20, .discountPercent = 10,
                                  .serialFrom = "B1", .serialTo = "B2", .text = "Widgets",
                                  .reference = "500"})
      .PurchaseOrder("ACME", {.number = "77", .date = "920228", .shipDate = "920320",
                              .lines = {{.itemCode = "WIDGET", .text = "Widgets", .ordered = 4,
                                         .price = 19.5, .received = 1}}})
      .InventoryItem({.itemCode = "WIDGET",
                      .serials = {{.from = "C1", .to = "C3", .vendor = "ACME", .order = "77",
                                   .quantity = 3}}})
      .Build();
  run.editState = [](SharedState& s) {
    s.inventoryInstalled = "Y";
    s.purchaseOrdersInstalled = "Y";
    // Position counts here: the S is the 13th of 16 characters.
    s.inventorySettings = std::string(12, ' ') + "S" + std::string(3, ' ');
  };
  ASSERT_EQ(run.Run("QVEW", "ACME{Enter}{snap options}2{Enter}{Enter}{snap purchases} "
                            "{Enter}{Down}{Enter}{Enter}{Enter}{snap orders} "),
            0);
  EXPECT_TRUE(Shows(run.Snap("options"), "2. Display purchase history"));
  EXPECT_TRUE(Shows(run.Snap("options"), "3. Display outstanding orders"));
  const std::string purchases = run.Snap("purchases");
  EXPECT_TRUE(Shows(Row(purchases, 23), "Display all purchases between 03.01.92 and 03.31.92."));
  EXPECT_TRUE(Shows(Row(purchases, 5), "03.10.92\u2502   500\u2502Widgets")) << purchases;
  // The joined line shows 5 + 2 = 7 pieces at the price after discount, 20 less 10 percent =
  // 18.00. Each receipt keeps a serial range of its own on the rows below.
  EXPECT_TRUE(Shows(Row(purchases, 5), "          7\u2502        18.00"));
  EXPECT_TRUE(Shows(Row(purchases, 6), "[A1/A5]"));
  EXPECT_TRUE(Shows(Row(purchases, 7), "[B1/B2]"));
  EXPECT_TRUE(Shows(Row(purchases, 24), "End of transaction detail display."));
  const std::string orders = run.Snap("orders");
  EXPECT_TRUE(Shows(Row(orders, 5), "02.28.92\u2502    77\u2502Widgets")) << orders;
  // Outstanding is what was ordered less what was received, 4 - 1 = 3, at the order's price of
  // 19.50.
  EXPECT_TRUE(Shows(Row(orders, 5), "          3\u2502        19.50"));
  // This range comes from the inventory item, whose serials name vendor ACME and order 77; the
  // order itself carries none.
  EXPECT_TRUE(Shows(Row(orders, 6), "C1/C3"));
}

TEST(VendorInquiry, AnEmptySysparamEndsWithAMessage) {
  ProgramScenario run = Inquiry("no-years");
  BuildCompany(run.DataDir());
  // Opening with trunc leaves the file in place with a length of zero, after BuildCompany has
  // written it.
  std::ofstream(std::filesystem::path(run.DataDir()) / "SYSPARAM.RND", std::ios::trunc);
  ASSERT_EQ(run.Run("QVEW", "{snap message} "), 0);
  EXPECT_TRUE(Shows(Row(run.Snap("message"), 24), "Fiscal years have not been set up."));
  // The program still ends with status 0 and goes back to MENU once the space has answered the
  // message.
  EXPECT_TRUE(Shows(run.Transfers(), "QVEW MENU"));
}

TEST(VendorInquiry, LedgerEndBeforeTheStartIsAskedAgainAndF10ListsNothing) {
  ProgramScenario run = Inquiry("ledger-dates");
  // Builder dates are year, month, day, while the keys below type month, day, year.
  company::CompanyBuilder(run.DataDir())
      .FiscalYearsAround("920315")
      .Vendor({.code = "ACME", .name = "Acme Supply"})
      .Invoice("ACME", "100", "920305", 250.00)
      .Build();
  // An end before the start, then March; the second display is left with F10 at its start.
  ASSERT_EQ(run.Run("QVEW", "ACME{Enter}{Enter}{Tab}030192{Tab}022992{snap before} "
                            "{Tab}033192{snap listed} N"
                            "{Enter}{Enter}{F10}{snap nothing} {snap asked}N{F10}"),
            0);
  EXPECT_TRUE(Shows(Row(run.Snap("before"), 24), "Must be earlier or same as starting date."))
      << run.Snap("before");
  const std::string listed = run.Snap("listed");
  EXPECT_TRUE(Shows(Row(listed, 5), "03.05.92\u2502Invoice")) << listed;
  EXPECT_TRUE(Shows(Row(listed, 24), "End of transaction detail display.")) << listed;
  // F10 at the date: no group, the total 0.00 and the closing questions all the same.
  const std::string nothing = run.Snap("nothing");
  EXPECT_FALSE(Shows(Row(nothing, 5), "Invoice")) << nothing;
  EXPECT_TRUE(Shows(Row(nothing, 22), "0.00")) << nothing;
  EXPECT_TRUE(Shows(Row(nothing, 24), "End of transaction detail display.")) << nothing;
  EXPECT_TRUE(Shows(Row(run.Snap("asked"), 24), "Print report (y/n)?")) << run.Snap("asked");
  // N to both print questions means QLED is not entered, and the one transfer is the return to
  // MENU.
  EXPECT_EQ(run.Transfers(), "QVEW MENU QVEW\n");
}

}  // namespace
