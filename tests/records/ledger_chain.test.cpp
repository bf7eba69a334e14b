// The vendor ledger chain: both insertion rules, the link order, look-ups and balances.
#include "records/ledger_chain.h"

#include <gtest/gtest.h>

#include "lib/frame/common_functions.h"
#include "platform/files/file_system.h"
#include "records/record_bytes.h"
#include "tests/records/company_fixture.h"

using namespace records;

namespace {

// Fixture with one vendor, ACME, whose chain the tests build through Post and read back through
// Chain. Both start from the vendor record on file, so what one posting stored is what the next
// one sees. Entries added to company before Build are in the files from the start, and tests that
// post also need OpenPostingFiles after Build.
class LedgerChain : public CompanyTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, as the vendor is added to the company it prepares. Nothing is
    // built yet, so a test can still add entries of its own.
    CompanyTest::SetUp();
    company.Vendor({.code = "ACME", .name = "Acme"});
  }

  // Posts one entry the way QPST does: walk, then insert and link.
  std::int16_t Post(const std::string& invoice, std::int16_t type = entry_type::kInvoice,
                    const std::string& reference = "", double amount = -1,
                    ChainOrder order = ChainOrder::kInvoiceThenReference,
                    const std::string& debitNoteUse = "") {
    // The vendor is read anew for each posting, because the posting before may have moved the
    // chain's head and changed the balance.
    VendorRecord v = Vendor("ACME");
    LedgerEntry e;
    e.vendorCode = e.secondVendorCode = "ACME  ";
    e.entryType = type;
    // Right-justified in six characters, numbers compare as text in numeric order: "   100" comes
    // before "   200". An empty reference becomes six blanks, which Chain leaves out.
    e.invoiceNumber = RightJustify(invoice, 6);
    e.referenceNumber = RightJustify(reference, 6);
    e.entryAmount = amount;
    // The walk only looks for the place; the entry is written by the insertion below. The
    // debit-note number is passed on just when given, as an empty text means an ordinary posting.
    ChainPosition at = WalkLedgerChain(
        v.ledgerHead, {order, e.invoiceNumber, e.referenceNumber, InvoiceExistence::kPosting,
                       debitNoteUse.empty() ? "" : RightJustify(debitNoteUse, 6)});
    // The balance must be changed before the insertion, which stores this vendor record along with
    // the new head.
    v.vendorBalance = RoundAmount(v.vendorBalance, 2) + amount;
    // Gives the new entry's record number, or 0 when the ledger has no room for it.
    return InsertLedgerEntry(company.VendorRecordOf("ACME"), v, e, at.insertAfter);
  }

  // The chain as "invoice/reference" texts, removed entries marked "x".
  std::vector<std::string> Chain() {
    std::vector<std::string> out;
    // The second argument asks for removed entries too; without it the walk leaves them out.
    for (std::int16_t r : ChainRecords(Vendor("ACME").ledgerHead, true)) {
      LedgerEntry e = Entry(r);
      // Leading blanks are cut, so " DEBIT" shows as "DEBIT". The invoice number must not be all
      // blank, or substr would throw.
      out.push_back(TrimRight(e.invoiceNumber.substr(e.invoiceNumber.find_first_not_of(' '))) +
                    (e.referenceNumber == "      " ? "" : "/" + TrimRight(e.referenceNumber.substr(
                                                              e.referenceNumber.find_first_not_of(' ')))) +
                    (e.IsRemoved() ? "x" : ""));
    }
    return out;
  }
};

TEST_F(LedgerChain, InvoicesChainInNumberOrderWithTheHeadOnTheLowest) {
  Build();
  OpenPostingFiles(14);
  Post("200");
  std::int16_t hundred = Post("100");
  Post("150");
  EXPECT_EQ(Chain(), (std::vector<std::string>{"100", "150", "200"}));
  // 200 was posted first and headed the chain, so posting 100 must also have moved the vendor's
  // pointer to the new record.
  EXPECT_EQ(Vendor("ACME").ledgerHead, hundred);
  // An entry with an invoice number already in the chain goes after the one that is there, so the
  // invoice stays in front of its adjustment.
  Post("100", entry_type::kDebitAdjustment, "", 25);  // an adjustment of invoice 100
  EXPECT_EQ(Chain(), (std::vector<std::string>{"100", "100", "150", "200"}));
  EXPECT_EQ(Entry(Entry(hundred).nextEntry).entryType, entry_type::kDebitAdjustment);
}

