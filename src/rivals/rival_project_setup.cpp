// The computer studios' set-up of a new film, from its greenlight to its release date.
#include "rivals/rival_project_setup.h"

#include <algorithm>
#include <initializer_list>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "projects/project_schedule.h"
#include "release/marketing_costs.h"
#include "rivals/rival_casting.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_turn.h"
#include "schedules/work_schedule.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// Takes the shared CurProject from greenlight to a written record in a fixed order: casting, start
// date, pre-production, advertising, partner request and release date. A failed cast ends the run
// early. The advertising and partner rules are separate functions that draw dice and depend on the
// film's genre and cost. When the project comes from a production deal, the deal holder's work
// schedule is edited twice: his months are freed before casting and marked with his jobs at the
// end.
constexpr int kLeadRole = 1;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

bool InList(int genre, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), genre) != list.end();
}

Money Millions(double n) {
    return Money(1000000) * n;
}

// The cost band of a film for the genre sets' draws.
enum class CostBand { Large, Small, Middle };
// Both limits fall in the middle band: exactly $50M and exactly $100M are Middle.
CostBand BandOf(Money total) {
    if (total > Money(100000000)) return CostBand::Large;
    if (total < Money(50000000)) return CostBand::Small;
    return CostBand::Middle;
}

// One draw of a genre set: Roll0To9, Roll0To19 or Roll0To39 (sides 10, 20, 40) plus a base.
struct SetDraw {
    // Only 40 and 20 are told apart; any other number of sides rolls 0-9. The pair {40, 25}
    // therefore gives 25-64.
    int sides = 10;
    int base = 0;
};
double Draw(SetDraw d) {
    const double roll = d.sides == 40 ? Roll0To39() : d.sides == 20 ? Roll0To19() : Roll0To9();
    return roll + d.base;
}
// The draw of the film's cost band: above $100M, below $50M, or in between.
double DrawInBand(CostBand band, SetDraw large, SetDraw small, SetDraw middle) {
    return Draw(band == CostBand::Large ? large : band == CostBand::Small ? small : middle);
}

// The months of the deal holder booked by this studio for this project slot (1-30), each
// with its four values changed by `change`. Does nothing for an id with no schedule.
template <typename Change>
void ForHolderMonthsOnThisFilm(int holder, Change change) {
    // An id without a schedule leaves here, before CurTalentId is changed.
    if (WorkBankOf(holder) == 0) return;
    // LoadWorkBank takes no argument, so the talent id must be set first, and WorkBankIndex is
    // read only after the load.
    CurTalentId = static_cast<std::int16_t>(holder);
    LoadWorkBank();
    const int k = WorkBankIndex;
    const int slot = CurProject.ProjectIdx;
    for (int m = 1; m <= kWorkMonths; ++m) {
        ErrLoop1 = m;
        // The slot alone is not enough, because project slots are counted per studio: the same
        // number can be another studio's film.
        if (WorkCopy.WorkProject(k, m) == slot && WorkCopy.WorkStudio(k, m) == CurPlayer)
            change(k, m);
    }
    // The changes are made in WorkCopy, so they must be stored before another schedule is loaded.
    StoreWorkBank();
}

}  // namespace

bool InAdvertisingSetA(int genre) {
    return InList(genre, {1,  2,  12, 14, 16, 23, 28, 29, 35, 36, 39, 40, 42, 48, 49,
                          51, 52, 53, 56, 62, 65, 66, 67, 68, 69, 70, 72, 74, 76, 78});
}
bool InAdvertisingSetB(int genre) {
    return InList(genre, {25, 27, 33, 34, 44, 46, 57, 58, 63});
}
// Genre 44 is also in set B. Set C is applied later, so its second amount replaces the one from B;
// no other genre is in two sets.
bool InAdvertisingSetC(int genre) {
    return InList(genre, {17, 44, 47, 54, 80});
}
bool InAdvertisingSetD(int genre) {
    return InList(genre, {6, 19, 21});
}

