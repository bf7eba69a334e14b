// Encode and decode of the vendor inquiry's request to the ledger report.
#include "records/ledger_report_request.h"

#include "records/record_bytes.h"

namespace records {

LedgerReportRequest LedgerReportRequest::Decode(std::string_view bytes) {
  LedgerReportRequest r;
  if (bytes.size() != kLedgerReportRequestLength) return r;
  r.vendorCode = GetText(bytes, 1, 6);
  r.startDate = GetText(bytes, 7, 6);
  r.endDate = GetText(bytes, 13, 6);
  return r;
}

std::string LedgerReportRequest::Encode() const {
  std::string b(kLedgerReportRequestLength, ' ');
  PutText(b, 1, 6, vendorCode);
  PutText(b, 7, 6, startDate);
  PutText(b, 13, 6, endDate);
  return b;
}

}  // namespace records
