// The cost-to-date page of the project screen: every cost line of the current project in one
// column with their total, the line at which the lines reach the recorded cost to date, and
// the talent payments opened from their line.
#pragma once

namespace velmora {

constexpr int kCostTalentPaidRow = 14;  // the talent-pay row, a push button while paid
constexpr int kCostTotalRow = 23;

// Fills items 1-25 and the one-column layout from CurProject (no drawing). Lines that belong to
// making and releasing the film show $0 until it is greenlit and its pre-production started.
void BuildCostToDateItems();
// Builds and draws the page.
void DrawCostToDatePage();
// The talent-pay row lists the payments in the assistant window and draws the page again;
// other items do nothing.
void CostToDateClick();

}  // namespace velmora
