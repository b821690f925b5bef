// The agent package offer: the cast matching on a small set of performers (rank bands, the
// age window, gender, ratings, the first fitting role, best ranks), the agent's choice and
// its roles 1-3 requirement, the director and producer by genre class, and whole offers that
// are bought, refused or end without a package.
#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "platform/random.h"
#include "projects/project_defaults.h"
#include "schedules/booking_clash_world.h"
#include "sources/agent_package.h"
#include "sources/offer_meetings.h"
#include "turn/deal_world.h"
#include "ui/player_wait.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::kDealStudio;

constexpr int kAgent = 7;

// A performer in play and in the pool: rank, age, agent and the three genre ratings.
void Performer(int id, int rank, int age, int agent = kAgent, int rating = 60) {
    TalentStatus.TalentActive[id] = true;
    TalentStatus.TalentInPool[id] = true;
    TalentMarks.Rank[id] = static_cast<std::int16_t>(rank);
    TalentMarks.Mark[id] = static_cast<std::uint8_t>(age);
    TalentMarks.FirstAgentIdx[id] = static_cast<std::uint8_t>(agent);
    for (int k = 1; k <= 3; ++k) TalentStatus2.TalentRatings(k, id) = rating;
}

// Role r of CurProject in use: gender, age and genre code.
void Role(int r, int gender, int age, int genre = 1) {
    CurProject.RoleActive[r] = true;
    CurProject.RoleTalentKind[r] = gender;
    CurProject.RoleAge[r] = age;
    CurProject.RoleDesc5[r] = genre;
}

class PackageCast : public ::testing::Test {
  protected:
    PackageAgentTable agents{};

    void SetUp() override {
        CurProject = ProjectRec();
        for (int r = 1; r <= 5; ++r) Role(r, 2, 30);  // five actresses' roles aged 30
    }
    int Count(int role, int agent = kAgent) {
        agents = PackageAgentTable{};
        MatchPackageCast(agents);
        return agents[agent].count[role];
    }
};

TEST_F(PackageCast, ARanksBandLimitsTheRolesItIsConsideredFor) {
    struct Case {
        int rank;
        int role;  // the only role of the performer's gender
        bool counted;
    };
    const Case cases[] = {
        // rank role counted
        {15, 2, true}, {15, 3, false}, {16, 3, true}, {35, 3, true}, {35, 4, false},
        {36, 4, true}, {50, 4, true},  {50, 5, false}, {51, 5, true}, {0, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "rank " << c.rank << " role " << c.role);
        ResetTalentTables();
        SetUp();
        Role(c.role, 1, 30);
        Performer(10, c.rank, 30);
        EXPECT_EQ(Count(c.role) == 1, c.counted);
    }
}

TEST_F(PackageCast, TheAgeWindowNarrowsOnceALeadingRoleIsUnderTwentyFive) {
    struct Case {
        int youngest;  // age of role 5 (not in use)
        int age;
        bool counted;
    };
    const Case cases[] = {
        // youngest age counted
        {30, 24, false}, {30, 25, true}, {30, 35, true}, {30, 36, false},
        {20, 28, false}, {20, 29, true}, {20, 33, true}, {20, 34, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "role 5 aged " << c.youngest << ", age " << c.age);
        ResetTalentTables();
        SetUp();
        CurProject.RoleActive[5] = false;
        CurProject.RoleAge[5] = c.youngest;
        Performer(700, 60, c.age);
        EXPECT_EQ(Count(1) == 1, c.counted);
    }
}

