// The development sheet: its items on each screen and in each project state, the nudity,
// animation and restricted-kind rules, the presses with the stage and sequel releases, the
// rewrite detection and revert, the title change with its bookings and news item, and the
// story-setting picker.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "assistant/help_text.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/dictionary_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/source_files.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "platform/files.h"
#include "projects/development_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "projects/rewrite_detection.h"
#include "projects/setting_picker.h"
#include "setup/calendar_tables.h"
#include "support/test_support.h"
#include "turn/stage_release.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/text_entry_style.h"
#include "ui/text_fit.h"

namespace velmora {
namespace {

using test::T;

constexpr int kStudio = 3;
constexpr int kSlot = 7;

// A project with a finished screenplay: live action, two sets, three active roles.
ProjectRec Story() {
    CurProject = ProjectRec();
    InitNewProjectRecord();
    ProjectRec p = CurProject;
    p.ProjectIdx = kSlot;
    p.OwnerStudio = kStudio;
    p.Title = "Night Shift";
    p.Storyline = "A night nurse finds the hospital keeps a secret.";
    p.StoryType = 1;
    p.SourceStoryCode = 1;
    p.Genre = 5;
    p.Setting = 3;
    p.TargetAudience = 4;
    p.TargetAudience2 = 14;
    p.ScriptDone = true;
    p.Status = ProjectStatus::NoGreenlight;
    p.StoryLevels[1] = 2;
    for (int k = 1; k <= 3; ++k) p.StoryLevelsB[k] = 1;
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleActive[r] = r <= 3;
        p.RoleKind[r] = r == 1 ? 1 : (r <= 3 ? 5 : 8);
        p.RoleDesc5[r] = 3;
        p.RoleAge[r] = 30;
        p.RoleDesc2[r] = 2;
        p.RoleTalentKind[r] = 1;
        p.RoleDesc9[r] = 0;
    }
    p.StoryNumbers[1] = 501;
    p.StoryNumbers[2] = 501;
    return p;
}

std::string Caption(int k) {
    return ItemText(ScreenItems[k].Caption1);
}
std::string Value(int k) {
    return ItemText(ScreenItems[k].ValueText);
}
// A press on the item would reach the sheet: shown, drawn with a picture that takes presses.
bool Pressable(int k) {
    const ScreenItem& it = ScreenItems[k];
    return it.IsShown == -1 && it.Inactive == 0 && it.Sprite1Type >= 0;
}

ProjectRec Stored(int slot) {
    const ProjectRec kept = CurProject;
    ReadProjectRec(slot);
    const ProjectRec p = CurProject;
    CurProject = kept;
    return p;
}

struct DevelopmentSheetTest : test::ScreenFixture {
    std::vector<std::string> calls;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();  // text n reads "T<n>"; studio 3 is the current player
        test::MakeWorkingFolder();
        std::map<int, std::string> player;
        for (int n = 501; n <= 505; ++n) player[n] = "Setting " + std::to_string(n);
        test::WriteDataFile("MstFiles/plyrdict.dat", test::DictionaryBytes(player, 1560));
        OpenPlayerDict();
        Players[kStudio].StyleColors = Players[1].StyleColors;
        CurGame.HumanFlags[kStudio] = Flag::True;
        for (int c = 1; c <= 24; ++c) CurGame.ProductionFactors[c] = 1.0f;
        for (int l = 1; l <= 50; ++l) CurGame.LocationFactors[l] = 1.0f;
        CurPlayer = kStudio;
        OpenProjectFile();
        Hooks.RefreshProjectList = [this] { calls.push_back("RefreshProjectList"); };
        Hooks.OpenHireWriterPage = [this] { calls.push_back("OpenHireWriterPage"); };
        Hooks.HireWriterPageClick = [this] { calls.push_back("HireWriterPageClick"); };
        Hooks.ShowFranchiseEarnings = [this] { calls.push_back("ShowFranchiseEarnings"); };
        Show(Story());
    }

    // Shows `p` as picked on the development tab of screen `screen`.
    static void Show(const ProjectRec& p, int screen = 3) {
        CurProject = p;
        CurProjectCopy = p;
        CurSlot = p.ProjectIdx;
        CurScreen = static_cast<std::int16_t>(screen);
        CurPage = screen == 17 ? 2 : 3;
        OpenDevelopmentSheet();
    }
    static void Press(int item, int box = 0) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(box);
        DevelopmentSheetClick();
    }
    static void Choose(int v) {
        PopUpValue = static_cast<std::int16_t>(v);
        ApplyPopUpChoice();
    }
};

