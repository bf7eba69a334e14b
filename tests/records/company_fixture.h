// A company built by the company builder in a fresh data directory, with the shared state a
// program would start with on it and an error handler that retries file-in-use errors.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "lib/frame/data_files.h"
#include "lib/frame/shared_state.h"
#include "platform/files/record_files.h"
#include "records/gl_records.h"
#include "records/ledger_records.h"
#include "records/vendor_records.h"
#include "tests/support/test_files.h"
#include "records/company/company_builder.h"

class CompanyTest : public ::testing::Test {
 protected:
  void SetUp() override { Shared() = SharedState{}; }

  // Writes the company and fills the shared state from it.
  void Build() {
    company.Build();
    company.FillSharedState(Shared());
  }

  // The files a posting holds open (the batch file of period).
  void OpenPostingFiles(int period) {
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
    std::string code = (period < 10 ? "0" : "") + std::to_string(period);
    OpenPeriodBatch(code);
  }

  static std::string Record(int file, int record) {
    std::string bytes;
    platform::GetRecord(file, record, bytes);
    return bytes;
  }
  records::VendorRecord Vendor(const std::string& code) {
    return records::VendorRecord::Decode(Record(kVendorFile, company.VendorRecordOf(code)));
  }
  static records::LedgerEntry Entry(int record) {
    return records::LedgerEntry::Decode(Record(kVendorLedgerFile, record));
  }
  static records::GlBatchRecord Written(int record) {
    return records::GlBatchRecord::Decode(Record(kPeriodBatchFile, record));
  }
  static records::GlBatchHeaderRecord BatchHeader() {
    return records::GlBatchHeaderRecord::Decode(Record(kPeriodBatchFile, 1));
  }
  records::GlBudgetRecord Budget(const std::string& account, const std::string& dv = "01",
                                 const std::string& pc = "01") {
    return records::GlBudgetRecord::Decode(
        Record(kAccountTotalsFile, company.BudgetRecordOf(account, dv, pc)));
  }

  testsupport::TempDirectory dir;
  testsupport::RecordingHandler handler;
  company::CompanyBuilder company{dir.path()};
};