TEST_F(PackageCast, GenderAndTheGenreRatingDecideAndTheFirstFittingRoleCounts) {
    Performer(10, 60, 30);          // an actor: every role is an actress's
    Performer(700, 60, 30, kAgent, 40);  // a rating of 40 is not enough
    EXPECT_EQ(Count(1), 0);

    ResetTalentTables();
    Role(2, 2, 30, 2);  // comedy: the comedy rating decides
    Role(1, 2, 30, 11);  // a voice-over code fits nobody
    Performer(701, 60, 30);
    TalentStatus2.TalentRatings(1, 701) = 90;
    TalentStatus2.TalentRatings(2, 701) = 41;
    agents = PackageAgentTable{};
    MatchPackageCast(agents);
    EXPECT_EQ(agents[kAgent].count[1], 0);
    EXPECT_EQ(agents[kAgent].count[2], 1);
    EXPECT_EQ(agents[kAgent].count[3], 0);  // placed in role 2, not counted again

    // The best rank per agent and role; of equal ranks the first stays.
    Performer(702, 12, 30);
    Performer(703, 12, 30);
    Performer(704, 20, 30);
    agents = PackageAgentTable{};
    MatchPackageCast(agents);
    EXPECT_EQ(agents[kAgent].bestId[2], 702);
    EXPECT_EQ(agents[kAgent].bestRank[2], 12);
    EXPECT_EQ(agents[kAgent].count[2], 4);
}

// Fault: a performer whose agent lay outside the table (a saved game's agent 0) was a
// run-time error that ended every package that would count him.
TEST_F(PackageCast, APerformerWithAnAgentOutsideTheTableCountsForNobody) {
    for (const int agent : {0, 101}) {
        SCOPED_TRACE(agent);
        ResetTalentTables();
        Performer(700, 60, 30, agent);
        Performer(701, 61, 30);
        EXPECT_EQ(Count(1), 1) << "the other performer still counts";
        int counted = 0;
        for (const PackageAgentRow& row : agents)
            for (int r = 1; r <= 5; ++r) counted += row.count[r];
        EXPECT_EQ(counted, 1);
    }
}

// Fault: retirement leaves a talent in the tables of talent in play, and the package offered
// a retired or dead performer, director or producer. Fault: a reserve not yet in play (rank 0,
// above everyone's) was the package's director or producer whenever the agent had one.
TEST_F(PackageCast, ATalentOutOfPlayIsNeverPackaged) {
    test::OpenDealWorld();  // a talent file (and an empty CurProject: the roles again)
    for (int r = 1; r <= 5; ++r) Role(r, 2, 30);
    enum Out { Retired, Dead, Reserve };
    for (const Out out : {Retired, Dead, Reserve}) {
        SCOPED_TRACE(out == Retired ? "retired" : out == Dead ? "dead" : "a reserve");
        ResetTalentTables();
        Performer(700, 60, 30);
        Performer(701, 61, 30);
        for (int id : {1801, 1802, 1201, 1202}) {
            TalentStatus.TalentActive[id] = true;
            TalentMarks.FirstAgentIdx[id] = kAgent;
            TalentMarks.Rank[id] = static_cast<std::int16_t>(id % 100);
            for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, id) = 90;
        }
        for (int id : {700, 1801, 1201}) {
            test::PutTalent(id, "Gone", "Talent");
            CurTalent.Retired = out == Retired;
            CurTalent.Dead = out == Dead;
            WriteTalentRec();
            // The death step and a reserve leave the tables' in-play mark off; retirement not.
            if (out != Retired) TalentStatus.TalentActive[id] = false;
            if (out == Reserve) TalentMarks.Rank[id] = 0;
        }
        EXPECT_EQ(Count(1), 1);
        EXPECT_EQ(agents[kAgent].bestId[1], 701);
        EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 1), 1802);
        EXPECT_EQ(ChoosePackageCrew(1201, kAgent, 60, 1), 1202);
    }
}

TEST(PackageAgent, TheHighestTotalWithARole1PerformerWinsAndNeedsRolesOneToThree) {
    auto row = [](std::array<int, 6> counts) {
        PackageAgentRow r;
        r.count = counts;
        return r;
    };
    PackageAgentTable t{};
    t[3] = row({0, 0, 9, 9, 9, 9});  // many performers, none for role 1: never chosen
    t[8] = row({0, 1, 1, 1, 0, 0});
    t[5] = row({0, 1, 1, 1, 0, 0});  // the same total: the lower number makes the offer
    EXPECT_EQ(ChoosePackageAgent(t), 5);
    t[9] = row({0, 2, 3, 0, 0, 0});  // the highest total, but nobody for role 3
    EXPECT_EQ(ChoosePackageAgent(t), 0);
    EXPECT_EQ(ChoosePackageAgent(PackageAgentTable{}), 0);
}

