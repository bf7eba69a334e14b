// bench_posting_pace: QPST's postings through quorun on the large company, each posting under
// its intent record, against what its syncs alone allow on the same disk:
//   - the syncs of one posting, counted in the program's own file calls, and the postings a
//     second that that many record writes with fdatasync allow here;
//   - one QPST run posting invoices to short-chain vendors (its start and end taken out);
//   - eight QPST runs at once on eight vendors, and eight on one vendor;
//   - a posting to the vendor with the long chain (about 8,000 entries) against one to a
//     vendor with a short chain.
// Run on purpose, not by CTest:
//
//   build-rel/bench/bench_posting_pace [--postings 240] [--runs 3] [--keep]
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/bench_support.h"
#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/file_system.h"
#include "platform/files/record_files.h"
#include "posting/QPST/invoice_posting.h"
#include "records/company/company_check.h"
#include "records/ledger_chain.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "records/vendor_records.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t) {
  return std::chrono::duration<double>(Clock::now() - t).count();
}

// From the vendor prompt to an invoice of 10.00 on the vendor's expense line, posted.
std::string InvoiceKeys(const std::string& vendor, int number) {
  std::string n = std::to_string(number);
  return vendor + "{Enter}{Enter}" + n + "{Enter}{Enter}{Enter}{Enter}10{Enter}{Enter}10{Enter}" +
         "{F10}{Enter}{Enter}{Enter}YY";
}

// The vendors of the bench in the home currency, so that every posting takes the same keys.
void InHomeCurrency(const fs::path& data, const std::vector<std::string>& codes) {
  Shared().dataDrive = "";
  Shared().dataDirectory = data.string();
  OpenVendorFile();
  for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile); ++r) {
    records::VendorRecord v = records::ReadVendorRecord(static_cast<std::int16_t>(r));
    for (const std::string& c : codes)
      if (records::TrimRight(v.vendorCode) == c) {
        v.currencyCode = "U";
        platform::PutRecord(kVendorFile, r, v.Encode());
      }
  }
  platform::CloseAllFiles();
}

std::vector<std::string> QpstRun(const bench::ReportCompany& c, const std::string& keys,
                                 const fs::path& out) {
  fs::create_directories(out);
  return {(c.programs / "quorun").string(), "--data", c.data.string(), "--program", "QPST",
          "--state", c.state.string(), "--out", out.string(), "--type", keys + "{F10}"};
}

// Runs the command lines at once; the seconds until the last has ended.
double RunAtOnce(const std::vector<std::vector<std::string>>& runs, const fs::path& cwd) {
  auto start = Clock::now();
  std::vector<pid_t> children;
  for (const auto& argv : runs) {
    pid_t child = fork();
    if (child == 0) {
      if (chdir(cwd.c_str()) != 0) _exit(127);
      int null = open("/dev/null", O_WRONLY);
      dup2(null, 1);
      dup2(null, 2);
      std::vector<char*> args;
      for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
      args.push_back(nullptr);
      execv(args[0], args.data());
      _exit(127);
    }
    children.push_back(child);
  }
  bool failed = false;
  for (pid_t child : children) {
    int status = 0;
    waitpid(child, &status, 0);
    failed |= !WIFEXITED(status) || WEXITSTATUS(status) != 0;
  }
  if (failed) {
    std::fprintf(stderr, "bench: a QPST run failed\n");
    std::exit(1);
  }
  return Since(start);
}

// The posting's file calls.
class CountedSyncs : public platform::FileSystem {
 public:
  int DataSync(int fd) override {
    ++syncs;
    return FileSystem::DataSync(fd);
  }
  int syncs = 0;
};

// One invoice posted in this process, as QPST posts it, counting its syncs.
int SyncsOfOnePosting(const fs::path& data, const std::string& vendor) {
  Shared().dataDrive = "";
  Shared().dataDirectory = data.string();
  OpenVendorIndex();
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
  std::int16_t record = 0;
  for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile) && !record; ++r)
    if (records::TrimRight(records::ReadVendorRecord(static_cast<std::int16_t>(r)).vendorCode) ==
        vendor)
      record = static_cast<std::int16_t>(r);
  qpst::PostingRequest p;
  p.vendorRecord = record;
  p.vendorCode = LeftJustify(vendor, 6);
  p.currencyCode = p.countryCode = "U";
  p.entryType = 1;
  p.invoiceNumber = "999999";
  p.debitNoteNumber = std::string(6, ' ');
  p.purchaseOrderNumber = std::string(7, ' ');
  p.entryDate = "910615";
  p.comment = std::string(30, ' ');
  p.period = 18;
  p.yearCodes = {"90", "91", "92"};
  p.gridLines = {{"5000  ", "Purchases", "01", "01", 10, "D"}};
  p.apLine = {"2000  ", "Accounts payable", "01", "01", 10, "C"};
  p.total = 10;
  p.apAccount = "2000";
  CountedSyncs counted;
  platform::InstallFileSystem(&counted);
  bool posted = qpst::PostTransaction(p).outcome == qpst::PostingOutcome::kPosted;
  platform::InstallFileSystem(nullptr);
  platform::CloseAllFiles();
  return posted ? counted.syncs : -1;
}

