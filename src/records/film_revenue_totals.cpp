// The revenue totals of a premiering film, in the order later steps rely on.
#include "records/film_revenue_totals.h"

#include "core/money_text.h"
#include "core/project_file.h"

namespace velmora {

namespace {

using RevenueBlock = Array1<Money, 11>;

constexpr int kGross = 0;           // the box-office gross
constexpr int kRentals = 1;         // the studio's rentals
constexpr int kFirstAncillary = 3;  // Cable TV, Broadcast TV, DVD, Pay-Per-View,
constexpr int kLastAncillary = 8;   // Merchandising and Sound Track

// Element k (0-10) of a revenue block, which the record numbers from 1.
Money Element(const RevenueBlock& block, int k) {
    return block[k + 1];
}

Money AncillarySum(const RevenueBlock& block) {
    Money sum;
    for (int k = kFirstAncillary; k <= kLastAncillary; ++k) sum += Element(block, k);
    return sum;
}

}  // namespace

float RegionalShare(const ProjectRec& film) {
    float percents = 0.0f;
    for (int i = 1; i <= kForeignTerritories; ++i)
        if (film.RegionalPartners[i] == 1) percents += film.MarketShare[i].get();
    const float share = (100.0f - percents) / 100.0f;
    // Percents adding up past 100 would make the studio's foreign P&A negative.
    if (!(share > 0.0f)) return 0.0f;
    return share < 1.0f ? share : 1.0f;
}

Money StudioForeignPandA(const ProjectRec& film) {
    if (film.ForeignPartnerAmount > Money()) return Money();
    const float share = RegionalShare(film);
    // The premiere's posting cuts to whole dollars; rounding first makes the amount shown
    // before and after the premiere the amount posted.
    if (share == 1.0f) return ShownWholeDollars(film.ForeignPA);
    return ShownWholeDollars(film.ForeignPA * static_cast<double>(share));
}

Money ShownStudioForeignPandA() {
    return VaultFilmShown ? CurProject.ForeignPA : StudioForeignPandA(CurProject);
}

void ComputeFilmRevenueTotals(ProjectRec& film) {
    const RevenueBlock& dom = film.RevenueA;
    const RevenueBlock& fgn = film.RevenueB;
    const Money domesticPrice = film.DomesticPartnerAmount;
    const Money foreignPrice = film.ForeignPartnerAmount;
    const bool domesticPartner = domesticPrice > Money();
    const bool foreignPartner = foreignPrice > Money();
    const bool anyForeignSide = film.MarketBudgetTotal > Money();

    Money& domesticAncillary = film.FranchiseValue1;
    Money& foreignAncillary = film.FranchiseValue2;
    Money& domesticSummary = film.RevenueTotal4;
    Money& foreignSummary = film.RevenueTotal5;
    Money& studioGross = film.RevenueTotal9;
    Money& costTotal = film.TotalCost;
    Money& netProfit = film.RevenueTotal1;
    Money& talentPoints = film.RevenueTotal3;
    Money& netAfterPoints = film.RevenueTotal2;
    Money& domesticStudioRevenue = film.RevenueTotal6;
    Money& foreignStudioRevenue = film.RevenueTotal7;
    Money& studioRevenue = film.RevenueTotal8;
    Money& studioNetRevenue = film.RevenueTotal10;

    domesticAncillary = AncillarySum(dom);
    foreignAncillary = AncillarySum(fgn);

    domesticSummary = domesticPartner ? domesticAncillary : Element(dom, kGross);
    if (foreignPartner)
        foreignSummary = foreignAncillary;
    else if (anyForeignSide)
        foreignSummary = foreignAncillary + Element(fgn, kRentals);
    else
        foreignSummary = Element(fgn, kGross);

    // The partner prices stand in for the rentals the partners take.
    studioGross = (domesticPartner ? domesticPrice : Element(dom, kRentals)) +
                  (foreignPartner ? foreignPrice : Element(fgn, kRentals)) + domesticAncillary +
                  foreignAncillary;

    // A partner carries the prints and advertising of its side; regional partners carry
    // their territories' share of the foreign side. The foreign P&A kept is what the premiere
    // posted for the studio.
    Money cost = film.ProductionBudget + film.TalentCostTotal + film.OtherCost;
    if (domesticPartner)
        film.DomesticPA = Money();
    else
        cost += film.DomesticPA;
    film.ForeignPA = StudioForeignPandA(film);
    cost += film.ForeignPA;
    costTotal = cost;

    netProfit = studioGross - costTotal;

    // Profit points are paid only on a profit; a role without points keeps its payout field.
    talentPoints = Money();
    for (int r = 1; r <= kRoles; ++r) {
        const int points = film.RolePoints[r];
        if (points <= 0) continue;
        Money& pay = film.RevenueStreams[r];
        pay = netProfit > Money() ? netProfit * (points / 100.0) : Money();
        talentPoints += pay;
    }
    netAfterPoints = netProfit - talentPoints;

    domesticStudioRevenue =
        domesticPartner ? domesticAncillary : domesticAncillary + Element(dom, kRentals);
    // With regional partners the foreign rentals are already less the partners' part.
    foreignStudioRevenue =
        foreignPartner ? foreignAncillary : foreignAncillary + Element(fgn, kRentals);
    studioRevenue = domesticStudioRevenue + foreignStudioRevenue;
    studioNetRevenue = studioRevenue - talentPoints;

    film.NegativeCost = film.TalentCostTotal + film.ProductionBudget;
}

void ComputeFilmRevenueTotals() {
    ComputeFilmRevenueTotals(CurProject);
}

}  // namespace velmora
