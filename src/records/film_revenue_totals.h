// The revenue totals of a premiering film, worked out from its two revenue blocks and its
// distribution partners and stored in its project record.
#pragma once

#include "core/project_record.h"

namespace velmora {

constexpr int kForeignTerritories = 20;  // foreign territories a regional partner can buy

// The part of the foreign market (0-1) left to the studio by its regional partners: 1 less the
// percents of the territories they hold / 100, summed in single precision and kept within 0-1
// (1 when no territory is sold).
float RegionalShare(const ProjectRec& film);

// The foreign prints and advertising the studio itself pays for the film, in whole dollars as
// they are shown: none when a foreign partner holds the foreign rights (the partner pays
// them), else ForeignPA times RegionalShare, the regional partners carrying the rest. ForeignPA
// holds the whole foreign release cost until the premiere, which posts this amount and stores
// it in ForeignPA with the film's totals; every page that shows the studio's foreign P&A
// shows this amount.
Money StudioForeignPandA(const ProjectRec& film);
// The studio's foreign P&A of the film in CurProject as a project page shows it: a released
// film shown from the vault keeps what its premiere stored; any other film shows what its
// premiere will post.
Money ShownStudioForeignPandA();

// Stores the film's totals once the box office has filled its revenue blocks (RevenueA
// domestic, RevenueB foreign; element k of the game's numbering 0-10 is [k + 1]). Reads the
// partner prices DomesticPartnerAmount and ForeignPartnerAmount, the foreign partnership
// total MarketBudgetTotal, the territories RegionalPartners/MarketShare, the costs
// ProductionBudget, TalentCostTotal, OtherCost and the P&A fields DomesticPA/ForeignPA, and
// the RolePoints. Writes the P&A the studio carries (0 on a partner's side, the foreign P&A
// as StudioForeignPandA gives it), the ancillary sums, the summaries, the studio gross, the cost
// totals, the net profit, the points payouts and the studio revenues (see project_record.h).
void ComputeFilmRevenueTotals(ProjectRec& film);
// The same for the premiering film in CurProject.
void ComputeFilmRevenueTotals();

}  // namespace velmora
