// The print walk over the vendor index.
#include "reports/frame/vendor_walk.h"

#include <algorithm>

#include "lib/frame/damaged_file.h"
#include "lib/frame/data_files.h"
#include "lib/index/index_area.h"
#include "lib/index/index_stepping.h"
#include "platform/files/record_files.h"
#include "records/record_reads.h"

// Steps through the vendor index and hands out the vendors that belong in the report. The found
// flags start at -1, so Going lets the first Step run; after that Step refreshes them and Going
// reads them. A false result from Step means "skip this entry", not "finished", so callers must
// ask Going before each step, also after Halt. The ReportState is held by reference and must
// outlive the walk.
VendorWalk::VendorWalk(const ReportState& state, bool stopTest)
    : files_({kVendorIndexFile, kVendorFile}), state_(state), stopTest_(stopTest) {
  // Just before the start vendor, so that the first steps reach it.
  firstEntry1_ = static_cast<std::int16_t>(std::max(0.0f, state.range.startPositions[0] - 1));
  firstEntry2_ = static_cast<std::int16_t>(std::max(0.0f, state.range.startPositions[1] - 1));
  vendorRecords_ = platform::RecordCount(kVendorFile);
  if (state.range.Empty()) Halt();
}

bool VendorWalk::Going() const {
  if (found1_ == 0 && found2_ == 0) return false;
  // Until a vendor has been read there is no code to compare, so the stop test waits for read_.
  return !stopTest_ || !read_ || CompareKeys(vendor_.vendorCode, state_.range.stopCode) <= 0;
}

void VendorWalk::Halt() { found1_ = found2_ = 0; }

bool VendorWalk::Step() {
  std::string key;
  SPLOWKEY(FirstIndexArea(kVendorIndexFile), firstEntry1_, firstEntry2_, state_.indexEntryCount,
           0, found1_, found2_, positions_[0], positions_[1], record_, key);
  if (found1_ == 0 && found2_ == 0) return false;
  if (record_ <= 0) return false;  // a deleted vendor's entry, or a blank one
  if (record_ == 1 || record_ > vendorRecords_) {
    RaiseDamagedFile(kVendorIndexFile, "an entry points at record " + std::to_string(record_) +
                                           " of APVEND, which holds " +
                                           std::to_string(vendorRecords_));
    Halt();
    return false;
  }
  vendor_ = records::ReadVendorRecord(record_);
  read_ = true;
  const std::string& code = vendor_.vendorCode;
  if (vendor_.IsDeleted() || code == records::kCashVendorCode) return false;
  if (CompareKeys(code, state_.range.startCode) < 0) return false;
  // Needed even though Going tests the stop code: the vendor that first passes it has already been
  // read, and without the stop test the walk goes on behind it.
  if (CompareKeys(code, state_.range.stopCode) > 0) return false;
  return !filter || filter(vendor_);
}
