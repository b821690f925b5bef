// Applying a pop-up choice: for each kind one value lands in the field its table names, in the
// record the screen decides, and the owner screen is asked to redraw.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/state.h"
#include "core/code_texts.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/picture_box.h"
#include "popup_kinds_fixture.h"
#include "support/test_support.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using PopUpChoice = test::PopUpKindsFixture;
using Step = OwnerStep;

// Feeds pop-up choices to the code that applies them and checks where each value lands. A choice
// is described by the globals CurScreen, PopUpKind and PopUpValue, which must be set before
// ApplyPopUpChoice; some kinds also read an index or an old value from ItemAction, CurItem or
// UserChoice. The table in Cases covers one field result per row, and the later tests look at the
// order and arguments of the owner steps, choices that write nothing, restored input and messages.
// The steps list of the fixture collects the owner steps, so a test with several choices clears it
// between them.
struct ChoiceCase {
    std::string name;
    int kind;
    int screen;
    // Runs after the state reset and after CurScreen is set, but before the kind and value are
    // stored.
    std::function<void()> setUp;
    int value;
    // One number often packs two or three fields, so that a single comparison also catches a
    // neighbour that should have stayed unchanged.
    std::function<long long()> field;  // the field the value should land in
    long long expected;
    // An empty value means that the choice must run no owner step at all, not that the step goes
    // unchecked.
    std::optional<Step> redraw;  // the last owner step run; none for the item screens' own redraw
};

// Money is kept as a scaled integer. Dividing by the scale drops any fraction, so an amount of 900
// becomes the plain number 900 and can be added to other fields.
long long Whole(Money m) {
    return m.raw() / Money::kScale;
}
// Given to rows that need no preparation. An empty std::function would throw when the loop calls
// it.
void Nothing() {}
void OpenSavedProjectFile() {
    // The folder has to exist before the project file is opened inside it.
    std::filesystem::create_directories(std::filesystem::path(DataPath) / "SavedGames" / "SG000");
    OpenProjectFile();
}
// The reports screen's tabs, with the statement tab's drawing left out.
void StatementTab() {
    LoadLabelArrays();
    // Starts on a page other than the statement tab, so the row can see the switch: studio 3 and
    // page 2 give 3 * 10 + 2 = 32, while a page left at 5 would give 35.
    CurPage = 5;
    Hooks.DrawFinancialStatement = [] {};
}
// ItemAction is the role index on the project and source sheets, so these rows expect their value
// in element 4.
void Role4() {
    ItemAction = 4;
}
// Imitates a click on screen item 5. The code finds the index through the ActionNo of the item in
// CurItem, so the item number and the index differ on purpose: Clicked(6) must reach element 6,
// not 5.
void Clicked(int index) {
    CurItem = 5;
    ScreenItems[5].ActionNo = static_cast<std::int16_t>(index);
}

