// The end-credits designer: its page for a new project on both preview pages, its clicks, the
// font list and storing the project.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "credits/credit_design.h"
#include "credits/end_credit_lines.h"
#include "credits/end_credits_designer.h"
#include "credits/end_credits_fixture.h"
#include "credits/end_credits_layout.h"
#include "credits/end_credits_player.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "ui/player_style.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora::test {
namespace {

// Each test drives the end-credits designer through item clicks and checks the page it builds, the
// project settings it changes and what reaches the project file. The fixture gives the project in
// slot 2 the settings of a new one, replaces the outside calls with counters and prepares the
// page, so a test starts on a finished page. A click goes through CurItem and
// CreditsDesignerClick; a test that changes a global directly calls BuildCreditsDesigner itself to
// see the effect. Style 1 belongs to the title entry and style 2 to the other entries. Page,
// project and lists are globals, so steps within a test build on each other.
constexpr int kSlot = 2;

class Designer : public EndCreditsGame {
  protected:
    void SetUp() override {
        EndCreditsGame::SetUp();
        ScrWidth = 1024;
        ScrHeight = 768;
        ColumnMargin = 20;
        SetNewPlayerStyle();
        MakeSpriteSheet();
        // The credits panel is placed relative to this box: its expected top of 272 is this box's
        // top of 267 plus 5.
        PictureBox& mb0 = WindowBoxes().mb[0];
        mb0.Move(0, 267, 1024, 501);
        mb0.SetAutoRedraw(true);
        WindowBoxes().GameBack.Move(0, 0, 1024, 768);
        ActivePanel = 0;
        // Screen 3 is the project sheet, where a build stores the project and may offer the
        // opening titles; tests switch to 8 to see the page without either.
        CurScreen = 3;
        CurPage = 7;
        // The credits settings of a new project.
        OpenProjectFile();
        ProjectRec& p = CurProject;
        p.ProjectIdx = kSlot;
        CurSlot = kSlot;
        // Both styles start with equal choices, so a test that changes one can tell whether the
        // other was touched.
        for (int s = 1; s <= 2; ++s) {
            p.CreditsStyleA[s] = 1;
            p.CreditsStyleB[s] = 2;
            p.CreditsStyleC[s] = 2;
            p.CreditsTexts[s] = "Arial";
            p.CreditsColour[s] = static_cast<std::int32_t>(RGB(255, 255, 255));
        }
        p.CreditsSize[1] = 15;
        p.CreditsSize[2] = 12;
        p.CreditsDimColour = static_cast<std::int32_t>(RGB(64, 64, 64));
        p.CreditsDimValue = 155;
        // The hooks capture this fixture and count calls instead of opening anything. The pop-up
        // hook records PopUpKind as it stands at the moment of the call.
        Hooks.DrawReleaseDisplay = [this] { ++releaseDisplays; };
        Hooks.BuildPopUpPanel = [this] { popUps.push_back(PopUpKind); };
        Hooks.BeepSound = [this] { ++beeps; };
        ShowEndCreditsLogo = [this] { ++previews; };
        // This comes last because it builds the page from the settings, boxes and hooks above; the
        // first test inspects that page without another call.
        PrepareEndCredits();
    }

    // A chosen option is recognised by sprite type 26. A greyed one needs both signs, no sprite
    // and the dim text colour, so an unlit but usable option doesn't count as greyed.
    static bool LitItem(int k) { return ScreenItems[k].Sprite1Type == 26; }
    static bool Greyed(int k) {
        return ScreenItems[k].Sprite1Type == -1 && ScreenItems[k].Caption1Colour == DimTextColor();
    }
    static std::string Caption(int k) { return ItemText(ScreenItems[k].Caption1); }
    static std::string Value(int k) { return ItemText(ScreenItems[k].ValueText); }
    static void Click(int k) {
        CurItem = static_cast<std::int16_t>(k);
        CreditsDesignerClick();
    }
    // ReadProjectRec loads into CurProject, so the project in memory is set aside and put back.
    // Without that, looking at the file would overwrite the unsaved values a test is still working
    // with.
    static ProjectRec Stored() {
        const ProjectRec kept = CurProject;
        ReadProjectRec(kSlot);
        const ProjectRec p = CurProject;
        CurProject = kept;
        return p;
    }

