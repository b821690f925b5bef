// A film that ends before its release: the one road every such end takes, which gives back what
// the film brought in (its partners' prices, its foreign territories' sales), pays its talent
// off once, and leaves its slot free of every booking, stage, round and request it held.
#pragma once

#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

// The money an end moves: what the talent are paid off, and what goes back to the partners and
// to the buyers of the foreign territories.
struct FilmEndSums {
    Money talent;
    Money partners;
    Money territories;
    Money GivenBack() const { return partners + territories; }
};

// The roads that end a film before its release.
enum class FilmEndRoad {
    Turnaround,    // put into turnaround: the pay-or-play owed is paid off under ledger 15
    Abandoned,     // abandoned once started: the pay-or-play owed, by role (11, 12, 14)
    Breach,        // a breach of contract: the same
    StudioLeaves,  // its studio leaves the game (bankruptcy): nobody is paid
    // Its hired talent walk off and its partners pull out: the film stays in its slot with its
    // territories, stages and release week, and every talent who walks is paid his salary.
    WalkOff,
};

// What ending film `p` now moves on any road but the walk-off: the pay-or-play its talent are
// still owed (ContractOwed), the prices its partners paid (a partner that is another studio)
// and what its sold territories' sales posted.
FilmEndSums FilmEndSumsOf(const ProjectRec& p);

// Ends the film in CurProject, slot ProjectIdx (1-30) of studio CurPlayer, on `road`, in this
// order:
// 1. Every hired talent leaves it: his months booked for it are freed, his hired marks cleared
//    unless another film still holds him, his job mark cleared, the role's terms cleared (its
//    pay-or-play kept, or set on the walk-off), and every role's audition round of the slot is
//    cleared. Each contract still owed is paid once, as its own posting with its role (ledger
//    15 at turnaround, else the role's category; entered in the hire table), the names listed
//    in WorkText and the total left in ScratchCyA (as PayProjectTalent leaves them). On the
//    walk-off, when anyone walked, the role tables are cleared and agenda item `talentItem` is
//    posted with the pay in ScratchCyA and the partners' prices in ScratchCyB.
// 2. Each partner that is another studio gets its price back (ledger 45, 46). On the walk-off
//    the partnership ends there: its fields and requests cleared, the project written, agenda
//    item 422 and a trade-paper item (type 78) for each; the film's booking on the release
//    calendar then carries the mark of the partner left, if any.
// 3. (Every road but the walk-off.) Each sold foreign territory's sale is given back as a posting
//    of its own (ledger 49), what the sale posted.
// 4. (Every road but the walk-off.) The slot's bid requests and shown marks, audition entries,
//    stages and release week go; the slot is free, an empty record is written there and the
//    studio's project count falls by 1 (not below 0). CurProject is left empty.
// 5. (Every road but the walk-off.) A film of a set of sequels shot together leaves the set: each
//    other film of the studio with its set id becomes a film of its own (its set flags, id, size,
//    sibling slots and titles cleared, a status that waited for the set computed again, and
//    written), so its greenlight, start and casting no longer look for the freed slot and a film
//    later put there is not taken for its partner. On a breach, another film of the pair that is
//    greenlit and not started stays as it is: the month's production check breaches it in its
//    own turn, and the studio loses both.
// CurPlayer, CurRole and CalClearSlot come back as they were. Returns what moved.
FilmEndSums EndFilmBeforeRelease(FilmEndRoad road, int talentItem = 0);

}  // namespace velmora
