// A project's release costs and cast costs: the money totals outside its production budget.
#pragma once

#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

// Totals CurProject's release in memory: prints for the screens of its release size
// (Screens: code n of 2-50 gives 250n screens; 0 and 1, a negative code and a code above 50
// give none), the two release add-ons, the advertising budget (the sum of the five marketing
// amounts, kept in ReleaseCostA-C), the domestic and foreign release costs and sound track +
// DVD. Release size 0 first clears the release block, the marketing amounts included.
void RecalcProjectReleaseCosts();
// True while the project on screen is a released film shown from the vault: its pages show
// the figures its premiere settled (the release costs, none on a partner's side and the
// studio's share of the foreign side; the budget; the schedule; the release size) and work
// none of them out afresh as they draw, so no page changes what another shows.
bool ShownFiguresSettled();

// Totals CurProject's cast in memory: the salaries of the hired cast roles 1-10 (PartnerTotal3),
// each kind of minor role (PartnerTotal2 the first, PartnerTotal1 the second) and their sum
// (TalentCostTotal, the contract total). A kind with roles and tier 0 gets tier 1; a tier above
// 5 is priced as 5. The one routine for these totals: the summary panel, the casting screen,
// the production check and the computer studios' hiring all call it.
void CalcProjectCastCosts();

// The shooting's part of a film's production budget, charged when pre-production ends: the
// budget less its pre- and post-production costs and less the talent paid off (the hire
// table), which the budget holds but which was charged when each contract was paid out.
Money ShootingCost(const ProjectRec& p);

}  // namespace velmora