Array1<Money, 5> DrawAdvertisingAmounts(int genre, Money totalCost) {
    Array1<Money, 5> a;
    // The common draws.
    a[1] = Millions(Roll0To9() + 1 + 10);
    const int d2 = Roll1To100();
    // The three special bands take ten draws each and the other seventy give $2M: a draw of 35
    // gives $4M.
    a[2] = Millions(d2 >= 61 && d2 <= 70   ? 1
                    : d2 >= 31 && d2 <= 40 ? 4
                    : d2 >= 81 && d2 <= 90 ? 3
                                           : 2);
    const int d3 = Roll1To100();
    a[3] = Millions(d3 >= 51 && d3 <= 60   ? 2
                    : d3 >= 71 && d3 <= 75 ? 4
                    : d3 >= 21 && d3 <= 30 ? 3
                                           : 1);
    const int d4 = Roll1To100();
    a[4] = Millions(d4 >= 51 && d4 <= 55   ? 2
                    : d4 >= 71 && d4 <= 75 ? 4
                    : d4 >= 21 && d4 <= 25 ? 3
                                           : 1);
    a[5] = Millions(1);

    // The genre sets, each replacing the amounts it names.
    const CostBand band = BandOf(totalCost);
    // The common dice have already been rolled, so a replaced amount still uses up its draw. The
    // first amount becomes $25M-$64M for a large film, $13M-$22M for a small one and $12M-$31M in
    // between.
    if (InAdvertisingSetA(genre)) {
        a[1] = Millions(DrawInBand(band, {40, 25}, {10, 13}, {20, 12}));
        a[2] = Millions(DrawInBand(band, {10, 5}, {10, 4}, {20, 3}));
        a[3] = Millions(DrawInBand(band, {20, 5}, {10, 4}, {10, 5}));
    }
    if (InAdvertisingSetB(genre)) a[2] = Millions(DrawInBand(band, {10, 5}, {10, 4}, {10, 4}));
    if (InAdvertisingSetC(genre)) {
        a[2] = Millions(Roll0To9() + 5);
        double five = Roll0To9() + 1;
        if (band == CostBand::Small) five -= 3;
        // The floor matters after a low roll: on a small film a roll of 1 gives 2, less 3 is -1,
        // and the amount is raised to $2M. A roll of 9 gives $7M.
        a[5] = Millions(std::max(five, 2.0));
    }
    if (InAdvertisingSetD(genre)) a[2] = Millions(Roll0To9() + 3);
    return a;
}

PartnerMarket PartnerMarketOfDraw(int d100) {
    const bool foreign =
        (d100 >= 21 && d100 <= 30) || (d100 >= 41 && d100 <= 50) || (d100 >= 71 && d100 <= 80);
    return foreign ? PartnerMarket::Foreign : PartnerMarket::Domestic;
}

Money PartnerAskingPrice(PartnerMarket market, Money sum) {
    if (market == PartnerMarket::None) return Money();
    // The fraction of a dollar is dropped: half of 150,000,001 is asked as 75,000,000.
    return TruncateMoney(sum * (market == PartnerMarket::Foreign ? 0.8 : 0.5));
}

PartnerMarket OpenPartnerRequest(Money sum) {
    // A sum exactly at the floor opens no request, and no die is rolled.
    if (!(sum > kPartnerRequestFloor)) return PartnerMarket::None;
    // Only 71-100 goes on to the second roll, which sends thirty draws in a hundred abroad: about
    // 9 % of large films ask a foreign partner and 21 % a domestic one.
    if (Roll1To100() <= 70) return PartnerMarket::None;
    const PartnerMarket market = PartnerMarketOfDraw(Roll1To100());
    ProjectRec& p = CurProject;
    const int slot = p.ProjectIdx;
    // The request is flagged both in the game's table and on the project, and the two must agree.
    // The other market's fields are left as they were.
    if (market == PartnerMarket::Foreign) {
        CurGame.ProjectBids2(CurPlayer, slot) = true;
        p.BidFlag2 = true;
        p.MarketBid2 = PartnerAskingPrice(market, sum);
    } else {
        CurGame.ProjectBids(CurPlayer, slot) = true;
        p.BidFlag1 = true;
        p.MarketBid1 = PartnerAskingPrice(market, sum);
    }
    return market;
}

