// Ending a negotiation with a hire: the talent booked into the role on the terms of one column,
// the same hire offered for the other of two sequels shot together, the projects' statuses
// settled and written, and the casting screen back.
#pragma once

namespace velmora {

// Hires CurTalent into role CurRole of CurProject on the terms of column (1 the studio's
// offer, 2 the agent's demands) of NegotiationRec, unless he was already hired in this
// negotiation (WaitActive), then finishes the negotiation once the hire stands (column 2, or
// an accepted offer): a sequel pair's other film may take the same hire (the player is
// asked), both films' statuses become 110, 120 or 130; any other project's status is
// recomputed. The project is written, the project list refreshed when it changed, and the
// casting screen restored. Nothing without a production greenlight.
void ExitAgent(int column);

}  // namespace velmora
