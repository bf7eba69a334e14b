// A small company for the invoice posting's tests: one division and profit centre, the A/P
// control, exchange, GST and work-in-process accounts, purchases in an income-statement
// account, and a vendor in the home currency. Fiscal years 1990-1992 around 910615 (period
// 18); the purchase-history files are APPURC90, APPURC91 and APPURC92.
#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "lib/frame/common_functions.h"
#include "posting/QPST/invoice_posting.h"
#include "records/ledger_records.h"
#include "tests/records/company_fixture.h"

inline void AddPostingCompany(company::CompanyBuilder& c) {
  c.FiscalYearsAround("910615")
      .Division("01", "Main", "01", "Main")
      .Account("1400", "Work in process", "B", {{"01", "01"}})
      .Account("2000", "Accounts payable", "B", {{"01", "01"}})
      .Account("2200", "GST paid", "B", {{"01", "01"}})
      .Account("4950", "Exchange", "I", {{"01", "01"}})
      .Account("5000", "Purchases", "I", {{"01", "01"}})
      .SpecialAccount(5, "2000")
      .SpecialAccount(11, "2200")
      .SpecialAccount(16, "4950")
      .SpecialAccount(30, "1400")
      .Vendor({.code = "V001", .name = "First Vendor", .expenseAccount = "5000"});
}

inline records::GlDistributionLine Line(const std::string& account, double amount,
                                        const std::string& letter,
                                        const std::string& description = "") {
  return {account, description, "01", "01", amount, letter};
}

// An invoice of amount in the home currency dated 910615 (period 18), on 5000 against the
// A/P account 2000, net 30 days.
inline qpst::PostingRequest InvoiceRequest(std::int16_t vendorRecord, const std::string& vendor,
                                           const std::string& number, double amount) {
  qpst::PostingRequest r;
  r.vendorRecord = vendorRecord;
  r.vendorCode = LeftJustify(vendor, 6);
  r.currencyCode = "U";
  r.countryCode = "U";
  r.entryType = records::entry_type::kInvoice;
  r.invoiceNumber = RightJustify(number, 6);
  r.debitNoteNumber = std::string(6, ' ');
  r.purchaseOrderNumber = std::string(7, ' ');
  r.entryDate = "910615";
  r.comment = std::string(30, ' ');
  r.period = 18;
  r.yearCodes = {"90", "91", "92"};
  r.gridLines = {Line("5000", amount, "D", "Purchases")};
  r.apLine = Line("2000", amount, "C", "Accounts payable");
  r.total = amount;
  r.apAccount = "2000";
  r.exchangeAccount = "4950";
  r.netDays = 30;
  return r;
}

// Every file of the data directory and its bytes, to show that nothing was written.
inline std::map<std::string, std::string> DataFiles(const std::string& dir) {
  std::map<std::string, std::string> files;
  for (const auto& f : std::filesystem::directory_iterator(dir)) {
    std::ifstream in(f.path(), std::ios::binary);
    files[f.path().filename().string()] =
        std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }
  return files;
}

// The files as before, apart from new files left empty.
inline bool NothingWritten(const std::map<std::string, std::string>& before,
                           const std::map<std::string, std::string>& after) {
  for (const auto& [name, bytes] : after) {
    auto was = before.find(name);
    if (was == before.end() ? !bytes.empty() : was->second != bytes) return false;
  }
  return true;
}

// Record `record` (from 1) of a record file of the given length; "" past its end.
inline std::string RecordOfFile(const std::string& path, int length, int record) {
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t at = static_cast<std::size_t>(length) * (record - 1);
  return at < bytes.size() ? bytes.substr(at, length) : std::string();
}
