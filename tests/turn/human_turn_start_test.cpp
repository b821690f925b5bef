// The start of a person's turn: its steps and the services it calls, the award steps of January
// and February, the assistant picture and its fallback.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "support/test_support.h"
#include "turn/award_considerations.h"
#include "turn/human_turn_start.h"
#include "turn/turn_engine.h"
#include "turn/turn_fixture.h"
#include "ui/panel_styles.h"

namespace velmora {
namespace {

// Runs a person's turn start and checks what it leaves behind: the logged steps, the agenda, the
// current screen, the date and the panels' fonts. The steps go through the slots of TurnPhases and
// land in ran as "player:step", so one list shows both the order and whose turn it was. A test
// puts its own body in a slot to look at the state in the middle of a turn start, or to end the
// game there. The game, the players and the agenda are globals, so SetUp prepares the base fixture
// first, then the game, then the fields that belong to it.
struct HumanTurn : test::TurnFixture {
    void SetUp() override {
        TurnFixture::SetUp();
        test::CopyImageFile("PicAsst/Asst0000.jpg");
        test::CopyImageFile("PicAsst/Asst0003.jpg");
        // EndGameTurn starts the next studio's turn through this table, so the slot needs the real
        // function for the test that plays three studios in a row.
        TurnPhases.StartHumanTurn = StartHumanTurn;
        // The award services are recorded only.
        TurnPhases.GetAwardsForConsiderations = nullptr;
        TurnPhases.TransferConToNom = nullptr;
        // Four studios, a person at studio 2 only, and studio 2 to move; the log entries of most
        // tests therefore begin with "2:".
        Game(4, {2}, 2);
        CurGame.SingleHuman = true;
        Players[2].AssistantPicture = "Asst0003.jpg";
        // Cash above 0 keeps the agenda's item for negative cash away; the table row with cash -1
        // brings it back.
        Players[2].StudioCash = Money(1000000);
        // -1 is sound on. With 0 a turn start that has other items adds item 19 to them, which
        // would disturb the expected agendas.
        SoundOn = -1;
        ResetAgenda();
        ResetAwardConState();
        CurGame.AwardStepsDone = 0;
    }
    // The agenda is counted from 1, so entry 0 is left out of the list.
    static std::vector<int> AgendaKinds() {
        std::vector<int> kinds;
        for (int i = 1; i <= AgendaCount; ++i) kinds.push_back(Agenda[i].Kind);
        return kinds;
    }
};

TEST_F(HumanTurn, AStepThatEndsTheGameEndsTheTurnStart) {
    // Regression: the turn start went on (bids, pitch meeting, agenda) after the last debt stage
    // or a posting past the ledger's last year had ended the game.
    struct Step {
        const char* name;
        // A pointer to a member names the slot, so one loop can replace a different step in each
        // row.
        PhaseBody TurnPhaseSet::*slot;
    } steps[] = {
        {"CheckWritingStatus", &TurnPhaseSet::CheckWritingStatus},
        {"CheckProductionStatus", &TurnPhaseSet::CheckProductionStatus},
        {"CheckPersonalCash", &TurnPhaseSet::CheckPersonalCash},
        {"CheckForBids", &TurnPhaseSet::CheckForBids},
        {"CheckForPitchMeeting", &TurnPhaseSet::CheckForPitchMeeting},
        {"OfferAgentPackage", &TurnPhaseSet::OfferAgentPackage},
    };
    // Each row starts from this copy; otherwise the ending body of the row before would stay in
    // its slot and stop the turn start too early.
    const TurnPhaseSet kept = TurnPhases;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        ran.clear();
        CurGame.GameOver = 0;
        // Set to a value other than 109, so the 109 checked below can only come from the row's own
        // step.
        CurScreen = -1;
        TurnPhases = kept;
        TurnPhases.*step.slot = [] {
            CurGame.GameOver = Flag::True;
            CurScreen = 109;
        };
        StartHumanTurn();
        // The log takes a step's name whatever body its slot holds. With the ending step as the
        // last entry, no later step can have run.
        EXPECT_EQ(ran.back(), "2:" + std::string(step.name));
        // A turn start that went on to the agenda or the office would put its own screen over the
        // one that ended the game.
        EXPECT_EQ(CurScreen, 109);
    }

