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

// The voice fees charged with the start of pre-production: the salary of each hired voice part
// (a cast role of genre 10 or more) in whole dollars as shown.
Money VoiceFeesAtStart(const ProjectRec& p);
// The cast pay charged when shooting begins: the cast total (TalentCostTotal) in whole dollars
// as shown, less the voice fees charged with the start, so the two charges add up to the total.
Money CastPayAtShooting(const ProjectRec& p);

// A film's costs line by line as the ledger charges them, in whole dollars: the story source and
// the screenplay; pre-production, shooting (its own lines) and post-production as each phase
// charges them; the voice fees charged with the start and the rest of the cast with shooting;
// the talent paid off; and the release as the film's studio pays it: the prints, the add-ons
// and the advertising at home (nothing while a domestic partner carries them), the foreign
// release less the partners' part, the sound track and the discs. The cost-to-date page lists
// the lines; the summary panel and the release display show them grouped, and all three total
// them alike.
struct FilmCosts {
    Money source, writing;
    Money preProduction, voiceFees, shooting, cast, postProduction, talentPaid;
    Money soundtrack, prints, addOns, advertising, foreignRelease, dvd;

    // Pre-production, shooting, post-production and the talent paid off.
    Money ProductionBudget() const;
    // The voice fees and the rest of the cast: the cast total as shown.
    Money CastTotal() const;
    // The prints, the add-ons and the advertising.
    Money DomesticRelease() const;
    Money Total() const;
};
// CurProject's costs as its pages show them (a released film shown from the vault: as its
// premiere settled them).
FilmCosts ShownFilmCosts();

// Whether the contract of role r was paid as the film went on: a voice part's with the start of
// pre-production (once the start was made, StartMade), a live-action part's (roles 1-10) when
// shooting began. The director and the producer are paid only when paid off.
bool RoleContractPaid(const ProjectRec& p, int r);
// What paying off role r's contract costs now, as the screens show it: the salary of a
// pay-or-play contract not paid yet, else nothing. Every road that pays a contract off (firing,
// a withdrawal, a walk-off, a breach, turnaround, abandoning) pays this, so none pays twice.
Money ContractOwed(const ProjectRec& p, int r);

}  // namespace velmora
