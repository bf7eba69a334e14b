// The division question of the report programs: the list of the divisions in the shared
// division table, and the question that picks one of them or all.
//
//   std::vector<std::string> divisions = ReportDivisionList(false);
//   DivisionChoiceField(state, {.row = 7, .col = col, .prompt = ..., .answer = ...,
//                               .hint = ..., .all = ...}, divisions, divisionChoice);
#pragma once

#include <string>
#include <vector>

#include "reports/frame/report_state.h"

// The first 31 characters (code and name) of each distinct division of divisionTable, in
// order of first appearance, at most 34, from element 1. Sorted by code when alwaysSort, or
// when the table did not hold them in order.
std::vector<std::string> ReportDivisionList(bool alwaysSort);
// The distinct profit centres of the division's records (code and name, the 31 characters
// from position 40), in order of first appearance, sorted by code when out of order, from
// element 1; none for every division ("><").
std::vector<std::string> ReportProfitCenterList(const std::string& division);

struct DivisionQuestion {
  int row = 0, col = 0;
  std::string prompt;
  std::string answer;  // "Display report for division '" (followed by the code and "'.")
  std::string hint;    // "Clear any entry, press <enter> for all divisions."
  std::string all;     // "Display report for all divisions."
  int boxRow = 20;     // the name box of the lookup
};

// With one division (or none) nothing is asked: its code, or "><" for a blank one, is taken
// and the key that ended the question before decides the next move. Otherwise the code is
// looked up in the list with its name shown in a box (row 20); a blank code is every
// division ("><"). F10 sets reportCancelled.
void DivisionChoiceField(ReportState& state, const DivisionQuestion& question,
                         const std::vector<std::string>& divisions, std::string& divisionChoice);
