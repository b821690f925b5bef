// The test-screen page: the items drawn for the first cut alone, an open edit with and without
// changes, eight cuts and the edit columns, the dividing lines and the help box; opening from
// the release display, creating an edit, the toggles and their marks, the chooser limits and
// the chosen values, the delay shown, authorizing, cancelling and Done.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/converter_fixture.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_values.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "projects/test_screen_page.h"
#include "release/release_display.h"
#include "ui/player_style.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_fixture.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::g;

constexpr int kSlot = 3;

// A finished film of 120 minutes, rated 2 with ending 3, screened at 40-46% (average 43%);
// `cuts` edits authorized, edit k of 100 + k minutes (1#4k), rating 3, ending 4 and scores 60 + k.
ProjectRec Film(int cuts = 0) {
    ProjectRec p;
    p.ProjectIdx = kSlot;
    p.Title = "Harbour Lights";
    p.Genre = 1;
    p.ReadyForRelease = true;
    p.EditRunningTime[0] = 120;
    p.EditFilmRating[0] = 2;
    p.EditStoryEnding[0] = 3;
    for (int grp = 0; grp <= 6; ++grp) p.EditTable1(grp, 0) = 40 + grp;
    p.EditTable1(0, 0) = 43;
    for (int k = 1; k <= cuts; ++k) {
        p.EditRunningTime[k] = 100 + k;
        p.EditFilmRating[k] = 3;
        p.EditStoryEnding[k] = 4;
        for (int grp = 0; grp <= 6; ++grp) p.EditTable1(grp, k) = 60 + k;
    }
    p.EditVersion = cuts;
    p.EditByte3 = cuts;
    for (int k = 1; k <= 7; ++k) p.StoryLevels[k] = 3;
    return p;
}

std::string Caption(int k, int j = 1) {
    const ScreenItem& it = ScreenItems[k];
    return ItemText(j == 1   ? it.Caption1
                    : j == 2 ? it.Caption2
                    : j == 3 ? it.Caption3
                             : it.Caption4);
}
std::string Value(int k) {
    return ItemText(ScreenItems[k].ValueText);
}
int Button(int k) {
    return ScreenItems[k].Sprite1Type;
}

struct TestScreenPageTest : test::ScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 10, 10);
    int chooserOpened = 0;
    int releaseDisplays = 0;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        Hooks.mb[1] = mb1.get();
        test::MakeSpriteSheet();
        // Game text n reads "G<n>" (up to the audience groups' 2128), player text n "Player
        // text <n>".
        test::OpenConverterDicts({}, 2200);
        test::MakeWorkingFolder();
        OpenProjectFile();
        CurGame.GameMonth[1] = 4;
        CurGame.GameYear = 2006;
        CurGame.EditFilmPicFile = "editfilm.jpg";
        Hooks.BuildPopUpPanel = [this] { ++chooserOpened; };
        Hooks.RefreshProjectList = [] {};
        CurProject = Film();
        CurScreen = 3;
        CurPage = 7;
    }
    void TearDown() override {
        Hooks.mb[1] = nullptr;
        test::ScreenFixture::TearDown();
    }

    void Open(const ProjectRec& p) {
        CurProject = p;
        CurScreen = 3;
        OpenTestScreenPage();
        Hooks.DrawReleaseDisplay = [this] { ++releaseDisplays; };
    }
    static void Press(int item) {
        CurItem = static_cast<std::int16_t>(item);
        TestScreenPageClick();
    }
    // The chooser of the last press answers `value`.
    static void Choose(int value) {
        PopUpValue = static_cast<std::int16_t>(value);
        ApplyPopUpChoice();
    }
    static ProjectRec Stored() {
        const ProjectRec kept = CurProject;
        ReadProjectRec(kSlot);
        const ProjectRec p = CurProject;
        CurProject = kept;
        return p;
    }
};

