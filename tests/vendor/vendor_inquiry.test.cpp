// QVEW's rules: the period start and end dates, the terms in words, the ledger groups of a
// date range, the purchase history lines with serial numbers, and the outstanding order
// lines read from the purchase-order and inventory files of a built company.
#include <gtest/gtest.h>

#include <filesystem>

#include "lib/frame/common_functions.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"
#include "records/company/company_builder.h"
#include "records/inventory_records.h"
#include "tests/records/company_fixture.h"
#include "vendor/QVEW/ledger_groups.h"
#include "vendor/QVEW/order_lines.h"
#include "vendor/QVEW/period_dates.h"
#include "vendor/QVEW/purchase_lines.h"
#include "vendor/QVEW/terms_text.h"

namespace {

using namespace qvew;

// Calendar-month years 91, 92 and 93; a year left out is not set up.
FiscalCalendar Calendar(bool last = true, bool current = true, bool next = true) {
  // Index 0 of the years is unused: 1, 2 and 3 stand for 91, 92 and 93.
  FiscalCalendar c;
  const bool set[] = {false, last, current, next};
  for (int y = 1; y <= 3; ++y) {
    c.setUp[y] = set[y];
    const std::string yy = std::to_string(90 + y);
    const char* ends[] = {"", "0131", "0229", "0331", "0430", "0531", "0630",
                          "0731", "0831", "0930", "1031", "1130", "1231"};
    // The dates are filled in even for a year that is not set up, so only its setUp flag tells it
    // apart.
    for (int p = 1; p <= 12; ++p) c.periodEnd[y][p] = yy + ends[p];
    // The table has February of a leap year; 91 and 93 end it on the 28th.
    if (yy != "92") c.periodEnd[y][2] = yy + "0228";
  }
  return c;
}

// The name becomes the suffix of the test's name, so it may hold only letters, digits and
// underscores.
struct PeriodCase {
  const char* name;
  FiscalCalendar calendar;
  std::string date, start, end;
};

class PeriodDates : public ::testing::TestWithParam<PeriodCase> {};

// The start expected inside the calendar is the day after the period end before the date: for
// 920315 that end is 920229, so the period starts on 920301.
TEST_P(PeriodDates, GiveThePeriodOfTheDate) {
  const PeriodCase& c = GetParam();
  EXPECT_EQ(PeriodStartDate(c.calendar, c.date), c.start);
  EXPECT_EQ(PeriodEndDate(c.calendar, c.date), c.end);
}

// The cases sit on the edges: a period end belongs to the period it closes, the next day opens a
// new one, and a date past the last end, 940115, gets the last period, 931201 to 931231.
INSTANTIATE_TEST_SUITE_P(
    Qvew, PeriodDates,
    ::testing::Values(
        PeriodCase{"MidPeriod", Calendar(), "920315", "920301", "920331"},
        PeriodCase{"OnAPeriodEnd", Calendar(), "920331", "920301", "920331"},
        PeriodCase{"TheDayAfterAPeriodEnd", Calendar(), "920401", "920401", "920430"},
        PeriodCase{"LeapFebruaryEndsOnThe29th", Calendar(), "920301", "920301", "920331"},
        PeriodCase{"IntoFebruaryOfALeapYear", Calendar(), "920215", "920201", "920229"},
        PeriodCase{"ANewYear", Calendar(), "930110", "930101", "930131"},
        PeriodCase{"LastYearNotSetUp", Calendar(false), "920115", "920101", "920131"},
        // No period end before the date: the month of the first period, not a start after
        // the end.
        PeriodCase{"BeforeEveryPeriodEnd", Calendar(), "910115", "910101", "910131"},
        PeriodCase{"AfterEveryPeriodEnd", Calendar(), "940115", "931201", "931231"}),
    [](const auto& info) { return std::string(info.param.name); });

// 1992 is a leap year and 1991 is not, so the same 28 February leads to the 29th in one and to 1
// March in the other.
TEST(PeriodDates, DayAfterCrossesMonthsAndYears) {
  EXPECT_EQ(DayAfter("920228"), "920229");
  EXPECT_EQ(DayAfter("910228"), "910301");
  EXPECT_EQ(DayAfter("921231"), "930101");
  EXPECT_EQ(DayAfter("920430"), "920501");
}

// The fields are the discount percentage, the discount days, the net days and the due day of the
// month. Without a percentage the discount days are left out, so 0, 10, 30 reads "Net 30"; with
// neither net days nor a due day the text ends in C.O.D. A fraction has no leading zero: ".5".
TEST(TermsText, TermsInWords) {
  struct Case {
    float d;
    std::int16_t dd, n, m;
    const char* text;
  };
  for (const Case& c : {Case{2, 10, 30, 0, "2/10/30"}, Case{2, 0, 30, 0, "2/Net 30"},
                        Case{2, 10, 0, 15, "2/10/Due 15"}, Case{2, 0, 0, 0, "2/C.O.D."},
                        Case{0, 0, 0, 15, "Due 15"}, Case{0, 0, 0, 0, "C.O.D."},
                        Case{0.5f, 10, 30, 0, ".5/10/30"}, Case{0, 10, 30, 0, "Net 30"}}) {
    EXPECT_EQ(TermsText(c.d, c.dd, c.n, c.m), c.text);
  }
}

// Invoices and credits are entered as negative amounts, payments and debits as positive ones, so a
// group that is settled adds up to zero. The numbers are padded on the left to six characters, as
// the entries are compared by their text.
records::ChainedEntry Entry(std::int16_t type, const std::string& invoice,
                            const std::string& reference, const std::string& date, double amount) {
  records::ChainedEntry c;
  c.entry.entryType = type;
  c.entry.invoiceNumber = invoice;
  c.entry.referenceNumber = reference;
  c.entry.entryDate = date;
  c.entry.entryAmount = amount;
  return c;
}

// The chain is in group order, and each group tests one rule against a range of March 1992.
// Entries dated before the range still show when their group is open at its start, as invoice 200
// does.
TEST(LedgerGroups, ListsTheGroupsOfTheRange) {
  namespace t = records::entry_type;
  const std::vector<records::ChainedEntry> chain = {
      // Paid in full before the range: not listed.
      Entry(t::kInvoice, "   100", "      ", "920110", -50),
      Entry(t::kPayment, "   100", "  1001", "920120", 50),
      // Open at the start; its payment after the end is neither listed nor counted.
      Entry(t::kInvoice, "   200", "      ", "920215", -150),
      Entry(t::kPayment, "   200", "  1002", "920410", 150),
      // A removed entry inside the group neither shows nor splits it.
      Entry(t::kInvoice, "   300", "      ", "920305", -80.004),
      Entry(t::kRemoved, "   300", "      ", "920306", -999),
      Entry(t::kPayment, "   300", "  1003", "920320", 30),
      // A credit, grouped by its reference number.
      Entry(t::kCreditAdjustment, "CREDIT", "   400", "920310", -20),
      Entry(t::kDebitAdjustment, "CREDIT", "   400", "920312", 5),
  };
  // Both ends of the range are given as yymmdd text, the form the entry dates have.
  const LedgerListing l = ListLedgerGroups(chain, "920301", "920331");
  struct Shown {
    bool balance;
    std::string invoice;
    double amount;
  };
  // A group's entries are followed by its balance: -80 + 30 = -50 and -20 + 5 = -15. The -80.004
  // is expected as -80, rounded to cents, and the removed -999 counts nowhere.
  const std::vector<Shown> expected = {
      {false, "   200", -150}, {true, "", -150},
      {false, "   300", -80},  {false, "   300", 30}, {true, "", -50},
      {false, "CREDIT", -20},  {false, "CREDIT", 5},  {true, "", -15},
  };
  // This must stop the test on a mismatch, because the loop below indexes both lists by the same
  // i.
  ASSERT_EQ(l.lines.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(l.lines[i].groupBalance, expected[i].balance) << i;
    // A balance line belongs to no single entry, so its invoice number is not checked.
    if (!expected[i].balance) {
      EXPECT_EQ(l.lines[i].entry.invoiceNumber, expected[i].invoice) << i;
    }
    EXPECT_DOUBLE_EQ(l.lines[i].amount, expected[i].amount) << i;
  }
  // The total is the sum of the three group balances: -150 - 50 - 15 = -215.
  EXPECT_DOUBLE_EQ(l.total, -215);
}

// The records differ only in kind, serial range and quantity; sharing the item, date, price and
// reference is what lets the tracked listing group them.
records::InventoryPurchaseRecord Purchase(std::int16_t kind, const std::string& from,
                                          const std::string& to, float quantity) {
  records::InventoryPurchaseRecord p;
  p.itemCode = "WIDGET      ";
  p.itemLocation = "01";
  p.purchaseKind = kind;
  p.kindDetail = "  ";
  p.purchaseDate = "920310";
  p.purchaseQuantity = quantity;
  p.unitPrice = 20;
  p.serialFrom = from;
  p.serialTo = to;
  p.purchaseText = "Widgets";
  p.purchaseReference = "   500";
  p.purchaseOrderRef = "       ";
  return p;
}

// With tracking, the three records of kind 3 become one line of 5 + 2 + 1 = 8, followed by a line
// for each serial range. The record without serial numbers adds to the quantity but gets no line,
// and the one of kind 0 is left out altogether.
TEST(PurchaseLines, SerialNumbersFollowTheGroupedLine) {
  const std::vector<records::InventoryPurchaseRecord> chain = {
      Purchase(3, "A1", "A5", 5), Purchase(3, "B1", "B2", 2), Purchase(3, "", "", 1),
      Purchase(0, "", "", 9)};
  const auto tracked = PurchaseLines(chain, "S", "920301", "920331");
  ASSERT_EQ(tracked.size(), 3u);
  EXPECT_FLOAT_EQ(tracked[0].quantity, 8);
  EXPECT_DOUBLE_EQ(tracked[0].price, 20);
  EXPECT_EQ(tracked[1].text, "[A1/A5]");
  EXPECT_FLOAT_EQ(tracked[1].quantity, 5);
  // The price stands on the grouped line alone; a serial line repeats only its part of the
  // quantity.
  EXPECT_FALSE(tracked[1].showPrice);
  EXPECT_EQ(tracked[2].text, "[B1/B2]");
  EXPECT_FLOAT_EQ(tracked[2].quantity, 2);

  // Without tracking every record of a listed kind is a line of its own.
  const auto untracked = PurchaseLines(chain, "N", "920301", "920331");
  // Again three lines, but now one for each record of kind 3, with no serial lines among them.
  ASSERT_EQ(untracked.size(), 3u);
  for (const auto& line : untracked) EXPECT_EQ(line.text, "Widgets");
  EXPECT_FLOAT_EQ(untracked[1].quantity, 2);

  // The purchases are dated 920310, one day before this range begins.
  EXPECT_TRUE(PurchaseLines(chain, "S", "920311", "920331").empty());
}

// The unit price of 20 less 10 percent gives 18.
TEST(PurchaseLines, NetPriceTakesOffTheDiscount) {
  records::InventoryPurchaseRecord p = Purchase(1, "", "", 1);
  p.discountPercent = 10;
  const auto lines = PurchaseLines({p}, "N", "920301", "920331");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_DOUBLE_EQ(lines[0].price, 18.00);
}

// The purchase-order and inventory files of a built company, opened as the order display
// opens them.
class OrderLines : public CompanyTest {
 protected:
  // Describe the company before calling this: Build comes first, and the files are then opened on
  // its result. The serial number file is opened only with tracking, so a "N" test has to work
  // without it.
  void Open(const std::string& tracking) {
    Build();
    OpenVendorFile();
    OpenExistingFile(kOrderHeaderFile, "POTOP", records::kPurchaseOrderHeaderLength);
    OpenExistingFile(kOrderLineFile, "POBODY", records::kPurchaseOrderLineLength);
    if (tracking != "N") OpenExistingFile(kSerialFile, "INSERIAL", records::kSerialNumberLength);
  }
  // Starts from the head of the vendor's order chain, so the vendor file must be open. The range
  // is March 1992.
  std::vector<records::OrderDisplayLine> Lines(const std::string& tracking = "N") {
    return CollectOrderLines(Vendor("ACME").purchaseOrderHead, tracking, "920301", "920331");
  }
};

// Orders 2 and 3 alone pass. Order 1 has status 1 and order 4 status 10, just outside the statuses
// listed here; order 5 ships on 920401, a day after the range; order 6 has nothing left to
// receive. Order 3 ships on 920331, which shows that the last day counts.
TEST_F(OrderLines, OnlyOpenOrdersDueInTheRangeWithQuantityOutstanding) {
  company.FiscalYearsAround("920315").Vendor({.code = "ACME", .name = "Acme"});
  auto order = [&](const std::string& number, std::int16_t status, const std::string& ship,
                   std::vector<company::OrderLineFields> lines) {
    company.PurchaseOrder("ACME", {.number = number, .status = status, .date = "920101",
                                   .shipDate = ship, .lines = lines});
  };
  const company::OrderLineFields open{.text = "Bolts", .ordered = 10, .price = 2.5, .received = 4};
  const company::OrderLineFields received{.text = "Nuts", .ordered = 5, .received = 5};
  // Received up to a rounding remainder: nothing is outstanding.
  const company::OrderLineFields almost{.text = "Pins", .ordered = 1, .received = 0.99999f};
  order("1", 1, "920310", {open});
  order("2", 2, "920310", {received, open, almost});
  order("3", 9, "920331", {open});
  order("4", 10, "920310", {open});
  order("5", 5, "920401", {open});
  order("6", 5, "920315", {received, almost});
  Open("N");
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].orderNumber, "     2");
  // The line carries the order's own date, though the ship date is what put it in the range.
  EXPECT_EQ(lines[0].lineDate, "920101");
  EXPECT_EQ(lines[0].lineText.substr(0, 5), "Bolts");
  // Ordered 10, received 4. The other two lines of order 2 are dropped: 5 - 5 is zero and 1 -
  // 0.99999 is taken as zero.
  EXPECT_FLOAT_EQ(lines[0].outstandingQuantity, 6);
  EXPECT_DOUBLE_EQ(lines[0].linePrice, 2.5);
  EXPECT_EQ(lines[1].orderNumber, "     3");
}

