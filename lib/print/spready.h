// SPREADY: the printer routine every printed output goes through. It takes the printer
// model and port chosen for the form, sets that model's control strings into the shared
// state, asks the user to get the printer ready ("Ready HP Laser 4 Printer. Press <space>
// to continue. "), lets F9 change the set-up, and opens the report channel (file 99): the
// port, the first parallel port after a spool batch file, or SCREEN.REP for REPO.
//
//   std::int16_t form = 1;
//   SPREADY(1, -1, form, 23);      // reports; QCHK passes form 8
//
// setupMode -2: the forms set-up at once, no prompt (formNumber -2: one printer for all
// forms first); -3: no "Ready" prompt; any other non-zero value lets F9 open the set-up.
// formNumber 1 or less (and not -2) means form 1 and is set to 1. promptRow is the row of
// the prompt and of the cancel message. Esc at the prompt cancels the report and transfers
// to MENU.
#pragma once

#include <cstdint>

void SPREADY(std::int16_t ignored, std::int16_t setupMode, std::int16_t& formNumber,
             std::int16_t promptRow);
