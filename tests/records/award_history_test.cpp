// The award history screen: the year it opens on around a later year's March ceremony and in
// the first year, a studio click keeping the winners, six studios, a studio text of "0", the
// speech with and without, a winner place no ceremony gives, no human studio, and the statues
// drawn again after a pop-up closes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/gfx_fixtures.h"
#include "records/award_history.h"
#include "records/reports_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::kViewer;

struct AwardHistory : test::ReportsFixture {
    void SetUp() override {
        ReportsFixture::SetUp();
        CurScreen = 16;
        CurGame.NumStudios = 3;
        CurGame.FirstYears[0] = 1990;
        CurGame.HumanFlags[2] = Flag::True;
        // Year 1: Harbour Films' "Tides" wins Best Picture, Ada wins Best Director from place 2.
        ClearAwardRec();
        CurAward.NomTitle(1, 1) = "Tides";
        CurAward.NomStudioName(1, 1) = "Harbour Films";
        CurAward.Winner[1] = 1;
        CurAward.NomCredit(2, 2) = "Ada Brandt";
        CurAward.NomTitle(2, 2) = "Lanterns";
        CurAward.NomStudioName(2, 2) = "Northstar Pictures";
        CurAward.Winner[2] = 2;
        CurAward.Winner[3] = 9;  // no ceremony gives place 9: place 1 is shown
        CurAward.NomCredit(3, 1) = "Leo Marsh";
        WriteAwardDB(1);
        // Year 2: another picture, with a speech.
        ClearAwardRec();
        CurAward.NomTitle(1, 3) = "Second Wind";
        CurAward.NomStudioName(1, 3) = "0";
        CurAward.Winner[1] = 3;
        CurAward.AcceptanceSpeech = "Thank you all & goodnight.";
        WriteAwardDB(2);
        StudioRec& st = Studios[2];
        st.Nominations(1, 1) = 2;
        st.AwardsWon(1, 1) = 1;
        st.Nominations(2, 4) = 3;
        st.TotalNominations = 5;
        st.TotalAwards = 1;
        Studios[1].Nominations(1, 2) = 4;
        Studios[1].TotalNominations = 4;
    }
    static void At(int yearsPlayed, int month) {
        CurGame.YearsPlayed = static_cast<std::int16_t>(yearsPlayed);
        CurGame.GameYear = static_cast<std::int16_t>(1990 + yearsPlayed);
        CurGame.GameMonth[1] = static_cast<std::int16_t>(month);
    }
};

TEST_F(AwardHistory, TheFirstYearShowsNothingYet) {
    At(0, 7);
    OpenAwardHistory();
    EXPECT_EQ(C1(1), "Velmora Awards");
    EXPECT_EQ(ScreenItems[1].Caption1Colour, kViewer[4]);
    EXPECT_EQ(V(3), "None");
    EXPECT_EQ(ScreenItems[3].Sprite1Type, -1);
    EXPECT_EQ(AwardHistStudio, 2);
    EXPECT_EQ(C1(18), "Nominations (Statues)");
    EXPECT_EQ(C1(19), "Best Picture");
    EXPECT_EQ(V(19), "");
    EXPECT_EQ(V(29), "");
    EXPECT_EQ(V(30), "");
    EXPECT_EQ(C1(32), "Best Picture");
    EXPECT_EQ(C1(33), "");
    EXPECT_EQ(C1(34), "");  // the emptied record's studio "0"
    EXPECT_EQ(C1(81), "Best Screenplay Adaptation");
    EXPECT_EQ(C1(55), "");
}

