// JobDistributionHandover: the pair extension that the invoice posting QPST and the job
// distribution QJOB declare behind the shared state. QPST fills it right before it transfers
// to QJOB with the invoice just posted; QJOB reads it at start.
//
//   offset size  field
//   1      4     reserved              not used (NUL bytes)
//   5      6     vendorCode
//   11     2     division              of the A/P line
//   13     2     profitCenter          of the A/P line
//   15     6     invoiceDate           yymmdd
//   21     30    vendorName
//   51     6     invoiceNumber         right-justified
//   57     7     purchaseOrderNumber
//   64     8     jobAmount     double  the amount of the first line on the work-in-process
//                                      account; 0 when the user chose to assign to jobs
//   72     2     fromJobMenu   int16   -1 when QPST was started from the job-cost menu QJBM
//   74     2     periodNumber  int16   fiscal period 1-36 of invoiceDate
//   76     2     periodSuffix          periodNumber as two digits, the GLBKET suffix
//
//   SetPairExtension(kJobDistributionHandoverTag, handover.Encode());
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kJobDistributionHandoverTag = "JobDistributionHandover";
inline constexpr int kJobDistributionHandoverLength = 77;

struct JobDistributionHandover {
  std::string vendorCode, division, profitCenter, invoiceDate, vendorName, invoiceNumber;
  std::string purchaseOrderNumber;
  double jobAmount = 0;
  std::int16_t fromJobMenu = 0;
  std::int16_t periodNumber = 0;
  std::string periodSuffix;

  // An empty (or short) extension decodes as nothing handed over: empty texts, zeros.
  static JobDistributionHandover Decode(std::string_view bytes);
  std::string Encode() const;
};
