// A work file that lives only as long as the program's run (QLED's item list, QVEW's order
// lines): closed and deleted when the program ends, whichever way it ends: its own exit,
// Esc at the printer's ready prompt, a device error, or "N" to "Do you wish to wait?"
// (AtProgramEnd, lib/frame/program_transfer.h).
//
//   OpenWorkFile(6, "QLED" + Shared().runTag, 36);
//   DeleteWorkFileAtExit(6, "QLED" + Shared().runTag);
#pragma once

#include <string>

// name as given to OpenWorkFile (without ".NEW").
void DeleteWorkFileAtExit(int number, const std::string& name);