TEST_F(DevelopmentSheetTest, ItemsOnEachScreenAndInEachState) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> change;
        int screen;
        std::vector<int> pressable, notPressable, hidden;
        std::vector<std::pair<int, std::string>> texts;  // item, caption + "|" + value
    } cases[] = {
        {"finished screenplay, status 30",
         [](ProjectRec&) {},
         3,
         {3, 4, 11, 12, 13, 15, 21, 25, 28, 29, 35, 44, 51, 52, 58, 60, 67, 73, 79, 82, 89, 94, 95},
         {2, 45, 48, 54, 66, 86, 87, 88, 90},
         {1, 10, 32, 33, 63, 64, 80, 83},
         {{2, "T1075|"},
          {34, "T378|"},
          {35, "T269|"},
          {45, "T85|T268"},
          {60, "T66|Setting 501"},
          {66, "|T269"},
          {87, "T1080|T944"},
          {94, "|Night Shift"}}},
        {"no screenplay, status 1",
         [](ProjectRec& p) {
             p.ScriptDone = false;
             p.Status = 1;
         },
         3,
         {87, 89},
         {86},
         {},
         {{87, "T1079|T944"}}},
        {"rewrite required, status 10, sheet changed",
         [](ProjectRec& p) {
             p.Status = 10;
             p.AttrDraft3[16] = 1;  // a change the writer has not taken up yet
         },
         3,
         {86, 87},
         {},
         {},
         {}},
        {"writer at work, status 20",
         [](ProjectRec& p) {
             p.Status = 20;
             p.WritingFlag = -1;
             p.WritingCredit = "Lee Marsh";
         },
         3,
         {35, 36, 89},
         {3, 28, 73, 87, 94, 95},
         {},
         {{87, "T1080|T2000 Lee Marsh"}}},
        {"greenlit",
         [](ProjectRec& p) {
             p.Greenlight = true;
             p.RoleDesc9[1] = 2;
         },
         3,
         {29, 35, 48, 89, 94, 95},
         {3, 15, 28, 51, 52, 60, 69, 73, 79},
         {},
         {}},
        {"pre-production started",
         [](ProjectRec& p) {
             p.PreProductionStarted = true;
             p.RoleDesc9[1] = 2;
         },
         3,
         {29, 48},
         {28},
         {},
         {}},
        {"shooting",
         [](ProjectRec& p) {
             p.PreProductionStarted = true;
             p.ProductionStarted = true;
             p.RoleDesc9[1] = 2;
         },
         3,
         {94},
         {28, 29, 30, 31, 48},
         {},
         {}},
        {"minor roles",
         [](ProjectRec& p) { p.StudioShare1 = 4; },
         3,
         {54, 55, 56},
         {},
         {},
         {{52, "T278|4"}}},
        {"animated",
         [](ProjectRec& p) {
             p.StoryType = 2;
             p.StudioShare1 = 4;
         },
         3,
         {51, 67},
         {27, 28, 29, 46, 54, 70, 72, 73, 74, 75},
         {},
         {{28, "Animation|"},
          {35, "T269|T395"},
          {51, "T361|T667"},
          {70, "T235|Animation"},
          {74, "T77|Animation"}}},
        {"sequel with a hired lead",
         [](ProjectRec& p) {
             p.sqIsSequel = true;
             p.SourceKind = 30;
             p.RoleHiredId[1] = 140;
         },
         3,
         {35, 85},
         {},
         {},
         {{35, "T269 " + DictMark380 + " T1975|"}}},
        {"pitch meeting", [](ProjectRec&) {}, 121, {35, 40}, {3, 15, 28, 51, 66, 94, 95}, {}, {}},
        {"film vault", [](ProjectRec&) {}, 17, {35, 40}, {3, 15, 51, 66, 94, 95}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Story();
        c.change(p);
        DevSheetChanged = std::string(c.name).find("sheet changed") != std::string::npos ? -1 : 0;
        ActionCode = 0;
        Show(p, c.screen);
        for (int k : c.pressable) EXPECT_TRUE(Pressable(k)) << "item " << k;
        for (int k : c.notPressable) EXPECT_FALSE(Pressable(k)) << "item " << k;
        for (int k : c.hidden) EXPECT_NE(ScreenItems[k].IsShown, -1) << "item " << k;
        for (const auto& [k, text] : c.texts) EXPECT_EQ(Caption(k) + "|" + Value(k), text) << k;
    }
    // The writer at work makes the rewrite item open the page with its own code.
    ProjectRec p = Story();
    p.Status = 20;
    Show(p);
    EXPECT_EQ(ActionCode, kWritingActionCode);
}