TEST(PackageCrew, DirectorsQualifyByTheirGenreClassAndSteadyRatings) {
    ResetTalentTables();
    // id, agent, rank, ratings 1-9
    auto crew = [](int id, int agent, int rank, std::array<int, 9> r) {
        TalentStatus.TalentActive[id] = true;
        TalentMarks.FirstAgentIdx[id] = static_cast<std::uint8_t>(agent);
        TalentMarks.Rank[id] = static_cast<std::int16_t>(rank);
        for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, id) = r[k - 1];
    };
    crew(1801, kAgent, 30, {90, 40, 40, 50, 50, 50, 50, 50, 49});  // effects: SFX 49
    crew(1802, kAgent, 40, {60, 51, 40, 50, 50, 50, 50, 50, 50});
    crew(1803, kAgent, 20, {40, 40, 70, 50, 50, 39, 50, 50, 50});  // On Time 39
    crew(1804, 8, 5, {90, 90, 90, 90, 90, 90, 90, 90, 90});         // another agent's
    EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 1), 1802);  // 1801 fails on SFX
    EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 5), 1802);  // comedy: only the comedy rating
    crew(1805, kAgent, 25, {51, 40, 40, 40, 40, 40, 40, 40, 0});
    EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 16), 1805);  // plain action, lower rank
    EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 3), 0);       // drama: nobody qualifies
    crew(1806, kAgent, 1, {90, 40, 40, 50, 50, 50, 50, 50, 50});
    EXPECT_EQ(ChoosePackageCrew(1801, kAgent, 50, 1), 1806);
    EXPECT_EQ(ChoosePackageCrew(1201, kAgent, 60, 1), 0);  // no producer of his
}

// Whole offers: a master screenplay pool, a studio and a broad set of the agent's clients.
class AgentPackage : public ::testing::Test {
  protected:
    static constexpr int kRecord = 1500;
    std::vector<int> helps;
    std::vector<long long> charged;

    void SetUp() override {
        test::OpenDealWorld();
        LoadMenuLabels();
        CurGame.HumanFlags[kDealStudio] = true;
        CurGame.AgentPackagesOn = true;
        CurGame.Difficulty = 3;
        CurGame.SourcePriceFactor = Money(100000);
        CurGame.SourceDBFiles[1] = "os.sdb";
        PlayerRec& p = Players[kDealStudio];
        p.StudioCash = Money(200000000);
        for (int s = 1; s <= kProjectSlots; ++s) p.SlotFlags[s] = s > 1;
        p.SlotsInUse = 1;
        AgentNames[kAgent] = "Vera Lind";
        MasterPool();
        for (int id = 1; id <= kPerformerIdCount; ++id) {
            Performer(id, 60, 18 + id % 60);
            test::PutTalent(id, "Cast", "Member " + std::to_string(id));
        }
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            UserChoice = 0;
        };
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            if (category == Ledger::SourcePurchase) charged.push_back(amount.raw() / Money::kScale);
        };
    }

    // The kind-1 master pool: record 1500 a live-action screenplay with five leading roles.
    void MasterPool() {
        SourceRec s;
        s.Title = "Glass Meridian";
        s.Kind = 1;
        s.StoryType = 1;
        s.Genre = 3;
        for (int r = 1; r <= 5; ++r) {
            s.RoleActive[r] = true;
            s.RoleTalentKind[r] = r % 2 + 1;
            s.RoleAge[r] = 20 + 10 * r;  // 30, 40, ... 70: no role steals another's
            s.RoleDesc5[r] = 3;
            s.RoleKind[r] = 1;
        }
        for (int k = 2; k <= 7; ++k) s.StoryLevels[k] = 3;
        std::string bytes(3000LL * kSourceRecLen, '\0');
        std::memcpy(bytes.data() + (kRecord - 1LL) * kSourceRecLen, &s, sizeof s);
        test::WriteDataFile("SourceDB/os.sdb", bytes);
        AgentSystem.Type1Available[kRecord] = true;
    }

    // The roll, the draws the new project record takes, then the draw of record 1500.
    void Script(int roll) {
        const long long before = RandomDrawCount();
        InitNewProjectRecord();
        const auto setUp = static_cast<std::size_t>(RandomDrawCount() - before);
        std::vector<float> draws{(static_cast<float>(roll) - 0.5f) / 200.0f};
        draws.resize(1 + setUp, 0.5f);
        draws.push_back((static_cast<float>(kRecord - 1000) + 0.5f) / 2000.0f);
        ScriptRandomDraws(draws);
    }

    void Answer(int item) {
        SetPlayerWaitScript([item](std::string_view name) {
            if (name != "package meeting") return;
            CurItem = static_cast<std::int16_t>(item);
            ReadPackageAnswer();
        });
    }
};

