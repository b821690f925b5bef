// The production-deal code's hook-table entries.
#include "deals/deal_hooks.h"

#include "casting/dept_head_sheet.h"
#include "core/hooks.h"
#include "core/talent_file.h"
#include "deals/bungalow_page.h"
#include "deals/bungalows.h"
#include "deals/deal_clicks.h"
#include "deals/deal_screen.h"
#include "negotiation/contract_record.h"

namespace velmora {

void InstallDealHooks() {
    Hooks.DrawStudioBungalows = DrawStudioBungalows;
    Hooks.StudioBungalowsClick = StudioBungalowsClick;
    Hooks.DrawProductionDealScreen = DrawProductionDealScreen;
    Hooks.ProductionDealClick = ProductionDealClick;
    // The offer's annual subsidy, edited on the deal screen.
    SetAmountSource(44, [] { return CurTalent.DealAnnualSubsidy[1]; });
    InstallDeptHeadHooks();
    // Away from the project screens the perks-cost pop-up shows the agent's terms that the
    // deal pricing left in the negotiation record.
    Hooks.NegotiatedTerms = [] {
        const ContractRec& n = NegotiationRec;
        const int k = kAgentColumn;
        NegotiatedPerkTerms t;
        t.Salary = n.Salary[k];
        t.PerDiem = n.PerDiem[k];
        t.DecoratingBudget = n.DecoratingBudget[k];
        t.Trailer = n.Trailer[k];
        t.HairStylist = n.HairStylist[k];
        t.MakeUp = n.MakeUp[k];
        t.Wardrobe = n.WardrobeBudget[k];
        t.Food = n.Food[k];
        t.Fitness = n.Fitness[k];
        t.Transportation = n.Transportation[k];
        return t;
    };
}

}  // namespace velmora