// Fault: while a hired writer worked on the first draft the story ratings went blank, and the
// writer line read "HIRE A WRITER: No Writer Attached" beside the writer's credit.
TEST_F(DevelopmentSheetTest, WhileTheWriterWorksTheRatingsStayInSightAndTheWriterIsNamed) {
    ProjectRec p = Story();
    p.Status = 20;
    p.ScriptDone = false;
    p.WritingFlag = 0;
    p.WritingCredit = "Lee Marsh";
    p.StoryLevels[3] = 4;  // item 15
    p.StoryLevels[1] = 2;  // item 28
    p.StoryLevelsB[1] = 3;  // item 29
    p.RoleDesc9[1] = 1;     // item 73, the role's nudity
    Show(p);
    // item, stars shown
    const struct {
        int item, stars;
    } ratings[] = {{15, 4}, {28, 2}, {29, 3}, {73, 1}};
    for (const auto& r : ratings) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(ScreenItems[r.item].Sprite1Type, r.stars);
        EXPECT_EQ(ScreenItems[r.item].Sprite1Size, 12);  // display-only
        EXPECT_FALSE(Pressable(r.item));
    }
    EXPECT_EQ(Caption(87) + "|" + Value(87), "T1080|T2000 Lee Marsh");
    EXPECT_FALSE(Pressable(87));
    EXPECT_TRUE(Pressable(89));
    EXPECT_TRUE(Pressable(35));
}

// Fault: "Attached:" and a writer's name of 50 letters ran past the line's 50-character field,
// which dropped the name's end without the cut mark. Narrow letters keep the line within the
// column's width, so only the field's length cuts it.
TEST_F(DevelopmentSheetTest, AWritersNameTooLongForTheFieldIsCutWithTheMark) {
    ProjectRec p = Story();
    p.Status = 20;
    p.ScriptDone = false;
    p.WritingFlag = -1;
    const std::string name = "Ilil Lili Iill Liil Ilil Lili Iill Liil Ilil Lilil";
    ASSERT_EQ(name.size(), 50u);
    p.WritingCredit = name;
    Show(p);
    EXPECT_EQ(Value(87),
              "T2000 Ilil Lili Iill Liil Ilil Lili Iill Liil Ili" + std::string(kCutMark));
}

TEST_F(DevelopmentSheetTest, OwnIdeaOfTheDepartmentHeads) {
    const int f = FreeFile();
    OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB03.sdb", kSourceRecLen);
    CurGame.PlayerSourceFileNo[kStudio] = f;
    SourceRec idea;
    idea.Title = "Kites";
    idea.Kind = 40;
    idea.Genre = 9;
    PutRecord(f, 1, idea);
    EventFlag = 0;
    Players[kStudio].FirstName = "Ada";
    Players[kStudio].MiddleName = "";
    Players[kStudio].LastName = "Lovell";
    CurProject = Story();
    CurScreen = 8;
    CurPage = 3;
    OpenDevelopmentSheet();
    EXPECT_EQ(EventFlag, -1);
    EXPECT_EQ(CurProject.Genre, 9);
    EXPECT_EQ(Value(2), "Ada Lovell");
    for (int k : {89, 94, 95}) EXPECT_FALSE(Pressable(k)) << k;
    EXPECT_TRUE(Pressable(4));
    // Every drawing stores the story back as record 1 under the scratch title.
    CurProject.Genre = 12;
    DrawDevelopmentSheet();
    SourceRec stored;
    GetRecord(f, 1, stored);
    EXPECT_EQ(stored.Genre, 12);
    EXPECT_EQ(stored.Title.trimmed(), "_T44 " + DictMark380 + " T593");
}

