// bench_posting_crash: QPST's posting killed at random moments (kill -9 of a process posting
// one invoice after another) and stopped after each of its writes, each time on a fresh copy
// of a company; after each, a program starts on the company (a pending intent is completed),
// every posting invariant is checked, and the ledger must hold every posting the killed
// process saw finished and at most the one in flight besides. Run on purpose, not by CTest:
//
//   build-rel/bench/bench_posting_crash [--kills 200]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/posting_intent.h"
#include "platform/files/record_files.h"
#include "posting/QPST/invoice_posting.h"
#include "records/company/company_check.h"
#include "records/company/demo_company.h"
#include "records/record_bytes.h"
#include "records/record_reads.h"
#include "tests/support/kill_points.h"

namespace {

namespace fs = std::filesystem;

class RetryLocks : public platform::ErrorHandler {
 public:
  platform::ErrorAction Handle(int code, int) override {
    if (code == 70 || code == 75) return platform::ErrorAction::Retry;
    std::fprintf(stderr, "run-time error %d\n", code);
    _exit(3);
  }
};

void UseCompany(const fs::path& data) {
  Shared().dataDrive = "";
  Shared().dataDirectory = data.string();
}

void OpenRunFiles() {
  OpenVendorFile();
  OpenVendorLedger();
  OpenAccountIndex();
  OpenAccountFile();
  OpenAccountTotals();
}

int LedgerCount(const fs::path& data) {
  std::ifstream in(data / "APBKET.RND", std::ios::binary);
  std::string header(2, '\0');
  in.read(header.data(), 2);
  return records::GetInt16(header, 1);
}

// An invoice to a home-currency vendor of the company (V00002 .. V00009).
qpst::PostingRequest Invoice(int vendor, int number) {
  qpst::PostingRequest p;
  p.vendorRecord = static_cast<std::int16_t>(vendor + 4);  // after the cash vendor and V00001
  p.vendorCode = records::ReadVendorRecord(p.vendorRecord).vendorCode;
  p.currencyCode = p.countryCode = records::ReadVendorRecord(p.vendorRecord).currencyCode;
  p.entryType = 1;
  p.invoiceNumber = RightJustify(std::to_string(number), 6);
  p.debitNoteNumber = std::string(6, ' ');
  p.purchaseOrderNumber = std::string(7, ' ');
  p.entryDate = "910615";
  p.comment = std::string(30, ' ');
  p.period = 18;
  p.yearCodes = {"90", "91", "92"};
  double amount = 10 + number % 97;
  p.gridLines = {{"5000  ", "Purchases", "01", "01", amount - 1, "D"},
                 {"5300  ", "Rent", "01", "01", 1, "D"}};
  p.apLine = {"2000  ", "Accounts payable", "01", "01", amount, "C"};
  p.total = amount;
  p.apAccount = "2000";
  return p;
}

void Copy(const fs::path& from, const fs::path& to) {
  fs::remove_all(to);
  fs::copy(from, to);
}

struct Tally {
  int runs = 0, torn = 0, lost = 0, completed = 0;
};

// After a stop: the next program's start, the invariants, and what the ledger holds.
void Look(const fs::path& data, int base, int confirmed, Tally& tally) {
  UseCompany(data);
  if (platform::CompletePendingPosting(PostingIntentName()) == platform::PendingPosting::kCompleted)
    ++tally.completed;
  std::vector<std::string> failures = company::PostingInvariantFailures(data.string());
  int held = LedgerCount(data) - base;
  bool lost = held < confirmed || held > confirmed + 1;
  ++tally.runs;
  if (!failures.empty()) {
    ++tally.torn;
    std::printf("torn after %d postings: %s\n", confirmed, failures[0].c_str());
  }
  if (lost) {
    ++tally.lost;
    std::printf("%d postings finished, %d in the ledger\n", confirmed, held);
  }
}

}  // namespace

int main(int argc, char** argv) {
  int kills = argc > 2 && std::string(argv[1]) == "--kills" ? std::atoi(argv[2]) : 200;
  fs::path work = fs::temp_directory_path() / ("quorvane-crash-" + std::to_string(getpid()));
  fs::path original = work / "ORIGINAL", data = work / "DATA";
  company::CreateLargeCompany(original.string(), {.vendors = 200, .entries = 3000, .seed = 3});
  int base = LedgerCount(original);
  RetryLocks retry;
  platform::ScopedErrorHandler installed(&retry);
  std::mt19937 rng(11);
  Tally random, afterWrites;

  for (int k = 0; k < kills; ++k) {
    Copy(original, data);
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return 1;
    pid_t child = fork();
    if (child == 0) {
      close(pipeEnds[0]);
      UseCompany(data);
      OpenRunFiles();
      for (int n = 1;; ++n) {
        qpst::PostTransaction(Invoice(n % 8, 1000 + n));
        if (write(pipeEnds[1], "x", 1) != 1) _exit(1);
      }
    }
    close(pipeEnds[1]);
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + rng() % 30000));
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    int confirmed = 0;
    char byte;
    while (read(pipeEnds[0], &byte, 1) == 1) ++confirmed;
    close(pipeEnds[0]);
    Look(data, base, confirmed, random);
  }

  int writes = testsupport::ForEachKillPoint(
      {.prepare = [&] { Copy(original, data); },
       .work =
           [&] {
             UseCompany(data);
             OpenRunFiles();
             qpst::PostTransaction(Invoice(1, 777));
           },
       .check = [&](const testsupport::KillPoint& at) {
         Look(data, base, at.ranToEnd ? 1 : 0, afterWrites);
       }});

  std::printf("killed at random: %d runs, %d torn, %d with a finished posting missing, "
              "%d intents completed at the next start\n",
              random.runs, random.torn, random.lost, random.completed);
  std::printf("stopped after each of the %d writes of one posting: %d runs, %d torn, %d lost, "
              "%d completed\n",
              writes, afterWrites.runs, afterWrites.torn, afterWrites.lost, afterWrites.completed);
  fs::remove_all(work);
  return random.torn + random.lost + afterWrites.torn + afterWrites.lost == 0 ? 0 : 1;
}
