// The division list and question of the report programs.
#include "reports/frame/division_choice.h"

#include "lib/frame/common_functions.h"
#include "lib/frame/shared_state.h"
#include "lib/index/index_area.h"
#include "lib/index/sorting.h"
#include "lib/lookup/list_lookup.h"
#include "lib/screen/drawing.h"
#include "lib/screen/screen.h"
#include "reports/frame/question_loop.h"

namespace {

// Builds lists of distinct divisions or profit centres from the shared division table and lets the
// user pick a division. Both lists compare entries by their two-character code, keep the first
// entry of a code and carry an empty element 0, so real entries count from 1. DivisionChoiceField
// relies on that layout when it counts the divisions, and stores "><" for all of them.
constexpr int kMaxDivisions = 34;

}  // namespace

std::vector<std::string> ReportDivisionList(bool alwaysSort) {
  const SharedState& s = Shared();
  std::vector<std::string> list;
  auto entry = [&](int i) { return LeftJustify(s.divisionTable[static_cast<std::size_t>(i)], 31); };
  // Element 1 is taken whatever divisionCount says, so the table must hold it. The loop meets it
  // again and passes over it as known.
  list.push_back(entry(1));
  bool unordered = false;
  for (int i = 1; i <= s.divisionCount && i < static_cast<int>(s.divisionTable.size()); ++i) {
    std::string candidate = entry(i);
    bool known = false;
    for (const std::string& listed : list) known = known || listed.substr(0, 2) == candidate.substr(0, 2);
    if (known || static_cast<int>(list.size()) >= kMaxDivisions) continue;
    // Comparing with the last listed code is enough to notice disorder: codes 01, 03, 02 set the
    // flag at 02.
    if (CompareKeys(candidate.substr(0, 2), list.back().substr(0, 2)) < 0) unordered = true;
    list.push_back(candidate);
  }
  if (unordered || alwaysSort) SPIHEAPS(1, 2, static_cast<std::int16_t>(list.size()), list);
  // The empty element goes in after the sort, which would otherwise treat it as a division.
  list.insert(list.begin(), "");
  return list;
}

std::vector<std::string> ReportProfitCenterList(const std::string& division) {
  const SharedState& s = Shared();
  std::vector<std::string> list;
  bool unordered = false;
  if (division != "><") {
    for (int i = 1; i <= s.divisionCount && i < static_cast<int>(s.divisionTable.size()); ++i) {
      // The record is brought to 71 characters first, because substr throws when offset 39 lies
      // past the end of the text.
      std::string record = LeftJustify(s.divisionTable[static_cast<std::size_t>(i)], 71);
      if (record.substr(0, 2) != division) continue;
      std::string candidate = record.substr(39, 31);
      bool known = false;
      for (const std::string& listed : list) known = known || listed.substr(0, 2) == candidate.substr(0, 2);
      if (known) continue;
      if (!list.empty() && CompareKeys(candidate.substr(0, 2), list.back().substr(0, 2)) < 0)
        unordered = true;
      list.push_back(candidate);
    }
  }
  if (unordered) SPIHEAPS(1, 2, static_cast<std::int16_t>(list.size()), list);
  list.insert(list.begin(), "");
  return list;
}

void DivisionChoiceField(ReportState& state, const DivisionQuestion& q,
                         const std::vector<std::string>& divisions, std::string& divisionChoice) {
  int count = static_cast<int>(divisions.size()) - 1;
  auto take = [&](const std::string& code) {
    divisionChoice = IsBlankKey(code) ? "><" : code;
    ShowQuestionAnswer(q.row, IsBlankKey(code) ? q.all : q.answer + code + "'.");
  };
  if (count <= 1) {
    // state.exitKey is not touched here, so it still holds the key from before.
    take(count == 1 ? divisions[1].substr(0, 2) : "  ");
    return;
  }
  ShowQuestionPrompt(q.row, q.prompt, true);
  ShowHint(q.hint);
  Color(Shared().textColor);
  PrintAt(q.boxRow, 25, "[" + std::string(29, ' ') + "]");
  int found = 0;
  float index = 0;
  std::string callerType = "QAGE", code;
  SPISCROL(divisions, count, q.boxRow, 26, q.row, q.col, 2, 2, 1, 0, 1, found, index,
           callerType, code);
  // callerType goes in as the caller's name and comes back holding the key that ended the lookup.
  state.exitKey = callerType;
  // The 31 blanks cover the box with both brackets. Box and hint are cleared before the F10 test,
  // so a cancelled question leaves neither behind.
  PrintAt(q.boxRow, 25, std::string(31, ' '));
  ClearHint();
  if (state.exitKey == Shared().keyF10) {
    state.reportCancelled = true;
    return;
  }
  take(LeftJustify(code, 2));
}
