// Applying a pop-up choice: the value of the chosen entry (PopUpValue) goes into the field that
// belongs to the pop-up kind (PopUpKind), in the record the current screen decides, and the
// screen that owns the field is redrawn.
#pragma once

namespace velmora {

// Applies PopUpValue by PopUpKind; kinds without a field only redraw their owner. Nothing is
// applied on the production-schedule page (screen 117).
void ApplyPopUpChoice();

// The goal of game-length code `code`: for codes 1-8 (a number of movies) sets GoalWinOn and
// tells the player that a game still ends after 100 years; for any other code clears it.
// Returns the goal: 25-500 movies for codes 1-8, 10-150 years for codes 9-16, 0 otherwise.
int GoalTargetForLength(int code);

}  // namespace velmora
