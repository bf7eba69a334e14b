// Finding an account through the general-ledger index.
#include "records/account_lookup.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/count_header.h"
#include "lib/frame/data_files.h"
#include "lib/index/key_search.h"

namespace records {

// Finds an account's record number by binary search of the index. A count of 0 or less skips the
// search, and found stays 0, so the caller gets the same 0 as for a missing account.
std::int16_t FindAccountRecord(const std::string& account, int indexFile) {
  std::int16_t count = ReadCount16(indexFile);
  std::int16_t found = 0, entry = 0, record = 0;
  if (count > 0)
    SPEBINRY(FirstIndexArea(static_cast<std::int16_t>(indexFile)), count, LeftJustify(account, 6), found, entry,
             record);
  return found ? record : 0;
}

}  // namespace records
