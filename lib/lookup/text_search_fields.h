// The master kinds of the text search (SPTEXT): for each, the fields a user may search, as
// the selection box labels them, the list heads them, and the master record holds them.
//
//   SearchKindFor("QVND")->code              -> "AP"
//   SearchKindFor("AP")->fields[0].label     -> "Name"
#pragma once

#include <string>
#include <string_view>
#include <vector>

struct SearchField {
  std::string label;    // in the selection box
  std::string heading;  // over the list column, as wide as the field
  int offset = 0;       // bytes before the field in the master record
  int width = 0;        // searched and shown
  bool integer = false; // a 2-byte little-endian int16 shown as zero-padded digits
};

struct SearchKind {
  std::string code;          // "AP", "AR", "GL", "IN": also names the cache file
  std::string codeHeading;   // over the code column
  bool itemLayout = false;   // codes come from the index key; records carry a location
  std::vector<SearchField> fields;
};

// The kind of a callerType (a master kind or a maintenance program); nullptr for any other,
// such as the blank callerType of the job-code field.
const SearchKind* SearchKindFor(std::string_view callerType);

// Bytes 13-14 of an item record: its location, tested against the window's filter pattern.
inline constexpr int kItemLocationOffset = 12;
