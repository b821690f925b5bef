// The computer studios' production deals: the gates, the search table, the terms, and whole
// runs with scripted deal steps: deals kept when their films fail, the $800M stop, the
// bungalows a difficulty fills, and a holder's single film.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "agenda/agenda.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "platform/random.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_start_world.h"
#include "schedules/work_schedule.h"

namespace velmora {
namespace {

constexpr int kStudio = test::kStartStudio;
const Money kPrice = Money(1500000);

TEST(RivalDealRules, CashAndProjectGates) {
    struct Case {
        long long cash;
        int projects;
        bool open, stop;
    } const cases[] = {
        // cash, projects, may sign, stops after a deal
        {699999999, 0, false, true},
        {700000000, 28, true, true},
        {700000000, 29, false, true},
        {799999999, 0, true, true},
        {800000000, 28, true, false},
        {800000000, 29, false, true},
    };
    for (const Case& c : cases) {
        PlayerRec p;
        p.StudioCash = Money(c.cash);
        p.SlotsInUse = c.projects;
        EXPECT_EQ(DealGatesOpen(p), c.open) << c.cash << " " << c.projects;
        EXPECT_EQ(DealsStopAfter(p), c.stop) << c.cash << " " << c.projects;
    }
}

TEST(RivalDealRules, TheSearchTableAtItsEdges) {
    struct Case {
        int d100, category, first;
    } const cases[] = {
        // d100, category, first id (the last is the category's last)
        {1, 1, 1},     {10, 1, 1},     {11, 1, 160},   {20, 1, 160},   {21, 1, 81},
        {30, 1, 81},   {31, 1, 117},   {40, 1, 117},   {41, 1, 53},    {50, 1, 53},
        {51, 2, 601},  {60, 2, 601},   {61, 2, 644},   {70, 2, 644},   {71, 2, 624},
        {80, 2, 624},  {81, 3, 1201},  {83, 3, 1201},  {84, 3, 1231},  {86, 3, 1231},
        {87, 3, 1221}, {88, 3, 1221},  {89, 3, 1321},  {90, 3, 1321},  {91, 4, 1801},
        {100, 4, 1801},
    };
    for (const Case& c : cases) {
        const DealSearch s = DealSearchOfDraw(c.d100);
        EXPECT_EQ(s.category, c.category) << c.d100;
        EXPECT_EQ(s.firstId, c.first) << c.d100;
        EXPECT_EQ(s.lastId, c.category * 600) << c.d100;
    }
}

TEST(RivalDealRules, CandidatesTermsGenderAndHorizon) {
    EXPECT_TRUE(DealCandidate(9, 0, true));
    EXPECT_FALSE(DealCandidate(10, 0, true));
    EXPECT_FALSE(DealCandidate(1, 4, true));
    EXPECT_FALSE(DealCandidate(1, 0, false));

    EXPECT_EQ(DealSubsidy(Money::FromDouble(2999999.99)), Money(3000000));
    EXPECT_EQ(DealSubsidy(Money::FromDouble(4000000.75)), Money(4000000));

    struct Gender {
        int holder, role2, lead;
    } const genders[] = {{1, 2, 1}, {1, 1, 0}, {1, 0, 0}, {2, 1, 2}, {2, 2, 0}, {0, 2, 0}};
    for (const Gender& g : genders)
        EXPECT_EQ(DealLeadGender(g.holder, g.role2), g.lead) << g.holder << " " << g.role2;

    EXPECT_FALSE(DealFilmPastHorizon(14, 12, 14));
    EXPECT_TRUE(DealFilmPastHorizon(15, 1, 14));
    EXPECT_TRUE(DealFilmPastHorizon(0, 1, 14));  // no start in the schedule
    EXPECT_TRUE(DealFilmPastHorizon(2, 15, 14));
}

// The deal steps scripted: the terms asked, a deal put in force, and a source purchase that
// starts a one-role film in the first free slot (or buys nothing).
class RivalDeals : public ::testing::Test {
  protected:
    struct Announced {
        int talent, bungalow, item;
        Money marker;
    };
    std::vector<Announced> announced;
    std::vector<int> buys;
    bool sourceFound = true;
    int postMonths = 0;  // the bought film's post-production months; 0 keeps the plan's

