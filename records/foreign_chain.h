// Walking a chain of records in a file of another module (the inventory purchases of a
// vendor, its purchase orders, an order's lines, an item's serial numbers). The payables
// module does not keep those files, so it trusts their pointers no further than the file:
// the walk ends at a pointer of 0, at one that points outside the file, or at a record the
// walk has already met (a cycle), never running on or looping.
//
//   auto orders = ForeignChain(8, vendor.purchaseOrderHead,
//                              [](const std::string& r) { return GetInt16(r, 529); });
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace records {

struct ChainedRecord {
  std::int32_t record = 0;
  std::string bytes;
};

// The records of the chain from head in the open file, in chain order; next gives a
// record's pointer to the one after it.
std::vector<ChainedRecord> ForeignChain(int file, std::int32_t head,
                                        const std::function<std::int32_t(const std::string&)>& next);

}  // namespace records
