// The message block: the texts of a program (messages, headings, prompts, grid parameters)
// kept as 81-byte lines behind its executable image in its own program file, in sections
// headed "* " + four-letter tag + ":" + ";"-separated numbers, closed by "ENDOFILE".
//
//   * MESS: 2                                                                  *
//   "Vendor not on file.";                                                     1|
//   "  Starting  ";                                                            2|
//   ENDOFILE
//
// A program loads the sections it uses at start; file 98 stays open so that a section can be
// read again later from its remembered position.
//
//   MessageBlock block;
//   block.Load(98, {"MESS", "DSPC"});
//   Print(block.mess[1]);                       // "Vendor not on file."
//   auto prompts = block.Lines("DSPC", block.Section("DSPC").headerNumbers[0]);
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Where the message block starts in the open program file, as a byte offset from 0. For
// our executables this is the file offset of the ELF section ".qmsg" (the file size when
// there is none); for a DOS image (header "MZ") 512 x pages + last, pages less one when last
// is not 0, from the unsigned 16-bit words at bytes 3-4 (last) and 5-6 (pages).
std::uint32_t ReadImageSize(int fileNumber);

struct MessageSection {
  std::string sectionTag;
  // Byte offset (from 0) of the header line in the program file; found is false until a
  // scan has seen the header.
  std::uint64_t position = 0;
  bool found = false;
  std::vector<int> headerNumbers;
};

class MessageBlock {
 public:
  // Scans the block of the program file open under fileNumber, remembers where the sections
  // with the given tags start (a later header with the same tag wins), reads their header
  // numbers and loads the MESS array. A block without "ENDOFILE", or one without a section
  // asked for, raises a run-time error.
  void Load(int fileNumber, const std::vector<std::string>& tags);

  const MessageSection& Section(std::string_view tag) const;
  bool HasSection(std::string_view tag) const;
  // The first 75 characters of the count lines behind the section's header, element 0 unused;
  // lines that would lie at or behind the "ENDOFILE" line are empty.
  std::vector<std::string> Lines(std::string_view tag, int count) const;
  // Field 1 of each line of a section whose first header number counts its lines (the shape
  // of MESS), element 0 unused.
  std::vector<std::string> Texts(std::string_view tag) const;

  // MESS: message i is mess[i]; empty when the program has no MESS section.
  std::vector<std::string> mess;

 private:
  int LoadOnce(const std::vector<std::string>& tags);
  std::string LineText(std::uint64_t position) const;

  int fileNumber_ = 0;
  // Where reading stops: the "ENDOFILE" line once the scan has found it.
  std::uint64_t end_ = 0;
  std::vector<MessageSection> sections_;
};

// Line length of the block: 79 characters, carriage return, line feed.
inline constexpr int kMessageLineLength = 81;
// Characters of a line that are read; columns 76-79 hold a marker.
inline constexpr int kMessageTextLength = 75;
