// LedgerReportRequest: the pair extension that the vendor inquiry QVEW hands the ledger
// report QLED when the user asks for the printed ledger of the vendor and range shown.
//
//   offset size  meaning
//   1      6     vendorCode        the vendor whose ledger was shown
//   7      6     startDate         yymmdd, start of the range last used in the display
//   13     6     endDate           yymmdd, end of that range
//
// QLED uses each field that is not blank in place of its own default.
//
//   SetPairExtension(std::string(kLedgerReportRequestTag), request.Encode());
#pragma once

#include <string>
#include <string_view>

namespace records {

inline constexpr std::string_view kLedgerReportRequestTag = "LedgerReportRequest";
inline constexpr int kLedgerReportRequestLength = 18;

struct LedgerReportRequest {
  std::string vendorCode, startDate, endDate;

  // Bytes that are not a request (a wrong length) give three empty fields.
  static LedgerReportRequest Decode(std::string_view bytes);
  std::string Encode() const;
};

}  // namespace records
