// Finding a general-ledger account: its GLACCTS record through a binary search of GLINDEX
// (file 6 unless another is given, count in record 1, 6-character keys). The caller holds
// GLINDEX open.
#pragma once

#include <cstdint>
#include <string>

#include "lib/frame/data_files.h"

namespace records {

// The account's record in GLACCTS, or 0 when GLINDEX does not hold it (or holds it deleted).
std::int16_t FindAccountRecord(const std::string& account, int indexFile = kAccountIndexFile);

}  // namespace records