    // Calls seen by the hooks since SetUp. They are not reset between the cases of one test, so
    // expected counts are running totals.
    int releaseDisplays = 0;
    int beeps = 0;
    int previews = 0;
    std::vector<int> popUps;
};

TEST_F(Designer, NewProjectOnTheTitlePage) {
    EXPECT_EQ(CreditsPageCode, 199);
    EXPECT_EQ(CurCreditStyle, 1);
    EXPECT_EQ(CreditPreviewLine, TitleCreditLine);
    // The lit items follow from the settings: name format 1 is item 32 + 1 = 33, horizontal
    // alignment 2 is 49 + 2 = 51, vertical alignment 2 is 55 + 2 = 57, and 68 is the title page.
    for (int k : {33, 51, 57, 68}) EXPECT_TRUE(LitItem(k)) << k;
    EXPECT_EQ(Caption(34), GetDictText(2048));
    EXPECT_EQ(Caption(35), GetDictText(2049));
    // The title page offers three name formats, items 33 to 35; the other four are hidden, not
    // greyed.
    for (int k = 36; k <= 39; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    // Items 20-24 set style 1 and 26-30 set style 2, so the page being edited decides which group
    // is greyed. The dim items 82-84 are grey because the dim is off, though 84 still shows its
    // value.
    for (int k = 26; k <= 30; ++k) EXPECT_TRUE(Greyed(k)) << k;
    for (int k = 20; k <= 24; ++k) EXPECT_FALSE(Greyed(k)) << k;
    for (int k = 82; k <= 84; ++k) EXPECT_TRUE(Greyed(k)) << k;
    for (int k : {20, 31, 33, 35, 61, 84, 120}) EXPECT_EQ(ScreenItems[k].IsShown, -1) << k;
    EXPECT_EQ(Value(21), "15");
    EXPECT_EQ(Value(27), "12");
    for (int k : {22, 23, 24, 28, 29, 30}) EXPECT_EQ(Value(k), "False") << k;
    EXPECT_EQ(Caption(84), "Value155");
    EXPECT_EQ(Value(113), "UL");
    EXPECT_EQ(Value(119), "UL");
    EXPECT_EQ(ScreenItems[46].IsShown, 0);
    EXPECT_EQ(ScreenItems[79].IsShown, 0);
    // The columns at 1024 pixels.
    const ScreenLayoutRec& L = ScreenLayout;
    // Row 0 is padding so that columns count from 1. Each row gives the column's left and right,
    // then the same pair for its caption and for its value. Column 4 lies between columns 1 and 2:
    // 450 falls between 440 and 640.
    const int want[5][6] = {{0, 0, 0, 0, 0, 0},
                            {260, 440, 280, 370, 390, 440},
                            {640, 860, 660, 810, 830, 860},
                            {880, 1010, 900, 990, 1010, 1015},
                            {450, 630, 470, 560, 580, 630}};
    for (int c = 1; c <= 4; ++c) {
        EXPECT_EQ(L.ColLeft[c], want[c][0]) << c;
        EXPECT_EQ(L.ColRight[c], want[c][1]) << c;
        EXPECT_EQ(L.Cap1Left[c], want[c][2]) << c;
        EXPECT_EQ(L.Cap1Right[c], want[c][3]) << c;
        EXPECT_EQ(L.ValueLeft[c], want[c][4]) << c;
        EXPECT_EQ(L.ValueRight[c], want[c][5]) << c;
    }
    EXPECT_EQ(L.ColumnCount, 4);
    // The panel and the font list under it.
    const PictureBox& panel = CreditsPanel();
    EXPECT_EQ(panel.Left(), 5);
    EXPECT_EQ(panel.Top(), 272);
    EXPECT_TRUE(TalList.Visible);
    EXPECT_EQ(TalList.Top, 272 + 315 + 1);
    // This has to stop the test: a ListIndex of -1 cast to size_t would index far past the end of
    // the list.
    ASSERT_GE(TalList.ListIndex, 0);
    EXPECT_EQ(TalList.Items[static_cast<std::size_t>(TalList.ListIndex)], "Arial");
    // The order is checked with the lists' own comparison, since a plain string comparison could
    // disagree with it.
    EXPECT_TRUE(std::is_sorted(
        TalList.Items.begin(), TalList.Items.end(),
        [](const std::string& a, const std::string& b) { return PopSortTextBefore(a, b); }));
}

// Here the preview shows entry 2, the producer's, and all seven name formats are on offer. Item 36
// is 32 + 4, so the click stores format 4 in style 2 and leaves style 1 at 1.
TEST_F(Designer, OtherPageEditsTheOtherStyle) {
    Click(69);
    EXPECT_EQ(CurCreditStyle, 2);
    EXPECT_EQ(CreditPreviewLine, 2);
    EXPECT_TRUE(LitItem(69));
    for (int k = 20; k <= 24; ++k) EXPECT_TRUE(Greyed(k)) << k;
    for (int f = 1; f <= 7; ++f) {
        EXPECT_EQ(Caption(32 + f), GetDictText(2029 + f)) << f;
        EXPECT_EQ(ScreenItems[32 + f].ActionNo, f);
    }
    Click(36);
    EXPECT_EQ(CurProject.CreditsStyleA[2], 4);
    EXPECT_EQ(CurProject.CreditsStyleA[1], 1);
    EXPECT_TRUE(LitItem(36));
    Click(68);
    EXPECT_EQ(CurCreditStyle, 1);
}

// Entry 2 is normally what the other page previews. When the title itself is entry 2, the two
// pages would preview the same line, and the title page must win.
TEST_F(Designer, TitleEntryTwoShowsTheTitlePage) {
    TitleCreditLine = 2;
    CreditPreviewLine = 2;
    BuildCreditsDesigner();
    EXPECT_TRUE(LitItem(68));
    EXPECT_FALSE(LitItem(69));
    for (int k = 26; k <= 30; ++k) EXPECT_TRUE(Greyed(k)) << k;
}

TEST_F(Designer, ClicksChangeTheSettings) {
    ProjectRec& p = CurProject;
    // Answers the colour choice at once with a fixed colour that differs from the white and grey
    // set up before.
    Hooks.ShowColor = [](Colour) { return RGB(1, 2, 3); };
    struct Case {
        const char* what;
        int item;
        std::function<void()> before;
        std::function<bool()> after;
    };
    // The cases share one project and must stay in this order: bold goes off because the case
    // before turned it on, and pixel down reaches 200 from the 201 left earlier. Where a case
    // needs its own start, its before step sets it. The edges covered are a flag holding 5, which
    // flips to -1, a pixel count that stops at 201 with one beep and at 0, and a direction that
    // runs 1 to 4 and wraps, with 0 also going to 1.
    const Case cases[] = {
        {"bold flips on", 22, [] {}, [&] { return p.CreditsSwitchA[1].get() == -1; }},
        {"bold flips off", 22, [] {}, [&] { return p.CreditsSwitchA[1].get() == 0; }},
        {"odd flag flips on", 29, [&] { p.CreditsSwitchB[2].set(5); },
         [&] { return p.CreditsSwitchB[2].get() == -1; }},
        {"title size", 21, [] { EditAmount = Money(40); },
         [&] { return static_cast<float>(p.CreditsSize[1]) == 40.0f; }},
        {"left", 50, [] {}, [&] { return p.CreditsStyleB[1] == 1; }},
        {"bottom", 58, [] {}, [&] { return p.CreditsStyleC[1] == 3; }},
        {"logo", 60, [&] { p.CreditsOn = Flag::False; }, [&] { return p.CreditsOn.get() == -1; }},
        {"pixel up to 201", 111, [&] { p.CreditsDirB[1] = 200; },
         [&] { return p.CreditsDirB[1] == 201; }},
        {"pixel up at 201 beeps", 111, [] {},
         [&] { return p.CreditsDirB[1] == 201 && beeps == 1; }},
        {"pixel down at 0", 118, [&] { p.CreditsDirA[1] = 0; },
         [&] { return p.CreditsDirA[1] == 0; }},
        {"pixel down", 112, [] {}, [&] { return p.CreditsDirB[1] == 200; }},
        {"direction 4 to 1", 113, [&] { p.CreditsPixelsB[1] = 4; },
         [&] { return static_cast<std::int32_t>(p.CreditsPixelsB[1]) == 1; }},
        {"direction 0 to 1", 119, [&] { p.CreditsPixelsA[1] = 0; },
         [&] { return static_cast<std::int32_t>(p.CreditsPixelsA[1]) == 1; }},
        {"direction 2 to 3", 119, [&] { p.CreditsPixelsA[1] = 2; },
         [&] { return static_cast<std::int32_t>(p.CreditsPixelsA[1]) == 3; }},
        {"title colour", 20, [] {},
         [&] { return static_cast<std::int32_t>(p.CreditsColour[1]) == RGB(1, 2, 3); }},
        {"highlight colour", 114, [] {},
         [&] { return static_cast<std::int32_t>(p.CreditsEffectColourB[1]) == RGB(1, 2, 3); }},
        {"dim colour", 83, [] { UserChoice = 77; },
         [&] {
             // Choosing a dim colour also switches the dim on and leaves the colour in ScratchCyE.
             // UserChoice must come through unchanged, hence the marker value 77.
             return p.CreditsDim.get() == -1 && UserChoice == 77 &&
                    static_cast<std::int32_t>(p.CreditsDimColour) == RGB(1, 2, 3) &&
                    ScratchCyE == Money(static_cast<std::int32_t>(RGB(1, 2, 3)));
         }},
        {"no dim", 82, [] {}, [&] { return p.CreditsDim.get() == 0; }},
        {"dim value", 84, [] {},
         [&] { return p.CreditsDim.get() == -1 && popUps == std::vector<int>{91}; }},
    };
    // The page code is checked after each click because a setting may change but the designer must
    // stay open.
    for (const Case& c : cases) {
        c.before();
        Click(c.item);
        EXPECT_TRUE(c.after()) << c.what;
        EXPECT_EQ(CreditsPageCode, 199) << c.what;
    }
}

// A picked font arrives in WorkText, and the next build moves it into the style being edited. It
// must then be emptied, or a later build would apply the same pick again, perhaps to the other
// style. The panel's own font follows the pick.
TEST_F(Designer, FontPickGoesToTheEditedStyle) {
    Click(69);
    WorkText = "Courier New";
    BuildCreditsDesigner();
    EXPECT_EQ(CurProject.CreditsTexts[2].trimmed(), "Courier New");
    EXPECT_EQ(CurProject.CreditsTexts[1].trimmed(), "Arial");
    EXPECT_TRUE(WorkText.empty());
    EXPECT_EQ(CreditsPanel().Font().name, "Courier New");
}

// The value 99 stays in memory through the first check because Stored puts CurProject back; the
// second build can then write it.
TEST_F(Designer, StoresTheProjectOnTheProjectSheetOnly) {
    CurProject.CreditsDimValue = 99;
    CurScreen = 8;
    BuildCreditsDesigner();
    EXPECT_NE(Stored().CreditsDimValue, 99);
    CurScreen = 3;
    BuildCreditsDesigner();
    EXPECT_EQ(Stored().CreditsDimValue, 99);
}

// A film past the start of pre-production stores 1 in the dim byte, which the designer showed
// as "Value1" and blended at a strength its own choices (26-200) never give.
TEST_F(Designer, TheDimShowsAndBlendsAStrengthTheDesignerOffersAndKeepsTheStoredByte) {
    // stored byte, the strength shown and blended
    const struct {
        int stored;
        int strength;
    } cases[] = {{1, 26}, {0, 26}, {26, 26}, {155, 155}, {200, 200}, {255, 200}};
    // The strength is held between 26 and 200 for display and blending: 1 becomes 26, 255 becomes
    // 200, and 155 passes unchanged. ScratchCyB carries the strength to the blend. The last check
    // proves that the limited value is not written back, so a stored 1 is still 1 after the build.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        CurProject.CreditsDimValue = c.stored;
        PrepareEndCredits();
        BuildCreditsDesigner();
        EXPECT_EQ(Caption(84), "Value" + std::to_string(c.strength));
        EXPECT_EQ(ScratchCyB, Money(c.strength));
        EXPECT_EQ(int(Stored().CreditsDimValue), c.stored);
    }
}

TEST_F(Designer, PreviewPlaysOnceAndLeavingCutsTheLines) {
    // A preview flagged as running blocks a second one. The replaced preview call doesn't touch
    // the flag, so its return to 0 afterwards is the designer's own doing.
    CreditsPreviewOn = -1;  // one already running
    Click(87);
    EXPECT_EQ(previews, 0);
    CreditsPreviewOn = 0;
    Click(87);
    EXPECT_EQ(previews, 1);
    EXPECT_EQ(CreditsPreviewOn, 0);
    EXPECT_EQ(ActionCode, 0);

    // Leaving asks a running preview to stop, hides the font list, releases the display once and
    // cuts the credit lines to a single entry.
    Click(61);
    EXPECT_EQ(CreditsStopRequest, -1);
    EXPECT_EQ(CreditsPageCode, 0);
    EXPECT_EQ(CreditLineTop(), 1);
    EXPECT_FALSE(TalList.Visible);
    EXPECT_EQ(releaseDisplays, 1);
}

TEST_F(Designer, PendingPickOffersUse) {
    Click(45);  // the designs
    EXPECT_EQ(ScreenItems[46].IsShown, 0) << "nothing picked yet";
    // A pick is imitated by a list with one selected name and EventFlag at -1. The click on 45
    // must come first, since it decides that the pending pick is a design; that is why 46 is
    // offered and 79 stays hidden.
    qvChangeList.Items = {"frame.bmp"};
    qvChangeList.ListIndex = 0;
    EventFlag = -1;
    BuildCreditsDesigner();
    EXPECT_EQ(Caption(46), "Use Design");
    EXPECT_EQ(ScreenItems[79].IsShown, 0);
    Click(46);
    EXPECT_FALSE(qvChangeList.Visible);
}

TEST_F(Designer, OpeningTitlesEntry) {
    // Offered on the studio's own project sheet once the project's design exists.
    struct Case {
        int screen, status;
        bool offered;
    };
    // A film in pre-production (132) was offered no titles until a later status: an animated
    // film waited 14 months. A start booked for later (133) has no design yet.
    // screen, project status: item 41 offered
    for (const Case c : {Case{3, 130, false}, Case{3, 132, true}, Case{3, 133, false},
                         Case{3, 135, true}, Case{3, 255, true}, Case{8, 140, false}}) {
        // The last case fails on the screen alone, as its status 140 would qualify on screen 3.
        // Status 255 covers the top of the byte's range.
        CurScreen = static_cast<std::int16_t>(c.screen);
        CurProject.Status = static_cast<std::uint8_t>(c.status);
        BuildCreditsDesigner();
        EXPECT_EQ(ScreenItems[41].IsShown, c.offered ? -1 : 0) << c.screen << "/" << c.status;
        if (c.offered) {
            EXPECT_EQ(Caption(41), GetDictText(2007));
        }
    }
    // Opening it loads the current project's stored design.
    CurScreen = 3;
    // The loop left screen 8 and status 140, so both are set back to a state in which item 41 is
    // offered.
    CurProject.Status = 132;
    MakeProjectOpeningCredits();
    CreditsDesign.DelayMs = 4321;  // not stored
    int shown = 0;
    // The checks run inside the call because the design must already be loaded when the designer
    // opens. A DelayMs still at 4321 would mean the design in memory was reused instead of read
    // from the file. The counter proves that the call took place.
    ShowOpeningCreditsDesigner = [&] {
        ++shown;
        EXPECT_EQ(CreditsDesign.ProjectId, CurProject.ProjectId);
        EXPECT_NE(CreditsDesign.DelayMs, 4321);
    };
    CreditsPreviewOn = 0;
    Click(41);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(CreditsStopRequest, -1);
    EXPECT_EQ(CreditsPageCode, 199) << "the end-credits page is built again";
}

}  // namespace
}  // namespace velmora::test
