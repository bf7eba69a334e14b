// Random postings of every policy: batches sum to zero, period chains and vendor chains visit
// each of their records once, and every vendor's balance equals its chain's sum.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <set>

#include "lib/frame/common_functions.h"
#include "records/batch_posting.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

class PostingProperties : public CompanyTest {};

TEST_F(PostingProperties, RandomBatchesOfEveryPolicySumToZeroAndChainEveryEntryOnce) {
  // Accounts 1000 and 5000 have budgets in divisions 01 and 02, and 2000 only in 01. The lines
  // below draw on just these combinations.
  company.Account("1000", "Bank", "B", {{"01", "01"}, {"02", "01"}})
      .Account("2000", "Payables", "B", {{"01", "01"}})
      .Account("5000", "Supplies", "I", {{"01", "01"}, {"02", "01"}});
  Build();
  OpenPostingFiles(14);
  // The seed is fixed, so each run makes the same postings and a failure can be repeated.
  std::mt19937 rng(42);
  const JournalPolicy policies[] = {PurchaseJournalPolicy(), GeneralJournalPolicy(),
                                    PaymentDisbursementPolicy(), ManualDisbursementPolicy(),
                                    PreparationDisbursementPolicy()};
  for (int round = 0; round < 60; ++round) {
    // Sixty rounds over five policies give each policy twelve batches.
    const JournalPolicy& policy = policies[round % 5];
    BatchPosting p;
    // Every batch goes to period 14, which is why the chains are followed from that period alone
    // further down.
    p.period = 14;
    p.vendorCode = "ACME  ";
    std::vector<BatchLine> lines;
    double sum = 0;
    int n = 1 + static_cast<int>(rng() % 4);
    for (int i = 0; i < n; ++i) {
      // Amounts run from 0.01 to 1000.00, never zero.
      double amount = (1 + rng() % 100000) / 100.0;
      // Rounding after each addition keeps the sum in whole cents, so the credit line matches the
      // debit lines exactly.
      sum = RoundAmount(sum + amount, 2);
      BatchLine l;
      l.line = {rng() % 2 ? "5000" : "1000", "ACME   inv    100", rng() % 2 ? "01" : "02", "01",
                amount, "D"};
      lines.push_back(l);
    }
    BatchLine credit;
    bool asStored = policy.sign == AmountSign::kAsStored;
    // A policy that stores amounts as given needs the credit already negative. For the others the
    // credit is passed as a positive sum, and the side "C" has to turn its sign during posting;
    // otherwise the total below would not be zero.
    credit.line = {"2000", "ACME   batch processing.", "01", "01", asStored ? -sum : sum, "C"};
    lines.push_back(credit);
    PostBatch(policy, p, lines);
  }
  GlBatchHeaderRecord h = BatchHeader();
  double total = 0;
  std::map<std::string, std::set<std::int32_t>> byKey;
  // Batch record 1 is the header, so the entries run from record 2 to entryCount + 1.
  for (std::int32_t r = 2; r <= h.entryCount + 1; ++r) {
    GlBatchRecord line = Written(r);
    total += line.lineAmount;
    // The records are grouped by key straight from the file, without the links, to have something
    // independent to check the chains against.
    byKey[line.batchKey].insert(r);
  }
  EXPECT_NEAR(total, 0, 1e-6);
  for (const auto& [key, recordsOfKey] : byKey) {
    // The key is six characters of account, two of division and two of profit center.
    GlBudgetRecord b = Budget(key.substr(0, 6), key.substr(6, 2), key.substr(8, 2));
    std::set<std::int32_t> visited;
    // The chain starts at the period's first entry and ends at a pointer of 0. An entry met twice
    // fails at once, as the loop would otherwise not end.
    for (std::int32_t r = b.periods[14].firstBatchEntry; r > 0; r = Written(r).nextBatchEntry)
      ASSERT_TRUE(visited.insert(r).second) << "a cycle in the chain of " << key;
    // Equal sets mean that no entry of the key was left out and none of another key was linked in.
    EXPECT_EQ(visited, recordsOfKey) << key;
  }
}

