// Small services of the turn engine that the start of a game uses: the turn announcement, the
// computer studios' source buying, the project-sheet entry of the menu bar and the talent
// ranking.
#pragma once

#include <string>

namespace velmora {

// Replaces text with the announcement of CurPlayer's turn: text 1597, the dictionary mark and
// the studio number; the owner's full name; the studio name; an empty line; text 1765.
void BuildStartGameText(std::string& text);
// Every studio's monthly source-buy allowance (SourceBuysLeft) becomes Difficulty x the
// computer studios' mode (a mode of 0 counts as 1).
void SetAISourceBuy();
// When a studio's turn is under way (TurnIndex not 0), menu-bar entry 3 (the projects) takes
// presses only while that studio has a project.
void SetMenuBarEntry3Flag();
// Ranks the talent of each kind. For now the ranks stay as they are.
void RankTheTalent();

}  // namespace velmora
