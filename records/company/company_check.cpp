// The posting invariants, read from the files of a data directory.
#include "records/company/company_check.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>

#include "lib/frame/common_functions.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

namespace company {
namespace {

namespace fs = std::filesystem;

// The records of a file, record 1 first; a missing file has none.
std::vector<std::string> Records(const fs::path& path, std::size_t length,
                                 std::vector<std::string>& failures) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A partial tail is reported but does not stop the reading: with a length of 100, a file of 250
  // bytes gives one failure and two whole records. A missing file leaves bytes empty, and 0 %
  // length is 0, so it passes.
  if (bytes.size() % length != 0)
    failures.push_back(path.filename().string() + ": a partial record at its end");
  std::vector<std::string> records;
  for (std::size_t at = 0; at + length <= bytes.size(); at += length)
    records.push_back(bytes.substr(at, length));
  return records;
}

bool SameAmount(double a, double b) { return std::fabs(RoundAmount(a, 2) - RoundAmount(b, 2)) < 0.005; }

void CheckCount(const std::string& name, long count, std::size_t records,
                std::vector<std::string>& failures) {
  // Record 1 holds the count and does not count itself, so a file of 5 records must say 4. An
  // empty file has no count to read and passes.
  if (records > 0 && count != static_cast<long>(records) - 1)
    failures.push_back(name + ": count " + std::to_string(count) + " but " +
                       std::to_string(records - 1) + " records");
}

void CheckLedger(const fs::path& dir, std::vector<std::string>& failures) {
  auto vendors = Records(dir / "APVEND.RND", records::kVendorRecordLength, failures);
  auto ledger = Records(dir / "APBKET.RND", records::kLedgerRecordLength, failures);
  if (ledger.empty()) return;
  long count = records::GetInt16(ledger[0], 1);
  CheckCount("APBKET", count, ledger.size(), failures);
  // Indexed by record number, hence the extra place; 0 means not reached yet. The vendors share
  // it, so it catches a chain that loops as well as an entry held by two vendors.
  std::vector<int> owners(ledger.size() + 1, 0);
  for (std::size_t v = 1; v < vendors.size(); ++v) {
    records::VendorRecord vendor = records::VendorRecord::Decode(vendors[v]);
    std::string who = "vendor " + records::TrimRight(vendor.vendorCode);
    double sum = 0;
    for (long r = vendor.ledgerHead; r != 0;) {
      // Record 1 is the header, so a pointer must lie between 2 and the record count. This test
      // has to come before owners[r] and ledger[r - 1] are read.
      if (r < 2 || r > static_cast<long>(ledger.size())) {
        failures.push_back(who + ": chain points at entry " + std::to_string(r) +
                           " outside APBKET");
        break;
      }
      if (owners[r] != 0) {
        failures.push_back(who + ": entry " + std::to_string(r) + " met twice");
        break;
      }
      owners[r] = static_cast<int>(v + 1);
      records::LedgerEntry e = records::LedgerEntry::Decode(ledger[r - 1]);
      if (e.vendorCode != vendor.vendorCode)
        failures.push_back(who + ": entry " + std::to_string(r) + " is of " + e.vendorCode);
      // A removed entry keeps its place in the chain but adds nothing. An entry of another vendor,
      // though reported above, still counts in the sum.
      if (!e.IsRemoved()) sum += RoundAmount(e.entryAmount, 2);
      r = e.nextEntry;
    }
    // Also runs after a broken chain, with the sum reached so far, so one bad link can give
    // several lines: the link, the balance and the entries behind it.
    if (!SameAmount(sum, vendor.vendorBalance))
      failures.push_back(who + ": balance " + std::to_string(vendor.vendorBalance) + ", chain " +
                         std::to_string(sum));
  }
  for (std::size_t r = 2; r <= ledger.size(); ++r)
    if (owners[r] == 0) failures.push_back("APBKET entry " + std::to_string(r) + " in no chain");
}

void CheckBatches(const fs::path& dir, std::vector<std::string>& failures) {
  auto budgets = Records(dir / "GLBUDGET.RND", records::kGlBudgetRecordLength, failures);
  for (int p = 1; p <= 36; ++p) {
    std::string name = std::string("GLBKET") + static_cast<char>('0' + p / 10) +
                       static_cast<char>('0' + p % 10);
    if (!fs::exists(dir / (name + ".RND"))) continue;
    auto batch = Records(dir / (name + ".RND"), records::kGlBatchRecordLength, failures);
    if (batch.empty()) continue;
    CheckCount(name, records::GlBatchHeaderRecord::Decode(batch[0]).entryCount, batch.size(),
               failures);
    std::map<float, double> postings;
    for (std::size_t r = 1; r < batch.size(); ++r) {
      records::GlBatchRecord line = records::GlBatchRecord::Decode(batch[r]);
      // Lines are grouped by posting number wherever they stand in the file; the amounts of a
      // group must cancel to within half a cent.
      postings[line.postingNumber] += line.lineAmount;
    }
    for (const auto& [number, sum] : postings)
      if (std::fabs(sum) > 0.005)
        failures.push_back(name + ": posting " + std::to_string(static_cast<long>(number)) +
                           " sums to " + std::to_string(sum));
    // Shared by the chains of the budget records for this period, so a batch record held by two of
    // them is reported as reached again.
    std::vector<int> seen(batch.size() + 1, 0);
    for (std::size_t b = 0; b < budgets.size(); ++b) {
      const records::PeriodTotals t = records::GlBudgetRecord::Decode(budgets[b]).periods[p];
      std::string who = "GLBUDGET record " + std::to_string(b + 1) + " period " + std::to_string(p);
      long last = 0;
      for (long r = t.firstBatchEntry; r != 0;) {
        // The range tests stand first because seen[r] may only be read for a record that exists. A
        // repeat ends the walk, so a circular chain cannot run forever.
        if (r < 2 || r > static_cast<long>(batch.size()) || seen[r]) {
          failures.push_back(who + ": chain reaches record " + std::to_string(r) + " of " + name +
                             (r >= 2 && r <= static_cast<long>(batch.size()) ? " again" : ""));
          break;
        }
        seen[r] = 1;
        last = r;
        r = records::GlBatchRecord::Decode(batch[r - 1]).nextBatchEntry;
      }
      // An empty chain leaves last at 0, so lastBatchEntry must then be 0 too.
      if (last != t.lastBatchEntry)
        failures.push_back(who + ": chain ends at " + std::to_string(last) +
                           ", lastBatchEntry " + std::to_string(t.lastBatchEntry));
    }
    for (std::size_t r = 2; r <= batch.size(); ++r)
      if (!seen[r]) failures.push_back(name + " record " + std::to_string(r) + " in no chain");
  }
}

void CheckPurchaseHistory(const fs::path& dir, std::vector<std::string>& failures) {
  // The iterator throws when the directory does not exist, whereas the checks by file name just
  // find no records there.
  for (const auto& f : fs::directory_iterator(dir)) {
    std::string name = f.path().filename().string();
    if (name.rfind("APPURC", 0) != 0 || f.path().extension() != ".RND") continue;
    auto history = Records(f.path(), records::kPurchaseHistoryRecordLength, failures);
    if (!history.empty())
      CheckCount(f.path().stem().string(), records::GetInt16(history[0], 1), history.size(),
                 failures);
  }
}

}  // namespace

std::vector<std::string> PostingInvariantFailures(const std::string& dataDirectory) {
  std::vector<std::string> failures;
  CheckLedger(dataDirectory, failures);
  CheckBatches(dataDirectory, failures);
  CheckPurchaseHistory(dataDirectory, failures);
  return failures;
}

}  // namespace company
