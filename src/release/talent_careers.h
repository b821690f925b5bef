// The careers of a film's talent after its premiere.
#pragma once

namespace velmora {

// Carries the result of CurProject, the studio CurPlayer's premiering film with its result
// stored, into the records of the talent hired on it: once per talent, at the first role (1
// to 12) he holds, it clears his hired marks and updates his film counts, his three-film
// history and his running total of grosses; for a live-action film it counts hits and flops
// (three of either cut or raise his pay and points), raises his agent's rating after a large
// worldwide gross, moves his ratings by his role's performance rating and lifts a low salary
// after a large domestic gross. A later role of the same talent only sets its flag (acted,
// directed, produced). It draws nothing. A talent whose record cannot be read is skipped and
// not written back. Each talent's salary column is refreshed and the talent ranked again at
// the end. Guarded ("Update Talent Attributes").
void UpdateTalentAttributes();

}  // namespace velmora
