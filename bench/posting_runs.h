// QPST's posting routine on a large company, without the screens, for the bench commands:
// invoices posted through PostTransaction by one process or several at once (each with
// its own opens, as several users), each posting with its syncs; the fdatasync calls one
// posting makes; and the invariants checked afterwards (every posting of the period batch
// sums to zero, every vendor's balance equals its chain, no chain visits an entry twice).
//
//   bench::PostingCompany company(dir);
//   double perSecond = company.PostingsPerSecond(8, 2000);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace bench {

class PostingCompany {
 public:
  // Builds the large company (2,000 vendors, 28,000 entries: room for the postings) in dir.
  explicit PostingCompany(const std::string& dir);
  ~PostingCompany();

  // count postings by that many processes at once (count split between them); postings a
  // second, 0 when some were not posted.
  double PostingsPerSecond(int processes, int count);
  // The fdatasync calls of one posting.
  int SyncsPerPosting();
  // Failures of the invariants (each printed).
  int CheckInvariants();

  struct Vendor {
    std::int16_t record;
    std::string code, currency;
  };

 private:
  std::string dir_;
  std::vector<Vendor> vendors_;
  int nextInvoice_ = 10000;
};

}  // namespace bench
