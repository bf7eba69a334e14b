// The work files that live only as long as the program's run (QLED's item list, QVEW's
// order lines): registered when the program opens them, closed and deleted before the
// program hands control on, whichever way the run ends: its own exit, Esc at the printer's
// ready prompt, a device error, or "N" to "Do you wish to wait?", all of which leave
// through a program transfer or a restart of the root program.
//
//   OpenWorkFile(6, "QLED" + Shared().runTag, 36);
//   DeleteWorkFileAtExit(6, "QLED" + Shared().runTag);
#pragma once

#include <string>

// name as given to OpenWorkFile (without ".NEW").
void DeleteWorkFileAtExit(int number, const std::string& name);
// Closes and deletes the registered work files that still exist; called by the transfers.
void DeleteRunWorkFiles();
