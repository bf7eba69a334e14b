// VendorWalk: the print walk of the report programs over the sorted vendor index APINDEX
// (file 2), in key order from the start vendor to the stop vendor. Deleted vendors
// ("*@*@*@"), codes outside the range and the cash vendor "CASH  " are skipped, and so is a
// vendor that the program's filter refuses (its currency). The walk ends at the end of the
// index, behind the stop vendor (unless the program walks without the stop test), or when
// the program halts it (Esc), or at an entry that points past APVEND or at its control
// record (a damaged index: the damaged-file error says so). For its lifetime the walk reads the index and the vendors
// from one snapshot of the two (platform/files/read_snapshot.h); a program that reads
// other files along the walk takes its own snapshot of all of them first, which the
// walk's then shares.
//
//   VendorWalk walk(state);
//   while (walk.Going()) {
//     if (PollCancel(state, cancelText)) { walk.Halt(); continue; }
//     if (walk.Step()) PrintVendor(walk.Vendor());
//   }
#pragma once

#include <array>
#include <cstdint>
#include <functional>

#include "platform/files/read_snapshot.h"
#include "records/vendor_records.h"
#include "reports/frame/report_state.h"

class VendorWalk {
 public:
  explicit VendorWalk(const ReportState& state, bool stopTest = true);

  // A found flag is set and (with the stop test) the vendor read last is not above stopCode.
  bool Going() const;
  // One step to the next index entry; true when it holds a vendor of the report.
  bool Step();
  void Halt();

  const records::VendorRecord& Vendor() const { return vendor_; }
  std::int16_t Record() const { return record_; }

  // Further test of a vendor in the range (MatchCurrencyChoice, SelectVendorByCurrency).
  std::function<bool(records::VendorRecord&)> filter;

 private:
  platform::ReadSnapshot files_;
  const ReportState& state_;
  bool stopTest_;
  std::int16_t found1_ = -1, found2_ = -1;
  std::array<float, 2> positions_{};
  std::int16_t firstEntry1_ = 0, firstEntry2_ = 0;
  records::VendorRecord vendor_;
  std::int16_t record_ = 0;
  bool read_ = false;
  std::int32_t vendorRecords_ = 0;  // APVEND's records, which the index entries point into
};
