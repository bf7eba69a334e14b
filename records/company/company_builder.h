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
#include <set>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "lib/frame/shared_state.h"
#include "records/check_form.h"
#include "records/gl_records.h"
#include "records/inventory_records.h"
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

// Records of the inventory and purchase-order modules, for the vendor inquiry.
struct InventoryPurchaseFields {
  std::string itemCode{}, location = "01";
  std::int16_t kind = 1;
  std::string kindDetail{}, date{};
  float quantity = 1;
  double unitPrice = 0;
  float discountPercent = 0;
  std::string serialFrom{}, serialTo{}, text{}, reference{}, orderRef{};
};
struct OrderLineFields {
  std::string itemCode{}, location = "01", text{};
  float ordered = 1;
  double price = 0;
  float received = 0;
};
struct PurchaseOrderFields {
  std::string number{};
  std::int16_t status = 2;
  std::string date{}, shipDate{}, location = "01";
  std::vector<OrderLineFields> lines{};
};
struct SerialFields {
  std::string from{}, to{}, vendor{}, order{};
  float quantity = 1, used = 0;
  std::int16_t kind = records::kSerialOnPurchaseOrder;
};
// An item of INDEX + suffix and INVENT + suffix with its serial numbers; secondArea puts
// its index entry in the index file's second area.
struct InventoryItemFields {
  std::string itemCode{}, location = "01", suffix = "01";
  bool secondArea = false;
  std::vector<SerialFields> serials{};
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
  // A payroll employee: its PREMPMAS record (300 bytes: code, name) and its PREMPINX entry;
  // a deleted one has the code "*@*@*@" and a negative pointer.
  CompanyBuilder& Employee(const std::string& code, const std::string& name);
  CompanyBuilder& DeletedEmployee(const std::string& code);
  // A line of the period's batch file GLBKET + period ("01"-"36"), after the lines before.
  CompanyBuilder& BatchLine(int period, const records::GlBatchRecord& line);

  // Linked at the end of the vendor's chain of INBKET, or of POTOP with its POBODY lines.
  CompanyBuilder& InventoryPurchase(const std::string& vendor, const InventoryPurchaseFields& p);
  CompanyBuilder& PurchaseOrder(const std::string& vendor, const PurchaseOrderFields& order);
  CompanyBuilder& InventoryItem(const InventoryItemFields& item);

  // The inventory and purchase-order files are written only when something was added to
  // them, so that a company without those modules has none of their files.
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
  // Name (without ".RND") and records of each inventory or purchase-order file to write.
  std::vector<std::pair<std::string, std::vector<std::string>>> InventoryFiles() const;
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
  std::vector<std::pair<std::string, std::string>> employees_;  // code (as keyed), name
  std::set<std::string> deletedEmployees_;
  std::map<int, std::vector<records::GlBatchRecord>> batchLines_;
  std::vector<records::GlAccountRecord> accounts_;
  std::vector<records::GlBudgetRecord> budgets_;
  std::vector<records::VendorRecord> vendors_;  // vendor k at [k - 1], record k + 1
  std::vector<std::string> indexKeys_;          // the code each vendor was added with
  std::vector<records::LedgerEntry> entries_;   // entry k at [k - 1], record k + 1
  std::vector<std::int16_t> chainTails_;        // per vendor: last record of its chain
  // purchases_[year][vendor index] = the vendor's record of that year's file
  std::array<std::vector<records::PurchaseHistoryRecord>, 3> purchases_;
  // Record k + 1 of INBKET, POTOP, POBODY, INSERIAL at [k - 1].
  std::vector<records::InventoryPurchaseRecord> inventoryPurchases_;
  std::vector<records::PurchaseOrderHeader> orders_;
  std::vector<records::PurchaseOrderLine> orderLines_;
  std::vector<records::SerialNumberRecord> serials_;
  std::vector<InventoryItemFields> items_;
};

}  // namespace company
