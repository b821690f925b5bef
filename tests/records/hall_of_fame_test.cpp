// The hall of fame: scoring a studio (the award years counted around April, no film, a total
// too large), entering it among the ten places (a full hall, ties, an empty hall, two people
// of one game, one game finished twice), and the screen (its item lists, colours, report and
// score-only modes, bullets, the amount in words and the clear).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/fame_hall.h"
#include "core/history_files.h"
#include "core/money_text.h"
#include "core/record_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/ledger.h"
#include "platform/files.h"
#include "records/hall_of_fame.h"
#include "records/reports_fixture.h"
#include "setup/master_files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::kViewer;

// The whole hall file as raw bytes, so a test can show that an entry or a refused clear left
// nothing in it changed. A file that cannot be opened gives an empty string.
std::string HallBytes() {
    std::ifstream in(test::DataDir() / "MstFiles" / "famehall.dat", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Each test begins with an empty hall file and a running game whose studios 1 and 2 belong to Ada
// Brandt and Mira Castell. The hall is global state held twice, in FameHall and in famehall.dat,
// so the helpers below move it between the two.
struct Hall : test::ReportsFixture {
    void SetUp() override {
        ReportsFixture::SetUp();
        CreateEmptyFameHallFile();
        CurScreen = 14;
        // Differs from the default game of Place, so a studio entered by Enter never shares a game
        // with the places prepared there, while Ada and Mira share this one.
        CurGame.GameId = Money(777);
        CurGame.YearsPlayed = 3;
        CurGame.GameMonth[1] = 6;
        for (int s = 1; s <= 2; ++s) {
            Players[s].FirstName = s == 1 ? "Ada" : "Mira";
            Players[s].MiddleName = "";
            Players[s].LastName = s == 1 ? "Brandt" : "Castell";
        }
    }
    // Place i of another game with a total.
    static void Place(int i, long long total, long long game = 1, const char* name = "Old Timer") {
        // Changes memory only: WriteHall has to follow before Enter or OpenHallOfFame is to work
        // with the place.
        FameHallRec& p = FameHall[i];
        p.PlayerName = name;
        p.StudioName = "Old Studio";
        p.GameId = Money(game);
        p.FameTotal = Money(total);
    }
    // Writes places 1 to 10 as records 1 to 10. FameHall[0] holds the candidate being scored and
    // is left out.
    static void WriteHall() {
        RecordFileScope file("\\MstFiles\\famehall.dat", kFameHallRecLen);
        for (int i = 1; i <= 10; ++i) PutRecord(file.number(), i, FameHall[i]);
    }
    // Enters studio s whose cash alone makes its total.
    static void Enter(int s, long long cash) {
        // EnterHallOfFame works for CurPlayer, so studio s is made current for the call and player
        // 1 is put back. The file is read again afterwards, so Total and Name tell what was stored
        // and not what the call left in memory.
        Players[s].StudioCash = Money(cash);
        CurPlayer = s;
        EnterHallOfFame();
        CurPlayer = 1;
        ReadFameHallFile();
    }
    // Money keeps four decimals in its raw value, so a raw 5000000 is 500 dollars. Cents are
    // dropped.
    static long long Total(int i) { return FameHall[i].FameTotal.raw() / 10000; }
    static std::string Name(int i) { return FameHall[i].PlayerName.trimmed(); }
};

// Nominations are added up over the award years already held, and the current year counts only
// from month 4. With three years played, month 3 adds years 1 and 2 (1 + 2 = 3 nominations, 2
// statues), and month 4 adds year 3 as well (6 and 3).
TEST_F(Hall, AwardYearsCountedAroundTheCeremonyNoFilmAndAnOverflow) {
    StudioRec& st = Studios[2];
    for (int y = 1; y <= 3; ++y) {
        st.Nominations(y, 2) = static_cast<std::int16_t>(y);  // 1, 2, 3
        st.AwardsWon(y, 5) = 1;
    }
    // The last three cases are the edges: a first year before its ceremony and a game of zero
    // years both give nothing, and 150 years still gives just the three years filled in above.
    struct Case {
        int years, month, nominations, statues;
    } const cases[] = {{3, 3, 3, 2}, {3, 4, 6, 3}, {1, 2, 0, 0}, {0, 9, 0, 0}, {150, 9, 6, 3}};
    // The studio to score is named here and not by CurPlayer, which stays 1: the candidate gets
    // Mira's name, and the viewer must be unchanged after the call.
    FameHallStudio = 2;
    for (const Case& c : cases) {
        CurGame.YearsPlayed = static_cast<std::int16_t>(c.years);
        CurGame.GameMonth[1] = static_cast<std::int16_t>(c.month);
        ScoreHallOfFameCandidate();
        EXPECT_EQ(FameHall[0].Nominations[2], c.nominations) << c.years << "/" << c.month;
        EXPECT_EQ(FameHall[0].Statues[5], c.statues) << c.years << "/" << c.month;
    }
    EXPECT_EQ(FameHall[0].RevenuePerFilm, Money());  // no film released
    EXPECT_EQ(CurPlayer, 1);
    EXPECT_EQ(Name(0), "Mira Castell");

    // The cash is 5 raw units below the largest Money, so adding the personal cash would pass the
    // limit. The total then becomes -1 instead of a wrapped sum.
    Players[2].StudioCash = Money::FromRaw(INT64_MAX - 5);
    Players[2].PersonalCash = Money(1000);
    ScoreHallOfFameCandidate();
    EXPECT_EQ(FameHall[0].FameTotal, Money(-1));
}

TEST_F(Hall, AFullHallAndACandidateNotAboveTheLastPlaceChangeNothing) {
    for (int i = 1; i <= 10; ++i) Place(i, 1000 - 50 * i);  // 950 ... 500
    WriteHall();
    const std::string before = HallBytes();
    // Equal to place 10, which is 1000 - 50 * 10 = 500: a candidate must be above the last place
    // of a full hall, so the file stays the same byte for byte.
    Enter(1, 500);
    EXPECT_EQ(HallBytes(), before);
    // One dollar more takes place 10, and place 9 keeps its 550.
    Enter(1, 501);
    EXPECT_EQ(Name(10), "Ada Brandt");
    EXPECT_EQ(Total(9), 550);
}

TEST_F(Hall, ATieGoesBelowAndAnEmptyHallTakesOnlyAPositiveTotal) {
    Place(1, 900);
    Place(2, 700);
    Place(3, 600);
    Place(4, 300);
    WriteHall();
    // Equal to place 3, so the new entry goes to place 4 and the 300 moves down to place 5.
    Enter(1, 600);
    EXPECT_EQ(Name(4), "Ada Brandt");
    EXPECT_EQ(Total(5), 300);

    CreateEmptyFameHallFile();
    const std::string empty = HallBytes();
    // A negative total is not entered even though all ten places are free; the 10 dollars below
    // take place 1.
    Enter(1, -10);
    EXPECT_EQ(HallBytes(), empty);
    Enter(1, 10);
    EXPECT_EQ(Name(1), "Ada Brandt");
    EXPECT_EQ(FameHall[1].GameId, Money(777));
}

TEST_F(Hall, TwoPeopleOfOneGameAndOneGameFinishedTwice) {
    Place(1, 900);
    Place(2, 100);
    WriteHall();
    Enter(1, 500);  // place 2
    Enter(2, 800);  // would rank above Ada, but her game holds place 2: below it
    EXPECT_EQ(Name(2), "Ada Brandt");
    EXPECT_EQ(Name(3), "Mira Castell");
    EXPECT_EQ(Total(4), 100);

    // Ada's game loaded again after its end and finished once more: a lower total changes
    // nothing, a higher one replaces her place.
    const std::string before = HallBytes();
    Enter(1, 400);
    EXPECT_EQ(HallBytes(), before);
    // Her old place 2 is removed and Mira's 800 moves up into it. The 850 would rank above Mira,
    // but an entry of the same game is not overtaken, so Ada lands on place 3 and the 100 stays on
    // place 4.
    Enter(1, 850);
    int ada = 0;
    for (int i = 1; i <= 10; ++i)
        if (Name(i) == "Ada Brandt") {
            // Still zero when her name is met for the first time; a second match would mean that
            // her old place was left in the hall.
            EXPECT_EQ(ada, 0) << "a second place at " << i;
            ada = i;
        }
    // Mira's place of the same game is passed over as before.
    EXPECT_EQ(ada, 3);
    EXPECT_EQ(Total(3), 850);
    EXPECT_EQ(Name(2), "Mira Castell");
    EXPECT_EQ(Total(4), 100);
}

// Place i has its name in item 3 * i and its total in the item after it: place 1 uses items 3 and
// 4, place 10 starts at item 30. Item 1 stands for the running game.
TEST_F(Hall, TheScreenShowsTheRunningGameAndThePlaces) {
    Place(1, 900, 1, "First Person");
    Place(2, -40, 2, "  ");  // only blanks: an empty place
    Place(3, 500, 3, "Third Person");
    // A loss for place 3 against a profit of 12 for the running game, so the colour of item 51
    // must change from kViewer[1] to kViewer[2] when that place is picked.
    FameHall[3].StudioNet = Money(-5);
    WriteHall();
    Players[1].StudioCash = Money(1234567);
    Studios[1].NetResult.Total = Money(12);
    OpenHallOfFame();
    EXPECT_EQ(C1(1), GetDictText(1601));
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 104);
    EXPECT_EQ(C1(3), "1" + DotMark + " First Person");
    EXPECT_EQ(ScreenItems[3].Caption1Align, 2);
    EXPECT_EQ(ScreenItems[3].Caption1Colour, kViewer[4]);
    EXPECT_EQ(ScreenItems[3].Sprite1Type, 103);
    EXPECT_EQ(C1(4), "$900");
    EXPECT_EQ(ScreenItems[4].Heading, -1);
    EXPECT_EQ(C1(6), GetDictText(1603));
    EXPECT_EQ(ScreenItems[6].Sprite1Type, -1);
    EXPECT_EQ(C1(7), "");
    EXPECT_EQ(C1(30), GetDictText(1603));
    for (int k : {2, 5, 32, 36, 90, 92}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(C1(33), "Ada Brandt");
    EXPECT_EQ(V(41), "$1,234,567");
    EXPECT_EQ(ScreenItems[51].ValueColour, kViewer[1]);
    EXPECT_EQ(ScreenItems[84].Caption1Colour, kViewer[1]);
    EXPECT_EQ(C1(93), "Clear Hall Of Fame");
    EXPECT_EQ(ScreenItems[88].Sprite1Type, 23);
    EXPECT_EQ(FameHallDollars, Money(1234567));

    // A click on a name picks its place, 9 / 3 = 3. The figures then belong to that place, and
    // sprite 104 moves from item 1 to item 9.
    CurItem = 9;  // place 3
    HallOfFameClick();
    EXPECT_EQ(FameHallPick, 3);
    EXPECT_EQ(ScreenItems[9].Sprite1Type, 104);
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 103);
    EXPECT_EQ(C1(33), "Third Person");
    EXPECT_EQ(ScreenItems[51].ValueColour, kViewer[2]);
    CurItem = 1;
    HallOfFameClick();
    EXPECT_EQ(FameHallPick, 0);

    const ScreenLayoutRec& L = ScreenLayout;
    EXPECT_EQ(L.ColumnCount, 3);
    EXPECT_EQ(L.ColRight[1], 280);
    EXPECT_EQ(L.ColLeft[2], 300);
    EXPECT_EQ(L.Cap1Right[1], 255);
    EXPECT_EQ(L.ValueRight[1], L.ValueLeft[1]);
    // The dividing line runs in the gap between column 1, ending at 280, and column 2, starting at
    // 300.
    EXPECT_EQ(L.LineX1[1], 285);
}

TEST_F(Hall, ATotalTooLargeAndTheAmountInWords) {
    Players[1].StudioCash = Money::FromRaw(12345678900LL);  // $1,234,567.89
    OpenHallOfFame();
    // Whole dollars only: the 89 cents are cut off and not rounded up, and the message below
    // spells out this amount.
    EXPECT_EQ(FameHallDollars, Money(1234567));
    test::ExpectMessage(AnsOk);
    CurItem = 88;
    HallOfFameClick();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    Money words = Money(1234567);
    EXPECT_EQ(test::ShownMessages()[0].text, AmountInWords(words) + " Dollars!");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbExclamation);

    Players[1].StudioCash = Money::FromRaw(INT64_MAX - 5);
    Players[1].PersonalCash = Money(1000);
    std::vector<std::string> texts;
    SetTextRecorder([&](const TextDrawCall& c) { texts.push_back(c.text); });
    OpenHallOfFame();
    // The recorder holds a reference to the local texts, so it is taken out before that vector
    // goes away.
    SetTextRecorder({});
    EXPECT_EQ(FameHall[0].FameTotal, Money(-1));
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Too Much Grand Total!"), texts.end());
}

