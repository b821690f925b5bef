// The production budget sheet: its items on each screen and in each project state, the typed
// budget, the start item's readiness states, the greenlight of a single film, a sequel and a
// two-film set, the stage bookings and the presses and choosers.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "events/news_fixture.h"
#include "projects/production_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "release/marketing_screen.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "turn/deal_world.h"  // BookMonth
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using test::T;

// Drives the production sheet without a window. A test builds a ProjectRec, Show makes it the
// current project and opens the sheet, and Press and Choose pass a click or a popup choice in
// through global variables. Results are read from the ScreenItems table, from CurProject in memory
// and from the project file through Stored. Nearly everything here is global state, so the
// table-driven tests rebuild the film for each case, and bookings or recorded calls are cleared
// where an earlier step would show through.
constexpr int kStudio = 3;  // Northstar Pictures, played by a person
constexpr int kSlot = 7;
// The second film of a two-film set needs a slot of its own, because each slot is a separate
// record in the project file.
constexpr int kPartnerSlot = 9;

// A finished screenplay waiting for its greenlight: computed budget, class 14, two sets (the
// home lot and location 12), no special effects, nobody hired yet.
ProjectRec Film() {
    // The defaults are filled into the global CurProject, so the film is built there and copied
    // out. Calling Film() therefore replaces whatever project was current.
    CurProject = ProjectRec();
    InitNewProjectRecord();
    ProjectRec p = CurProject;
    p.ProjectIdx = kSlot;
    p.OwnerStudio = kStudio;
    p.Title = "Night Shift";
    p.Genre = 5;
    p.ScriptDone = true;
    p.Status = ProjectStatus::NoGreenlight;
    p.OnLocation = true;
    p.StoryLevels[1] = 2;
    p.SheetLevelsA[2] = 12;
    for (int k = 1; k <= 3; ++k) p.StoryLevelsB[k] = 0;
    // Leaves five active roles: 1 to 3, the director (11) and the producer (12). The news counts
    // in the greenlight test depend on that number.
    for (int r = 1; r <= kRoles; ++r) p.RoleActive[r] = r <= 3 || r >= 11;
    p.Screens = 0;  // no release size yet, so no screen cap to report
    return p;
}

// Hires a talent for every active role (cast ids 101 up, director 1801, producer 1201).
void CastAll(ProjectRec& p) {
    for (int r = 1; r <= kRoles; ++r) {
        // An inactive role gets nobody, and the film still counts as fully cast.
        if (p.RoleActive[r].get() == 0) continue;
        const int id = r == 11 ? 1801 : (r == 12 ? 1201 : 100 + r);
        p.RoleHiredId[r] = id;
        p.RoleTalentId[r] = id;
    }
}

// The lines a typed budget needs, all filled.
void TypeAllLines(ProjectRec& p) {
    // Without this the budget stays computed and the lines below are not asked for.
    p.OnLocation = false;
    for (Money* line : {&p.BudgetItem1, &p.BudgetItem2, &p.BudgetItem3, &p.BudgetItem4,
                        &p.BudgetItem5, &p.BudgetItem6, &p.BudgetItem7})
        *line = Money(2000000);
}

// ReadProjectRec loads into CurProject, so the film on screen is set aside and put back. A test
// can look into the file between two presses without disturbing the sheet.
ProjectRec Stored(int slot) {
    const ProjectRec kept = CurProject;
    ReadProjectRec(slot);
    const ProjectRec p = CurProject;
    CurProject = kept;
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
    // IsShown uses -1 for true. False means either hidden or merely locked, for instance by a
    // negative Sprite1Type, so tests that care about hidden items look at IsShown themselves.
    return it.IsShown == -1 && it.Inactive == 0 && it.Sprite1Type >= 0 && it.Sprite1Size != 12;
}

