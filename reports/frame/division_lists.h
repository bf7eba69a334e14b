// The division and profit-centre questions of the report programs: the choices from the
// shared division table, and the list field that picks one (blank for all).
//
//   std::vector<std::string> divisions = DivisionChoices();   // "01East ..." from [1]
//   ListChoice c = ListChoiceField(state, divisions, {.row = 8, .col = 40, .boxRow = 20,
//                                                     .hint = "Clear any entry, ..."});
//   // c.code "><" for all; c.automatic when there was nothing to choose
#pragma once

#include <string>
#include <vector>

#include "reports/frame/report_state.h"

// The distinct divisions of the division table (divisionCount records): code (2) and name,
// 31 characters each, from element 1; sorted by code when the table is not in order.
std::vector<std::string> DivisionChoices();
// The distinct profit centres of the division's records (code and name, the 31 characters
// from position 40), in order of first appearance, sorted by code when out of order;
// none for every division ("><").
std::vector<std::string> ProfitCenterChoices(const std::string& division);

struct ListQuestion {
  int row = 0, col = 0, boxRow = 20;
  std::string hint;
};
struct ListChoice {
  std::string code = "><";  // "><" for all, else the code picked
  bool automatic = false;   // one choice (or none): taken without input
};

// With at most one choice the question takes it (the key that ended the question before
// stays in exitKey); otherwise the list lookup with its description box. F10 leaves
// exitKey keyF10.
ListChoice ListChoiceField(ReportState& state, const std::vector<std::string>& choices,
                           const ListQuestion& question);