TEST_F(LedgerChain, DebitNotesOrderByReferenceBetweenShortAndLongNumbers) {
  Build();
  OpenPostingFiles(14);
  // Text order puts the notes in the middle: " DEBIT" starts with a blank and so comes before
  // "100000", but its second character, D, is above the blank of "   100". The postings come in
  // mixed order so that the walk has to do the sorting.
  Post("100000");
  Post("100");
  Post(" DEBIT", entry_type::kDebitAdjustment, "7", 7);
  Post(" DEBIT", entry_type::kDebitAdjustment, "3", 3);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"100", "DEBIT/3", "DEBIT/7", "100000"}));
}

TEST_F(LedgerChain, ARemovedEntryIsPassedOverByThePostingButCountedByThePayments) {
  company.Invoice("ACME", "100", "910601", 10)
      .Entry({.vendor = "ACME", .type = entry_type::kRemoved, .invoice = "300"})
      .Invoice("ACME", "400", "910601", 10);
  Build();
  OpenPostingFiles(14);
  // The posting walk does not count the removed 300 as an entry with this number, so the new one
  // is linked right behind 100.
  Post("300");  // sorts just after the removed 300: goes after 100, before it
  EXPECT_EQ(Chain(), (std::vector<std::string>{"100", "300", "300x", "400"}));
  // A payment ordered by invoice alone does count the removed entry, so it lands behind 300x and
  // not between the two.
  Post("300", entry_type::kPayment, "55", 1, ChainOrder::kInvoiceOnly);
  EXPECT_EQ(Chain(), (std::vector<std::string>{"100", "300", "300x", "300/55", "400"}));
}

// The readers (the reports, the inquiry) stopped at a step limit without a word, or read
// the count header as an entry; now they stop at the damage and say which file it is in.
TEST_F(LedgerChain, ReadersStopAtADamagedPointerOrALoopAndSayWhere) {
  company.Invoice("ACME", "100", "910601", 10).Invoice("ACME", "200", "910601", 10)
      .Invoice("ACME", "300", "910601", 10);
  Build();
  OpenPostingFiles(14);
  // Record 1 holds the count, so the three invoices are records 2, 3 and 4. The damage goes into
  // record 3, which is itself still a good entry and must be returned.
  std::int16_t head = Vendor("ACME").ledgerHead;
  std::int16_t second = Entry(head).nextEntry;
  struct Case {
    const char* what;
    // The values cover an earlier entry, the count record, a number past the last record and a
    // negative number.
    std::int16_t next;  // of the second entry
    const char* said;
  } cases[] = {{"loop", head, "loops"},
               {"header", 1, "the count header"},
               {"past the end", 99, "no record"},
               {"negative", -2, "no record"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The entry is read again for each case, but only its link is replaced, so no case depends on
    // the damage of the one before.
    LedgerEntry e = Entry(second);
    e.nextEntry = c.next;
    platform::PutRecord(kVendorLedgerFile, second, e.Encode());
    // Clearing the codes lets the count below belong to this case alone: one error from
    // ChainRecords and one from ReadVendorChain.
    handler.codes.clear();
    EXPECT_EQ(ChainRecords(head), (std::vector<std::int16_t>{head, second}));
    // The chain reader returns as well, but marks its result as not whole, which a caller has to
    // check before relying on the entries.
    EXPECT_EQ(ReadVendorChain(company.VendorRecordOf("ACME")).whole, false);
    EXPECT_EQ(handler.Count(platform::error_code::kDamagedFile), 2);
    EXPECT_NE(platform::RunTimeErrorDetail().find("APBKET.RND is damaged"), std::string::npos);
    EXPECT_NE(platform::RunTimeErrorDetail().find(c.said), std::string::npos)
        << platform::RunTimeErrorDetail();
  }
}

TEST_F(LedgerChain, ADebitNoteUseLinksRightAfterTheNote) {
  company.Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
                 .reference = "3", .amount = 50})
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "7", .amount = 20});
  Build();
  OpenPostingFiles(14);
  // The last argument names the note being used. The new entry must follow note 3 directly and not
  // go behind note 7, although all three carry the invoice text " DEBIT".
  Post(" DEBIT", entry_type::kCreditAdjustment, "3", -50, ChainOrder::kInvoiceOnly, "3");
  EXPECT_EQ(Chain(), (std::vector<std::string>{"DEBIT/3", "DEBIT/3", "DEBIT/7"}));
}

