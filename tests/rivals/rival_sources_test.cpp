// A computer studio buys a source and starts a film: the gates, the kind table, the market
// search, a whole purchase, and a failed start taken back whole.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "credits/opening_credits.h"
#include "platform/random.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_sources.h"
#include "rivals/rival_start_world.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"

namespace velmora {
namespace {

constexpr int kStudio = test::kStartStudio;
using test::Pick;

TEST(RivalSourceRules, TheGatesAtTheirEdges) {
    struct Case {
        long long cash;
        int projects;
        bool open;
    } const cases[] = {
        // cash, projects, may look for a source
        {300000000, 28, true},
        {299999999, 0, false},
        {300000000, 29, false},
        {900000000, 0, true},
    };
    for (const Case& c : cases) {
        PlayerRec p;
        p.StudioCash = Money(c.cash);
        p.SlotsInUse = c.projects;
        EXPECT_EQ(SourceBuyGatesOpen(p), c.open) << c.cash << " " << c.projects;
    }
}

TEST(RivalSourceRules, KindDrawsAtEveryEdgeOfTheTable) {
    // The first and last draw of each kind's band.
    const int bands[13][2] = {{1, 150},   {151, 180}, {181, 200}, {201, 220}, {221, 250},
                              {251, 300}, {301, 350}, {351, 370}, {371, 390}, {391, 430},
                              {431, 480}, {481, 500}, {501, 520}};
    for (int k = 1; k <= 13; ++k) {
        EXPECT_EQ(SourceKindOfDraw(bands[k - 1][0]), k) << bands[k - 1][0];
        EXPECT_EQ(SourceKindOfDraw(bands[k - 1][1]), k) << bands[k - 1][1];
    }
}

TEST(RivalSourceRules, TheMarketBlocks) {
    EXPECT_EQ(SourceBlockFirst(1), 1);
    EXPECT_EQ(SourceBlockFirst(2), 151);
    EXPECT_EQ(SourceBlockFirst(3), 401);
    EXPECT_EQ(SourceBlockFirst(13), 1071);
    EXPECT_EQ(SourceBlockFirst(13) + SourceBlockSize(13) - 1, 1320);
    EXPECT_EQ(SourceBlockSize(2), 250);
    EXPECT_EQ(SourceBlockSize(3), 20);
}

TEST(RivalSourceRules, TheJudgementOfAStart) {
    EXPECT_FALSE(StartRunsPastHorizon(12, 16));
    EXPECT_TRUE(StartRunsPastHorizon(12, 17));
    EXPECT_TRUE(StartRunsPastHorizon(1, 28));
    ProjectRec p;
    p.RoleActive[1] = true;
    p.RoleTalentId[1] = 10;
    EXPECT_FALSE(RivalStartFails(p, 5, 10));
    p.RoleActive[12] = true;  // an active producer's role without a talent
    EXPECT_TRUE(RivalStartFails(p, 5, 10));
    p.RoleTalentId[12] = 1300;
    EXPECT_TRUE(RivalStartFails(p, 5, 24));
}

// Everything a failed start must leave as it found it.
struct WorldState {
    GameRec game;
    Array1<PlayerRec, 10> players;
    Array1<StudioRec, 10> studios;
    Array1<CalendarMonthRec, kCalendarMonths> calendar;
    Array1<WorkBankArrays, kWorkBanks> banks;
    TalentStatusRec status;
    Array1<Flag, kTalentIdCount> engaged;
    AgentSystemRec market;
    std::array<long long, 3> credits{};
    ProjectRec slot1;
    TalentRec director;

    static WorldState Take() {
        WorldState w;
        w.game = CurGame;
        w.players = Players;
        w.studios = Studios;
        w.calendar = Calendar;
        w.banks = WorkBanks;
        w.status = TalentStatus;
        w.engaged = TalentFlags2;
        w.market = AgentSystem;
        w.credits = OpeningCreditsFileLengths();
        w.slot1 = test::ProjectOnDisk(kStudio, 1);
        w.director = test::TalentOnDisk(test::kStartDirector);
        return w;
    }
};

template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

class RivalSourcePurchase : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenRivalStartWorld();
        test::PutMarketSource(5, 1, 5, "Night Harbor");
        test::PutMarketSource(160, 2, 10, "Glass Road");
    }
    // The kind draw for a kind-1 source, then the try that meets record 5.
    static void DrawKindOneRecordFive() { ScriptRandomDraws({Pick(0, 520), Pick(4, 150)}); }
};

