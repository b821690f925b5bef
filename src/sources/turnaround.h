// Projects in turnaround: the turnaround screen on tab 8 of a studio's own project, putting a
// project into turnaround as a source for sale in the pool, and abandoning a started project.
#pragma once

#include "base/money.h"
#include "core/source_record.h"

namespace velmora {

// Tab 8 of the project sheet. A project in pre-production asks the assistant (help 328, which
// names the pay-or-play owed in ScratchCyA and what goes back in ScratchCyB) and is abandoned
// on its first answer only; any other project gets the turnaround screen.
void OpenTurnaroundScreen();
// The turnaround screen: the heading, the asking price as an amount field ($100,000 to
// $100,000,000 in $100,000 steps; a price of 0 becomes the deal price, else the cost to date),
// the button that puts the project into turnaround, the pay-or-play total owed when any hired
// talent holds pay-or-play, and what goes back with the project (its partners' prices and its
// territories' sales) when anything does.
void DrawTurnaroundScreen();
// A click on the turnaround screen: item 2 takes the edited price, item 4 puts the project into
// turnaround and clears the screen.
void TurnaroundScreenClick();

// What studio `buyer` pays for a source in turnaround: nothing for a project it put there
// itself (it takes its own project back), the seller's asking price for another's. The sources
// list and sheet show this amount, and the purchase charges it.
Money TurnaroundBuyPrice(const SourceRec& source, int buyer);

// The pay-or-play owed to the project's hired talent and whether any of them holds it.
Money TurnaroundPayOrPlay(bool& anyHeld);

// Puts CurProject (its slot of CurPlayer) into turnaround: agenda item 68 naming what is paid
// off (ScratchCyA) and given back (ScratchCyB), a price of 0 becomes $1,100,000, the pool record
// filled (the first without a seller in the turnaround block, else the earliest sale) and the
// news written; the project then ends (EndFilmBeforeRelease): its pay-or-play owed paid off
// under ledger 15, its partners (45/46) and its territories' buyers (49) given their money
// back, its slot free of its requests, rounds, stages and release week, and emptied. The pool
// record keeps what the project cost, the talent paid off now among it. The month's count
// falls (not below 0), ledger 36 counts it and the menu and screen follow.
void PutProjectInTurnaround();
// Fills CurSource from CurProject as a source for sale by CurPlayer: the sale fields, what the
// project has cost (TurnaroundCosts) and the story.
void MakeTurnaroundSource();

// What a project put into turnaround had cost beyond its source (whose price the pool record
// keeps in Price): its writing and the talent paid off. The pool's turnaround records are the
// studios' own and no database conversion writes them, so they keep these two amounts in the
// converter fields (Amount1, Amount2). The studio that put the project there takes it back
// with them (its cost record); a record without a seller keeps none.
struct TurnaroundCosts {
    Money writing;
    Money talentPaid;
};
TurnaroundCosts TurnaroundCostsOf(const SourceRec& s);
void KeepTurnaroundCosts(SourceRec& s, const TurnaroundCosts& costs);

// Abandons CurProject of CurPlayer after pre-production has started: the project ends
// (EndFilmBeforeRelease): its pay-or-play owed paid off, its partners and its territories'
// buyers given their money back, its slot freed and emptied; the assistant names the sum paid
// (ScratchCyA), the sum given back (ScratchCyB) and the talent released (help 329).
void AbandonProject();

// Fills the routers' slots of the turnaround screen and its amount source.
void InstallTurnaroundHooks();

}  // namespace velmora