TEST_F(DevelopmentSheetTest, NudityAnimationAndRestrictedKinds) {
    ProjectRec p = Story();
    // Role 2 of its restricted kind 4 does not count; role 3 does.
    p.RoleKind[2] = 4;
    p.RoleDesc9[2] = 3;
    p.RoleDesc9[3] = 2;
    p.RoleDesc11[3] = 1;
    p.RoleActive[5] = true;
    p.RoleKind[5] = 8;
    Show(p);
    EXPECT_EQ(CurProject.HasNudity.get(), -1);
    EXPECT_EQ(Value(45), "T267");
    EXPECT_EQ(Value(46), "T267");
    EXPECT_EQ(Value(47), "T268");
    EXPECT_TRUE(Pressable(48));
    EXPECT_EQ(Caption(36), "T376 " + DictMark380 + " T224");
    EXPECT_EQ(Caption(40), "T682 " + DictMark380 + " T224");  // role 6, not in use
    // Clearing every level clears the flag on the next drawing.
    Press(48);
    EXPECT_EQ(CurProject.HasNudity.get(), 0);
    EXPECT_EQ(CurProject.RoleDesc9[3], 0);
    EXPECT_EQ(DevSheetChanged, -1);

    // A role under 18 is cleared of nudity and shows no stars; the film's nudity line says so
    // on the drawing that clears it (it said "Yes" once, then "No" on the vault's next visit).
    CurProject.RoleDesc9[1] = 4;
    CurProject.RoleAge[1] = 16;
    DrawDevelopmentSheet();
    EXPECT_EQ(CurProject.RoleDesc9[1], 0);
    EXPECT_EQ(ScreenItems[73].Sprite1Size, 12);
    EXPECT_EQ(Value(45), "T268");

    // An inactive role: its details take no press; its kind stays choosable.
    SheetRole = 5;
    CurProject.RoleActive[5] = false;
    DrawDevelopmentSheet();
    EXPECT_EQ(Caption(39), "T224 " + DictMark380 + " T224");  // kind 8, not in use
    EXPECT_FALSE(Pressable(67));
    EXPECT_TRUE(Pressable(66));
    EXPECT_EQ(ScreenItems[66].MaxAmount, Money(2));

    // An animated story: every role becomes a voice part, the film mode 2.
    CurProject.StoryType = 3;
    CurProject.SourceStoryCode = 1;
    DrawDevelopmentSheet();
    EXPECT_EQ(CurProject.SourceStoryCode, 2);
    for (int r = 1; r <= kCastRoles; ++r) EXPECT_GE(CurProject.RoleDesc5[r], 10) << r;
    // Low custom setting numbers are raised to the first.
    CurProject.StoryNumbers[2] = 12;
    DrawDevelopmentSheet();
    EXPECT_EQ(CurProject.StoryNumbers[2], 501);
}

TEST_F(DevelopmentSheetTest, PressesAsATable) {
    struct Case {
        int item, box;
        std::function<int()> field;
        int expected;
    } cases[] = {
        // item, box, field, value after the press
        {15, 4, [] { return int(CurProject.StoryLevels[3]); }, 4},
        {19, 2, [] { return int(CurProject.StoryLevels[7]); }, 2},
        {21, 0, [] { return int(CurProject.StoryLevelsC[1]); }, 0},
        {23, 5, [] { return int(CurProject.StoryLevelsC[3]); }, 5},
        {25, 3, [] { return int(CurProject.StoryLevels[2]); }, 3},
        {30, 4, [] { return int(CurProject.StoryLevelsB[2]); }, 4},
        {37, 0, [] { return SheetRole; }, 3},
        {51, 0, [] { return int(CurProject.SourceStoryCode); }, 2},
        {56, 3, [] { return int(CurProject.StoryCode11); }, 3},
        {69, 0, [] { return int(CurProject.RoleTalentKind[1]); }, 2},
        {74, 2, [] { return int(CurProject.RoleDesc11[1]); }, 2},
        {76, 0, [] { return int(CurProject.RoleDesc12[1]); }, 2},
        {77, 0, [] { return int(CurProject.RoleDesc13[1]); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ProjectRec p = Story();
        p.RoleDesc12[1] = 1;
        p.RoleDesc13[1] = 1;
        Show(p);
        Press(c.item, c.box);
        EXPECT_EQ(c.field(), c.expected);
    }
    // Cycles wrap: film mode 2 gives 1; the gender cycles 1-3, or 1-2 for a role of nature 1.
    Show(Story());
    CurProject.SourceStoryCode = 2;
    Press(51);
    EXPECT_EQ(CurProject.SourceStoryCode, 1);
    EXPECT_EQ(ScreenItems[69].MaxAmount, Money(3));
    CurProject.RoleDesc2[1] = 1;
    CurProject.RoleTalentKind[1] = 2;
    DrawDevelopmentSheet();
    EXPECT_EQ(ScreenItems[69].MaxAmount, Money(2));
    Press(69);
    EXPECT_EQ(CurProject.RoleTalentKind[1], 1);

    // Choosers: the kind and the role handed on; the apply step writes and redraws.
    const struct {
        int item, kind, action;
    } choosers[] = {{3, 1, -1}, {4, 4, -1}, {13, 10, -1}, {58, 16, -1}, {67, 15, 2},
                    {68, 11, 2}, {70, 12, 2}, {71, 13, 2}, {72, 14, 2}, {78, 63, -1}, {82, 41, -1}};
    for (const auto& ch : choosers) {
        SCOPED_TRACE(ch.item);
        Show(Story());
        SheetRole = 2;
        DrawDevelopmentSheet();
        ItemAction = -1;
        Press(ch.item);
        EXPECT_EQ(PopUpKind, ch.kind);
        if (ch.action > 0) {
            EXPECT_EQ(ItemAction, ch.action);
        }
    }
    // The alternative role types for role 3 of kind 4; the role kind for the role shown.
    Show(Story());
    CurProject.RoleKind[3] = 4;
    SheetRole = 3;
    DrawDevelopmentSheet();
    Press(71);
    EXPECT_EQ(PopUpKind, 18);
    Press(66);
    EXPECT_EQ(PopUpKind, 54);
    Choose(8);
    EXPECT_EQ(CurProject.RoleKind[3], 8);
    EXPECT_EQ(CurProject.RoleActive[3].get(), 0);

    // The amount of bit parts, the writer, rewrite and franchise items.
    Show(Story());
    CurItem = 52;
    EditAmount = Money(6);
    Press(52);
    EXPECT_EQ(CurProject.StudioShare1, 6);
    EXPECT_EQ(EditAmount, Money());
    EXPECT_EQ(CurItem, 0);
    ActionCode = 5;
    calls.clear();
    Press(kDevWriterItem);
    EXPECT_EQ(ActionCode, 0);
    Press(kDevRewriteItem);
    EXPECT_EQ(ActionCode, kRewriteActionCode);
    ActionCode = kWritingActionCode;
    Press(kDevWriterItem);
    Press(kDevRewriteItem);
    EXPECT_EQ(ActionCode, kWritingActionCode);
    Press(85);
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenHireWriterPage", "OpenHireWriterPage",
                                               "OpenHireWriterPage", "ShowFranchiseEarnings"}));
    // With the writer page open every press is its own.
    ActivePanel = 2;
    Press(15, 3);
    EXPECT_EQ(calls.back(), "HireWriterPageClick");
    ActivePanel = 0;

    // The character name: kept when typed, unchanged when cancelled.
    Hooks.ShowTextEntry = [] { WorkText = "Dr. Vance"; };
    Press(79);
    EXPECT_EQ(CurProject.CharacterName[1].trimmed(), "Dr. Vance");
    EXPECT_EQ(TxtForm.MaxLength, 50);
    Hooks.ShowTextEntry = [] { WorkText = ""; };
    Press(79);
    EXPECT_EQ(CurProject.CharacterName[1].trimmed(), "Dr. Vance");
    // The storyline keeps the window's limit of 300 characters.
    Hooks.ShowTextEntry = [] { WorkText = "A new story."; };
    Press(kDevStorylineItem);
    EXPECT_EQ(CurProject.Storyline.trimmed(), "A new story.");
    EXPECT_EQ(TxtForm.MaxLength, 300);
}

