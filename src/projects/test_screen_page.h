// The "Test Screen / Edit History" page of a finished film (screen 118, full screen on panel
// 1): the first cut and up to eight edits side by side with their test screenings; a new edit
// is started, its rows changed, authorized or cancelled, and the released cut chosen.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

// The editable rows by their action codes.
namespace EditRow {
constexpr int RunningTime = 1;
constexpr int Pace = 2;  // 2-8: the seven kinds of editing, pace to violence
constexpr int Violence = 8;
constexpr int FilmRating = 9;
constexpr int StoryEnding = 10;
}  // namespace EditRow

// The page's state, kept between openings.
extern int EditReturnScreen;  // the screen shown before the page opened
extern int CurEdit;           // the cut 0-8 whose column is being edited
extern int EditInProgress;    // -1 from Create New Edit until the edit is authorized
// -1 where the open edit changes the row of that action code (1-10).
extern Array1<std::int16_t, 10> EditChangeMarks;
extern int EditChangesPending;  // -1 when any mark is set; derived at every drawing
extern int EditDelayAdjust;     // months the story-ending changes add to the shown delay

// The ten marks to 0.
void ClearEditChangeMarks();

// Builds the page from CurProject and the page state, draws it on the active panel, shows the
// panel and writes the project into its slot.
void DrawTestScreenPage();
// Opens the page for CurProject over the current screen (the release display).
void OpenTestScreenPage();
// A click on item CurItem of the page.
void TestScreenPageClick();
// The value PopUpValue chosen in the page's chooser of kind PopUpKind (84 running time, 83
// film rating, 41 story ending, 85 release version), which the pop-up has already stored in
// the edited cut (or as the release version): the row's mark follows it, a story-ending change
// moves the shown delay.
void ApplyTestScreenChoice();
// The open edit's running time, edit kinds, rating and ending back to 0.
void CancelEditChanges();

// Fills the page's entries of the routers, the pop-up owners and the release display.
void InstallTestScreenPageHooks();
// The page state back to its start (test support and a new game).
void ResetTestScreenPageState();

}  // namespace velmora