TEST_F(TestScreenPageTest, TheFirstCutAlone) {
    Open(Film());
    // item, caption 1, value, button
    struct Row {
        int item;
        std::string caption, value;
        int button;
    };
    const std::vector<Row> rows = {
        {2, "Test Screen / Edit History", "", -1},
        {3, "Create New Edit", "", 23},
        {4, "", "Original", -1},
        {5, "Running Time", "2#00", -1},
        {6, "Edit For Pace", "", -1},
        {11, "Edit For Language", "", -1},
        {12, "Edit For Violence", "", -1},
        {13, "Film Rating", "Player text 77", -1},
        {14, "Story Ending", g(653), -1},
        {16, "Authorize Edit And Test Screen", "", -1},
        {17, "", "", -1},
        {19, g(2119), "41%", -1},
        {24, g(2124), "46%", -1},
        {25, g(2128), "43%", -1},
        {27, "Release Delay", "None", -1},
        {30, "Release Version", "Original", -1},
        {91, "Done", "", 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(Caption(r.item), r.caption);
        EXPECT_EQ(Value(r.item), r.value);
        EXPECT_EQ(Button(r.item), r.button);
    }
    for (int k : {1, 15, 18, 26, 28, 29, 31, 33, 45, 48, 56, 61})
        EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    for (int k : {57, 60, 87, 90}) EXPECT_EQ(ScreenItems[k].IsShown, -1) << k;
    EXPECT_EQ(ScreenItems[2].Heading, -1);
    EXPECT_EQ(ScreenItems[2].HeadingWidth, ScrWidth);
    EXPECT_EQ(ScreenItems[3].HasHelp, -1);
    EXPECT_EQ(ScreenItems[3].HelpNo, 409);
    for (int k = 5; k <= 14; ++k) EXPECT_EQ(ScreenItems[k].ActionNo, k - 4) << k;
    EXPECT_EQ(ScreenItems[4].ValueAlign, 1);
    EXPECT_EQ(ScreenItems[25].ValueAlign, 1);
    EXPECT_EQ(ScreenItems[27].ValueAlign, 0);
    // No edit has a header, and only the first cut's border is drawn.
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(Caption(34, j), "");
        EXPECT_EQ(Caption(64, j), "");
    }
    EXPECT_EQ(ScreenLayout.LineX1[1], 0);
    EXPECT_EQ(ScreenLayout.LineX1[2], 370);
    EXPECT_EQ(ScreenLayout.LineX1[3], 0);
    // Colours: the title, the group scores and the average, the delay and version rows.
    EXPECT_EQ(ScreenItems[2].Caption1Colour, BrightTextColor());
    EXPECT_EQ(ScreenItems[19].ValueColour, AccentTextColor());
    EXPECT_EQ(ScreenItems[25].ValueColour, BrightTextColor());
    EXPECT_EQ(ScreenItems[27].Caption1Colour, ItemTextColor());
    EXPECT_EQ(ScreenItems[30].ValueColour, ItemTextColor());
    EXPECT_EQ(ScreenItems[5].Caption1Colour, MainTextColor());
    EXPECT_EQ(ScreenItems[91].Caption1Colour, BrightTextColor());
    // The help box under the columns (help 408 is missing here: the no-help text).
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), g(1269));
    EXPECT_EQ(ScreenLayout.BlockLeft, 375);
    EXPECT_EQ(ScreenLayout.BlockTop, 27 * LineHeight - 8);
    EXPECT_EQ(ScreenLayout.BlockRight, 900);
    EXPECT_EQ(ScreenLayout.BlockBottom, ScreenLayout.BlockTop + 4 * LineHeight);
    EXPECT_EQ(ScreenLayout.BlockFormat, 16);
    EXPECT_EQ(ScreenLayout.BlockColour, 1);
    // The columns.
    EXPECT_EQ(ScreenLayout.ColumnCount, 4);
    EXPECT_EQ(ScreenLayout.ColLeft[2], ScreenLayout.ColRight[1] + 5);
    EXPECT_EQ(ScreenLayout.ColRight[1], 360);
    // Each cut's captions stand between the line after the cut before and its own line.
    EXPECT_EQ(ScreenLayout.Cap1Left[2], ScreenLayout.LineX1[2] + 2);
    EXPECT_EQ(ScreenLayout.Cap2Left[2], ScreenLayout.Cap1Right[2] + 4);
    EXPECT_EQ(ScreenLayout.ColLeft[4], 900);
    EXPECT_EQ(ScreenLayout.ColRows[4], 1);
}

