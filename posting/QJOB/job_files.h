// The files of the job distribution QJOB under its own numbers (all shared, random access).
//
//   no.  file                 record  opened
//    2   GLINDEX                 8    at start (GLSPACCT, 17, is read as 2 before it)
//    3   GLACCTS               253    at start
//    5   JCPURSER              150    when an invoice is looked up, and again at posting
//    7   JCINDEX                 8    at start
//    8   JCMASTER              250    at start
//    9   JCPHASES              200    at start
//   10   JCSTDMKP               34    at start
//   11   JCBUDDET              100    at start
//   12   APINDEX                 8    adjust mode
//   14   APVEND                280    adjust mode
//   15   APBKET                128    adjust mode
//   17   GLBUDGET              800    at posting
//   18   GLBKET + period       160    at posting
#pragma once

#include "records/batch_posting.h"

namespace qjob {

inline constexpr int kSpecialAccountFile = 2;
inline constexpr int kAccountIndexFile = 2;
inline constexpr int kAccountFile = 3;
inline constexpr int kPurchaseFile = 5;
inline constexpr int kJobIndexFile = 7;
inline constexpr int kJobFile = 8;
inline constexpr int kPhaseFile = 9;
inline constexpr int kMarkupFile = 10;
inline constexpr int kBudgetFile = 11;
inline constexpr int kVendorIndexFile = 12;
inline constexpr int kVendorFile = 14;
inline constexpr int kVendorLedgerFile = 15;
inline constexpr int kAccountTotalsFile = 17;
inline constexpr int kPeriodBatchFile = 18;

// The general-ledger files as the batch writer takes them.
inline constexpr records::BatchFiles kBatchFiles{kAccountIndexFile, kAccountFile,
                                                 kAccountTotalsFile, kPeriodBatchFile};

}  // namespace qjob
