// Following int16 pointer chains through a record file.
#include "records/record_chain.h"

#include <string>

#include "lib/frame/damaged_file.h"
#include "platform/files/record_files.h"
#include "records/record_bytes.h"

namespace records {

// Follows chains of record numbers through an open file, checking each number against the file's
// range before reading the record it names. A bad number raises the damaged-file error and ends
// the walk, which still returns the records collected so far.
bool CheckRecordPointer(int file, std::int32_t record, std::int32_t firstRecord) {
  std::int32_t last = platform::RecordCount(file);
  if (record >= firstRecord && record <= last) return true;
  return RaiseDamagedFile(file, "a record points to " + std::to_string(record) +
                                    ", the file holds records " + std::to_string(firstRecord) +
                                    " to " + std::to_string(last));
}

std::vector<std::int16_t> ChainOf(int file, std::int16_t first, ChainLink link) {
  std::vector<std::int16_t> chain;
  std::int32_t limit = platform::RecordCount(file);
  // In a file of 5 records, a chain looping 2, 3, 2 stops after five steps and returns 2, 3, 2, 3,
  // 2, so a looping chain gives repeated entries.
  for (std::int16_t r = first; r != 0 && limit-- > 0;) {
    if (!CheckRecordPointer(file, r, link.firstRecord)) break;
    chain.push_back(r);
    std::string bytes;
    platform::GetRecord(file, r, bytes);
    r = GetInt16(bytes, link.position);
  }
  return chain;
}

}  // namespace records
