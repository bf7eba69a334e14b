// The centred posting question of QPAY and QMAN.
#include "posting/common/posting_question.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/input/field_editor.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"

namespace posting {

// Asks a yes-or-no question on row 24 and returns true only for Y. Each try clears the row and the
// answer, and the key that left the field is not looked at, so only Y or N ends the loop.
bool AskPostingQuestion(const std::string& question) {
  const SharedState& s = Shared();
  std::string answer;
  do {
    ShowMessageLine(24, 1, "");
    // A question of 50 characters starts at column 15 and is answered at column 66.
    int col = RoundHalfEven((80 - static_cast<double>(question.size())) / 2);
    Color(s.textColor, s.backgroundColor);
    PrintAt(24, col, question);
    std::string key;
    answer.clear();
    SPINPUT(24, col + static_cast<int>(question.size()) + 1, 1, 1, 0, 0, 0, 0, 1, key, answer);
  } while (answer != "Y" && answer != "N");
  ShowMessageLine(24, 1, "");
  return answer == "Y";
}

}  // namespace posting
