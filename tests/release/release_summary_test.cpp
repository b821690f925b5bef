// The release summary page: the items of a theatrical and a straight-to-DVD film, the notice
// of a stored result and its three frames, the role lines and star strips, the vault's
// read-only form, the toggles and the answers, and the office picture behind the page.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/converter_fixture.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "platform/picture_box.h"
#include "release/premiere.h"
#include "release/release_summary.h"
#include "ui/player_style.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::g;

// Builds a film whose figures agree: 12,000,000 + 3,000,000 + 2,000,000 + 500,000 = 17,500,000. A
// screen count of 0 makes it a straight-to-DVD film.
ProjectRec Film(int screens) {
    ProjectRec p;
    p.Title = "Harbour Lights";
    p.WritingCredit = "Ada Quill";
    p.Screens = static_cast<std::int16_t>(screens);
    p.NegativeCost = Money(12000000);
    p.DomesticPA = Money(3000000);
    p.ForeignPA = Money(2000000);
    p.OtherCost = Money(500000);
    p.TotalCost = Money(17500000);
    // The empty first name fills index 0, so roles 1-12 can index the list directly.
    const char* names[13] = {"",          "Lena Marsh", "Otto Brand", "Ivy Cole",  "Sam Reed",
                             "Tia Vale",  "Rex Dunn",   "Mae Lowe",   "Cal Ford",  "Una Pike",
                             "Ned Hale",  "Dora Finch", "Paul Stone"};
    for (int r = 1; r <= 12; ++r) {
        p.RoleTalentName[r] = names[r];
        p.RoleTalentId[r] = static_cast<std::int16_t>(100 + r);
    }
    // There are 13 ratings for 12 named roles; the thirteenth belongs to the screenplay, whose
    // name comes from the writing credit.
    for (int k = 1; k <= 13; ++k) p.Ratings[k] = 50;
    // Runs through 2, 3, 4, 5, 1 and round again, so neighbouring strips differ and a shift by one
    // item is noticed.
    for (int k = 1; k <= 9; ++k) p.Performance[k] = static_cast<std::int16_t>(1 + k % 5);
    return p;
}

std::string Caption(int k) {
    return ItemText(ScreenItems[k].Caption1);
}
std::string Value(int k) {
    return ItemText(ScreenItems[k].ValueText);
}

// Starts each test on the summary page with a theatrical film, delay and sound on and no stored
// result. Tests change only what they need before drawing.
struct ReleaseSummaryTest : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenConverterDicts({}, 2200);
        CurGame.HumanFlags[1] = Flag::True;
        // The page shows the number of the coming release, one more than this count and with a
        // thousands separator: 1,235.
        Players[1].PremiereCount = 1234;
        CurGame.DelayOn = Flag::True;
        SoundOn = -1;
        FreshResultFlag = -1;
        CurProject = Film(12);
        CurScreen = 113;
    }
    // Stands in for a mouse click: the handler takes the item from CurItem, so that must be set
    // first.
    static void Press(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ReleaseSummaryClick();
    }
};

// One table serves both kinds of film. An empty text means the item must be hidden, as with the
// question in items 26-28, which a DVD film lacks; its item 30 reads Continue instead. Buttons are
// compared for the theatrical film only.
TEST_F(ReleaseSummaryTest, TheatricalAndStraightToDvdLeftColumns) {
    struct Row {
        int item;
        std::string theatrical, dvd;
        int button;  // theatrical film's button, -1 none
    };
    const std::vector<Row> rows = {
        {1, g(1270), "Straight To DVD", -1},
        {2, g(2008) + "1,235", "Release #1,235", -1},
        {3, "Harbour Lights", "Harbour Lights", -1},
        {7, g(1111), g(1111), -1},
        {11, g(600), g(600), -1},
        {21, "Box Office Amount Display", "Box Office Amount Display", -1},
        {22, "Delay Is On", "Delay Is On", 20},
        {26, g(2010), "", -1},
        {27, g(2011), "", 20},
        {28, g(267), "", 23},
        {30, g(268), "Continue", 23},
    };
    for (int screens : {12, 0}) {
        CurProject = Film(screens);
        DrawReleaseSummary();
        // Stops the test if drawing failed, since the item checks would then say nothing useful.
        ASSERT_EQ(DrawFailed, 0);
        for (const Row& r : rows) {
            SCOPED_TRACE("screens " + std::to_string(screens) + ", item " + std::to_string(r.item));
            const std::string& want = screens ? r.theatrical : r.dvd;
            EXPECT_EQ(Caption(r.item), want);
            EXPECT_EQ(ScreenItems[r.item].IsShown, want.empty() ? 0 : -1);
            if (screens) {
                EXPECT_EQ(ScreenItems[r.item].Sprite1Type, r.button);
            }
        }
    }
    // From here on the page is that of the DVD film, which the loop drew last. The cost lines,
    // colours and delay setting are thus checked on that form.
    EXPECT_EQ(Value(7), "$12,000,000");
    EXPECT_EQ(Value(11), "$17,500,000");
    EXPECT_EQ(ScreenItems[11].ValueColour, AccentTextColor());
    EXPECT_EQ(ScreenItems[3].Caption1Colour, ItemTextColor());
    EXPECT_EQ(ScreenItems[1].Caption1Colour, BrightTextColor());
    EXPECT_EQ(Value(22), g(267));
    EXPECT_EQ(ScreenItems[22].HelpNo, 525);
}

