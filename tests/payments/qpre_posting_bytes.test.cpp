// QPRE's posting run whole through quorun, its files checked byte for byte against what it
// must write: the new entries of the vendor ledger laid on the entries they follow, the
// vendors' balances, the check-number slot, and the "CD" lines of the period's batch. Every
// byte a posting does not write stays as it was.
#include <gtest/gtest.h>

#include <cstring>

#include "records/company/company_check.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "tests/payments/qpre_run.h"
#include "tests/posting/posting_fixture.h"

using namespace records;

namespace {

// A record built field by field at the positions of its layout.
struct Bytes {
  std::string rec;
  Bytes& T(int pos, std::string_view text) {
    PutText(rec, pos, static_cast<int>(text.size()), text);
    return *this;
  }
  Bytes& I(int pos, std::int16_t v) {
    PutInt16(rec, pos, v);
    return *this;
  }
  Bytes& L(int pos, std::int32_t v) {
    PutInt32(rec, pos, v);
    return *this;
  }
  Bytes& S(int pos, float v) {
    PutSingle(rec, pos, v);
    return *this;
  }
  Bytes& D(int pos, double v) {
    PutDouble(rec, pos, v);
    return *this;
  }
};

std::string Record(const std::string& file, int length, int record) {
  std::size_t at = static_cast<std::size_t>(length) * (record - 1);
  return at < file.size() ? file.substr(at, static_cast<std::size_t>(length)) : std::string();
}

// Where two records part, for the failure message.
std::string FirstDifference(const std::string& a, const std::string& b) {
  for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return "first difference at byte " + std::to_string(i + 1);
  return a.size() == b.size() ? "equal" : "lengths differ";
}

void ExpectRecord(const std::string& file, int length, int record, const std::string& expected,
                  const std::string& what) {
  std::string actual = Record(file, length, record);
  EXPECT_EQ(actual, expected) << what << " (record " << record << "): "
                              << FirstDifference(actual, expected);
}

void AddCompany(company::CompanyBuilder& c) {
  c.FiscalYearsAround("910615")
      .Division("01", "Main", "01", "Main")
      .Account("1000", "Bank", "B", {{"01", "01"}})
      .Account("2000", "Accounts payable", "B", {{"01", "01"}})
      .Account("4900", "Discounts", "I", {{"01", "01"}})
      .SpecialAccount(2, "1000")
      .SpecialAccount(5, "2000")
      .SpecialAccount(6, "4900")
      .Vendor({.code = "ACME", .name = "Acme", .netDays = 30})
      .Vendor({.code = "BOLT", .name = "Bolt", .discountPercent = 2, .discountDays = 10,
               .netDays = 30})
      .Invoice("ACME", "100", "910501", 100)
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "DN1", .date = "910502", .amount = 30})
      .Invoice("BOLT", "7", "910510", 40)
      .Invoice("BOLT", "9", "910601", 250);
}

