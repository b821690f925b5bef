// The talent pool screen (screen 18): opening it from the menu bar and building its items:
// the shown talent's panel, the search settings of the kind on show, the kind chooser and
// the agent's portrait, beside the talent list.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace velmora {

// Menu-bar entry 18: the dimmed office backdrop, the studio's pool settings reset, the talent
// ranked, actors listed and the screen built. Guarded ("Start Talent Pool").
void StartTalentPool();

// Builds every item of the pool screen, lays out its columns and draws it with the talent's
// picture, the agent's portrait and the list's headers.
void BuildTalentPoolList();

// Step one of every build of the pool and the deal screen: every item emptied, shown, without
// button or help, in the studio's text colour, caption 1 right-aligned.
void ResetTalentScreenItems();

// Step two of every build of the pool and the deal screen: the talent picked in the list is
// read and his panel shown (ProjectPanelUp -1); with none picked the screen has no panel (0).
void ReadListedTalent();
// The agent's portrait beside the talent's panel, when one is shown.
void ShowListedAgent();

// The texts of the search column's items of the pool or the deal screen.
struct SearchColumnTexts {
    std::array<std::string, 3> choices;  // the deal talent, the new talent, the whole list
    std::array<bool, 3> lit;             // the choice in force (it shows the list's count)
    std::string order, orderValue;       // the order cycler and the order in force
    std::string reset;                   // the reset button
    std::string symbols;                 // the heading of the list's symbols
};
// Items 32-61 of the search column: the three list choices, the order cycler, the reset
// button, the fourteen search items 41-54 of the kind on show and the symbols heading. The
// deal screen's search items (`deal`) write their captions as they stand, carry their
// setting's element as action code (11, 12, 2-10, 13, 14) and show the studio's deal search
// settings; the pool's take their captions from the game dictionary.
void SearchColumnItems(const SearchColumnTexts& texts, bool deal);
// The four kind buttons 66-69, the kind on show lit, each with its talent count followed by
// `countSuffix`.
void KindButtons(const std::array<std::string, 4>& kinds, const std::string& countSuffix);

// The search column (5) of the pool and the deal screen.
void LayOutSearchColumn();
// The columns the pool and the deal screen share: column 5, the left and right edges of
// columns 6 and 7, column 6's caption and button places, and the separator lines 1-4 (line 2
// from `countInset` right of column 3's left edge, line 3 `gap` left of column 5).
void LayOutTalentListColumns(double countInset, double gap);

// The age text of an age range of n years.
std::string PoolAgeRangeText(int years);

}  // namespace velmora
