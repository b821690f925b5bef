// The project list above the project screen's tabs: the studio's projects sorted in one of
// seven orders, eight rows at a time, and picking one of them; the cost-to-date label; and the
// main screen's selection reset.
#pragma once

#include <string>

#include "core/project_record.h"
#include "platform/picture_box.h"

namespace velmora {

// The sort orders of the list (the owner's ListPositions[1]).
namespace ListOrder {
constexpr int Buzz = 1;
constexpr int Genre = 2;
constexpr int ReleaseDate = 3;
constexpr int Rating = 4;
constexpr int Status = 5;
constexpr int Title = 6;
constexpr int Slot = 7;
}  // namespace ListOrder

// The sort key of a project in order 1-7: numbers as four digits, the genre's text, the whole
// title field; a project without a release year sorts as year 9999.
std::string ProjectListKey(const ProjectRec& p, int order);
// Orders 1 and 4 list the highest key first.
bool ProjectListDescending(int order);
// The release column of a project: empty without a release year; in the release-date order
// year, month number, text 1993 with the week and the month's name; in the others text 561,
// the week, the month's name and the year; cut to 15 characters.
std::string ProjectListReleaseText(const ProjectRec& p, int order);
// The status line of a project read into ProjectCopy, with the finished-screenplay note in
// front while WritingDoneMark is set; cut to 75 characters. Leaves UserChoice as the status
// text leaves it.
std::string ProjectListStatusLine();
// The colour of a row's texts by the project's status.
Colour ProjectListStatusColour(int status);
// The page of the project screen that suits a status: 3 the development sheet for a rewrite,
// 4 the production sheet, 5 casting, 6 marketing, 7 release, otherwise 2 the summary.
int ProjectPageForStatus(int status);

// Rebuilds the entries from the current studio's stored projects (read into ProjectCopy only;
// CurProject is never touched), sets the scroll bar, draws the rows and shows the list. Does
// nothing before the list's layout was first reset.
void RefreshProjectList();
// Draws the rows shown from the entries as they stand (no new sort).
void DrawProjectListRows();
// Makes the picked slot the current project and opens the page that suits it (the current
// page while the release calendar is up). Nothing while no slot is picked.
void SelectProjectInList();
// The current project's cost to date on the first tab label, in the highlight colour.
void HighlightProjectCostToDate();
// The same without changing the label's colour.
void ShowProjectCostToDate();
// Clears the main screen's selection: the mode flags and scratch amounts, the side panels, the
// browser, the talent and source lists and the sort label.
void ResetMainScreenSelection();

}  // namespace velmora