// Each test starts in studio 3, played by a person, with a fresh working folder and the sheet
// already open on Film() in slot 7. The two hooks are replaced by recorders, so project list
// refreshes and help calls can be counted instead of carried out.
struct ProductionSheetTest : test::ScreenFixture {
    std::vector<std::string> calls;
    std::vector<int> helps;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();  // text n reads "T<n>"; studio 3 "Northstar Pictures"
        test::MakeWorkingFolder();
        Players[kStudio].StyleColors = Players[1].StyleColors;
        CurGame.HumanFlags[kStudio] = Flag::True;
        // Factors for classes 1 to 24, best first. The array counts from 0 and ProductionFactors
        // from 1, so class 14 takes classes[13], which is 1.0, class 3 gets 3.0 and class 19 gets
        // 0.5.
        const float classes[24] = {5.0f, 4.0f, 3.0f, 2.0f, 1.9f, 1.8f, 1.7f, 1.6f,
                                   1.5f, 1.4f, 1.3f, 1.2f, 1.1f, 1.0f, 0.9f, 0.8f,
                                   0.7f, 0.6f, 0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0.01f};
        for (int c = 1; c <= 24; ++c) CurGame.ProductionFactors[c] = classes[c - 1];
        for (int l = 1; l <= 50; ++l) CurGame.LocationFactors[l] = 1.0f;
        // The only location that differs from 1.0. Film() uses the home lot and location 12, so
        // the sheet's modifier reads (1.0 + 1.5) / 2 = 1.250.
        CurGame.LocationFactors[12] = 1.5f;
        CurGame.BudgetAmountB = Money(1000000);
        CurPlayer = kStudio;
        CurSlot = kSlot;
        OpenProjectFile();
        // The talent a sequel's greenlight books.
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        // The file of zeroed records has to be written before it is opened here. Its 2400 records
        // leave room for the highest id CastAll hands out, 1801.
        OpenTalentFile();
        for (int id = 1; id <= kTalentIdCount; ++id) TalentStatus.TalentActive[id] = true;
        Hooks.RefreshProjectList = [this] { calls.push_back("RefreshProjectList"); };
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        // Comes last because opening the sheet on screen 3 already writes the film to the project
        // file, which must be open by then.
        Show(Film());
    }

    // Shows `p` on the production tab of screen `screen`.
    static void Show(const ProjectRec& p, int screen = 3) {
        // The sheet takes its film, slot, screen and page from these globals, so all four are set
        // before it is opened. The film vault has the production tab on page 3, the other screens
        // on page 4.
        CurProject = p;
        CurSlot = p.ProjectIdx;
        CurScreen = static_cast<std::int16_t>(screen);
        CurPage = screen == kFilmVaultScreen ? 3 : 4;
        OpenProductionSheet();
    }
    // Sends the click straight to the sheet's handler. `box` is the star or set-all box and stays
    // 0 for items without boxes. Pressable is not consulted, so a test can also press an item that
    // is locked.
    static void Press(int item, int box = 0) {
        CurItem = static_cast<std::int16_t>(item);
        AmtStep = static_cast<std::int16_t>(box);
        ProductionSheetClick();
    }
    // Answers the chooser that the preceding Press opened, so the two go in pairs. `v` is the
    // value of the entry and not its row: 32, for example, stands for all sets on location.
    static void Choose(int v) {
        PopUpValue = static_cast<std::int16_t>(v);
        ApplyPopUpChoice();
    }
};

