// The revenue breakdown of a released film: where its money came from, what it cost, the
// talent's profit points and a summary column, over the player's dimmed office picture.
#pragma once

namespace velmora {

// The UserChoice a premiere sets before opening the breakdown: the screen then waits until
// the player picks its tab.
constexpr int kBreakdownWaitChoice = 1929;

// The player's dimmed office picture on mb(0), loaded once until the next screen change
// clears FreewayUp; an empty background when the file is missing or unreadable.
void LoadDimmedFilmBackground();
// Loads the background, lays out the three columns and draws the breakdown of CurProject
// (role talent ids from the vault buffer OtherProject).
void OpenRevenueBreakdown();
// Fills and draws the rows; with UserChoice 1929 waits for the player's sub-menu pick and
// puts the menu bar, UserChoice and WorkText back.
void DrawRevenueBreakdown();
// Fills the 93 rows and the layout without drawing (the drawing step of DrawRevenueBreakdown
// without the wait; tests read ScreenItems and ScreenLayout afterwards).
void FillRevenueBreakdown();

}  // namespace velmora
