// What the aged payables computation works with: the report's aging options, one open item
// of a vendor, and the four aging columns with the balance.
//
//   AgingOptions options;                  // 30 / 60 / 90 days, all kinds, all divisions
//   options.reportDate = "910331";
#pragma once

#include <cstdint>
#include <string>

#include "records/ledger_records.h"

struct AgingOptions {
  std::int16_t agingMethod = 1;      // 1 aged by days, 2 by calendar month
  std::string itemKinds = "B";       // "P" payables only, "D" deposits only, "B" both
  std::string divisionChoice = "><";  // a division code, "><" all divisions
  std::string reportDate;            // yymmdd: the date the items are aged at
  std::string currencyChoice = "><";  // "U", "C", "P" (British funds), "><" all
  std::string agingBasis = "I";      // "I" from the item's date, "D" from its due date
  std::int16_t firstAging = 30, secondAging = 60, thirdAging = 90;
  double closingRate = 1.0;          // for items in a currency other than countryCode
};

// One open item: its net amount (positive: owed to the vendor), the APBKET record of the
// entry that opened it (its lead entry: date, terms, type) and that entry.
struct OpenItem {
  double amount = 0;
  std::int16_t leadRecord = 0;
  records::LedgerEntry lead;
};

enum class AgingColumn { kCurrent = 0, kAged1 = 1, kAged2 = 2, kAged3 = 3 };

struct AgingTotals {
  double currentAmount = 0, agedAmount1 = 0, agedAmount2 = 0, agedAmount3 = 0;
  double balance = 0;

  double& Column(AgingColumn column);
  double Column(AgingColumn column) const;
};

// Adds amount to the column, the sum rounded to 2 places after the addition.
void AddToColumn(AgingTotals& totals, AgingColumn column, double amount);