TEST_F(AwardHistory, AroundALaterYearsMarchCeremony) {
    At(2, 2);  // February of the third year: the first year's winners
    OpenAwardHistory();
    EXPECT_EQ(V(3), "1990");
    EXPECT_EQ(ScreenItems[3].Sprite1Type, 18);
    EXPECT_EQ(C1(18), "1990 Nominations (Statues)");
    EXPECT_EQ(V(19), "2 " + DictMark441 + "1" + DictMark442);
    EXPECT_EQ(V(29), "5");
    EXPECT_EQ(V(30), "1");
    EXPECT_EQ(C1(33), "Tides");
    EXPECT_EQ(C1(34), "Harbour Films");
    EXPECT_EQ(ScreenItems[33].Heading, -1);
    EXPECT_EQ(C1(39), "Ada Brandt");
    EXPECT_EQ(C1(40), "Lanterns");
    EXPECT_EQ(C1(41), "Northstar Pictures");
    EXPECT_EQ(C1(45), "Leo Marsh");
    EXPECT_EQ(C1(55), "");  // no speech
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");

    At(2, 3);  // March: the second year, its results not shown until April
    OpenAwardHistory();
    EXPECT_EQ(V(3), "1991");
    EXPECT_EQ(AwardHistRecNo, 1);
    EXPECT_EQ(V(19), "2 " + DictMark441 + "1" + DictMark442);  // the counts of the year read
    EXPECT_EQ(C1(33), "");
    EXPECT_EQ(V(29), "");

    At(2, 4);
    std::vector<TextDrawCall> speech;
    SetTextRecorder([&](const TextDrawCall& c) {
        if (c.text.find("goodnight") != std::string::npos) speech.push_back(c);
    });
    OpenAwardHistory();
    SetTextRecorder({});
    ASSERT_FALSE(speech.empty());  // its shadow first when the style asks for one
    EXPECT_EQ(speech.back().rect.top, 383);
    EXPECT_EQ(speech.back().flags & DT_WORDBREAK, DT_WORDBREAK);
    EXPECT_EQ(V(3), "1991");
    EXPECT_EQ(AwardHistRecNo, 2);
    EXPECT_EQ(C1(33), "Second Wind");
    EXPECT_EQ(C1(34), "");  // a studio text beginning with "0"
    EXPECT_EQ(V(22), "3 " + DictMark441 + "0" + DictMark442);
    EXPECT_EQ(V(29), "5");
    EXPECT_EQ(C1(55), "BEST PICTURE ACCEPTANCE SPEECH");
    EXPECT_EQ(ScreenItems[55].Caption1Align, 1);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "Thank you all & goodnight.");
    EXPECT_EQ(ScreenLayout.BlockLeft, 330);
    EXPECT_EQ(ScreenLayout.BlockTop, 383);  // 501 x 382 / 500
}

TEST_F(AwardHistory, AStudioClickKeepsTheYearAndTheWinners) {
    At(2, 6);
    CurGame.NumStudios = 6;
    OpenAwardHistory();
    ASSERT_EQ(C1(33), "Second Wind");
    EXPECT_EQ(ScreenItems[7].Sprite1Type, 26);
    EXPECT_EQ(ScreenItems[6].Sprite1Type, 23);
    for (int k = 12; k <= 16; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    CurItem = 6;  // Northstar Pictures
    AwardHistoryClick();
    EXPECT_EQ(AwardHistStudio, 1);
    EXPECT_EQ(ScreenItems[6].Sprite1Type, 26);
    EXPECT_EQ(C1(17), "Northstar Pictures");
    EXPECT_EQ(V(29), "4");
    EXPECT_EQ(V(3), "1991");
    EXPECT_EQ(C1(33), "Second Wind");

    int opened = 0;
    Hooks.BuildPopUpPanel = [&] { ++opened; };
    CurItem = 3;
    AwardHistoryClick();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(PopUpKind, 70);
}

TEST_F(AwardHistory, WithoutAHumanStudioAValidEarlierStudioStays) {
    At(2, 6);
    CurGame.HumanFlags[2] = Flag::False;
    AwardHistStudio = 3;
    OpenAwardHistory();
    EXPECT_EQ(AwardHistStudio, 3);
    AwardHistStudio = 0;
    OpenAwardHistory();
    EXPECT_EQ(AwardHistStudio, 1);
    EXPECT_EQ(C1(17), "Northstar Pictures");
}

TEST_F(AwardHistory, TheStatuesComeBackAfterAPopUpCloses) {
    CurGame.AwardPicFile = "award.bmp";
    test::WritePicture("PicOther/award.bmp", 10, 10, [](int x, int) {
        return x < 5 ? RGB(255, 0, 255) : RGB(200, 170, 0);
    });
    At(2, 6);
    OpenAwardHistory();
    EXPECT_EQ(mb0->Point(310 + 7, 2 + 96 + 3), RGB(200, 170, 0));
    EXPECT_EQ(mb0->Point(980 + 7, 2 + 288 + 3), RGB(200, 170, 0));
    mb0->Cls();
    EXPECT_NE(mb0->Point(645 + 7, 2 + 3), RGB(200, 170, 0));
    Hooks.DrawAwardIconGrid();  // as the pop-up's closing asks on screen 16
    EXPECT_EQ(mb0->Point(645 + 7, 2 + 3), RGB(200, 170, 0));
    EXPECT_NE(mb0->Point(645 + 2, 2 + 3), RGB(255, 0, 255));
}

}  // namespace
}  // namespace velmora
