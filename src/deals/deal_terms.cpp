// The opening terms of a production deal and the price of a deal talent's contract.
#include "deals/deal_terms.h"

#include "base/money.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "schedules/talent_hire.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kOffer = 1;
constexpr int kAsking = 2;
constexpr int kInForce = 3;
constexpr int kBungalowsScreen = 12;
constexpr int kPerksCostPopUp = 49;
constexpr int kVisionary = 5;  // the rating sets keep Authority before Visionary
constexpr int kOnBudget = 7;

// One band of the asking terms: length in years and yearly subsidy.
struct Band {
    int years;
    long long subsidy;
};

void AskFor(TalentRec& t, Band b) {
    t.DealYears[kAsking] = b.years;
    t.DealAnnualSubsidy[kAsking] = Money(b.subsidy);
    t.DealToYear[kAsking] = CurGame.GameYear + b.years;
}

// Actors and actresses ask by salary; a director's Visionary rating above 75 adds directing.
void ActorAsks(TalentRec& t) {
    t.DealAct[kAsking] = true;
    const bool directs = t.DirectorAttrs[kVisionary] > 75;
    if (directs) {
        t.DealDirect[kAsking] = true;
        t.DealDirect[kOffer] = true;
    }
    const Money s = t.SalaryAsTalent;
    const bool star = t.MovieStar == Flag::True;
    if (s >= Money(15000000)) {
        AskFor(t, s >= Money(19000000) ? Band{5, 5000000} : Band{4, 4000000});
        t.DealTerms[kAsking] = 1;
        t.DealProduce[kAsking] = true;
        if (directs) t.DealFinalCut[kAsking] = true;
    } else if (s >= Money(10000000)) {
        AskFor(t, {3, 3000000});
        t.DealTerms[kAsking] = 1;
        t.DealProduce[kAsking] = true;
    } else if (s >= Money(5000000)) {
        AskFor(t, {3, 2000000});
        t.DealTerms[kAsking] = 1;
    } else if (s >= Money(1000000)) {
        AskFor(t, {2, 2000000});
        t.DealTerms[kAsking] = star ? 1 : 0;
        t.DealTerms[kOffer] = star ? 1 : 0;
    } else {
        AskFor(t, {2, 1000000});
        t.DealTerms[kAsking] = star ? 1 : 0;
    }
}

// Producers and directors ask by one rating: up to 50, 51-75, above 75.
void CrewAsks(TalentRec& t, int rating, Band low, Band mid, Band high) {
    AskFor(t, rating <= 50 ? low : rating <= 75 ? mid : high);
}

}  // namespace

void SetUpProductionDeal() {
    TalentRec& t = CurTalent;
    const int month = CurGame.GameMonth[1];
    const int year = CurGame.GameYear;

    t.DealCategory = ListMode;
    t.DealFromMonth[kOffer] = month;
    t.DealFromYear[kOffer] = year;
    t.DealToMonth[kOffer] = month;
    t.DealToYear[kOffer] = year + 1;
    t.DealYears[kOffer] = 1;
    t.DealAnnualSubsidy[kOffer] = Money(1000000);
    t.DealTerms[kOffer] = 0;
    t.DealAct[kOffer] = ListMode == 1 || ListMode == 2;
    t.DealWrite[kOffer] = false;
    t.DealDirect[kOffer] = false;
    t.DealProduce[kOffer] = true;
    t.DealFinalCut[kOffer] = false;

    t.DealStudio = CurPlayer;
    t.DealCategory = ListMode;

    t.DealFromMonth[kAsking] = month;
    t.DealFromYear[kAsking] = year;
    t.DealToMonth[kAsking] = month;
    t.DealAct[kAsking] = false;
    t.DealWrite[kAsking] = false;
    t.DealDirect[kAsking] = false;
    t.DealProduce[kAsking] = false;
    t.DealFinalCut[kAsking] = false;
    t.DealTerms[kAsking] = 1;

    switch (ListMode) {
        case CatActor:
        case CatActress:
            ActorAsks(t);
            break;
        case CatProducer:
            for (int c = kOffer; c <= kInForce; ++c) t.DealProduce[c] = true;
            CrewAsks(t, t.ProducerAttrs[kOnBudget], {2, 4000000}, {3, 6000000}, {5, 10000000});
            break;
        case CatDirector:
            for (int c = kOffer; c <= kInForce; ++c) t.DealDirect[c] = true;
            CrewAsks(t, t.DirectorAttrs[kVisionary], {1, 1000000}, {2, 2000000}, {3, 3000000});
            break;
        default:
            break;
    }
}

void PrepareDealTalentTerms() {
    const int keptId = CurTalentId;
    // The pricing works in the shared project buffer; the real project it may hold keeps none
    // of it (a later write of the buffer would otherwise store a three-month shoot and the
    // priced role slot into that project).
    const ProjectRec keptProject = CurProject;
    const TalentRec keptTalent = CurTalent;
    const bool bungalows = CurScreen == kBungalowsScreen;

    CurProject.PhaseMonths[2] = 3;
    if (bungalows) CurTalentId = static_cast<int>(RoundHalfEven(ScratchCyC.toDouble()));
    ScratchCyC = Money();
    const int id = CurTalentId;
    if (id >= 1 && id <= 1200)
        CurRole = 1;
    else if (id >= 1201 && id <= 1800)
        CurRole = 12;
    else if (id >= 1801 && id <= 2400)
        CurRole = 11;
    // Only a talent can be priced: another id would read past the talent tables.
    if (id >= 1 && id <= kTalentCount) {
        // The resident of a bungalow is priced from his own record, not the talent last shown.
        if (bungalows) ReadTalentRec();
        ResetContractRec();
        InitAgentDemands();
        AgentCalculatePerkCost();
        CopyNegotiatedTerms(kAgentColumn);
        // The pop-up shows role CurRole: the role just priced.
        PopUpKind = kPerksCostPopUp;
        BuildPopUpPanel();
    }

    CurProject = keptProject;
    CurTalent = keptTalent;
    CurTalentId = keptId;
}

}  // namespace velmora
