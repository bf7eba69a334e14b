// The data files that several programs share, each opened by one routine with its fixed
// file number and record length, and the work files a program keeps for one run. Names are
// built as DOS names in the data directory (BuildDataFileName, BuildWorkFileName); a file
// that does not exist is created empty. Each routine first closes its number, so calling it
// twice reopens the file cleanly.
//
//   number  file                          record
//    2      APINDEX  vendor index            8
//    4      APVEND   vendors               280
//    5      APBKET   vendor ledger         128
//    6      GLINDEX  account index           8
//    8      GLACCTS  accounts              253
//    9      GLBUDGET account totals        800
//   10      GLBKET + period "01".."36"     160
//   11      QPAYIV + runTag (work file)     84
//   12      QPAYGL + runTag (work file)     79
//
// The other numbers: 1 short-lived probes, 3, 7 and 13-49 a program's own files, 98 the
// program's own file, 99 the report channel.
#pragma once

#include <source_location>
#include <string>
#include <string_view>

inline constexpr int kProbeFile = 1;
inline constexpr int kVendorIndexFile = 2;
inline constexpr int kVendorFile = 4;
inline constexpr int kVendorLedgerFile = 5;
inline constexpr int kAccountIndexFile = 6;
inline constexpr int kAccountFile = 8;
inline constexpr int kAccountTotalsFile = 9;
inline constexpr int kPeriodBatchFile = 10;
inline constexpr int kFirstWorkFile = 11;
inline constexpr int kSecondWorkFile = 12;
inline constexpr int kProgramFile = 98;
inline constexpr int kReportChannel = 99;

inline constexpr int kVendorIndexLength = 8;
inline constexpr int kVendorLength = 280;
inline constexpr int kVendorLedgerLength = 128;
inline constexpr int kAccountIndexLength = 8;
inline constexpr int kAccountLength = 253;
inline constexpr int kAccountTotalsLength = 800;
inline constexpr int kPeriodBatchLength = 160;
inline constexpr int kPaymentWorkLength = 84;
inline constexpr int kPaymentGlWorkLength = 79;

// Closes number, then opens name + ".RND" (or name + ".NEW") of the data directory as it.
bool OpenDataFile(int number, std::string_view name, int recordLength,
                  std::source_location where = std::source_location::current());
bool OpenWorkFile(int number, std::string_view name, int recordLength,
                  std::source_location where = std::source_location::current());

bool OpenVendorIndex();
bool OpenVendorFile();
bool OpenVendorLedger();
bool OpenAccountIndex();
bool OpenAccountFile();
bool OpenAccountTotals();
// GLBKET of the fiscal period the program is posting to, "01" to "36".
bool OpenPeriodBatch(std::string_view periodCode);
// QPAYIV and QPAYGL with the runTag of the shared state (QPAY's, also in QMAN).
bool OpenPaymentWorkFile();
bool OpenPaymentGlWorkFile();

// APINTENT of the data directory: the company's posting lock and the intent record of the
// posting being written (platform/files/posting_intent.h).
std::string PostingIntentName();
// APREBILD of the data directory: the journal of a whole-file rebuild of the utilities
// program (platform/files/file_rebuild.h).
std::string RebuildJournalName();

// Sets runTag in the shared state from the time of day ("hh:mm:ss") at the start of the
// program whose code is given: QPRE and QPAY the minutes, QCHK, QLED and QVEW the minutes and
// seconds, QUTL the last digit of the minutes and the seconds. Other programs (QMAN among
// them, which works on QPAY's files) keep the runTag they were handed.
void SetRunTag(std::string_view programCode, std::string_view timeText);