// Seconds of one 128-byte record write and fdatasync on the data directory's disk.
double OneSync(const fs::path& dir) {
  std::string path = (dir / "SYNCTEST.TMP").string();
  int fd = open(path.c_str(), O_RDWR | O_CREAT | O_TRUNC, 0644);
  char record[128] = {};
  // The file at its length and the company just built on the disk, so that only the record
  // write and its sync are timed.
  for (int i = 0; i < 8; ++i)
    if (pwrite(fd, record, sizeof record, 128 * i) < 0) std::exit(1);
  syncfs(fd);
  // The disk is shared: the quickest of several batches is its own pace.
  double each = 1;
  for (int batch = 0; batch < 7; ++batch) {
    const int n = 100;
    auto start = Clock::now();
    for (int i = 0; i < n; ++i)
      if (pwrite(fd, record, sizeof record, 128 * (i % 8)) < 0 || fdatasync(fd) != 0) std::exit(1);
    each = std::min(each, Since(start) / n);
  }
  close(fd);
  fs::remove(path);
  return each;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> rest;
  bench::CommonOptions o = bench::ParseCommonOptions(argc, argv, rest);
  int postings = 240;
  for (std::size_t i = 0; i + 1 < rest.size(); ++i)
    if (rest[i] == "--postings") postings = std::atoi(rest[i + 1].c_str());
  postings -= postings % 8;

  bench::ReportCompany c(o.company, o.keep);
  // V00001 holds the long chain; eight vendors with short ones.
  std::vector<std::string> shortChains;
  for (int v = 2; v <= 9; ++v) shortChains.push_back("V0000" + std::to_string(v));
  std::vector<std::string> all = shortChains;
  all.push_back("V00001");
  InHomeCurrency(c.data, all);
  {
    Shared().dataDrive = "";
    Shared().dataDirectory = c.data.string();
    OpenVendorFile();
    OpenVendorLedger();
    std::int16_t record = 0;
    for (std::int32_t r = 2; r <= platform::RecordCount(kVendorFile) && !record; ++r)
      if (records::TrimRight(records::ReadVendorRecord(static_cast<std::int16_t>(r)).vendorCode) ==
          "V00001")
        record = static_cast<std::int16_t>(r);
    std::printf("V00001's chain: %zu entries\n", records::ReadVendorChain(record).entries.size());
    platform::CloseAllFiles();
  }

  int syncs = SyncsOfOnePosting(c.data, "V00009");
  double syncBefore = OneSync(c.data);

  int number = 100000;
  auto keysFor = [&](const std::string& vendor, int count) {
    std::string keys;
    for (int i = 0; i < count; ++i) keys += InvoiceKeys(vendor, ++number);
    return keys;
  };
  fs::path out = c.work / "out";
  double empty = bench::Measure(o.runs, [&] {
                   return RunAtOnce({QpstRun(c, "", out / "0")}, c.work);
                 }).median;

  bench::Figures one = bench::Measure(o.runs, [&] {
    std::string keys;
    for (int i = 0; i < postings; ++i) keys += InvoiceKeys(shortChains[i % 8], ++number);
    return RunAtOnce({QpstRun(c, keys, out / "0")}, c.work);
  });
  double oneRate = postings / (one.median - empty);
  std::printf("QPST start and end alone: %.1f ms\n", empty * 1000);
  std::printf("one QPST, %d postings: %s, %.0f postings/s (%.0f with its start and end)\n",
              postings, bench::Describe(one).c_str(), oneRate, postings / one.median);

  bench::Figures apart = bench::Measure(o.runs, [&] {
    std::vector<std::vector<std::string>> runs;
    for (int p = 0; p < 8; ++p)
      runs.push_back(QpstRun(c, keysFor(shortChains[p], postings / 8), out / std::to_string(p)));
    return RunAtOnce(runs, c.work);
  });
  bench::Figures together = bench::Measure(o.runs, [&] {
    std::vector<std::vector<std::string>> runs;
    for (int p = 0; p < 8; ++p)
      runs.push_back(QpstRun(c, keysFor(shortChains[0], postings / 8), out / std::to_string(p)));
    return RunAtOnce(runs, c.work);
  });
  std::printf("eight QPST on eight vendors: %.0f postings/s, %.2f x one QPST (target >= 2)\n",
              postings / apart.median, (postings / apart.median) / (postings / one.median));
  std::printf("eight QPST on one vendor:    %.0f postings/s, %.2f x one QPST (target >= 1)\n",
              postings / together.median, (postings / together.median) / (postings / one.median));

  const int chained = 40;
  bench::Figures longChain = bench::Measure(o.runs, [&] {
    return RunAtOnce({QpstRun(c, keysFor("V00001", chained), out / "0")}, c.work);
  });
  bench::Figures shortChain = bench::Measure(o.runs, [&] {
    return RunAtOnce({QpstRun(c, keysFor("V00002", chained), out / "0")}, c.work);
  });
  double longEach = (longChain.median - empty) / chained;
  double shortEach = (shortChain.median - empty) / chained;
  std::printf("a posting to the long chain %.2f ms, to a short one %.2f ms: %.2f x "
              "(target <= 5)\n",
              longEach * 1000, shortEach * 1000, longEach / shortEach);

  // The disk's own pace: the quicker of the measures before and after the runs.
  double sync = std::min(syncBefore, OneSync(c.data));
  double allowed = 1 / (syncs * sync);
  std::printf("one posting makes %d fdatasync calls; one record write and fdatasync takes "
              "%.3f ms here: %.0f postings/s allowed by the syncs alone; one QPST makes %.2f "
              "of that (target >= 0.5)\n",
              syncs, sync * 1000, allowed, oneRate / allowed);
  std::vector<std::string> failures = company::PostingInvariantFailures(c.data.string());
  for (const std::string& f : failures) std::printf("  %s\n", f.c_str());
  std::printf("invariants after the runs: %zu failures\n", failures.size());
  return failures.empty() ? 0 : 1;
}
