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

// The shooting's part of a film's production budget, charged when pre-production ends: its
// three shooting lines (crews, level lines, departments). Worked out from the lines alone, so
// every road charges the same whatever the budget total held at the time (the talent paid off
// is in that total only once the budget is worked out again).
Money ShootingCost(const ProjectRec& p);

// Whether the contract of role r was paid as the film went on: a voice part's with the start of
// pre-production (once the start was made, StartMade), a live-action part's (roles 1-10) when
// shooting began. The director and the
// producer are paid only when paid off.
bool RoleContractPaid(const ProjectRec& p, int r);
// What paying off role r's contract costs now, as the screens show it: the salary of a
// pay-or-play contract not paid yet, else nothing. Every road that pays a contract off (firing,
// a withdrawal, a walk-off, a breach, turnaround, abandoning) pays this, so none pays twice.
Money ContractOwed(const ProjectRec& p, int r);

}  // namespace velmora
