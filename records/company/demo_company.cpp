// The demo company and the large benchmark company.
#include "records/company/demo_company.h"

#include <exception>
#include <random>
#include <stdexcept>

#include "lib/frame/common_functions.h"
#include "platform/clock/clock.h"
#include "records/system_parameters.h"
#include "records/company/company_builder.h"
#include "records/company/job_cost_company.h"

namespace company {
namespace {

std::string TwoDigits(int n) {
  // The double remainder brings negative numbers into 0 to 99 as well, so a year before 00 wraps
  // to the century's end: -1 gives "99", 100 gives "00" and 5 gives "05".
  std::string s = std::to_string(((n % 100) + 100) % 100);
  return s.size() < 2 ? "0" + s : s;
}

// A date yearOffset years from the accounting year, in month (1-12), day kept below 29.
std::string DateIn(const std::string& accountingDate, int yearOffset, int month, int day) {
  // Takes the year from a yymmdd date; the accounting month and day play no part. "910615" with
  // offset -1, month 12 and day 31 gives "901231", and "000315" with the same arguments gives
  // "991231".
  int yy = std::stoi(accountingDate.substr(0, 2)) + yearOffset;
  return TwoDigits(yy) + TwoDigits(month) + TwoDigits(day);
}

void AddChartOfAccounts(CompanyBuilder& b) {
  // Pairs of division and profit centre. The accounts in the table below are added for all three
  // pairs, while the heading 0100 and the total 5999 are added with none.
  const std::vector<std::pair<std::string, std::string>> all = {{"01", "01"}, {"01", "02"},
                                                                {"02", "01"}};
  struct Account { const char* code; const char* name; const char* type; };
  const Account accounts[] = {
      {"1000", "Cash in bank - operating", "B"}, {"1010", "Cash in bank - US funds", "B"},
      {"1020", "Cash in bank - payroll", "B"},   {"1400", "Work in process", "B"},
      {"2000", "Accounts payable", "B"},         {"2050", "Vendor deposits", "B"},
      {"2200", "GST paid on purchases", "B"},    {"4900", "Purchase discounts", "I"},
      {"4950", "Exchange gain or loss", "I"},    {"5000", "Purchases - materials", "I"},
      {"5100", "Office supplies", "I"},          {"5200", "Freight in", "I"},
      {"5800", "Overhead applied", "I"},         {"5900", "Interest expense", "I"},
  };
  b.Account("0100", "CURRENT ASSETS", "B", {}, "H");
  for (const Account& a : accounts) b.Account(a.code, a.name, a.type, all);
  // Rent is charged in the East division only.
  b.Account("5300", "Rent", "I", {{"01", "01"}});
  b.Account("5999", "TOTAL EXPENSES", "I", {}, "T");
  using namespace records::special_account;
  // Each code here is one of the accounts in the table above. When an account is renumbered there,
  // change it here too, and in the vendors' expense accounts.
  const std::pair<int, const char*> special[] = {
      {kBank1, "1000"},       {kBank2, "1010"},          {kPayablesControl, "2000"},
      {kDiscountsTaken, "4900"}, {kGst, "2200"},         {kExchange, "4950"},
      {kOverdueInterest, "5900"}, {kDeposits, "2050"},   {kPayrollBank, "1020"},
      {kWorkInProcess, "1400"}, {kOverheadApplied, "5800"},
  };
  for (const auto& [record, account] : special) b.SpecialAccount(record, account);
}

void AddVendors(CompanyBuilder& b) {
  // The cash vendor is added apart from the table and before it. CreateLargeCompany does the same
  // and counts it as one of its vendors.
  b.CashVendor();
  // The vendors cover both kinds of terms: most give netDays, while BOLTCO and ELMTRE have netDays
  // 0 and a fixed dueDayOfMonth. AddLedgerHistory and AddInventoryAndOrders refer to these codes,
  // so a code changed here must change there as well.
  const VendorFields vendors[] = {
      {.code = "ACME", .name = "Acme Industrial Supply", .currency = "U", .discountPercent = 2,
       .discountDays = 10, .netDays = 30, .expenseAccount = "5000", .address1 = "100 Main Street",
       .address2 = "Springfield", .postalCode = "01101", .phone = "413-555-0100",
       .contact = "Dana Price"},
      {.code = "BOLTCO", .name = "Bolt & Fastener Co.", .currency = "U", .netDays = 0,
       .dueDayOfMonth = 15, .expenseAccount = "5000", .address1 = "12 Harbour Road",
       .address2 = "Portland", .postalCode = "04101", .phone = "207-555-0112"},
      {.code = "CANSUP", .name = "Canadian Office Supplies", .currency = "C",
       .discountPercent = 1, .discountDays = 15, .netDays = 45, .expenseAccount = "5100",
       .address1 = "45 Rue Principale", .address2 = "Montreal QC", .postalCode = "H2X 1Y4",
       .phone = "514-555-0145", .comment = "Office supplies     R123456789"},
      {.code = "DELTA", .name = "Delta Freight Lines", .currency = "U", .netDays = 15,
       .expenseAccount = "5200", .address1 = "9 Depot Lane", .address2 = "Albany",
       .postalCode = "12207", .phone = "518-555-0109"},
      {.code = "ELMTRE", .name = "Elm Tree Properties", .currency = "C", .netDays = 0,
       .dueDayOfMonth = 1, .expenseAccount = "5300", .address1 = "1 Elm Tree Court",
       .address2 = "Toronto ON", .postalCode = "M5V 2T6", .phone = "416-555-0101",
       .comment = "Monthly rent        R987654321"},
      {.code = "FRASER", .name = "Fraser Valley Lumber", .currency = "C", .discountPercent = 2,
       .discountDays = 10, .netDays = 30, .expenseAccount = "5000",
       .address1 = "7700 River Road", .address2 = "Langley BC", .postalCode = "V2Y 1A1",
       .phone = "604-555-0177"},
      {.code = "GLOBE", .name = "Globe Import Traders", .currency = "B", .netDays = 60,
       .expenseAccount = "5000", .address1 = "22 Wharf Street", .address2 = "London",
       .postalCode = "E1 6AN", .phone = "020 7946 0022", .comment = "Imports           GB123456"},
      {.code = "HARBOR", .name = "Harbor Marine Services", .currency = "U", .netDays = 30,
       .expenseAccount = "5200", .address1 = "3 Pier Avenue", .address2 = "Boston",
       .postalCode = "02110", .phone = "617-555-0103"},
      {.code = "IRONWD", .name = "Ironwood Tool Works", .currency = "U", .discountPercent = 1.5f,
       .discountDays = 10, .netDays = 30, .expenseAccount = "5000",
       .address1 = "88 Forge Street", .address2 = "Pittsburgh", .postalCode = "15222",
       .phone = "412-555-0188"},
      {.code = "JASPER", .name = "Jasper Stationers Ltd", .currency = "B", .netDays = 30,
       .expenseAccount = "5100", .address1 = "5 High Street", .address2 = "Manchester",
       .postalCode = "M1 1AE", .phone = "0161 496 0005"},
      {.code = "KESTRL", .name = "Kestrel Courier", .currency = "C", .netDays = 10,
       .expenseAccount = "5200", .address1 = "300 Airport Road", .address2 = "Ottawa ON",
       .postalCode = "K1V 9B4", .phone = "613-555-0130"},
      {.code = "LONDON", .name = "London Paper Mills", .currency = "B", .discountPercent = 2.5f,
       .discountDays = 14, .netDays = 30, .expenseAccount = "5000",
       .address1 = "14 Mill Lane", .address2 = "Kent", .postalCode = "ME14 1XX",
       .phone = "01622 960014"},
  };
  for (const VendorFields& v : vendors) b.Vendor(v);
}

void AddLedgerHistory(CompanyBuilder& b, const std::string& date) {
  int month = std::stoi(date.substr(2, 2));
  // Counts months back from the accounting month but stops at January, so the date stays in the
  // accounting year: in June, 2 back is April; in January, 2 back is still January.
  auto thisYear = [&](int back, int day) { return DateIn(date, 0, std::max(1, month - back), day); };
  auto lastYear = [&](int m, int day) { return DateIn(date, -1, m, day); };
  // Invoice 1001 is settled in full: 1250.00 less the payment of 1225.00 and the 25.00 discount,
  // which is 2 percent of the invoice. Left open are 842.50 and 310.00, together 1152.50.
  b.Invoice("ACME", "1001", lastYear(10, 5), 1250.00)
      .Payment("ACME", "1001", "501", lastYear(11, 2), 1225.00)
      .Entry({.vendor = "ACME", .type = records::entry_type::kDebitAdjustment, .invoice = "1001",
              .date = lastYear(11, 2), .amount = 25.00, .description = "DISCOUNT TAKEN $ 25"})
      .Invoice("ACME", "1187", thisYear(1, 12), 842.50)
      .Invoice("ACME", "1203", thisYear(0, 3), 310.00);
  b.Invoice("BOLTCO", "B-2231", thisYear(2, 14), 96.40)
      .Invoice("BOLTCO", "B-2290", thisYear(0, 1), 410.75);
  // Adjustments carry their sign in the amount: a credit adjustment is passed as a negative
  // number, here -30.00, and the debit adjustments of ACME and FRASER as positive ones.
  b.Invoice("CANSUP", "77812", thisYear(1, 20), 530.00)
      .Entry({.vendor = "CANSUP", .type = records::entry_type::kCreditAdjustment,
              .invoice = "77812", .date = thisYear(1, 22), .amount = -30.00,
              .description = "Freight added"});
  // Going back month - 1 months lands on January in whatever month the company is built, so the
  // payment follows the December invoice across the year end.
  b.Invoice("DELTA", "D1001", lastYear(12, 15), 180.00)
      .Payment("DELTA", "D1001", "502", thisYear(month - 1, 10), 180.00)
      .Invoice("DELTA", "D1044", thisYear(0, 2), 220.00);
  b.Invoice("ELMTRE", "RENT01", thisYear(0, 1), 2400.00);
  // This debit adjustment settles no numbered invoice: it has " DEBIT" in the invoice field,
  // padded to six characters, and its own number in reference. CreateLargeCompany writes its
  // adjustments in the same form.
  b.Invoice("FRASER", "F-900", thisYear(1, 8), 3100.00)
      .Entry({.vendor = "FRASER", .type = records::entry_type::kDebitAdjustment,
              .invoice = " DEBIT", .reference = "12", .date = thisYear(1, 9), .amount = 150.00,
              .description = "Returned lumber"});
  b.Invoice("GLOBE", "G5501", lastYear(9, 30), 5000.00)
      .Payment("GLOBE", "G5501", "503", lastYear(10, 28), 5000.00)
      .Invoice("GLOBE", "G5620", thisYear(0, 4), 1875.00);
  b.Invoice("HARBOR", "H-17", thisYear(2, 17), 640.00);
  b.Invoice("IRONWD", "42001", thisYear(0, 6), 1299.99);
  b.Invoice("JASPER", "J0093", thisYear(1, 11), 75.25);
  b.Invoice("KESTRL", "K3301", thisYear(0, 2), 48.00)
      .Invoice("KESTRL", "K3302", thisYear(0, 5), 52.50);
  b.Invoice("LONDON", "LPM-88", lastYear(12, 1), 2210.00);
}

// A few inventory purchases of ACME and BOLTCO, and open purchase orders of ACME, for the
// vendor inquiry's purchase history and outstanding orders.
void AddInventoryAndOrders(CompanyBuilder& b, const std::string& date) {
  int month = std::stoi(date.substr(2, 2));
  auto thisYear = [&](int back, int day) { return DateIn(date, 0, std::max(1, month - back), day); };
  // The references and dates repeat those of invoices 1203, 1187 and B-2290 in AddLedgerHistory,
  // so change them together. The amounts are not meant to be compared: 30 plates at 21.00 make
  // 630.00, while invoice 1187 is 842.50.
  b.InventoryPurchase("ACME", {.itemCode = "STEEL-PLATE", .date = thisYear(0, 3), .quantity = 12,
                               .unitPrice = 21.50, .text = "Steel plate 4x8", .reference = "1203"})
      .InventoryPurchase("ACME", {.itemCode = "WELD-ROD", .date = thisYear(0, 3), .quantity = 40,
                                  .unitPrice = 1.25, .discountPercent = 2,
                                  .text = "Welding rod, box", .reference = "1203"})
      .InventoryPurchase("ACME", {.itemCode = "STEEL-PLATE", .date = thisYear(1, 12),
                                  .quantity = 30, .unitPrice = 21.00, .text = "Steel plate 4x8",
                                  .reference = "1187"})
      .InventoryPurchase("BOLTCO", {.itemCode = "BOLT-M10", .date = thisYear(0, 1),
                                    .quantity = 500, .unitPrice = 0.35, .text = "Bolts M10",
                                    .reference = "B-2290"});
  // The received quantities equal the two purchases dated the day after this order, 12 plates and
  // 40 boxes of rod. That leaves 8 of 20 plates and 20 of 60 boxes outstanding, while order 4431
  // names no received quantity.
  b.PurchaseOrder("ACME", {.number = "4410", .date = thisYear(0, 2), .shipDate = thisYear(0, 20),
                           .lines = {{.itemCode = "STEEL-PLATE", .text = "Steel plate 4x8",
                                      .ordered = 20, .price = 21.50, .received = 12},
                                     {.itemCode = "WELD-ROD", .text = "Welding rod, box",
                                      .ordered = 60, .price = 1.25, .received = 40}}})
      .PurchaseOrder("ACME", {.number = "4431", .date = thisYear(0, 5),
                              .shipDate = thisYear(0, 25),
                              .lines = {{.itemCode = "GRINDER", .text = "Angle grinder",
                                         .ordered = 2, .price = 89.00}}});
  // One item for each code on the purchase order lines above. They go into the item index and
  // master file when the files are built.
  b.InventoryItem({.itemCode = "STEEL-PLATE"})
      .InventoryItem({.itemCode = "WELD-ROD"})
      .InventoryItem({.itemCode = "GRINDER"});
}

}  // namespace

void BuildDemoCompany(const std::string& dataDir, const std::string& accountingDate) {
  CompanyBuilder b(dataDir);
  b.Name("Quorvane Demo Company")
      .Country("U")
      .FiscalYearsAround(accountingDate)
      .ClosedThrough(DateIn(accountingDate, -1, 12, 31))
      .ExchangeRate(1.25f)
      .Division("01", "East", "01", "Sales", 5)
      .Division("01", "East", "02", "Service", 5)
      .Division("02", "West", "01", "Sales", 7);
  AddChartOfAccounts(b);
  AddVendors(b);
  AddLedgerHistory(b, accountingDate);
  AddInventoryAndOrders(b, accountingDate);
  // Has to run before AddDemoJobs, whose files go into the same directory: the job-cost writer
  // opens files but makes no directory.
  b.Build();
  AddDemoJobs(dataDir);
}

void CreateLargeCompany(const std::string& dataDir, const LargeCompanyOptions& o) {
  // Vendor k and ledger entry k are record k + 1, named by int16 pointers: 32766 of each.
  if (o.vendors < 1 || o.vendors > 32766 || o.entries < 0 || o.entries > 32766)
    throw std::invalid_argument("the vendor files hold 1 to 32766 vendors and 0 to 32766 entries");
  std::mt19937 rng(o.seed);
  // A number from 0 to n - 1; n must be above 0. The remainder is taken by hand because mt19937
  // gives the same sequence on every platform, which the standard distributions do not promise.
  auto below = [&](int n) { return static_cast<int>(rng() % static_cast<std::uint32_t>(n)); };
  CompanyBuilder b(dataDir);
  b.Name("Large Benchmark Company").FiscalYearsAround(o.accountingDate)
      .Division("01", "Main", "01", "Main");
  AddChartOfAccounts(b);
  b.CashVendor();
  // One letter is drawn by below(7), so the string sets the shares: 4 in 7 vendors get U, 2 in 7
  // get C and 1 in 7 gets B. Its length and that 7 must agree.
  const char* currencies = "UUUUCCB";
  std::vector<std::string> codes;
  // Starts at 1 because the cash vendor already takes one place: 2000 vendors are the cash vendor
  // and V00001 to V01999.
  for (int v = 1; v < o.vendors; ++v) {
    std::string number = std::to_string(v);
    std::string code = "V" + std::string(5 - std::min<std::size_t>(5, number.size()), '0') + number;
    codes.push_back(code);
    // Two numbers are drawn here, and their order is fixed because a braced list is evaluated from
    // left to right. Arguments of a plain call have no such order, so draw at most one number in
    // each of those or the seed no longer fixes the data.
    b.Vendor({.code = code, .name = "Vendor " + code.substr(1),
              .currency = std::string(1, currencies[below(7)]),
              .netDays = static_cast<std::int16_t>(15 * (1 + below(4))),
              .expenseAccount = "5000"});
  }
  // With one vendor there is only the cash vendor. The entries are then left out, since below(0)
  // would divide by zero.
  if (codes.empty()) {
    b.Build();
    return;
  }
  int month = std::stoi(o.accountingDate.substr(2, 2));
  // Invoices so far for each vendor, also the last invoice number given out, so a payment can pick
  // a number that exists.
  std::vector<int> invoices(codes.size(), 0);
  // The first entries all go to V00001: 30000 entries give it 8000. The other 22000 are spread
  // over all the codes, V00001 among them, about 11 each with 1999 codes.
  int bigShare = o.entries * 8 / 30;
  for (int i = 0; i < o.entries; ++i) {
    int v = i < bigShare ? 0 : below(static_cast<int>(codes.size()));
    int yearOffset = below(2) - 1;
    // In the accounting year the month stops at the accounting month; in the year before it may be
    // any. Days end at 28, so the date exists in every month.
    int m = yearOffset < 0 ? 1 + below(12) : 1 + below(month);
    std::string date = DateIn(o.accountingDate, yearOffset, m, 1 + below(28));
    double amount = (1 + below(500000)) / 100.0;
    // Of 20 equal chances, 5 are payments, 1 is a debit adjustment and 14 are invoices. A payment
    // drawn for a vendor without invoices falls through to an invoice, so each turn adds exactly
    // one entry.
    int kind = below(20);
    if (kind < 5 && invoices[v] > 0) {
      // The amount is drawn on its own, from 0.01 to 5000.00, and need not match the invoice paid.
      // The number 1000 + i is different for each payment.
      b.Payment(codes[v], std::to_string(1 + below(invoices[v])), std::to_string(1000 + i), date,
                amount);
    } else if (kind == 5) {
      b.Entry({.vendor = codes[v], .type = records::entry_type::kDebitAdjustment,
               .invoice = " DEBIT", .reference = std::to_string(1 + below(999)), .date = date,
               .amount = amount});
    } else {
      b.Invoice(codes[v], std::to_string(++invoices[v]), date, amount);
    }
  }
  b.Build();
}

std::string TodayYymmdd() {
  std::string date = platform::DateText();  // mm-dd-yyyy
  // Takes the last two digits of the year, then month and day: "06-15-1991" becomes "910615".
  return date.substr(8, 2) + date.substr(0, 2) + date.substr(3, 2);
}

}  // namespace company

bool CreateDemoCompany(const std::string& dataDir) {
  // Exceptions end here, so the caller sees only true or false. Nothing is removed on failure:
  // files written before it stay in the directory.
  try {
    company::BuildDemoCompany(dataDir, company::TodayYymmdd());
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