TEST_F(TestScreenPageTest, AnOpenEditOffersItsRowsAndItsChangesOfferAuthorizeAndCancel) {
    Open(Film());
    Press(3);
    EXPECT_EQ(CurEdit, 1);
    EXPECT_EQ(EditInProgress, -1);
    EXPECT_EQ(Caption(34), "Edit 1");
    EXPECT_EQ(Button(3), -1);
    EXPECT_EQ(Button(30), -1);
    EXPECT_EQ(Button(5), 18);
    for (int k = 6; k <= 12; ++k) EXPECT_EQ(Button(k), 20) << k;
    EXPECT_EQ(Button(13), 18);
    EXPECT_EQ(Button(14), 18);
    EXPECT_EQ(Button(16), -1);
    EXPECT_EQ(Caption(17), "");
    EXPECT_EQ(Button(91), 23);
    EXPECT_EQ(Value(27), "1 Months");
    EXPECT_EQ(ScreenLayout.LineX1[3], 370 + 82 + 2);
    EXPECT_EQ(ScreenLayout.LineX1[4], 0);

    Press(7);  // Edit For Action
    EXPECT_EQ(CurProject.EditAction[1], -1);
    EXPECT_EQ(EditChangeMarks[3], -1);
    EXPECT_EQ(EditChangesPending, -1);
    EXPECT_EQ(Caption(37), "Yes");
    EXPECT_EQ(Button(16), 23);
    EXPECT_EQ(Caption(17), "Cancel Changes");
    EXPECT_EQ(Button(17), 23);
    EXPECT_EQ(Caption(91), "");
    EXPECT_EQ(Button(91), -1);
    EXPECT_EQ(Stored().EditAction[1], -1);  // every drawing writes the film

    Press(7);  // switched off again: flag and mark 0, Done back
    EXPECT_EQ(CurProject.EditAction[1], 0);
    EXPECT_EQ(EditChangeMarks[3], 0);
    EXPECT_EQ(Caption(37), "");
    EXPECT_EQ(Button(16), -1);
    EXPECT_EQ(Caption(17), "");
    EXPECT_EQ(Button(91), 23);
}

TEST_F(TestScreenPageTest, EditColumnsShowTheirCutsUpToTheEditOpen) {
    ProjectRec p = Film(5);
    p.EditPace[2] = -1;
    p.EditViolence[6] = -1;  // stored for a cut beyond the edits: shown without a header
    p.EditTable1(3, 4) = 0;
    p.EditFilmRating[5] = 0;
    Open(p);
    EXPECT_EQ(CurEdit, 5);
    const std::vector<std::string> headers = {"Edit 1", "Edit 2", "Edit 3", "Edit 4"};
    for (int j = 1; j <= 4; ++j) {
        EXPECT_EQ(Caption(34, j), headers[j - 1]);
        EXPECT_EQ(Caption(35, j), "1#4" + std::to_string(j));
        EXPECT_EQ(Caption(43, j), "Player text 78");
        EXPECT_EQ(Caption(44, j), g(654));
        EXPECT_EQ(ScreenItems[55].Caption1Colour, BrightTextColor());
    }
    EXPECT_EQ(Caption(64, 1), "Edit 5");
    EXPECT_EQ(Caption(64, 2), "");
    EXPECT_EQ(Caption(72, 2), "Yes");
    EXPECT_EQ(Caption(36, 2), "Yes");
    EXPECT_EQ(Caption(36, 1), "");
    EXPECT_EQ(Caption(73, 1), "");  // rating 0: blank in an edit column
    EXPECT_EQ(Caption(51, 4), "");  // a score of 0: blank
    EXPECT_EQ(Caption(51, 3), "63%");
    EXPECT_EQ(Caption(85, 1), "65%");
    EXPECT_EQ(ScreenItems[85].Caption4Colour, BrightTextColor());
    EXPECT_EQ(ScreenItems[49].Caption2Colour, AccentTextColor());
    EXPECT_EQ(Value(27), "3 Months");
    EXPECT_EQ(Value(30), "Edit 5");
    EXPECT_EQ(Button(30), 18);
    // Lines 2-7: the first cut's border and one after each of the five edits.
    for (int k = 2; k <= 7; ++k) {
        EXPECT_EQ(ScreenLayout.LineX1[k], 370 + (k - 2) * 84) << k;
        EXPECT_EQ(ScreenLayout.LineX2[k], ScreenLayout.LineX1[k]);
        EXPECT_EQ(ScreenLayout.LineY1[k], 3 * LineHeight);
        EXPECT_EQ(ScreenLayout.LineY2[k], 400);
    }
    EXPECT_EQ(ScreenLayout.LineX1[8], 0);
}