TEST_F(LedgerChain, InvoiceLookupsAndBalancesSkipRemovedEntries) {
  company.Invoice("ACME", "100", "910601", 100)
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = "100",
              .amount = 25, .division = "02", .profitCenter = "03"})
      .Entry({.vendor = "ACME", .type = entry_type::kRemoved, .invoice = "200", .amount = -40})
      .Entry({.vendor = "ACME", .type = entry_type::kCreditAdjustment, .invoice = " DEBIT",
              .reference = "9", .amount = -5.004})
      .Entry({.vendor = "ACME", .type = entry_type::kDebitAdjustment, .invoice = " DEBIT",
              .reference = "12", .amount = 5, .division = "02", .profitCenter = "03"});
  Build();
  OpenPostingFiles(14);
  std::int16_t head = Vendor("ACME").ledgerHead;
  // Of the two debit notes, the plain look-up answers with the later one, reference 12 in division
  // 02, and kFirst with reference 9.
  EXPECT_EQ(FindInvoice(head, " DEBIT").division, "02");
  EXPECT_EQ(FindInvoice(head, " DEBIT", InvoiceMatch::kFirst).division, "01");
  EXPECT_TRUE(FindInvoice(head, "   100").found);
  EXPECT_EQ(FindInvoice(head, "   100").division, "01");  // the invoice, not the adjustment
  // The removed entry is the one entry with invoice 200, so the look-up must find nothing.
  EXPECT_FALSE(FindInvoice(head, "   200").found);
  EXPECT_TRUE(FindInvoice(head, " DEBIT").found);
  ChainPosition ledgerOnly = WalkLedgerChain(head, {ChainOrder::kInvoiceThenReference, " DEBIT",
                                                    "", InvoiceExistence::kLedgerOnly, ""});
  EXPECT_TRUE(ledgerOnly.invoiceExists);  // type 4 counts there
  // Invoice 100 counts as -100 and its adjustment as +25, which makes -75.
  EXPECT_DOUBLE_EQ(InvoiceBalance(head, "   100"), -75.0);
  // The whole chain is -100 + 25 - 5.004 + 5 = -75.004, rounded to -75.00. Counting the removed
  // -40 would give -115.
  EXPECT_DOUBLE_EQ(VendorLedgerBalance(head), -75.0);
  EXPECT_DOUBLE_EQ(RoundAmount(Vendor("ACME").vendorBalance, 2), VendorLedgerBalance(head));
  std::vector<std::int16_t> live;
  for (const ChainedEntry& c : ChainEntries(head)) {
    EXPECT_FALSE(c.entry.IsRemoved());
    // Each chained entry carries its record number, and its bytes must equal a separate read of
    // that record.
    EXPECT_EQ(c.entry.Encode(), Entry(c.record).Encode());
    live.push_back(c.record);
  }
  // The entry list and the record list must leave out the same removed entries and keep the same
  // order.
  EXPECT_EQ(live, ChainRecords(head));
}

// Records the order of the writes to APBKET.
class WriteLog : public platform::FileSystem {
 public:
  long PWrite(int fd, const void* b, std::size_t n, std::int64_t at) override {
    // Only writes as long as a ledger record are noted, which keeps the vendor record's own write
    // out of the log.
    if (n == kLedgerRecordLength) offsets.push_back(at);
    return FileSystem::PWrite(fd, b, n, at);
  }
  std::vector<std::int64_t> offsets;
};