TEST_F(DevelopmentSheetTest, StageAndSequelReleases) {
    ProjectRec p = Story();
    p.StoryLevels[1] = 3;
    p.SheetLevelsB[1] = 4;
    p.SheetLevelsB[2] = 31;
    p.SheetLevelsB[3] = 9;
    p.SheetLevelsA[2] = 12;
    StageTable.StageProjectSlot[4] = kSlot;
    StageTable.StageProjectSlot[9] = kSlot;
    StageTable.StageProjectSlot[10] = 2;  // another project's stage
    Show(p);
    Press(28, 2);
    EXPECT_EQ(CurProject.StoryLevels[1], 2);
    for (int e = 1; e <= 5; ++e) EXPECT_EQ(CurProject.SheetLevelsB[e], 31) << e;
    EXPECT_EQ(CurProject.SheetLevelsA[2], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[4], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[9], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[10], 2);
    EXPECT_EQ(DevSheetChanged, -1);
    // Story rating 1 is not compared: no rewrite.
    EXPECT_EQ(Stored(kSlot).Status, ProjectStatus::NoGreenlight);

    // A sequel's hired role lets its talent go when its gender changes.
    p = Story();
    p.sqIsSequel = true;
    p.RoleHiredId[1] = 140;
    p.RoleTalentId[1] = 140;
    p.RoleTalentName[1] = "Mae Corder";
    p.RoleSalary[1] = Money(900000);
    p.RolePoints[1] = 5;
    p.RoleSequelContract[1] = true;
    p.CharacterName[1] = "Captain Rook";
    p.RoleHiredId[2] = 150;
    Show(p);
    Press(69);
    EXPECT_EQ(CurProject.RoleTalentKind[1], 2);
    EXPECT_EQ(CurProject.RoleHiredId[1], 0);
    EXPECT_EQ(CurProject.RoleTalentId[1], 0);
    EXPECT_EQ(CurProject.RoleTalentName[1].trimmed(), "");
    EXPECT_EQ(CurProject.RoleSalary[1], Money());
    EXPECT_EQ(CurProject.RolePoints[1], 0);
    EXPECT_EQ(CurProject.RoleSequelContract[1].get(), 0);
    EXPECT_EQ(CurProject.CharacterName[1].trimmed(), T(396));
    EXPECT_EQ(CurProject.RoleHiredId[2], 150);
}