TEST_F(RivalSourcePurchase, ClosedGatesDrawNothing) {
    struct Case {
        const char* name;
        long long cash;
        int projects, allowance;
    } const cases[] = {
        {"one dollar short", 299999999, 0, 2},
        {"29 projects", 300000000, 29, 2},
        {"no purchases left", 300000000, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRec& p = Players[kStudio];
        p.StudioCash = Money(c.cash);
        p.SlotsInUse = c.projects;
        p.SourceBuysLeft = c.allowance;
        const long long draws = RandomDrawCount();
        AIBuySource();
        EXPECT_EQ(RandomDrawCount(), draws);
        EXPECT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 0);
        EXPECT_EQ(AgentSystem.PoolSlotTaken(1, 5), Flag::True);
    }
}

TEST_F(RivalSourcePurchase, TriesThatMissBuyNothing) {
    // Kind 3's block (records 401-420) holds an empty record 401 and a source that has left
    // the market at 402; every one of its 20 tries meets one of them.
    test::PutMarketSource(402, 3, 2, "Gone");
    AgentSystem.PoolSlotTaken(3, 2) = false;
    std::vector<float> draws = {Pick(190, 520)};
    for (int t = 0; t < 20; ++t) draws.push_back(Pick(t % 2, 20));
    ScriptRandomDraws(draws);
    const long long before = RandomDrawCount();
    const Money cash = Players[kStudio].StudioCash;
    AIBuySource();
    EXPECT_EQ(RandomDrawCount() - before, 21);
    EXPECT_EQ(Players[kStudio].StudioCash, cash);
    EXPECT_EQ(Players[kStudio].SlotsInUse, 0);
    EXPECT_EQ(Players[kStudio].SourceBuysLeft, 2);
    EXPECT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 0);
}

TEST_F(RivalSourcePurchase, AScreenplayIsBoughtStartedCastAndAnnounced) {
    const Money cash = Players[kStudio].StudioCash;
    const int agenda = AgendaCount;
    DrawKindOneRecordFive();
    AIBuySource();

    const ProjectRec p = test::ProjectOnDisk(kStudio, 1);
    ASSERT_EQ(p.ProjectIdx, 1);
    EXPECT_EQ(p.Title.trimmed(), "Night Harbor");
    EXPECT_EQ(p.Greenlight, Flag::True);
    EXPECT_EQ(p.PreProductionStarted, Flag::True);
    EXPECT_EQ(p.RoleTalentId[11], test::kStartDirector);
    EXPECT_EQ(p.RoleTalentId[12], test::kStartProducer);
    EXPECT_GT(p.RoleTalentId[1], 0);
    EXPECT_GE(p.RoleHireByte[1], 81);
    EXPECT_LE(p.RoleHireByte[1], 100);
    for (int id : {int(p.RoleTalentId[1]), test::kStartDirector, test::kStartProducer}) {
        EXPECT_EQ(TalentStatus.TalentWorking[id], Flag::True) << id;
        EXPECT_EQ(test::TalentOnDisk(id).JobStudio, kStudio) << id;
    }

    // The source has left the market, and the studio has paid for it.
    EXPECT_EQ(AgentSystem.PoolSlotTaken(1, 5), Flag::False);
    ReadGameSourceRec(5);
    EXPECT_EQ(CurSource.Available, Flag::False);
    EXPECT_LT(Players[kStudio].StudioCash, cash - test::kSourcePrice + Money(1));
    EXPECT_EQ(Players[kStudio].SlotsInUse, 1);
    EXPECT_EQ(Players[kStudio].SourceBuysLeft, 1);

    // The agenda item of the new film; a screenplay's text ends with the amount and a stop.
    ASSERT_EQ(AgendaCount, agenda + 1);
    const std::string text = Agenda[AgendaCount].Text.trimmed();
    EXPECT_EQ(Agenda[AgendaCount].SecondLine.trimmed(), "New Movie Project");
    EXPECT_EQ(text.rfind("Northstar Pictures purchased ", 0), 0u) << text;
    EXPECT_NE(text.find("\"Night Harbor\" for $2,000,000."), std::string::npos) << text;
    EXPECT_EQ(text.find("First Draft"), std::string::npos);
    EXPECT_EQ(ScratchCyC, Money());
}

