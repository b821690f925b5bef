// Small services of the turn engine: the source kinds' month counters, the turn announcement,
// clearing a project's hired roles, the empty month hook and the project-sheet entry of the
// menu bar.
#pragma once

#include <string>

namespace velmora {

// Every source kind's month counter (AgentSystem.MonthsSinceAdd 1-13) below 255 goes up by
// one. Guarded ("Update MstSrcAddCur").
void UpdateMstSrcAddCur();
// Replaces text with the announcement of CurPlayer's turn: text 1597, the dictionary mark and
// the studio number; the owner's full name; the studio name; an empty line; text 1765.
void BuildStartGameText(std::string& text);
// Clears every role 1-12 of CurProject to no hired talent: ids, names (blank), codes ("0"),
// contract costs, salaries, the per-role byte, the 13 money terms, and the contract total. The
// caller writes the record.
void ClearProjectMonthTables();
// When a studio's turn is under way (TurnIndex not 0), menu-bar entry 3 (the projects) takes
// presses only while that studio has a project.
void SetMenuBarEntry3Flag();

}  // namespace velmora
