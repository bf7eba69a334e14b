// SPSCROLL: the entry field for a code that must exist in an index (a vendor, an account, a
// job). The typed code is looked up at once and shown with the description from its master
// record; a code that does not exist is replaced by the next higher one, with two beeps. F3
// and F4 step to the previous and next code, F5 opens the browse window (SPWINDOW).
// Maintenance programs (callerType "QVND", ...) keep a new code, so that a record can be
// created under it.
//
//   CodeFieldArgs f;
//   f.keyLen = 6; f.indexFile = 2; f.lastEntry1 = vendorCount;         // APINDEX
//   f.row = 5; f.col = 20; f.displayWidth = 6; f.upperCase = 1;
//   f.dataFile = 4; f.descOffset = 6; f.descWidth = 30; f.descRow = 5; f.descCol = 30;
//   f.callerType = "AP"; f.windowCount1 = vendorCount;
//   SPSCROLL(f);   // f.code, f.recordNumber, f.found1, f.exitKey ("" for Enter)
#pragma once

#include <cstdint>
#include <string>

#include "lib/lookup/browse_window.h"

struct CodeFieldArgs : BrowseWindowSetup {
  // The index and its lists, as the index stepping takes them: indexFile's sign selects list 1's
  // area and is restored on return.
  std::int16_t keyLen = 6, dataLen = 0, indexFile = 0;
  std::int16_t firstEntry1 = 1, firstEntry2 = 1, lastEntry1 = 0, lastEntry2 = 0;
  // The field.
  std::int16_t row = 1, col = 1, displayWidth = 6;
  std::int16_t upperCase = 0, numeric = 0, allowBlank = 0;
  // A code that, typed and ended with Enter, ends the field before any look-up (the vendor
  // loops' "END   "); it comes back in code with found1 = found2 = 0. Empty: none.
  std::string endCode;
  // The description: descWidth bytes from byte descOffset + 1 of the master record.
  std::int16_t dataFile = 0, descOffset = 0, descWidth = 0, descRow = 1, descCol = 1;
  // Results; the caller passes them back in when the field is entered again.
  std::int16_t found1 = 0, found2 = 0;  // -1: the code was found in that list
  float position1 = 0, position2 = 0;
  std::int16_t recordNumber = 0;        // master record of the code shown, 0 = none
  std::string exitKey;                  // "" for Enter, keyF10 for Esc and F10
  std::string code;                     // keyLen characters
  // Entry counts of the browse window's two lists; their sum 0 disables F5.
  std::int16_t windowCount1 = 0, windowCount2 = 0;
};

void SPSCROLL(CodeFieldArgs& field);

// The maintenance programs whose code fields keep a code that does not exist yet.
bool IsMaintenanceCaller(const std::string& callerType);
