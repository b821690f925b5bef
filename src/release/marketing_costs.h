// The marketing money rules of the current project: the screen ceiling and the lowering of the
// screen count to it, the advance-revenue lines, the sound-track cost and the territory offers.
#pragma once

namespace velmora {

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

}  // namespace velmora