    void SetUp() override {
        test::OpenRivalStartWorld();
        Players[kStudio].StudioCash = Money(5000000000LL);
        test::PutMarketSource(160, 2, 10, "Deal Story");
        RivalDealSteps.SetUpDeal = [](int category) {
            EXPECT_EQ(category, CurTalent.Category);
            CurTalent.DealStudio = kStudio;
            CurTalent.DealAnnualSubsidy[2] = Money::FromDouble(2500000.5);
            CurTalent.DealDirect[2] = CurTalent.Category == CatDirector;
            CurTalent.DealAct[2] = CurTalent.Category == CatActor;
            CurTalent.DealProduce[2] = false;
        };
        RivalDealSteps.AnnounceDeal = [this] {
            announced.push_back({CurTalentId, UserChoice, CurItem, ScratchCyC});
            Players[kStudio].Deals.DealTalentId[UserChoice] =
                static_cast<std::int16_t>(CurTalentId);
            TalentStatus.TalentDealStudio[CurTalentId] = kStudio;
            WriteTalentRec();
        };
        RivalDealSteps.BuyDealSource = [this](std::int16_t& slot) {
            buys.push_back(slot);
            EXPECT_EQ(CurScreen, 115);
            EXPECT_EQ(ScratchCyE, Money(4321234));
            if (sourceFound) StartDealProject();
            if (postMonths > 0) CurProject.PhaseMonths[3] = postMonths;
        };
    }

    // What the deal's source purchase leaves: the project in the first free slot, paid for,
    // and the source off the market.
    static void StartDealProject() {
        PlayerRec& studio = Players[kStudio];
        int slot = 1;
        while (studio.SlotFlags[slot] != Flag::True) ++slot;
        studio.SlotFlags[slot] = false;
        studio.SlotsInUse = studio.SlotsInUse + 1;
        studio.StudioCash -= kPrice;
        ProjectRec& p = CurProject;
        p.ProjectIdx = slot;
        p.Title = "Deal Story";
        p.SourceKind = 2;
        p.StoryType = 1;
        p.Genre = 3;
        p.DealAmount = kPrice;
        p.RoleActive[1] = true;
        p.RoleTalentKind[2] = 2;
        p.RoleAge[1] = 30;
        p.RoleDesc5[1] = 3;
        CurSource.Price = kPrice;
        AgentSystem.PoolSlotTaken(2, 10) = false;
        WriteProjectRec(slot);
        EventFlag = -1;
    }

    // Directors of ranks 1, 2, ... at ids 1801 up (the world's director 1900 has rank 5).
    static void PutDirectors(int count, int firstRank = 1) {
        for (int i = 0; i < count; ++i) test::PutStartTalent(1801 + i, firstRank + i);
    }
    static void DrawDirectors(int bungalows) {
        std::vector<float> draws;
        for (int k = 0; k < bungalows; ++k) draws.push_back(test::Pick(95, 100));
        ScriptRandomDraws(draws);
    }
};

TEST_F(RivalDeals, BelowTheCashGateNothingIsDrawn) {
    Players[kStudio].StudioCash = Money(699999999);
    const long long before = RandomDrawCount();
    AIMakeProductionDeal();
    EXPECT_EQ(RandomDrawCount(), before);
    EXPECT_TRUE(announced.empty());
    Players[kStudio].StudioCash = Money(700000000);
    sourceFound = false;
    DrawDirectors(1);
    AIMakeProductionDeal();
    EXPECT_EQ(announced.size(), 1u);
}

TEST_F(RivalDeals, ADealIsSignedAnnouncedAndMadeAFilm) {
    const int agenda = AgendaCount;
    DrawDirectors(1);  // difficulty 1: bungalow 1 only
    AIMakeProductionDeal();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].talent, test::kStartDirector);
    EXPECT_EQ(announced[0].bungalow, 1);
    EXPECT_EQ(announced[0].item, 91);
    EXPECT_EQ(announced[0].marker, Money(393939));
    const TalentRec holder = test::TalentOnDisk(test::kStartDirector);
    EXPECT_EQ(holder.DealTerms[2], 1);
    EXPECT_EQ(holder.DealYears[2], 3);
    EXPECT_EQ(holder.DealAnnualSubsidy[2], Money(3000000));
    EXPECT_EQ(buys, std::vector<int>{1});

