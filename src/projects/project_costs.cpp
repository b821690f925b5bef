// The release-cost and cast-cost totals of a project.
#include "projects/project_costs.h"

#include <algorithm>
#include <string>

#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "projects/project_schedule.h"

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