// Order 7 should give Widgets, W1/W3, Gadgets, G1/G1 and Other. NOSUCH has no inventory item, yet
// its order line still shows, only without serial lines.
TEST_F(OrderLines, SerialLinesOfTheOrderFromEitherIndexArea) {
  company.FiscalYearsAround("920315").Vendor({.code = "ACME", .name = "Acme"});
  company.PurchaseOrder("ACME", {.number = "7", .date = "920301", .shipDate = "920310",
                                 .lines = {{.itemCode = "WIDGET", .text = "Widgets", .ordered = 3},
                                           {.itemCode = "GADGET", .text = "Gadgets", .ordered = 1},
                                           {.itemCode = "NOSUCH", .text = "Other", .ordered = 1}}});
  // Just the first range qualifies: X1 belongs to order 8, and Y1 is on order 7 but of kind 5.
  company.InventoryItem({.itemCode = "WIDGET",
                         .serials = {{.from = "W1", .to = "W3", .vendor = "ACME", .order = "7",
                                      .quantity = 3, .used = 1},
                                     {.from = "X1", .to = "X1", .vendor = "ACME", .order = "8"},
                                     {.from = "Y1", .to = "Y1", .vendor = "ACME", .order = "7",
                                      .kind = 5}}});
  // This item goes into the second index area, so its serial numbers are found only if the lookup
  // goes on past the first.
  company.InventoryItem({.itemCode = "GADGET", .secondArea = true,
                         .serials = {{.from = "G1", .to = "G1", .vendor = "ACME", .order = "7"}}});
  Open("S");
  const auto lines = Lines("S");
  ASSERT_EQ(lines.size(), 5u);
  EXPECT_EQ(lines[1].lineText, LeftJustify("W1/W3", 35));
  EXPECT_EQ(lines[1].orderNumber, "      ");
  // Three serial numbers less the one used leaves 2; the serial line has a blank order number and
  // no price.
  EXPECT_FLOAT_EQ(lines[1].outstandingQuantity, 2);
  EXPECT_DOUBLE_EQ(lines[1].linePrice, 0);
  EXPECT_EQ(lines[3].lineText.substr(0, 5), "G1/G1");
  EXPECT_EQ(lines[4].lineText.substr(0, 5), "Other");
  // The same files without tracking give the three order lines alone.
  EXPECT_EQ(Lines("N").size(), 3u);
}

