// Encode and decode of the SYSPARAM and GLSPACCT records.
#include "records/system_parameters.h"

#include "records/record_bytes.h"

namespace records {

// Converts parameter records between their stored bytes and named fields. Each Decode keeps the
// whole record in raw and copies the fields out of it; each Encode starts from raw and overwrites
// only those fields, so bytes that no field covers survive a read and a write back. The positions
// in a Decode and its Encode must therefore be changed together. Decoding fills short input with
// zero bytes, while encoding fills a short raw with blanks.
ParameterCountRecord ParameterCountRecord::Decode(std::string_view bytes) {
  ParameterCountRecord r;
  r.raw = SizedRecord(bytes, kSystemParameterRecordLength, '\0');
  r.divisionCount = GetInt16(r.raw, 1);
  return r;
}

std::string ParameterCountRecord::Encode() const {
  std::string b = SizedRecord(raw, kSystemParameterRecordLength);
  PutInt16(b, 1, divisionCount);
  return b;
}

FiscalYearRecord FiscalYearRecord::Decode(std::string_view bytes) {
  FiscalYearRecord r;
  r.raw = SizedRecord(bytes, kSystemParameterRecordLength, '\0');
  r.setUpMarker = GetText(r.raw, 1, 1);
  // Twelve dates of 6 bytes follow the marker: period 1 lies at bytes 2-7 and period 12 at 68-73.
  for (int p = 0; p < 12; ++p) r.periodEndDates[p] = GetText(r.raw, 2 + 6 * p, 6);
  return r;
}

std::string FiscalYearRecord::Encode() const {
  std::string b = SizedRecord(raw, kSystemParameterRecordLength);
  PutText(b, 1, 1, setUpMarker);
  for (int p = 0; p < 12; ++p) PutText(b, 2 + 6 * p, 6, periodEndDates[p]);
  return b;
}

std::string FiscalYearRecord::Damage() const {
  for (int p = 0; p < 12; ++p) {
    const std::string& d = periodEndDates[p];
    // std::stoi throws on text without a number, so the digits are tested first. A text that fails
    // leaves month and day at 0, which the range test below rejects.
    bool digits = d.size() == 6 && d.find_first_not_of("0123456789") == std::string::npos;
    // Month and day are the second and third pairs: "910430" gives month 4 and day 30.
    int month = digits ? std::stoi(d.substr(2, 2)) : 0;
    int day = digits ? std::stoi(d.substr(4, 2)) : 0;
    if (month < 1 || month > 12 || day < 1 || day > 31) {
      std::string shown;
      for (char c : d) shown += c >= ' ' && c <= '~' ? c : '?';
      return "the end date of period " + std::to_string(p + 1) + " is \"" + shown +
             "\", no date";
    }
  }
  return "";
}

CurrencyClosingRecord CurrencyClosingRecord::Decode(std::string_view bytes) {
  CurrencyClosingRecord r;
  r.raw = SizedRecord(bytes, kSystemParameterRecordLength, '\0');
  r.setUpMarker = GetText(r.raw, 1, 1);
  r.exchangeRate = GetSingle(r.raw, 32);
  r.periodsClosedFlag = GetText(r.raw, 36, 1);
  r.closedThroughDate = GetText(r.raw, 37, 6);
  return r;
}

std::string CurrencyClosingRecord::Encode() const {
  std::string b = SizedRecord(raw, kSystemParameterRecordLength);
  PutText(b, 1, 1, setUpMarker);
  PutSingle(b, 32, exchangeRate);
  PutText(b, 36, 1, periodsClosedFlag);
  PutText(b, 37, 6, closedThroughDate);
  return b;
}

DivisionRecord DivisionRecord::Decode(std::string_view bytes) {
  DivisionRecord r;
  r.raw = SizedRecord(bytes, kSystemParameterRecordLength, '\0');
  r.divisionCode = GetText(r.raw, 1, 2);
  r.divisionName = GetText(r.raw, 3, 29);
  r.firstRate = GetSingle(r.raw, 32);
  // The two rates are adjacent singles, at bytes 32-35 and 36-39, and the profit center's code
  // follows at 40.
  r.salesTaxPercent = GetSingle(r.raw, 36);
  r.profitCenterCode = GetText(r.raw, 40, 2);
  r.profitCenterName = GetText(r.raw, 42, 29);
  return r;
}

std::string DivisionRecord::Encode() const {
  std::string b = SizedRecord(raw, kSystemParameterRecordLength);
  PutText(b, 1, 2, divisionCode);
  // A name longer than 29 characters is cut, so it cannot run into the rate stored at 32.
  PutText(b, 3, 29, divisionName);
  PutSingle(b, 32, firstRate);
  PutSingle(b, 36, salesTaxPercent);
  PutText(b, 40, 2, profitCenterCode);
  PutText(b, 42, 29, profitCenterName);
  return b;
}

SpecialAccountRecord SpecialAccountRecord::Decode(std::string_view bytes) {
  SpecialAccountRecord r;
  // These records have a length of their own, which Encode must use as well.
  r.raw = SizedRecord(bytes, kSpecialAccountRecordLength, '\0');
  r.setUpMarker = GetText(r.raw, 1, 1);
  r.specialAccount = GetText(r.raw, 2, 6);
  return r;
}

std::string SpecialAccountRecord::Encode() const {
  std::string b = SizedRecord(raw, kSpecialAccountRecordLength);
  PutText(b, 1, 1, setUpMarker);
  PutText(b, 2, 6, specialAccount);
  return b;
}

}  // namespace records
