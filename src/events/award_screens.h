// The award screens the agenda leads to: the year's consideration list and the nominations.
#pragma once

namespace velmora {

// Opens the award-consideration screen in place of the current screen.
void OpenAwardConsideration();
// Draws the nominations screen (eight categories, five nominees each) in place of the current
// screen.
void DrawAwardNominations();

}  // namespace velmora
