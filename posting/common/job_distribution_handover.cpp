// The QPST-QJOB hand-over record.
#include "posting/common/job_distribution_handover.h"

#include "records/record_bytes.h"

using records::GetDouble;
using records::GetInt16;
using records::GetText;
using records::PutDouble;
using records::PutInt16;
using records::PutText;

// Turns the hand-over between invoice posting and job distribution into a fixed record of 77 bytes
// and back. Decode and Encode use the same offsets, counted from 1, so a field moved in one must
// move in the other and in the record length: the last field starts at 76 and its two bytes end at
// 77.
JobDistributionHandover JobDistributionHandover::Decode(std::string_view bytes) {
  JobDistributionHandover h;
  if (bytes.size() < static_cast<std::size_t>(kJobDistributionHandoverLength)) return h;
  h.vendorCode = GetText(bytes, 5, 6);
  h.division = GetText(bytes, 11, 2);
  h.profitCenter = GetText(bytes, 13, 2);
  h.invoiceDate = GetText(bytes, 15, 6);
  h.vendorName = GetText(bytes, 21, 30);
  h.invoiceNumber = GetText(bytes, 51, 6);
  h.purchaseOrderNumber = GetText(bytes, 57, 7);
  h.jobAmount = GetDouble(bytes, 64);
  h.fromJobMenu = GetInt16(bytes, 72);
  h.periodNumber = GetInt16(bytes, 74);
  h.periodSuffix = GetText(bytes, 76, 2);
  return h;
}

std::string JobDistributionHandover::Encode() const {
  // The string has its full length from the start, and replacing four spaces by four NULs keeps
  // it, so the offsets below hold.
  std::string bytes(kJobDistributionHandoverLength, ' ');
  bytes.replace(0, 4, 4, '\0');
  PutText(bytes, 5, 6, vendorCode);
  PutText(bytes, 11, 2, division);
  PutText(bytes, 13, 2, profitCenter);
  PutText(bytes, 15, 6, invoiceDate);
  PutText(bytes, 21, 30, vendorName);
  PutText(bytes, 51, 6, invoiceNumber);
  PutText(bytes, 57, 7, purchaseOrderNumber);
  PutDouble(bytes, 64, jobAmount);
  PutInt16(bytes, 72, fromJobMenu);
  PutInt16(bytes, 74, periodNumber);
  PutText(bytes, 76, 2, periodSuffix);
  return bytes;
}
