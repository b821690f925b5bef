// The end of the game: the winner by the hall-of-fame totals, the closing news written once,
// the hall of fame entered once per studio, the game-over screen's items and its clicks, and
// a headless game of ten years that ends in April.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/sound.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "platform/random.h"
#include "release/stored_result.h"
#include "support/money_print.h"
#include "turn/deal_world.h"
#include "turn/debt_stages.h"
#include "turn/game_over.h"
#include "turn/monthly_expense.h"
#include "turn/turn_engine.h"
#include "turn/turn_phases.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::ItemOnDisk;
using test::NewsFileLength;

long long NewsItems() {
    const long long n = NewsFileLength(NewsFile::Headlines);
    return n < 0 ? 0 : n / kNewsRecLen;
}

// The ten places of famehall.dat as they stand on disk.
std::vector<FameHallRec> PlacesOnDisk() {
    const std::string bytes = test::ReadNativeFile(test::DataDir() / "MstFiles" / "famehall.dat");
    std::vector<FameHallRec> places;
    for (std::size_t at = 0; at + kFameHallRecLen <= bytes.size(); at += kFameHallRecLen) {
        FameHallRec rec;
        bytes.copy(reinterpret_cast<char*>(&rec), kFameHallRecLen, at);
        places.push_back(rec);
    }
    return places;
}

int PlacesTaken() {
    int n = 0;
    for (const FameHallRec& r : PlacesOnDisk()) n += ItemText(r.PlayerName).empty() ? 0 : 1;
    return n;
}

struct GameOver : ::testing::Test {
    int papers = 0;
    void SetUp() override {
        test::OpenDealWorld();
        SoundOn = 0;
        Hooks.OpenDailyFlixPaper = [this] { ++papers; };
        CurGame.GameId = Money(123456789);
        for (int s = 1; s <= 10; ++s) {
            Players[s].StudioName = "Studio " + std::to_string(s);
            Players[s].FirstName = "Owner";
            Players[s].MiddleName = "";
            Players[s].LastName = std::to_string(s);
        }
    }
    // Studios 1..n with these studio cash totals; the listed ones are people's.
    void Totals(std::vector<long long> totals, std::vector<int> humans) {
        CurGame.NumStudios = static_cast<std::uint8_t>(totals.size());
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = 0;
        for (int s : humans) CurGame.HumanFlags[s] = Flag::True;
        for (std::size_t i = 0; i < totals.size(); ++i)
            Players[static_cast<int>(i) + 1].StudioCash = Money(totals[i]);
    }
};

