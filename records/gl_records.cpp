// Encode and decode of the general-ledger records and the distribution line.
#include "records/gl_records.h"

#include "records/record_bytes.h"

namespace records {
namespace {

// Gives the 1-based offset of period p. The first twelve periods take 16 bytes and the later ones
// 24, as those also hold a budget: period 12 starts at 195 and ends at 210, period 13 starts at
// 211, and period 36 starts at 763 and ends at 786.
int PeriodPosition(int p) { return p <= 12 ? 19 + 16 * (p - 1) : 211 + 24 * (p - 13); }

}  // namespace

GlAccountRecord GlAccountRecord::Decode(std::string_view bytes) {
  GlAccountRecord r;
  // The whole record stays in raw, so Encode can give back the bytes that no member covers, here
  // 42-49.
  r.raw = SizedRecord(bytes, kGlAccountRecordLength, '\0');
  r.accountCode = GetText(r.raw, 1, 6);
  r.accountName = GetText(r.raw, 7, 30);
  r.accountKind = GetText(r.raw, 37, 1);
  r.accountFlags = GetText(r.raw, 38, 3);
  r.accountType = GetText(r.raw, 41, 1);
  for (int s = 0; s < kBudgetSlots; ++s) {
    // Here s counts from 0, so the first slot is at 50 and the last, s = 33, at 248, ending on
    // byte 253, the end of the record.
    int at = 50 + 6 * s;
    r.budgetSlots[s] = {GetText(r.raw, at, 2), GetText(r.raw, at + 2, 2), GetInt16(r.raw, at + 4)};
  }
  return r;
}

// Lays the members over a copy of raw. A change made to raw inside a member's range is therefore
// lost, while one outside it is written.
std::string GlAccountRecord::Encode() const {
  std::string b = SizedRecord(raw, kGlAccountRecordLength);
  PutText(b, 1, 6, accountCode);
  PutText(b, 7, 30, accountName);
  PutText(b, 37, 1, accountKind);
  PutText(b, 38, 3, accountFlags);
  PutText(b, 41, 1, accountType);
  for (int s = 0; s < kBudgetSlots; ++s) {
    int at = 50 + 6 * s;
    PutText(b, at, 2, budgetSlots[s].slotDivision);
    PutText(b, at + 2, 2, budgetSlots[s].slotProfitCenter);
    PutInt16(b, at + 4, budgetSlots[s].budgetRecord);
  }
  return b;
}

// Entry p of periods holds period p, so index 0 keeps its defaults. For periods 1-12 periodBudget
// stays 0, as the record has no place for it.
GlBudgetRecord GlBudgetRecord::Decode(std::string_view bytes) {
  GlBudgetRecord r;
  r.raw = SizedRecord(bytes, kGlBudgetRecordLength, '\0');
  r.budgetKey = GetText(r.raw, 1, 10);
  r.openingBalance = GetDouble(r.raw, 11);
  for (int p = 1; p <= 36; ++p) {
    int at = PeriodPosition(p);
    PeriodTotals& t = r.periods[p];
    if (p >= 13) {
      t.periodBudget = GetDouble(r.raw, at);
      // Stepping over the budget lets the three reads below serve both layouts. Period 13 has its
      // budget at 211, amount at 219 and batch entries at 227 and 231.
      at += 8;
    }
    t.periodAmount = GetDouble(r.raw, at);
    t.firstBatchEntry = GetInt32(r.raw, at + 8);
    t.lastBatchEntry = GetInt32(r.raw, at + 12);
  }
  return r;
}

// Must follow the same layout as Decode. A periodBudget set for periods 1-12 is dropped without
// notice, and bytes 787-800 come from raw.
std::string GlBudgetRecord::Encode() const {
  std::string b = SizedRecord(raw, kGlBudgetRecordLength);
  PutText(b, 1, 10, budgetKey);
  PutDouble(b, 11, openingBalance);
  for (int p = 1; p <= 36; ++p) {
    int at = PeriodPosition(p);
    const PeriodTotals& t = periods[p];
    if (p >= 13) {
      PutDouble(b, at, t.periodBudget);
      at += 8;
    }
    PutDouble(b, at, t.periodAmount);
    PutInt32(b, at + 8, t.firstBatchEntry);
    PutInt32(b, at + 12, t.lastBatchEntry);
  }
  return b;
}

// The header shares its record length with the batch entries because both live in one file. The
// counters are held as float, which is exact for whole numbers only up to 16,777,216.
GlBatchHeaderRecord GlBatchHeaderRecord::Decode(std::string_view bytes) {
  GlBatchHeaderRecord h;
  h.raw = SizedRecord(bytes, kGlBatchRecordLength, '\0');
  h.entryCount = GetInt32(h.raw, 1);
  h.postingCounter = GetSingle(h.raw, 5);
  h.generalJournalCounter = GetSingle(h.raw, 9);
  h.otherJournalCounters1 = {GetSingle(h.raw, 13), GetSingle(h.raw, 17)};
  h.purchaseJournalCounter = GetSingle(h.raw, 21);
  h.cashDisbursementCounter = GetSingle(h.raw, 25);
  h.otherJournalCounter2 = GetSingle(h.raw, 29);
  return h;
}

// All eight values are written back, including the counters that postings leave alone, so a header
// should be decoded from the file before it is changed and encoded.
std::string GlBatchHeaderRecord::Encode() const {
  std::string b = SizedRecord(raw, kGlBatchRecordLength);
  PutInt32(b, 1, entryCount);
  PutSingle(b, 5, postingCounter);
  PutSingle(b, 9, generalJournalCounter);
  PutSingle(b, 13, otherJournalCounters1[0]);
  PutSingle(b, 17, otherJournalCounters1[1]);
  PutSingle(b, 21, purchaseJournalCounter);
  PutSingle(b, 25, cashDisbursementCounter);
  PutSingle(b, 29, otherJournalCounter2);
  return b;
}

// Bytes 141-150 and 155-160 are not loaded into members and can be seen only in raw.
GlBatchRecord GlBatchRecord::Decode(std::string_view bytes) {
  GlBatchRecord r;
  r.raw = SizedRecord(bytes, kGlBatchRecordLength, '\0');
  const std::string& b = r.raw;
  r.batchKey = GetText(b, 1, 10);
  r.currencyCode = GetText(b, 11, 2);
  r.sourceModule = GetText(b, 13, 2);
  r.entryDate = GetText(b, 15, 6);
  r.postingNumber = GetSingle(b, 21);
  r.lineAmount = GetDouble(b, 25);
  r.lineDescription = GetText(b, 33, 30);
  r.vendorMarks = GetText(b, 63, 12);
  r.journalCode = GetText(b, 75, 2);
  r.journalNumber = GetSingle(b, 77);
  r.invoiceNumber = GetText(b, 81, 6);
  r.checkNumber = GetText(b, 87, 6);
  r.apEntryType = GetInt16(b, 93);
  r.discountAmount = GetDouble(b, 95);
  r.lineReference = GetText(b, 103, 6);
  r.originalAmount = GetDouble(b, 109);
  r.debitApplied = GetDouble(b, 117);
  r.spareAmount1 = GetDouble(b, 125);
  r.spareAmount2 = GetDouble(b, 133);
  r.nextBatchEntry = GetInt32(b, 151);
  return r;
}

std::string GlBatchRecord::Encode() const {
  std::string b = SizedRecord(raw, kGlBatchRecordLength);
  PutText(b, 1, 10, batchKey);
  PutText(b, 11, 2, currencyCode);
  PutText(b, 13, 2, sourceModule);
  PutText(b, 15, 6, entryDate);
  PutSingle(b, 21, postingNumber);
  PutDouble(b, 25, lineAmount);
  PutText(b, 33, 30, lineDescription);
  PutText(b, 63, 12, vendorMarks);
  PutText(b, 75, 2, journalCode);
  PutSingle(b, 77, journalNumber);
  PutText(b, 81, 6, invoiceNumber);
  PutText(b, 87, 6, checkNumber);
  PutInt16(b, 93, apEntryType);
  PutDouble(b, 95, discountAmount);
  PutText(b, 103, 6, lineReference);
  PutDouble(b, 109, originalAmount);
  PutDouble(b, 117, debitApplied);
  PutDouble(b, 125, spareAmount1);
  PutDouble(b, 133, spareAmount2);
  // This range has no member and is written from a literal, so it does not follow raw as bytes
  // 155-160 do.
  PutText(b, 141, 10, "");
  PutInt32(b, 151, nextBatchEntry);
  return b;
}

// No raw is kept, because the six fields cover the line completely: 6 + 30 + 2 + 2 + 8 + 1 = 49.
GlDistributionLine GlDistributionLine::Decode(std::string_view text) {
  std::string b = SizedRecord(text, kGlDistributionLineLength, '\0');
  GlDistributionLine l;
  l.lineAccount = GetText(b, 1, 6);
  l.lineDescription = GetText(b, 7, 30);
  l.lineDivision = GetText(b, 37, 2);
  l.lineProfitCenter = GetText(b, 39, 2);
  l.lineAmount = GetDouble(b, 41);
  l.debitCredit = GetText(b, 49, 1);
  return l;
}

// Can start from blanks instead of a stored copy, since each byte is then overwritten by a field.
std::string GlDistributionLine::Encode() const {
  std::string b(kGlDistributionLineLength, ' ');
  PutText(b, 1, 6, lineAccount);
  PutText(b, 7, 30, lineDescription);
  PutText(b, 37, 2, lineDivision);
  PutText(b, 39, 2, lineProfitCenter);
  PutDouble(b, 41, lineAmount);
  PutText(b, 49, 1, debitCredit);
  return b;
}

void SplitDistributionLine(const std::vector<std::string>& lines, int k, std::string& account,
                           std::string& description, std::string& division,
                           std::string& profitCenter, std::string& amountBytes,
                           std::string& debitCredit) {
  // The order of the tests matters: k < 1 is ruled out before the cast, which would turn a
  // negative k into a huge number, and the element is read only once k is known to be in range.
  bool empty = k < 1 || static_cast<std::size_t>(k) > lines.size() || lines[k - 1].empty();
  if (empty) {
    account = description = division = profitCenter = amountBytes = debitCredit = "";
    return;
  }
  // Sizing the line first keeps the fixed cuts below within its length when the stored line is
  // short.
  std::string line = SizedRecord(lines[k - 1], kGlDistributionLineLength);
  account = line.substr(0, 6);
  description = line.substr(6, 30);
  division = line.substr(36, 2);
  profitCenter = line.substr(38, 2);
  // The amount is passed on as its eight stored bytes, not as a number as in Decode. substr counts
  // from 0, so position 40 here is offset 41 there.
  amountBytes = line.substr(40, 8);
  debitCredit = line.substr(48, 1);
}

}  // namespace records
