// Encode and decode of the check run's sort records.
#include "checks/QCHK/check_sort_record.h"

#include "records/record_bytes.h"

// Turns a sort entry into 33 fixed bytes and back. Both directions must use the same positions,
// because the list sorts the encoded bytes and decodes them again afterwards. The four text fields
// of 6 bytes fill the 24 key bytes, so the binary numbers behind them have no part in the order.
CheckSortRecord CheckSortRecord::Decode(std::string_view bytes) {
  std::string b = records::SizedRecord(bytes, kCheckSortRecordLength, '\0');
  CheckSortRecord r;
  r.checkNumber = records::GetText(b, 1, 6);
  r.vendorCode = records::GetText(b, 7, 6);
  r.entryDate = records::GetText(b, 13, 6);
  r.invoiceNumber = records::GetText(b, 19, 6);
  r.periodSuffix = records::GetText(b, 25, 2);
  // Position 27 is index 26, since the string counts from 0.
  r.entryState = b[26];
  r.batchRecordNumber = records::GetInt32(b, 28);
  r.copyRecordNumber = records::GetInt16(b, 32);
  return r;
}

std::string CheckSortRecord::Encode() const {
  std::string b(kCheckSortRecordLength, ' ');
  records::PutText(b, 1, 6, checkNumber);
  records::PutText(b, 7, 6, vendorCode);
  records::PutText(b, 13, 6, entryDate);
  records::PutText(b, 19, 6, invoiceNumber);
  records::PutText(b, 25, 2, periodSuffix);
  b[26] = entryState;
  records::PutInt32(b, 28, batchRecordNumber);
  records::PutInt16(b, 32, copyRecordNumber);
  return b;
}