TEST_F(DevelopmentSheetTest, RewriteDetectionByElement) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> change;
        int element;  // 0: nothing is flagged
        int value;
        bool rewrite;
    } cases[] = {
        {"genre", [](ProjectRec& p) { p.Genre = 6; }, 2, 6, true},
        {"secondary audience", [](ProjectRec& p) { p.TargetAudience2 = 15; }, 7, 15, true},
        {"comedy rating", [](ProjectRec& p) { p.StoryLevels[4] = 5; }, 12, 5, true},
        {"pacing", [](ProjectRec& p) { p.StoryLevelsC[3] = 4; }, 18, 4, true},
        {"character depth", [](ProjectRec& p) { p.StoryLevels[2] = 1; }, 19, 1, true},
        {"role 3 kind 5 to 6", [](ProjectRec& p) { p.RoleKind[3] = 6; }, 40, 6, true},
        {"role 2 age", [](ProjectRec& p) { p.RoleAge[2] = 44; }, 34, 44, true},
        {"role 1 genre to a voice part", [](ProjectRec& p) { p.RoleDesc5[1] = 12; }, 25, 12, true},
        {"role 10 option", [](ProjectRec& p) { p.RoleDesc12[10] = 2; }, 119, 2, true},
        {"bit parts", [](ProjectRec& p) { p.StudioShare1 = 3; }, 120, 3, true},
        {"film class", [](ProjectRec& p) { p.EditStoryEnding[0] = 4; }, 124, 4, true},
        {"sets, crews, dialogue, nudity", [](ProjectRec& p) {
             p.StoryLevels[1] = 4;
             p.StoryLevelsB[2] = 3;
             p.StoryLevelsC[1] = 2;
             p.RoleDesc9[1] = 3;
         }, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Story();
        p.RoleKind[3] = 5;
        p.StoryLevels[4] = 2;
        CurProject = p;
        CurProjectCopy = p;
        c.change(CurProject);
        calls.clear();
        DevSheetChanged = 0;
        DetectProjectChanges();
        for (int e = 1; e <= kStoryAttributes; ++e) {
            EXPECT_EQ(CurProject.AttrChangeA[e], e == c.element ? -1 : 0) << e;
            EXPECT_EQ(CurProject.AttrDraft3[e], e == c.element ? c.value : 0) << e;
        }
        EXPECT_EQ(CurProject.Status, c.rewrite ? 10 : 30);
        EXPECT_EQ(DevSheetChanged, c.rewrite ? -1 : 0);
        if (c.rewrite) {
            EXPECT_EQ(Stored(kSlot).Status, 10);
        }
    }
    // No rewrite: kind 6 to 7 either way, a voice part becoming a plain role.
    for (auto change :
         {std::function<void(ProjectRec&)>([](ProjectRec& p) { p.RoleKind[4] = 7; }),
          std::function<void(ProjectRec&)>([](ProjectRec& p) { p.RoleDesc5[2] = 4; })}) {
        ProjectRec p = Story();
        p.RoleKind[4] = 6;
        p.RoleDesc5[2] = 12;
        CurProject = p;
        CurProjectCopy = p;
        change(CurProject);
        DetectProjectChanges();
        EXPECT_EQ(CurProject.Status, 30);
    }
    // A writer at work is never interrupted.
    ProjectRec p = Story();
    p.Status = 20;
    CurProject = p;
    CurProjectCopy = p;
    CurProject.Genre = 40;
    DetectProjectChanges();
    EXPECT_EQ(CurProject.Status, 20);
    EXPECT_EQ(CurProject.AttrChangeA[2], -1);
}

TEST_F(DevelopmentSheetTest, UndoingTheChangesRevertsTheProject) {
    ProjectRec p = Story();
    p.ProjectIdx = kSlot;
    Show(p);
    // A new genre calls for a rewrite.
    CurProject.Genre = 11;
    DrawDevelopmentSheet();
    EXPECT_EQ(CurProject.Status, 10);
    EXPECT_EQ(Stored(kSlot).Status, 10);
    EXPECT_TRUE(Pressable(kDevRevertItem));
    EXPECT_TRUE(Pressable(kDevWriterItem));
    // Putting it back lifts the status again.
    CurProject.Genre = 5;
    DrawDevelopmentSheet();
    EXPECT_EQ(CurProject.Status, 30);
    EXPECT_EQ(DevSheetChanged, 0);

    // The revert question: no answer keeps the change; the first answer reverts.
    CurProject.Genre = 11;
    CurProject.Title = "Other";
    DrawDevelopmentSheet();
    Press(kDevRevertItem);
    EXPECT_EQ(CurProject.Genre, 11);
    EXPECT_EQ(AsstHelpShown.back(), 17);
    Hooks.ShowAsstHelp = [](int) { UserChoice = 0; };
    Press(kDevRevertItem);
    ProjectRec expected = CurProjectCopy;
    EXPECT_EQ(CurProject.Genre, 5);
    EXPECT_EQ(CurProject.Title.trimmed(), "Night Shift");
    EXPECT_EQ(CurProject.Status, 30);
    // The record equals the copy, its slot its own.
    const ProjectRec stored = Stored(kSlot);
    expected.ProjectIdx = kSlot;
    EXPECT_EQ(std::memcmp(&stored, &expected, sizeof(ProjectRec)), 0);
}