TEST_F(PostingProperties, RandomLedgerPostingsKeepEveryChainWholeAndEveryBalanceItsSum) {
  const char* codes[] = {"ACME", "BOLT", "CRANE"};
  for (const char* c : codes) company.Vendor({.code = c, .name = c});
  Build();
  OpenPostingFiles(14);
  std::mt19937 rng(7);
  for (int i = 0; i < 300; ++i) {
    std::string code = codes[rng() % 3];
    std::int16_t vr = company.VendorRecordOf(code);
    VendorRecord v = Vendor(code);
    LedgerEntry e;
    e.vendorCode = e.secondVendorCode = LeftJustify(code, 6);
    bool debitNote = rng() % 5 == 0;
    // Invoice numbers are multiples of 7 from 0 to 273. With so few of them many postings share a
    // number, which tests the order among equals.
    e.invoiceNumber = debitNote ? " DEBIT" : RightJustify(std::to_string(rng() % 40 * 7), 6);
    e.referenceNumber = RightJustify(std::to_string(rng() % 9), 6);
    e.entryType = static_cast<std::int16_t>(1 + rng() % 5);
    // Amounts lie between -100.00 and 100.00. The cast to int comes before the subtraction,
    // because the generator's unsigned values would wrap below zero.
    e.entryAmount = (static_cast<int>(rng() % 20001) - 10000) / 100.0;
    ChainOrder order = rng() % 2 ? ChainOrder::kInvoiceThenReference : ChainOrder::kInvoiceOnly;
    // About half of the debit notes name their own reference as the note to link behind, and the
    // rest go through the ordinary order.
    ChainQuery q{order, e.invoiceNumber, e.referenceNumber, InvoiceExistence::kPosting,
                 debitNote && rng() % 2 ? e.referenceNumber : ""};
    ChainPosition at = WalkLedgerChain(v.ledgerHead, q);
    v.vendorBalance = RoundAmount(v.vendorBalance, 2) + e.entryAmount;
    // A result of 0 would be a refused entry, and the record numbers used below rest on every
    // posting being stored.
    ASSERT_GT(InsertLedgerEntry(vr, v, e, at.insertAfter), 0);
    if (rng() % 10 == 0) {  // the utilities remove an entry now and then
      // After round i the ledger has i + 1 entries in records 2 to i + 2, and this picks one of
      // them.
      std::int16_t r = static_cast<std::int16_t>(2 + rng() % (i + 1));
      LedgerEntry removed = Entry(r);
      // An entry already removed is left alone, or its amount would be taken off the balance
      // twice.
      if (!removed.IsRemoved()) {
        // The entry's owner may be another vendor than the one just posted to. It is read from the
        // file here, so that a balance stored a moment ago is not lost.
        VendorRecord owner = Vendor(TrimRight(removed.vendorCode));
        owner.vendorBalance = RoundAmount(owner.vendorBalance, 2) - removed.entryAmount;
        platform::PutRecord(kVendorFile, company.VendorRecordOf(TrimRight(removed.vendorCode)),
                            owner.Encode());
        // Removal only changes the type. The entry keeps its link and its place, so the chain
        // behind it stays reachable.
        removed.entryType = entry_type::kRemoved;
        platform::PutRecord(kVendorLedgerFile, r, removed.Encode());
      }
    }
  }
  int count = GetInt16(Record(kVendorLedgerFile, 1), 1);
  for (const char* c : codes) {
    std::set<std::int16_t> expected;
    // The expected set comes from the vendor codes in the file and includes removed entries, hence
    // the matching argument in the walk below.
    for (int r = 2; r <= count + 1; ++r)
      if (Entry(r).vendorCode == LeftJustify(c, 6)) expected.insert(static_cast<std::int16_t>(r));
    std::vector<std::int16_t> chain = ChainRecords(Vendor(c).ledgerHead, true);
    EXPECT_EQ(std::set<std::int16_t>(chain.begin(), chain.end()), expected) << c;
    // The set comparison above hides duplicates, so the lengths are compared too.
    EXPECT_EQ(chain.size(), expected.size()) << c << ": an entry visited twice";
    EXPECT_NEAR(Vendor(c).vendorBalance, VendorLedgerBalance(Vendor(c).ledgerHead), 1e-6) << c;
  }
}

}  // namespace