TEST_F(RivalSourcePurchase, AnotherKindComesWithAWrittenScreenplay) {
    // Kind 2 (draw 156), then the try that meets record 160 of its block (151-400).
    ScriptRandomDraws({Pick(155, 520), Pick(9, 250)});
    AIBuySource();
    const ProjectRec p = test::ProjectOnDisk(kStudio, 1);
    ASSERT_EQ(p.ProjectIdx, 1);
    EXPECT_EQ(p.ScriptDone, Flag::True);
    EXPECT_EQ(p.WritingCredit.trimmed().rfind("Writer ", 0), 0u);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(2, 10), Flag::False);
    const std::string text = Agenda[AgendaCount].Text.trimmed();
    EXPECT_NE(text.find("\"Glass Road\" for $2,000,000 and a First Draft screenplay has been "
                        "completed."),
              std::string::npos)
        << text;
}

// Regression: a failed start used to keep its calendar place, its cast's working and engaged
// marks, its opening credits and everything else outside the three records put back.
TEST_F(RivalSourcePurchase, AStartPastTheHorizonIsTakenBackWhole) {
    // A 17-month film (3 + 3 + 11) starting this month: in November it fits (11 + 17 = 28),
    // in December it does not.
    test::PutMarketSource(5, 1, 5, "Long Night", 11);
    for (const int month : {11, 12}) {
        SCOPED_TRACE(month);
        CurGame.GameMonth[1] = month;
        MonthsOut[1] = MonthsOutEntry();
        SetMonthsOut();
        const WorldState before = WorldState::Take();
        DrawKindOneRecordFive();
        AIBuySource();
        ASSERT_EQ(AIScratch.TotalMonths, 17);
        ASSERT_EQ(AIScratch.StartMonth, month);
        if (month == 11) {
            ASSERT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 1);
            // Put the world back by hand for the December try.
            Players = before.players;
            Studios = before.studios;
            CurGame = before.game;
            Calendar = before.calendar;
            WorkBanks = before.banks;
            WorkBankLoaded = 0;
            TalentStatus = before.status;
            TalentFlags2 = before.engaged;
            AgentSystem = before.market;
            PutRecord(CurGame.ProjectFileNo, kStudio * 30 - 29, before.slot1);
            continue;
        }
        EXPECT_EQ(AIScratch.Success, Flag::False);
        const WorldState after = WorldState::Take();
        GameRec game = before.game;
        game.MonthNewsStart = after.game.MonthNewsStart;
        game.NewsWrittenFlag = after.game.NewsWrittenFlag;
        EXPECT_TRUE(SameBytes(after.game, game));
        EXPECT_TRUE(SameBytes(after.players, before.players));
        EXPECT_TRUE(SameBytes(after.studios, before.studios));
        EXPECT_TRUE(SameBytes(after.calendar, before.calendar));
        EXPECT_TRUE(SameBytes(after.banks, before.banks));
        EXPECT_TRUE(SameBytes(after.status, before.status));
        EXPECT_TRUE(SameBytes(after.engaged, before.engaged));
        EXPECT_TRUE(SameBytes(after.market, before.market));
        EXPECT_EQ(after.credits, before.credits);
        EXPECT_TRUE(SameBytes(after.slot1, before.slot1));
        EXPECT_TRUE(SameBytes(after.director, before.director));
        // The source is back on the market; its record stays marked as not offered.
        EXPECT_EQ(AgentSystem.PoolSlotTaken(1, 5), Flag::True);
        ReadGameSourceRec(5);
        EXPECT_EQ(CurSource.Available, Flag::False);
    }
}

}  // namespace
}  // namespace velmora