TEST_F(AgentPackage, TheOptionTheStudioItsProjectsAndTheRollDecideWhetherAnAgentComes) {
    struct Case {
        bool on;
        bool human;
        int projects;
        int roll;
        bool offered;
    };
    const Case cases[] = {
        // on    human projects roll offered
        {true, true, 20, 40, true},   {true, true, 20, 69, true},   {true, true, 20, 140, true},
        {true, true, 20, 178, true},  {true, true, 20, 39, false},  {true, true, 20, 70, false},
        {true, true, 20, 139, false}, {true, true, 20, 179, false}, {true, true, 21, 40, false},
        {false, true, 0, 40, false},  {true, false, 0, 40, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll << " projects " << c.projects);
        helps.clear();
        CurScreen = 0;
        AgentSystem.Type1Available[kRecord] = true;
        CurGame.AgentPackagesOn = c.on;
        CurGame.HumanFlags[kDealStudio] = c.human;
        Players[kDealStudio].SlotsInUse = c.projects;
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            UserChoice = 1;  // not interested
        };
        Script(c.roll);
        OfferAgentPackage();
        EXPECT_EQ(helps == std::vector<int>{520}, c.offered);
        EXPECT_EQ(CurScreen, c.offered ? -1 : 0);
    }
}

TEST_F(AgentPackage, ABoughtPackageStartsInTheReservedSlotWithTheAgentsClientsBooked) {
    Answer(2);
    Script(40);
    OfferAgentPackage();
    EXPECT_EQ(helps, std::vector<int>{520});
    EXPECT_EQ(Players[kDealStudio].SlotFlags[2], Flag::False);
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, 2);
    EXPECT_EQ(p.ProjectIdx, 2);
    EXPECT_EQ(p.PackageDeal, Flag::True);
    EXPECT_EQ(p.PackageOfferValue, kAgent);
    EXPECT_EQ(p.Greenlight, Flag::True);
    for (int r = 1; r <= 3; ++r) EXPECT_GT(p.RoleTalentId[r], 0) << r;
    EXPECT_EQ(p.RoleTalentId[11], 0);  // no director of his qualifies: offered all the same
    EXPECT_EQ(p.RoleTalentId[1], p.RoleHiredId[1]);
    EXPECT_EQ(TalentStatus.TalentWorking[p.RoleTalentId[1]], Flag::True);
    EXPECT_EQ(AgentSystem.Type1Available[kRecord], Flag::False);
    EXPECT_EQ(charged.size(), 1u);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 1).NewsType, 90);  // the package deal first
    const auto kinds = test::AgendaKinds();
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), 39), kinds.end());
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(AgentPackage, ARefusedPackageReturnsTheScreenplayAndLeavesTheSlotEmptyAndFree) {
    for (int item : {3, 1}) {  // "No", and a click on the heading
        SCOPED_TRACE(item);
        Answer(item);
        Script(40);
        OfferAgentPackage();
        EXPECT_EQ(Players[kDealStudio].SlotFlags[2], Flag::True);
        EXPECT_EQ(test::ProjectOnDisk(kDealStudio, 2).ProjectIdx, 0);
        EXPECT_EQ(AgentSystem.Type1Available[kRecord], Flag::True);
        EXPECT_TRUE(charged.empty());
        EXPECT_TRUE(test::AgendaKinds().empty());
        EXPECT_LE(test::NewsFileLength(NewsFile::Headlines), 0);
        EXPECT_EQ(CurScreen, -1);
    }
}

