// msgblock: turns a program's message text (QAGE.msg) into the block that the build puts
// into its program file: every line padded with blanks to 79 characters and ended by CR LF
// (81 bytes), up to and including the "ENDOFILE" line, then end-of-file filler (0x1A) up to
// a multiple of 128 bytes. Source lines may already be 81-byte lines; a line longer than 79
// characters, or a text without an "ENDOFILE" line, fails the build.
//
//   msgblock vendor/QVND/QVND.msg build/vendor/QVND.qmsg
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: msgblock SOURCE.msg BLOCK\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  if (!in) {
    std::cerr << "msgblock: cannot read " << argv[1] << "\n";
    return 1;
  }
  std::ostringstream block;
  std::string line;
  int number = 0;
  bool ended = false;
  while (!ended && std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 79) {
      std::cerr << argv[1] << ":" << number << ": line longer than 79 characters\n";
      return 1;
    }
    std::string text = line.substr(0, 75);
    text.erase(text.find_last_not_of(' ') == std::string::npos ? 0 : text.find_last_not_of(' ') + 1);
    ended = text == "ENDOFILE";
    line.resize(79, ' ');
    block << line << "\r\n";
  }
  if (!ended) {
    std::cerr << argv[1] << ": no ENDOFILE line\n";
    return 1;
  }
  std::string bytes = block.str();
  bytes.append((128 - bytes.size() % 128) % 128, '\x1a');
  std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    std::cerr << "msgblock: cannot write " << argv[2] << "\n";
    return 1;
  }
  return 0;
}