// Builds the rows, grouped by the table that handles the kind. The same kind can appear more than
// once, because the screen decides the record: kind 8 goes to the project on screen 3 and to the
// source on screen 104. Some values are translated on the way: own setting 51 is stored as 99,
// start year 11 as 2000, and source kind filter 14 as mode 40.
std::vector<ChoiceCase> Cases() {
    // References to the globals, not copies. The lambdas are called after this function has
    // returned and must still read and write the live records.
    ProjectRec& p = CurProject;
    SourceRec& s = CurSource;
    // How to read packed results: 10002 is role description 10 times 1000 plus story code 2. A
    // partner bid of 900 from studio 6 gives 900 + 6 + 900 = 1806, the amount, the partner and the
    // revenue entry. Factor 20 gives 20 * 10 plus 2.5 * 2, so 205. Music style 61 in element 10
    // gives 6100 only if element 9 is still 0. The own-idea filter gives 2000 when the mode is 20
    // and the genre filter has been cleared from 9 to 0.
    return {
        // Table 1: the project elsewhere, the source on the source editor.
        {"story type", 1, 3, Nothing, 4, [&] { return p.StoryType + 0LL; }, 4,
         Step::DrawDevelopmentSheet},
        {"story type on the editor", 1, 104, [&] { s.RoleActive[2] = true; }, 4,
         [&] { return s.RoleDesc5[2] * 1000LL + s.SourceStoryCode; }, 10002,
         Step::ShowSourceDBRecord},
        {"era", 2, 104, Nothing, 70, [&] { return s.Era + 0LL; }, 70, Step::ShowSourceDBRecord},
        {"code 30", 3, 3, Nothing, 13, [&] { return p.StoryCode4 + 0LL; }, 13,
         Step::DrawDevelopmentSheet},
        {"genre", 4, 3, Nothing, 82, [&] { return p.Genre + 0LL; }, 82, Step::DrawDevelopmentSheet},
        {"sub-genre", 5, 107, Nothing, 44, [&] { return s.SubGenre + 0LL; }, 44,
         Step::ShowSourceDBRecord},
        {"audience", 6, 3, Nothing, 11, [&] { return p.TargetAudience + 0LL; }, 11,
         Step::DrawDevelopmentSheet},
        {"audience 2", 7, 3, Nothing, 18, [&] { return p.TargetAudience2 + 0LL; }, 18,
         Step::DrawDevelopmentSheet},
        {"setting", 8, 3, Nothing, 50, [&] { return p.Setting + 0LL; }, 50,
         Step::DrawDevelopmentSheet},
        {"own setting", 8, 3, Nothing, 51, [&] { return p.Setting + 0LL; }, 99,
         Step::DrawDevelopmentSheet},
        {"setting 21 on the editor", 8, 104, Nothing, 21, [&] { return s.Setting + 0LL; }, 21,
         Step::ShowSourceDBRecord},
        {"code 153", 9, 3, Nothing, 12, [&] { return p.StoryCode3 + 0LL; }, 12,
         Step::DrawDevelopmentSheet},
        {"locale", 10, 3, Nothing, 17, [&] { return p.Locale + 0LL; }, 17,
         Step::DrawDevelopmentSheet},
        {"source type", 11, 3, Role4, 8, [&] { return p.RoleDesc2[4] + 0LL; }, 8,
         Step::DrawDevelopmentSheet},
        {"age", 12, 3, Role4, 100, [&] { return p.RoleAge[4] + 0LL; }, 100,
         Step::DrawDevelopmentSheet},
        {"role type", 13, 3, Role4, 8, [&] { return p.RoleDesc8[4] + 0LL; }, 8,
         Step::DrawDevelopmentSheet},
        {"trait", 14, 104, Role4, 19, [&] { return s.RoleDesc7[4] + 0LL; }, 19,
         Step::ShowSourceDBRecord},
        {"voice-over", 15, 3, Role4, 19, [&] { return p.RoleDesc5[4] + 0LL; }, 19,
         Step::DrawDevelopmentSheet},
        {"detail", 16, 3, Nothing, 14, [&] { return p.StoryCode7 + 0LL; }, 14,
         Step::DrawDevelopmentSheet},
        {"second role type", 18, 3, [] { ItemAction = 3; }, 7, [&] { return p.RoleDesc8[3] + 0LL; },
         7, Step::DrawDevelopmentSheet},
        {"ending", 41, 3, Nothing, 7, [&] { return p.EditStoryEnding[0] + 0LL; }, 7,
         Step::DrawDevelopmentSheet},
        {"ending on the editor", 41, 107, Nothing, 6, [&] { return s.StoryEnding + 0LL; }, 6,
         Step::ShowSourceDBRecord},
        {"role kind 8 ends the role", 54, 3,
         [&] {
             // On the project sheet the role comes from SelectedRole, while the editor row below
             // uses ItemAction. Kind 8 must also switch the role off: 8 * 10 + 0 = 80, where a
             // role still active counts as -1 and would give 79. The editor row expects exactly
             // that -1: 3 * 10 - 1 = 29.
             SelectedRole = 5;
             p.RoleActive[5] = true;
         },
         8, [&] { return p.RoleKind[5] * 10LL + p.RoleActive[5]; }, 80, Step::DrawDevelopmentSheet},
        {"role kind on the editor", 54, 104, [] { ItemAction = 2; }, 3,
         [&] { return s.RoleKind[2] * 10LL + s.RoleActive[2]; }, 29, Step::ShowSourceDBRecord},
        {"number 63", 63, 3, [] { Clicked(6); }, 77, [&] { return p.RoleDesc6[6] + 0LL; }, 77,
         Step::DrawDevelopmentSheet},
        // Table 2.
        {"source kind", 19, 21, Nothing, 13,
         [&] {
             // The kind's text is looked up so that the row does not depend on its wording. The
             // 100 is added only if screen item 3 shows that text, so 113 proves both the stored
             // kind 13 and its label.
             std::string text;
             SourceKindText(13, text);
             return p.SourceKind + (ScreenItems[3].ValueText.trimmed() == text ? 100LL : 0LL);
         },
         113, std::nullopt},
        {"location", 24, 3, [] { ItemAction = 5; }, 12, [&] { return p.SheetLevelsA[5] + 0LL; }, 12,
         Step::DrawProductionSheet},
        {"code 92", 35, 3, Nothing, 4, [&] { return p.SheetByte4 + 0LL; }, 4,
         Step::DrawProductionSheet},
        {"code 658", 38, 3, Nothing, 3, [&] { return p.SheetByte2 + 0LL; }, 3,
         Step::DrawProductionSheet},
        {"code 60", 39, 3, Nothing, 0, [&] { return p.SheetByte3 + 0LL; }, 0,
         Step::DrawProductionSheet},
        {"code 663", 74, 3, Nothing, 2, [&] { return p.SheetByte8 + 0LL; }, 2,
         Step::DrawProductionSheet},
        {"stage", 42, 3, [] { ItemAction = 2; }, 17, [&] { return p.SheetLevelsB[2] + 0LL; }, 17,
         Step::DrawProductionSheet},
        {"all stages", 42, 3,
         [&] {
             // Choice 32 puts stage 31 in the slots: 31 * 100 + 31 = 3131. Slot 3 starts with 4,
             // so filling only the clicked slot 1 would give 3104.
             ItemAction = 1;
             p.SheetLevelsB[3] = 4;
         },
         32, [&] { return p.SheetLevelsB[1] * 100LL + p.SheetLevelsB[3]; }, 3131,
         Step::DrawProductionSheet},
        {"screens", 43, 3,
         [&] {
             // The project file is opened first, and the project then gets index 1, before the
             // number of screens is applied.
             OpenSavedProjectFile();
             p.ProjectIdx = 1;
         },
         9, [&] { return p.Screens + 0LL; }, 9, Step::DrawMarketingScreen},
        // The budget class went into the add-on mode byte, so the budget never saw it.
        {"factor", 53, 3, [] { CurGame.ProductionFactors[20] = 2.5f; }, 20,
         [&] { return p.SheetByte6 * 10LL + static_cast<long long>(p.BudgetFactor * 2); }, 205,
         Step::DrawProductionSheet},
        {"running time", 84, 3, Nothing, 125, [&] { return p.EditRunningTime[0] + 0LL; }, 125,
         Step::DrawProductionSheet},
        {"dimming", 91, 40, Nothing, 150, [&] { return p.CreditsDimValue + Whole(ScratchCyB); },
         300, Step::BuildCreditsDesigner},
        {"focus", 25, 15, Nothing, 8, [&] { return p.MarketingFocus + 0LL; }, 8,
         Step::DrawMarketingScreen},
        {"secondary focus", 26, 15, Nothing, 1, [&] { return p.SecondaryFocus + 0LL; }, 1,
         Step::DrawMarketingScreen},
        {"music style", 27, 15, [] { Clicked(10); }, 61,
         [&] { return p.SoundtrackItems[10] * 100LL + p.SoundtrackItems[9]; }, 6100,
         Step::DrawMarketingScreen},
        {"all music styles", 28, 15, Nothing, 5,
         [&] { return p.SoundtrackItems[1] * 10LL + p.SoundtrackItems[10]; }, 55,
         Step::DrawMarketingScreen},
        // The second release extra is kept in the first add-on byte.
        {"marketing code 2", 64, 15, [] { Clicked(2); }, 4,
         [&] { return p.ReleaseByte1 * 10LL + p.ReleaseByte2; }, 40, Step::DrawMarketingScreen},
        {"domestic partner", 29, 15, [&] { p.BidAmount[6] = 900; }, 6,
         [&] { return Whole(p.DomesticPartnerAmount) + p.DomesticPartner + Whole(p.RevenueA[3]); },
         1806, Step::DrawMarketingScreen},
        {"foreign partner", 55, 15, [&] { p.BidAmount2[2] = 70; }, 2,
         [&] { return Whole(p.ForeignPartnerAmount) + p.ForeignPartner + Whole(p.RevenueB[3]); },
         142, Step::DrawMarketingScreen},
        // Table 3: the test-screen page, version UserChoice against release version ScratchCyA.
        {"release version", 85, 118, Nothing, 3, [&] { return p.EditByte3 + 0LL; }, 3,
         Step::DrawTestScreenPage},
        {"version ending", 41, 118, [] { UserChoice = 2; }, 5,
         [&] { return p.EditStoryEnding[2] + 0LL; }, 5, Step::DrawTestScreenPage},
        {"version rating", 83, 118, [] { UserChoice = 1; }, 4,
         [&] { return p.EditFilmRating[1] + 0LL; }, 4, Step::DrawTestScreenPage},
        {"version running time", 84, 118, [] { UserChoice = 8; }, 140,
         [&] { return p.EditRunningTime[8] + 0LL; }, 140, Step::DrawTestScreenPage},
        // Table 4.
        {"deal length", 37, 19, [] { test::ExpectMessage(); }, 4,
         [] { return CurTalent.DealYears[1] + 0LL; }, 4, Step::DrawProductionDealScreen},
        {"age plus on the options", 50, 1, [] { OptPlayer = 2; }, 7,
         [] { return Players[2].ContractAgePlus + 0LL; }, 7, Step::DrawAdvancedOptionsPanel},
        {"age minus on the options", 51, 1, [] { OptPlayer = 2; }, 9,
         [] { return Players[2].ContractAgeMinus + 0LL; }, 9, Step::DrawAdvancedOptionsPanel},
        // Table 5.
        {"difficulty", 47, 1, Nothing, 5, [] { return CurGame.Difficulty + 0LL; }, 5,
         Step::DrawGameOptionsPanel},
        {"game length", 48, 1, [] { CurGame.GoalWinOn = true; }, 15,
         [] { return CurGame.GameLength + 0LL; }, 15, Step::DrawGameOptionsPanel},
        {"studios", 58, 1, Nothing, 10, [] { return CurGame.NumStudios + 0LL; }, 10,
         Step::DrawGameOptionsPanel},
        {"computer mode", 60, 1, Nothing, 3, [] { return CurGame.StudioAIMode + 0LL; }, 3,
         Step::DrawGameOptionsPanel},
        {"start year", 82, 1, Nothing, 11, [] { return CurGame.StartYear + 0LL; }, 2000,
         Step::DrawGameOptionsPanel},
        {"start year now", 82, 1, [] { CurGame.StartYear = 1950; }, 0,
         [] { return CurGame.StartYear + 0LL; }, 0, Step::DrawGameOptionsPanel},
        {"ageing", 61, 2, Nothing, 3, [] { return CurGame.AgeingYears + 0LL; }, 3,
         Step::DrawAdvancedGameOptions},
        {"discovery", 67, 2, Nothing, 300, [] { return CurGame.OptValue60 + 0LL; }, 300,
         Step::DrawAdvancedGameOptions},
        {"retire age", 86, 2, Nothing, 80, [] { return CurGame.RetireAge + 0LL; }, 80,
         Step::DrawAdvancedGameOptions},
        {"tier table", 65, 2,
         [] {
             // The click gives the row and OptionColumn the column. TierCounts takes the column
             // first, so the value is expected at (4, 18).
             Clicked(18);
             OptionColumn = 4;
         },
         33, [] { return CurGame.TierCounts(4, 18) + 0LL; }, 33, Step::DrawAdvancedGameOptions},
        {"bonus on the options", 72, 1, [] { OptPlayer = 3; }, 55,
         [] { return Players[3].BonusPercent + 0LL; }, 55, Step::DrawAdvancedOptionsPanel},
        {"bonus at the bank", 72, 10,
         [] {
             // At the bank UserChoice holds the percentage before the choice. Old and new are both
             // 55 here, so nothing changes, but the screen is still redrawn.
             UserChoice = 55;
             Players[1].BonusPercent = 55;
         },
         55, [] { return Players[1].BonusPercent + 0LL; }, 55, Step::DrawBankScreen},
        {"source kind filter", 20, 5, Nothing, 14, [] { return ModeCode + 0LL; }, 40,
         Step::DrawSourceInfoSheet},
        {"own-idea filter", 20, 5, [] { SourceGenreFilter = 9; }, 15,
         [] { return ModeCode * 100LL + SourceGenreFilter; }, 2000, Step::DrawSourceInfoSheet},
        {"genre filter", 21, 5, [] { PopUpState.PopPressedValue = 33; }, 33,
         [] { return SourceGenreFilter + 0LL; }, 33, Step::DrawSourceInfoSheet},
        {"vault year", 75, 17, Nothing, 7, [] { return ActionCode + 0LL; }, 7,
         Step::DrawVaultScreen},
        {"statement year", 75, 7, [] { ActionCode = 2; }, 4, [] { return ActionCode + 0LL; }, 4,
         Step::DrawStudioComparison},
        // The studio chosen and the statement tab made current (it was left on another page).
        {"statement studio", 68, 7, StatementTab, 3,
         [] { return UserChoice * 10LL + CurPage; }, 32, Step::DrawFinancialStatement},
        {"hall of fame studio", 68, 14, Nothing, 2, [] { return UserChoice + 0LL; }, 2,
         Step::DrawHallOfFame},
        {"award year", 70, 16, Nothing, 5, [] { return UserChoice + 0LL; }, 5,
         Step::DrawAwardHistory},
        {"welcome topic", 62, 0, Nothing, 9, [] { return UserChoice + 0LL; }, 9,
         Step::DrawWelcomeScreen},
        {"tutorial page", 89, 0, Nothing, 4, [] { return Whole(ScratchCyA); }, 0,
         Step::ShowMainMenuPanel},
    };
}