TEST_F(LedgerChain, TheNewEntryIsWrittenWithItsLinkBeforeThePredecessorIsRewritten) {
  company.Invoice("ACME", "100", "910601", 10).Invoice("ACME", "300", "910601", 10);
  Build();
  OpenPostingFiles(14);
  WriteLog log;
  // The log is installed for this one posting, so the writes of Build are not in it. It is a local
  // object and must be taken out again before the test ends.
  platform::InstallFileSystem(&log);
  std::int16_t record = Post("200");
  platform::InstallFileSystem(nullptr);
  // the new entry (already pointing at 300), the count header, then 100 pointing at it
  ASSERT_EQ(log.offsets.size(), 3u);
  // Invoices 100 and 300 are records 2 and 3, so the new entry is record 4 at offset 384. Until
  // the last write, 100 still points at 300, so a stop in between leaves the old chain whole.
  EXPECT_EQ(log.offsets[0], (record - 1) * 128);
  EXPECT_EQ(log.offsets[1], 0);
  EXPECT_EQ(log.offsets[2], (2 - 1) * 128);
  EXPECT_EQ(Entry(record).nextEntry, 3);
}

}  // namespace

TEST_F(LedgerChain, AFullLedgerRaisesTheOverflowErrorAndWritesNothing) {
  Build();
  OpenPostingFiles(14);
  std::string header = Record(kVendorLedgerFile, 1);
  header[0] = '\xff';  // count 32767
  header[1] = '\x7f';
  platform::PutRecord(kVendorLedgerFile, 1, header);
  // The file is given as many records as the count claims, 32767 entries and the header, so that
  // the refusal comes from the full ledger and not from a file that is too short.
  testsupport::HoldRecords(kVendorLedgerFile, 32768);
  std::int64_t lengthBefore = platform::FileLength(kVendorLedgerFile);
  std::int16_t headBefore = Vendor("ACME").ledgerHead;

  // A refused posting returns 0, and the checks below compare file length, count record and vendor
  // head with their state before it.
  EXPECT_EQ(Post("100"), 0);
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 1);
  EXPECT_NE(platform::RunTimeErrorDetail().find("APBKET"), std::string::npos);
  EXPECT_EQ(platform::FileLength(kVendorLedgerFile), lengthBefore);
  EXPECT_EQ(Record(kVendorLedgerFile, 1), header);
  EXPECT_EQ(Vendor("ACME").ledgerHead, headBefore);
}

// With 32766 entries the next one would be record 32768: its int16 pointer wrapped to
// -32768 and the vendor's chain ended in a negative link.
TEST_F(LedgerChain, LedgerAppendNeverWrapsTheRecordPointer) {
  Build();
  OpenPostingFiles(14);
  auto setCount = [&](std::int16_t count) {
    std::string header = Record(kVendorLedgerFile, 1);
    PutInt16(header, 1, count);
    platform::PutRecord(kVendorLedgerFile, 1, header);
    // The file must hold the counted entries and the count record, hence count + 1. The sum is an
    // int and cannot wrap.
    testsupport::HoldRecords(kVendorLedgerFile, count + 1);
  };
  setCount(32765);
  // The new record number is the count plus 2: 32765 entries end at record 32766, so this one
  // becomes 32767, the highest number an int16 link can hold.
  EXPECT_EQ(Post("100"), 32767);
  EXPECT_EQ(Vendor("ACME").ledgerHead, 32767);
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 0);

  std::int64_t lengthBefore = platform::FileLength(kVendorLedgerFile);
  EXPECT_EQ(Post("200"), 0);
  EXPECT_EQ(handler.Count(platform::error_code::kOverflow), 1);
  // The count went from 32765 to 32766 with the first posting, and the refused second one must not
  // raise it.
  EXPECT_EQ(GetInt16(Record(kVendorLedgerFile, 1), 1), 32766);
  EXPECT_EQ(platform::FileLength(kVendorLedgerFile), lengthBefore);
  // The last entry must still end the chain, with no link to the record that was refused.
  EXPECT_EQ(Entry(32767).nextEntry, 0);
}

