// Ancillary and foreign revenue: cable, broadcast, DVD, pay-per-view, merchandising and sound
// track at home and abroad, the foreign gross, and the computer-run studio's DVD floor.
#include "release/box_office_ancillary.h"

#include <algorithm>
#include <array>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "release/box_office.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

constexpr long long M = 1000000;

// A revenue fraction: its bracket columns (b 1-2, 3-4, 5) and the low table used while the
// domestic gross is below $40,000,000 (r = 0, 1-2, 3-4, 5-6, 7-8, 9).
struct FractionRow {
    float columns[3];
    float low[6];
};

// The cuts of difficulty 2-5.
constexpr float kCutsA[4] = {0.031f, 0.111f, 0.168f, 0.239f};
constexpr float kCutsB[4] = {0.023f, 0.067f, 0.134f, 0.189f};

constexpr FractionRow kDomesticCable = {{0.138f, 0.257f, 0.311f},
                                        {0.083f, 0.112f, 0.136f, 0.178f, 0.201f, 0.229f}};
constexpr FractionRow kDomesticBroadcast = {{0.121f, 0.189f, 0.236f},
                                            {0.013f, 0.012f, 0.036f, 0.078f, 0.101f, 0.129f}};
constexpr FractionRow kDomesticPayPerView = {{0.221f, 0.289f, 0.367f},
                                             {0.083f, 0.112f, 0.136f, 0.178f, 0.201f, 0.229f}};
constexpr FractionRow kForeignCable = {{0.048f, 0.111f, 0.187f},
                                       {0.023f, 0.039f, 0.056f, 0.078f, 0.135f, 0.189f}};
constexpr FractionRow kForeignBroadcast = {{0.121f, 0.189f, 0.221f},
                                           {0.076f, 0.093f, 0.116f, 0.135f, 0.173f, 0.198f}};
constexpr FractionRow kForeignPayPerView = {{0.121f, 0.189f, 0.267f},
                                            {0.113f, 0.162f, 0.186f, 0.208f, 0.231f, 0.289f}};

// DVD fractions by r20 = 0, 1-2, 3-4, ..., 17-18, 19.
constexpr float kDomesticDvd[11] = {0.1f,   0.188f, 0.331f, 0.251f, 0.624f, 0.544f,
                                    0.748f, 0.688f, 0.388f, 0.594f, 0.432f};
constexpr float kForeignDvd[11] = {0.1f,   0.188f, 0.231f, 0.451f, 0.624f, 0.544f,
                                   0.748f, 0.688f, 0.488f, 0.394f, 0.432f};
constexpr float kDvdLow[6] = {0.183f, 0.112f, 0.236f, 0.278f, 0.301f, 0.429f};

// DVD format additions by the roll's band (1-10, 11-30, 31-50, 51-60, 61-80, 81-90, 91-95,
// 96-100), whole dollars.
constexpr long long kFormatLoop1[8] = {1234567, 223456, 323456, 4234567,
                                       323456,  223456, 223456, 12234322};
constexpr long long kDomesticLoop2[8] = {123456, 2234567, 323456,  4234567,
                                         323456, 223456,  1234567, 1234567};
constexpr long long kForeignLoop2[8] = {123456, 2234567, 323456, 4234567,
                                        323456, 223456,  223456, 15637567};
constexpr long long kExtraFormat[8] = {123456, 249392, 395992, 4448021,
                                       333819, 249949, 183810, 183810};

// By bracket 1-5.
constexpr float kMerchPerLine[5] = {0.011f, 0.021f, 0.032f, 0.061f, 0.073f};
constexpr float kDomesticSound[5] = {0.011f, 0.021f, 0.032f, 0.063f, 0.117f};
constexpr float kForeignSound[5] = {0.006f, 0.017f, 0.028f, 0.055f, 0.093f};
constexpr float kForeignF[5] = {0.61f, 0.73f, 0.87f, 1.07f, 1.23f};
constexpr float kForeignK[5] = {0.27f, 0.37f, 0.47f, 0.57f, 0.67f};

// Index 0-5 of a low table for r = 0, 1-2, 3-4, 5-6, 7-8, 9 (also r20 0-19 into 0-10).
int PairIndex(int r) {
    return (r + 1) / 2;
}

// A bracket's entry of a 1-5 table; 0 for a bracket outside 1-5.
float ByBracket(const float (&table)[5], int b) {
    return b >= 1 && b <= 5 ? table[b - 1] : 0.0f;
}

Money Times(Money amount, float fraction) {
    return amount * static_cast<double>(fraction);
}

// The fraction of a row: the bracket's column, or the low table (one draw) while the
// domestic gross is below $40,000,000; then the difficulty's cut when the fraction is larger.
float Fraction(const FractionRow& row, const float (&cuts)[4], int b, Money g) {
    float f = 0.0f;
    if (g < Money(40 * M)) {
        f = row.low[PairIndex(RandomWholeBelow(10))];
    } else if (b >= 1 && b <= 5) {
        f = row.columns[(b - 1) / 2];
    }
    const int d = CurGame.Difficulty;
    if (d >= 2 && d <= 5 && f > cuts[d - 2]) f -= cuts[d - 2];
    return f;
}