TEST_F(GameOver, TheWinnerNewsAndBackground) {
    struct Case {
        const char* name;
        std::vector<long long> totals;
        std::vector<int> humans;
        int winner;    // 0: nobody
        int shownFor;  // the studio the finished game is shown for
    } cases[] = {
        {"a person wins", {100, 900, 300}, {1, 2, 3}, 2, 2},
        {"a tie goes to the lower number", {500, 900, 900}, {1}, 2, 1},
        {"nobody above 0", {0, -5, 0}, {1, 3}, 0, 3},
        {"a computer studio wins", {10, 20, 700}, {1}, 3, 1},
        {"nobody plays", {10, 20}, {}, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case a game of its own, with a paper of its own.
        GameOverNewsDone = 0;
        std::filesystem::remove(test::DataDir() / "SavedGames" / "SG000" / "DailyFlix.dat");
        CurGame.GameOver = 0;
        Totals(c.totals, c.humans);
        CurPlayer = 1;
        const long long before = NewsItems();
        DeclareGameOver();
        EXPECT_EQ(CurGame.GameOver, -1);
        EXPECT_EQ(CurScreen, 109);
        EXPECT_EQ(CurGame.MenuBarReady, -1);
        // The end gives CurPlayer back: the rule that ended the game finishes on its studio.
        EXPECT_EQ(CurPlayer, 1);
        EXPECT_EQ(GameOverStudio(), c.shownFor);
        ShowFinishedGame();
        EXPECT_EQ(CurPlayer, c.shownFor);
        EXPECT_EQ(ScratchCyC, Money());
        ASSERT_EQ(NewsItems(), before + 1);
        const NewsRec item = ItemOnDisk(NewsFile::Headlines, NewsItems());
        EXPECT_EQ(item.Line2.trimmed(), "The Game Is Over!");
        EXPECT_EQ(item.Prominence, 1);
        if (c.winner > 0) {
            const std::string studio = "Studio " + std::to_string(c.winner);
            EXPECT_EQ(item.NewsType, 79);
            EXPECT_EQ(item.Studio, c.winner);
            EXPECT_EQ(item.Headline.trimmed(), "Owner " + std::to_string(c.winner) + " Wins!");
            EXPECT_EQ(item.Line3.trimmed(), studio);
            EXPECT_EQ(item.Story.trimmed(), "Cinevale Loves A Winner!");
        } else {
            EXPECT_EQ(item.NewsType, 87);
            EXPECT_EQ(item.Studio, CurGame.NumStudios);
            EXPECT_EQ(item.Headline.trimmed(), "Nobody Wins!");
            EXPECT_EQ(item.Line3.trimmed(), "");
            EXPECT_EQ(item.Story.trimmed(), "Cinevale Loves A Loser!");
        }
        const bool human = c.winner > 0 && CurGame.HumanFlags[c.winner] == -1;
        EXPECT_EQ(GameOverBackground(c.winner),
                  human ? DataPath + "\\PicDim\\offcD0" + std::to_string(c.winner) + ".bmp"
                        : DataPath + "\\MstPics\\DefaultD.jpg");
    }
    EXPECT_EQ(GameOverBackground(10).substr(DataPath.size()), "\\MstPics\\DefaultD.jpg");
}

TEST_F(GameOver, TheWinnersTotalIsInTheNews) {
    Totals({100, 2500000}, {1});
    Players[2].PersonalCash = Money(500000);
    DeclareGameOver();
    EXPECT_EQ(ItemOnDisk(NewsFile::Headlines, NewsItems()).Line4.trimmed(),
              "Wins With Total Assets Of $3,000,000");
}

TEST_F(GameOver, ASecondEndWritesNoSecondNewsAndEntersNoStudioTwice) {
    Totals({100, 900, 300}, {1, 2, 3});
    DeclareGameOver();
    EXPECT_EQ(PlacesTaken(), 3) << "every person's studio";
    EXPECT_EQ(papers, 1);
    const long long items = NewsItems();
    // A rule ends the game again (or the player chooses the end once more).
    CurPlayer = 1;
    CurGame.GameOver = Flag::True;
    DeclareGameOver();
    EXPECT_EQ(NewsItems(), items);
    EXPECT_EQ(papers, 1);
    EXPECT_EQ(PlacesTaken(), 3);
    EXPECT_EQ(CurScreen, 109);
}

// Fault: a finished game loaded wrote its end's item ("... Wins! The Game Is Over!") into its
// paper again, once a load, and a save after it kept each; the menu's End Game after the paper
// was closed by Escape (which clears the program's own mark) did the same.
TEST_F(GameOver, TheEndIsAnnouncedOnceAGameWhicheverRoadShowsItsScreenAgain) {
    Totals({100, 900, 300}, {1, 3});
    CurGame.GameMonth[1] = 4;
    DeclareGameOver();
    ASSERT_EQ(papers, 1);
    const long long items = NewsItems();
    ASSERT_EQ(ItemOnDisk(NewsFile::Headlines, items).NewsType, 79);
    // Items of the end's month written after it (the hall of fame's, a last bankruptcy's) and
    // the program's mark cleared, as a game's start and the paper's Escape leave it.
    ClearNewsRec();
    CurNews.NewsType = 82;
    WriteNewsRec();
    const struct {
        const char* name;
        void (*shows)();
    } roads[] = {
        {"a finished game loaded",
         [] {
             CurPlayer = 1;
             DeclareGameOver();
             ShowFinishedGame();
         }},
        {"the menu's End Game", [] { RouteMenuBarEntry(2); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.name);
        GameOverNewsDone = 0;
        road.shows();
        EXPECT_EQ(NewsItems(), items + 1);
        EXPECT_EQ(papers, 1);
        EXPECT_EQ(CurScreen, kGameOverScreen);
        EXPECT_EQ(CurPlayer, 3);
    }
    // A game that ends in a later month of its own paper, with no end item in that month, is
    // announced.
    CurGame.GameMonth[1] = 5;
    GameOverNewsDone = 0;
    DeclareGameOver();
    EXPECT_EQ(NewsItems(), items + 2);
    EXPECT_EQ(papers, 2);
}

// Fault: after two people's bankruptcies the game-over screen stood on the winner's office while
// the top bar named the other person's studio (the one whose turn drew it last), and a finished
// game loaded showed no studio name there at all.
TEST_F(GameOver, TheScreenItsTopBarAndTheFinishedGameAreOfOneStudio) {
    const PictureBox* bar = &WindowBoxes().StudioBack;
    std::vector<std::string> named;
    SetTextRecorder([&](const TextDrawCall& c) {
        if (c.box == bar) named.push_back(c.text);
    });
    struct Case {
        const char* name;
        std::vector<long long> totals;
        std::vector<int> humans;
        int shownFor;
    } cases[] = {
        {"the first person wins", {900, 100, 300}, {1, 3}, 1},
        {"the last person wins", {100, 200, 900}, {1, 3}, 3},
        {"a computer studio wins", {100, 900, 300}, {1, 3}, 3},
        {"nobody wins", {0, -5, 0}, {1, 3}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameOverNewsDone = 0;
        Totals(c.totals, c.humans);
        named.clear();
        CurPlayer = 2;
        Hooks.DeclareGameOver();
        EXPECT_EQ(CurPlayer, c.shownFor);
        EXPECT_EQ(named, std::vector<std::string>{"Studio " + std::to_string(c.shownFor)});
        EXPECT_TRUE(bar->Visible());
        const int winner = c.totals[0] == 900   ? 1
                           : c.totals[1] == 900 ? 2
                           : c.totals[2] == 900 ? 3
                                                : 0;
        // The office the screen stands on is the studio's whose name the bar shows, or no one's.
        const std::string background = GameOverBackground(winner);
        EXPECT_TRUE(background.ends_with("DefaultD.jpg") ||
                    background.ends_with("offcD0" + std::to_string(c.shownFor) + ".bmp"))
            << background;
    }
    SetTextRecorder({});
}

TEST_F(GameOver, OnlyTheRecordEntriesOfTheMenuBarStayAsTheyWere) {
    for (int e = 0; e <= 25; ++e) MenuItems(e).Enabled = -1;
    MenuItems(2).Enabled = 0;
    Totals({1}, {1});
    DeclareGameOver();
    for (int e = 0; e <= 25; ++e) {
        const bool kept = e == 7 || e == 11 || e == 14 || e == 16 || e == 17 || e == 23 || e == 25;
        EXPECT_EQ(MenuItems(e).Enabled, e == 2 || kept ? -1 : 0) << e;
    }
}

TEST_F(GameOver, TheScreensItems) {
    Totals({1}, {1});
    CurPlayer = 1;
    Players[1].StyleColors[4] = 0x00AA00;
    CurGame.ItemColorYellow = 0x00FFFF;
    DrawGameOverScreen();
    struct Row {
        int item;
        const char* caption;
        const char* value;
        int sprite;
    } rows[] = {
        // item  caption                                     value            sprite
        {23, "You may return to this screen", "", -1},
        {24, "by clicking X in the upper left corner.", "", -1},
        {26, "Save Game", "", 23},
        {28, "", "Exit Game", 23},
        {30, "Print HTML File", "And Exit Game", 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const ScreenItem& it = ScreenItems[r.item];
        EXPECT_EQ(it.Caption1.trimmed(), r.caption);
        EXPECT_EQ(it.ValueText.trimmed(), r.value);
        EXPECT_EQ(it.Sprite1Type, r.sprite);
        EXPECT_EQ(it.IsShown, -1);
    }
    EXPECT_EQ(ScreenItems[23].Heading, -1);
    EXPECT_EQ(ScreenItems[23].Caption1Colour, 0x00AA00);
    EXPECT_EQ(ScreenItems[26].Caption1Colour, 0x00FFFF);
    for (int k : {1, 10, 22, 25, 27, 29}) {
        EXPECT_EQ(ScreenItems[k].Caption1.trimmed(), "") << k;
        EXPECT_EQ(ScreenItems[k].Sprite1Type, -1) << k;
    }
    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 1);
    EXPECT_EQ(L.ColRows[1], 30);
    EXPECT_EQ(L.ColLeft[1], 350);  // a 1024-pixel screen
    EXPECT_EQ(L.ColRight[1], 650);
    EXPECT_EQ(L.Cap1Left[1], 350 + ColumnMargin);
    EXPECT_EQ(L.Cap1Right[1], L.Cap1Left[1] + 200 - ColumnMargin);  // 50 + 300 / 2
    EXPECT_EQ(L.Sprite1X[1], L.Cap1Right[1]);
    EXPECT_EQ(L.ValueLeft[1], L.Sprite1X[1] + ColumnMargin);
    EXPECT_EQ(L.ValueRight[1], L.ValueLeft[1] + 200 - ColumnMargin);
}

TEST_F(GameOver, SaveGameRedrawsTheScreenWithoutItsCodeAndABlankRowOnlyRedraws) {
    Totals({1, 2}, {1});
    CurGame.GameRunning = Flag::True;
    int saves = 0;
    Hooks.ShowSaveForm = [&] { ++saves; };
    CurScreen = 109;
    CurItem = 5;
    GameOverScreenClick();
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(saves, 0);
    CurItem = 26;
    UserChoice = 7;
    GameOverScreenClick();
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(CurScreen, -1) << "the menu-bar entry 2 brings the working screen back";
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ScreenItems[26].Caption1.trimmed(), "Save Game");
    EXPECT_EQ(CurGame.GameRunning, -1);
}

// Fault: the game's end went through every studio and left CurPlayer on the last person's, and
// the rule that had ended it went on for that studio: the release check read its next film from
// that studio's slots, and the ledger's step wrote its film and cash there.
TEST_F(GameOver, EveryRoadToTheEndGivesItsStudioBackAndTheFinishedGameIsThePersons) {
    struct Road {
        const char* name;
        int studio;  // whose step ends the game
        void (*ends)();
    } roads[] = {
        {"a computer studio's film reaches the release goal", 2,
         [] {
             CurGame.GoalWinOn = Flag::True;
             CurGame.GameLength = 1;  // 25 films
             Players[2].PremiereCount = 25;
             CheckReleaseGoal();
         }},
        {"the game's length in April, in the month step", 2,
         [] {
             CurGame.GameLength = 9;  // 10 years
             CurGame.GameMonth[1] = 4;
             CurGame.YearsPlayed = 10;
             CheckGameLengthWin();
         }},
        {"the first person's bankruptcy, the other already out", 1,
         [] {
             CurGame.SingleHuman = Flag::True;
             CurGame.Difficulty = 1;
             Players[1].StudioCash = Money(-5);
             Players[1].BankruptcyStage = 2;
             DeductMonthlyExpense();
         }},
        {"the first person's last debt stage, the other already out", 1,
         [] {
             CurGame.SingleHuman = Flag::True;
             Players[1].PersonalCash = Money(-5);
             Players[1].DebtStage = 5;
             CheckPersonalCash();
         }},
        {"a computer studio's posting past the ledger's last year", 2,
         [] {
             CurGame.YearsPlayed = 99;
             Money grant(10);
             PostLedgerEntry(Ledger::CashGrant, grant);
         }},
    };
    const GameRec game = CurGame;
    const auto players = Players;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        CurGame = game;
        Players = players;
        Totals({100, 900, 300}, {1, 3});
        CurPlayer = road.studio;
        road.ends();
        EXPECT_EQ(CurGame.GameOver, Flag::True);
        EXPECT_EQ(CurScreen, 109);
        EXPECT_EQ(CurPlayer, road.studio) << "the step that ended the game finishes on its studio";
        // The turn that stops at the game-over screen hands the finished game to the person.
        ShowFinishedGame();
        EXPECT_EQ(CurPlayer, 3);
    }

    // The menu's End Game, chosen by the first person: the game is the last person's to look
    // through, as its screen is drawn for.
    CurGame = game;
    Totals({100, 900, 300}, {1, 3});
    CurPlayer = 1;
    Hooks.DeclareGameOver();
    EXPECT_EQ(CurGame.GameOver, Flag::True);
    EXPECT_EQ(CurPlayer, 3);
}

// Fault: the menu's End Game chosen on the project screen left the project list up over the
// game-over screen, and a click on a row opened the finished game's film with its pages; on the
// sources screen the price label that buys the source shown stayed up too.
TEST_F(GameOver, TheMenusEndGameLeavesNoListOrPriceLabelOverItsScreen) {
    Totals({100, 900, 300}, {1, 3});
    PictureBox& list = WindowBoxes().ProjList;
    Hooks.ProjList = &list;
    for (const int screen : {3, 5}) {
        SCOPED_TRACE(screen);
        CurGame.GameOver = 0;
        CurPlayer = 1;
        CurScreen = static_cast<std::int16_t>(screen);
        list.SetVisible(screen == 3);
        SrcAmtLabel.Visible = screen == 5;
        RouteMenuBarEntry(2);
        EXPECT_EQ(CurScreen, kGameOverScreen);
        EXPECT_FALSE(list.Visible());
        EXPECT_FALSE(SrcAmtLabel.Visible);
    }
}

// The game of two studios, one a person's, from a December with nine years played: the year
// end, then January to April, where the game of ten years ends. Returns the months stepped.
int PlayToTheEnd() {
    GameRec& g = CurGame;
    g.NumStudios = 2;
    for (int s = 1; s <= 10; ++s) g.HumanFlags[s] = 0;
    g.HumanFlags[1] = Flag::True;
    g.GameLength = 9;
    g.GameMonth[1] = 12;
    g.GameMonth[2] = 120;
    g.YearsPlayed = 9;
    g.GameYear = 2009;
    g.StudioAIMode = 3;
    g.Difficulty = 1;
    g.MonthlyExpense[1] = Money(10000000);
    g.GameId = Money(987654321);
    g.TurnIndex = 1;
    CurPlayer = 1;
    Players[1].StudioCash = Money(900000000);
    Players[2].StudioCash = Money(800000000);
    int months = 0;
    while (g.GameOver != Flag::True && months < 12) {
        EndGameTurn();
        ++months;
    }
    return months;
}

TEST_F(GameOver, AHeadlessGameOfTenYearsEndsInAprilAndAgainTheSame) {
    TurnPhases.StartHumanTurn = nullptr;
    TurnPhases.RenewSourcePool = nullptr;
    TurnPhases.TalentRetiringCheck = nullptr;
    TurnPhases.CheckTalentDies = nullptr;
    const auto folder = test::DataDir() / "SavedGames" / "SG000";
    // Both runs start from the same game.
    const GameRec game = CurGame;
    const auto players = Players;
    const auto studios = Studios;
    std::vector<std::string> news, hall;
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        CurGame = game;
        Players = players;
        Studios = studios;
        ResetAgenda();
        SeedRandom(4242);
        GameOverNewsDone = 0;
        CurGame.GameOver = 0;
        std::filesystem::remove(folder / "DailyFlix.dat");
        std::filesystem::remove(test::DataDir() / "MstFiles" / "famehall.dat");
        EXPECT_EQ(PlayToTheEnd(), 4);
        EXPECT_EQ(CurGame.GameMonth[1], 4);
        EXPECT_EQ(CurGame.YearsPlayed, 10);
        EXPECT_EQ(CurScreen, 109);
        const NewsRec last = ItemOnDisk(NewsFile::Headlines, NewsItems());
        EXPECT_EQ(last.NewsType, 79);
        EXPECT_EQ(last.Studio, 1);
        EXPECT_EQ(PlacesTaken(), 1) << "the person's studio";
        news.push_back(test::ReadNativeFile(folder / "DailyFlix.dat"));
        hall.push_back(test::ReadNativeFile(test::DataDir() / "MstFiles" / "famehall.dat"));
    }
    EXPECT_EQ(news[0], news[1]);
    EXPECT_EQ(hall[0], hall[1]);
}

}  // namespace
}  // namespace velmora
