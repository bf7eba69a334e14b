// Finding and reading the message block in the program's own file.
#include "lib/frame/message_block.h"

#include <cmath>

#include "lib/frame/common_functions.h"
#include "platform/errors/run_time_error.h"
#include "platform/program_file/program_file.h"

namespace {

// Locates the text lines stored in a program's own file and turns them into sections that can be
// read again later. BlockExtent gives the byte range, from the ELF section headers or else from
// the DOS header; LoadOnce walks that range line by line and notes where the requested headers
// start. Load has to run first, since it sets the file number, the end position and the section
// list that Lines and Texts work from. Those two go back to the file on a call, so it must stay
// open under the same number.
struct Extent {
  std::uint64_t start = 0;
  std::uint64_t end = 0;
};

// Builds the number from the highest byte down, so the bytes 34 12 (hex) give 0x1234. Bytes past
// the end of the text count as 0, which lets a short read give a number instead of an access out
// of range.
std::uint64_t Little(const std::string& bytes, std::size_t at, int size) {
  std::uint64_t value = 0;
  for (int i = size - 1; i >= 0; --i) {
    std::size_t k = at + static_cast<std::size_t>(i);
    value = value << 8 | (k < bytes.size() ? static_cast<std::uint8_t>(bytes[k]) : 0);
  }
  return value;
}

// The ".qmsg" section of an ELF file, found through the section headers (which strip keeps).
bool ElfMessageSection(int fileNumber, Extent& extent) {
  std::string header = platform::ReadProgramFile(fileNumber, 0, 64);
  // 52 bytes is the length of the 32-bit ELF header, and a 1 in byte 5 marks little-endian data,
  // the only order Little reads. A file that fails here is taken for a DOS image by BlockExtent.
  if (header.size() < 52 || header.compare(0, 4, "\x7f" "ELF") != 0 || header[5] != 1) return false;
  // Class 2 is the 64-bit layout, whose offsets and sizes take 8 bytes instead of 4 and so move
  // the fields behind them.
  bool wide = header[4] == 2;
  std::uint64_t tableOffset = wide ? Little(header, 0x28, 8) : Little(header, 0x20, 4);
  std::uint64_t entrySize = Little(header, wide ? 0x3A : 0x2E, 2);
  std::uint64_t count = Little(header, wide ? 0x3C : 0x30, 2);
  std::uint64_t namesIndex = Little(header, wide ? 0x3E : 0x32, 2);
  std::uint64_t fileSize = platform::ProgramFileSize(fileNumber);
  // From here on the answer is true even when no section is found: the empty range at the end of
  // the file stands, and BlockExtent does not go on to read an ELF header as a DOS one.
  extent = {fileSize, fileSize};
  // The smallest entry sizes accepted just cover the size field read below: 0x20 + 8 = 0x28 in the
  // wide layout, 0x14 + 4 = 0x18 in the other.
  if (entrySize < (wide ? 0x28u : 0x18u) || namesIndex >= count) return true;
  std::string table = platform::ReadProgramFile(fileNumber, tableOffset, entrySize * count);
  if (table.size() < entrySize * count) return true;
  auto offsetOf = [&](std::uint64_t i) { return Little(table, i * entrySize + (wide ? 0x18 : 0x10), wide ? 8 : 4); };
  auto sizeOf = [&](std::uint64_t i) { return Little(table, i * entrySize + (wide ? 0x20 : 0x14), wide ? 8 : 4); };
  std::string names = platform::ReadProgramFile(fileNumber, offsetOf(namesIndex), sizeOf(namesIndex));
  for (std::uint64_t i = 0; i < count; ++i) {
    std::uint64_t name = Little(table, i * entrySize, 4);
    // Six characters are compared, the closing zero included, so a longer name that merely begins
    // with ".qmsg" does not match.
    if (name < names.size() && names.compare(name, 6, ".qmsg\0", 6) == 0) {
      std::uint64_t start = offsetOf(i), end = start + sizeOf(i);
      if (start <= fileSize && end <= fileSize) extent = {start, end};
      return true;
    }
  }
  return true;
}

Extent BlockExtent(int fileNumber) {
  Extent extent;
  if (ElfMessageSection(fileNumber, extent)) return extent;
  std::string header = platform::ReadProgramFile(fileNumber, 0, 6);
  std::uint32_t last = static_cast<std::uint32_t>(Little(header, 2, 2));
  std::uint32_t pages = static_cast<std::uint32_t>(Little(header, 4, 2));
  // The page count includes a partly filled last page. With pages 3 and last 100 the image ends at
  // 2 x 512 + 100 = 1124; with last 0 it ends at 3 x 512 = 1536.
  if (last != 0) --pages;
  extent.start = 512u * pages + last;
  extent.end = platform::ProgramFileSize(fileNumber);
  return extent;
}

std::string TrimRight(std::string text) {
  std::size_t last = text.find_last_not_of(' ');
  text.erase(last == std::string::npos ? 0 : last + 1);
  return text;
}

}  // namespace

