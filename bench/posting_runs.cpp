// QPST's postings timed, their syncs counted, the files checked.
#include "bench/posting_runs.h"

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
#include <thread>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/file_system.h"
#include "platform/files/record_files.h"
#include "posting/QPST/invoice_posting.h"
#include "records/company/demo_company.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/record_bytes.h"
#include "records/vendor_records.h"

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
    // In a forked child this non-zero status reaches PostingsPerSecond through waitpid, so the
    // whole measurement comes out as 0.
    std::exit(3);
  }
};

using Vendor = bench::PostingCompany::Vendor;

// Called by the constructor, by each forked child, and by the parent once the children are done.
// The period batch is not among these files; CheckInvariants opens it for itself.
void OpenRunFiles() {
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
}

std::vector<Vendor> ReadVendors() {
  std::vector<Vendor> vendors;
  // Vendors start at record 2. The record number is stored as a 16-bit integer below, which limits
  // the file to 32,767 records.
  for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile); ++r) {
    std::string bytes;
    platform::GetRecord(kVendorFile, r, bytes);
    records::VendorRecord v = records::VendorRecord::Decode(bytes);
    // Neither the cash vendor nor a deleted one may be drawn for an invoice, so PostInvoices can
    // pick any element of the list.
    if (v.vendorCode != records::kCashVendorCode && !v.IsDeleted())
      vendors.push_back({static_cast<std::int16_t>(r), v.vendorCode, v.currencyCode});
  }
  return vendors;
}

