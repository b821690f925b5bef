// A whole casting road played through the casting screen's clicks with a fixed seed: each
// role picked, its talent auditioned, his agent's terms accepted on the negotiation screen,
// every role filled and pre-production started; played twice from the same start, the saved
// game's files come out byte for byte the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "app/state.h"
#include "app/window_input.h"
#include "casting/casting_hooks.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "negotiation/contract_record.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "schedules/booking_clash_world.h"
#include "support/test_support.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

struct CastingRoad : test::CastingScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 1024, 768);
    std::unique_ptr<PictureBox> mb4 = std::make_unique<PictureBox>("mb4", 200, 100);

    void SetUp() override {
        CastingScreenFixture::SetUp();
        Hooks.mb[1] = mb1.get();
        Hooks.mb[4] = mb4.get();
        InstallCastingHooks();
        Hooks.BuildPopUpPanel = [] {};
        CurGame.HumanFlags[1] = true;
        CurGame.TalentAlwaysYes = true;
        CurGame.GameMonth[2] = 5;
        CurProject.RoleTalentKind[3] = 2;                  // an actress's part
        CurProject.ReleaseCostItems[1] = Money(50000000);  // an advertising budget talent accept
        CurProject.ReleaseCostA = Money(50000000);
        for (const int id : {1, 2, 601, 1201, 1801}) {
            TalentStatus.TalentActive[id] = true;
            TalentMarks.Rank[id] = 40;
        }
    }
    void TearDown() override {
        Hooks.mb[1] = nullptr;
        Hooks.mb[4] = nullptr;
        CastingScreenFixture::TearDown();
    }

    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        velmora::Run(InNegotiation[1] == -1 ? Hooks.AgentNegotiationClick
                                            : Hooks.CastingScreenClick);
    }
    // Picks talent id in the list as the player would.
    static void Pick(long long id) {
        for (std::size_t row = 0; row < TalList.ItemData.size(); ++row)
            if (TalList.ItemData[row] == id) {
                TalList.ListIndex = static_cast<int>(row);
                ClickTalentList(static_cast<int>(row), id);
                return;
            }
        ADD_FAILURE() << "talent " << id << " is not in the list";
    }

    // Casts every role through the screen, as the player does.
    static void CastEveryRole() {
        ActionCode = 0;
        OpenCastingScreen();
        const struct {
            int row;  // the role's row on the screen
            int id;
        } road[] = {{66, 1}, {67, 2}, {68, 601}, {64, 1801}, {65, 1201}};
        for (const auto& step : road) {
            SCOPED_TRACE(step.id);
            Click(step.row);
            Pick(step.id);
            EXPECT_EQ(CurTalentId, step.id);
            if (step.row >= 66) Click(30);  // the audition
            Click(30);                      // his agent
            EXPECT_EQ(InNegotiation[1], -1);
            Click(63);  // the agent's terms accepted
            EXPECT_EQ(InNegotiation[1], 0);
        }
        for (const int r : {1, 2, 3, 11, 12}) EXPECT_GT(CurProject.RoleTalentId[r], 0) << r;
    }

    // Casts every role through the screen and starts pre-production; the saved game's files.
    static std::map<std::string, std::string> Play() {
        CastEveryRole();
        Click(28);
        EXPECT_EQ(CurProject.PreProductionStarted, Flag::True);
        CloseAllFiles();
        std::map<std::string, std::string> files;
        for (const auto& f : fs::directory_iterator(test::DataDir() / "SavedGames" / "SG000"))
            files[f.path().filename().string()] = test::ReadNativeFile(f.path());
        return files;
    }
};

TEST_F(CastingRoad, EveryRoleCastAndPreProductionStartedTheSameWayTwice) {
    const auto first = Play();
    EXPECT_FALSE(first.empty());
    TearDown();
    ResetAllState();
    DataPath = test::DataDir().string();
    fs::remove_all(test::DataDir() / "SavedGames");
    fs::remove_all(test::DataDir() / "MstFiles");
    SeedRandom(12345);
    SetUp();
    const auto second = Play();
    ASSERT_EQ(first.size(), second.size());
    for (const auto& [name, bytes] : first) EXPECT_TRUE(second.at(name) == bytes) << name;
}

