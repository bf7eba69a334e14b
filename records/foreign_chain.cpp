// The guarded walk over another module's chains.
#include "records/foreign_chain.h"

#include <unordered_set>

#include "platform/files/record_files.h"

namespace records {

std::vector<ChainedRecord> ForeignChain(int file, std::int32_t head,
                                        const std::function<std::int32_t(const std::string&)>& next) {
  std::vector<ChainedRecord> chain;
  const std::int32_t records = platform::RecordCount(file);
  std::unordered_set<std::int32_t> met;
  // The range test comes first, so met holds only record numbers inside the file.
  for (std::int32_t r = head; r >= 1 && r <= records && met.insert(r).second;) {
    ChainedRecord c{r, {}};
    if (!platform::GetRecord(file, r, c.bytes)) break;
    // The pointer must be read before the move below empties c. A failed read above keeps the
    // records gathered so far.
    r = next(c.bytes);
    chain.push_back(std::move(c));
  }
  return chain;
}

}  // namespace records
