// The last question of a payment or a manual purchase before it is posted: the question
// centred on row 24, answered with one key until it is Y or N; the row is cleared after.
//
//   if (!AskPostingQuestion("Do you wish to post this entry to 1000 Bank?")) return;
#pragma once

#include <string>

namespace posting {

bool AskPostingQuestion(const std::string& question);

}  // namespace posting
