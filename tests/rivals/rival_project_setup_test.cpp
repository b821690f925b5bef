// A computer studio sets up its new film: advertising by genre set and cost, the partner
// request, the deal holder's jobs, and the whole set-up from greenlight to release date.
#include <gtest/gtest.h>

#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "platform/random.h"
#include "rivals/rival_cast_world.h"
#include "rivals/rival_project_setup.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_turn.h"
#include "schedules/work_schedule.h"
#include "support/money_print.h"

namespace velmora {
namespace {

constexpr int kStudio = test::kRivalStudio;
constexpr float kLowest = 0.0f;
// Just below 1, so it lands on the last face of the small dice used here; 1 itself would lie past
// it.
constexpr float kHighest = 0.9999f;

float D100(int v) {
    // The middle of the face's slice, so D100(71) is 0.705. D100(0) is negative and stands for a
    // draw the code must not reach.
    return (static_cast<float>(v) - 0.5f) / 100.0f;
}
Money M(long long dollars) {
    return Money(dollars);
}
Money Millions(int n) {
    // Widened before the multiplication, since an int product would overflow from 2,148 million
    // on.
    return Money(static_cast<long long>(n) * 1000000);
}

// The common draws: amount 1's Roll0To9, then the d100 of amounts 2, 3 and 4.
std::vector<float> CommonDraws(float roll, int d100) {
    // Amounts 2, 3 and 4 each take their own draw but are given the same face here, so one table
    // row can state all three results.
    return {roll, D100(d100), D100(d100), D100(d100)};
}

TEST(RivalAdvertising, TheCommonDraws) {
    // Amounts 3 and 4 share most bands but not all: rolls of 26 to 30 give 3 and 1 million, and 56
    // to 60 give 2 and 1 million.
    struct Case {
        int d100, amount2, amount3, amount4;  // millions
    } const cases[] = {
        // d100 of amounts 2-4, then the millions each gives
        {20, 2, 1, 1}, {21, 2, 3, 3}, {25, 2, 3, 3}, {26, 2, 3, 1}, {30, 2, 3, 1},
        {31, 4, 1, 1}, {40, 4, 1, 1}, {41, 2, 1, 1}, {51, 2, 2, 2}, {55, 2, 2, 2},
        {56, 2, 2, 1}, {60, 2, 2, 1}, {61, 1, 1, 1}, {70, 1, 1, 1}, {71, 2, 4, 4},
        {75, 2, 4, 4}, {76, 2, 1, 1}, {81, 3, 1, 1}, {90, 3, 1, 1}, {91, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.d100);
        // Odd rows take the lowest first roll and even rows the highest, so the table also covers
        // both ends of amount 1: 10 million plus 1 to 10.
        ScriptRandomDraws(CommonDraws(c.d100 % 2 ? kLowest : kHighest, c.d100));
        // A genre in a set would draw further numbers and change amounts after the common draws,
        // which would hide the bands tested here.
        const auto a = DrawAdvertisingAmounts(3, Millions(80));  // a genre of no set
        EXPECT_EQ(a[1], Millions(c.d100 % 2 ? 11 : 20));
        EXPECT_EQ(a[2], Millions(c.amount2));
        EXPECT_EQ(a[3], Millions(c.amount3));
        EXPECT_EQ(a[4], Millions(c.amount4));
        // Amount 5 has no common draw. It stays at 1 million unless set C changes it.
        EXPECT_EQ(a[5], Millions(1));
    }
}

// The cost bands are below 50 million, 50 to 100 million with both ends included, and above that.
// A set's amount replaces the common one rather than adding to it: genre 44 is in B and C, yet its
// row equals that of C alone. The order in which the sets are applied therefore matters.
TEST(RivalAdvertising, GenreSetsByTotalCost) {
    struct Case {
        const char* name;
        int genre;
        Money total;
        // For set C on a small film, amount 5 is the roll less 3 million but at least 2. The
        // highest roll gives 10 - 3 = 7, while the lowest would fall below zero and is raised to
        // 2.
        int low[5], high[5];  // millions with every set draw at its lowest, then its highest
    } const cases[] = {
        // set A: amounts 1-3 by the cost band
        {"A at 49,999,999", 1, M(49999999), {13, 4, 4, 1, 1}, {22, 13, 13, 4, 1}},
        {"A at 50M", 1, Millions(50), {12, 3, 5, 1, 1}, {31, 22, 14, 4, 1}},
        {"A at 100M", 1, Millions(100), {12, 3, 5, 1, 1}, {31, 22, 14, 4, 1}},
        {"A above 100M", 1, M(100000001), {25, 5, 5, 1, 1}, {64, 14, 24, 4, 1}},
        // set B: amount 2
        {"B small", 25, M(49999999), {11, 4, 1, 1, 1}, {20, 13, 4, 4, 1}},
        {"B large", 25, M(100000001), {11, 5, 1, 1, 1}, {20, 14, 4, 4, 1}},
        // set C: amount 2, and amount 5 less 3 million on a small film, at least 2 million
        {"C small", 17, M(49999999), {11, 5, 1, 1, 2}, {20, 14, 4, 4, 7}},
        {"C middle", 17, Millions(50), {11, 5, 1, 1, 2}, {20, 14, 4, 4, 10}},
        // genre 44 is in B and C: it ends with C's amounts
        {"B and C", 44, M(49999999), {11, 5, 1, 1, 2}, {20, 14, 4, 4, 7}},
        // set D: amount 2
        {"D", 6, Millions(200), {11, 3, 1, 1, 1}, {20, 12, 4, 4, 1}},
        {"no set", 3, Millions(200), {11, 1, 1, 1, 1}, {20, 4, 4, 4, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row runs twice, with all rolls at one end and then at the other, which pins both
        // the base and the spread of each amount.
        for (const bool high : {false, true}) {
            const float roll = high ? kHighest : kLowest;
            // The common draws at their lowest (d100 of 61 gives amount 2 one million) or at
            // their highest (31 gives 4, 71 gives 4, 71 gives 4), then the sets' draws.
            std::vector<float> draws = high ? std::vector<float>{roll, D100(31), D100(71), D100(71)}
                                            : std::vector<float>{roll, D100(61), D100(1), D100(1)};
            // Spare rolls for the sets' own draws, at the same end as the rest. How many are used
            // depends on genre and cost and is not checked here.
            for (int k = 0; k < 6; ++k) draws.push_back(roll);
            ScriptRandomDraws(draws);
            const auto a = DrawAdvertisingAmounts(c.genre, c.total);
            const int* want = high ? c.high : c.low;
            // The drawn amounts count from 1 and the expected ones from 0.
            for (int k = 1; k <= 5; ++k)
                EXPECT_EQ(a[k], Millions(want[k - 1])) << (high ? "high " : "low ") << k;
        }
    }
}

TEST(RivalPartner, TheMarketDrawAndTheAskingPrice) {
    struct Case {
        int d100;
        bool foreign;
    } const cases[] = {{20, false}, {21, true}, {30, true}, {31, false},
                       {40, false}, {41, true}, {50, true}, {51, false},
                       {70, false}, {71, true}, {80, true}, {81, false}};
    // The foreign market owns three separate bands, 21 to 30, 41 to 50 and 71 to 80; the rows test
    // both edges of each.
    for (const Case& c : cases)
        EXPECT_EQ(PartnerMarketOfDraw(c.d100),
                  c.foreign ? PartnerMarket::Foreign : PartnerMarket::Domestic)
            << c.d100;
    // Half the cost at home and 80 % abroad, with cents cut off rather than rounded. 80 % of
    // 130,000,001 is 104,000,000.80 and gives 104,000,000.
    EXPECT_EQ(PartnerAskingPrice(PartnerMarket::Domestic, M(130000001)), M(65000000));
    EXPECT_EQ(PartnerAskingPrice(PartnerMarket::Foreign, M(130000001)), M(104000000));
    EXPECT_EQ(PartnerAskingPrice(PartnerMarket::Foreign, Money::FromDouble(150000000.75)),
              M(120000000));
}

TEST(RivalPartner, ALargeFilmMayOpenABidRequestInOneMarket) {
    struct Case {
        const char* name;
        Money sum;
        int request, market;  // d100s; 0 = not drawn
        PartnerMarket opened;
        long long draws;
    } const cases[] = {
        {"exactly 130M never asks", Millions(130), 99, 0, PartnerMarket::None, 0},
        {"a request draw of 70 does not", M(130000001), 70, 0, PartnerMarket::None, 1},
        {"domestic", M(130000001), 71, 90, PartnerMarket::Domestic, 2},
        {"foreign", M(130000001), 100, 25, PartnerMarket::Foreign, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A request writes to both the game record and the project, so both are cleared or a flag
        // from the previous case would still be set.
        CurGame = GameRec();
        CurPlayer = kStudio;
        CurProject = ProjectRec();
        // The project's own slot number picks the entry in the game's table, so the checks below
        // look at slot 7.
        CurProject.ProjectIdx = 7;
        ScriptRandomDraws({D100(c.request), D100(c.market)});
        const long long before = RandomDrawCount();
        EXPECT_EQ(OpenPartnerRequest(c.sum), c.opened);
        // Counts how far the decision went: no draw at 130 million or less, one when the request
        // roll is 70 or lower, two when a market is chosen as well.
        EXPECT_EQ(RandomDrawCount() - before, c.draws);
        const ProjectRec& p = CurProject;
        const bool domestic = c.opened == PartnerMarket::Domestic;
        const bool foreign = c.opened == PartnerMarket::Foreign;
        // An open request is recorded twice, in the game's table by studio and slot and in the
        // film's own flag. The two must agree, and the other market must stay closed.
        EXPECT_EQ(CurGame.ProjectBids(kStudio, 7), domestic ? Flag::True : Flag::False);
        EXPECT_EQ(p.BidFlag1, domestic ? Flag::True : Flag::False);
        EXPECT_EQ(p.MarketBid1, domestic ? M(65000000) : Money());
        EXPECT_EQ(CurGame.ProjectBids2(kStudio, 7), foreign ? Flag::True : Flag::False);
        EXPECT_EQ(p.BidFlag2, foreign ? Flag::True : Flag::False);
        EXPECT_EQ(p.MarketBid2, foreign ? M(104000000) : Money());
    }
}

TEST(RivalDealHolder, JobBitsOfHisRoles) {
    constexpr int kHolder = 1900;
    struct Case {
        const char* name;
        int lead, leadType, director, producer;
        // The bits add up over his roles: directing and producing together give 6, a lead gives 8,
        // and a lead of type 10 adds 16 to make 24. Holding the deal without a role gives 0.
        int bits;
    } const cases[] = {
        {"directs and produces", 5, 3, kHolder, kHolder, 6},
        {"acts a one-month lead", kHolder, 10, 1801, 1201, 24},
        {"acts a lead", kHolder, 9, 1801, 1201, 8},
        {"only the deal", 5, 3, 1801, 1201, 0},
    };
    for (const Case& c : cases) {
        ProjectRec p;
        // Role 1 is the lead, 11 the director and 12 the producer. The holder is found by
        // comparing these ids with his own.
        p.RoleTalentId[1] = c.lead;
        p.RoleDesc5[1] = c.leadType;
        p.RoleTalentId[11] = c.director;
        p.RoleTalentId[12] = c.producer;
        EXPECT_EQ(DealHolderJobBits(p, kHolder), c.bits) << c.name;
    }
}

// The whole set-up over a small cast: one actor, a director and a producer.
class RivalProjectSetup : public ::testing::Test {
  protected:
    static constexpr int kActor = 10;
    static constexpr int kDirector = 1900;
    static constexpr int kProducer = 1300;
    // The slot of the film at each call of the date step, so a test can tell both that it ran and
    // how often.
    std::vector<int> dateCalls;
    // The answer of the replaced date step. Tests change it before the run, and 0 for month and
    // year means that no date was found.
    std::int16_t bookMonth = 9;
    std::int16_t bookYear = 2004;

    void SetUp() override {
        test::OpenRivalGame();
        // One candidate for each job, so the cast is known in advance whatever tier the draws
        // choose.
        for (int id : {kActor, kDirector, kProducer}) test::PutTalent(id, 300, 30);
        // The real date step is replaced through its hook and answers through its two reference
        // parameters. It reads the fixture's fields when called, so values a test sets after SetUp
        // still count.
        RivalTurnSteps.ChooseReleaseDate = [this](std::int16_t& month, std::int16_t& year) {
            dateCalls.push_back(CurProject.ProjectIdx);
            month = bookMonth;
            year = bookYear;
        };
        ProjectRec& p = CurProject;
        p = ProjectRec();
        // Set in memory without writing to the file, so slot 3 stays empty until the set-up itself
        // saves the film.
        p.ProjectIdx = 3;
        p.Genre = 3;
        // Two months of pre-production, six of production and three after it. The first figure is
        // what moves the start back from the lead's first free month.
        p.PhaseMonths[1] = 2;
        p.PhaseMonths[2] = 6;
        p.PhaseMonths[3] = 3;
        p.RoleActive[1] = true;
        p.RoleTalentKind[1] = 1;
        p.RoleAge[1] = 30;
        p.RoleDesc5[1] = 3;
        // Set to true beforehand, so that finding them false later proves the greenlight cleared
        // them for all twelve roles.
        for (int r = 1; r <= 12; ++r) {
            p.RoleCastingApproval[r] = true;
            p.RoleDirectorApproval[r] = true;
        }
        // The lead is busy in months 3-4, so the film starts in June, later this year.
        Book(kActor, 3, 4, 3, 9);
    }
    static void Book(int id, int from, int to, int studio, int slot) {
        test::BookTalent(id, from, to, studio, slot);
    }
    static WorkBooking BookingOf(int id, int m) {
        // ToBankIndex changes its argument in place, so it gets a copy; the bank itself must still
        // be found from the full id.
        std::int16_t k = static_cast<std::int16_t>(id);
        ToBankIndex(k);
        const WorkBankArrays& b = WorkBanks[WorkBankOf(id)];
        return {b.WorkJobs(k, m), b.WorkStudio(k, m), b.WorkProject(k, m), b.WorkMonths(k, m)};
    }
};

TEST_F(RivalProjectSetup, AFilmIsGreenlitCastStartedAdvertisedAndDated) {
    // Left-over text from an earlier step, which the set-up has to clear by its end.
    WorkText = "left over";
    // The cast's star tier, director and producer draws, then advertising at its lowest.
    ScriptRandomDraws({D100(90), D100(60), D100(60), kLowest, D100(61), D100(1), D100(1)});
    AIFinishSourceBuy();
    ASSERT_EQ(AIScratch.Success, Flag::True);
    // The date step ran exactly once, with this film as the current project.
    ASSERT_EQ(dateCalls, std::vector<int>{3});

    // Read back from the file, so the checks below see what was saved and not what was left in
    // memory.
    ReadProjectRec(3);
    const ProjectRec& p = CurProject;
    EXPECT_EQ(p.Greenlight, Flag::True);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(p.RoleCastingApproval[r], Flag::False);
        EXPECT_EQ(p.RoleDirectorApproval[r], Flag::False);
    }
    EXPECT_EQ(p.RoleTalentId[1], kActor);
    EXPECT_EQ(p.RoleTalentId[11], kDirector);
    EXPECT_EQ(p.RoleTalentId[12], kProducer);
    // Production from month 5, pre-production from month 3: June 2003.
    EXPECT_EQ(p.ScheduleValue1, 6);
    // The lead is free from month 5. Two months of pre-production put the start at month 3, which
    // is June 2003, and production then begins in August, 6 + 2.
    EXPECT_EQ(p.ScheduleValue2, 2003);
    EXPECT_EQ(p.Scheduled, 1);
    EXPECT_EQ(p.PhaseStartMonth[1], 6);
    EXPECT_EQ(p.PhaseStartMonth[2], 8);
    EXPECT_EQ(p.PreProductionStarted, Flag::True);
    EXPECT_EQ(p.Status, 133);  // booked to start in June
    // The lowest roll gives 11 million, and the d100 of 61 gives amount 2 one million. Genre 3 is
    // in no set, so nothing replaces these.
    EXPECT_EQ(p.ReleaseCostItems[1], Millions(11));
    EXPECT_EQ(p.ReleaseCostItems[2], Millions(1));
    EXPECT_EQ(p.ReleaseCostItems[5], Millions(1));
    EXPECT_EQ(p.Screens, 3);  // no production budget yet
    EXPECT_EQ(p.ReleaseMonth, 9);
    EXPECT_EQ(p.ReleaseYear, 2004);
    EXPECT_EQ(p.BidFlag1, Flag::False);
    EXPECT_TRUE(WorkText.empty());
}

TEST_F(RivalProjectSetup, WithoutADateTheFilmIsWrittenInPreProductionUndated) {
    // Tells the set-up that no release date could be found. The film must still be saved with its
    // cast and its start.
    bookMonth = 0;
    bookYear = 0;
    ScriptRandomDraws({D100(90), D100(60), D100(60)});
    AIFinishSourceBuy();
    ASSERT_EQ(AIScratch.Success, Flag::True);
    ReadProjectRec(3);
    EXPECT_EQ(CurProject.PreProductionStarted, Flag::True);
    EXPECT_EQ(CurProject.ReleaseMonth, 0);
    EXPECT_EQ(CurProject.ReleaseYear, 0);
}

TEST_F(RivalProjectSetup, AFailedCastLeavesTheFilmUnwritten) {
    // The one available director is out, so casting cannot be completed.
    TalentStatus.TalentActive[kDirector] = false;
    const long long before = RandomDrawCount();
    ScriptRandomDraws({D100(90), D100(60)});
    AIFinishSourceBuy();
    EXPECT_EQ(AIScratch.Success, Flag::False);
    // The star tier and the director were drawn. Casting stops there, before the producer's draw,
    // and the date step is not reached either.
    EXPECT_EQ(RandomDrawCount() - before, 2);  // no advertising or partner draws
    EXPECT_TRUE(dateCalls.empty());
    ReadProjectRec(3);
    // Index 0 marks an empty slot. The film existed only in memory, so this shows the failure came
    // before any save.
    EXPECT_EQ(CurProject.ProjectIdx, 0);
}

TEST_F(RivalProjectSetup, ADealHoldersMonthsAreFreedForTheCastAndMarkedWithHisJobs) {
    ProjectRec& p = CurProject;
    p.ProductionDeal = true;
    // With the deal flag set, this field holds the talent id of the deal holder. He is also cast
    // as director and producer, so those roles need no draw.
    p.DealValue = kDirector;
    p.RoleTalentId[11] = kDirector;
    p.RoleTalentId[12] = kDirector;
    // The reset has to come before the flag, or it would wipe it and the holder's months would not
    // be handled.
    ResetAIScratchRec();
    AIScratch.DealFlag = true;
    // His booking on this film, and one on another film of the studio.
    Book(kDirector, 1, 12, kStudio, 3);
    // His work on slot 5 must survive: only bookings on the film being set up may be freed.
    Book(kDirector, 20, 22, kStudio, 5);
    // The release-date step books him on this film again, in months 4-6.
    RivalTurnSteps.ChooseReleaseDate = [](std::int16_t& month, std::int16_t& year) {
        Book(kDirector, 4, 6, kStudio, 3);
        month = 9;
        year = 2004;
    };
    // One draw, for the lead's star tier; the other two roles are already filled.
    ScriptRandomDraws({D100(90)});
    AIFinishSourceBuy();
    ASSERT_EQ(AIScratch.Success, Flag::True);
    EXPECT_EQ(CurProject.RoleTalentId[1], kActor);
    // Months of the first booking outside 4 to 6. They are free again, so the old twelve-month
    // booking is gone and not merely overwritten.
    for (int m : {1, 3, 7, 12}) EXPECT_EQ(BookingOf(kDirector, m).Studio, 0) << m;
    for (int m : {4, 5, 6}) EXPECT_EQ(BookingOf(kDirector, m).Jobs, 6) << m;  // directs, produces
    EXPECT_EQ(BookingOf(kDirector, 21).Studio, kStudio);
    // The job marks are changed on this film alone; his booking on the other film keeps its value
    // of 1.
    EXPECT_EQ(BookingOf(kDirector, 21).Jobs, 1);
}

TEST_F(RivalProjectSetup, ABigFilmAsksForAPartner) {
    CurProject.ProductionBudget = Millions(120);
    // Budget and talent cost add up to 130,000,001, one dollar over the limit for a request. 80 %
    // of that, in whole dollars, is the asking price of 104,000,000 checked below.
    CurProject.TalentCostTotal = M(10000001);
    // Cast draws, advertising (set-free genre), then the request and the foreign market.
    ScriptRandomDraws(
        {D100(90), D100(60), D100(60), kLowest, D100(61), D100(1), D100(1), D100(71), D100(45)});
    AIFinishSourceBuy();
    ASSERT_EQ(AIScratch.Success, Flag::True);
    // The roll of 71 is the lowest that opens a request and 45 falls in the foreign band, so the
    // request appears in the foreign table and, after the save, in the film's record.
    EXPECT_EQ(CurGame.ProjectBids2(kStudio, 3), Flag::True);
    ReadProjectRec(3);
    EXPECT_EQ(CurProject.BidFlag2, Flag::True);
    EXPECT_EQ(CurProject.MarketBid2, M(104000000));
}

}  // namespace
}  // namespace velmora
