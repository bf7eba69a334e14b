// A small company for the payment posting's tests: a bank (1000), the accounts-payable
// control (2000), the discount account (4900) and the purchases (5000), one division and
// profit centre, fiscal years around 910615 (period 18), vendors ACME and BOLT; the files a
// payment run holds open, and a run paying from bank 1.
#pragma once

#include "lib/frame/common_functions.h"
#include "lib/frame/data_files.h"
#include "payments/posting/payment_run.h"
#include "records/payment_work_files.h"
#include "platform/files/record_files.h"
#include "records/vendor_files.h"
#include "records/vendor_records.h"
#include "tests/records/company_fixture.h"

class PaymentTest : public CompanyTest {
 protected:
  void AddCompany() {
    company.FiscalYearsAround("910615")
        .Division("01", "Main", "01", "Main")
        .Account("1000", "Bank", "B", {{"01", "01"}})
        .Account("2000", "Accounts payable", "B", {{"01", "01"}})
        .Account("4900", "Discounts", "I", {{"01", "01"}})
        .Account("5000", "Purchases", "I", {{"01", "01"}})
        .SpecialAccount(2, "1000")
        .SpecialAccount(5, "2000")
        .SpecialAccount(6, "4900")
        .Vendor({.code = "ACME", .name = "Acme", .expenseAccount = "5000"})
        .Vendor({.code = "BOLT", .name = "Bolt", .expenseAccount = "5000"});
  }
  void Open() {
    Build();
    Shared().runTag = "17";
    OpenFiles();
  }
  // The files a payment run holds open.
  static void OpenFiles() {
    OpenVendorIndex();
    records::OpenVendorOverflow();
    OpenVendorFile();
    OpenVendorLedger();
    OpenAccountIndex();
    OpenAccountFile();
    OpenAccountTotals();
    records::OpenSelectionWorkFile();
  }
  // The last check number of bank k in APVEND's control record.
  float Slot(int k) {
    return records::VendorControlRecord::Decode(Record(kVendorFile, 1)).lastCheckNumbers[k - 1];
  }
  void SetSlot(int k, float value) {
    records::VendorControlRecord c = records::VendorControlRecord::Decode(Record(kVendorFile, 1));
    c.lastCheckNumbers[k - 1] = value;
    platform::PutRecord(kVendorFile, 1, c.Encode());
  }
  payments::PaymentRun Run() {
    payments::PaymentRun r;
    r.bankAccount = "1000";
    r.bankSlot = 1;
    r.apDivision = r.apProfitCenter = r.bankDivision = r.bankProfitCenter = "01";
    r.checkDate = "910620";
    r.period = 18;
    r.checkEntry = "NEXT #";
    r.apAccount = "2000";
    r.discountAccount = "4900";
    return r;
  }
  static records::PaymentSelectionRow Row(const std::string& vendor, const std::string& invoice,
                                          double open, double cash, double discount = 0,
                                          double debit = 0) {
    records::PaymentSelectionRow r;
    r.vendorCode = LeftJustify(vendor, 6);
    r.invoiceNumber = RightJustify(invoice, 6);
    r.itemDate = "01.06.91";
    r.termsText = "2%10  ";
    r.originalAmount = r.openBalance = open;
    r.amountToApply = cash;
    r.discountToTake = discount;
    r.debitToApply = debit;
    r.newBalance = open - cash - discount - debit;
    return r;
  }
  // A debit note's row: the note's number in termsText, the part used in debitToApply.
  static records::PaymentSelectionRow NoteRow(const std::string& vendor, const std::string& note,
                                              double amount, double used) {
    records::PaymentSelectionRow r = Row(vendor, " DEBIT", amount, 0, 0, used);
    r.invoiceNumber = " DEBIT";
    r.termsText = RightJustify(note, 6);
    return r;
  }
};
