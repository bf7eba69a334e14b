// QPRE's grid run through quorun: more rows than a page of 12, the keys that move between
// rows and pages, and the refusals of cash, discount and debit that do not fit the row.
#include <gtest/gtest.h>

#include "tests/payments/qpre_run.h"

namespace {

// ACME: invoice 101 of 100.00, invoices 102-114 of 20.00, all due; a debit note of 30.00,
// which the proposal applies to invoice 101 (cash 70.00). Fifteen rows: the note's row is
// the third of page 2.
void AddManyInvoices(company::CompanyBuilder& c) {
  c.FiscalYearsAround("910615")
      .Division("01", "Main", "01", "Main")
      .Account("1000", "Bank", "B", {{"01", "01"}})
      .Account("2000", "Accounts payable", "B", {{"01", "01"}})
      .Account("4900", "Discounts", "I", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(5, "2000")
      .SpecialAccount(6, "4900")
      .Vendor({.code = "ACME", .name = "Acme", .netDays = 30})
      .Invoice("ACME", "101", "910501", 100)
      .Entry({.vendor = "ACME", .type = records::entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN1", .date = "910502", .amount = 30});
  for (int k = 102; k <= 114; ++k) c.Invoice("ACME", std::to_string(k), "910503", 20);
}

// Grid rows 10-21 of a snap, by their invoice cells; the row being edited shows its field
// padded with "*".
std::vector<std::string> GridInvoices(const QpstScenario& run, const std::string& snap) {
  std::vector<std::string> invoices;
  for (int row = 10; row <= 21; ++row) invoices.push_back(run.Row(snap, row).substr(0, 30));
  return invoices;
}

const char* kToGrid = "{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y";

TEST(QpreGrid, TwelveRowsAPageAndTheKeysThatPage) {
  QpstScenario run("qpre-grid-pages", QpreProgram());
  AddManyInvoices(run.company);
  run.Build("5");
  ASSERT_EQ(run.Run(std::string(kToGrid) +
                        "{snap first}{PgDn}{snap pgdn}{Home}{snap home}{End}{snap end}"
                        "{Up}{snap up}{Down}{snap down}{PgUp}{snap pgup}"
                        "{Down}{Down}{snap row3}{End}{Down}{Down}{snap note}{F10}Y4Y",
                    "QPRE"),
            0)
      << run.Snap("first");
  struct Case {
    const char* snap;
    const char* top;     // the first row of the page shown
    int cursorRow;       // screen row of the field being edited
    const char* edited;  // what that row shows from the vendor to the cash field
  } cases[] = {
      {"first", "   101", 10, "ACME  │   101│05.01.91│NET 30│   100.00│70*******"},
      {"pgdn", "   113", 10, "ACME  │   113│05.03.91│NET 30│    20.00│20*******"},
      {"home", "   101", 10, "ACME  │   101"},
      {"end", "   113", 10, "ACME  │   113"},
      {"up", "   101", 21, "ACME  │   112│05.03.91│NET 30│    20.00│20*******"},
      {"down", "   113", 10, "ACME  │   113"},
      {"pgup", "   101", 10, "ACME  │   101"},
      {"row3", "   101", 12, "ACME  │   103│05.03.91│NET 30│    20.00│20*******"},
      // A debit note's row takes no cash or discount: its debit field is edited.
      {"note", "   113", 12, "ACME  │ DEBIT│05.02.91│   DN1│    30.00│     0.00│    0.00│30******"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> rows = GridInvoices(run, c.snap);
    EXPECT_NE(rows[0].find(c.top), std::string::npos) << c.snap << "\n" << run.Snap(c.snap);
    EXPECT_NE(run.Row(c.snap, c.cursorRow).find(c.edited), std::string::npos)
        << c.snap << "\n" << run.Snap(c.snap);
    EXPECT_NE(run.Row(c.snap, c.cursorRow).find('*'), std::string::npos) << c.snap;
  }
  // Page 2: invoices 113 and 114, then the note with the 30.00 it gave, then empty rows.
  std::string page2 = run.Snap("pgdn");
  EXPECT_NE(run.Row("pgdn", 11).find("ACME  │   114"), std::string::npos) << page2;
  EXPECT_NE(run.Row("pgdn", 12).find("ACME  │ DEBIT│05.02.91│   DN1│    30.00│     0.00│    0.00│   30.00│     0.00"),
            std::string::npos) << page2;
  EXPECT_EQ(run.Row("pgdn", 13).find("ACME"), std::string::npos) << page2;
  EXPECT_EQ(run.Row("pgdn", 21).find("ACME"), std::string::npos) << page2;
  // Page 1 ends with invoice 112.
  EXPECT_NE(run.Row("first", 21).find("ACME  │   112"), std::string::npos) << run.Snap("first");
  EXPECT_TRUE(Shows(run.Snap("first"), "Cash required:     330.00")) << run.Snap("first");
}

// On invoice 101 (open 100.00, debit 30.00 from the note; Tab clears a field): cash 80.00 leaves -10.00; cash
// 150.00 exceeds the open balance; each is refused and the cash field edited again. With the
// debit taken off, the note's 30.00 is used on no invoice: F10 is refused and the grid starts
// again at page 1; putting it back lets the run go on to the options.
TEST(QpreGrid, TheRefusalsOfAmountsThatDoNotFit) {
  QpstScenario run("qpre-grid-refusals", QpreProgram());
  AddManyInvoices(run.company);
  run.Build("5");
  ASSERT_EQ(run.Run(std::string(kToGrid) +
                        "{Tab}80{Enter}{snap negative} {snap again1}"
                        "{Tab}150{Enter}{snap exceed} {snap again2}"
                        "{Enter}{Enter}{Tab}0{Enter}{snap nodebit}{PgDn}{F10}{snap unapplied} "
                        "{snap restarted}{Enter}{Enter}{Enter}{F10}{snap correct}Y{snap options}4Y",
                    "QPRE"),
            0)
      << run.Snap("negative");
  EXPECT_TRUE(Shows(run.Row("negative", 24), "Negative balance.")) << run.Snap("negative");
  EXPECT_TRUE(Shows(run.Row("exceed", 24), "Exceed balance.")) << run.Snap("exceed");
  for (const char* again : {"again1", "again2"})  // refused: the row as it was, cash edited
    EXPECT_TRUE(Shows(run.Row(again, 10), "│   100.00│70*******│    0.00│   30.00│     0.00"))
        << again << "\n" << run.Snap(again);
  // Debit 0 on invoice 101: new balance 30.00, the note's 30.00 unapplied.
  EXPECT_TRUE(Shows(run.Row("nodebit", 10), "│   100.00│    70.00│    0.00│    0.00│    30.00"))
      << run.Snap("nodebit");
  EXPECT_TRUE(Shows(run.Snap("nodebit"), "Unapplied Dr:     30.00")) << run.Snap("nodebit");
  EXPECT_TRUE(Shows(run.Row("unapplied", 24), "Unapplied debit.")) << run.Snap("unapplied");
  EXPECT_TRUE(Shows(run.Row("restarted", 10), "ACME  │   101│05.01.91│NET 30│   100.00│70*******"))
      << run.Snap("restarted");
  EXPECT_TRUE(Shows(run.Row("correct", 24), "Are the above correct")) << run.Snap("correct");
  EXPECT_TRUE(Shows(run.Snap("options"), "Print report")) << run.Snap("options");
  EXPECT_TRUE(Shows(run.Snap("options"), "Unapplied Dr:      0.00")) << run.Snap("options");
}

}  // namespace