TEST_F(PopUpChoice, EachKindWritesItsField) {
    // The temporary vector lives until the loop ends, so the reference to each row stays valid.
    for (const ChoiceCase& c : Cases()) {
        SCOPED_TRACE(c.name);
        // The reset would lose the path of the working folder, so it is kept aside and put back
        // before SetUp runs again. Calling SetUp by hand is needed because the framework runs it
        // once for the whole test, not once per row.
        const std::string dataPath = DataPath;
        ResetAllState();
        DataPath = dataPath;
        SetUp();
        // Cleared after SetUp, so that only steps caused by this row's choice are counted.
        steps.clear();
        CurScreen = static_cast<std::int16_t>(c.screen);
        c.setUp();
        PopUpKind = static_cast<std::int16_t>(c.kind);
        PopUpValue = static_cast<std::int16_t>(c.value);
        // Called through the hook and not directly, which also checks that the hook leads to the
        // real function.
        Hooks.ApplyPopUpChoice();
        EXPECT_EQ(c.field(), c.expected);
        if (!c.redraw) {
            EXPECT_TRUE(steps.empty());
            // Leaves before the lines below, which read the last step and the optional value;
            // neither exists for such a row.
            continue;
        }
        // back() on an empty list is undefined, so the test stops here if no step ran.
        ASSERT_FALSE(steps.empty());
        // Only the last step is compared, because some kinds post to the ledger or book a stage
        // before they redraw. Those earlier steps are checked in OwnerStepsCarryTheirValues.
        EXPECT_EQ(steps.back().first, *c.redraw);
    }
}

