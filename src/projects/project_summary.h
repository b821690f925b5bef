// The project summary panel ("Overview"): the current project's status, development,
// contracts, production, marketing and release figures in three columns of 31 rows, with the
// portraits of cast roles 1-6 along the bottom. Read-only; its one action opens the assistant's
// advice for the project's status.
#pragma once

#include "base/money.h"
#include "platform/picture_box.h"

namespace velmora {

constexpr int kSummaryRows = 31;         // rows of each of the three columns
constexpr int kSummaryAdviceItem = 77;   // column 3 row 15: "Click Red" / "Book Icon"
constexpr int kSummaryStatusItem = 3;    // column 1 row 3: the status line
constexpr int kSummaryForeignItem = 71;  // column 3 row 9: the foreign release share
constexpr int kSummaryTotalItem = 73;    // column 3 row 11: the total

// The status line of the panel: "Released" in the vault, the casting lines of the pitch and
// package screens and statuses 102/103, else the project's status text.
std::string SummaryStatusCaption();
// Its colour by status: active for 30, normal for 132, 135, 141 and 255, highlight otherwise.
Colour SummaryStatusColour(int status);
// The assistant help record of the status line (and of the advice row): 521 on the package
// screen, 505 on the pitch screen, else by status (100 for a status without its own advice).
int SummaryStatusHelpNo(int status, bool scriptDone);
// The regional partners' amount: what the sold territories posted, as the marketing tab and the
// ledger have it (SoldTerritoriesTotal).
Money SummaryRegionalAmount();
// The left edge of cast role 1-6's portrait: a quarter of the width, then a portrait and three
// pixels further each.
int SummaryPortraitLeft(int role);

// Fills items 1-93 and the three-column layout from CurProject (no drawing); without a finished
// screenplay the rows from column 1 row 19 to column 3 row 11 are greyed and the contract and
// date rows emptied.
void BuildProjectSummaryItems();
// Rebuilds and draws the panel, then (with a finished screenplay) the portraits of the active
// cast roles 1-6 with their role kind and talent name.
void DrawProjectSummary();
// Brings the project's figures up to date (status, budget, phases, cast costs, marketing and
// release costs, DVD cost; in memory only), clears the main panel and draws the panel.
void RefreshProjectSummary();
// The advice row opens the status line's help record and redraws the panel; other items do
// nothing.
void ProjectSummaryClick();

}  // namespace velmora