TEST_F(TestScreenPageTest, EightCutsOfferNeitherANewEditNorAuthorizeButAlwaysDone) {
    Open(Film(8));
    EXPECT_EQ(Button(3), -1);
    EXPECT_EQ(Button(16), -1);
    EXPECT_EQ(Button(91), 23);
    EXPECT_EQ(Caption(64, 4), "Edit 8");
    EXPECT_EQ(ScreenLayout.LineX1[10], 370 + 8 * 84);
    // A change made anyway still leaves Done offered and Authorize not.
    EditInProgress = -1;
    EditChangeMarks[2] = -1;
    DrawTestScreenPage();
    EXPECT_EQ(Button(16), -1);
    EXPECT_EQ(Button(91), 23);
    EXPECT_EQ(Button(17), 23);
}

TEST_F(TestScreenPageTest, RatingZeroAndAnUnknownEndingInTheFirstCut) {
    ProjectRec p = Film();
    p.EditFilmRating[0] = 0;
    p.EditStoryEnding[0] = 9;
    p.EditTable1(2, 0) = 0;
    Open(p);
    EXPECT_EQ(Value(13), "Player text 76");
    EXPECT_EQ(Value(14), g(657));
    EXPECT_EQ(Value(20), "0%");
}

TEST_F(TestScreenPageTest, OpeningFromTheReleaseDisplay) {
    InstallReleaseDisplayHooks();
    CurProject = Film(2);
    CurGame.MenuBarReady = true;
    ScratchCyB = Money(5);
    EditDelayAdjust = 3;
    CurItem = 13;
    Hooks.ReleaseDisplayClick();
    EXPECT_EQ(CurScreen, 118);
    EXPECT_EQ(EditReturnScreen, 3);
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(CurGame.MenuBarReady, 0);
    EXPECT_EQ(CurGame.ListReady, 0);
    EXPECT_EQ(CurGame.ScreenReady, 0);
    EXPECT_EQ(ScratchCyB, Money());
    EXPECT_EQ(CurEdit, 2);
    EXPECT_EQ(EditInProgress, 0);
    EXPECT_EQ(EditDelayAdjust, 0);
    EXPECT_TRUE(mb1->Visible());
    EXPECT_EQ(mb1->Width(), ScrWidth);
    EXPECT_EQ(mb1->Top(), 1);
    EXPECT_EQ(mb1->Height(), mb0->Height());
    EXPECT_EQ(SavedScreenCount, kScreenItemCount);
    EXPECT_EQ(Caption(2), "Test Screen / Edit History");
}

TEST_F(TestScreenPageTest, TheChoosersLimits) {
    // first cut minutes; running-time limit
    for (const auto& c : std::vector<std::pair<int, int>>{{120, 129}, {395, 400}, {391, 400}}) {
        ProjectRec p = Film(1);
        p.EditRunningTime[0] = c.first;
        Open(p);
        Press(3);
        Press(5);
        EXPECT_EQ(PopUpKind, 84);
        EXPECT_EQ(ScratchCyE, Money(c.second));
        EXPECT_EQ(UserChoice, 2);
        EXPECT_EQ(ScratchCyA, Money(1));
        EXPECT_EQ(ActionCode, 1);
    }
    // has nudity, film nudity, role 9 nudity; rating limit
    const int ratings[][4] = {{0, 5, 5, 3}, {-1, 3, 3, 4}, {-1, 4, 0, 5}, {-1, 0, 5, 5}};
    for (const auto& c : ratings) {
        ProjectRec p = Film();
        p.HasNudity = c[0] == -1;
        p.StoryCode9 = c[1];
        p.RoleDesc9[9] = c[2];
        Open(p);
        Press(3);
        Press(13);
        EXPECT_EQ(PopUpKind, 83);
        EXPECT_EQ(ScratchCyE, Money(c[3])) << c[0] << c[1] << c[2];
        EXPECT_EQ(ActionCode, 9);
    }
    Press(14);
    EXPECT_EQ(PopUpKind, 41);
    EXPECT_EQ(ScratchCyE, Money());
    EXPECT_EQ(ActionCode, 10);
    EXPECT_EQ(UserChoice, 1);

    Open(Film(3));
    UserChoice = 0;
    Press(30);
    EXPECT_EQ(PopUpKind, 85);
    EXPECT_EQ(UserChoice, 3);
    EXPECT_EQ(chooserOpened, 9);
}

