// The command-shell menu that F6 opens from any field (SPSHELL), and the closing of the
// program's files before a transfer.
#pragma once

// Offers the interactive command shell and the site's QUOSHEL1.BAT to QUOSHEL9.BAT, runs the
// one chosen, and gives back the screen and cursor as they were.
void SPSHELL();