    const ProjectRec p = test::ProjectOnDisk(kStudio, 1);
    ASSERT_EQ(p.ProjectIdx, 1);
    EXPECT_EQ(p.ProductionDeal, Flag::True);
    EXPECT_EQ(p.RoleTalentId[11], test::kStartDirector);
    EXPECT_EQ(p.RoleTalentId[12], test::kStartProducer);
    EXPECT_GT(p.RoleTalentId[1], 0);
    EXPECT_EQ(p.RoleTalentKind[1], 1);  // a male holder, role 2 female: role 1 male
    EXPECT_EQ(Players[kStudio].SourceBuysLeft, 1);
    ASSERT_EQ(AgendaCount, agenda + 1);
    EXPECT_NE(std::string(Agenda[AgendaCount].Text.trimmed()).find("\"Deal Story\" for $1,500,000"),
              std::string::npos);
    EXPECT_EQ(CurScreen, 115);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ScratchCyC, Money());
}

// The game's own steps: the talent subsystem writes the terms of the drawn category, and the
// deal goes into force in bungalow 1 on the rival's terms (three years, the $3M floor over the
// director's asked $1M), charged once, in the trade paper and on the agenda. The film's source
// purchase fails, and the deal stays.
TEST_F(RivalDeals, TheTalentSubsystemsStepsPutTheDealInForce) {
    const RivalDealStepSet real = DefaultRivalDealSteps();
    RivalDealSteps.SetUpDeal = real.SetUpDeal;
    RivalDealSteps.AnnounceDeal = real.AnnounceDeal;
    sourceFound = false;
    const Money cash = Players[kStudio].StudioCash;
    const int agenda = AgendaCount;
    DrawDirectors(1);
    AIMakeProductionDeal();

    EXPECT_EQ(ListMode, CatDirector);
    const TalentRec holder = test::TalentOnDisk(test::kStartDirector);
    EXPECT_EQ(holder.DealStudio, kStudio);
    EXPECT_EQ(holder.DealCategory, CatDirector);
    EXPECT_EQ(holder.DealYears[2], 3);
    EXPECT_EQ(holder.DealTerms[3], 1);
    EXPECT_EQ(holder.DealYears[3], 3);
    EXPECT_EQ(holder.DealAnnualSubsidy[3], Money(3000000));
    EXPECT_EQ(holder.DealRemainingSubsidy, Money(3000000));
    EXPECT_EQ(holder.DealFromMonth[3], test::kNewsMonth);
    EXPECT_EQ(holder.DealFromYear[3], test::kNewsYear);
    EXPECT_EQ(holder.DealToYear[3], test::kNewsYear + 3);
    EXPECT_EQ(holder.DealDirect[3], Flag::True);
    EXPECT_EQ(holder.DealAct[3], Flag::False);

    const DealSlots& d = Players[kStudio].Deals;
    EXPECT_EQ(d.DealTalentId[1], test::kStartDirector);
    EXPECT_EQ(d.DealKind[1], CatDirector);
    EXPECT_EQ(d.DealSubsidy[1], Money(3000000));
    EXPECT_EQ(d.DealDirect[1], Flag::True);
    EXPECT_EQ(TalentStatus.TalentDealStudio[test::kStartDirector], kStudio);
    EXPECT_EQ(Players[kStudio].StudioCash, cash - Money(3000000)) << "the first year, once";
    EXPECT_EQ(buys, std::vector<int>{1});

    const NewsRec news = test::ItemOnDisk(
        NewsFile::Headlines, test::NewsFileLength(NewsFile::Headlines) / kNewsRecLen);
    EXPECT_EQ(news.NewsType, 63);
    EXPECT_EQ(news.Studio, kStudio);
    EXPECT_EQ(news.Line2.trimmed(), "Gets Deal Worth $3,000,000 Annually");
    EXPECT_EQ(news.Story.trimmed(), "Studio Bungalow #1 Gets New Resident");
    ASSERT_EQ(AgendaCount, agenda + 1);
    EXPECT_EQ(Agenda[AgendaCount].Kind, 21);
}

