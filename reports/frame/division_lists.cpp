// The division and profit-centre choices and their list field.
#include "reports/frame/division_lists.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/sorting.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "reports/frame/question_loop.h"

namespace {

// Turns the shared division table into pick lists of divisions or of one division's profit
// centres, and lets the user pick one. Table rows are cut to the 31 characters wanted, then
// reduced to distinct two-character codes behind a blank element 0, which ListChoiceField
// discounts when it counts the choices. A blank code comes back as "><", so callers test one value
// for no restriction.
constexpr int kMaxChoices = 34;

// The distinct codes (the first keyLen characters) of entries in order of first appearance,
// sorted when they were not in order; from element 1.
std::vector<std::string> Distinct(const std::vector<std::string>& entries, int keyLen) {
  std::vector<std::string> list;
  bool unordered = false;
  const auto n = static_cast<std::size_t>(keyLen);
  for (const std::string& candidate : entries) {
    bool known = false;
    for (const std::string& listed : list) known = known || listed.substr(0, n) == candidate.substr(0, n);
    // Once 34 codes are listed, further new ones are dropped; a repeated code keeps the entry, and
    // so the name, that came first.
    if (known || static_cast<int>(list.size()) >= kMaxChoices) continue;
    // Comparing with the last entry is enough: a list where no entry is below its predecessor is
    // in order.
    if (!list.empty() && CompareKeys(candidate.substr(0, n), list.back().substr(0, n)) < 0)
      unordered = true;
    list.push_back(candidate);
  }
  if (unordered) SPIHEAPS(1, static_cast<std::int16_t>(keyLen), static_cast<std::int16_t>(list.size()), list);
  list.insert(list.begin(), "");
  return list;
}

std::vector<std::string> TableEntries() {
  const SharedState& s = Shared();
  std::vector<std::string> entries;
  const int count = std::min<int>(s.divisionCount, static_cast<int>(s.divisionTable.size()) - 1);
  // A count of 0 still reads element 1, so the result has at least one entry.
  for (int i = 1; i <= std::max(count, 1); ++i)
    entries.push_back(LeftJustify(s.divisionTable[static_cast<std::size_t>(i)], 71));
  return entries;
}

}  // namespace

std::vector<std::string> DivisionChoices() {
  std::vector<std::string> entries;
  for (const std::string& e : TableEntries()) entries.push_back(e.substr(0, 31));
  return Distinct(entries, 2);
}

std::vector<std::string> ProfitCenterChoices(const std::string& division) {
  std::vector<std::string> entries;
  // For "><" nothing is gathered, the list holds just element 0, and ListChoiceField then takes
  // "><" without asking.
  if (division != "><")
    for (const std::string& e : TableEntries())
      if (e.substr(0, 2) == division) entries.push_back(e.substr(39, 31));
  return Distinct(entries, 2);
}

ListChoice ListChoiceField(ReportState& state, const std::vector<std::string>& choices,
                           const ListQuestion& q) {
  ListChoice chosen;
  const int count = static_cast<int>(choices.size()) - 1;
  if (count <= 1) {
    std::string code = count == 1 ? choices[1].substr(0, 2) : "  ";
    chosen.code = IsBlankKey(code) ? "><" : code;
    chosen.automatic = true;
    return chosen;
  }
  ShowHint(q.hint);
  Color(Shared().textColor);
  PrintAt(q.boxRow, 25, "[" + std::string(29, ' ') + "]");
  int found = 0;
  float index = 0;
  std::string callerType = "QAGE", code;
  SPISCROL(choices, count, q.boxRow, 26, q.row, q.col, 2, 2, 1, 0, 1, found, index, callerType,
           code);
  // callerType goes in as "QAGE" and is read back as the key that ended the lookup.
  state.exitKey = callerType;
  PrintAt(q.boxRow, 25, std::string(31, ' '));
  ClearHint();
  code = LeftJustify(code, 2);
  chosen.code = IsBlankKey(code) ? "><" : code;
  return chosen;
}