    // The interest on a loan, the first posting of the hundredth year, ends the game itself.
    ran.clear();
    CurGame.GameOver = 0;
    TurnPhases = kept;
    // With no body in these two slots, which come before the interest, only the interest posting
    // is left to end the game.
    TurnPhases.CheckWritingStatus = nullptr;
    TurnPhases.CheckProductionStatus = nullptr;
    // Ending the game opens the paper through this hook; an empty body takes the call.
    Hooks.OpenDailyFlixPaper = [] {};
    SoundOn = 0;
    Month(1, 100);
    Players[2].OutstandingLoan = Money(1000000);
    StartHumanTurn();
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(ran.back(), "2:ChargeNegativeCash");
    EXPECT_EQ(CurPlayer, 2);
    EXPECT_EQ(CurScreen, 109);
}

// Every condition for an optional step is met at once: a loan for the interest, February of a
// later year with premieres for the two award steps, and a game of several people, which gives the
// agenda an item to open for.
TEST_F(HumanTurn, TheServicesRunInOrder) {
    CurGame.SingleHuman = false;
    Players[2].OutstandingLoan = Money(1000);
    Month(2, 3);
    CurGame.YearReleaseCounts[2] = 1;
    CurScreen = 5;
    CurGame.MonthProjectCount = 4;
    int screenAtPackage = 0;
    // The package step must find -1 and not the 120 set here, which shows that the screen is reset
    // between the two steps.
    TurnPhases.CheckForPitchMeeting = [] { CurScreen = 120; };  // a meeting leaves its screen
    TurnPhases.OfferAgentPackage = [&] { screenAtPackage = CurScreen; };
    StartHumanTurn();
    const std::vector<std::string> order = {
        "2:ClearMonthCounters", "2:CheckWritingStatus", "2:CheckProductionStatus",
        "2:ChargeNegativeCash", "2:ClearAwardRec",      "2:TransferConToNom",
        "2:CheckPersonalCash",  "2:CheckForBids",       "2:CheckForPitchMeeting",
        "2:OfferAgentPackage",  "2:OpenAgendaScreen"};
    EXPECT_EQ(ran, order);
    EXPECT_EQ(screenAtPackage, -1);
    EXPECT_EQ(CurGame.MonthProjectCount, 0);
}

TEST_F(HumanTurn, TheQuestionsOfATurnStartStandUnderItsOwnMonth) {
    // Regression: pitches, bids and packages were asked under last month's date.
    SetLabelCaption(DateLabel, "FEBRUARY 2001");
    // Year 1 of the game is 2000, so month 3 of year 2 reads MARCH 2001, while the label still
    // holds the month before.
    Month(3, 2);
    std::string dateAtPitch, dateAtBids;
    // The caption is copied while the step runs. Read after StartHumanTurn it would also pass if
    // the date were set only after the questions.
    TurnPhases.CheckForBids = [&] { dateAtBids = DateLabel.Caption; };
    TurnPhases.CheckForPitchMeeting = [&] { dateAtPitch = DateLabel.Caption; };
    StartHumanTurn();
    EXPECT_EQ(dateAtBids, "MARCH 2001");
    EXPECT_EQ(dateAtPitch, "MARCH 2001");
}

// Each row describes one turn start and the optional steps, agenda items and flags it must give.
// Neighbouring rows differ in few inputs, so a failure points to a condition: sound off adds item
// 19 beside item 11, but adds nothing to an empty agenda, and then the office is drawn instead of
// the agenda opened.
TEST_F(HumanTurn, StepTablesOfATurnStart) {
    struct Case {
        const char* name;
        bool single;
        int month, year, lastYearPremieres;
        long long loan, cash;
        int sound, projects;
        bool gathered, nominated;
        // Goes into AwardEntriesThisYear. In January of year 2 the row with 2 expects items 187
        // and 5, the row with 0 only 187; in January of year 1 the 2 has no effect.
        int inConsideration;
        std::vector<std::string> steps;  // the steps that do not always run, and the last one
        std::vector<int> agenda;
        bool projectsEntry, nominatedAfter;
    } cases[] = {
        // clang-format off
        {"one person, nothing to tell", true, 5, 2, 0, 0, 1000000, -1, 0, false, false, 0,
         {"DrawOfficePicture"}, {}, false, false},
        {"two people: it's your turn", false, 5, 2, 0, 0, 1000000, -1, 1, false, false, 0,
         {"OpenAgendaScreen"}, {11}, true, false},
        {"a loan costs interest", true, 5, 2, 0, 25000000, 1000000, -1, 0, false, false, 0,
         {"ChargeNegativeCash", "OpenAgendaScreen"}, {69}, false, false},
        {"negative cash", true, 5, 2, 0, 0, -1, -1, 0, false, false, 0,
         {"OpenAgendaScreen"}, {450}, false, false},
        {"sound off with items", false, 5, 2, 0, 0, 1000000, 0, 0, false, false, 0,
         {"OpenAgendaScreen"}, {11, 19}, false, false},
        {"sound off without items", true, 5, 2, 0, 0, 1000000, 0, 0, false, false, 0,
         {"DrawOfficePicture"}, {}, false, false},
        {"January of the first year", true, 1, 1, 3, 0, 1000000, -1, 0, false, false, 2,
         {"DrawOfficePicture"}, {}, false, false},
        {"January, year 2: gathers, films in it", true, 1, 2, 3, 0, 1000000, -1, 0, false, false, 2,
         {"GetAwardsForConsiderations", "OpenAgendaScreen"}, {187, 5}, false, false},
        {"January, year 2: gathered, no films", true, 1, 2, 3, 0, 1000000, -1, 0, true, false, 0,
         {"OpenAgendaScreen"}, {187}, false, false},
        {"February of the first year", true, 2, 1, 3, 0, 1000000, -1, 0, false, false, 0,
         {"DrawOfficePicture"}, {}, false, false},
        {"February, year 2, no premieres", true, 2, 2, 0, 0, 1000000, -1, 0, false, false, 0,
         {"DrawOfficePicture"}, {}, false, false},
        {"February, year 2, premieres", true, 2, 2, 3, 0, 1000000, -1, 0, false, false, 0,
         {"ClearAwardRec", "TransferConToNom", "OpenAgendaScreen"}, {6}, false, true},
        {"February, nominations already made", true, 2, 2, 3, 0, 1000000, -1, 0, false, true, 0,
         {"OpenAgendaScreen"}, {6}, false, true},
        // clang-format on
    };
    // These names are taken out of the log before the comparison; their order is the matter of
    // TheServicesRunInOrder.
    const std::vector<std::string> always = {
        "ClearMonthCounters", "CheckWritingStatus",   "CheckProductionStatus", "CheckPersonalCash",
        "CheckForBids",       "CheckForPitchMeeting", "OfferAgentPackage"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The rows share the global state, so everything is set up anew; the agenda or the award
        // flags of one row would otherwise count in the next.
        SetUp();
        ran.clear();
        CurGame.SingleHuman = c.single;
        Month(c.month, c.year);
        CurGame.YearReleaseCounts[2] = c.lastYearPremieres;
        PlayerRec& p = Players[2];
        p.OutstandingLoan = Money(c.loan);
        p.StudioCash = Money(c.cash);
        p.SlotsInUse = c.projects;
        p.AwardEntriesThisYear = c.inConsideration;
        SoundOn = c.sound;
        AwardCon[1].Gathered = c.gathered;
        CurGame.AwardStepsDone = c.nominated;
        // Starts at the opposite of the expected value, so the check passes only if the turn start
        // writes the entry itself, whether it turns it on or off.
        MenuItems(3).Enabled = c.projectsEntry ? 0 : -1;

        StartHumanTurn();

        std::vector<std::string> steps;
        for (const std::string& r : ran) {
            // Cuts the player number off: "2:CheckForBids" becomes "CheckForBids".
            const std::string name = r.substr(r.find(':') + 1);
            bool usual = false;
            for (const std::string& a : always) usual |= a == name;
            if (!usual) steps.push_back(name);
        }
        EXPECT_EQ(steps, c.steps);
        EXPECT_EQ(AgendaKinds(), c.agenda);
        EXPECT_EQ(MenuItems(3).Enabled == -1, c.projectsEntry);
        EXPECT_EQ(CurGame.AwardStepsDone.isSet(), c.nominatedAfter);
        EXPECT_EQ(p.OutstandingLoan, Money(c.loan)) << "the loan itself stays";
    }
}

TEST_F(HumanTurn, ThreePeopleInFebruaryNominateOnceAndAreEachTold) {
    // Studio 3 is to move, so the first EndGameTurn wraps round to studio 1 and takes the month
    // from January to February; the next two stay in February.
    Game(3, {1, 2, 3}, 3);
    CurGame.SingleHuman = false;
    Month(1, 2);
    CurGame.YearReleaseCounts[2] = 4;
    AwardCon[1].Gathered = true;
    for (int s = 1; s <= 3; ++s) Players[s].AssistantPicture = "Asst0003.jpg";
    for (int studio = 1; studio <= 3; ++studio) {
        SCOPED_TRACE(studio);
        EndGameTurn();  // ends the previous studio's turn; studio `studio` begins February's
        ASSERT_EQ(CurPlayer, studio);
        EXPECT_EQ(CurGame.GameMonth[1], 2);
        bool told = false;
        // Item 6 is looked for at any place, since a game of several people puts item 11 on the
        // agenda as well.
        for (int i = 1; i <= AgendaCount; ++i) told |= Agenda[i].Kind == 6;
        EXPECT_TRUE(told);
    }
    // Studio 1 nominates and sets AwardStepsDone. Studios 2 and 3 find it set and skip both steps,
    // yet still get item 6.
    EXPECT_EQ(Ran({"TransferConToNom"}), std::vector<std::string>{"1:TransferConToNom"});
    EXPECT_EQ(Ran({"ClearAwardRec"}), std::vector<std::string>{"1:ClearAwardRec"});
}

// A hot-seat person's screen style was not applied at his turn's start: the first screens took
// the font the person before him had left on the panels.
TEST_F(HumanTurn, EachPersonsTurnStartsInHisOwnScreenStyle) {
    CurGame.SingleHuman = false;
    CurGame.HumanFlags[1] = Flag::True;
    std::array<PictureBox, 6> panels{PictureBox("mb0"), PictureBox("mb1"), PictureBox("mb2"),
                                     PictureBox("mb3"), PictureBox("mb4"), PictureBox("mb5")};
    for (int n = 0; n <= 5; ++n) Hooks.mb[static_cast<std::size_t>(n)] = &panels[n];
    const auto style = [](int player, bool bold, const char* font, float size) {
        PlayerRec& p = Players[player];
        p.StyleFontName = font;
        p.StyleFontSize = size;
        p.StyleBold = bold ? Flag::True : Flag::False;
        p.StyleItalic = Flag::False;
    };
    // before: the style of the person whose turn ended (left on the panels); his: the style of
    // the person whose turn starts.
    const struct { bool beforeBold, hisBold; } cases[] = {{true, false}, {false, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "before bold " << c.beforeBold);
        style(1, c.beforeBold, "Arial", 10.0f);
        style(2, c.hisBold, "Verdana", 8.0f);
        CurPlayer = 1;
        // ApplyPlayerStyleToPanel works on ActivePanel with the style of CurPlayer, so this loop
        // leaves player 1's font on all six panels.
        for (int n = 0; n <= 5; ++n) {
            ActivePanel = static_cast<std::int16_t>(n);
            ApplyPlayerStyleToPanel();
        }
        CurPlayer = 2;
        StartHumanTurn();
        for (int n = 0; n <= 5; ++n) {
            const FontSpec f = panels[static_cast<std::size_t>(n)].Font();
            EXPECT_EQ(f.bold, c.hisBold) << "panel " << n;
            EXPECT_EQ(f.name, "Verdana") << "panel " << n;
            EXPECT_EQ(f.size, 8.0f) << "panel " << n;
        }
    }
    // The panels are locals of this test; the hooks must let go of them before they are destroyed.
    Hooks.mb = {};
}

// "For good" means that the name in the player's record is replaced too, so the record no longer
// holds the name that failed. The last row names a picture that does exist, so its fallback comes
// from the form of the name and not from a missing file.
TEST_F(HumanTurn, AnAssistantPictureThatCannotBeLoadedFallsBackForGood) {
    // This file can be opened but holds no picture, a different failure from Missing.jpg, which is
    // not there at all.
    test::WriteDataFile("PicAsst/Broken.jpg", "not a picture");
    // A name from a saved game joins PicAsst only as a plain file name; any other is refused.
    struct Case {
        const char* name;
        const char* after;
    } cases[] = {
        {"Asst0003.jpg", "Asst0003.jpg"},
        {"  Asst0003.jpg  ", "Asst0003.jpg"},
        {"Missing.jpg", "Asst0000.jpg"},
        {"Broken.jpg", "Asst0000.jpg"},
        {"", "Asst0000.jpg"},
        {"..\\MstFiles\\gamedict.dat", "Asst0000.jpg"},
        {"../PicAsst/Asst0003.jpg", "Asst0000.jpg"},
    };
    PictureBox window("AsstPic");
    Hooks.AsstPic = &window;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Players[2].AssistantPicture = c.name;
        // Emptied for each row, so a picture found afterwards was loaded by this row and is not
        // left from the one before.
        window.ClearPicture();
        LoadTurnAssistantPicture();
        EXPECT_EQ(Players[2].AssistantPicture.trimmed(), c.after);
        EXPECT_FALSE(window.GetPicture().Empty());
    }
    EXPECT_TRUE(test::ShownMessages().empty()) << "a refused name is no error for the player";
    Hooks.AsstPic = nullptr;
}

}  // namespace
}  // namespace velmora
