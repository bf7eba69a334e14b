// A small reader of the message text: the MESS texts and the CONV words.
#include "tests/checks/check_texts.h"

#include <fstream>
#include <string>

#include "lib/frame/common_functions.h"

// Reads the message file up to ENDOFILE, filing each line under the section its last "* " heading
// named, then copies six MESS texts into the amount words.
CheckTexts QchkTexts() {
  std::ifstream in(std::string(QUORVANE_SOURCE_DIR) + "/checks/QCHK/QCHK.msg");
  CheckTexts t;
  // The empty entry 0 makes mess[45] the 45th MESS line.
  t.mess.assign(1, "");
  std::string section, line;
  std::size_t word = 1;
  while (std::getline(in, line) && line != "ENDOFILE") {
    if (line.starts_with("* ")) {
      section = line.substr(2, 4);
      continue;
    }
    std::string text = line.substr(0, kMessageTextLength);
    if (section == "MESS") t.mess.push_back(GetListField(text, 1));
    // The index runs on across lines: the second CONV line fills words 10 to 18.
    for (std::int16_t k = 1; section == "CONV" && k <= 9; ++k) t.words.numberWords[word++] = GetListField(text, k);
  }
  t.words.million = t.mess[45];
  t.words.thousand = t.mess[46];
  t.words.hundred = t.mess[47];
  t.words.andWord = t.mess[48];
  t.words.dollars = t.mess[49];
  t.words.voidText = t.mess[50];
  return t;
}