// Fault (found by the random player): Casting's Start started a film whose chosen start had
// passed, which the production sheet's Start refuses. It is refused the same way.
TEST_F(CastingRoad, AFilmWhoseStartHasPassedIsNotStartedFromCasting) {
    CastEveryRole();
    ProjectRec& p = CurProject;
    std::int16_t month = static_cast<std::int16_t>(CurGame.GameMonth[1] - 1);
    std::int16_t year = CurGame.GameYear;
    NormaliseMonthYear(month, year);
    p.Scheduled = 1;
    p.ScheduleValue1 = month;
    p.ScheduleValue2 = year;
    p.PhaseStartMonth[1] = static_cast<std::uint8_t>(month);
    p.PhaseStartYear[1] = year;
    WriteProjectRec(p.ProjectIdx);
    const std::size_t shown = test::ShownMessages().size();
    test::ExpectMessage(AnsOk);
    Click(28);
    ASSERT_EQ(test::ShownMessages().size(), shown + 1);
    EXPECT_NE(test::ShownMessages().back().text.find(", has passed, so the film cannot start "
                                                     "pre-production."),
              std::string::npos);
    EXPECT_EQ(CurProject.PreProductionStarted.get(), 0);
    ReadProjectRec(CurProject.ProjectIdx);
    EXPECT_EQ(CurProject.PreProductionStarted.get(), 0) << "nothing stored started";
}

// Fault (seen in play): a lead booked on another studio's film for a month of the film's
// pre-production was hired "Act, Direct" over that month; fired as director, the month read
// free and the other film's booking was gone. The hire to direct is refused, naming the film
// and the month; hired to act, he keeps the month for the other film.
TEST_F(CastingRoad, ALeadHeldByAnotherFilmIsNotHiredToDirectOverItsMonth) {
    ASSERT_TRUE(test::UseShippedGameDict());
    test::PutHoldingFilm();
    test::BookHoldingFilm(1, 2, 2);     // Ann Lee in June: the film's pre-production
    test::BookHoldingFilm(1801, 1, 1);  // the director in May
    const auto months = [] { return test::MonthsOfTalent(1, 1, kSlot).substr(0, 7); };
    ActionCode = 0;
    OpenCastingScreen();

    // The director the other film holds in May cannot be contacted: he would direct the whole
    // film, pre-production included.
    Click(64);
    EXPECT_TRUE(TalList.ItemData.empty());  // listed only when free for the film
    Click(39);                              // "Available Now": No
    Pick(1801);
    EXPECT_EQ(Cap(30), "Schedule");
    EXPECT_EQ(Value(30), "Conflict");

    // Ann Lee is free for the shoot: she is auditioned and her agent contacted.
    Click(66);
    Pick(1);
    Click(30);
    EXPECT_EQ(Cap(30), "Contact Agent");
    Click(30);
    ASSERT_EQ(InNegotiation[1], -1);
    // Every demand of her agent taken, and she will direct as well.
    for (int item = 64; item <= 82; ++item) Click(item);
    Click(53);
    const int rounds = NegotiationRec.RoundCount;
    // Fault: the offer went to her agent, who accepted it ("We accept your offer."), and the
    // hire was then refused. The offer's whole booking is tested before it goes: it stays with
    // the studio, the agent has not answered it and the negotiation stays open.
    test::ExpectMessage();
    Click(60);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages().back().text,
              "Schedule Conflict: Ann Lee is booked on \"Low Tide\" (Harbour Films) in June 2004.");
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(NegotiationRec.RoundCount, rounds);
    EXPECT_FALSE(NegotiationRec.OfferAccepted.isSet());
    EXPECT_EQ(CurProject.RoleTalentId[1], 0);
    EXPECT_EQ(CurProject.RoleTalentId[11], 0);
    EXPECT_EQ(months(), ".H.....");

    // Without the directing her agent accepts the offer: she is hired for the shoot and the
    // other film keeps June.
    Click(53);
    Click(60);
    EXPECT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(InNegotiation[1], 0);
    EXPECT_EQ(CurProject.RoleTalentId[1], 1);
    EXPECT_EQ(CurProject.RoleTalentId[11], 0);
    EXPECT_EQ(months(), ".Hooo..");
}

}  // namespace
}  // namespace velmora
