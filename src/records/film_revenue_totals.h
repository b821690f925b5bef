// The revenue totals of a premiering film, worked out from its two revenue blocks and its
// distribution partners and stored in its project record.
#pragma once

#include "core/project_record.h"

namespace velmora {

constexpr int kForeignTerritories = 20;  // foreign territories a regional partner can buy

// The part of the foreign market (0-1) left to the studio by its regional partners: 0 when
// the film has no foreign-side partner, else 1 less the partners' territory percents / 100,
// summed in single precision and kept within 0-1.
float RegionalShare(const ProjectRec& film);

// Stores the film's totals once the box office has filled its revenue blocks (RevenueA
// domestic, RevenueB foreign; element k of the game's numbering 0-10 is [k + 1]). Reads the
// partner prices DomesticPartnerAmount and ForeignPartnerAmount, the foreign partnership
// total MarketBudgetTotal, the territories RegionalPartners/MarketShare, the costs
// ProductionBudget, TalentCostTotal, OtherCost and the P&A fields DomesticPA/ForeignPA, and
// the RolePoints. Writes the P&A the studio carries (0 on a partner's side, the regional
// share of the foreign P&A), the ancillary sums, the summaries, the studio gross, the cost
// totals, the net profit, the points payouts and the studio revenues (see project_record.h).
void ComputeFilmRevenueTotals(ProjectRec& film);
// The same for the premiering film in CurProject.
void ComputeFilmRevenueTotals();

}  // namespace velmora