// Fault: a title change renamed every booking of any studio that carried the same title.
TEST_F(DevelopmentSheetTest, TitleChangeRenamesOnlyThisProjectsBookings) {
    const auto book = [](int month, int col, int row, int studio, int slot, const char* title) {
        Calendar[month].BookedStudio(col, row) = studio;
        Calendar[month].BookedSlot(col, row) = slot;
        Calendar[month].BookedTitle(col, row) = title;
    };
    for (int bookings : {0, 1, 3}) {
        SCOPED_TRACE(bookings);
        ResetCalendarTables();
        const long long before = test::NewsFileLength(NewsFile::Headlines);
        const int months[3] = {2, 5, 30};
        for (int i = 0; i < bookings; ++i) book(months[i], 1 + i, 2, kStudio, kSlot, "Night Shift");
        book(3, 1, 1, 5, kSlot, "Night Shift");       // a rival's film of the same title
        book(4, 2, 2, kStudio, 9, "Night Shift");     // another project of this studio
        Show(Story());
        Hooks.ShowTextEntry = [] { WorkText = "  Day   Shift\r\n"; };
        Press(kDevTitleItem);
        EXPECT_EQ(CurProject.Title.trimmed(), "Day Shift");
        EXPECT_EQ(Stored(kSlot).Title.trimmed(), "Day Shift");
        EXPECT_EQ(WorkText, "");
        for (int i = 0; i < bookings; ++i)
            EXPECT_EQ(Calendar[months[i]].BookedTitle(1 + i, 2).trimmed(), "Day Shift");
        EXPECT_EQ(Calendar[3].BookedTitle(1, 1).trimmed(), "Night Shift");
        EXPECT_EQ(Calendar[4].BookedTitle(2, 2).trimmed(), "Night Shift");
        const long long after = test::NewsFileLength(NewsFile::Headlines);
        const long long items = (after - std::max(before, 0LL)) / kNewsRecLen;
        EXPECT_EQ(items, bookings > 0 ? 1 : 0);
        if (bookings > 0) {
            const NewsRec n = test::ItemOnDisk(NewsFile::Headlines, after / kNewsRecLen);
            EXPECT_EQ(n.Headline.trimmed(), "Title Change!");
            EXPECT_EQ(n.Line2.trimmed(), "\"Day Shift\"");
            EXPECT_EQ(n.Line3.trimmed(), "Studio Chooses New Title");
            EXPECT_EQ(n.Line4.trimmed(), "For Project Known As");
            EXPECT_EQ(n.Story.trimmed(), "Night Shift");
            EXPECT_EQ(n.NewsType, 91);
            EXPECT_EQ(n.Studio, 0);
        }
    }
}

// Fault: a stage booked before the film was renamed kept the old title, and the film's entry
// into post-production, which frees its stages by title, never freed it.
TEST_F(DevelopmentSheetTest, ARenamedFilmStillFreesTheStagesItBooked) {
    const auto book = [](int n, int slot, const char* title) {
        StageTable.StageProjectSlot[n] = static_cast<std::int16_t>(slot);
        StageTable.StageTitle[n] = title;
    };
    ResetCalendarTables();
    book(1, kSlot, "Night Shift");
    book(2, kSlot, "Night Shift");
    book(3, 9, "Night Shift");        // another project of the same title
    book(4, kSlot, "Harvest Moon");   // another studio's film in a slot of the same number
    Show(Story());
    Hooks.ShowTextEntry = [] { WorkText = "Day Shift"; };
    Press(kDevTitleItem);
    ASSERT_EQ(CurProject.Title.trimmed(), "Day Shift");
    EXPECT_EQ(StageTable.StageTitle[1].trimmed(), "Day Shift");
    EXPECT_EQ(StageTable.StageTitle[3].trimmed(), "Night Shift");
    EXPECT_EQ(StageTable.StageTitle[4].trimmed(), "Harvest Moon");

    CurGame.HumanFlags[CurPlayer] = true;
    ReleaseProjectStages();
    const char* const held = "..XX";
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(StageTable.StageProjectSlot[n] != 0, held[n - 1] == 'X') << "stage " << n;
}

