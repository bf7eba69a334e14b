// Reading and writing the slots of formPrinterTable.
#include "lib/print/form_printer_table.h"

#include <cstdint>

namespace {

// The bytes go through uint8 because a plain char above 0x7f could sign-extend and spoil the other
// half. Bytes 63 00 give 99.
int ReadInt16(const std::string& table, std::size_t at) {
  if (at + 2 > table.size()) return 0;
  auto lo = static_cast<std::uint8_t>(table[at]);
  auto hi = static_cast<std::uint8_t>(table[at + 1]);
  return static_cast<std::int16_t>(lo | hi << 8);
}

void WriteInt16(std::string& table, std::size_t at, int value) {
  auto v = static_cast<std::uint16_t>(static_cast<std::int16_t>(value));
  table[at] = static_cast<char>(v & 0xff);
  table[at + 1] = static_cast<char>(v >> 8);
}

}  // namespace

// The form number must be at least 1; form 3 starts at offset 8. A missing slot gives model 0 on
// port 1.
FormPrinter ReadFormSlot(const std::string& table, int form) {
  std::size_t at = 4 * static_cast<std::size_t>(form - 1);
  FormPrinter printer;
  printer.model = ReadInt16(table, at);
  printer.port = ReadInt16(table, at + 2);
  if (printer.port < 1 || printer.port > 12) printer.port = 1;
  return printer;
}

void WriteFormSlot(std::string& table, int form, const FormPrinter& printer) {
  std::size_t at = 4 * static_cast<std::size_t>(form - 1);
  // The table only grows here, which keeps the indexing in WriteInt16 within bounds.
  if (table.size() < at + 4) table.resize(at + 4, '\0');
  WriteInt16(table, at, printer.model);
  WriteInt16(table, at + 2, printer.port);
}