TEST_F(RivalDeals, TheDifficultyNamesTheBungalowsAndAFailedPurchaseKeepsTheDeal) {
    sourceFound = false;  // every purchase fails: no cash test, the deals stay
    PutDirectors(6);
    for (const int difficulty : {1, 5}) {
        SCOPED_TRACE(difficulty);
        Players[kStudio].Deals = DealSlots();
        for (int id = 1801; id <= 1806; ++id) {
            TalentStatus.TalentDealStudio[id] = 0;
            test::PutStartTalent(id, id - 1800);
        }
        announced.clear();
        CurGame.Difficulty = difficulty;
        const Money cash = Players[kStudio].StudioCash;
        DrawDirectors(difficulty);
        AIMakeProductionDeal();
        ASSERT_EQ(static_cast<int>(announced.size()), difficulty);
        for (int k = 1; k <= 6; ++k)
            EXPECT_EQ(Players[kStudio].Deals.DealTalentId[k], k <= difficulty ? 1800 + k : 0) << k;
        EXPECT_EQ(Players[kStudio].StudioCash, cash);
        EXPECT_EQ(test::TalentOnDisk(1801).DealStudio, kStudio);
        EXPECT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 0);
    }
}

TEST_F(RivalDeals, TheTenthRankIsNeverApproached) {
    sourceFound = false;
    test::PutStartTalent(1801, 10);
    test::PutStartTalent(1802, 9);
    DrawDirectors(1);
    AIMakeProductionDeal();
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0].talent, 1802);
}

TEST_F(RivalDeals, AfterAFilmTheStudioStopsBelow800Million) {
    PutDirectors(1);  // 1801, then the world's 1900
    // A top-ranked talent at the end of every range, so that the second bungalow finds one
    // whatever its draw.
    for (int id : {600, 1200, 1800}) test::PutStartTalent(id, 1);
    CurGame.Difficulty = 2;
    for (const long long cash : {790000000LL, 5000000000LL}) {
        SCOPED_TRACE(cash);
        Players[kStudio].StudioCash = Money(cash);
        announced.clear();
        DrawDirectors(1);  // the second bungalow's draw comes from the generator
        AIMakeProductionDeal();
        ScriptRandomDraws({});
        EXPECT_EQ(announced.size(), cash < 800000000 ? 1u : 2u);
        // The world again for the next case.
        Players[kStudio].Deals = DealSlots();
        for (int id : {1801, test::kStartDirector}) {
            TalentStatus.TalentDealStudio[id] = 0;
            test::PutStartTalent(id, id == 1801 ? 1 : 5);
        }
    }
}

