// The small companies of the report scenarios.
#include "tests/reports/report_companies.h"

#include "lib/frame/common_functions.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/company/company_builder.h"

namespace testcompanies {

namespace type = records::entry_type;

// The open amounts can be checked by hand: ACME owes 500 - 200 + 1234.56 = 1534.56, the total the
// cancelled QAGE run expects, and PAID comes to zero. Invoice dates lie from 30 days (910301) to
// 136 days (901115) before 910331. Payment takes its amount as a positive number, while the
// payment given to DEPO through Entry carries its own minus sign.
void BuildAgingCompany(const std::string& dataDir) {
  company::CompanyBuilder(dataDir)
      .Name("Aging Test Company")
      .FiscalYearsAround("910331")
      .ExchangeRate(1.25f)
      .Division("01", "East", "01", "Sales")
      .Division("02", "West", "01", "Sales")
      .Vendor({.code = "ACME", .name = "Acme Supplies", .phone = "(555) 123-4567"})
      .Invoice("ACME", "100", "910301", 500)
      .Payment("ACME", "100", "1001", "910315", 200)
      .Invoice("ACME", "101", "910115", 1234.56)
      .Vendor({.code = "BRIT", .name = "British Papers", .currency = "B", .netDays = 0,
               .dueDayOfMonth = 10})
      .Invoice("BRIT", "200", "901115", 800)
      .Vendor({.code = "CANA", .name = "Canadian Lumber", .currency = "C", .netDays = 0})
      .Invoice("CANA", "300", "910220", 100)
      .CashVendor()
      .Invoice("CASH", "400", "910301", 75)
      .DeletedVendor("DELD")
      .Vendor({.code = "DEPO", .name = "Deposit Holder"})
      .Entry({.vendor = "DEPO", .type = type::kDeposit, .invoice = " DEBIT", .reference = "D1",
              .date = "910302", .amount = 1000})
      .Entry({.vendor = "DEPO", .type = type::kPayment, .invoice = " DEBIT", .reference = "D1",
              .date = "910303", .amount = -400})
      .Vendor({.code = "PAID", .name = "Paid In Full"})
      .Invoice("PAID", "500", "910201", 300)
      .Payment("PAID", "500", "1002", "910210", 300)
      .Vendor({.code = "ZED", .name = "Zed Western", .phone = "555-9999"})
      .Entry({.vendor = "ZED", .invoice = "600", .date = "910131", .amount = -50, .division = "02"})
      .Build();
}

// FULL has every address line, terms, contact and comment, and NAME has hardly more than its name,
// so the listing meets both extremes. The numbered vendors follow them, and an extraVendors of 0
// adds none.
void BuildVendorCompany(const std::string& dataDir, int extraVendors) {
  company::CompanyBuilder builder(dataDir);
  builder.Name("Listing Test Company")
      .FiscalYearsAround("910331")
      .Division("01", "East", "01", "Sales")
      .Vendor({.code = "FULL", .name = "Full Service Supply", .discountPercent = 2.5f,
               .discountDays = 10, .netDays = 30, .expenseAccount = "5000",
               .address1 = "12 Main Street", .address2 = "Suite 400", .address3 = "Springfield",
               .postalCode = "62701", .phone = "(217) 555-0100", .contact = "Pat Jones",
               .comment = "Ships on Tuesdays"})
      .Vendor({.code = "NAME", .name = "Name Only Traders", .netDays = 0})
      .CashVendor()
      .DeletedVendor("GONE");
  for (int i = 1; i <= extraVendors; ++i) {
    std::string n = std::to_string(i);
    // address2 is left unset between two filled lines, and only odd numbers get a contact, so the
    // labels meet vendors with and without an attention line.
    builder.Vendor({.code = "V" + n, .name = "Vendor Number " + n, .address1 = n + " Side Road",
                    .address3 = "Townsville", .postalCode = "1000" + n,
                    .contact = i % 2 ? "Contact " + n : ""});
  }
  builder.Build();
}

// The dates sit around 911015. ACME's ten discount days run to 911020 for invoice 100, ended on
// 910930 for 101 and end on 911015 itself for 102, while 103 is dated a day later. The long net
// days reach into 1992: 120 days from 911001 is January 29, 150 is February 28 and 200 is April
// 18. Seven vendors have open entries; NONE has none.
void BuildDiscountCompany(const std::string& dataDir, int extraVendors) {
  company::CompanyBuilder builder(dataDir);
  builder.Name("Discount Test Company")
      .FiscalYearsAround("911015")
      .Division("01", "East", "01", "Sales")
      .Vendor({.code = "ACME", .name = "Acme Supplies", .discountPercent = 2, .discountDays = 10})
      .Invoice("ACME", "100", "911010", 500)
      .Invoice("ACME", "101", "910920", 1000)
      .Payment("ACME", "101", "1001", "911001", 400)
      .Invoice("ACME", "102", "911005", 250)
      .Invoice("ACME", "103", "911016", 90)
      .Vendor({.code = "BETA", .name = "Beta Tools", .netDays = 0, .dueDayOfMonth = 10})
      .Invoice("BETA", "200", "911012", 300)
      .Entry({.vendor = "BETA", .type = type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "D1", .date = "911002", .amount = 45.5})
      .Vendor({.code = "CANA", .name = "Canadian Lumber", .currency = "C",
               .discountPercent = 1.5f, .discountDays = 0})
      .Invoice("CANA", "300", "911015", 200)
      .Invoice("CANA", "301", "911014", 120)
      .CashVendor()
      .Invoice("CASH", "400", "911001", 75)
      .DeletedVendor("DELD")
      .Vendor({.code = "FAR", .name = "Far Away Freight", .netDays = 120})
      .Invoice("FAR", "500", "911001", 640)
      .Entry({.vendor = "FAR", .type = type::kNsfCheck, .invoice = "900", .date = "911003",
              .amount = -33.33})
      .Vendor({.code = "FEB", .name = "February Forwarding", .netDays = 150})
      .Invoice("FEB", "600", "911001", 10)
      .Vendor({.code = "NONE", .name = "Nothing Open"})
      .Vendor({.code = "ZED", .name = "Zed Western", .netDays = 200})
      .Invoice("ZED", "700", "911001", 99.99);
  for (int i = 1; i <= extraVendors; ++i) {
    // Adding 100 keeps the codes at three digits, so X102 sorts before X110 where X2 would sort
    // after X10. Twelve extra vendors and the seven with open entries make the 19 that the page
    // break test of QDSC counts on. Their 30 discount days from 911001 are still running on
    // 911015.
    std::string code = "X" + std::to_string(100 + i);
    builder.Vendor({.code = code, .name = "Extra Vendor " + std::to_string(i),
                    .discountPercent = 1, .discountDays = 30})
        .Invoice(code, std::to_string(i), "911001", 10.0 * i);
  }
  builder.Build();
}

namespace {

struct CheckLine {
  const char* bank;
  const char* journal;
  const char* code;
  char manual, printed;
  const char* check;
  const char* date;
  // Both amounts are written as positive numbers here; BatchLine turns the signs.
  double cash, discount;
  const char* description;
  // Last and with a default, so that a row of the table names a currency only when it differs.
  const char* currency = "U ";
};

records::GlBatchRecord BatchLine(const CheckLine& c) {
  records::GlBatchRecord line;
  // The account is padded to six characters so that 0101, the pair of codes the bank accounts are
  // opened with, starts at a fixed place in the key.
  line.batchKey = LeftJustify(c.bank, 6) + "0101";
  line.currencyCode = c.currency;
  line.sourceModule = "AP";
  line.entryDate = c.date;
  line.lineAmount = -c.cash;
  line.discountAmount = -c.discount;
  line.lineDescription = LeftJustify(c.description, 30);
  // The padded code comes first for two reasons: it puts the two marks at the seventh and eighth
  // characters, and it makes each + append to a string. The two chars added to each other first
  // would give a number.
  line.vendorMarks = LeftJustify(c.code, 6) + c.manual + c.printed + "    ";
  line.journalCode = c.journal;
  line.checkNumber = RightJustify(c.check, 6);
  return line;
}

}  // namespace

// Two banks carry vendor checks (CD) and payroll checks (PR), so a register for one bank or
// journal has lines it must tell apart. The vendors and employees named by the check lines are
// added here as well.
void BuildRegisterCompany(const std::string& dataDir) {
  company::CompanyBuilder builder(dataDir);
  builder.Name("Register Test Company")
      .FiscalYearsAround("910315")
      .Division("01", "East", "01", "Sales")
      .Account("1000", "First National Bank", "B", {{"01", "01"}})
      .Account("1010", "Payroll Bank", "B", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(28, "1010")
      .Vendor({.code = "ACME", .name = "Acme Supplies"})
      .Vendor({.code = "BETA", .name = "Beta Tools"})
      .CashVendor()
      .Employee("E001", "Pat Worker")
      .Employee("E002", "Sam Helper");
  // Check 1001 takes two lines, 490 and 100, which come to 590 in cash with a discount of 10. The
  // other rows each vary something: 1002 has the manual mark, 1003 neither mark, 1004 another
  // currency code, 1005 the other bank and 1006 a date five days later.
  const CheckLine lines[] = {
      {"1000", "CD", "ACME", 'N', 'Y', "1001", "910315", 490, 10, "Acme Supplies"},
      {"1000", "CD", "ACME", 'N', 'Y', "1001", "910315", 100, 0, "Paid on invoice 101"},
      {"1000", "CD", "BETA", 'Y', ' ', "1002", "910315", 75.5, 0, "Beta Tools"},
      {"1000", "CD", "CASH", 'N', ' ', "1003", "910315", 20, 0, "Corner Hardware"},
      {"1000", "CD", "BETA", 'N', 'Y', "1004", "910315", 12, 0, "Beta Tools", "UP"},
      {"1010", "CD", "ACME", 'N', 'Y', "1005", "910315", 33, 0, "Acme Supplies"},
      {"1000", "CD", "ACME", 'N', 'Y', "1006", "910320", 44, 0, "Acme Supplies"},
      {"1010", "PR", "E001", 'N', 'Y', "2001", "910315", 800, 0, "Pat Worker"},
      {"1010", "PR", "E002", 'Y', ' ', "2002", "910315", 650, 0, "Sam Helper"},
  };
  // The rows go in as they stand in the table, which keeps the two lines of check 1001 next to
  // each other.
  for (const CheckLine& line : lines) builder.BatchLine(15, BatchLine(line));
  builder.Build();
}

}  // namespace testcompanies
