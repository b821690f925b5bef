// Projects in turnaround: the turnaround screen on tab 8 of a studio's own project, putting a
// project into turnaround as a source for sale in the pool, and abandoning a started project.
#pragma once

#include "base/money.h"
#include "core/source_record.h"

namespace velmora {

// Tab 8 of the project sheet. A project in pre-production asks the assistant (help 328) and is
// abandoned on its first answer only; any other project gets the turnaround screen.
void OpenTurnaroundScreen();
// The turnaround screen: the heading, the asking price as an amount field ($100,000 to
// $100,000,000 in $100,000 steps; a price of 0 becomes the deal price, else the cost to date),
// the button that puts the project into turnaround, and the pay-or-play total owed when any
// hired talent holds pay-or-play.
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

// Puts CurProject (slot CurSlot of CurPlayer) into turnaround: the talent's bookings and terms
// go (their agreed pay-or-play stays owed), agenda item 68, accepted partners refunded (ledger
// 45/46), a price of 0 becomes $1,100,000, the pool record filled (the first without a seller
// in the turnaround block, else the earliest sale) and the news written; the slot is emptied
// and free, the counts fall (not below 0), ledger 36 counts it and the menu and screen follow.
void PutProjectInTurnaround();
// Fills CurSource from CurProject as a source for sale by CurPlayer: the slot's requests and
// shown flags and the project's bids end, the talent leave (their pay-or-play posted as ledger
// 15), the sale fields and the story.
void MakeTurnaroundSource();
// Abandons CurProject of CurPlayer after pre-production has started: the talent's bookings go,
// accepted partners are refunded, the requests end and the stages are freed; the pay-or-play is
// paid, the slot emptied and free, the assistant reports the sum and the names (help 329) and
// the project count falls (not below 0).
void AbandonProject();

// Fills the routers' slots of the turnaround screen and its amount source.
void InstallTurnaroundHooks();

}  // namespace velmora