// Each case changes one aspect of the same film and opens it on one screen. An item in `locked`
// only has to refuse presses, while one in `hidden` must not be shown; items a case does not list
// are not checked.
TEST_F(ProductionSheetTest, ItemsInEachSettingAndState) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> change;
        int screen;
        std::vector<int> pressable, locked, hidden;
        std::vector<std::pair<int, std::string>> texts;  // item, caption + "|" + value
    } cases[] = {
        {"computed, class 14, two sets",
         [](ProjectRec&) {},
         3,
         {5, 7, 8, 9, 10, 11, 15, 16, 22, 23, 29, 30, 37, 38, 47, 50, 53, 80},
         {31, 48, 54, 57, 58, 61, 62, 70, 71, 72, 76, 77, 81, 92},
         {1, 17, 18, 19, 24, 25, 26, 78, 79},
         {{5, "T1042|T1043"},
          {7, "T1045|T829 (x 1.00)"},
          {8, "Running Time|1#40 (100 Minutes)"},
          {22, "|T565"},
          {80, "T521|T268"},
          {81, "T1038|T1039"},
          {85, "T563 x 1.250|"},
          {86, "T1069 1.00|"}}},
        {"typed with every line",
         [](ProjectRec& p) { TypeAllLines(p); },
         3,
         {5, 8, 31, 48, 54, 80},
         {7, 62, 77},
         {85},
         {{5, "T1042|T1044"}, {31, "T1048|$2,000,000"}, {80, "T521|T268"}}},
        {"class 19 and five sets",
         [](ProjectRec& p) {
             // The class chooser is not used here, so the factor is set by hand beside the class:
             // class 19 goes with 0.5, shown as "T1069 0.50". The five sets keep their locations,
             // but at this class the stage items take no presses.
             p.SheetByte6 = 19;
             p.BudgetFactor = 0.5f;
             p.StoryLevels[1] = 5;
         },
         3,
         {7, 15, 19},
         {22, 23, 24, 25, 26},
         {},
         {{26, "|T565"}, {86, "T1069 0.50|"}}},
        {"no sets, effects and every special crew",
         [](ProjectRec& p) {
             // With no sets, the location and stage items disappear. The StoryLevelsB and RoleDesc
             // values together open all of items 57 to 61; in the next case StoryLevelsB[1] alone
             // opens 57 and 59 but leaves 58, 60 and 61 locked.
             p.StoryLevels[1] = 0;
             p.StoryLevelsB[1] = 2;
             p.StoryLevelsB[2] = 1;
             p.StoryLevelsB[3] = 3;
             p.RoleDesc11[1] = 4;
             p.RoleDesc10[2] = 2;
         },
         3,
         {57, 58, 59, 60, 61, 70, 71, 72, 76},
         {68},
         {15, 16, 17, 18, 19, 22, 23, 24, 25, 26},
         {}},
        {"the pyro crew alone",
         [](ProjectRec& p) { p.StoryLevelsB[1] = 2; },
         3,
         {57, 59},
         {58, 60, 61},
         {},
         {}},
        {"animated",
         [](ProjectRec& p) { p.StoryType = 2; },
         3,
         {5, 8, 29, 38, 39},
         {7, 15, 16, 22, 23, 57, 58, 62, 70, 71, 77, 85},
         {},
         {{7, "T1045|Animation"},
          {30, "Vision/Concept Crew|"},
          {39, "Concept Artists|"},
          {43, "Digitial Artists|"},
          {16, "|Animation"},
          {58, "Animation|"},
          {85, "Location Modifier - Animation|"}}},
        {"greenlit",
         [](ProjectRec& p) {
             p.Greenlight = true;
             p.Status = ProjectStatus::CastingIncomplete;
             // This total is what opens item 92. The first case has none and finds the item
             // locked; here and in the film vault, with 250,000, it takes presses.
             p.HireTableTotal = Money(250000);
         },
         3,
         {92},
         {5, 7, 8, 15, 22, 29, 37, 38, 80, 81},
         {},
         {{80, "T521|T559"}, {81, "T1036|T1037"}}},
        {"department heads",
         [](ProjectRec& p) { p.ProjectIdx = 300 + kStudio; },
         8,
         {5, 7, 8, 29, 37},
         {22, 23},
         {3, 34, 65, 80, 81, 84, 88, 92, 93},
         {}},
        {"pitch meeting", [](ProjectRec&) {}, 121, {}, {5, 7, 8, 9, 15, 22, 29, 37, 71}, {}, {}},
        {"film vault",
         [](ProjectRec& p) { p.HireTableTotal = Money(250000); },
         17,
         {92},
         {5, 7, 8, 15, 22, 29, 37, 80},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        c.change(p);
        CurProject = p;
        // A record titled "Before" goes into the slot first, so the stored title tells whether
        // opening the sheet wrote the film: it reads "Night Shift" after screens 3 and 8 and still
        // "Before" after 121 and 17.
        CurProject.Title = "Before";
        WriteProjectRec(p.ProjectIdx);
        Show(p, c.screen);
        for (int k : c.pressable) EXPECT_TRUE(Pressable(k)) << "item " << k;
        for (int k : c.locked) EXPECT_FALSE(Pressable(k)) << "item " << k;
        for (int k : c.hidden) EXPECT_EQ(ScreenItems[k].IsShown, 0) << "item " << k;
        // Caption and value are joined by a bar so that one comparison covers both; "|T565" means
        // an empty caption with a value.
        for (const auto& [k, text] : c.texts) EXPECT_EQ(Caption(k) + "|" + Value(k), text);
        const bool writes = c.screen == 3 || c.screen == 8;
        EXPECT_EQ(Stored(p.ProjectIdx).Title.trimmed() == "Night Shift", writes);
    }
}