TEST_F(PopUpChoice, OwnerStepsCarryTheirValues) {
    // The domestic partner: ledger category 30, the bid news and the calendar status.
    CurScreen = 15;
    CurProject.BidAmount[6] = 900;
    CurProject.ProjectIdx = 12;
    PopUpKind = 29;
    PopUpValue = 6;
    ApplyPopUpChoice();
    // Three steps with values come first and the redraw is the fourth. The count is asserted so
    // that the indexes below exist.
    ASSERT_EQ(steps.size(), 4u);
    // The bid of 900 is taken from BidAmount at the chosen index 6. The same amount must reach
    // both the ledger and the news.
    EXPECT_EQ(steps[0], std::make_pair(Step::PostLedgerEntry, std::vector<long long>{30, 0, 900}));
    EXPECT_EQ(steps[1],
              std::make_pair(Step::WriteNewsMarketBid, std::vector<long long>{1, 6, 900}));
    EXPECT_EQ(steps[2],
              std::make_pair(Step::SetCalendarBookingStatus, std::vector<long long>{6, 12, 0}));

    // A stage slot: the stage it held is freed before the new one is booked.
    steps.clear();
    CurScreen = 3;
    CurSlot = 7;
    ItemAction = 2;
    // Slot 2 already holds stage 9, so the choice of 17 must first release 9 and then book 17 for
    // CurSlot 7. In the other order both stages would be taken for a moment.
    CurProject.SheetLevelsB[2] = 9;
    PopUpKind = 42;
    PopUpValue = 17;
    ApplyPopUpChoice();
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0], std::make_pair(Step::ClearStageEntry, std::vector<long long>{9, 0, 0}));
    EXPECT_EQ(steps[1], std::make_pair(Step::BookStage, std::vector<long long>{17, 7, 0}));

    // Sequel terms on the department heads' page go to the section in UserChoice.
    steps.clear();
    CurScreen = 8;
    // The section goes into the step as its first number. Choice 4 is turned into an amount,
    // 5000000, before it is passed on.
    UserChoice = 2;
    PopUpKind = 59;
    PopUpValue = 4;
    ApplyPopUpChoice();
    EXPECT_EQ(steps[0],
              std::make_pair(Step::SetDeptHeadSequelSalary, std::vector<long long>{2, 0, 5000000}));
    EXPECT_EQ(steps[1].first, Step::DrawDeptHeadOptions);

    // The project-list view is the pressed cell's value; the selection is cleared.
    steps.clear();
    CurScreen = 0;
    // The pressed cell holds 5 and PopUpValue 1, so the step shows which of the two is used: it
    // must carry 5.
    PopUpState.PopPressedValue = 5;
    // Both marks of the selected project start at 4, so the zeros below prove that the choice
    // cleared them.
    SelectedProjectSlot = 4;
    ListScroll.PickedSlot = 4;
    PopUpKind = 22;
    PopUpValue = 1;
    ApplyPopUpChoice();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0], std::make_pair(Step::SetProjectListView, std::vector<long long>{0, 5, 0}));
    EXPECT_EQ(steps[1].first, Step::RefreshProjectList);
    EXPECT_EQ(SelectedProjectSlot, 0);
    EXPECT_EQ(ListScroll.PickedSlot, 0);

    // The custom location chosen for set entry 3 names entry 3 (it used to name entry 1).
    steps.clear();
    CurScreen = 3;
    // The same index has two uses: choice 41 is stored in element 3, and the step that edits the
    // name gets 3 as well.
    ItemAction = 3;
    PopUpKind = 24;
    PopUpValue = 41;
    ApplyPopUpChoice();
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[0],
              std::make_pair(Step::EditCustomLocationName, std::vector<long long>{3, 0, 0}));
    EXPECT_EQ(CurProject.SheetLevelsA[3], 41);

    // "Match Agent Offer" in the negotiation copies the agent's sequel salary.
    PopUpKind = 59;
    steps.clear();
    CurScreen = 3;
    PopUpValue = 31;
    ApplyPopUpChoice();
    EXPECT_EQ(steps[0].first, Step::MatchAgentSequelSalary);
    EXPECT_EQ(steps[1].first, Step::BuildAgentNegotiationText);
}

