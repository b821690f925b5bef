// The tab strip SubMenu: the source filter labels, the six sets of tabs the screens use, the
// interface style of labels, the label widths measured at start-up and the box-office panel.
#pragma once

#include "gfx/window_labels.h"

namespace velmora {

// Gives a label the fixed interface style: MainFontName 10 bold, TextColor, transparent.
void ApplyInterfaceStyle(WindowLabel& label);

// The four source filter labels, placed and styled on SubMenu. The genre and sort-label
// procedures first hide tabs 1 to SubMenuMax.
void StyleSourceTypeLabel();
void StyleSourceAmountLabel();
void StyleSourceGenreLabel();
void StyleSourceSortLabel();
// Widens the genre label to the left where its caption (a genre and its count) needs more than
// LabelWidthMax; its right edge stays.
void FitSourceGenreLabel();

// Measures SrcLabelWidth and LabelWidthMax (the game record's) on the active panel: the
// widest source-kind or genre label + 100, the larger of the two for both.
void MeasureSourceTypeLabels();

// The seven sets of tabs.
void SetFinanceSubMenu();    // the project sheet and the screens opened from the project list
void SetVaultSubMenu();      // the film vault
void SetReportsSubMenu();    // the reports
void SetMainMenuSubMenu();   // the main menu
void SetOptionsSubMenu();    // the options screen (screen code 0)
void SetBreakdownSubMenu();  // the revenue breakdown: one tab and a title drawn on the strip
// The wealth map's four places: the first at x = 20, the last ending at x = 1004 whatever the
// window's width, equal gaps between them.
void SetWealthMapSubMenu();

// Prepares mb(5) for the box-office screen: hidden, black, 560 x 315 centred at top 27.
void SetBoxOfficePanelSize();

}  // namespace velmora
