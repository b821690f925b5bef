// The start of a turn of a studio run by a person, once the studio order has reached it.
#pragma once

namespace velmora {

// Prepares CurPlayer's turn for the person: no projects started this month yet, the studio's
// cash shown, menu-bar entry 3 enabled only with a project, the menu bar redrawn, and the
// agenda screen opened when the agenda holds items (the office picture otherwise). The monthly
// checks, award steps and offers of a turn start grow here.
void StartHumanTurn();

}  // namespace velmora
