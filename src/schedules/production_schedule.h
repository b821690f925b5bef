// The production-schedule page (screen 117): one talent's 30 months of work beside the months
// the current project's phases take, where the project's start can be moved; and the change
// of a project's start month with the withdrawals it causes.
#pragma once

#include <cstdint>

namespace velmora {

// The page's values, set when it opens.
extern std::int16_t SchedulePageProject;  // the slot of the project shown (0 none)
extern std::int16_t SchedulePageStudio;   // its studio, the studio whose colours the page uses
extern std::int16_t SchedulePageReturn;   // the screen the page came from (3, 17, 18 or 105)
extern std::int16_t ScheduleTalent;       // the talent whose schedule is shown

// Opens the page over the main panel for CurProject, CurPlayer, CurTalentId and the calling
// screen CurScreen (the talent sheets of the casting screen 3, the vault's cast 17, the talent
// pool 18 and the production-deal screen 105). The screen is put aside, the menu bar, the
// lists and the main panel stop answering, and the page is drawn on mb(3).
void OpenProductionSchedule();
// Fills and draws the page's items: the 30 schedule months (the project's months coloured,
// the months a start can move to pickable), the talent's bookings ("Available" when free,
// in the accent colour where they collide with the months the role needs), the heading and
// "Done"; opened from the casting screen also the project's phases, the months each job needs,
// the current start and how to change it. CurProject and CurPlayer are left as they were
// (the casting screen's project is read back from its slot).
void DrawProductionSchedule();
// The page's click handler (CurItem): a start month moves the project's start and redraws; a
// booked month shows that booking's project; "Done" puts the screen back and rebuilds the
// screen the page came from.
void ProductionScheduleClick();
// Moves the start of project (ScheduleStudio, ScheduleProject) to schedule month n (1-30):
// the chosen start is stored, the phases laid out and the project written. With ScratchCyE
// not 0 it stops there. Otherwise the hired talent who cannot keep the new months are listed
// first; when there are any the assistant asks (help record 410): the first answer withdraws
// them, the other puts the project back as it was. With none every hired talent's bookings
// move to the new months. A month outside 1-30 changes nothing. Then a release booking the
// film can no longer be ready by is put right (RecheckReleaseBooking). CurPlayer comes back as
// it was.
void SetProjectStartMonth(int n);

// Fills the page's entries of the hook table (the click handler and the redraw) and returns
// its values to their start state.
void InstallProductionScheduleHooks();

}  // namespace velmora
