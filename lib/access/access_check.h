// The user access check at program start: the program's code is looked up in the table of
// allowed levels, and a user whose passwordLevel is not among them is told so and refused.
//
//   std::string levels;
//   SPACCESS("QVND", levels);
//   if (levels == "@@@@") { SPCLOSE(); StartRootProgram(); }
#pragma once

#include <string>
#include <string_view>

// levels: the program's allowed levels, or "@@@@" when the user is refused (after the
// message "User is not authorized to use this routine.") or the code is not in the table.
void SPACCESS(std::string_view programCode, std::string& levels);
