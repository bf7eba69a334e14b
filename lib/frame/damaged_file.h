// Damaged files. A count, a record pointer or a fiscal year read from a file is checked
// against what the file holds before it is used: a value outside it means the file is
// damaged, and the operation raises the damaged-file error (72) with the file's name and
// what is wrong, before it writes anything. The program's handler reports it and ends the
// program; where a handler resumes past it, the routine gives its "nothing done" result.
//
//   if (!CheckRecordPointer(kVendorLedgerFile, vendor.ledgerHead, count, "the ledger head of "
//                           "vendor ACME")) return 0;   // nothing written
#pragma once

#include <cstdint>
#include <source_location>
#include <string>

// Raises the damaged-file error for the open file number: "F:DATA\APBKET.RND is damaged:
// " + what. Always false, so that a check can end with it.
bool RaiseDamagedFile(int file, const std::string& what,
                      std::source_location where = std::source_location::current());
// The same for a file known by its name (one the program does not hold open).
bool RaiseDamagedFileNamed(const std::string& name, const std::string& what,
                           std::source_location where = std::source_location::current());

// Whether pointer names a data record of a counted file (record 1 the count header): 2 to
// count + 1. 0 means "none" and is accepted when noneAllowed. Any other value raises the
// damaged-file error for file, saying that heldBy ("the ledger head of vendor ACME") points
// outside it, and gives false.
bool CheckRecordPointer(int file, std::int32_t pointer, std::int32_t count,
                        const std::string& heldBy, bool noneAllowed = true,
                        std::source_location where = std::source_location::current());
