// Yes/no and continue prompts with their language table.
#include "lib/input/yes_no_prompt.h"

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "platform/keyboard/keyboard.h"

namespace {

// Prints a question or a message, waits for a key that counts, and leaves the colour at textColor.
// Both prompts take their words from CurrentLanguage, looked up on each call, so a change of
// countryCode shows at the next prompt. The column sums and the blanking widths rest on the
// lengths of the table's texts: a longer text needs those numbers changed too.
struct Language {
  const char* yesKeys;
  const char* yesWord;
  const char* noKeys;
  const char* noWord;
  const char* questionSuffix;
  const char* continuePrompt;
};

const Language& CurrentLanguage() {
  static const Language english{"Yy1", "Yes", "Nn0", "No ", " (y/n)", " Press <space> to continue. "};
  static const Language french{"Oo1", "Oui", "Nn0", "Non", " (o/n)", " <Espace> pour continuer. "};
  static const Language other{"Yy1", "Yes", "Nn0", "No ", " (y/n)", ""};
  const std::string& country = Shared().countryCode;
  if (country == "U" || country == "C" || country == "B") return english;
  if (country == "F") return french;
  return other;
}

// An empty key or one of several characters never matches, so the waiting loop simply reads on.
bool IsOneOf(const std::string& key, const char* keys) {
  return key.size() == 1 && std::string_view(keys).find(key[0]) != std::string_view::npos;
}

// The column n / 2 + 1, a half going to the even neighbour.
int HalvedColumn(int n) { return RoundHalfEven(n / 2.0 + 1); }

void SetPromptColour(std::int16_t colour) { Color(colour > 0 ? colour : Shared().textColor); }

void WaitForSpaceOrEnter() {
  for (;;) {
    std::string key = platform::WaitKey();
    if (key == " " || key == "\r") return;
  }
}

}  // namespace

void SPYESNO(std::string_view prompt, std::int16_t row, std::int16_t& col, std::int16_t erase,
             std::string& answer, std::int16_t colour) {
  const Language& language = CurrentLanguage();
  answer = "";
  SetPromptColour(colour);
  int length = static_cast<int>(prompt.size());
  // The suffix, "? " and the answer word take 6 + 2 + 3 = 11 columns, and 68 is 79 - 11: an
  // 18-character prompt starts at 50 / 2 + 1 = 26. The erase below blanks the same length + 11
  // from this column.
  if (col == 0) col = static_cast<std::int16_t>(HalvedColumn(68 - length));
  Locate(row, col, true);
  Print(prompt);
  Print(language.questionSuffix);
  Print("? ");
  std::string key;
  do key = platform::WaitKey();
  while (!IsOneOf(key, language.yesKeys) && !IsOneOf(key, language.noKeys));
  Color(Shared().textColor);
  ShowCursor(false);
  bool yes = IsOneOf(key, language.yesKeys);
  Print(yes ? language.yesWord : language.noWord);
  answer = yes ? "Y" : "N";
  if (erase != 0) {
    Color(Shared().backgroundColor);
    Locate(row, col);
    Print(std::string(length + 11, ' '));
    Color(Shared().textColor);
  }
}

void SPSPACE(std::string_view message, std::int16_t row, std::int16_t colour) {
  const Language& language = CurrentLanguage();
  SetPromptColour(colour);
  int length = static_cast<int>(message.size());
  const std::string blanks(79, ' ');
  if (length > 50) {
    int col = HalvedColumn(79 - length);
    Locate(row, col);
    Print(message);
    Locate(row + 1, col, true);
    Print(language.continuePrompt);
    WaitForSpaceOrEnter();
    ShowCursor(false);
    Locate(row, 1);
    Print(blanks);
    Locate(row + 1, 1);
    Print(blanks);
  } else {
    // The English continue text has 28 characters, and 52 is 80 - 28. A 50-character message
    // starts at column 2 and ends at 79, the last column the blanks reach; a longer one takes the
    // two-row branch.
    int col = HalvedColumn(52 - length);
    Locate(row, col, true);
    Print(message);
    Print(language.continuePrompt);
    WaitForSpaceOrEnter();
    ShowCursor(false);
    Locate(row, 1);
    Print(blanks);
  }
  Color(Shared().textColor);
}
