// The award screens the agenda leads to. They are drawn by the award screens' own code; until
// that is in the game, the agenda's award items lead nowhere.
#include "events/award_screens.h"

namespace velmora {

void OpenAwardConsideration() {}

void DrawAwardNominations() {}

}  // namespace velmora