TEST_F(TestScreenPageTest, ChosenValuesMarkTheirRowsAndEndingsMoveTheDelay) {
    Open(Film(1));  // edit 1 released: 101 minutes (1#41), rating 3, ending 4
    Press(3);       // edit 2
    Press(5);
    Choose(110);
    EXPECT_EQ(CurProject.EditRunningTime[2], 110);
    EXPECT_EQ(EditChangeMarks[1], -1);
    EXPECT_EQ(Caption(35, 2), "1#50");
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(EventFlag, 0);
    Press(5);
    Choose(101);  // the release version's own running time: stored, the mark cleared
    EXPECT_EQ(CurProject.EditRunningTime[2], 101);
    EXPECT_EQ(EditChangeMarks[1], 0);
    EXPECT_EQ(Button(91), 23);

    Press(13);
    Choose(2);
    EXPECT_EQ(CurProject.EditFilmRating[2], 2);
    EXPECT_EQ(EditChangeMarks[9], -1);
    EXPECT_EQ(CurProject.EditFilmRating[1], 3);  // no other cut touched

    // The shown delay: edit 2 gives 1 month; a different ending adds one, a second different
    // one nothing more, the released ending takes it back.
    EXPECT_EQ(Value(27), "1 Months");
    const std::vector<std::pair<int, std::string>> endings = {
        {6, "2 Months"}, {7, "2 Months"}, {4, "1 Months"}, {5, "2 Months"}};
    for (const auto& e : endings) {
        Press(14);
        Choose(e.first);
        EXPECT_EQ(CurProject.EditStoryEnding[2], e.first);
        EXPECT_EQ(Value(27), e.second) << e.first;
    }
    EXPECT_EQ(EditDelayAdjust, 1);

    // Cancel Changes takes the ending's month back and empties the edit; it stays open.
    Press(17);
    EXPECT_EQ(EditDelayAdjust, 0);
    EXPECT_EQ(EditInProgress, -1);
    for (int k = 1; k <= 10; ++k) EXPECT_EQ(EditChangeMarks[k], 0) << k;
    EXPECT_EQ(CurProject.EditRunningTime[2], 0);
    EXPECT_EQ(CurProject.EditFilmRating[2], 0);
    EXPECT_EQ(CurProject.EditStoryEnding[2], 0);
    EXPECT_EQ(Value(27), "1 Months");
    EXPECT_EQ(Button(91), 23);
    EXPECT_EQ(CurProject.EditRunningTime[1], 101);
}

TEST_F(TestScreenPageTest, TheReleaseVersionChooser) {
    Open(Film(3));
    Press(30);
    Choose(1);
    EXPECT_EQ(CurProject.EditByte3, 1);
    EXPECT_EQ(CurProject.EditVersion, 3);
    EXPECT_EQ(Value(30), "Edit 1");
    Press(30);
    Choose(0);
    EXPECT_EQ(Value(30), "Original");
    EXPECT_EQ(Stored().EditByte3, 0);
}