TEST_F(PopUpChoice, ChoicesThatWriteNothing) {
    // The own-setting choice on the sources screen neither writes nor redraws.
    CurScreen = 5;
    // The setting starts at 4 so that a write would be seen. On screen 3 the same choice 51 stores
    // 99.
    CurProject.Setting = 4;
    PopUpKind = 8;
    PopUpValue = 51;
    ApplyPopUpChoice();
    EXPECT_EQ(CurProject.Setting, 4);
    EXPECT_TRUE(steps.empty());

    // Kind 75 outside the vault with another ActionCode does nothing.
    CurScreen = 7;
    // The table row for screen 7 starts from ActionCode 2 and is accepted; starting from 5, the
    // same kind is ignored.
    ActionCode = 5;
    PopUpKind = 75;
    PopUpValue = 3;
    ApplyPopUpChoice();
    EXPECT_EQ(ActionCode, 5);
    EXPECT_TRUE(steps.empty());

    // The production-schedule page applies nothing and leaves the input flags blocked.
    CurScreen = 117;
    // On other screens applying a choice turns this flag back on. Here it must stay 0, and the
    // difficulty must stay unwritten although kind 47 would set it on screen 1.
    CurGame.MenuBarReady = false;
    PopUpKind = 47;
    PopUpValue = 4;
    ApplyPopUpChoice();
    EXPECT_EQ(CurGame.Difficulty, 0);
    EXPECT_EQ(CurGame.MenuBarReady, 0);

    // A film-vault blank line writes nothing but redraws.
    CurScreen = 17;
    PopUpKind = 66;
    PopUpValue = 6;
    ApplyPopUpChoice();
    // The list is not cleared anywhere in this test, so a count of one also confirms that the
    // three choices above added no step.
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].first, Step::DrawVaultScreen);
}

