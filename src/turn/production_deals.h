// The monthly check of a studio's production deals: deals that end, the yearly subsidy of
// the running ones, and the projects the deal holders start; and ending one deal.
#pragma once

namespace velmora {

// Runs once at the start of CurPlayer's turn, unattended (CurScreen 115 for its whole run,
// restored on every way out). A studio with all 30 project slots in use is left alone that
// month. The pitch entry (kPitchDealEntry) holds no deal and is never walked. Every other
// entry whose end date (year, month) has come ends (agenda item 17), also one whose talent's
// deal studio is no longer this studio (its holder died and a newcomer took his id; the notice
// names the holder the entry was made with, and the talent is left as he is); an entry that
// holds its deal (its talent's deal studio is this studio) whose end month is the current one
// but ends in a later year pays its yearly subsidy (ledger category 39, the holder's remaining
// subsidy, agenda item 148). Then, while the studio has at least 160,000,000 in cash (what the
// deal's source purchase asks) and at most 28 projects, each holder with subsidy left and no work
// booked has a 399 in 1,000 chance of starting a project: DealSourceBuy for a person's studio
// (at most two in a month), AIMakeProductionDeal for a computer-run one.
void CheckProductionDeals();

// Ends deal slot `slot` (1-18) of CurPlayer: the holder is free of the studio (no deal
// studio, the deal block and remaining subsidy cleared, written back; a talent whose deal is
// with another studio, or with none, is left as he is), every number and flag of the slot 0
// (its names stay), and, when CurProject holds a project, that project slot's audition counts
// of all 12 roles 0. A slot outside 1-18 is left alone; a holder id outside 1-2400 is not
// read.
void ClearDealSlot(int slot);

}  // namespace velmora