TEST_F(TestScreenPageTest, AuthorizeMakesTheEditAndDoneLeavesWithTheHold) {
    ProjectRec p = Film();
    p.ReleaseMonth = 8;
    p.ReleaseYear = 2006;
    p.ReleaseWeek = 2;
    Open(p);
    Press(3);
    Press(6);  // Edit For Pace
    Press(14);
    Choose(5);
    EXPECT_EQ(EditDelayAdjust, 1);
    Press(16);
    EXPECT_EQ(CurProject.ReleaseStep, 1);
    EXPECT_EQ(CurProject.EditVersion, 1);
    EXPECT_EQ(CurProject.EditByte3, 1);
    EXPECT_EQ(CurProject.EditStoryEnding[1], 5);
    EXPECT_EQ(CurProject.EditRunningTime[1], 120);
    EXPECT_EQ(CurProject.ReleaseDelay, 2);  // the first edit and its new ending
    EXPECT_EQ(CurProject.ReleaseMonth, 0);
    EXPECT_GE(CurProject.EditTable1(0, 1), 1);
    EXPECT_EQ(EditInProgress, 0);
    EXPECT_EQ(EditChangeMarks[2], 0);
    EXPECT_EQ(EditDelayAdjust, 1);
    EXPECT_EQ(Value(27), "2 Months");
    EXPECT_EQ(Value(30), "Edit 1");
    EXPECT_EQ(Button(3), 23);
    EXPECT_EQ(Button(30), 18);
    EXPECT_EQ(Stored().EditVersion, 1);

    Press(91);
    EXPECT_EQ(CurScreen, 3);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_FALSE(mb1->Visible());
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(CurGame.ListReady, -1);
    EXPECT_EQ(CurGame.ScreenReady, -1);
    EXPECT_EQ(CurProject.ReadyForRelease, 0);
    EXPECT_EQ(releaseDisplays, 1);
}

TEST_F(TestScreenPageTest, DoneWithoutAHoldKeepsTheFilmReady) {
    Open(Film(2));
    Press(3);  // an edit opened and left unchanged is given up
    Press(91);
    EXPECT_EQ(CurProject.ReadyForRelease, -1);
    EXPECT_EQ(CurProject.EditVersion, 2);
    EXPECT_EQ(releaseDisplays, 1);
    Open(CurProject);
    EXPECT_EQ(CurEdit, 2);
}

TEST_F(TestScreenPageTest, PressesOnThePanelReachThePage) {
    Open(Film(1));
    // A press and release in the middle of an item's line on panel 1.
    auto click = [](int k) {
        const ItemBox& box = ScreenItems[k].RowBox;
        const double x = (box.Left + box.Right) / 2.0;
        const double y = (box.Top + box.Bottom) / 2.0;
        PanelMouseDown(1, 1, x, y);
        PanelMouseUp(1, 1, x, y);
    };
    click(3);
    EXPECT_EQ(CurEdit, 2);
    EXPECT_EQ(EditInProgress, -1);
    click(9);  // Edit For Drama
    EXPECT_EQ(CurProject.EditDrama[2], -1);
    click(91);  // Done has no button while a change is pending
    EXPECT_EQ(CurScreen, 118);
    click(17);
    click(91);
    EXPECT_EQ(CurScreen, 3);
    EXPECT_EQ(releaseDisplays, 1);
}

TEST_F(TestScreenPageTest, TheEditingPictureComesOnlyFromThePictureFolder) {
    // A red picture in PicOther and a green one in the data folder above it.
    PictureBox painter("painter", 40, 30);
    painter.SetAutoRedraw(true);
    painter.SetBackColor(RGB(200, 0, 0));
    painter.Cls();
    std::filesystem::create_directories(test::DataDir() / "PicOther");
    ASSERT_TRUE(painter.SaveImageBmp(DataPath + "\\PicOther\\cut.bmp"));
    painter.SetBackColor(RGB(0, 200, 0));
    painter.Cls();
    ASSERT_TRUE(painter.SaveImageBmp(DataPath + "\\outside.bmp"));

    // name; the colour under the page at (700, 40), a spacer of column 3
    const std::vector<std::pair<std::string, Colour>> cases = {
        {"cut.bmp", RGB(200, 0, 0)},
        {"..\\outside.bmp", RGB(0, 0, 0)},
        {"../outside.bmp", RGB(0, 0, 0)},
        {"missing.jpg", RGB(0, 0, 0)},
    };
    for (const auto& [name, colour] : cases) {
        SCOPED_TRACE(name);
        CurGame.EditFilmPicFile = name;
        mb1->SetBackColor(RGB(0, 0, 0));
        Open(Film());
        EXPECT_EQ(CurScreen, 118);
        EXPECT_EQ(mb1->Point(700, 40), colour);
        EXPECT_EQ(Caption(2), "Test Screen / Edit History");
        CurItem = 91;
        TestScreenPageClick();
    }
}

}  // namespace
}  // namespace velmora
