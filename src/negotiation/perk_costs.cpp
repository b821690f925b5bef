// Perk costs of the negotiation record.
#include "negotiation/perk_costs.h"

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "negotiation/contract_record.h"

namespace velmora {

// Takes each term column in turn and passes each priced perk through one lambda, which stores the
// cell and adds the same amount to the column's running total, so the stored total matches the
// cells priced here. The terms and salary must already be in the record.
void AgentCalculatePerkCost() try {
    ErrorGuard guard("Agent Calculate Perk Cost");
    ErrPlayer = CurPlayer;
    const int months = CurProject.PhaseMonths[2];
    ErrLoop1 = months;
    ContractRec& n = NegotiationRec;
    // Runs on across both columns: each takes 12 steps, so the per diem is step 1 in column 1 and
    // step 13 in column 2.
    int step = 0;
    for (int c = 1; c <= 2; ++c) {
        ErrLoop2 = c;
        Money total;
        // Perk kind, its cost in this column.
        auto price = [&](int kind, Money cost) {
            ErrCallLine = ++step;
            ErrLoop3 = cost;
            n.SetPerkCost(kind, c, cost);
            total += cost;
        };
        price(9, n.PerDiem[c] * months);
        price(1, PerkCost(1, n.NudeScenes[c]));
        price(2, PerkCost(2, n.Stunts[c]));
        price(3, PerkCost(3, n.Trailer[c]) * months);
        // Already an amount, so it bypasses PerkCost, and it counts once however many months there
        // are.
        price(4, n.DecoratingBudget[c]);
        price(5, PerkCost(5, n.HairStylist[c]) * months);
        price(6, PerkCost(6, n.MakeUp[c]) * months);
        price(7, PerkCost(7, n.WardrobeBudget[c]));
        price(8, PerkCost(8, n.Food[c]) * months);
        price(10, PerkCost(10, n.Fitness[c]) * months);
        price(13, PerkCost(13, n.Transportation[c]) * months);
        ErrCallLine = ++step;
        ErrLoop3 = total;
        n.TotalPerksCost[c] = total;
        n.TotalContractCost[c] = total + n.Salary[c];
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