// Builds an invoice whose debit and credit both carry the amount. For a foreign vendor and an
// amount of 100.00, the rate is 1.25 and the exchange line is 0.25 * 100.00 = 25.00, while total
// stays 100.00.
qpst::PostingRequest Request(const Vendor& v, const std::string& invoice, double amount) {
  qpst::PostingRequest r;
  r.vendorRecord = v.record;
  r.vendorCode = v.code;
  r.currencyCode = v.currency;
  r.countryCode = "U";
  // Trailing blanks are cut first, so a "U" padded to the width of its field still compares equal.
  bool foreign = records::TrimRight(v.currency) != "U";
  r.rate = foreign ? 1.25 : 1.0;
  r.entryType = records::entry_type::kInvoice;
  // "Q10000" already fills the six characters, and numbers keep that width up to 99999.
  r.invoiceNumber = RightJustify(invoice, 6);
  r.debitNoteNumber = std::string(6, ' ');
  r.purchaseOrderNumber = std::string(7, ' ');
  r.entryDate = "910615";
  r.comment = std::string(30, ' ');
  // CheckInvariants opens the batch of period "18" by name, so the two must change together.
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
  // The same seed draws the same vendors and amounts in the same order, which makes a run
  // repeatable.
  std::mt19937 rng(seed);
  int posted = 0;
  for (int i = 0; i < count; ++i) {
    // The list must not be empty, since the modulo divides by its size.
    const Vendor& v = vendors[rng() % vendors.size()];
    // Whole cents from 0.01 to 1000.00: a draw that leaves 12344 gives 12345 / 100 = 123.45.
    double amount = (1 + rng() % 100000) / 100.0;
    std::string number = "Q" + std::to_string(first + i);
    // A posting with another outcome is not tried again. The count then falls short, and
    // PostingsPerSecond gives 0 instead of a rate.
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
  // The count in the header leaves out the header itself, so a count of 3 means records 2, 3 and
  // 4.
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
    // A link of zero or less ends the chain, and a vendor without entries starts with one.
    for (std::int16_t e = v.ledgerHead; e > 0;) {
      // Inserting an entry a second time fails, so a chain 5, 9, 5 stops at the second 5 instead
      // of looping forever. A link past the end of the ledger stops here too, before it is read.
      if (!seen.insert(e).second || e > ledgerRecords) {
        std::printf("vendor %s: the chain returns to entry %d\n", v.vendorCode.c_str(), e);
        ++failures;
        // The partial sum still goes through the balance test below, so one vendor can add two
        // failures.
        break;
      }
      platform::GetRecord(kVendorLedgerFile, e, bytes);
      auto entry = records::LedgerEntry::Decode(bytes);
      // A removed entry adds nothing to the balance, but its link must still be followed to reach
      // the entries after it.
      if (!entry.IsRemoved()) sum += RoundAmount(entry.entryAmount, 2);
      e = entry.nextEntry;
    }
    // Both sides are rounded to cents, so a true difference is at least 0.01; half a cent only
    // absorbs the inexactness of doubles.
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


// The real file services, counting the syncs.
class CountingSyncs : public platform::FileSystem {
 public:
  int DataSync(int fd) override {
    ++syncs;
    // The call is still passed on, so the posting measured does its real syncs.
    return FileSystem::DataSync(fd);
  }
  int syncs = 0;
};

RetryLocks& Retry() {
  // Static because the constructor pushes its address as the error handler, which must stay valid
  // for as long as any company is in use.
  static RetryLocks retry;
  return retry;
}

}  // namespace

namespace bench {

PostingCompany::PostingCompany(const std::string& dir) : dir_(dir) {
  company::CreateLargeCompany(dir, {.vendors = 2000, .entries = 28000, .seed = 7});
  Shared().dataDrive = "";
  Shared().dataDirectory = dir;
  // The handler goes in before the files are opened, so that errors from opening and from
  // ReadVendors already reach it.
  platform::PushErrorHandler(&Retry());
  OpenRunFiles();
  vendors_ = ReadVendors();
}

PostingCompany::~PostingCompany() {
  platform::CloseAllFiles();
  platform::PopErrorHandler();
  // Deletes the directory with everything in it, after the files are closed. The caller must hand
  // over a directory that holds nothing else of value.
  std::filesystem::remove_all(dir_);
}

double PostingCompany::PostingsPerSecond(int processes, int count) {
  int first = nextInvoice_;
  // Taking the whole range at once keeps a later run on the same company from using an invoice
  // number again.
  nextInvoice_ += count;
  auto start = std::chrono::steady_clock::now();
  // A single process posts through the files already open. With several, the time also covers
  // forking, opening the files and waiting for the last child.
  if (processes == 1) {
    int posted = PostInvoices(vendors_, first, count, static_cast<unsigned>(first));
    return posted == count ? count / Seconds(start) : 0;
  }
  // Each user with its own opens of the files.
  platform::CloseAllFiles();
  // The division drops the remainder: 2001 postings by 4 processes are 500 each, and the rate
  // below is taken over the 2000 really asked for.
  const int share = count / processes;
  std::vector<pid_t> children;
  for (int p = 0; p < processes; ++p) {
    pid_t child = fork();
    if (child == 0) {
      OpenRunFiles();
      // The ranges do not overlap: from 12000 with a share of 500, the children start at 12000,
      // 12500, 13000 and 13500. Each also has its own seed.
      int done = PostInvoices(vendors_, first + p * share, share, static_cast<unsigned>(first + p));
      // _Exit skips static destructors and the flushing of stdio, so output the parent had
      // buffered before the fork is not written a second time.
      std::_Exit(done == share ? 0 : 1);
    }
    children.push_back(child);
  }
  bool allPosted = true;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    // The loop goes on after a failure so that every child is waited for. One ended by a signal
    // counts as failed too.
    allPosted &= WIFEXITED(status) && WEXITSTATUS(status) == 0;
  }
  double seconds = Seconds(start);
  // The parent's files were closed before the fork, and the next measurement or check expects them
  // open.
  OpenRunFiles();
  return allPosted ? share * processes / seconds : 0;
}

int PostingCompany::SyncsPerPosting() {
  CountingSyncs counting;
  platform::InstallFileSystem(&counting);
  // The fixed seed draws the same vendor and amount at each call; only the invoice number moves
  // on.
  PostInvoices(vendors_, nextInvoice_++, 1, 1);
  // Must come before the return, because the installed pointer refers to a local object.
  platform::InstallFileSystem(nullptr);
  return counting.syncs;
}

// Without the leading colons the name would find this member again and recurse without end.
int PostingCompany::CheckInvariants() { return ::CheckInvariants(); }

}  // namespace bench
