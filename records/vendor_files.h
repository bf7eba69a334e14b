// The operations of the vendor maintenance program (QVND) on the vendor master: APINDEX
// (file 2, sorted), APOVER (file 3, the overflow of vendors added since the last merge) and
// APVEND (file 4). Other programs only read these files.
//
// Locks, always taken in this order so that two users cannot wait on each other: record 1 of
// APVEND (or the deleted vendor's record), then APINDEX whole, then APOVER whole. The merge
// works through a side file (APMERGE) that is complete and on the disk before APINDEX is
// touched; a side file left by a run that stopped is finished by FinishVendorMerge at the
// next start of QVND.
//
//   VendorLocation at = FindVendor("ACME  ");
//   if (!at.found) record = AddVendor(fields, addedVendors);
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "records/vendor_records.h"

namespace records {

inline constexpr int kVendorOverflowFileNumber = 3;
inline constexpr int kMergeSideFileNumber = 13;

// Opens APOVER as file 3 (record length 8), QVND's own open.
bool OpenVendorOverflow();

struct VendorLocation {
  bool found = false;
  bool inSortedIndex = false;  // the entry is in APINDEX (else in APOVER)
  std::int16_t entry = 0;      // entry number in that index file
  std::int16_t record = 0;     // the vendor's record in APVEND
};

// A vendor added in this QVND run.
struct AddedVendor {
  std::string code;
  std::int16_t record = 0;
};

VendorLocation FindVendor(const std::string& code);

// Allocates the vendor's record, appends its overflow entry and writes the record. Refused
// (0) for the code "*@*@*@" and for a code that another user added meanwhile: the code is
// searched again under the index locks.
std::int16_t AddVendor(const VendorRecord& fields, std::vector<AddedVendor>& addedVendors);

// Writes the edited fields of one vendor; an existing vendor is read again under the lock
// and keeps its balance and pointers, a new one gets them 0. Refused (false) when the record
// no longer holds the vendor's code (another user deleted the vendor meanwhile).
bool SaveVendorRecord(std::int16_t record, const VendorRecord& fields, bool isNew);

// Marks the vendor deleted after the checks of QVND. Under the vendor record's lock the
// record is read again and its ledger summed again: a vendor that another user deleted or
// posted to meanwhile (sum rounded to 2 places not 0) is refused (false). The entry given is
// checked under the index locks; when another user's merge has moved it since, the vendor's
// entry is found again.
bool DeleteVendor(bool inSortedIndex, std::int16_t entry, std::int16_t record,
                  std::vector<AddedVendor>& addedVendors);

// The sum of the vendor's ledger chain, type 9 excluded, each amount rounded to 2 places;
// opens and closes APBKET (file 5).
double SumVendorLedger(std::int16_t record);

enum class VendorSetUp {
  kAlreadySetUp,  // APINDEX has entries (another user set the files up meanwhile)
  kCashVendorSetUp,  // empty files: the cash vendor was set up ("A vendor 'CASH' ...")
  kIndexRebuilt,     // APINDEX was empty but APVEND held vendors: the index was rebuilt
};
// Sets up an empty vendor master with the cash vendor. An APVEND that still holds vendors
// is never overwritten: APINDEX is rebuilt from it instead.
VendorSetUp SetUpVendorFiles();

// Merges APOVER into APINDEX, empties APOVER (truncated in place) and sets activeVendors.
// progress(pass, key) is called as the merge goes on (QVND's "Shuffling indices" line).
void MergeVendorOverflow(std::vector<AddedVendor>& addedVendors,
                         const std::function<void(int, const std::string&)>& progress = {});

// Finishes a merge that a stopped run left in its side file; nothing when there is none.
void FinishVendorMerge();

}  // namespace records