// A FreshResultFlag of 0 stands for a stored result and brings up the notice in items 14-17 with
// its frames; -1 leaves both out.
TEST_F(ReleaseSummaryTest, AStoredResultShowsTheNoticeInThreeFrames) {
    auto frames = [] {
        const double w = ScrWidth;
        // The edges scale with the screen width and are rounded half to even. At a width of 1024
        // the inner frame runs from 390 to 645, and the next two lie 3 and 6 pixels further out,
        // at 387-648 and 384-651.
        const int l = static_cast<int>(RoundHalfEven(w * 390 / 1024));
        const int r = static_cast<int>(RoundHalfEven(w * 645 / 1024));
        const int t = 13 * LineHeight, b = 19 * LineHeight;
        return std::vector<BevelBoxRec>{
            {Int16(l), Int16(t), Int16(r), Int16(b), Int16(4), Int16(1)},
            {Int16(l - 3), Int16(t - 3), Int16(r + 3), Int16(b + 3), Int16(5), Int16(1)},
            {Int16(l - 6), Int16(t - 6), Int16(r + 6), Int16(b + 6), Int16(4), Int16(1)}};
    };
    // Every line of the three frames is on the panel in its colour.
    auto framed = [&] {
        for (const BevelBoxRec& f : frames()) {
            // BevelBoxLines() works from the global BevelBox, so the frame has to be put there
            // first. The starting point of each line is sampled, not its whole length.
            BevelBox = f;
            for (const BevelLine& line : BevelBoxLines())
                if (mb0->Point(line.x1, line.y1) != line.colour) return false;
        }
        return true;
    };
    FreshResultFlag = 0;
    DrawReleaseSummary();
    EXPECT_EQ(Caption(14), "THIS MOVIE HAS");
    EXPECT_EQ(Caption(15), "ALREADY BEEN RELEASED");
    EXPECT_EQ(Caption(16), "Box Office Result");
    EXPECT_EQ(Caption(17), "Will Always Be The Same");
    for (int k = 14; k <= 17; ++k) EXPECT_EQ(ScreenItems[k].Caption1Colour, BrightTextColor());
    EXPECT_EQ(ScreenItems[14].HasHelp, -1);
    EXPECT_EQ(ScreenItems[14].HelpNo, 527);
    EXPECT_TRUE(framed());

    // The panel is wiped so that frames from the first drawing cannot be mistaken for new ones.
    mb0->Cls();
    FreshResultFlag = -1;
    DrawReleaseSummary();
    for (int k = 13; k <= 17; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_FALSE(framed());
}

// A role without talent leaves its line empty and the others stay put: role 2 hides item 44 while
// role 3 remains at 45. Roles 1-10 use items 43-52, the director 34, the producer 40 and the
// screenplay 37.
TEST_F(ReleaseSummaryTest, RolesKeepTheirLinesAndStarsFollowTheBrackets) {
    ProjectRec& p = CurProject;
    p.RoleTalentId[2] = 0;
    // The ratings sit on bracket edges of 20 points: 20 gives one star and 21 two, 80 gives four
    // and 81 five. A rating of 0 still gets one star.
    const std::vector<std::pair<int, int>> brackets = {{1, 20},  {3, 21},   {4, 80}, {5, 81},
                                                       {11, 0}, {12, 100}, {13, 41}};
    for (auto [role, rating] : brackets) p.Ratings[role] = static_cast<std::int16_t>(rating);
    DrawReleaseSummary();
    EXPECT_EQ(Caption(34), "Dora Finch");
    EXPECT_EQ(Caption(37), "Ada Quill");
    EXPECT_EQ(Caption(40), "Paul Stone");
    EXPECT_EQ(ScreenItems[44].IsShown, 0);
    EXPECT_EQ(Caption(45), "Ivy Cole");
    EXPECT_EQ(Caption(52), "Ned Hale");
    const std::vector<std::pair<int, int>> stars = {{43, 1}, {45, 2}, {46, 4}, {47, 5},
                                                    {34, 1}, {40, 5}, {37, 3}};
    for (auto [item, n] : stars) {
        // The sprite type doubles as the number of stars in the strip.
        EXPECT_EQ(ScreenItems[item].Sprite1Type, n) << item;
        EXPECT_EQ(ScreenItems[item].Sprite1Size, 12) << item;
    }
    // Items 54-62 take the performance value as the star count without any brackets: k = 4 gives 5
    // stars at item 57.
    for (int k = 1; k <= 9; ++k) EXPECT_EQ(ScreenItems[53 + k].Sprite1Type, 1 + k % 5) << k;
    EXPECT_EQ(Caption(58), g(556));
    EXPECT_EQ(Caption(62), g(625));
}

// On screen 17 the page keeps the title, costs and cast but hides the headings, toggles and
// answers. The stored-result flag goes in as 0 and comes out as -1, so the notice in item 14 stays
// away too.
TEST_F(ReleaseSummaryTest, TheVaultShowsTheFilmReadOnly) {
    CurScreen = 17;
    FreshResultFlag = 0;
    ShowReleaseSummary();
    EXPECT_EQ(FreshResultFlag, -1);
    for (int k : {1, 2, 14, 21, 22, 26, 27, 28, 30}) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    EXPECT_EQ(Caption(3), "Harbour Lights");
    EXPECT_EQ(Value(8), "$3,000,000");
    EXPECT_EQ(Caption(43), "Lena Marsh");
    EXPECT_EQ(CurScreen, 17);
}

// A toggle changes the running setting and the game record's copy together, then redraws the item
// with its new text. Pressing a star strip leaves the page open.
TEST_F(ReleaseSummaryTest, TogglesRedrawAndAnswersCloseThePage) {
    DrawReleaseSummary();
    Press(22);
    EXPECT_EQ(CurGame.DelayOn, 0);
    EXPECT_EQ(DisplayDelayOn, 0);
    EXPECT_EQ(Value(22), g(268));
    Press(27);
    EXPECT_EQ(SoundOn, 0);
    EXPECT_EQ(CurGame.SoundOn, 0);
    EXPECT_EQ(Value(27), g(2013));
    Press(45);  // a star strip
    EXPECT_EQ(CurScreen, 113);

    struct Answer {
        int screens, item, flag;
    };
    // Item 28 answers with -1 and item 30 with 0, for either kind of film. The 99 set before each
    // press is neither, so an answer that was not stored is noticed.
    for (const Answer& a : {Answer{12, 28, -1}, Answer{12, 30, 0}, Answer{0, 30, 0}}) {
        CurProject = Film(a.screens);
        // Needed in every round because the previous answer closed the page by setting the screen
        // to -1.
        CurScreen = 113;
        EventFlag = 99;
        DrawReleaseSummary();
        Press(a.item);
        EXPECT_EQ(EventFlag, a.flag) << a.item;
        EXPECT_EQ(CurScreen, -1);
    }
    // The delay chosen holds at the next premiere's page.
    CurScreen = 113;
    DrawReleaseSummary();
    EXPECT_EQ(DisplayDelayOn, 0);
}

// The current player is 2, but the picture shown is that of player 3, the first one flagged as
// human once player 1 is switched off. The number in the file name, 03, is that player's.
TEST_F(ReleaseSummaryTest, AComputerStudioShowsTheFirstPersonsOffice) {
    PictureBox office("office", 40, 30);
    office.SetAutoRedraw(true);
    office.SetBackColor(RGB(10, 200, 30));
    office.Cls();
    // The folder must exist before the bitmap is saved into it.
    std::filesystem::create_directories(test::DataDir() / "PicDim");
    ASSERT_TRUE(office.SaveImageBmp(DataPath + "\\PicDim\\offcD03.bmp"));
    CurGame.HumanFlags[1] = Flag::False;
    CurGame.HumanFlags[3] = Flag::True;
    CurPlayer = 2;
    ShowReleaseSummary();
    // The saved picture is one flat colour, so a single pixel near the corner is enough to
    // recognise it.
    EXPECT_EQ(mb0->GetPicture().Pixel(2, 2), RGB(10, 200, 30));
}

}  // namespace
}  // namespace velmora
