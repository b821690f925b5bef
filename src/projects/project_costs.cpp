// The release-cost and cast-cost totals of a project.
#include "projects/project_costs.h"

#include <algorithm>
#include <string>

#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "projects/project_schedule.h"
#include "records/film_revenue_totals.h"

namespace velmora {

namespace {

constexpr int kVoiceRoleGenre = 10;  // role genres from here on are voice parts

// The price of a release add-on code for a release on `screens` screens: code 1 a flat price,
// 2-4 a price per screen, any other code nothing.
Money ReleaseAddOnPrice(int code, int screens) {
    if (code == 1) return CurGame.ReleaseAddOnPrices[1];
    if (code >= 2 && code <= 4)
        return CurGame.ReleaseAddOnPrices[code] * static_cast<double>(screens);
    return Money();
}

// The cost of `count` minor roles at `tier` from `prices`; with roles, tier 0 becomes 1 (in
// the record) and a tier above 5 is priced as 5 (not written back).
Money MinorRoleCost(int count, Byte& tier, const Array1<Money, 5>& prices) {
    if (count <= 0) return Money();
    if (tier == 0) tier = 1;
    return prices[std::min<int>(tier, 5)] * static_cast<double>(count);
}

}  // namespace

void RecalcProjectReleaseCosts() {
    ProjectRec& p = CurProject;
    if (p.Screens == 0) {
        for (auto& line : p.AdCostsByGenre) line = Money();
        p.AdCostValue = Money();
        p.AdvancedRevenue = Money();
        p.SoundtrackOn = false;
        p.SoundtrackCost = Money();
        p.ReleaseByte1 = 0;
        p.ReleaseByte2 = 0;
        p.ReleaseCostE = Money();
        p.ReleaseCostD = Money();
        for (auto& amount : p.ReleaseCostItems) amount = Money();
        p.DomesticPA = Money();
        p.ForeignPA = Money();
    }
    int screens = 0;
    std::string text;
    ScreenCountText(p.Screens, text, screens);
    p.ReleaseCostD = CurGame.PrintCostPerScreen * static_cast<double>(screens);
    p.ReleaseCostE =
        ReleaseAddOnPrice(p.ReleaseByte1, screens) + ReleaseAddOnPrice(p.ReleaseByte2, screens);
    Money marketing;
    for (const auto& amount : p.ReleaseCostItems) marketing += amount;
    p.ReleaseCostA = marketing;
    p.ReleaseCostB = marketing;
    p.ReleaseCostC = marketing;
    p.DomesticPA = p.ReleaseCostC + p.ReleaseCostE + p.ReleaseCostD;
    p.ForeignPA = p.DomesticPA;
    p.OtherCost = p.SoundtrackCost + p.DvdCost;
}

bool ShownFiguresSettled() {
    return VaultFilmShown;
}

Money ShootingCost(const ProjectRec& p) {
    return p.BudgetItem1 + p.BudgetItem3 + p.BudgetItem5;
}

Money VoiceFeesAtStart(const ProjectRec& p) {
    Money fees;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleTalentId[r] > 0 && p.RoleDesc5[r] >= kVoiceRoleGenre)
            fees += ShownWholeDollars(p.RoleSalary[r]);
    return fees;
}

Money CastPayAtShooting(const ProjectRec& p) {
    // The cast total as the sheets show it, in whole dollars: an agent's demand scaled by a
    // single-precision factor lies a fraction below its dollar, and the ledger's cut to whole
    // dollars would otherwise charge a dollar less than the total shown.
    return ShownWholeDollars(p.TalentCostTotal) - VoiceFeesAtStart(p);
}

Money FilmCosts::ProductionBudget() const {
    return preProduction + shooting + postProduction + talentPaid;
}

Money FilmCosts::CastTotal() const {
    return voiceFees + cast;
}

Money FilmCosts::DomesticRelease() const {
    return prints + addOns + advertising;
}

Money FilmCosts::Total() const {
    return source + writing + ProductionBudget() + CastTotal() + soundtrack + DomesticRelease() +
           foreignRelease + dvd;
}

FilmCosts ShownFilmCosts() {
    const ProjectRec& p = CurProject;
    FilmCosts c;
    // The ledger cuts each amount it takes to whole dollars; a contract is paid as shown.
    c.source = TruncateMoney(p.SourceCost);
    c.writing = TruncateMoney(p.WritingCost);
    c.preProduction = TruncateMoney(p.BudgetItem4);
    c.voiceFees = VoiceFeesAtStart(p);
    c.shooting = TruncateMoney(ShootingCost(p));
    c.cast = CastPayAtShooting(p);
    c.postProduction = TruncateMoney(p.BudgetItem7);
    c.talentPaid = p.HireTableTotal;
    c.soundtrack = TruncateMoney(p.SoundtrackCost);
    if (p.DomesticPartnerAmount <= Money(0)) {
        c.prints = TruncateMoney(p.ReleaseCostD);
        c.addOns = TruncateMoney(p.ReleaseCostE);
        c.advertising = TruncateMoney(p.ReleaseCostC);
    }
    // The studio's share of the foreign release, before the premiere as after it: counting the
    // whole foreign cost until then made the total drop at the premiere with no cost changed.
    c.foreignRelease = TruncateMoney(ShownStudioForeignPandA());
    // The discs and the new disc formats are charged apart.
    const Money formats = p.DvdCostsC[1] + p.DvdCostsC[2];
    c.dvd = TruncateMoney(p.DvdCost - formats) + TruncateMoney(formats);
    return c;
}

bool RoleContractPaid(const ProjectRec& p, int r) {
    if (r < 1 || r > kCastRoles || p.RoleTalentId[r] <= 0) return false;
    if (p.RoleDesc5[r] >= kVoiceRoleGenre) return StartMade(p);
    return p.ProductionStarted.get() == Flag::True;
}

Money ContractOwed(const ProjectRec& p, int r) {
    if (r < 1 || r > kRoles || p.RoleTalentId[r] <= 0) return Money();
    if (p.RolePayOrPlay[r].get() != Flag::True || RoleContractPaid(p, r)) return Money();
    return ShownWholeDollars(p.RoleSalary[r]);
}

void CalcProjectCastCosts() {
    ProjectRec& p = CurProject;
    Money fees;
    for (int r = 1; r <= kCastRoles; ++r)
        if (p.RoleHiredId[r] > 0) fees += p.RoleSalary[r];
    p.PartnerTotal3 = fees;
    p.PartnerTotal2 = MinorRoleCost(p.RightsCount1, p.StudioShare2, CurGame.RightsPriceByShare2);
    p.PartnerTotal1 = MinorRoleCost(p.RightsCount2, p.StudioShare1, CurGame.RightsPriceByShare1);
    p.TalentCostTotal = p.PartnerTotal2 + p.PartnerTotal1 + p.PartnerTotal3;
}

}  // namespace velmora
