// The aged payables computation: the aging of one item by days and by calendar month, and
// the grouping of a vendor's ledger chain into open items (payments, deposits, N.S.F.
// checks, foreign currency, the division filter).
#include <gtest/gtest.h>

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/record_files.h"
#include "reports/aging/item_aging.h"
#include "reports/aging/open_items.h"
#include "reports/aging/vendor_aging.h"
#include "tests/support/test_files.h"
#include "records/company/company_builder.h"

namespace {

using records::LedgerEntry;
namespace type = records::entry_type;
// Checks the aging from the single item up to the report's totals. The first tests hand one
// leading entry and a set of options straight to the aging functions and compare the column. The
// later ones write a small company to disk, walk a vendor's ledger chain into open items and add
// these up by column. Those tests add their vendors first and then call Build, since reading a
// vendor needs the files written and open.
constexpr AgingColumn kCurrent = AgingColumn::kCurrent, kAged1 = AgingColumn::kAged1,
                      kAged2 = AgingColumn::kAged2, kAged3 = AgingColumn::kAged3;

// The amount is left unset, because the column depends only on the entry's type, its date and its
// terms.
LedgerEntry Lead(const std::string& date, std::int16_t netDays = 0, std::int16_t dueDay = 0,
                 std::int16_t entryType = type::kInvoice, const std::string& invoice = "   100") {
  LedgerEntry e;
  e.entryDate = date;
  e.entryType = entryType;
  e.invoiceNumber = invoice;
  e.netDays = netDays;
  e.dueDayOfMonth = dueDay;
  return e;
}

// Method 1 ages by days and 2 by calendar month; basis "I" counts from the invoice date and "D"
// from the due date. The aging limits keep their defaults.
AgingOptions Options(const std::string& reportDate, std::int16_t method = 1,
                     const std::string& basis = "I") {
  AgingOptions o;
  o.reportDate = reportDate;
  o.agingMethod = method;
  o.agingBasis = basis;
  return o;
}

struct AgeCase {
  const char* what;
  AgingOptions options;
  LedgerEntry lead;
  AgingColumn expected;
};

// By invoice date 30 days are still current and 31 are not. By due date, current means not yet
// past due, so the columns shift: 1 to 30 days late is the first aging and 31 the second. An
// invoice of 910301 at net 30 falls due on 910331, and one of 910125 due on the 10th falls due on
// 910210. Entries such as payments and N.S.F. checks stay current however old they are.
TEST(ItemAging, ByDaysFromTheInvoiceDateAndFromTheDueDate) {
  const AgeCase cases[] = {
      {"30 days", Options("910331"), Lead("910301"), kCurrent},
      {"31 days", Options("910331"), Lead("910228"), kAged1},
      {"90 days", Options("910331"), Lead("901231"), kAged2},
      {"91 days", Options("910331"), Lead("901230"), kAged3},
      {"net 30, due today", Options("910331", 1, "D"), Lead("910301", 30), kCurrent},
      {"net 30, a day past due", Options("910331", 1, "D"), Lead("910228", 30), kAged1},
      {"net 30, 30 days past due", Options("910430", 1, "D"), Lead("910301", 30), kAged1},
      {"net 30, 31 days past due", Options("910501", 1, "D"), Lead("910301", 30), kAged2},
      {"due the 10th, on the day", Options("910210", 1, "D"), Lead("910125", 0, 10), kCurrent},
      {"due the 10th, a day late", Options("910211", 1, "D"), Lead("910125", 0, 10), kAged1},
      {"due the 10th of January", Options("910111", 1, "D"), Lead("901215", 0, 10), kAged1},
      {"a payment lead has no age", Options("910331"), Lead("900101", 0, 0, type::kPayment), kCurrent},
      {"N.S.F. check", Options("910331"), Lead("900101", 0, 0, type::kNsfCheck, "   999"), kCurrent},
      {"debit adjustment note", Options("910331"),
       Lead("901230", 0, 0, type::kDebitAdjustment, " DEBIT"), kAged3},
      {"credit adjustment note", Options("910331"),
       Lead("901230", 0, 0, type::kCreditAdjustment, " DEBIT"), kCurrent},
  };
  for (const AgeCase& c : cases) EXPECT_EQ(AgeItemByDays(c.options, c.lead), c.expected) << c.what;
}

TEST(ItemAging, ByDaysWithOwnLimits) {
  AgingOptions o = Options("910331");
  o.firstAging = 10;
  o.secondAging = 20;
  o.thirdAging = 45;
  EXPECT_EQ(AgeItemByDays(o, Lead("910321")), kCurrent);
  // 910320 is 11 days back, one past the first limit. Each limit is the last day of its column.
  EXPECT_EQ(AgeItemByDays(o, Lead("910320")), kAged1);
  EXPECT_EQ(AgeItemByDays(o, Lead("910310")), kAged2);
  // 14 days of February and 31 of March make 45, exactly the third limit, so the item is still in
  // the second aging; a day more puts it in the third.
  EXPECT_EQ(AgeItemByDays(o, Lead("910214")), kAged2);
  EXPECT_EQ(AgeItemByDays(o, Lead("910213")), kAged3);
}

// Only the distance in months counts, not the day: 910228 is one month back from 910315. The year
// has to be part of it, since 891215 is 13 months before 910115 and comparing month numbers alone
// would make it one. With the due date as basis, 901220 at net 30 falls due on 910119, a month
// later than the report of 901231, and is current.
TEST(ItemAging, ByCalendarMonth) {
  const AgeCase cases[] = {
      {"March at 910315", Options("910315", 2), Lead("910301"), kCurrent},
      {"a later month", Options("910315", 2), Lead("910402"), kCurrent},
      {"February", Options("910315", 2), Lead("910228"), kAged1},
      {"January", Options("910315", 2), Lead("910131"), kAged2},
      {"December 1990", Options("910315", 2), Lead("901231"), kAged3},
      {"1989", Options("910315", 2), Lead("890615"), kAged3},
      {"January at 910115", Options("910115", 2), Lead("910101"), kCurrent},
      {"December 1990 at 910115", Options("910115", 2), Lead("901201"), kAged1},
      {"November 1990 at 910115", Options("910115", 2), Lead("901130"), kAged2},
      {"October 1990 at 910115", Options("910115", 2), Lead("901031"), kAged3},
      {"December a year before", Options("910115", 2), Lead("891215"), kAged3},
      {"net 30 falls due in January", Options("901231", 2, "D"), Lead("901220", 30), kCurrent},
      {"net 30 by invoice date", Options("910131", 2, "I"), Lead("901220", 30), kAged1},
      {"due day: the month after", Options("910228", 2, "D"), Lead("910125", 0, 10), kCurrent},
      {"N.S.F. check", Options("910315", 2), Lead("890101", 0, 0, type::kNsfCheck, "   999"), kCurrent},
  };
  for (const AgeCase& c : cases) EXPECT_EQ(AgeItemByMonth(c.options, c.lead), c.expected) << c.what;
}

// Counting back from February crosses the year: January is still 91, December is already 90.
TEST(ItemAging, MonthsBackForTheHeading) {
  AgingMonths m = MonthsBack("910215");
  EXPECT_EQ(m.reportMonth, 2);
  EXPECT_EQ(m.month1, 1);
  EXPECT_EQ(m.year1, 91);
  EXPECT_EQ(m.month2, 12);
  EXPECT_EQ(m.year2, 90);
  EXPECT_EQ(m.month3, 11);
}

// A company with one vendor per case, the ledger open as a report holds it.
class OpenItemsTest : public ::testing::Test {
 protected:
  // The shared state is global, so it is reset here to keep one test's values out of the next. The
  // company is only described at this point; nothing is written until Build.
  void SetUp() override {
    Shared() = SharedState{};
    company.FiscalYearsAround("910331").ExchangeRate(1.25f);
    company.Division("01", "East", "01", "Sales").Division("02", "West", "01", "Sales");
  }
  // The files must exist before they are opened. The country is set after FillSharedState so that
  // the value given here is the one that holds.
  void Build() {
    company.Build();
    company.FillSharedState(Shared());
    Shared().countryCode = "U";
    OpenVendorFile();
    OpenVendorLedger();
  }
  // Runs before the members are destroyed, so the files are closed by the time the temporary
  // directory goes.
  void TearDown() override { platform::CloseAllFiles(); }