TEST_F(PopUpChoice, InputSidePanelAndTalentListComeBack) {
    PictureBox side("mb2", 100, 100);
    side.SetVisible(false);
    // The hook table keeps a plain pointer to this local box. It has to be set back to null before
    // the test ends, or it would point at a destroyed object.
    Hooks.mb[2] = &side;
    // Marks the side panel as hidden by the pop-up. Applying the choice must show the panel again
    // and set the mark back to 0.
    SidePanelHiddenByPopUp = -1;
    CurGame.MenuBarReady = false;
    CurGame.ListReady = false;
    int enabled = 0;
    bool casting = false;
    TalList.Visible = true;
    // Counts only calls that enable the list, so a call that disables it would not change the
    // number.
    Hooks.SetTalListEnabled = [&](bool on) { enabled += on ? 1 : 0; };
    // Captures casting by reference, so changing the variable later alters the answer without
    // installing the hook again.
    Hooks.InCasting = [&] { return casting; };
    CurGame.GameRunning = true;
    CurScreen = 1;
    PopUpKind = 46;  // information: nothing to write
    ApplyPopUpChoice();
    EXPECT_TRUE(side.Visible());
    EXPECT_EQ(SidePanelHiddenByPopUp, 0);
    EXPECT_EQ(CurGame.MenuBarReady, -1);
    EXPECT_EQ(CurGame.ListReady, -1);
    EXPECT_EQ(enabled, 1);
    // While casting the talent list stays as the casting screen left it.
    casting = true;
    // Kind and screen are unchanged from the first run; only the casting answer differs, so it
    // must be what keeps the count at 1.
    ApplyPopUpChoice();
    EXPECT_EQ(enabled, 1);
    Hooks.mb[2] = nullptr;
}

