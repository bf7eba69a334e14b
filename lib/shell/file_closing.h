// SPCLOSE: closes the program's files before every program transfer. With closeMode "N"
// files 1 to 49 and the report channel (99) are closed one by one and the program's own file
// (98) stays open; otherwise every open file is closed.
#pragma once

void SPCLOSE();
