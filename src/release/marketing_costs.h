// The marketing money rules of the current project: the screen ceiling and the lowering of the
// screen count to it, the advance-revenue lines, the sound-track cost and the territory offers.
#pragma once

#include "base/money.h"

namespace velmora {

struct ProjectRec;

// Territories of a foreign release that can be sold one by one (1-20).
constexpr int kTerritories = 20;

// The highest release screen code (0-50) CurProject's budgets allow. When the five advertising
// budgets total less than $3,000,000 it also sets ScreenCeiling to 3 (a caller that stores the
// result there replaces it).
int CalcMaxScreenCount();

// Lowers Screens to ScreenCeiling when above it; a person's studio is told so. Run when an
// advertising budget has changed.
void CapScreensByAdBudget();
// Lowers Screens to ScreenCeiling when above it, saying nothing: the screens that draw a project
// run it with the ceiling they have just worked out, when no advertising budget has changed.
void FitScreensToCeiling();

// Fills the eight advance-revenue lines (AdCostsByGenre) by genre and production budget, and
// their total AdvancedRevenue. A budget on the boundary of two bands takes the upper band.
void CalcAdvanceRevenue();

// Prices the sound track (SoundtrackCost): every title's style by its price tier, times the
// three options' multiplier; no sound track costs nothing.
void CalcSoundtrackCost();

// For a greenlit project, the offer (MarketBudget) and percentage (MarketShare) of every
// territory not yet sold, from the whole production budget; a sold territory keeps its offer.
void CalcTerritoryOffers();

// What selling territory k (1-20) posts to the studio, and what the marketing tab shows as the
// offer: the offer in the whole dollars it is shown in (halves away from zero), so the sale
// posts the amount the player accepted. A sold territory's offer is the amount its sale
// posted; one sold before the sale kept whole dollars shows what the ledger took then, its
// cents cut off.
Money TerritorySaleAmount(const ProjectRec& p, int k);
// The amounts the sold territories of `p` posted, added up.
Money SoldTerritoriesTotal(const ProjectRec& p);

}  // namespace velmora
