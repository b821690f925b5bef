// The clicks of the casting screen: the talent sheet's pop-ups and actions, auditions and
// negotiations, the list filters, the contract panel, automatic casting and the role panel.
#pragma once

namespace velmora {

// Answers the click on item CurItem of the casting screen of CurProject for role CurRole and
// the talent CurTalent; ends by redrawing the screen unless the action leaves it (a
// negotiation, Discover, the production schedule, a pop-up chooser of the age range) or
// redraws it itself (automatic casting).
void CastingScreenClick();

// Fills the casting screen's router slot and the owner steps of its age-range choosers.
void InstallCastingClickHooks();

}  // namespace velmora
