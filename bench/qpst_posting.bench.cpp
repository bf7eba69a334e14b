// QPST's posting routine on the large company of the company builder (2,000 vendors, 28,000
// ledger entries): 2,000 invoices posted through PostTransaction in one process, then 2,000
// more by four processes at once, each posting with its syncs of the ledger and the batch.
// Afterwards every posting of the period batch sums to zero, every vendor's balance equals
// the sum of its chain, and every chain ends without visiting an entry twice.
//
//   build/bench/bench_qpst_posting [postings]
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"
#include "posting/QPST/invoice_posting.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"
#include "records/company/demo_company.h"

namespace {

// Another process's lock is waited for (with a pause, so that four waiting processes do not
// take the processor from the one that holds the lock); any other error ends the run.
class RetryLocks : public platform::ErrorHandler {
 public:
  platform::ErrorAction Handle(int code, int) override {
    if (code == 70 || code == 75) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      return platform::ErrorAction::Retry;
    }
    std::fprintf(stderr, "run-time error %d\n", code);
    std::exit(3);
  }
};

struct Vendor {
  std::int16_t record;
  std::string code, currency;
};

void OpenRunFiles() {
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
}

std::vector<Vendor> ReadVendors() {
  std::vector<Vendor> vendors;
  for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile); ++r) {
    std::string bytes;
    platform::GetRecord(kVendorFile, r, bytes);
    records::VendorRecord v = records::VendorRecord::Decode(bytes);
    if (v.vendorCode != records::kCashVendorCode && !v.IsDeleted())
      vendors.push_back({static_cast<std::int16_t>(r), v.vendorCode, v.currencyCode});
  }
  return vendors;
}

qpst::PostingRequest Request(const Vendor& v, const std::string& invoice, double amount) {
  qpst::PostingRequest r;
  r.vendorRecord = v.record;
  r.vendorCode = v.code;
  r.currencyCode = v.currency;
  r.countryCode = "U";
  bool foreign = records::TrimRight(v.currency) != "U";
  r.rate = foreign ? 1.25 : 1.0;
  r.entryType = records::entry_type::kInvoice;
  r.invoiceNumber = RightJustify(invoice, 6);
  r.debitNoteNumber = std::string(6, ' ');
  r.purchaseOrderNumber = std::string(7, ' ');
  r.entryDate = "910615";
  r.comment = std::string(30, ' ');
  r.period = 18;
  r.yearCodes = {"90", "91", "92"};
  r.gridLines = {{"5000  ", "Purchases", "01", "01", amount, "D"}};
  r.apLine = {"2000  ", "Accounts payable", "01", "01", amount, "C"};
  if (foreign) {
    r.hasExchangeLine = true;
    r.exchangeLine = {"4950  ", "Exchange", "01", "01", RoundAmount(0.25 * amount, 2), "C"};
  }
  r.total = amount;
  r.apAccount = "2000";
  r.exchangeAccount = "4950";
  return r;
}

// Posts count invoices numbered from first; the number of them posted.
int PostInvoices(const std::vector<Vendor>& vendors, int first, int count, unsigned seed) {
  std::mt19937 rng(seed);
  int posted = 0;
  for (int i = 0; i < count; ++i) {
    const Vendor& v = vendors[rng() % vendors.size()];
    double amount = (1 + rng() % 100000) / 100.0;
    std::string number = "Q" + std::to_string(first + i);
    if (qpst::PostTransaction(Request(v, number, amount)).outcome == qpst::PostingOutcome::kPosted)
      ++posted;
  }
  return posted;
}

double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// The invariants; prints what fails and gives the number of failures.
int CheckInvariants() {
  int failures = 0;
  OpenPeriodBatch("18");
  std::map<float, double> postings;
  std::string bytes;
  platform::GetRecord(kPeriodBatchFile, 1, bytes);
  auto header = records::GlBatchHeaderRecord::Decode(bytes);
  for (std::int32_t r = 2; r <= header.entryCount + 1; ++r) {
    platform::GetRecord(kPeriodBatchFile, r, bytes);
    auto line = records::GlBatchRecord::Decode(bytes);
    postings[line.postingNumber] += line.lineAmount;
  }
  for (const auto& [number, sum] : postings)
    if (std::fabs(sum) > 0.005) {
      std::printf("posting %.0f of GLBKET18 sums to %.2f\n", number, sum);
      ++failures;
    }
  std::int32_t ledgerRecords = platform::RecordCount(kVendorLedgerFile);
  for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile); ++r) {
    platform::GetRecord(kVendorFile, r, bytes);
    auto v = records::VendorRecord::Decode(bytes);
    std::set<std::int16_t> seen;
    double sum = 0;
    for (std::int16_t e = v.ledgerHead; e > 0;) {
      if (!seen.insert(e).second || e > ledgerRecords) {
        std::printf("vendor %s: the chain returns to entry %d\n", v.vendorCode.c_str(), e);
        ++failures;
        break;
      }
      platform::GetRecord(kVendorLedgerFile, e, bytes);
      auto entry = records::LedgerEntry::Decode(bytes);
      if (!entry.IsRemoved()) sum += RoundAmount(entry.entryAmount, 2);
      e = entry.nextEntry;
    }
    if (std::fabs(RoundAmount(sum, 2) - RoundAmount(v.vendorBalance, 2)) > 0.005) {
      std::printf("vendor %s: balance %.2f, chain %.2f\n", v.vendorCode.c_str(), v.vendorBalance,
                  sum);
      ++failures;
    }
  }
  std::printf("invariants: %zu postings in GLBKET18, %d vendors, %d failures\n", postings.size(),
              platform::RecordCount(kVendorFile) - 1, failures);
  return failures;
}

}  // namespace

int main(int argc, char** argv) {
  int postings = argc > 1 ? std::atoi(argv[1]) : 2000;
  char pattern[] = "/tmp/quorvane-qpst-bench-XXXXXX";
  std::string dir = mkdtemp(pattern);
  std::printf("building the large company in %s ...\n", dir.c_str());
  // 28,000 entries leave the ledger room for the 4,000 postings of the run.
  company::CreateLargeCompany(dir, {.vendors = 2000, .entries = 28000, .seed = 7});
  Shared().dataDrive = "";
  Shared().dataDirectory = dir;
  RetryLocks retry;
  platform::ScopedErrorHandler installed(&retry);
  OpenRunFiles();
  std::vector<Vendor> vendors = ReadVendors();

  auto start = std::chrono::steady_clock::now();
  int posted = PostInvoices(vendors, 10000, postings, 1);
  double one = Seconds(start);
  std::printf("one process:    %d postings in %.2f s, %.0f postings/s\n", posted, one,
              posted / one);

  // Four users at once, each with its own opens of the files.
  platform::CloseAllFiles();
  const int processes = 4, share = postings / processes;
  start = std::chrono::steady_clock::now();
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    pid_t child = fork();
    if (child == 0) {
      OpenRunFiles();
      int done = PostInvoices(vendors, 20000 + p * share, share, 100 + p);
      std::_Exit(done == share ? 0 : 1);
    }
    children.push_back(child);
  }
  bool allPosted = true;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    allPosted &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  double four = Seconds(start);
  std::printf("four processes: %d postings in %.2f s, %.0f postings/s%s\n", share * processes,
              four, share * processes / four, allPosted ? "" : " (some were not posted)");

  OpenRunFiles();
  int failures = CheckInvariants();
  platform::CloseAllFiles();
  std::filesystem::remove_all(dir);
  return failures == 0 && allPosted ? 0 : 1;
}
