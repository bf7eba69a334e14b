// What every posting keeps true of a company's files, checked straight from the files of a
// data directory (read as bytes, no file numbers or locks taken): for the tests and the
// benchmarks that stop postings half way and look at what is left.
//   - APBKET's count equals its records; every vendor's chain stays within them, visits no
//     entry twice and holds only that vendor's entries; every entry lies in one chain; the
//     vendor's balance is the sum of its chain (live entries, each rounded to 2 places).
//   - Each GLBKET file's count equals its records, and every posting in it sums to zero.
//   - GLBUDGET's period chains: each stays within its batch file, ends at lastBatchEntry, and
//     together they hold every record of the batch once.
//   - Each APPURC file's count equals its records, and the vendors' pointers lie within them.
//
//   for (const std::string& f : company::PostingInvariantFailures(dir)) ADD_FAILURE() << f;
#pragma once

#include <string>
#include <vector>

namespace company {

// One line for each thing that does not hold; empty when all do.
std::vector<std::string> PostingInvariantFailures(const std::string& dataDirectory);

}  // namespace company