  // Reads the record from disk at the number the builder gave the vendor, so it works only after
  // Build.
  records::VendorRecord Vendor(const std::string& code) {
    std::string bytes;
    platform::GetRecord(kVendorFile, company.VendorRecordOf(code), bytes);
    return records::VendorRecord::Decode(bytes);
  }
  // Collects the amounts in the order the items are visited, so the tests check the order as well
  // as the values. An amount owed comes out positive although the ledger stores it negative; a
  // deposit comes out negative.
  std::vector<double> ItemAmounts(const std::string& code, const AgingOptions& o) {
    std::vector<double> amounts;
    VisitOpenItems(o, "U", Vendor(code), [&](const OpenItem& item) {
      amounts.push_back(item.amount);
    });
    return amounts;
  }

  // Must stay declared ahead of company, which is initialized with its path.
  testsupport::TempDirectory dir;
  company::CompanyBuilder company{dir.path()};
  AgingOptions options = Options("910331");
};

using Amounts = std::vector<double>;

// PAID comes to zero, gives no item and is left off the report. PART keeps 500 - 200 = 300. For
// LATE, the payment of 910401 and the invoice of 910405 fall after the report date of 910331, so
// the first invoice still stands at 500.
TEST_F(OpenItemsTest, PaymentsReduceTheirInvoiceUntilAfterTheReportDate) {
  company.Vendor({.code = "PAID", .name = "Paid"})
      .Invoice("PAID", "100", "910301", 500)
      .Payment("PAID", "100", "1", "910310", 500)
      .Vendor({.code = "PART", .name = "Partly paid"})
      .Invoice("PART", "100", "910301", 500)
      .Payment("PART", "100", "2", "910310", 200)
      .Vendor({.code = "LATE", .name = "Paid later"})
      .Invoice("LATE", "100", "910301", 500)
      .Payment("LATE", "100", "3", "910401", 500)
      .Invoice("LATE", "200", "910405", 70);
  Build();
  EXPECT_EQ(ItemAmounts("PAID", options), Amounts{});
  EXPECT_FALSE(AgeVendor(options, "U", Vendor("PAID")).reported);
  EXPECT_EQ(ItemAmounts("PART", options), Amounts{300});
  EXPECT_EQ(ItemAmounts("LATE", options), Amounts{500});

  VendorAging part = AgeVendor(options, "U", Vendor("PART"));
  EXPECT_TRUE(part.reported);
  EXPECT_DOUBLE_EQ(part.totals.currentAmount, 300);
  EXPECT_DOUBLE_EQ(part.totals.balance, 300);
  // The last item's leading entry carries its payment terms along with the totals.
  EXPECT_EQ(part.lastLead.netDays, 30);
}

// The deposit of 1000 less the 400 applied to it leaves 600, shown as -600 beside the payable of
// 500. The default takes both kinds, "D" deposits only and "P" payables only.
TEST_F(OpenItemsTest, DepositsAndPayablesByItemKind) {
  company.Vendor({.code = "DEPO", .name = "Deposit"})
      .Invoice("DEPO", "100", "910301", 500)
      .Entry({.vendor = "DEPO", .type = type::kDeposit, .invoice = " DEBIT", .reference = "D1",
              .date = "910302", .amount = 1000})
      .Entry({.vendor = "DEPO", .type = type::kPayment, .invoice = " DEBIT", .reference = "D1",
              .date = "910303", .amount = -400});
  Build();
  EXPECT_EQ(ItemAmounts("DEPO", options), (Amounts{500, -600}));
  options.itemKinds = "D";
  EXPECT_EQ(ItemAmounts("DEPO", options), Amounts{-600});
  options.itemKinds = "P";
  EXPECT_EQ(ItemAmounts("DEPO", options), Amounts{500});
}

// Invoice 100 goes from 500 to 0 with the payment and back to 500 with the returned check, while
// the charge of 25 under the number NSF7 has no invoice to join.
TEST_F(OpenItemsTest, AnNsfCheckOpensAnItemOfItsOwn) {
  company.Vendor({.code = "NSF", .name = "Bounced"})
      .Invoice("NSF", "100", "910301", 500)
      .Payment("NSF", "100", "7", "910305", 500)
      .Entry({.vendor = "NSF", .type = type::kNsfCheck, .invoice = "100", .reference = "7",
              .date = "910310", .amount = -500})
      .Entry({.vendor = "NSF", .type = type::kNsfCheck, .invoice = "NSF7", .reference = "7",
              .date = "910310", .amount = -25});
  Build();
  // The N.S.F. entry bearing the invoice's number reopens that invoice; one of its own
  // number is an item of its own, not with deposits only.
  EXPECT_EQ(ItemAmounts("NSF", options), (Amounts{500, 25}));
  options.itemKinds = "D";
  EXPECT_EQ(ItemAmounts("NSF", options), Amounts{});
}

TEST_F(OpenItemsTest, ForeignItemsAtTheClosingRate) {
  company.Vendor({.code = "CANA", .name = "Canadian", .currency = "C"})
      .Invoice("CANA", "100", "910301", 100);
  Build();
  // The rate is not looked up during the visit: the caller reads it and puts it in the options
  // first. Here 100 * 1.25 gives 125.
  options.closingRate = ReadClosingRate();
  EXPECT_DOUBLE_EQ(options.closingRate, 1.25);
  EXPECT_EQ(ItemAmounts("CANA", options), Amounts{125});
}

// An application has to leave with the item it belongs to. If only the leading entry were dropped,
// the payments of division 02 would be counted against whichever item came before.
TEST_F(OpenItemsTest, ADivisionChoiceDropsTheItemsOfOtherDivisionsWithTheirApplications) {
  company.Vendor({.code = "DIVS", .name = "Two divisions"})
      .Entry({.vendor = "DIVS", .invoice = "100", .date = "910301", .amount = -500, .division = "01"})
      .Entry({.vendor = "DIVS", .invoice = "200", .date = "910301", .amount = -300, .division = "02"})
      .Entry({.vendor = "DIVS", .type = type::kPayment, .invoice = "200", .reference = "9",
              .date = "910305", .amount = 100, .division = "02"})
      .Entry({.vendor = "DIVS", .type = type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "5", .date = "910302", .amount = 80, .division = "02"})
      .Entry({.vendor = "DIVS", .type = type::kPayment, .invoice = " DEBIT", .reference = "5",
              .date = "910303", .amount = -30, .division = "02"});
  Build();
  // With no division chosen, invoice 200 stands at 300 - 100 = 200 and the debit note at 80 - 30 =
  // 50, shown as a credit.
  EXPECT_EQ(ItemAmounts("DIVS", options), (Amounts{500, 200, -50}));
  options.divisionChoice = "02";
  EXPECT_EQ(ItemAmounts("DIVS", options), (Amounts{200, -50}));
  // The debit note of division 02 and its application stay out of division 01's invoice.
  options.divisionChoice = "01";
  EXPECT_EQ(ItemAmounts("DIVS", options), Amounts{500});
}

// The invoices are 30, 58 and 150 days old on 910331, so they fall in the current column, the
// first aging and the third. The second aging stays empty.
TEST_F(OpenItemsTest, TheVendorsAndTheReportsTotals) {
  company.Vendor({.code = "MIX", .name = "Mixed"})
      .Invoice("MIX", "100", "910301", 100.10)
      .Invoice("MIX", "200", "910201", 200.20)
      .Invoice("MIX", "300", "901101", 300.30);
  Build();
  VendorAging aged = AgeVendor(options, "U", Vendor("MIX"));
  EXPECT_DOUBLE_EQ(aged.totals.currentAmount, 100.10);
  EXPECT_DOUBLE_EQ(aged.totals.agedAmount1, 200.20);
  EXPECT_DOUBLE_EQ(aged.totals.agedAmount3, 300.30);
  EXPECT_DOUBLE_EQ(aged.totals.balance, 600.60);
  AgingTotals report;
  AddVendorToReport(report, aged);
  // Adding the same vendor twice shows that the report's totals build up instead of being
  // replaced: 2 * 200.20 = 400.40.
  AddVendorToReport(report, aged);
  EXPECT_DOUBLE_EQ(report.agedAmount1, 400.40);
  // Sums of cents are not exact in binary, hence the small tolerance.
  EXPECT_NEAR(report.balance, 1201.20, 1e-9);
}

}  // namespace

namespace {

// The choice "P" accepts vendors stored as "B" as well as "P", but "B" is no choice of its own and
// does not select even a "B" vendor. The choice "><" sets no limit on the dollar vendor tried with
// it.
TEST(VendorSelection, PoundsSterlingSelectsTheBritishVendors) {
  struct Case {
    const char* choice;
    const char* currency;
    bool passes;
  } cases[] = {{"><", "U", true}, {"P", "B", true}, {"P", "P", true}, {"P", "U", false},
               {"C", "C", true}, {"U", "C", false}, {"B", "B", false}};
  for (const Case& c : cases) {
    AgingOptions o;
    o.currencyChoice = c.choice;
    records::VendorRecord vendor;
    vendor.currencyCode = c.currency;
    EXPECT_EQ(SelectVendorByCurrency(o, vendor), c.passes) << c.choice << " " << c.currency;
  }
}

}  // namespace
