// The yes/no question and the continue prompt, in English or French by countryCode.
//
//   std::int16_t col = 0; std::string answer;
//   SPYESNO("Post these entries", 23, col, 1, answer, 0);   // "Post these entries (y/n)? "
//   SPSPACE("Vendor not on file.", 24, 0);                  // "... Press <space> to continue. "
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// Asks prompt on row at col (0: centred, and the column is returned in col) and waits for a
// yes or no key; answer becomes "Y" or "N". With erase non-zero the question is blanked.
// colour above 0 is the prompt's colour, else textColor.
void SPYESNO(std::string_view prompt, std::int16_t row, std::int16_t& col, std::int16_t erase,
             std::string& answer, std::int16_t colour);
// Shows message with the continue prompt (on row, or on row and row + 1 for a long message),
// waits for the space bar or Enter and blanks the rows again.
void SPSPACE(std::string_view message, std::int16_t row, std::int16_t colour);
