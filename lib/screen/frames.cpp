// SPBORDER, SPAPBOX and SPSPEC.
#include "lib/screen/frames.h"

#include <algorithm>

#include "lib/frame/shared_state.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace {

// One byte of the PC character set; the cast keeps the byte of codes above 127.
std::string Ch(int code) { return std::string(1, static_cast<char>(code)); }

// The sides of a frame over columns 1 to 79 on one row, blanks between.
void FrameSides(int row) {
  // Only columns 1 and 79 are written; the space between is blank because SPSPEC clears the screen
  // first.
  const SharedState& s = Shared();
  Color(s.frameColor);
  PrintAt(row, 1, s.frameVertical);
  PrintAt(row, 79, s.frameVertical);
}

}  // namespace

void SPBORDER(int row, int lines) {
  const SharedState& s = Shared();
  Color(s.frameColor);
  PrintAt(row, 1, s.frameTopLeft + Repeat(s.frameHorizontal, 77) + s.frameTopRight);
  for (int r = row + 1; r <= row + lines; ++r) {
    // The inside is overwritten with blanks, so the border must be drawn before the values in it.
    // SPBORDER(1, 20) blanks rows 2 to 21 and puts the bottom line on row 22.
    PrintAt(r, 1, s.frameVertical + std::string(77, ' ') + s.frameVertical);
  }
  PrintAt(row + lines + 1, 1, s.frameBottomLeft + Repeat(s.frameHorizontal, 77) + s.frameBottomRight);
  Color(s.textColor);
}

void SPAPBOX(int row, int col, int split, int width, int height) {
  const SharedState& s = Shared();
  Color(s.frameColor);
  // The box covers width + 1 columns, both sides included: a width of 78 gives two corners and 77
  // line characters.
  PrintAt(row, col, Ch(201) + Repeat(Ch(205), width - 1) + Ch(187));
  // The joint replaces one character of the line just drawn, so it has to come after it.
  PrintAt(row, col + split, Ch(209));
  for (int r = row + 1; r <= row + height - 1; ++r) {
    Color(s.frameColor);
    PrintAt(r, col, Ch(186));
    Color(s.textColor);
    PrintAt(r, col + 1, std::string(std::max(0, split - 1), ' '));
    Color(s.frameColor);
    PrintAt(r, col + split, Ch(179));
    Color(s.textColor);
    // With split 34 and width 78 from column 1, the left part is 33 blanks in columns 2 to 34, the
    // divider is in column 35, and this part is 43 blanks in columns 36 to 78.
    PrintAt(r, col + split + 1, std::string(std::max(0, width - split - 1), ' '));
    Color(s.frameColor);
    PrintAt(r, col + width, Ch(186));
  }
  Color(s.frameColor);
  PrintAt(row + height, col, Ch(200) + Repeat(Ch(205), width - 1) + Ch(188));
  PrintAt(row + height, col + split, Ch(207));
  Color(s.textColor, s.backgroundColor);
}

void SPSPEC(const std::string& title, int promptCount, const std::vector<std::string>& prompts,
            std::vector<int>& answerColumns) {
  const SharedState& s = Shared();
  Color(s.textColor, s.backgroundColor);
  Cls();
  Color(s.frameColor);
  const int titleLength = static_cast<int>(title.size());
  // The line is shortened by the title's length so that the corner stays in column 79. A title of
  // 20 characters leaves 54 line characters in columns 2 to 55, and the title stands in columns 57
  // to 76. The Print calls that follow go on from where this one stops.
  PrintAt(1, 1, s.frameTopLeft + Repeat(s.frameHorizontal, 74 - titleLength));
  Color(s.textColor);
  Print(" " + title + " ");
  Color(s.frameColor);
  Print(s.frameHorizontal + s.frameTopRight);
  FrameSides(2);
  // Element 0 is unused, so promptCount answers need promptCount + 1 elements.
  if (static_cast<int>(answerColumns.size()) <= promptCount) answerColumns.resize(promptCount + 1);
  for (int k = 1; k <= promptCount; ++k) {
    const int row = 2 + k;
    FrameSides(row);
    const std::string prompt = k < static_cast<int>(prompts.size()) ? prompts[k] : "";
    if (prompt.empty()) continue;
    Color(s.textColor);
    PrintAt(row, 5, prompt + "?");
    // "Vendor" fills columns 5 to 10 and its question mark column 11; after a blank the answer
    // starts in column 13.
    answerColumns[k] = 5 + static_cast<int>(prompt.size()) + 2;
  }
  // The rows below the last prompt get their sides here. The bottom line is on row 22, so there is
  // room for 19 prompts at most.
  for (int row = 3 + promptCount; row <= 21; ++row) FrameSides(row);
  Color(s.frameColor);
  PrintAt(22, 1, s.frameBottomLeft + Repeat(s.frameHorizontal, 77) + s.frameBottomRight);
  Color(s.textColor, s.backgroundColor);
}
