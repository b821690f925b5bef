// Automatic casting of a whole project: every open role searched with the studio's department
// heads' options, the best candidates auditioned and the best audition hired on the agent's
// terms.
#pragma once

namespace velmora {

// While automatic casting runs ScratchInt holds this: the negotiation screen's builder fills
// its items without drawing.
constexpr int kAutoCastRunning = -2030;

// Casts every role of CurProject (slot CurSlot of CurPlayer) that is needed and has nobody:
// shortlists up to 15 candidates per role, auditions them for free, hires the best result on
// the agent's demands and writes the project after each hire. A person's studio is told of
// each role nobody qualifies for; at the end the project is written and the casting screen
// redrawn. Input is off while it runs, also after a failure, which is reported and ends the
// run with what was written kept.
void TalentAutoCast();

}  // namespace velmora
