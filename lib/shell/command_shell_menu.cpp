// SPSHELL: the F6 menu. Until the menu is built, F6 leaves the field as it was.
#include "lib/shell/command_shell_menu.h"

void SPSHELL() {}