TEST_F(AgentPackage, APackageWhoseTalentAnotherFilmHoldsIsRefusedAtThePurchase) {
    // Fault: a bought package hired every role of it with no schedule test, over the months
    // another film held; the other film lost its bookings.
    ASSERT_TRUE(test::UseShippedGameDict());
    test::PutHoldingFilm();
    for (int id = 1; id <= kPerformerIdCount; ++id) test::BookHoldingFilm(id, 1, 30);
    const std::string held(30, 'H');
    Answer(2);
    Script(40);
    test::ExpectMessage();
    OfferAgentPackage();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    const std::string text = test::ShownMessages().back().text;
    EXPECT_TRUE(std::regex_match(
        text, std::regex(R"(Schedule Conflict: Cast Member \d+ is booked on "Low Tide" )"
                         R"(\(Harbour Films\) in [A-Z][a-z]+ 200[45]\.)")))
        << text;
    // Refused before anything was paid or hired: the offer goes as a refused one does.
    EXPECT_TRUE(charged.empty());
    EXPECT_EQ(Players[kDealStudio].SlotFlags[2], Flag::True);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, 2).ProjectIdx, 0);
    EXPECT_EQ(AgentSystem.Type1Available[kRecord], Flag::True);
    EXPECT_TRUE(test::AgendaKinds().empty());
    EXPECT_EQ(CurScreen, -1);
    for (int id = 1; id <= kPerformerIdCount; ++id) {
        EXPECT_EQ(test::MonthsOfTalent(id, kDealStudio, 2), held) << id;
        EXPECT_FALSE(TalentStatus.TalentWorking[id].isSet()) << id;
    }
}

// Regression: while the package meeting waited, End Turn, the icons and the keys rang the bell
// alone: the meeting now says how it goes on, by its Yes/No tab, and on its page by the answers.
TEST_F(AgentPackage, TheMeetingSaysHowItGoesOn) {
    std::vector<std::string> ways;
    SetPlayerWaitScript([&](std::string_view name) {
        if (name != "package meeting") return;
        ways.push_back(HowToAnswer());
        SelectSubMenuItem(8);  // the Yes/No tab
        ways.push_back(HowToAnswer());
        CurItem = 3;
        ReadPackageAnswer();
    });
    Script(40);
    OfferAgentPackage();
    EXPECT_EQ(ways,
              (std::vector<std::string>{"Go on with the package meeting by \"Yes/No\".",
                                        "Go on with the package meeting by \"Yes\" or \"No\"."}));
}

TEST_F(AgentPackage, TheCastIsChosenBeforeTheScreenplayIsReworked) {
    CurGame.Difficulty = 0;  // a level outside 1-5 drops the cast roles from 5
    Answer(3);               // refused: the offer stays in the free slot with no index
    Script(40);
    OfferAgentPackage();
    const ProjectRec p = test::ProjectOnDisk(kDealStudio, 2);
    EXPECT_EQ(p.RoleActive[5], Flag::False);
    EXPECT_GT(p.RoleTalentId[5], 0);
}

TEST_F(AgentPackage, ARunTimeErrorInsideEndsTheOfferWithoutAPackageOrAReport) {
    // A price unit that overflows the screenplay's price.
    CurGame.SourcePriceFactor = Money(900000000000000LL);
    Answer(2);
    Script(40);
    OfferAgentPackage();
    EXPECT_TRUE(helps.empty());  // no announcement
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, 2).ProjectIdx, 0);
    EXPECT_EQ(Players[kDealStudio].SlotFlags[2], Flag::True);
    EXPECT_EQ(AgentSystem.Type1Available[kRecord], Flag::False);  // used up
    EXPECT_EQ(CurScreen, -1);
    EXPECT_EQ(WorkText, "");
}

TEST_F(AgentPackage, NoAgentWithPerformersForTheFirstThreeRolesMakesNoPackage) {
    for (int id = 1; id <= kPerformerIdCount; ++id)
        if (id > 600) TalentStatus.TalentActive[id] = false;  // no actresses: roles 1 and 3 empty
    Answer(2);
    Script(40);
    OfferAgentPackage();
    EXPECT_TRUE(helps.empty());
    EXPECT_EQ(Players[kDealStudio].SlotFlags[2], Flag::True);
    EXPECT_EQ(test::ProjectOnDisk(kDealStudio, 2).ProjectIdx, 0);
    EXPECT_EQ(CurScreen, -1);
}

}  // namespace
}  // namespace velmora