TEST_F(PopUpChoice, RedrawsGoToTheRoutersScreenHandlers) {
    // Takes the recording of steps out of the way, so that the redraw travels on to the screen's
    // own hook. The counter then shows that it arrived once.
    ResetPopUpOwnerHooks();
    int drawn = 0;
    Hooks.DrawGameOptionsPanel = [&] { ++drawn; };
    CurScreen = 1;
    PopUpKind = 47;
    PopUpValue = 2;
    ApplyPopUpChoice();
    EXPECT_EQ(drawn, 1);
    EXPECT_EQ(CurGame.Difficulty, 2);
}

TEST_F(PopUpChoice, GameLengthSetsTheGoal) {
    // A length in movies turns the goal on and says that the game still ends after 100 years.
    CurScreen = 1;
    PopUpKind = 48;
    PopUpValue = 3;
    // The expected message must be announced before the call that shows it.
    test::ExpectMessage();
    ApplyPopUpChoice();
    EXPECT_EQ(CurGame.GoalWinOn, -1);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text,
              "Please Note:\r\n\r\nA game of Velmora cannot last more than 100 "
              "years,\r\nregardless of the number of "
              "movies you want to release.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbInformation);
    // A length in years turns it off without a message.
    PopUpValue = 9;
    ApplyPopUpChoice();
    EXPECT_EQ(CurGame.GoalWinOn, 0);
    EXPECT_EQ(test::ShownMessages().size(), 1u);
    // One message is announced for each film length: this one serves length 8 and the next one
    // length 1. Length 16 counts years and length 17 is outside the table, so neither needs one.
    test::ExpectMessage();
    EXPECT_EQ(GoalTargetForLength(8), 500);
    EXPECT_EQ(GoalTargetForLength(16), 150);
    test::ExpectMessage();
    EXPECT_EQ(GoalTargetForLength(1), 25);
    EXPECT_EQ(GoalTargetForLength(17), 0);
}

