// The company builder: a company's data files (system parameters, special accounts, chart of
// accounts with budget slots, vendors, ledger chains and purchase history) built in memory
// and written to a data directory in one go. Tests build small fixtures with it; the demo
// and large companies are built on it (demo_company.h).
//
//   CompanyBuilder("/tmp/co").FiscalYearsAround("910615")
//       .Division("01", "East", "01", "Sales")
//       .Account("5000", "Supplies", "I", {{"01", "01"}})
//       .Vendor({.code = "ACME", .name = "Acme"})
//       .Invoice("ACME", "   100", "910610", 100.00)
//       .Build();
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/frame/shared_state.h"
#include "records/check_form.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/system_parameters.h"
#include "records/vendor_records.h"

namespace company {

struct VendorFields {
  std::string code{}, name{};
  std::string currency = "U";
  float discountPercent = 0;
  std::int16_t discountDays = 0, netDays = 30, dueDayOfMonth = 0;
  std::string expenseAccount{};
  std::string address1{}, address2{}, address3{}, postalCode{}, phone{}, contact{}, comment{};
};

// A ledger entry as a test writes it; the builder links it into the vendor's chain by the
// invoice posting's order and adds entryAmount to the vendor's balance.
struct EntryFields {
  std::string vendor{};
  std::int16_t type = records::entry_type::kInvoice;
  std::string invoice{};    // right-justified by the builder
  std::string reference{};  // right-justified by the builder
  std::string date{};
  double amount = 0;      // entryAmount as stored (invoices negative)
  std::string description{};
  std::string division = "01", profitCenter = "01";
  double discount = 0;            // discountTaken
  std::string purchaseOrder{};    // purchaseOrderNumber
};

class CompanyBuilder {
 public:
  explicit CompanyBuilder(std::string dataDir);

  CompanyBuilder& Name(const std::string& name);
  CompanyBuilder& Country(const std::string& countryCode);
  // Three fiscal years of month-end periods: the one holding date (yymmdd) and the ones
  // before and after, each starting in firstMonth (1: calendar years).
  CompanyBuilder& FiscalYearsAround(const std::string& date, int firstMonth = 1);
  // Year 1 last, 2 this, 3 next left not set up (its year code is then empty).
  CompanyBuilder& WithoutFiscalYear(int year);
  CompanyBuilder& ClosedThrough(const std::string& date);
  CompanyBuilder& ExchangeRate(float rate);
  CompanyBuilder& Division(const std::string& division, const std::string& divisionName,
                           const std::string& profitCenter, const std::string& profitCenterName,
                           float salesTaxPercent = 0);
  // Writes divisionCount as given, whatever the number of division records.
  CompanyBuilder& DivisionCount(std::int16_t count);
  CompanyBuilder& SpecialAccount(int record, const std::string& account);
  // A posting account with a budget record for each division and profit centre given.
  CompanyBuilder& Account(const std::string& code, const std::string& name,
                          const std::string& accountType,
                          const std::vector<std::pair<std::string, std::string>>& slots,
                          const std::string& accountKind = " ");
  CompanyBuilder& Vendor(const VendorFields& vendor);
  // The cash vendor "CASH  " as the set-up of the vendor files writes it.
  CompanyBuilder& CashVendor();
  // A vendor record marked deleted ("*@*@*@"), its index entry's pointer negative.
  CompanyBuilder& DeletedVendor(const std::string& code);
  CompanyBuilder& Entry(const EntryFields& entry);
  // An invoice of amount (stored as -amount) with its purchase in the date's period.
  CompanyBuilder& Invoice(const std::string& vendor, const std::string& invoice,
                          const std::string& date, double amount);
  CompanyBuilder& Payment(const std::string& vendor, const std::string& invoice,
                          const std::string& check, const std::string& date, double amount);
  CompanyBuilder& Purchase(const std::string& vendor, int period, double amount);
  // The vendor check form, records 90-97 of SYSPARAM as the check-form set-up writes them.
  CompanyBuilder& CheckForm(const records::CheckForm& form);

  void Build();

  // What was built, for tests.
  const std::string& DataDir() const { return dataDir_; }
  std::int16_t VendorRecordOf(const std::string& code) const;
  std::int16_t AccountRecordOf(const std::string& code) const;
  std::int16_t BudgetRecordOf(const std::string& code, const std::string& division,
                              const std::string& profitCenter) const;
  int PeriodOf(const std::string& date) const;
  std::array<std::string, 3> YearCodes() const;
  // The shared state a program would start with on this company: data directory, country,
  // fiscal years and periods, divisions, accounting date.
  void FillSharedState(SharedState& state) const;

 private:
  void LinkEntry(records::LedgerEntry entry);
  int VendorIndex(const std::string& code) const;

  std::string dataDir_;
  std::string name_ = "Test Company";
  std::string countryCode_ = "U";
  std::string accountingDate_;
  std::array<records::FiscalYearRecord, 3> years_;
  records::CurrencyClosingRecord closing_;
  std::vector<records::DivisionRecord> divisions_;
  std::int16_t divisionCount_ = -1;
  std::map<int, std::string> specialAccounts_;
  std::optional<records::CheckForm> checkForm_;
  std::vector<records::GlAccountRecord> accounts_;
  std::vector<records::GlBudgetRecord> budgets_;
  std::vector<records::VendorRecord> vendors_;  // vendor k at [k - 1], record k + 1
  std::vector<std::string> indexKeys_;          // the code each vendor was added with
  std::vector<records::LedgerEntry> entries_;   // entry k at [k - 1], record k + 1
  std::vector<std::int16_t> chainTails_;        // per vendor: last record of its chain
  // purchases_[year][vendor index] = the vendor's record of that year's file
  std::array<std::vector<records::PurchaseHistoryRecord>, 3> purchases_;
};

}  // namespace company