// The draws 0-99 that bring a DVD bonus, or cut the foreign gross.
constexpr CodeSet kLuckyDraws = {0, 5, 15, 23, 34, 56, 68, 71, 82, 93};

// The DVD fraction: the bonus draw plus the r20 value, or the DVD low table (one more draw)
// for a domestic gross below $30,000,000 without a bonus.
float DvdFraction(const float (&table)[11], Money g) {
    const int r = RandomWholeBelow(100);
    float bonus = 0.0f;
    if (kLuckyDraws.Has(r))
        bonus = 0.78f;
    else if (r == 3 || r == 8)
        bonus = 1.83f;
    const float fraction = bonus + table[PairIndex(RandomWholeBelow(20))];
    if (g < Money(30 * M) && bonus == 0.0f) return kDvdLow[PairIndex(RandomWholeBelow(10))];
    return fraction;
}

long long FormatAmount(const long long (&table)[8]) {
    static constexpr D100Table kBands = {{10, 0}, {30, 1}, {50, 2}, {60, 3},
                                         {80, 4}, {90, 5}, {95, 6}, {100, 7}};
    return table[kBands[Roll1To100()]];
}

// The additions of the DVD formats chosen on the release display, one roll each.
Money FormatAdditions(const long long (&loop2)[8]) {
    Money sum;
    for (int f = 1; f <= 7; ++f)
        if (CurProject.DvdFlagsB[f] != 0) sum += Money(FormatAmount(kFormatLoop1));
    for (int f = 1; f <= 8; ++f)
        if (CurProject.DvdFlagsB[f] != 0) sum += Money(FormatAmount(loop2));
    if (CurProject.DvdFormats[4] != 0) sum += Money(FormatAmount(kExtraFormat));
    return sum;
}

// The bracket's per-line fraction once for every advertising cost line in use, times the
// domestic gross; the fraction dropped, then a tenth.
Money Merchandising(int b, Money g) {
    float total = 0.0f;
    for (int k = 1; k <= 8; ++k)
        if (CurProject.AdCostsByGenre[k] > Money()) total += ByBracket(kMerchPerLine, b);
    return Times(TruncateMoney(Times(g, total)), 0.1f);
}

// What sets one market's ancillaries apart from the other's.
struct Market {
    int firstLine;  // the error report's step number of its cable line
    const FractionRow& cable;
    const FractionRow& broadcast;
    const FractionRow& payPerView;
    bool cableWholeFirst;  // the domestic cable loses its fraction before it is compared
    float equalFactor;     // broadcast equal to cable is raised by this
    float cableFactor;     // cable above broadcast becomes broadcast times this
    const float (&dvd)[11];
    const long long (&loop2)[8];
    const float (&sound)[5];
};

const Market kDomestic = {
    2,      kDomesticCable, kDomesticBroadcast, kDomesticPayPerView, true,
    1.219f, 0.832f,         kDomesticDvd,       kDomesticLoop2,      kDomesticSound};
const Market kForeign = {
    19,     kForeignCable, kForeignBroadcast, kForeignPayPerView, false,
    1.189f, 0.743f,        kForeignDvd,       kForeignLoop2,      kForeignSound};

// Cable, broadcast, DVD, pay-per-view, merchandising and sound track of a market whose gross
// is `base`; the low tables, DVD and merchandising follow the domestic gross g.
std::array<Money, 6> MarketAncillaries(const Market& m, Money base, Money g, int b,
                                       bool promotion) {
    ErrCallLine = m.firstLine;
    Money cable = Times(base, Fraction(m.cable, kCutsA, b, g));
    if (m.cableWholeFirst) cable = TruncateMoney(cable);
    ErrCallLine = m.firstLine + 1;
    Money broadcast = Times(base, Fraction(m.broadcast, kCutsB, b, g));
    if (broadcast == cable) broadcast = Times(broadcast, m.equalFactor);
    if (cable > broadcast) cable = Times(broadcast, m.cableFactor);
    cable = TruncateMoney(cable);
    broadcast = TruncateMoney(broadcast);
    ErrCallLine = m.firstLine + 2;
    const Money dvdShare = Times(g, DvdFraction(m.dvd, g));
    ErrCallLine = m.firstLine + 3;
    const Money dvd = TruncateMoney(dvdShare + FormatAdditions(m.loop2));
    ErrCallLine = m.firstLine + 4;
    const Money payPerView = TruncateMoney(Times(cable, Fraction(m.payPerView, kCutsB, b, g)));
    ErrCallLine = m.firstLine + 5;
    const Money merchandising = Merchandising(b, g);
    ErrCallLine = m.firstLine + 6;
    const Money sound = promotion ? TruncateMoney(Times(base, ByBracket(m.sound, b))) : Money();
    return {cable, broadcast, dvd, payPerView, merchandising, sound};
}

