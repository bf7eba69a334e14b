// The vendor ledger written out as a journal.
#include "records/company/ledger_journal.h"

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string_view>

#include "records/ledger_records.h"
#include "records/record_bytes.h"

namespace company {
namespace {

// A two-digit year below 50 is taken as 20yy and the rest as 19yy, so "491231" gives 2049/12/31
// and "500101" gives 1950/01/01. The arithmetic needs digits.
std::string JournalDate(std::string_view yymmdd) {
  int yy = (yymmdd[0] - '0') * 10 + (yymmdd[1] - '0');
  std::string century = yy < 50 ? "20" : "19";
  return century + std::string(yymmdd.substr(0, 2)) + "/" + std::string(yymmdd.substr(2, 2)) +
         "/" + std::string(yymmdd.substr(4, 2));
}

}  // namespace

bool WriteLedgerJournal(const std::string& dataDir, const std::string& journalPath) {
  std::ifstream in(dataDir + "/APBKET.RND", std::ios::binary);
  std::string ledger((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::FILE* out = std::fopen(journalPath.c_str(), "w");
  // The iterators read the stream buffer directly and leave the stream's state alone, so an empty
  // ledger still passes this test.
  if (!in || !out) {
    if (out) std::fclose(out);
    return false;
  }
  const std::size_t length = records::kLedgerRecordLength;
  // Starts one record in, so the first record is never journalled, and a partial record at the end
  // is left out.
  for (std::size_t at = length; at + length <= ledger.size(); at += length) {
    auto e = records::LedgerEntry::Decode(std::string_view(ledger).substr(at, length));
    if (e.IsRemoved() || e.entryDate.find_first_not_of("0123456789") != std::string::npos)
      continue;
    std::string vendor = records::Trim(e.vendorCode);
    bool payment = e.entryType == records::entry_type::kPayment;
    bool debitNote = e.invoiceNumber == records::kDebitNoteInvoice;
    // The second posting carries no amount; the ledger program balances it against the first.
    std::fprintf(out, "%s %s %s %s\n    Payables:%s    %.2f\n    %s\n\n",
                 JournalDate(e.entryDate).c_str(), vendor.c_str(),
                 payment ? "payment" : debitNote ? "debit note" : "invoice",
                 records::Trim(debitNote ? e.referenceNumber : e.invoiceNumber).c_str(),
                 vendor.c_str(), e.entryAmount, payment ? "Bank" : "Purchases");
  }
  // Buffered output is flushed here, so a full disk may show only in this result.
  return std::fclose(out) == 0;
}

}  // namespace company
