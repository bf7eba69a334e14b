// Chains of int16 record pointers inside a record file: each record names the next by a
// pointer at a fixed position, 0 ending the chain (a job's phases, a phase's budget details
// and purchases, an invoice's purchases, a vendor's ledger entries). The caller holds the
// file open.
//
// A pointer that names no record of its file (below the first data record or past the end)
// is a damaged file (lib/frame/damaged_file.h): error 72 with a text naming the file and the
// record, and the
// walk gives what it met before. A chain never takes more steps than its file has records,
// so a chain that loops ends.
//
//   std::vector<std::int16_t> phases = ChainOf(phaseFile, job.firstPhaseRecord, {138, 2});
#pragma once

#include <cstdint>
#include <vector>

namespace records {

// The position of the int16 pointer in the chain's records, and the first record a pointer
// may name (2 in a file with a header record, 1 in a file without).
struct ChainLink {
  int position;
  std::int32_t firstRecord;
};

// The records of the chain from first (0: none), in chain order.
std::vector<std::int16_t> ChainOf(int file, std::int16_t first, ChainLink link);

// Whether record names a data record of the file; when not, the damaged-file error is raised.
bool CheckRecordPointer(int file, std::int32_t record, std::int32_t firstRecord);

}  // namespace records
