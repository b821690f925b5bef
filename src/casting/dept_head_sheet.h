// The department heads' screen (screen 8): the studio's scratch project, whose sheets set
// what the heads choose for new projects, and the auto-cast options page of its three heads
// (talent, director, producer).
#pragma once

#include <cstdint>

namespace velmora {

// The category (1 talent, 2 director, 3 producer) of the options page's last clicked item;
// 1 when the screen opens.
extern std::int16_t DeptHeadCategory;

// Opens the department heads' screen (menu-bar entry 8): CurPlayer's scratch project (record
// 300 + CurPlayer) becomes CurProject and CurSlot, the dimmed office is put behind it once,
// the sheets' tabs keep the production sheet, the options page and the marketing screen, and
// the production sheet is shown.
void StartDeptHeadOptions();

// Builds and draws the options page: items 1-93 in three columns of 31 rows from the current
// player's auto-cast options, every category but a restricted one locked from its salary
// limits to its attribute minimums.
void DrawDeptHeadOptions();

// Click handler of the options page: choosers, Yes/No toggles, the salary and points limits
// (a minimum above its maximum, or a maximum below its minimum, is refused with a message),
// attribute stars (0, 21, 41, 61, 81) and the talent's additional and minor roles; then the
// page is drawn again.
void DeptHeadOptionsClick();

// Installs the page's handlers, its amount sources (45-48) and the pop-up choices it owns.
void InstallDeptHeadHooks();

// Returns the page's category to its start value (test support).
void ResetDeptHeadState();

}  // namespace velmora