// Fault: an empty old title matched every free booking; an empty new title replaced the title.
TEST_F(DevelopmentSheetTest, EmptyTitlesChangeNothing) {
    ResetCalendarTables();
    Calendar[2].BookedStudio(1, 1) = kStudio;
    Calendar[2].BookedSlot(1, 1) = kSlot;
    ProjectRec p = Story();
    p.Title = "";
    Show(p);
    Hooks.ShowTextEntry = [] { WorkText = "Fresh Title"; };
    Press(kDevTitleItem);
    EXPECT_EQ(CurProject.Title.trimmed(), "Fresh Title");
    EXPECT_EQ(ItemText(Calendar[2].BookedTitle(1, 1)), "");
    EXPECT_EQ(test::NewsFileLength(NewsFile::Headlines) <= 0, true);
    // Blanks only: the title stays.
    Hooks.ShowTextEntry = [] { WorkText = "   \r\n "; };
    Press(kDevTitleItem);
    EXPECT_EQ(CurProject.Title.trimmed(), "Fresh Title");

    // The film vault: the entry is only handed back; an empty or unchanged title is refused.
    CurScreen = 17;
    UserChoice = 0;
    Hooks.ShowTextEntry = [] { WorkText = ""; };
    ChangeProjectTitle();
    EXPECT_EQ(UserChoice, 2321);
    test::ExpectMessage(AnsOk);
    Hooks.ShowTextEntry = [] { WorkText = "Fresh  Title"; };
    UserChoice = 0;
    ChangeProjectTitle();
    EXPECT_EQ(UserChoice, 2321);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, GetHelpText(363));  // the title is unchanged
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    Hooks.ShowTextEntry = [] { WorkText = "Fresh Title II"; };
    UserChoice = 0;
    ChangeProjectTitle();
    EXPECT_NE(UserChoice, 2321);
    EXPECT_EQ(WorkText, "Fresh Title II");
    EXPECT_EQ(CurProject.Title.trimmed(), "Fresh Title");
}

TEST_F(DevelopmentSheetTest, SettingPickerListAndAnswers) {
    std::map<int, std::string> player;
    player[501] = "";
    player[502] = "zeppelin hangar";
    player[503] = "Abbey Ruins   ";
    player[700] = "Moon Base";
    player[1501] = "Lighthouse";
    player[1502] = "Never Listed";
    test::WriteDataFile("MstFiles/plyrdict.dat", test::DictionaryBytes(player, 1560));
    OpenPlayerDict();
    std::vector<std::pair<std::string, int>> listed;
    for (const SettingPickerEntry& e : SettingPickerEntries()) listed.push_back({e.text, e.number});
    EXPECT_EQ(listed, (std::vector<std::pair<std::string, int>>{{" ", 501},
                                                                {"Abbey Ruins", 503},
                                                                {"Lighthouse", 1501},
                                                                {"Moon Base", 700},
                                                                {"zeppelin hangar", 502}}));

    // Placed over the main window only when asked with UserChoice 1; 50 while open.
    Hooks.MainWindowPlace = [](int& l, int& t, int& w, int& h) {
        l = 100;
        t = 40;
        w = 1024;
        h = 768;
    };
    int left = 0, top = 0;
    UserChoice = 1;
    EXPECT_TRUE(PlaceSettingPicker(409, left, top));
    EXPECT_EQ(left, 100 + 512 - 204);
    EXPECT_EQ(top, 340);
    EXPECT_EQ(UserChoice, 50);
    EXPECT_FALSE(PlaceSettingPicker(409, left, top));

    // The sheet stores the choice and leaves UserChoice at 0.
    Show(Story());
    ShowSettingPicker = [] {
        EXPECT_EQ(UserChoice, 1);
        ChooseSetting({"Moon Base", 700});
    };
    Press(61);
    EXPECT_EQ(CurProject.StoryNumbers[2], 700);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(Value(61), "Moon Base");
    // Fault: a picker closed without a choice stored 50, losing the setting; it is kept.
    ShowSettingPicker = [] { UserChoice = kPickerOpenChoice; };
    Press(60);
    Press(61);
    EXPECT_EQ(CurProject.StoryNumbers[2], 700);
    EXPECT_EQ(CurProject.StoryNumbers[1], 501);
    EXPECT_EQ(UserChoice, 0);
}

}  // namespace
}  // namespace velmora
