// The monthly production check of a studio's projects.
#pragma once

#include "base/money.h"

namespace velmora {

// For the 30 slots of CurPlayer, in order, each project through the nine steps: the breach of
// a greenlit sequel pair not in pre-production; the deal projects' waiting limit (agenda 453
// in the second month, breach in the third); the reminders of a film without a release date
// (449, or 452 after a re-edit); a delayed start that arrives; the reminder of a delayed
// start next month (414); a delayed start missed (walk-off, else 451); the hired talent's
// waiting limit (412, walk-off in the third month); then a greenlit film in pre-production
// ends its phases of this month in phase order (ledger 16-18, news, talent released, stages
// freed, first cut, agenda 52-54), a greenlit film not started is re-planned with its
// talent's schedule conflicts, and a greenlit project without talent and partner requests
// loses its greenlight; a project without greenlight is re-planned. The changes of the two
// waiting counters reach the file only with a later store of the same slot. Guarded ("Check
// Production Status").
void CheckProductionStatus();

// The cast cost still to be posted when pre-production ends: the cast costs of CurProject
// recomputed, then its cast pay at shooting (CastPayAtShooting).
Money CastCostDueAtShooting();

}  // namespace velmora
