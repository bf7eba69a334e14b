// The company builder: the records held in memory, linked as the posting programs link them,
// and written out file by file.
#include "records/company/company_builder.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "lib/date/date_arithmetic.h"
#include "lib/frame/common_functions.h"
#include "lib/index/index_area.h"
#include "records/ledger_order.h"
#include "records/record_bytes.h"

using namespace records;

namespace company {
namespace {

// Takes n modulo 100 and pads with a zero: 7 gives "07" and 100 gives "00". Dates and batch file
// names rely on the fixed width of two.
std::string TwoDigits(int n) {
  std::string s = std::to_string(n % 100);
  return s.size() < 2 ? "0" + s : s;
}

// Trailing blanks go first, so "100" and "100   " both become "   100" and compare as the same
// number in a chain.
std::string Justified(const std::string& number) { return RightJustify(TrimRight(number), 6); }

// Records are written back to back with no separator, so each must already have its file's full
// length. Binary mode keeps bytes that look like line ends unchanged. A stream that failed to open
// stays failed, so the one check after the loop covers that too.
void WriteFile(const std::string& path, const std::vector<std::string>& records) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  for (const std::string& r : records) out.write(r.data(), static_cast<std::streamsize>(r.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

// Builds a record 1 that is blank but for the count, stored as a two-byte integer from byte 1
// (positions count from 1).
std::string CountRecord(std::size_t count, int length) {
  std::string b(length, ' ');
  PutInt16(b, 1, static_cast<std::int16_t>(count));
  return b;
}

// Works on its own copy, so the caller's order stays as it was. The count record goes first, and
// the entries follow in key order.
std::vector<std::string> SortedIndex(std::vector<VendorIndexEntry> entries) {
  // The sort is stable: entries with equal keys keep the order in which they were added.
  std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
    return CompareKeys(a.indexKey, b.indexKey) < 0;
  });
  std::vector<std::string> file = {EncodeIndexCount(static_cast<std::int16_t>(entries.size()))};
  for (const auto& e : entries) file.push_back(e.Encode());
  return file;
}

}  // namespace

// Gives every builder an accounting date and three set-up years from the start. A later
// FiscalYearsAround call replaces them all.
CompanyBuilder::CompanyBuilder(std::string dataDir) : dataDir_(std::move(dataDir)) {
  FiscalYearsAround("910615");
}

CompanyBuilder& CompanyBuilder::Name(const std::string& name) {
  name_ = name;
  return *this;
}

CompanyBuilder& CompanyBuilder::Country(const std::string& countryCode) {
  countryCode_ = countryCode;
  return *this;
}

// With "910615" and firstMonth 1 the years are 90, 91 and 92. With firstMonth 7, June falls before
// the start month, so this year runs from July 90 to June 91 and its last period ends on 910630.
CompanyBuilder& CompanyBuilder::FiscalYearsAround(const std::string& date, int firstMonth) {
  accountingDate_ = date;
  int yy = std::stoi(date.substr(0, 2));
  // The year in which this fiscal year's first period ends.
  int firstYear = std::stoi(date.substr(2, 2)) >= firstMonth ? yy : yy - 1;
  for (int y = 0; y < 3; ++y) {
    FiscalYearRecord& r = years_[y];
    r.raw.clear();
    r.setUpMarker = "@";
    for (int k = 0; k < 12; ++k) {
      int m = (firstMonth - 1 + k) % 12 + 1;
      // Adding 99 steps back one year modulo 100 without going negative, so y = 0 is last year.
      // The division adds a year once the months pass December: from July, k = 6 gives (6 + 6) /
      // 12 = 1.
      int year = (firstYear + 99 + y + (firstMonth - 1 + k) / 12) % 100;
      // The year is passed along with the month because the length of February depends on it.
      int lastDay = GetDaysInMonth(static_cast<std::int16_t>(year), static_cast<std::int16_t>(m));
      r.periodEndDates[k] = TwoDigits(year) + TwoDigits(m) + TwoDigits(lastDay);
    }
  }
  return *this;
}

// The year must be 1 to 3. Call this after FiscalYearsAround, which marks all three years as set
// up again, and before adding invoices, since purchases already recorded for the year are not
// moved.
CompanyBuilder& CompanyBuilder::WithoutFiscalYear(int year) {
  years_[year - 1] = FiscalYearRecord{};
  years_[year - 1].setUpMarker = " ";
  return *this;
}

// Shares one closing record with ExchangeRate. Each sets the marker and leaves the other's fields
// alone, so the two can be called in either order.
CompanyBuilder& CompanyBuilder::ClosedThrough(const std::string& date) {
  closing_.setUpMarker = "@";
  closing_.periodsClosedFlag = "Y";
  closing_.closedThroughDate = date;
  return *this;
}

CompanyBuilder& CompanyBuilder::ExchangeRate(float rate) {
  closing_.setUpMarker = "@";
  closing_.exchangeRate = rate;
  return *this;
}

// The order of the calls is the order of the records in SYSPARAM, and of the division table in the
// shared state.
CompanyBuilder& CompanyBuilder::Division(const std::string& division,
                                         const std::string& divisionName,
                                         const std::string& profitCenter,
                                         const std::string& profitCenterName,
                                         float salesTaxPercent) {
  DivisionRecord d;
  d.divisionCode = division;
  d.divisionName = divisionName;
  d.profitCenterCode = profitCenter;
  d.profitCenterName = profitCenterName;
  d.salesTaxPercent = salesTaxPercent;
  divisions_.push_back(d);
  return *this;
}

// The member starts at -1, which makes Build write the real number of divisions. Zero is a valid
// count to force. FillSharedState does not use this value.
CompanyBuilder& CompanyBuilder::DivisionCount(std::int16_t count) {
  divisionCount_ = count;
  return *this;
}

// The record number counts from 1, and a second call for the same record replaces the account.
CompanyBuilder& CompanyBuilder::SpecialAccount(int record, const std::string& account) {
  specialAccounts_[record] = account;
  return *this;
}

CompanyBuilder& CompanyBuilder::Account(
    const std::string& code, const std::string& name, const std::string& accountType,
    const std::vector<std::pair<std::string, std::string>>& slots,
    const std::string& accountKind) {
  GlAccountRecord a;
  a.accountCode = code;
  a.accountName = name;
  a.accountKind = accountKind;
  a.accountType = accountType;
  // Slots past kBudgetSlots are dropped without an error and get no budget record.
  for (std::size_t s = 0; s < slots.size() && s < kBudgetSlots; ++s) {
    GlBudgetRecord b;
    // The key is the code padded to 6, then division and profit centre as given: "5000", "01",
    // "01" makes "5000  0101". BudgetRecordOf joins its key the same way.
    b.budgetKey = LeftJustify(code, 6) + slots[s].first + slots[s].second;
    budgets_.push_back(b);
    // The pointer is the size after the push because GLBUDGET has no count record: its first
    // budget is record 1. After an account with two slots, the next account's first slot points to
    // record 3.
    a.budgetSlots[s] = {slots[s].first, slots[s].second,
                        static_cast<std::int16_t>(budgets_.size())};
  }
  accounts_.push_back(a);
  return *this;
}

// Adds one element to each of vendors_, indexKeys_ and chainTails_. The three are read by the same
// index, so they must grow together.
CompanyBuilder& CompanyBuilder::Vendor(const VendorFields& fields) {
  VendorRecord v;
  v.vendorCode = LeftJustify(fields.code, 6);
  v.vendorName = fields.name;
  v.addressLine1 = fields.address1;
  v.addressLine2 = fields.address2;
  v.addressLine3 = fields.address3;
  v.postalCode = fields.postalCode;
  v.phoneNumber = RightJustify(TrimRight(fields.phone), 14);
  v.contactName = fields.contact;
  v.discountPercent = fields.discountPercent;
  v.discountDays = fields.discountDays;
  v.netDays = fields.netDays;
  v.dueDayOfMonth = fields.dueDayOfMonth;
  v.currencyCode = fields.currency;
  v.vendorComment = fields.comment;
  v.expenseAccount = fields.expenseAccount;
  v.faxNumber = std::string(14, ' ');
  vendors_.push_back(v);
  // Kept apart from the record because DeletedVendor overwrites the record's code, while the index
  // entry still needs the original.
  indexKeys_.push_back(LeftJustify(fields.code, 6));
  chainTails_.push_back(0);
  return *this;
}

// Goes through Vendor so that the parallel vectors grow, then replaces the whole record. The
// country is read now, so Country must be called earlier to have an effect here.
CompanyBuilder& CompanyBuilder::CashVendor() {
  Vendor({.code = "CASH", .name = "This is a cash vendor.", .currency = countryCode_,
          .netDays = 0});
  vendors_.back() = records::CashVendor(countryCode_);
  return *this;
}

// Once the code is overwritten, VendorIndex no longer finds this vendor by its original code, so
// adding an entry for it throws.
CompanyBuilder& CompanyBuilder::DeletedVendor(const std::string& code) {
  Vendor({.code = code, .name = "Deleted vendor"});
  vendors_.back().vendorCode = kDeletedVendorCode;
  return *this;
}

// Returns the position in the parallel vectors, not a record number. The first match wins if a
// code was added twice.
int CompanyBuilder::VendorIndex(const std::string& code) const {
  std::string key = LeftJustify(code, 6);
  for (std::size_t i = 0; i < vendors_.size(); ++i)
    if (vendors_[i].vendorCode == key) return static_cast<int>(i);
  throw std::invalid_argument("no vendor " + code + " in the company being built");
}

// Stores the entry at the end of the file and threads it into its vendor's chain through
// nextEntry. File order is thus the order of the calls, while chain order follows the invoice and
// reference numbers.
void CompanyBuilder::LinkEntry(LedgerEntry entry) {
  int vi = VendorIndex(entry.vendorCode);
  VendorRecord& vendor = vendors_[vi];
  // Record 1 of APBKET holds the count, so record r is element r - 2.
  auto at = [&](std::int16_t r) -> LedgerEntry& { return entries_[r - 2]; };
  // Entries are linked as they were when posted: a removed one was live then.
  auto step = [&](std::int16_t r) {
    const LedgerEntry& e = at(r);
    if (!e.IsRemoved())
      return NextChainStep(e, ChainOrder::kInvoiceThenReference, entry.invoiceNumber,
                           entry.referenceNumber);
    // Only this copy is changed for the comparison. The stored entry keeps its removed type.
    LedgerEntry posted = e;
    posted.entryType = entry_type::kInvoice;
    return NextChainStep(posted, ChainOrder::kInvoiceThenReference, entry.invoiceNumber,
                         entry.referenceNumber);
  };
  // Entry k is record k + 1; an int16 pointer names no record past 32767.
  if (entries_.size() >= 32766)
    throw std::invalid_argument("APBKET holds at most 32766 entries");
  // The entry is stored before it is linked, so its record number is the new size plus one: the
  // first entry is record 2.
  entries_.push_back(entry);
  auto record = static_cast<std::int16_t>(entries_.size() + 1);
  std::int16_t& tail = chainTails_[vi];
  std::int16_t previous = 0;
  // When the new entry belongs after the tail it is appended without walking the chain, which
  // keeps entries added in order cheap.
  if (tail > 0 && step(tail) == ChainStep::kAfter) {
    previous = tail;
  } else {
    // The last record that answers kAfter becomes the predecessor, and kStop ends the search. If
    // none answers kAfter, previous stays 0 and the entry goes in front of the head.
    for (std::int16_t r = vendor.ledgerHead; r > 0; r = at(r).nextEntry) {
      ChainStep s = step(r);
      if (s == ChainStep::kStop) break;
      if (s == ChainStep::kAfter) previous = r;
    }
  }
  if (vendor.ledgerHead == 0) {
    vendor.ledgerHead = record;
  } else if (previous > 0) {
    // The new entry must take over the successor before the predecessor is redirected, or the rest
    // of the chain would be lost. With chain 2, 3 and new record 4 after 2, 4 points to 3 and then
    // 2 to 4.
    at(record).nextEntry = at(previous).nextEntry;
    at(previous).nextEntry = record;
  } else {
    at(record).nextEntry = vendor.ledgerHead;
    vendor.ledgerHead = record;
  }
  // An entry without a successor is the new end of the chain. One put in front or in the middle
  // leaves the tail as it was.
  if (at(record).nextEntry == 0) tail = record;
  // Removed entries stay in the chain but do not count. The old balance is rounded to cents before
  // adding, so that binary fractions do not build up: -100.00 and a payment of 40.00 leave -60.00.
  if (!entry.IsRemoved()) vendor.vendorBalance = RoundAmount(vendor.vendorBalance, 2) + entry.entryAmount;
}

// The vendor must have been added before, or VendorIndex throws. Currency and payment terms are
// copied from the vendor record as it stands now.
CompanyBuilder& CompanyBuilder::Entry(const EntryFields& fields) {
  LedgerEntry e;
  e.vendorCode = LeftJustify(fields.vendor, 6);
  e.secondVendorCode = e.vendorCode;
  e.division = fields.division;
  e.profitCenter = fields.profitCenter;
  e.currencyCode = vendors_[VendorIndex(fields.vendor)].currencyCode;
  // An empty date takes the accounting date set at this moment, so a later FiscalYearsAround does
  // not move the entry.
  e.entryDate = fields.date.empty() ? accountingDate_ : fields.date;
  e.entryType = fields.type;
  e.invoiceNumber = Justified(fields.invoice);
  e.referenceNumber = Justified(fields.reference);
  e.entryAmount = fields.amount;
  e.entryDescription = fields.description;
  e.discountTaken = fields.discount;
  e.purchaseOrderNumber = fields.purchaseOrder;
  const VendorRecord& v = vendors_[VendorIndex(fields.vendor)];
  e.discountPercent = v.discountPercent;
  e.discountDays = v.discountDays;
  e.netDays = v.netDays;
  e.dueDayOfMonth = v.dueDayOfMonth;
  LinkEntry(e);
  return *this;
}

CompanyBuilder& CompanyBuilder::Invoice(const std::string& vendor, const std::string& invoice,
                                        const std::string& date, double amount) {
  Entry({.vendor = vendor, .type = entry_type::kInvoice, .invoice = invoice, .date = date,
         .amount = -amount});
  // The purchase is added with a positive sign, opposite to the entry. A date after the last
  // period end gives period 0: the entry is then linked, but no purchase is recorded.
  if (int period = PeriodOf(date); period > 0) Purchase(vendor, period, amount);
  return *this;
}

// The check number is stored as the reference. The positive amount offsets the negative invoice in
// the balance, and purchase history is not touched.
CompanyBuilder& CompanyBuilder::Payment(const std::string& vendor, const std::string& invoice,
                                        const std::string& check, const std::string& date,
                                        double amount) {
  return Entry({.vendor = vendor, .type = entry_type::kPayment, .invoice = invoice,
                .reference = check, .date = date, .amount = amount});
}

CompanyBuilder& CompanyBuilder::CheckForm(const records::CheckForm& form) {
  checkForm_ = form;
  return *this;
}

// Periods run from 1 to 36 over the three years. Period 18 gives year index (18 - 1) / 12 = 1 and
// period 18 - 12 = 6, the sixth period of this year.
CompanyBuilder& CompanyBuilder::Purchase(const std::string& vendor, int period, double amount) {
  int vi = VendorIndex(vendor);
  int year = (period - 1) / 12;
  auto add = [&](int y, int p) {
    // A year that is not set up has no purchase file, so the amount is dropped for that year.
    if (!years_[y].IsSetUp()) return;
    VendorRecord& v = vendors_[vi];
    // This is a reference into the vendor record, so assigning it below links the vendor to its
    // new history record.
    std::int16_t& pointer = v.PurchaseRecord(y + 1);
    // Zero means the vendor has no record in this year's file yet. Record 1 is the count, so the
    // first history record gets pointer 2 and sits at element 0.
    if (pointer == 0) {
      PurchaseHistoryRecord r;
      r.vendorCode = r.secondVendorCode = v.vendorCode;
      purchases_[y].push_back(r);
      pointer = static_cast<std::int16_t>(purchases_[y].size() + 1);
    }
    PurchaseHistoryRecord& r = purchases_[y][pointer - 2];
    // Period 0 stands for the total carried from the year before.
    double& slot = p == 0 ? r.previousYearTotal : r.periodPurchases[p - 1];
    slot = RoundAmount(slot, 2) + amount;
  };
  add(year, period - 12 * year);
  // The same amount also goes into the following year's previous-year total, so the two files
  // agree. Next year has no successor here.
  if (year < 2) add(year + 1, 0);
  return *this;
}

// Finds the first period end not before the date: "910610" with calendar years stops at 910630 and
// gives 12 + 5 + 1 = 18. Period starts are not checked, so a date before the first set-up year
// gets that year's first period. Zero means the date is past the last end.
int CompanyBuilder::PeriodOf(const std::string& date) const {
  for (int y = 0; y < 3; ++y) {
    if (!years_[y].IsSetUp()) continue;
    for (int p = 0; p < 12; ++p)
      if (CompareKeys(date, years_[y].periodEndDates[p]) <= 0) return 12 * y + p + 1;
  }
  return 0;
}

std::array<std::string, 3> CompanyBuilder::YearCodes() const {
  std::array<std::string, 3> codes;
  for (int y = 0; y < 3; ++y) codes[y] = years_[y].IsSetUp() ? years_[y].YearCode() : "";
  return codes;
}

// The first vendor is record 2, after the control record. An unknown code throws here, while the
// account and budget look-ups return 0.
std::int16_t CompanyBuilder::VendorRecordOf(const std::string& code) const {
  return static_cast<std::int16_t>(VendorIndex(code) + 2);
}

std::int16_t CompanyBuilder::AccountRecordOf(const std::string& code) const {
  for (std::size_t i = 0; i < accounts_.size(); ++i)
    if (accounts_[i].accountCode == LeftJustify(code, 6)) return static_cast<std::int16_t>(i + 2);
  return 0;
}

// Budgets count from record 1, so the result is i + 1 and not i + 2. Division and profit centre
// must be given exactly as in Account, since they are not padded.
std::int16_t CompanyBuilder::BudgetRecordOf(const std::string& code, const std::string& division,
                                            const std::string& profitCenter) const {
  std::string key = LeftJustify(code, 6) + division + profitCenter;
  for (std::size_t i = 0; i < budgets_.size(); ++i)
    if (budgets_[i].budgetKey == key) return static_cast<std::int16_t>(i + 1);
  return 0;
}

// Reads the builder's memory and not the files, so it works before Build and reflects the calls
// made so far.
void CompanyBuilder::FillSharedState(SharedState& s) const {
  s.dataDrive = "";
  s.dataDirectory = dataDir_;
  s.countryCode = countryCode_;
  s.companyName = name_;
  s.accountingDate = accountingDate_;
  s.accountDigits = 6;
  std::string* texts[] = {&s.lastFiscalYear, &s.thisFiscalYear, &s.nextFiscalYear};
  for (int y = 0; y < 3; ++y) {
    bool setUp = years_[y].IsSetUp();
    *texts[y] = setUp ? years_[y].Encode() : "";
    // The table counts years and periods from 1. Years not set up are filled with empty text, so
    // nothing from an earlier use of the state remains.
    for (int p = 1; p <= 12; ++p) s.periodEndTable[y + 1][p] = setUp ? years_[y].periodEndDates[p - 1] : "";
  }
  s.currentPeriod = static_cast<std::int16_t>(PeriodOf(accountingDate_));
  s.exchangeRate = closing_.exchangeRate;
  // The table takes 34 divisions at most. Any further ones are still written to SYSPARAM.
  s.divisionCount = static_cast<std::int16_t>(std::min<std::size_t>(divisions_.size(), 34));
  for (int k = 1; k <= 34; ++k)
    s.divisionTable[k] = k <= s.divisionCount ? divisions_[k - 1].Encode() : "";
}

// Writes each file whole and leaves the builder's records unchanged, so it can be called again
// after more additions. Files that are not due, such as those of a year not set up, are neither
// written nor deleted.
void CompanyBuilder::Build() {
  namespace fs = std::filesystem;
  fs::create_directories(dataDir_);
  auto path = [&](const std::string& name) { return dataDir_ + "/" + name + ".RND"; };

  ParameterCountRecord count;
  count.divisionCount =
      divisionCount_ >= 0 ? divisionCount_ : static_cast<std::int16_t>(divisions_.size());
  std::string companyRecord(kSystemParameterRecordLength, ' ');
  PutText(companyRecord, 1, 31, "@" + name_);
  // The position is the record number: count 1, company 2, fiscal years 3 to 5, closing 6 and
  // divisions from 7. The order of the pushes must therefore stay.
  std::vector<std::string> sysparam = {count.Encode(), companyRecord};
  for (const auto& y : years_) sysparam.push_back(y.Encode());
  sysparam.push_back(closing_.Encode());
  for (const auto& d : divisions_) sysparam.push_back(d.Encode());
  if (checkForm_) {
    // Fills the gap after the divisions with blank records, so the form's records land at their
    // fixed numbers. The constants count from 1, hence the - 1 below.
    sysparam.resize(sysparam::kCheckFormBlankStockB, std::string(kSystemParameterRecordLength, ' '));
    const records::CheckForm& f = *checkForm_;
    sysparam[sysparam::kCheckFormHeader - 1] = f.header.Encode();
    sysparam[sysparam::kCheckFormDetail - 1] = f.detail.Encode();
    sysparam[sysparam::kCheckFormMessage - 1] = f.message.Encode();
    sysparam[sysparam::kCheckFormLabels - 1] = f.labels.Encode();
    sysparam[sysparam::kCheckFormSummary - 1] = f.summary.Encode();
    sysparam[sysparam::kCheckFormBlankStockA - 1] = f.blankStock.EncodeFirst();
    sysparam[sysparam::kCheckFormBlankStockB - 1] = f.blankStock.EncodeSecond();
  }
  WriteFile(path("SYSPARAM"), sysparam);

  // The map is ordered, so its last key is the highest record asked for. At least 31 records are
  // written, and unused numbers get a blank marker: an account at 40 makes 40 records.
  int lastSpecial = specialAccounts_.empty() ? 1 : specialAccounts_.rbegin()->first;
  std::vector<std::string> special;
  for (int r = 1; r <= std::max(lastSpecial, 31); ++r) {
    SpecialAccountRecord s;
    auto found = specialAccounts_.find(r);
    s.setUpMarker = found != specialAccounts_.end() ? "@" : " ";
    s.specialAccount = found != specialAccounts_.end() ? found->second : "";
    special.push_back(s.Encode());
  }
  WriteFile(path("GLSPACCT"), special);

  std::vector<VendorIndexEntry> accountIndex;
  std::vector<std::string> accountFile = {CountRecord(accounts_.size(), kGlAccountRecordLength)};
  for (std::size_t i = 0; i < accounts_.size(); ++i) {
    // Accounts stay in the order added and only the index is sorted, so the pointer i + 2 remains
    // right after sorting.
    accountIndex.push_back({accounts_[i].accountCode, static_cast<std::int16_t>(i + 2)});
    accountFile.push_back(accounts_[i].Encode());
  }
  WriteFile(path("GLINDEX"), SortedIndex(accountIndex));
  WriteFile(path("GLACCTS"), accountFile);
  std::vector<std::string> budgetFile;
  for (const auto& b : budgets_) budgetFile.push_back(b.Encode());
  WriteFile(path("GLBUDGET"), budgetFile);

  VendorControlRecord control;
  // Counts deleted vendors too, since they still occupy records. activeVendors leaves them out.
  control.recordsUsed = static_cast<std::int16_t>(vendors_.size());
  std::vector<VendorIndexEntry> vendorIndex;
  // Holds the place of record 1, which can be encoded only after the loop has counted the active
  // vendors.
  std::vector<std::string> vendorFile = {""};
  for (std::size_t i = 0; i < vendors_.size(); ++i) {
    const VendorRecord& v = vendors_[i];
    auto record = static_cast<std::int16_t>(i + 2);
    if (v.IsDeleted()) {
      // A deleted vendor stays in the index under its original code with a negative pointer: the
      // third vendor, in record 4, gets -4.
      vendorIndex.push_back({indexKeys_[i], static_cast<std::int16_t>(-record)});
    } else {
      vendorIndex.push_back({v.vendorCode, record});
      ++control.activeVendors;
    }
    vendorFile.push_back(v.Encode());
  }
  vendorFile[0] = control.Encode();
  WriteFile(path("APVEND"), vendorFile);
  WriteFile(path("APINDEX"), SortedIndex(vendorIndex));
  // Written with a count of zero, because all vendors are already in the sorted APINDEX.
  WriteFile(path("APOVER"), {EncodeIndexCount(0)});

  std::vector<std::string> ledger = {EncodeLedgerCount(static_cast<std::int16_t>(entries_.size()),
                                                       std::string(kLedgerRecordLength, ' '))};
  for (const auto& e : entries_) ledger.push_back(e.Encode());
  WriteFile(path("APBKET"), ledger);

  // A set-up year gets its file even without purchases, and then it holds only the count record.
  for (int y = 0; y < 3; ++y) {
    if (!years_[y].IsSetUp()) continue;
    std::vector<std::string> history = {EncodePurchaseHistoryCount(
        static_cast<std::int16_t>(purchases_[y].size()))};
    for (const auto& r : purchases_[y]) history.push_back(r.Encode());
    WriteFile(path("APPURC" + years_[y].YearCode()), history);
  }
  for (const auto& [name, records] : InventoryFiles()) WriteFile(path(name), records);

  // Without employees neither payroll file is written.
  if (!employees_.empty()) {
    std::vector<VendorIndexEntry> employeeIndex;
    std::vector<std::string> employeeFile = {CountRecord(employees_.size(), 300)};
    for (std::size_t i = 0; i < employees_.size(); ++i) {
      const auto& [code, name] = employees_[i];
      // Looked up by the code as keyed, so a code added through both Employee and DeletedEmployee
      // is treated as deleted in both records.
      const bool deleted = deletedEmployees_.count(code) > 0;
      std::string record(300, ' ');
      // The record carries the deletion marker in place of the code, while the index entry below
      // keeps the original code.
      PutText(record, 1, 6, deleted ? std::string(kDeletedVendorCode) : code);
      PutText(record, 7, 30, name);
      employeeFile.push_back(record);
      auto number = static_cast<std::int16_t>(i + 2);
      employeeIndex.push_back({LeftJustify(code, 6), deleted ? static_cast<std::int16_t>(-number) : number});
    }
    WriteFile(path("PREMPMAS"), employeeFile);
    WriteFile(path("PREMPINX"), SortedIndex(employeeIndex));
  }
  // Only periods that were given lines have an entry in the map, so the others get no batch file.
  // Period 7 is written to GLBKET07.
  for (const auto& [period, lines] : batchLines_) {
    GlBatchHeaderRecord header;
    header.entryCount = static_cast<std::int32_t>(lines.size());
    std::vector<std::string> batch = {header.Encode()};
    for (const GlBatchRecord& line : lines) batch.push_back(line.Encode());
    WriteFile(path("GLBKET" + TwoDigits(period)), batch);
  }
}

CompanyBuilder& CompanyBuilder::Employee(const std::string& code, const std::string& name) {
  employees_.emplace_back(code, name);
  return *this;
}

// The code goes into the set and the employee is added as usual with a blank name. Build brings
// the two together.
CompanyBuilder& CompanyBuilder::DeletedEmployee(const std::string& code) {
  deletedEmployees_.insert(code);
  return Employee(code, "");
}

// The first line for a period creates its list. Batch lines stand alone: they change neither
// vendor balances nor purchase history.
CompanyBuilder& CompanyBuilder::BatchLine(int period, const GlBatchRecord& line) {
  batchLines_[period].push_back(line);
  return *this;
}

}  // namespace company