TEST_F(PopUpChoice, TestScreenComparesWithTheReleaseVersion) {
    CurScreen = 118;
    // Element 0 is the release version here, because ScratchCyA is 0. Giving version 2 the same
    // ending, 3, must count as no difference, so the event flag is 0 at the redraw.
    CurProject.EditStoryEnding[0] = 3;
    UserChoice = 2;
    ScratchCyA = 0;
    PopUpKind = 41;
    PopUpValue = 3;
    // 99 is a value the choice does not produce, so the later checks for 0 and -1 fail if the
    // redraw was not reached.
    int eventAtRedraw = 99;
    Money blendAtRedraw;
    // The values are copied while the redraw runs, because the page reads them at that moment and
    // the choice may change them afterwards. This replaces the recorder of the fixture, so steps
    // stays unused in this test.
    Hooks.RunOwnerStep = [&](OwnerStep step, int, int, Money) {
        if (step == Step::DrawTestScreenPage) {
            eventAtRedraw = EventFlag;
            blendAtRedraw = ScratchCyB;
        }
    };
    ApplyPopUpChoice();
    EXPECT_EQ(eventAtRedraw, 0);
    EXPECT_EQ(blendAtRedraw, Money(-1));
    EXPECT_EQ(UserChoice, 0);
    EXPECT_EQ(ScratchCyA, Money());

    CurGame.MenuBarReady = false;
    // Has to be set again, because the first choice left UserChoice at 0. The new rating 2 for
    // version 1 differs from that of the release version, so the flag becomes -1.
    UserChoice = 1;
    PopUpKind = 83;
    PopUpValue = 2;
    ApplyPopUpChoice();
    EXPECT_EQ(eventAtRedraw, -1);
    EXPECT_EQ(CurGame.MenuBarReady, 0);  // the test-screen page keeps the flags
}

TEST_F(PopUpChoice, BonusNewsAndFilterLabels) {
    struct News {
        int type;
        std::string line1, line3, line4;
    };
    std::vector<News> news;
    Hooks.WriteBonusNews = [&](int type, const std::string& l1, const std::string& l3,
                               const std::string& l4) {
        news.push_back({type, l1, l3, l4});
    };
    Players[1].FirstName = "Ada";
    Players[1].LastName = "Stone";
    CurScreen = 10;
    // The old percentage is 5 and the choice below 12, so the news text must name both in that
    // order: 5% first, then 12%.
    UserChoice = 5;
    PopUpKind = 72;
    PopUpValue = 12;
    ApplyPopUpChoice();
    // Stops the test if no item was written, since the next lines read the first element.
    ASSERT_EQ(news.size(), 1u);
    EXPECT_EQ(news[0].type, 66);
    EXPECT_EQ(news[0].line3, test::g(961));
    EXPECT_EQ(news[0].line4, test::g(963) + " 5% " + test::g(562) + " 12%");
    EXPECT_EQ(ActionCode, 20201);

    // Unchanged: no news item, still a redraw.
    UserChoice = 12;
    steps.clear();
    ApplyPopUpChoice();
    EXPECT_EQ(news.size(), 1u);
    EXPECT_EQ(steps.back().first, Step::DrawBankScreen);

    // The kind filter's label names the kind, 14 showing the own ideas' kind 40.
    CurScreen = 5;
    PopUpKind = 20;
    // The pop-up value and the kind are different numbers: choice 14 stands for kind 40, so the
    // label must carry the text of kind 40 and not of kind 14.
    PopUpValue = 14;
    ApplyPopUpChoice();
    std::string own;
    SourceKindText(40, own);
    EXPECT_EQ(SrcTypeLabel.Caption, own);
}

}  // namespace
}  // namespace velmora
