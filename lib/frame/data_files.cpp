// The shared open routines and the run tag of the work files.
#include "lib/frame/data_files.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "platform/errors/run_time_error.h"
#include "platform/files/record_files.h"

bool OpenDataFile(int number, std::string_view name, int recordLength,
                  std::source_location where) {
  // Whatever the number had open is closed first, so an open routine can be called again, but two
  // files that share a number cannot be open together.
  platform::CloseFile(number);
  return platform::OpenRecordFile(number, BuildDataFileName(name), recordLength, where);
}

bool OpenWorkFile(int number, std::string_view name, int recordLength,
                  std::source_location where) {
  platform::CloseFile(number);
  return platform::OpenRecordFile(number, BuildWorkFileName(name), recordLength, where);
}

bool OpenVendorIndex() { return OpenDataFile(kVendorIndexFile, "APINDEX", kVendorIndexLength); }
bool OpenVendorFile() { return OpenDataFile(kVendorFile, "APVEND", kVendorLength); }
bool OpenVendorLedger() {
  return OpenDataFile(kVendorLedgerFile, "APBKET", kVendorLedgerLength);
}
bool OpenAccountIndex() {
  return OpenDataFile(kAccountIndexFile, "GLINDEX", kAccountIndexLength);
}
bool OpenAccountFile() { return OpenDataFile(kAccountFile, "GLACCTS", kAccountLength); }
bool OpenAccountTotals() {
  return OpenDataFile(kAccountTotalsFile, "GLBUDGET", kAccountTotalsLength);
}

bool OpenPeriodBatch(std::string_view periodCode) {
  // The code must be exactly two digits: "07" gives 7 and opens GLBKET07, while "7", " 7" and "7A"
  // leave period at 0 and are refused.
  bool twoDigits = periodCode.size() == 2 && periodCode[0] >= '0' && periodCode[0] <= '9' &&
                   periodCode[1] >= '0' && periodCode[1] <= '9';
  int period = twoDigits ? (periodCode[0] - '0') * 10 + (periodCode[1] - '0') : 0;
  if (period < 1 || period > 36) {
    // A batch file of no period would be created beside the real ones.
    platform::RaiseRunTimeError(platform::error_code::kBadFileName,
                                "GLBKET" + std::string(periodCode) + ": no such fiscal period");
    return false;
  }
  // All periods share one file number, so opening a period closes the one before it; finish with
  // one batch before asking for the next.
  return OpenDataFile(kPeriodBatchFile, "GLBKET" + std::string(periodCode), kPeriodBatchLength);
}

bool OpenPaymentWorkFile() {
  // The name carries the run tag of the moment. SetRunTag must have run before, and a tag changed
  // between two opens leads to a different file.
  return OpenWorkFile(kFirstWorkFile, "QPAYIV" + Shared().runTag, kPaymentWorkLength);
}

bool OpenPaymentGlWorkFile() {
  return OpenWorkFile(kSecondWorkFile, "QPAYGL" + Shared().runTag, kPaymentGlWorkLength);
}

std::string PostingIntentName() { return BuildDataFileName("APINTENT"); }

std::string RebuildJournalName() { return BuildDataFileName("APREBILD"); }

// The minutes and seconds are taken by position from a text such as "14:05:37". That gives "05"
// for QPRE and QPAY, and "0537" for QCHK, QLED and QVEW. A text under eight characters or any
// other program code leaves the run tag as it was.
void SetRunTag(std::string_view programCode, std::string_view timeText) {
  if (timeText.size() < 8) return;
  std::string minutes(timeText.substr(3, 2));
  std::string seconds(timeText.substr(6, 2));
  if (programCode == "QPRE" || programCode == "QPAY") {
    Shared().runTag = minutes;
  } else if (programCode == "QCHK" || programCode == "QLED" || programCode == "QVEW") {
    Shared().runTag = minutes + seconds;
  } else if (programCode == "QUTL") {
    // Drops the tens digit of the minutes, so "14:05:37" gives the three-character tag "537".
    Shared().runTag = minutes.substr(1) + seconds;
  }
}