// The company has no orders or inventory, so these files do not exist. The chain head of 5 is made
// up, to force a read of an order record that is not there.
TEST_F(OrderLines, MissingFilesReadAsEmptyAndAreNotCreated) {
  company.FiscalYearsAround("920315").Vendor({.code = "ACME", .name = "Acme"});
  Open("S");
  EXPECT_TRUE(CollectOrderLines(5, "S", "920301", "920331").empty());
  for (const char* name : {"POTOP", "POBODY", "INSERIAL", "INBKET"}) {
    EXPECT_FALSE(std::filesystem::exists(dir.File(std::string(name) + ".RND"))) << name;
  }
}

// Each order has one open line, so two lines mean that each was visited once; a walk without a
// stop would go round the two orders forever.
TEST_F(OrderLines, ACycleInTheOrderChainEndsTheWalk) {
  company.FiscalYearsAround("920315").Vendor({.code = "ACME", .name = "Acme"});
  company.PurchaseOrder("ACME", {.number = "1", .shipDate = "920310", .lines = {{.ordered = 2}}});
  company.PurchaseOrder("ACME", {.number = "2", .shipDate = "920310", .lines = {{.ordered = 2}}});
  Open("N");
  // The second order points back at the first.
  std::string bytes;
  // The whole record is read first, so that writing it back changes only the link. The orders are
  // in records 2 and 3, and record 3 now points to 2.
  platform::GetRecord(kOrderHeaderFile, 3, bytes);
  records::PutInt16(bytes, 529, 2);
  platform::PutRecord(kOrderHeaderFile, 3, bytes);
  EXPECT_EQ(Lines().size(), 2u);
}

}  // namespace