// The whole vendor file, the accounting date for both dates, the next check number; the grid
// as proposed (ACME: 70.00 cash and the note's 30.00 on invoice 100; BOLT: 40.00 on invoice
// 7, 245.00 and a 5.00 discount on invoice 9); posted, the checks printed by the computer.
TEST(QprePosting, TheFilesAreWrittenByteForByte) {
  QpstScenario run("qpre-bytes", QpreProgram());
  AddCompany(run.company);
  run.Build("5");
  auto before = DataFiles(run.DataDir().string());
  ASSERT_EQ(run.Run("{Enter}{Enter}{Enter}{Enter}{Enter}{Enter}Y{F10}Y3YY{snap done}", "QPRE"), 0)
      << run.Snap("done");
  auto after = DataFiles(run.DataDir().string());
  for (const std::string& f : company::PostingInvariantFailures(run.DataDir().string()))
    ADD_FAILURE() << f;

  // The ledger: records 2-5 the company's entries (ACME's invoice 100 and note DN1, BOLT's
  // invoices 7 and 9); six new entries follow in the order of the rows, each linked by its
  // record after the last entry of its invoice (a note's use after the note).
  const std::string& ledgerBefore = before["APBKET.RND"];
  const std::string& ledger = after["APBKET.RND"];
  ASSERT_EQ(ledger.size(), static_cast<std::size_t>(kLedgerRecordLength) * 11);
  auto entry = [&](int record) { return Bytes{Record(ledgerBefore, kLedgerRecordLength, record)}; };
  // A new entry laid over the entry it was made from: A/P division 01, no profit centre, the
  // check date, no purchase order, the vendor's terms.
  auto payment = [&](int from, std::int16_t type, const std::string& reference, double amount,
                     const std::string& description, double discount, std::int16_t next,
                     float percent, std::int16_t discountDays) {
    return entry(from)
        .T(13, "01").T(15, "  ").T(20, "910615").I(26, type).T(34, "       ").T(41, reference)
        .D(47, amount).D(55, 0).T(63, description).T(93, "   ").D(96, discount).I(104, next)
        .S(106, percent).I(110, discountDays).I(112, 30).I(114, 0)
        .rec;
  };
  std::string blank30(30, ' ');
  ExpectRecord(ledger, kLedgerRecordLength, 1, Bytes{Record(ledgerBefore, kLedgerRecordLength, 1)}.I(1, 10).T(3, "    ").rec, "count");
  // ACME: 100 -> payment -> debit applied -> DN1 -> its use.
  ExpectRecord(ledger, kLedgerRecordLength, 2, entry(2).I(104, 6).rec, "ACME invoice 100");
  ExpectRecord(ledger, kLedgerRecordLength, 6, payment(2, 2, "     1", 70, blank30, 0, 7, 0, 0), "ACME payment");
  ExpectRecord(ledger, kLedgerRecordLength, 7,
               payment(2, 3, "     1", 30, "DEBIT APPLIED WITH CK#      1", 0, 3, 0, 0),
               "ACME debit applied");
  ExpectRecord(ledger, kLedgerRecordLength, 3, entry(3).I(104, 8).rec, "ACME note DN1");
  ExpectRecord(ledger, kLedgerRecordLength, 8, payment(3, 4, "   DN1", -30, blank30, 0, 0, 0, 0),
               "ACME note's use");
  // BOLT: 7 -> payment; 9 -> payment -> discount.
  ExpectRecord(ledger, kLedgerRecordLength, 4, entry(4).I(104, 9).rec, "BOLT invoice 7");
  ExpectRecord(ledger, kLedgerRecordLength, 9, payment(4, 2, "     2", 40, blank30, 0, 5, 2, 10), "BOLT payment of 7");
  ExpectRecord(ledger, kLedgerRecordLength, 5, entry(5).I(104, 10).rec, "BOLT invoice 9");
  ExpectRecord(ledger, kLedgerRecordLength, 10, payment(5, 2, "     2", 245, blank30, 5, 11, 2, 10), "BOLT payment of 9");
  ExpectRecord(ledger, kLedgerRecordLength, 11,
               payment(5, 3, "     2", 5, "DISCOUNT TAKEN $ 5", 0, 0, 2, 10), "BOLT discount on 9");

  // The vendors: only the balances change; the slot of bank 1 holds the last check, 2.
  const std::string& vendorsBefore = before["APVEND.RND"];
  std::string vendors = vendorsBefore;
  auto rewrite = [&](int record, const std::string& bytes) {
    vendors.replace(static_cast<std::size_t>(kVendorRecordLength) * (record - 1), bytes.size(), bytes);
  };
  rewrite(1, Bytes{Record(vendorsBefore, kVendorRecordLength, 1)}.S(5, 2).rec);
  for (const char* code : {"ACME", "BOLT"}) {
    int record = run.company.VendorRecordOf(code);
    rewrite(record, Bytes{Record(vendorsBefore, kVendorRecordLength, record)}.D(226, 0).rec);
  }
  EXPECT_EQ(after["APVEND.RND"], vendors);

  // The batch of period 18, empty before: per vendor its bank lines (cash credited, with the
  // discount and debit turned), its discount line and its accounts-payable line; the posting
  // and "CD" journal counters raised once per vendor; each line linked by its record to the
  // next line of its account; the lines without an item carry the reference "000000".
  const std::string& batch = after["GLBKET18.RND"];
  ASSERT_EQ(batch.size(), static_cast<std::size_t>(kGlBatchRecordLength) * 7);
  EXPECT_EQ(before["GLBKET18.RND"], "");
  ExpectRecord(batch, kGlBatchRecordLength, 1,
               Bytes{std::string(kGlBatchRecordLength, ' ')}
                   .L(1, 6).S(5, 2).S(9, 0).S(13, 0).S(17, 0).S(21, 0).S(25, 2).S(29, 0).rec,
               "batch header");
  struct Line {
    const char* key;
    double amount;
    const char* description;
    const char* vendor;
    float journal;
    const char* invoice;
    const char* check;
    double discount;
    const char* reference;
    double original, debit;
    std::int32_t next;
  } lines[] = {
      {"1000  0101", -70, "ACME   inv    100", "ACME  ", 1, "   100", "     1", 0.0, "050191", 100, -30, 4},
      {"2000  0101", 70, "ACME   batch processing.", "ACME  ", 1, "      ", "     1", 0.0, "000000", 0, 0.0, 7},
      {"1000  0101", -40, "BOLT   inv      7", "BOLT  ", 2, "     7", "     2", 0.0, "051091", 40, 0.0, 5},
      {"1000  0101", -245, "BOLT   inv      9", "BOLT  ", 2, "     9", "     2", -5, "060191", 250, 0.0, 0},
      {"4900  0101", -5, "BOLT   inv      9", "BOLT  ", 2, "     9", "     2", 0.0, "000000", 0, 0.0, 0},
      {"2000  0101", 290, "BOLT   batch processing.", "BOLT  ", 2, "      ", "     2", 0.0, "000000", 0, 0.0, 0},
  };
  int record = 2;
  for (const Line& l : lines) {
    std::string description = std::string(l.description) + std::string(30 - std::strlen(l.description), ' ');
    Bytes expected{std::string(kGlBatchRecordLength, ' ')};
    expected.T(1, l.key).T(11, "U ").T(13, "AP").T(15, "910615").S(21, l.journal).D(25, l.amount)
        .T(33, description).T(63, std::string(l.vendor) + "N     ").T(75, "CD").S(77, l.journal)
        .T(81, l.invoice).T(87, l.check).I(93, 2).D(95, l.discount).T(103, l.reference)
        .D(109, l.original).D(117, l.debit).D(125, 0).D(133, 0).L(151, l.next);
    ExpectRecord(batch, kGlBatchRecordLength, record++, expected.rec, description);
  }
}

}  // namespace