// Jobs add up: a holder who plays the lead and directs gets 8 + 4 = 12. Roles other than 1, 11 and
// 12 are not looked at, so a holder in none of these gets 0.
int DealHolderJobBits(const ProjectRec& p, int holder) {
    int bits = 0;
    if (p.RoleTalentId[kLeadRole] == holder) {
        bits += JobAct;
        if (p.RoleDesc5[kLeadRole] > 9) bits += JobVoice;
    }
    if (p.RoleTalentId[kDirectorRole] == holder) bits += JobDirect;
    if (p.RoleTalentId[kProducerRole] == holder) bits += JobProduce;
    return bits;
}

void AIFinishSourceBuy() try {
    ErrorGuard guard("AI Finish Source Buy");
    // A reference to the shared project, so what the called procedures write there is seen below;
    // `deal` and `holder` are copies taken before any of them runs.
    ProjectRec& p = CurProject;
    const bool deal = p.ProductionDeal == Flag::True;
    const int holder = p.DealValue;

    ErrCallLine = 1;
    p.Greenlight = true;
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleCastingApproval[r] = false;
        p.RoleDirectorApproval[r] = false;
    }

    // The deal holder's months on this film are freed for the casting; any other project
    // starts with an empty scratch record.
    ErrCallLine = 2;
    ErrValue1 = holder;
    if (deal)
        ForHolderMonthsOnThisFilm(holder, [](int k, int m) {
            WorkCopy.WorkJobs(k, m) = 0;
            WorkCopy.WorkStudio(k, m) = 0;
            WorkCopy.WorkProject(k, m) = 0;
            WorkCopy.WorkMonths(k, m) = 0;
        });
    else
        ResetAIScratchRec();

    ErrCallLine = 8;
    AIAutoCast();
    ErrProcName = "AI Finish Source Buy";
    if (AIScratch.Success == Flag::False) return;

    ErrCallLine = 10;
    // ProjectStart is an index into MonthsOut, not a month number, and is used only once the cast
    // has succeeded.
    const MonthsOutEntry start = MonthsOut[AIScratch.ProjectStart];
    p.ScheduleValue1 = start.Month;
    p.ScheduleValue2 = start.Year;
    p.Scheduled = 1;
    ScheduleProjectPhases();
    ErrCallLine = 11;
    p.PreProductionStarted = true;
    AdvanceProjectToPreProduction();
    ErrProcName = "AI Finish Source Buy";

    ErrCallLine = 13;
    const Money total = p.ProductionBudget;
    const Array1<Money, 5> amounts = DrawAdvertisingAmounts(p.Genre, total);
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = amounts[k];
    ErrCallLine = 36;
    p.Screens = static_cast<std::int16_t>(CalcMaxScreenCount());

    ErrCallLine = 37;
    // The partner request goes by budget plus talent cost, the advertising by the budget alone:
    // $100M with $35M of talent draws advertising in the middle band, yet its $135M is above the
    // partner floor.
    const Money sum = total + p.TalentCostTotal;
    ErrValue2 = sum;
    OpenPartnerRequest(sum);

    ErrCallLine = 51;
    std::int16_t month = 0;
    std::int16_t year = 0;
    // Without a release date step the month and year stay 0 and are stored as 0.
    if (RivalTurnSteps.ChooseReleaseDate) RivalTurnSteps.ChooseReleaseDate(month, year);
    ErrProcName = "AI Finish Source Buy";
    ErrValue2 = month;
    ErrValue3 = year;
    p.ReleaseMonth = month;
    p.ReleaseYear = year;
    WorkText.clear();
    ErrCallLine = 54;
    // Written once the dates, costs, bid request and release month are all on the project.
    WriteProjectRec(p.ProjectIdx);

    // The deal holder's months on this film carry his jobs.
    ErrCallLine = 55;
    if (deal) {
        const int bits = DealHolderJobBits(p, holder);
        ErrValue1 = holder;
        // The first pass cleared studio and project in the months it freed, so this one finds only
        // months booked for the film again since then.
        ForHolderMonthsOnThisFilm(holder, [bits](int k, int m) { WorkCopy.WorkJobs(k, m) = bits; });
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
