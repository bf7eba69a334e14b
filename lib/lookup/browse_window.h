// SPWINDOW: the browse window that F5 opens from a code field. A framed pop-up list of the
// codes of an index in key order, with each code's description from its master record and up
// to two further columns; the user moves a marker, pages, types a code to move to it, or
// presses F7 for the text search. Enter on the marked line returns its code. The window
// saves the screen it covers and restores it when it closes.
//
//   BrowseWindowArgs w;
//   w.count1 = vendorCount; w.indexFile = 2; w.lastEntry1 = vendorCount;
//   w.dataFile = 4; w.descOffset = 6; w.descWidth = 30; w.callerType = "AP";
//   w.code = typedCode;
//   SPWINDOW(w);   // w.code, w.found1, w.recordNumber ...: the line chosen
#pragma once

#include <cstdint>
#include <string>

// An extra column: a field of colFile's record, that record found through a 2-byte record
// number in the master record (recordOffset; colFile may be the master file itself).
struct BrowseColumn {
  std::int16_t file = 0;          // 0: no column
  std::int16_t offset = 0;        // bytes before the field in file's record
  std::int16_t width = 0;         // the field's width
  std::string type;               // "" text; "V" text read as a number; "I" int16; "S" single; "D" double
  std::int16_t showWidth = 0;     // the column's width on the screen
  std::string format;             // print picture of the numeric types
  std::int16_t recordOffset = 0;  // intOffsetB / intOffsetC in the master record; 0: none
  std::string heading;
};

// What a code field and its browse window share: the window's place, its filter, its
// columns and headings.
struct BrowseWindowSetup {
  std::int16_t windowTop = 0, windowLeft = 0, windowLines = 0;  // in/out; below 1 automatic
  std::string callerType, filterPattern;
  std::int16_t filterOffset = 0;  // 0: no filter; else a 2-character field of the master
  BrowseColumn colA, colB;
  std::string codeHeading, descHeading, searchPrompt;
};

struct BrowseWindowArgs : BrowseWindowSetup {
  std::int16_t count1 = 0, count2 = 0;  // fewer than 8 together: no window
  std::int16_t indexFile = 0;           // sign selects list 1's area; restored on return
  std::int16_t keyLen = 6, dataLen = 0;
  std::int16_t firstEntry1 = 1, firstEntry2 = 1, lastEntry1 = 0, lastEntry2 = 0;  // in/out
  std::int16_t dataFile = 0, descOffset = 0, descWidth = 0;
  std::int16_t upperCase = 0, numeric = 0, allowBlank = 0;
  // Results, as in the code field.
  std::int16_t found1 = 0, found2 = 0;
  float position1 = 0, position2 = 0;
  std::int16_t recordNumber = 0;
  std::string exitKey;
  std::string code;
  bool opened = false;  // out: false when too few (or no live) entries kept the window shut
};

void SPWINDOW(BrowseWindowArgs& args);