namespace {

// Counts the reads of the files, to show what a refresh reads.
class CountedReads : public platform::FileSystem {
 public:
  long PRead(int fd, void* buffer, std::size_t count, std::int64_t offset) override {
    ++reads;
    return FileSystem::PRead(fd, buffer, count, offset);
  }
  int reads = 0;
};

std::vector<std::int16_t> RecordsOf(const VendorChain& chain) {
  std::vector<std::int16_t> records;
  for (const ChainedEntry& c : chain.entries) records.push_back(c.record);
  return records;
}

}  // namespace

TEST_F(LedgerChain, AChainReadOnceIsRefreshedFromWhatOthersAppendedAndKeptByItsPostings) {
  company.Vendor({.code = "BOLT", .name = "Bolt"});
  Build();
  OpenPostingFiles(14);
  // Long enough to be read partly from a copy of the ledger.
  for (int i = 0; i < 300; ++i) Post(std::to_string(1000 + i));
  VendorChain chain = ReadVendorChain(company.VendorRecordOf("ACME"));
  EXPECT_EQ(RecordsOf(chain), ChainRecords(Vendor("ACME").ledgerHead, true));
  EXPECT_DOUBLE_EQ(VendorLedgerBalance(chain), -300);

  // Another vendor's posting: three reads (the vendor, the count, the appended entries) tell
  // that the chain is as it was.
  VendorRecord bolt = Vendor("BOLT");
  LedgerEntry other;
  other.vendorCode = "BOLT  ";
  other.invoiceNumber = "    77";
  // Inserting after record 0 puts an entry at the head of the chain. Both postings go to BOLT, so
  // ACME's record and links stay as they were.
  InsertLedgerEntry(company.VendorRecordOf("BOLT"), bolt, other, 0);
  InsertLedgerEntry(company.VendorRecordOf("BOLT"), bolt, other, 0);
  CountedReads counted;
  platform::InstallFileSystem(&counted);
  EXPECT_TRUE(RefreshVendorChain(chain));
  platform::InstallFileSystem(nullptr);
  EXPECT_EQ(counted.reads, 3);
  // The stored count moves from 300 to 302 although the chain itself did not change, so a later
  // refresh need not look at these two entries again.
  EXPECT_EQ(chain.ledgerCount, 302);

  // Another user's posting to the vendor: the chain is read again.
  Post("500");
  // False means that the chain did not stand as it was. It has already been read again by then, so
  // the new invoice can be found at once.
  EXPECT_FALSE(RefreshVendorChain(chain));
  EXPECT_TRUE(FindInvoice(chain, "   500").found);
  EXPECT_EQ(RecordsOf(chain), ChainRecords(Vendor("ACME").ledgerHead, true));

  // This program's own postings keep the chain as the file holds it, at the head, in the
  // middle and at the end.
  for (const char* invoice : {"1", "1150", "9999"}) {
    LedgerEntry e;
    e.vendorCode = "ACME  ";
    e.invoiceNumber = RightJustify(invoice, 6);
    e.entryAmount = -2;
    ChainPosition at = WalkLedgerChain(chain, {ChainOrder::kInvoiceThenReference, e.invoiceNumber,
                                               "      ", InvoiceExistence::kPosting, ""});
    // The balance is changed in the chain's own vendor before the insertion, just as Post does
    // with the vendor it has read.
    chain.vendor.vendorBalance -= 2;
    InsertLedgerEntry(chain, e, at.insertAfter);
    VendorChain fresh = ReadVendorChain(chain.vendorRecord);
    EXPECT_EQ(RecordsOf(chain), RecordsOf(fresh)) << invoice;
    // The insertion must also bring the remembered vendor bytes and the count up to date.
    // Otherwise the refresh below would take this program's own posting for another user's and
    // return false.
    EXPECT_EQ(chain.vendorBytes, fresh.vendorBytes);
    EXPECT_EQ(chain.ledgerCount, fresh.ledgerCount);
    EXPECT_TRUE(RefreshVendorChain(chain));
  }
}