// Elements 0-8 of a gross block (element e at index e + 1).
void StoreBlock(Array1<Money, 11>& block, Money gross, Money partnerFee,
                const std::array<Money, 6>& six) {
    block[1] = gross;
    block[2] = TruncateMoney(gross * 0.5);
    block[3] = partnerFee;
    for (int i = 0; i < 6; ++i) block[4 + i] = six[i];
}

}  // namespace

void ComputeAncillaries(std::uint8_t& bracket, Money& gross) try {
    ErrorGuard guard("Result Ancillary");
    const Money g = gross;
    int b = bracket;
    const bool promotion = CurProject.SoundtrackOn != 0;

    // The domestic ancillaries.
    StoreBlock(CurProject.RevenueA, g, CurProject.DomesticPartnerAmount,
               MarketAncillaries(kDomestic, g, g, b, promotion));

    // The foreign gross.
    ErrCallLine = 10;
    b = std::clamp(b, 1, 5);
    bracket = static_cast<std::uint8_t>(b);
    ErrCallLine = 11;
    std::uint8_t level = static_cast<std::uint8_t>(b);
    float f = kForeignF[RandomLevelResult(level) - 1];
    float k = kForeignK[RandomLevelResult(level) - 1];
    ErrCallLine = 12;
    if (CurProject.Genre == 14 || CurProject.Genre == 56) {
        k = kForeignK[RandomLevelResult(level) - 1];
        f = 0.0f;
    }
    ErrCallLine = 13;
    Money foreign = TruncateMoney(Times(g, f + k));
    foreign += Money(RandomWholeBelow(10) * 100000);
    foreign += Money(RandomWholeBelow(100) * 1000);
    foreign += Money(RandomWholeBelow(100));
    foreign = TruncateMoney(foreign);
    ErrCallLine = 14;
    const int s = Roll1To100() + Roll1To100();
    if (IsOneOf(s, {72, 111, 125})) foreign = Times(foreign, 0.1f);
    ErrCallLine = 15;
    if (foreign < Money(20)) foreign = Money(RandomWholeBelow(15) + 3);
    ErrCallLine = 16;
    const int luck = RandomWholeBelow(100);
    if (kLuckyDraws.Has(luck))
        foreign = Times(foreign, 0.67f);
    else if (luck == 3)
        foreign = Times(foreign, 1.83f);
    else if (luck == 8)
        foreign = Times(foreign, 2.34f);
    foreign = TruncateMoney(foreign);
    ErrCallLine = 17;
    static constexpr CodeSet kActionGenres = {1, 6, 18, 20, 35, 39, 48, 62, 65, 66, 67, 68, 69, 70};
    if (kActionGenres.Has(CurProject.Genre)) {
        // A draw of 20, between the x2 and x1.5 bands, takes the x3 of the last band.
        static constexpr float kAction[5] = {2.0f, 3.0f, 1.5f, 1.8f, 3.0f};
        const int band =
            ValueOfBand(RandomWholeBelow(100), {{19, 0}, {20, 1}, {80, 2}, {93, 3}, {99, 4}});
        foreign = TruncateMoney(Times(foreign, kAction[band]));
    }

    // The foreign ancillaries.
    StoreBlock(CurProject.RevenueB, foreign, CurProject.ForeignPartnerAmount,
               MarketAncillaries(kForeign, foreign, g, b, promotion));

    // A film without screens keeps only its partner fees and ancillaries.
    ErrCallLine = 27;
    if (CurProject.Screens == 0) {
        for (auto* block : {&CurProject.RevenueA, &CurProject.RevenueB}) {
            (*block)[1] = Money();
            (*block)[2] = Money();
        }
    }
    ErrCallLine = 28;
    for (auto* block : {&CurProject.RevenueA, &CurProject.RevenueB})
        for (int e = 1; e <= 9; ++e) (*block)[e] = TruncateMoney((*block)[e]);

    ErrCallLine = 29;
    if (CurGame.HumanFlags(CurPlayer) != 0) return;

    // A computer-run studio: the gross becomes its costs, and the foreign DVD revenue is
    // raised to them, or to the revenue it made, in whole dollars as every element above: the
    // revenue the premiere books reaches the studio's cash in whole dollars.
    ErrCallLine = 30;
    const Money floorAmount(150 * M);
    Money revenue = floorAmount;
    for (auto* block : {&CurProject.RevenueA, &CurProject.RevenueB})
        for (int e = 2; e <= 9; ++e) revenue += (*block)[e];
    const Money costs = CurProject.SourceCost + CurProject.WritingCost +
                        CurProject.TalentCostTotal + CurProject.SoundtrackCost +
                        CurProject.DomesticPA + CurProject.ForeignPA + CurProject.DvdCost +
                        CurProject.ProductionBudget + floorAmount;
    gross = costs;
    CurProject.RevenueB[6] = TruncateMoney(revenue >= costs ? costs : revenue);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