std::uint32_t ReadImageSize(int fileNumber) {
  return static_cast<std::uint32_t>(BlockExtent(fileNumber).start);
}

std::string MessageBlock::LineText(std::uint64_t position) const {
  if (position >= end_) return "";
  // The last line is cut at the end of the block, so nothing behind the block gets into a text.
  std::uint64_t size = std::min<std::uint64_t>(kMessageTextLength, end_ - position);
  return platform::ReadProgramFile(fileNumber_, position, static_cast<std::size_t>(size));
}

void MessageBlock::Load(int fileNumber, const std::vector<std::string>& tags) {
  fileNumber_ = fileNumber;
  platform::RunGuarded([&] { return LoadOnce(tags); });
}

int MessageBlock::LoadOnce(const std::vector<std::string>& tags) {
  Extent extent = BlockExtent(fileNumber_);
  end_ = extent.end;
  // Sections and messages are emptied before they are filled, so loading again replaces the
  // earlier ones.
  sections_.clear();
  mess.clear();
  for (const std::string& tag : tags) {
    MessageSection section;
    section.sectionTag = tag;
    sections_.push_back(section);
  }
  // The scan never reads a line that starts at or behind the end of the block.
  bool ended = false;
  for (std::uint64_t position = extent.start; position < end_; position += kMessageLineLength) {
    std::string text = TrimRight(LineText(position));
    if (text == "ENDOFILE") {
      // Nothing behind this line (filler up to the end of the file) is ever read.
      end_ = position;
      ended = true;
      break;
    }
    for (MessageSection& section : sections_)
      if (text.compare(0, 7, "* " + section.sectionTag + ":") == 0) {
        section.position = position;
        section.found = true;
      }
  }
  if (!ended) return platform::error_code::kInputPastEnd;
  for (MessageSection& section : sections_) {
    if (!section.found) return platform::error_code::kBadRecordNumber;
    // The header numbers are read only after the scan, from the remembered position, so they come
    // from the same header as the lines that follow it.
    std::string numbers = TrimRight(LineText(section.position));
    numbers = numbers.size() > 7 ? numbers.substr(7) : "";
    // Nothing behind the colon leaves headerNumbers empty, which Texts takes as a count of 0.
    if (numbers.find_first_not_of(' ') == std::string::npos) continue;
    // There is one number more than there are separators: "12;3" has one ";" and gives two
    // numbers.
    int count = 1;
    for (char c : numbers) count += c == ';';
    for (int k = 1; k <= count; ++k)
      section.headerNumbers.push_back(static_cast<int>(std::lrint(Val(GetListField(numbers, static_cast<std::int16_t>(k))))));
  }
  if (HasSection("MESS")) mess = Texts("MESS");
  return 0;
}

const MessageSection& MessageBlock::Section(std::string_view tag) const {
  for (const MessageSection& section : sections_)
    if (section.sectionTag == tag) return section;
  // The result is a reference, so an unknown tag needs an object that outlives the call; its found
  // stays false.
  static const MessageSection none;
  return none;
}

bool MessageBlock::HasSection(std::string_view tag) const { return Section(tag).found; }

std::vector<std::string> MessageBlock::Lines(std::string_view tag, int count) const {
  const MessageSection& section = Section(tag);
  std::vector<std::string> lines(1);
  if (!section.found) return lines;
  for (int i = 1; i <= count; ++i) {
    std::uint64_t position = section.position + static_cast<std::uint64_t>(i) * kMessageLineLength;
    lines.push_back(LineText(position));
  }
  return lines;
}

std::vector<std::string> MessageBlock::Texts(std::string_view tag) const {
  const MessageSection& section = Section(tag);
  int count = section.headerNumbers.empty() ? 0 : section.headerNumbers[0];
  std::vector<std::string> lines = Lines(tag, count);
  for (std::size_t i = 1; i < lines.size(); ++i) lines[i] = GetListField(lines[i], 1);
  return lines;
}
