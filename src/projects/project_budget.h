// The production budget of a project: phase lengths, the five budget lines and the totals,
// computed from its production choices.
#pragma once

namespace velmora {

// Recomputes CurProject's phase lengths (PhaseMonths), its budget lines, the production budget
// (BudgetSubtotal) and the total budget (ProductionBudget: production budget + talent paid),
// in memory; the caller writes the record. With OnLocation -1 the five lines are computed from
// the choices; with 0 the player's lines stay and only the totals and phase lengths follow.
// Does nothing for a greenlit project whose pre-production has started, nor (away from the
// sources screen) without a current slot or player. Writes the unit prices it uses into
// CurGame. A code outside its table (budget class, location, stage, tier, level, add-on)
// costs nothing or counts as the usual choice, and is never written back.
void RecalcProjectBudget();

}  // namespace velmora