TEST_F(Hall, ReportModeBuildsScoreOnlyModeDrawsNothing) {
    std::vector<std::string> texts;
    SetTextRecorder([&](const TextDrawCall& c) { texts.push_back(c.text); });
    // Must be set before the screen is opened: in this mode the candidate is scored into
    // FameHall[0], but no item is built and no text drawn.
    ScratchCyC = Money(kFameScoreOnly);
    OpenHallOfFame();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(C1(33), "");  // no items built
    EXPECT_EQ(Name(0), "Ada Brandt");
    // Back to zero, or the report below would still run in the score-only mode.
    ScratchCyC = Money();

    FameHallPick = 4;  // a place shown on the screen earlier does not reach the report
    ScratchCyE = Money(10103);
    // The report is for studio 2, so item 33 must name Mira, neither the viewer nor the picked
    // place 4. The pick itself is kept for the screen.
    CurPlayer = 2;
    UserChoice = 2;
    FillHallOfFameReportItems();
    CurPlayer = 1;
    SetTextRecorder({});
    ScratchCyE = Money();
    EXPECT_TRUE(texts.empty());
    EXPECT_EQ(C1(33), "Mira Castell");
    EXPECT_EQ(FameHallPick, 4);
}

TEST_F(Hall, ClearingAskedNoKeepsAnsweredYesEmptiesTheTenPlaces) {
    Place(1, 900);
    WriteHall();
    OpenHallOfFame();
    const std::string before = HallBytes();
    test::ExpectMessage(AnsNo);
    CurItem = 93;
    HallOfFameClick();
    EXPECT_EQ(HallBytes(), before);
    // The second button of a yes/no message is No, so accepting the default keeps the hall.
    EXPECT_EQ(test::ShownMessages().back().defaultButton(), MbDefaultButton2);
    EXPECT_EQ(test::ShownMessages().back().buttons(), MbYesNo);

    test::ExpectMessage(AnsYes);
    // CurItem is still 93, so this is a second click on the same button.
    HallOfFameClick();
    ReadFameHallFile();
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(Name(i).empty()) << i;
    // Clearing blanks the places but keeps ten records in the file, 3310 / 10 = 331 bytes each.
    EXPECT_EQ(HallBytes().size(), 3310u);
    // The items are built again by the click itself: place 1 shows the text of an empty place
    // without the screen being reopened.
    EXPECT_EQ(C1(3), GetDictText(1603));
}

}  // namespace
}  // namespace velmora
