// The terms of a production deal: the studio's opening offer and the talent's asking terms
// written into the deal block of a talent record, and the price of a deal talent's contract
// shown in the perks-cost pop-up.
#pragma once

namespace velmora {

// Writes the opening terms of a deal with CurPlayer into CurTalent (nothing is written to the
// file): column 1, the studio's offer, asks for one year from this month at $1,000,000 with
// producing (and acting for actors and actresses); column 2, what the talent asks, by
// category (ListMode), salary, movie-star flag and ratings. Producers and directors get their
// producing or directing flag in all three columns. With ListMode outside 1-4 only the
// common parts of both columns are written.
void SetUpProductionDeal();

// Prices a contract of the deal talent CurTalentId (on the bungalows page, screen 12, the id
// in ScratchCyC) at his agent's opening demands for a three-month shoot, in role 1 (actors
// and actresses), 11 (directors) or 12 (producers), and shows the perks-cost pop-up (kind 49)
// of those terms. ScratchCyC ends 0; CurTalentId, CurTalent and CurProject end as they were,
// so the priced terms never reach a project; NegotiationRec keeps them (column 2) for the
// pop-up. CurRole keeps the role priced (unchanged for an id outside 1-2400).
void PrepareDealTalentTerms();

}  // namespace velmora
