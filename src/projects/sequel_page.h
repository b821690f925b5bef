// The sequel page of the film vault (screen 17, tab 10): for one of the studio's own released
// films, what a sequel would inherit role by role (talent, sequel clause, minimum and terms),
// the sequel salary and points the studio is held to, the film's place in its franchise, and
// the button that makes a sequel.
#pragma once

namespace velmora {

constexpr int kSequelPageRows = 31;  // items per column, three columns
constexpr int kSequelSalaryItem = 72;
constexpr int kSequelPointsItem = 73;
constexpr int kFranchiseReportItem = 81;

// The first item of role r's five-item block (roles 1-12).
int SequelRoleBlock(int role);
// Fills items 1-90 and the three-column layout from the film in CurProject and its vault copy
// in OtherProject (no drawing); sets SeqCount and SeqNewSlot to 0. Leaves CurTalentId and
// CurTalent at the talent of the last hired role.
void BuildSequelPageItems();
// Builds and draws the page.
void DrawSequelPage();
// Item 81: the franchise earnings report, then the page again. Item 85: one sequel, item 90:
// a pair (two calls); either way the page and the tab strip are taken down afterwards.
void SequelPageClick();

}  // namespace velmora
