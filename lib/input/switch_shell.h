// The command shell of SPSWITCH's F6 key: the screen is put aside, a bare interactive shell
// runs, and the screen is written back in the current colour scheme.
#pragma once

void RunSwitchShell();