TEST_F(RivalDeals, AFilmThatCannotBeMadeIsUndoneButTheDealStays) {
    // The holder, an actor who leads his own film, is booked elsewhere for months 1-14: his
    // film starts in month 15, too late for any director to finish it within the schedule.
    constexpr int kActor = 5;
    test::PutStartTalent(kActor, 1);
    for (int m = 1; m <= 14; ++m) test::BookMonth(kActor, m, 4, 9);
    const GameRec game = CurGame;
    ScriptRandomDraws({test::Pick(0, 100)});  // actors, ids 1-600
    AIMakeProductionDeal();
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_EQ(announced[0].talent, kActor);
    ASSERT_EQ(buys, std::vector<int>{1});
    EXPECT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 0);
    EXPECT_EQ(Players[kStudio].SlotsInUse, 0);
    EXPECT_EQ(Players[kStudio].StudioCash, Money(5000000000LL));
    EXPECT_EQ(Players[kStudio].SourceBuysLeft, 2);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(2, 10), Flag::True);
    EXPECT_EQ(std::memcmp(&CurGame.ProjectBids, &game.ProjectBids, sizeof(game.ProjectBids)), 0);
    // The deal as the announcement left it, and the holder's months as they were.
    EXPECT_EQ(Players[kStudio].Deals.DealTalentId[1], kActor);
    const TalentRec holder = test::TalentOnDisk(kActor);
    EXPECT_EQ(holder.DealStudio, kStudio);
    EXPECT_EQ(holder.DealAnnualSubsidy[2], Money(3000000));
    EXPECT_EQ(holder.JobStudio, 0);
    EXPECT_TRUE(test::MonthBooked(kActor, 14));
    EXPECT_FALSE(test::MonthBooked(kActor, 15));
    EXPECT_EQ(TalentStatus.TalentWorking[kActor], Flag::False);
}

// Fault: the start was fitted to the holder for the deal's 14-month plan, and a bought film of
// more months was booked over the holder's next film.
TEST_F(RivalDeals, AFilmLongerThanThePlanIsNotBookedOverTheHoldersNextFilm) {
    test::BookMonth(test::kStartDirector, 16, 4, 9);  // free for the plan's months 2-15
    postMonths = 7;                                   // 5 + 4 + 7: months 2-17
    DrawDirectors(1);
    AIMakeProductionDeal();
    ASSERT_EQ(announced.size(), 1u);
    ASSERT_EQ(announced[0].talent, test::kStartDirector);
    EXPECT_EQ(test::ProjectOnDisk(kStudio, 1).ProjectIdx, 0) << "no month fits the film";
    for (int m = 1; m <= 30; ++m)
        EXPECT_EQ(test::MonthBooked(test::kStartDirector, m), m == 16) << m;
}

TEST_F(RivalDeals, AHolderStartsOneFilmAndTheCallEnds) {
    test::PutDeal(kStudio, 2, test::kStartDirector, 5, 2006, Money(3000000));
    CurTalentId = test::kStartDirector;
    ReadTalentRec();
    CurTalent.DealDirect[2] = true;
    CurTalent.DealStudio = kStudio;
    WriteTalentRec();
    PutDirectors(3);  // free directors the first mode would approach
    for (const bool free : {true, false}) {
        SCOPED_TRACE(free);
        if (!free)  // booked every month: no start, so the film fails and is undone
            for (int m = 1; m <= 30; ++m) test::BookMonth(test::kStartDirector, m, 4, 9);
        buys.clear();
        announced.clear();
        ScratchCyD = Money(kDealHolderProjectMarker);
        CurTalentId = test::kStartDirector;
        UserChoice = 2;
        ResetAIScratchRec();
        AIMakeProductionDeal();
        EXPECT_EQ(buys, std::vector<int>{2});
        EXPECT_TRUE(announced.empty());
        const ProjectRec p = test::ProjectOnDisk(kStudio, 1);
        if (free) {
            EXPECT_EQ(p.ProjectIdx, 1);
            EXPECT_EQ(p.RoleTalentId[11], test::kStartDirector);
            // The world again for the second case.
            CurProject = ProjectRec();
            WriteProjectRec(1);
            Players[kStudio].SlotFlags[1] = true;
            Players[kStudio].SlotsInUse = 0;
            ClearWorkBanks();
        } else {
            EXPECT_EQ(p.ProjectIdx, 0);
            EXPECT_EQ(Players[kStudio].SlotsInUse, 0);
        }
    }
}

}  // namespace
}  // namespace velmora
