// The control strings of the sixteen printer models, byte for byte, written out in hex.
#include "lib/print/control_strings.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// "1B 26 6B" -> the bytes; "-" -> empty.
std::string Hex(const std::string& text) {
  if (text == "-") return "";
  std::istringstream in(text);
  // Collected in a std::string and not a C string, because model 6 has strings with a zero byte
  // that would otherwise end the text early.
  std::string bytes, pair;
  while (in >> pair) bytes += static_cast<char>(std::stoi(pair, nullptr, 16));
  return bytes;
}

// The order of the ten strings is a contract with the pointer array in
// EveryModelSendsItsExactBytes, which pairs the two by index.
struct Row {
  int model;
  const char* strings[10];  // condensed on/off, expanded on/off, condensed-expanded on/off,
                            // double strike on/off, 12 cpi on/off
};

// Each row carries its own model number, so the order of the rows does not matter. Strings may
// repeat within a model: model 5 uses 0E and 14 for expanded and for condensed-expanded alike, so
// exchanging those two pairs would go unnoticed there, but not on model 8, where they differ.
const Row kRows[] = {
    {1, {"1B 51", "1B 4E", "0E", "0F", "0E", "0F", "1B 21", "1B 22", "1B 45", "1B 4E"}},
    {2,
     {"1B 28 27 24 32 1B 5B 3F 31 36 36 36 20 4B", "1B 28 25 24 32 1B 5B 30 20 4B",
      "1B 5B 31 30 30 3B 32 30 30 20 42", "1B 5B 31 30 30 3B 31 30 30 20 42",
      "1B 5B 31 30 30 3B 32 30 30 20 42", "1B 5B 31 30 30 3B 31 30 30 20 42", "-", "-",
      "1B 5B 31 20 4B 1B 5B 32 79", "1B 28 25 24 32 1B 5B 30 20 4B"}},
    {3, {"0F", "0E", "0E", "0F", "0E", "0F", "-", "-", "-", "-"}},
    {4, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {5, {"0F", "12", "0E", "14", "0E", "14", "1B 47", "1B 48", "1B 4D", "1B 50"}},
    {6, {"1B 21 01", "1B 21 00", "1B 21 21", "1B 21 01", "1B 21 21", "1B 21 01", "-", "-",
         "1B 21 00", "1B 21 00"}},
    {7, {"1B 26 6B 32 53 0A", "1B 26 6B 30 53", "1B 28 73 31 30 68 33 42",
         "1B 28 73 31 36 68 33 42", "1B 28 73 31 30 68 33 42", "1B 28 73 31 36 68 33 42", "-",
         "-", "1B 28 73 31 32 48", "1B 28 73 31 30 48"}},
    {8, {"1B 26 6B 32 53", "1B 28 73 31 30 48", "1B 28 73 35 48", "1B 28 73 31 30 48",
         "1B 28 73 38 48", "1B 26 6B 32 53", "1B 28 73 33 42", "1B 28 73 2D 33 42",
         "1B 28 73 31 32 48", "1B 28 73 31 30 48"}},
    {9, {"0F", "12", "0E", "14", "0E", "14", "1B 47", "1B 48", "1B 3A", "12"}},
    {10, {"1D", "1E", "1F", "1E", "1F", "1D", "1B 54", "1B 49", "1C", "1E"}},
    {11, {"18 1B 40", "1B 40", "0E", "14", "0E", "14", "1B 45", "1B 46", "18 1B 40", "1B 40"}},
    {12, {"0F", "12", "1B 0E", "14", "1B 0E", "14", "-", "-", "-", "-"}},
    {13, {"1B 5B", "1B 5D", "1B 21", "1B 22", "1B 5B 1B 21", "1B 22", "1B 4B 34", "1B 4D",
          "1B 45 31 30", "1B 45 31 32"}},
    {14, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
    {15, {"-", "-", "-", "-", "-", "-", "-", "-", "-", "-"}},
};

TEST(PrinterControlStrings, EveryModelSendsItsExactBytes) {
  for (const Row& row : kRows) {
    const ControlStrings& c = ModelControlStrings(row.model);
    // The members are listed in the order of Row::strings. A field added to one list has to be
    // added to the other at the same place, and to the bound of the loop.
    const std::string* actual[10] = {&c.condensedOn,         &c.condensedOff,
                                     &c.expandedOn,          &c.expandedOff,
                                     &c.condensedExpandedOn, &c.condensedExpandedOff,
                                     &c.doubleStrikeOn,      &c.doubleStrikeOff,
                                     &c.twelveCpiOn,         &c.twelveCpiOff};
    // The message counts the strings from 1, so "string 3" is expandedOn.
    for (int i = 0; i < 10; ++i)
      EXPECT_EQ(*actual[i], Hex(row.strings[i])) << "model " << row.model << " string " << i + 1;
  }
}

TEST(PrinterControlStrings, SetAndReadBackThroughTheSharedState) {
  // A local state is used and not Shared(), so nothing has to be reset before or after.
  SharedState state;
  SetControlStrings(state, ModelControlStrings(8));
  // Checks one field directly. The round trip below would still succeed if storing and reading
  // back exchanged the same two fields.
  EXPECT_EQ(state.condensedExpandedOn, "\x1b(s8H");
  EXPECT_EQ(CurrentControlStrings(state), ModelControlStrings(8));
}

}  // namespace