TEST_F(ProductionSheetTest, TypedBudgetNeedsEachLineItUses) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> change;
        bool complete;
    } cases[] = {
        {"every line", [](ProjectRec&) {}, true},
        {"no pre-production", [](ProjectRec& p) { p.BudgetItem4 = Money(); }, false},
        {"no location", [](ProjectRec& p) { p.BudgetItem6 = Money(); }, false},
        {"no level", [](ProjectRec& p) { p.BudgetItem2 = Money(); }, false},
        {"no crews", [](ProjectRec& p) { p.BudgetItem1 = Money(); }, false},
        {"no departments", [](ProjectRec& p) { p.BudgetItem5 = Money(); }, false},
        {"no post-production, no effects", [](ProjectRec& p) { p.BudgetItem7 = Money(); }, true},
        {"no post-production with effects",
         [](ProjectRec& p) {
             p.BudgetItem7 = Money();
             p.StoryLevelsB[3] = 2;
         },
         false},
        {"no special crews, none offered", [](ProjectRec& p) { p.BudgetItem3 = Money(); }, true},
        {"no special crews with robotics",
         [](ProjectRec& p) {
             p.BudgetItem3 = Money();
             p.StoryLevelsB[2] = 1;
         },
         false},
        {"greenlit with nothing typed",
         [](ProjectRec& p) {
             p.BudgetItem4 = Money();
             p.Greenlight = true;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        TypeAllLines(p);
        c.change(p);
        Show(p);
        const ScreenItem& green = ScreenItems[kSheetGreenlightItem];
        // Compared against !complete, so a complete budget must not show the text just as an
        // incomplete one must.
        EXPECT_EQ(Value(kSheetGreenlightItem) == kNoBudgetText, !c.complete);
        if (!c.complete) {
            EXPECT_EQ(green.Sprite1Type, -1);
            EXPECT_EQ(green.HelpNo, 425);
        }
    }
    // A computed budget is never incomplete.
    Show(Film());
    EXPECT_EQ(Value(kSheetGreenlightItem), T(268));
}

// Walks the start item through its states, with the case names carrying the state numbers. Only
// state 6 gives a button; the others tell through caption, value and help number what the film is
// waiting for.
TEST_F(ProductionSheetTest, StartItemStates) {
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> change;
        std::string caption, value;
        bool button;
        int help;
    } cases[] = {
        {"1 greenlit, not cast",
         [](ProjectRec& p) {
             p.Greenlight = true;
             p.Status = 110;
         },
         T(1036), T(1037), false, 0},
        {"2 writing", [](ProjectRec& p) { p.WritingToBeDone = 2; }, "Writing Incomplete", "", false,
         405},
        {"3 waiting for the set", [](ProjectRec& p) { p.SequelScriptsFlag = true; },
         kWaitingForScreenplaysText, "", false, 405},
        {"4 not greenlit, not cast", [](ProjectRec&) {}, T(1038), T(1039), false, 0},
        {"5 partner uncast",
         [](ProjectRec& p) {
             CastAll(p);
             p.Greenlight = true;
             p.Status = 120;
         },
         kAllSequelsMustBeCastText, "", false, 0},
        {"6 ready to start",
         [](ProjectRec& p) {
             CastAll(p);
             p.Greenlight = true;
             // Casting and greenlight are the same as in state 5. The status alone, 130 instead of
             // 120, turns the message about uncast sequels into a working button.
             p.Status = 130;
         },
         T(1038), T(1039), true, 0},
        {"7 cast, waiting for the set",
         [](ProjectRec& p) {
             CastAll(p);
             p.Greenlight = true;
             // The same flag as in state 3, but with the film cast and greenlit it leads to a
             // different caption.
             p.SequelScriptsFlag = true;
         },
         "Waiting For All Sreenplays", "", false, 405},
        {"8 started",
         [](ProjectRec& p) {
             CastAll(p);
             p.Greenlight = true;
             p.PreProductionStarted = true;
         },
         T(1039), T(1040), false, 0},
        {"9 start delayed",
         [](ProjectRec& p) {
             CastAll(p);
             p.Greenlight = true;
             p.PreProductionStarted = true;
             // The only difference from state 8: with Scheduled set, a started film reads "Start
             // Delay" instead of T(1040).
             p.Scheduled.set(1);
         },
         T(1039), "Start Delay", false, 0},
        {"10 cast sequel, not greenlit",
         [](ProjectRec& p) {
             CastAll(p);
             p.sqIsSequel = true;
         },
         T(1038), T(1039), false, 0},
        // A cast film without a greenlight kept the start button and could start unapproved.
        {"no state: cast, not greenlit", [](ProjectRec& p) { CastAll(p); }, T(1049), T(1067), false,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        c.change(p);
        Show(p);
        EXPECT_EQ(Caption(kSheetStartItem), c.caption);
        EXPECT_EQ(Value(kSheetStartItem), c.value);
        EXPECT_EQ(Pressable(kSheetStartItem), c.button);
        // The help number counts only while HasHelp is set; without it the item is treated as
        // having help 0, whatever HelpNo holds.
        EXPECT_EQ(
            ScreenItems[kSheetStartItem].HasHelp != 0 ? ScreenItems[kSheetStartItem].HelpNo : 0,
            c.help);
    }

    // The casting screen's question: the cast test alone, the sheet left as it is.
    ProjectRec p = Film();
    Show(p);
    const std::string before = Caption(kSheetStartItem);
    // With this action code CheckProductionReadiness only answers in EventFlag, -1 for cast and 0
    // for not cast, and leaves the sheet's items alone.
    ActionCode = 4848;
    for (bool cast : {false, true}) {
        if (cast) CastAll(CurProject);
        // Starts at 1, which is neither answer, so a check that failed to write the flag would be
        // noticed.
        EventFlag = 1;
        CheckProductionReadiness();
        EXPECT_EQ(EventFlag, cast ? -1 : 0);
    }
    // Clearing RoleHiredId alone is enough to make the film uncast, although RoleTalentId[12]
    // still holds 1201.
    CurProject.RoleHiredId[12] = 0;  // a producer is needed too
    CheckProductionReadiness();
    EXPECT_EQ(EventFlag, 0);
    ActionCode = 0;
    EXPECT_EQ(Caption(kSheetStartItem), before);
}

TEST_F(ProductionSheetTest, GreenlightingASingleFilmASequelAndATwoFilmSet) {
    // Counts the whole headline file, which is not emptied between the three parts, so the
    // expected numbers add up: 1 after the single film, 7 after the sequel and 19 after the
    // two-film set.
    const auto newsItems = [] { return NewsRecordCount(NewsFile::Headlines); };

    // A single film is greenlit casting even with its cast complete; one news item.
    ProjectRec single = Film();
    CastAll(single);
    Show(single);
    Press(kSheetGreenlightItem);
    EXPECT_EQ(Stored(kSlot).Status, ProjectStatus::CastingIncomplete);
    // Flags are assigned as true or false but read back as -1 and 0.
    EXPECT_EQ(Stored(kSlot).Greenlight.get(), -1);
    EXPECT_EQ(newsItems(), 1);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_EQ(Value(kSheetGreenlightItem), T(559));

    // A sequel whose director is booked every month cannot be greenlit.
    ProjectRec sequel = Film();
    sequel.sqIsSequel = true;
    CastAll(sequel);
    // Books the director in every month of the schedule, so no start month can fit the production.
    for (int m = 1; m <= kWorkMonths; ++m) test::BookMonth(1801, m, 2, 4);
    Show(sequel);
    test::ExpectMessage();
    Press(kSheetGreenlightItem);
    EXPECT_EQ(test::ShownMessages().back().text,
              "Cannot Greenlight because of Talent Work Schedule Conflicts.");
    // The refusal must leave both the stored film and the headlines as they were.
    EXPECT_EQ(Stored(kSlot).Greenlight.get(), 0);
    EXPECT_EQ(newsItems(), 1);
    // With a free stretch long enough for the whole production it goes through.
    for (int m = 10; m <= kWorkMonths; ++m) test::BookMonth(1801, m, 0, 0);
    // Set beforehand so that the 0 read after the press proves the greenlight cleared it. In the
    // two-film set below the same flag ends at -1.
    CurProject.RoleNoFire[1] = true;
    CurProject.RoleSequelContract[1] = true;
    Press(kSheetGreenlightItem);
    EXPECT_EQ(Stored(kSlot).Greenlight.get(), -1);
    EXPECT_EQ(Stored(kSlot).RoleNoFire[1].get(), 0);
    EXPECT_EQ(newsItems(), 2 + 5);  // the greenlight's item and one for each talent booked

    // Two sequels shot together, the partner without its producer: both greenlit, the film
    // whose partner is uncast waits, one news item each, and the sheet shows the partner.
    ProjectRec first = Film();
    first.Title = "Night Shift 2";
    ProjectRec partner = Film();
    partner.ProjectIdx = kPartnerSlot;
    partner.Title = "Night Shift 3";
    for (ProjectRec* s : {&first, &partner}) {
        s->sqIsSequel = true;
        s->ShootingTwoSequels = true;
        s->SequelScheduleAmount = Money(777);
        s->SequelScheduleByte = 2;
        // Both films carry the same list of slots, each naming itself as well as its partner, so
        // the set can be followed from either one.
        s->SiblingSlots[1] = kSlot;
        s->SiblingSlots[2] = kPartnerSlot;
        CastAll(*s);
    }
    // Done after CastAll, so that only the partner lacks a producer. That is why the other film,
    // though fully cast, has to wait with AllSequelsMustBeCast.
    partner.RoleHiredId[12] = 0;
    ClearWorkBanks();  // the director's months of the sequel above are let go
    WorkBankLoaded = 0;
    // The partner has to be in its own slot before the press, because greenlighting the first film
    // also changes the partner's record. WriteProjectRec stores CurProject, hence the assignment.
    CurProject = partner;
    WriteProjectRec(kPartnerSlot);
    Show(first);
    // Drops the refreshes of the earlier greenlights, so the count at the end covers this press
    // alone.
    calls.clear();
    Press(kSheetGreenlightItem);
    const ProjectRec g = Stored(kSlot), p = Stored(kPartnerSlot);
    EXPECT_EQ(g.Greenlight.get(), -1);
    EXPECT_EQ(p.Greenlight.get(), -1);
    EXPECT_EQ(g.Status, ProjectStatus::AllSequelsMustBeCast);
    EXPECT_NE(p.Status, ProjectStatus::AllSequelsMustBeCast);
    EXPECT_EQ(g.RoleNoFire[1].get(), -1);
    // 7 items from before, five talent bookings for each of the two films and one greenlight item
    // for each: 19.
    EXPECT_EQ(newsItems(), 7 + 2 * 5 + 2);
    // After the press the sheet has moved on from the film in slot 7 to its partner in slot 9.
    EXPECT_EQ(CurProject.ProjectIdx, kPartnerSlot);
    EXPECT_EQ(helps.back(), 447);
    EXPECT_EQ(calls.size(), 1u);
}

// A record's bytes, to compare two records whole.
template <typename R>
std::string BytesOf(const R& rec) {
    // The length is passed explicitly, so zero bytes inside the record do not end the string.
    // Comparing whole records catches a change in a field that no check names.
    return std::string(reinterpret_cast<const char*>(RecordBytes(rec)), sizeof(R));
}

// Fault: a film whose chosen pre-production start had passed while its screenplay was written
// was greenlit, cast and started on its old dates, its talent booked for no month.
TEST_F(ProductionSheetTest, AFilmWhoseStartHasPassedIsNeitherGreenlitNorStarted) {
    // Builds the change for a chosen start date. The chosen month and year and the start of phase
    // 1 are set to the same date, so the record agrees with itself.
    const auto at = [](int month, int year) {
        // Captures by value, since the returned function is called after `at` has ended.
        return [month, year](ProjectRec& p) {
            p.Scheduled = static_cast<std::int16_t>(1);
            p.ScheduleValue1 = static_cast<std::int16_t>(month);
            p.ScheduleValue2 = static_cast<std::int16_t>(year);
            p.PhaseStartMonth[1] = static_cast<std::uint8_t>(month);
            p.PhaseStartYear[1] = static_cast<std::int16_t>(year);
        };
    };
    // The game is in May 2004.
    struct Case {
        const char* name;
        std::function<void(ProjectRec&)> start;
        bool sequel, greenlit;  // greenlit and fully cast: the press is the start's
        // The year weighs before the month: December 2003 has passed although 12 is greater than
        // 5. The current month itself still counts as open, so May 2004 is accepted.
        bool refused;
    } cases[] = {
        {"chosen for April", at(4, 2004), false, false, true},
        {"chosen for May a year ago", at(5, 2003), false, false, true},
        {"chosen for December of last year", at(12, 2003), false, false, true},
        {"a sequel's, chosen for April", at(4, 2004), true, false, true},
        {"greenlit and cast, chosen for April", at(4, 2004), false, true, true},
        {"chosen for this month", at(5, 2004), false, false, false},
        {"not chosen", [](ProjectRec&) {}, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Bookings made by an accepted case would otherwise still be in the schedule for the next
        // one.
        ClearWorkBanks();
        ProjectRec film = Film();
        c.start(film);
        film.sqIsSequel = c.sequel;
        if (c.greenlit) {
            // Fully cast and greenlit, the film offers its start item, so this case shows that the
            // start is refused on the same grounds as the greenlight.
            CastAll(film);
            film.Greenlight = true;
            film.Status = ProjectStatus::NoStartDate;
        }
        CurProject = film;
        WriteProjectRec(kSlot);
        Show(film);
        // Both copies are taken after Show, because opening the sheet writes the record itself.
        // Comparing with `film` could blame the press for a change the drawing made.
        const ProjectRec shown = CurProject, stored = Stored(kSlot);
        const int news = NewsRecordCount(NewsFile::Headlines);
        calls.clear();
        if (c.refused) test::ExpectMessage();
        Press(c.greenlit ? kSheetStartItem : kSheetGreenlightItem);
        if (!c.refused) {
            EXPECT_EQ(Stored(kSlot).Greenlight.get(), -1);
            // An accepted press does change the film, so the checks for an untouched record below
            // are skipped.
            continue;
        }
        const std::string goOn = c.greenlit ? "start pre-production" : "be greenlit";
        const std::string then = c.greenlit ? "start it" : "greenlight it";
        // An assertion rather than an expectation, since back() on an empty list would be
        // undefined.
        ASSERT_FALSE(test::ShownMessages().empty()) << "the press was taken";
        std::string passed, june;
        MonthText(film.PhaseStartMonth[1], passed);
        // The earliest start the message offers is the month after the game's May, so June.
        MonthText(6, june);
        EXPECT_EQ(test::ShownMessages().back().text,
                  "The pre-production start of Night Shift, " + passed + " " +
                      std::to_string(film.PhaseStartYear[1]) + ", has passed, so the film cannot " +
                      goOn +
                      ".\r\n\r\nChoose a new start: in Casting, open a talent's Work (F2) page "
                      "and click the month pre-production is to start (the earliest is " +
                      june + " 2004). Then " + then + ".");
        // Nothing changes: the film on screen and in its slot, the news, the project list.
        EXPECT_TRUE(BytesOf(CurProject) == BytesOf(shown));
        EXPECT_TRUE(BytesOf(Stored(kSlot)) == BytesOf(stored));
        EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news);
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(ProductionSheetTest, StagesAreBookedAndGivenBack) {
    // Stage 4 for set 1, then stage 9 gives stage 4 back.
    Press(22);
    // Stops the test if another chooser, or none, is open, since the choice below would then be
    // applied to the wrong thing.
    ASSERT_EQ(PopUpKind, 42);
    // ItemAction remembers which set the chooser was opened for: item 22 belongs to set 1, as item
    // 16 belongs to set 2 in the location chooser.
    EXPECT_EQ(ItemAction, 1);
    Choose(4);
    EXPECT_EQ(StageTable.StageProjectSlot[4], kSlot);
    EXPECT_EQ(StageTable.StageTitle[4].rtrimmed(), "Night Shift");
    EXPECT_EQ(Value(22), T(564) + " 4");
    Press(22);
    Choose(9);
    // Slot 0 marks a free stage. Choosing a new stage for a set has to release its old one, or the
    // film would hold two.
    EXPECT_EQ(StageTable.StageProjectSlot[4], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[9], kSlot);
    // The chooser names a booked stage by its film.
    Press(23);
    EXPECT_EQ(ItemText(PopUpItems[9].EntryText), "Night Shift");
    // All on location (32) gives every stage back.
    Choose(4);
    Press(23);
    Choose(32);
    EXPECT_EQ(StageTable.StageProjectSlot[9], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[4], 0);
    // The choice 32 is not what is stored: set 1 ends at 31, one past the last stage number, which
    // stands for no stage.
    EXPECT_EQ(CurProject.SheetLevelsB[1], 31);

    // A class of 19 and above gives the stages back at the next drawing.
    Press(22);
    Choose(5);
    // Set before the class chooser opens, which then lists all 24 classes.
    CurGame.AdvancedGameFlags[3] = -1;
    Press(kSheetClassItem);
    ASSERT_EQ(PopUpKind, 53);
    EXPECT_EQ(PopUpItems.Count(), 24);
    Choose(20);
    EXPECT_EQ(CurProject.SheetByte6, 20);
    // Class 20 is past the limit of 19, so the stage chosen a moment ago is free again and the set
    // is back at 31.
    EXPECT_EQ(StageTable.StageProjectSlot[5], 0);
    EXPECT_EQ(CurProject.SheetLevelsB[1], 31);
    // A stage number outside 1-30 in the record is neither given back nor shown.
    StageTable.StageProjectSlot[1] = 4;
    // Stage 1 is held by another film, slot 4. The out-of-range 200 is planted directly in the
    // record, as no chooser here offers it, and drawing must not touch that booking.
    CurProject.SheetLevelsB[1] = 200;
    CurProject.SheetByte6 = 200;
    DrawProductionSheet();
    EXPECT_EQ(StageTable.StageProjectSlot[1], 4);
    EXPECT_EQ(Value(22), "");
    // An unknown class is shown with the same text as class 14, factor 1.00, but the record keeps
    // its 200: drawing does not correct it.
    EXPECT_EQ(Value(kSheetClassItem), T(829) + " (x 1.00)");
    EXPECT_EQ(CurProject.SheetByte6, 200);
}

TEST_F(ProductionSheetTest, PressesAndChoosers) {
    // The location chooser never offers a code a set already uses, its own included.
    Press(16);
    ASSERT_EQ(PopUpKind, 24);
    EXPECT_EQ(ItemAction, 2);
    std::vector<int> offered;
    for (int i = 1; i <= PopUpItems.Count(); ++i) offered.push_back(PopUpItems[i].EntryValue);
    // Value 0, no location, heads the list, so a set can be emptied again.
    EXPECT_EQ(offered.front(), 0);
    // 11 is the home lot of set 1 and 12 is the location Film() gave set 2, the very set being
    // changed.
    for (int used : {11, 12})
        EXPECT_EQ(std::count(offered.begin(), offered.end(), used), 0) << used;
    Choose(20);
    EXPECT_EQ(CurProject.SheetLevelsA[2], 20);

    // Stars and set-all boxes.
    const struct {
        int item, box;
        // For a set-all box two of the levels are read as two digits: box 5 on item 37 must give 5
        // * 10 + 5 = 55, and a level that was left out would show as a wrong digit.
        std::function<int()> level;
    } stars[] = {
        {29, 4, [] { return CurProject.SheetByte5 + 0; }},
        {30, 2, [] { return CurProject.SheetByte7 + 0; }},
        {37, 5, [] { return CurProject.BudgetLevels[10] * 10 + CurProject.SheetLevelsD[4]; }},
        {40, 1, [] { return CurProject.BudgetLevels[3] + 0; }},
        {52, 2, [] { return CurProject.SheetLevelsD[3] + 0; }},
        {57, 4, [] { return CurProject.SheetLevelsC[1] * 10 + CurProject.SheetLevelsC[4]; }},
        {60, 1, [] { return CurProject.SheetLevelsC[3] + 0; }},
        {71, 2, [] { return CurProject.SheetLevelsE[1] * 10 + CurProject.SheetLevelsE[5]; }},
        {74, 5, [] { return CurProject.SheetLevelsE[3] + 0; }},
    };
    // Matches `stars` row by row, so a new row needs its result added here at the same place.
    const int expected[] = {4, 2, 55, 1, 2, 44, 1, 22, 5};
    for (std::size_t i = 0; i < std::size(stars); ++i) {
        SCOPED_TRACE(stars[i].item);
        Press(stars[i].item, stars[i].box);
        EXPECT_EQ(stars[i].level(), expected[i]);
    }

    // The running time is stored on screens 3 and 8 only.
    for (int screen : {3, 8, 121}) {
        SCOPED_TRACE(screen);
        ProjectRec p = Film();
        // Screen 8 shows the department heads' record, whose number is 300 plus the studio, here
        // 303.
        if (screen == 8) p.ProjectIdx = 300 + kStudio;
        Show(p, screen);
        Press(kSheetRunningTimeItem);
        ASSERT_EQ(PopUpKind, 84);
        EXPECT_EQ(ScratchCyE, Money(400));
        Choose(150);
        // On screen 121 the chooser opens all the same, but the choice of 150 is dropped and the
        // film keeps its 100 minutes.
        EXPECT_EQ(CurProject.EditRunningTime[0], screen == 121 ? 100 : 150);
    }

    // While the credits designer is up the sheet only says so.
    Show(Film());
    CreditsPageCode = 199;
    test::ExpectMessage();
    Press(kSheetModeItem);
    EXPECT_EQ(test::ShownMessages().back().text, T(1991));
    // The mode item would have cleared this flag, so -1 shows that the press went no further than
    // the message.
    EXPECT_EQ(CurProject.OnLocation.get(), -1);
}

TEST_F(ProductionSheetTest, BudgetModeSwitchAndTypedAmounts) {
    ProjectRec p = Film();
    // Class and factor are set away from their usual values so that the reset by the mode switch
    // can be seen.
    p.SheetByte6 = 3;
    p.BudgetFactor = 3.0f;
    Show(p);
    Press(kSheetModeItem);
    const ProjectRec& c = CurProject;
    EXPECT_EQ(c.OnLocation.get(), 0);
    // Switching to a typed budget puts the class back to 14 and both factors to 1.0, and empties
    // all seven lines, so the film cannot be greenlit until amounts are typed.
    EXPECT_EQ(c.SheetByte6, 14);
    EXPECT_EQ(c.BudgetFactor, 1.0f);
    EXPECT_EQ(c.BudgetFactor2, 1.0f);
    for (const Money* line : {&c.BudgetItem1, &c.BudgetItem2, &c.BudgetItem3, &c.BudgetItem4,
                              &c.BudgetItem5, &c.BudgetItem6, &c.BudgetItem7})
        EXPECT_EQ(*line, Money());
    EXPECT_EQ(Value(kSheetGreenlightItem), kNoBudgetText);

    // The amount items step by the budget class.
    const struct {
        // The step follows the class: 5,000,000 at class 3, 1,000,000 at 10 and 14, and 100,000 at
        // 24. Class 0, outside 1 to 24, also gets 100,000.
        int budgetClass;
        long long step;
    } steps[] = {{0, 100000}, {3, 5000000}, {10, 1000000}, {14, 1000000}, {24, 100000}};
    for (const auto& s : steps) {
        CurProject.SheetByte6 = s.budgetClass;
        // The step is worked out while drawing, so a class written straight into the record shows
        // only after this call.
        DrawProductionSheet();
        for (int k : {31, 48, 54, 62})
            EXPECT_EQ(ScreenItems[k].AmountStep, Money(s.step)) << s.budgetClass << " " << k;
    }
    EXPECT_EQ(ScreenItems[31].Sprite1Type, 22);
    EXPECT_EQ(ScreenItems[31].AmountSource, 19);
    EXPECT_EQ(ScreenItems[31].MaxAmount, Money(1000000000));
    EXPECT_EQ(ScreenItems[77].Sprite1Type, -1) << "no effects, no post-production amount";

    // A typed pre-production amount fills its three lines; the others one each.
    const struct {
        int item;
        std::function<Money()> line;
    } typed[] = {
        {31, [] { return CurProject.BudgetItem6; }},
        {48, [] { return CurProject.BudgetItem1; }},
        {54, [] { return CurProject.BudgetItem5; }},
        {62, [] { return CurProject.BudgetItem3; }},
    };
    for (const auto& t : typed) {
        // The typed amount reaches the sheet through EditAmount. The press stores it in the item's
        // line and sets EditAmount back to zero, so it has to be filled again for each item.
        EditAmount = Money(3000000);
        Press(t.item, 1);
        EXPECT_EQ(t.line(), Money(3000000)) << t.item;
        EXPECT_EQ(EditAmount, Money());
    }
    EXPECT_EQ(CurProject.BudgetItem4, Money(3000000));
    EXPECT_EQ(CurProject.BudgetItem2, Money(3000000));
    EXPECT_EQ(Value(kSheetGreenlightItem), T(268)) << "every line it needs is typed";
    // The amounts are written to the project file as well, not just kept in CurProject.
    EXPECT_EQ(Stored(kSlot).BudgetItem1, Money(3000000));

    // Back to computed: the home lot for set 1, no location for set 2.
    Press(kSheetModeItem);
    EXPECT_EQ(CurProject.OnLocation.get(), -1);
    EXPECT_EQ(CurProject.SheetLevelsA[1], 11);
    // The earlier location 12 does not come back: set 2 has to be given a location again.
    EXPECT_EQ(CurProject.SheetLevelsA[2], 0);
}

}  // namespace
}  // namespace velmora
