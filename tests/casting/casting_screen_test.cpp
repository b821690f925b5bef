// The casting screen's items, state by state: an open cast role with its list and filters, an
// attached role with the contract panel, the director and producer, the offer and vault
// screens, the readiness line, automatic casting, an animated project, the audition count, the
// talent sheet of each role kind, and the layout at two screen widths.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "casting/candidate_list.h"
#include "casting/casting_filters.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "casting/talent_picture.h"
#include "casting/talent_sheet.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "ui/player_style.h"
#include "ui/project_list_state.h"

namespace velmora {
namespace {

using CastingScreen = test::CastingScreenFixture;

// ActionCode carries the role to open. Here it is 0, which names none, and the screen lands on
// role 1. Nobody is attached to that role, so InCasting stays 0 and the list and filters take the
// place of a contract.
TEST_F(CastingScreen, OpenRoleShowsTheListFiltersAndLightsTheSearchWithItsCount) {
    ActionCode = 0;
    OpenCastingScreen();
    EXPECT_EQ(CurRole, 1);
    EXPECT_EQ(InCasting, 0);
    EXPECT_TRUE(TalList.Visible);
    // Both edges are derived. At 1024 x 768 column 5 starts at 350, so the box stands at 300, and
    // its top is 768 - 115 = 653.
    EXPECT_EQ(TalList.Left, ScreenLayout.ColLeft[5] - 50);
    EXPECT_EQ(TalList.Top, ScrHeight - 115);
    EXPECT_EQ(Cap(32), "Auditioned Only");
    EXPECT_EQ(Button(32), 23);
    EXPECT_EQ(Cap(34), "Search The List");
    EXPECT_EQ(Button(34), 26);
    // The expected text is built from SortCount itself, so this line would pass with any count.
    // The next one pins the number: of the five people in the talent file only Ann Lee and Bob Ray
    // are of the kind role 1 asks for.
    EXPECT_EQ(Value(34), "(" + std::to_string(SortCount) + ")");
    EXPECT_EQ(SortCount, 2);  // the two actors aged 30
    EXPECT_EQ(Value(35), "Salary");
    EXPECT_EQ(Cap(36), "Discover New Talent");
    EXPECT_EQ(Cap(38), "Reset");
    EXPECT_EQ(Value(39), "No");
    EXPECT_EQ(Cap(40), "Age Range - Plus");
    EXPECT_EQ(Value(40), "5 Years");
    EXPECT_EQ(Cap(42), "Action");
    EXPECT_EQ(Cap(49), "Composure");
    EXPECT_EQ(Cap(51), "Does Nudity");  // the role is 30
    EXPECT_EQ(Cap(55), "Talent List Symbols");
    EXPECT_EQ(ScreenItems[55].HelpNo, 219);
    EXPECT_EQ(ScreenLayout.ColumnCount, 7);
    // Screen 3 writes the project and keeps the sheets' copy in step.
    EXPECT_EQ(ItemText(CurProjectCopy.Title), "Night Shift");
}

TEST_F(CastingScreen, AgeRangeTextsAndTheNudityRowFollowTheRoleAge) {
    EXPECT_EQ(AgeRangeText(0), "Exact Age");
    EXPECT_EQ(AgeRangeText(1), "1 Year");
    EXPECT_EQ(AgeRangeText(2), "2 Years");
    // 17 and 18 stand on either side of the limit, and 0 shows that the lowest value counts as
    // under it. A row that is hidden loses its button too: -1 in Sprite1Type means there is
    // nothing to click.
    for (const int age : {0, 17, 18}) {
        SCOPED_TRACE(age);
        CurProject.RoleAge[1] = static_cast<std::uint8_t>(age);
        ActionCode = 0;
        OpenCastingScreen();
        EXPECT_EQ(Cap(51), age == 18 ? "Does Nudity" : "");
        EXPECT_EQ(Button(51), age == 18 ? 20 : -1);
    }
}

TEST_F(CastingScreen, DirectorAndProducerShowFactsResetToOneStarAndNoDiscover) {
    CurProject.ProductionBudget = Money(30000000);
    CurProject.StoryLevels[2] = 3;
    CurProject.StoryLevelsB[1] = 2;
    // Roles 11 and 12 are the director and the producer. Both go through the same checks, because
    // the filters and project facts differ from a performer's but not from each other's.
    for (const int role : {11, 12}) {
        SCOPED_TRACE(role);
        ActionCode = role;
        OpenCastingScreen();
        EXPECT_EQ(CurRole, role);
        EXPECT_EQ(Cap(36), "");
        EXPECT_EQ(Button(36), -1);
        EXPECT_EQ(Button(32), -1);  // Auditioned Only takes no click
        EXPECT_EQ(Cap(38), "Reset To 1*");
        EXPECT_EQ(Value(39), "Yes");  // Available Now starts on for the crew
        EXPECT_EQ(Cap(42), "Action Sense");
        EXPECT_EQ(Cap(45), "Visionary");
        EXPECT_EQ(Cap(83), "Budget");
        EXPECT_EQ(Value(83), "$30,000,000");
        EXPECT_EQ(Cap(84), "Story Scope");
        // The level itself serves as the sprite type: StoryLevels[2] = 3 gives 3 here, and
        // StoryLevelsB[1] = 2 gives the 2 on item 88.
        EXPECT_EQ(Button(84), 3);
        EXPECT_EQ(ScreenItems[84].Sprite1Size, 12);
        EXPECT_EQ(Button(88), 2);
        EXPECT_EQ(ScreenItems[88].SplitOffset, -20);
        // Crew rows sit at item role + 53, so 11 is 64 and 12 is 65. The row of the open role is
        // lit with 26 while the other keeps the plain 23.
        EXPECT_EQ(Button(role == 11 ? 64 : 65), 26);
        EXPECT_EQ(Button(role == 11 ? 65 : 64), 23);
    }
}

// Attach fills the role's talent, salary and points, and that alone turns the filter column into
// the contract panel. Items 32 to 62 therefore mean something different here than in the open
// role's test, such as item 32, which was "Auditioned Only" and is now "Talent Contract".
TEST_F(CastingScreen, AttachedRoleShowsTheContractAndHidesTheList) {
    Attach(2, 2, 3000000);
    ProjectRec& p = CurProject;
    p.RolePayOrPlay[2] = true;
    p.RoleSequelContract[2] = true;
    ActionCode = 2;
    OpenCastingScreen();
    EXPECT_EQ(InCasting, -1);
    EXPECT_FALSE(TalList.Visible);
    EXPECT_EQ(Cap(32), "Talent Contract");
    EXPECT_EQ(Value(34), "Yes");
    EXPECT_EQ(Value(35), "$3,000,000");
    EXPECT_EQ(Value(36), "5%");
    EXPECT_EQ(Cap(58), "Sequel Contract");
    EXPECT_EQ(Button(58), 18);
    EXPECT_EQ(Button(60), 18);
    EXPECT_EQ(Cap(62), "Fire This Person");
    EXPECT_EQ(Value(62), "Pay Or Play");
    EXPECT_EQ(Button(62), 23);
    EXPECT_EQ(ScreenItems[45].SplitOffset, -40);
    EXPECT_EQ(Button(30), -1);
    // Performer rows sit at item role + 65, so role 2 is 67. The name is the one Attach stored in
    // RoleTalentName, and the 5% comes from RolePoints.
    EXPECT_EQ(Cap2(67), "Bob Ray");
    EXPECT_EQ(ItemText(ScreenItems[67].Caption3), "5%");
    EXPECT_EQ(ScreenLayout.LineX1[3], ScreenLayout.ColLeft[5] - 6);
    // The sheet and the portrait show the attached talent, not the list's last read.
    EXPECT_EQ(Cap(9), "Bob Ray");
    EXPECT_EQ(CurTalentId, 2);
    EXPECT_EQ(ProjectPanelUp, -1);

    // The record is changed in place and only redrawn. DrawCastingScreen works from CurProject and
    // the current role, so the screen need not be opened again to show new contract flags.
    p.RoleNoFire[2] = true;
    p.RoleSequelContract[2] = false;
    DrawCastingScreen();
    EXPECT_EQ(Cap(62), "Cannot Fire This Talent");
    EXPECT_EQ(Button(62), -1);
    EXPECT_EQ(Button(58), -1);

    // Once pre-production has started the fire row is gone.
    p.RoleNoFire[2] = false;
    // RoleNoFire was cleared just before, so the empty row can only come from the start of
    // production work and not from the ban on firing.
    p.PreProductionStarted = true;
    DrawCastingScreen();
    EXPECT_EQ(Cap(62), "");
    EXPECT_EQ(Button(62), -1);
}

// The director's and the producer's contracts lost the trailer and decorating budget they had
// negotiated and paid for.
TEST_F(CastingScreen, CrewContractsBlankOnlyThePerformerPerks) {
    for (const int r : {11, 12}) {
        SCOPED_TRACE(r);
        // The talent must suit the role: 1801 is the fixture's director and 1201 its producer. The
        // perks are set by hand because Attach fills in only salary and points.
        Attach(r, r == 11 ? 1801 : 1201, 2000000);
        CurProject.RoleFood[r] = 2;
        CurProject.RoleTrailer[r] = 2;
        CurProject.RoleDecoratingBudget[r] = Money(25000);
        ActionCode = static_cast<std::int16_t>(r);
        OpenCastingScreen();
        for (const int n : {38, 39, 42, 43, 44}) {
            EXPECT_EQ(Cap(n), "") << n;
            EXPECT_EQ(Value(n), "") << n;
        }
        EXPECT_EQ(Cap(40), "Trailer");
        EXPECT_EQ(ScreenItems[40].ActionNo, 3);
        EXPECT_EQ(Cap(41), "Decorating Budget");
        EXPECT_EQ(Value(41), "$25,000");
        EXPECT_EQ(Cap(45), "Food");
    }
    // The producer's screen is up by now, and the director attached in the first round still has
    // his name in row 64. The role panel shows all hired crew, not just the open role.
    EXPECT_EQ(Cap2(64), "Dia One");
}

TEST_F(CastingScreen, RolePanelRows) {
    ProjectRec& p = CurProject;
    p.RoleDesc5[3] = 11;  // a voice-over role
    p.RoleKind[2] = 5;
    p.StoryType = 2;  // animated
    Players[1].CastingCounts(kSlot, 2) = 15;
    Players[1].DeptHeads.HeadMode[1] = 2;
    ActionCode = 2;
    OpenCastingScreen();
    // Role 4 is item 69. The fixture activates only roles 1 to 3 and the two crew roles, so this
    // row must have neither a value nor a button.
    EXPECT_EQ(Button(69), -1);  // role 4 is not in the project
    EXPECT_EQ(Value(69), "");
    EXPECT_EQ(Cap(66).substr(0, 2), "1)");
    EXPECT_FALSE(Cap2(68).empty());  // role 3's voice-over genre
    EXPECT_EQ(Button(67), 26);
    EXPECT_EQ(Cap(81), "- - Available Auditions For This Role 0 - -");
    EXPECT_EQ(Value(86), "Animation");
    EXPECT_NE(Cap(82).find("- Role #2 Role Requirements"), std::string::npos) << Cap(82);
    EXPECT_EQ(Cap2(63), "Do Not Auto-Cast");
    EXPECT_EQ(Button(63), -1);
    EXPECT_EQ(Cap(94), "Difficulty Rating");
    EXPECT_EQ(Button(76), 0);  // the levels may change
    EXPECT_EQ(ScreenItems[76].Sprite1Size, 0);

    // Without the greenlight the levels are read-only and Auto-Cast has no caption.
    p.Greenlight = false;
    DrawCastingScreen();
    // Sprite1Size tells the two states apart: 0 for a level that can be clicked, 12 for one that
    // is only shown. The sprite type cannot tell them, since it holds the level.
    EXPECT_EQ(ScreenItems[76].Sprite1Size, 12);
    EXPECT_EQ(ScreenItems[77].Sprite1Size, 12);
    EXPECT_EQ(Cap(63), "");
    EXPECT_EQ(Cap(62), "");
}

TEST_F(CastingScreen, ScreensOtherThanTheProjectSheet) {
    Attach(1, 1, 5000000);
    struct Case {
        int screen;
        bool listShown;
    };
    for (const Case c : {Case{17, false}, Case{-700, false}, Case{121, false}, Case{123, false}}) {
        SCOPED_TRACE(c.screen);
        CurScreen = static_cast<std::int16_t>(c.screen);
        ActionCode = 0;
        OpenCastingScreen();
        EXPECT_EQ(Button(8), -1);
        // The comparison counts as 1 or 0, so screen 17 expects 12, a level that is only shown,
        // and the other screens expect 0.
        EXPECT_EQ(ScreenItems[76].Sprite1Size, 12 * (c.screen == 17));
        EXPECT_EQ(Cap2(63), "");
        EXPECT_EQ(Button(63), -1);
        if (c.screen == 17) {
            EXPECT_EQ(Cap(81), "");
            EXPECT_EQ(ScreenItems[81].HasHelp, -1);
        } else {
            EXPECT_FALSE(TalList.Visible);
            EXPECT_EQ(Button(66), c.screen == 121 || c.screen == 123 ? 26 : 23);  // role 1 hired
            // Role 2 has nobody attached, so on these screens its row takes no click, unlike the
            // row of role 1 above.
            EXPECT_EQ(Button(67), -1);
            EXPECT_EQ(Button(34), -1);
        }
    }
}

TEST_F(CastingScreen, ReadinessLineCases) {
    // One row sets up a project state and names the item that must report it. The line is usually
    // item 28, but unfinished writing is reported on item 30.
    struct Case {
        const char* name;
        bool cast;
        int status;
        bool twoSequels, preProduction, waiting, greenlight;
        int writing, delay;
        int item;
        const char* caption;  // null: the talent sheet's own line stays
        const char* value;
        int button;
    };
    const Case cases[] = {
        // name, fully cast, status, two sequels, pre-production, waiting, greenlight, writing,
        // delay, item, caption, value, button
        {"ready", true, 110, false, false, false, true, 0, 0, 28, "Start", "Pre-Production", 23},
        {"sequels", true, 120, true, false, false, true, 0, 0, 28, "All Sequels Must Be Cast", "",
         -1},
        {"writing", false, 110, false, false, false, false, 1, 0, 30, "Writing Incomplete", "", -1},
        {"screenplays", true, 110, false, false, true, true, 0, 0, 28,
         "Waiting For All Screenplays", "", -1},
        {"started", true, 132, false, true, false, true, 0, 0, 28, "Pre-Production", "Started", -1},
        {"delayed", true, 133, false, true, false, true, 0, 1, 28, "Pre-Production", "Start Delay",
         -1},
        {"other", false, 110, false, false, false, true, 0, 0, 28, nullptr, "", 0},
    };
    // Attach and the flags below change CurProject for good, so each case starts again from this
    // copy. Without it the cast of "ready" would still be attached in "writing".
    const ProjectRec base = CurProject;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurProject = base;
        ProjectRec& p = CurProject;
        if (c.cast) {
            // The fixture has five active roles. Cutting them to role 1 and the crew lets three
            // contracts make the project fully cast, where roles 2 and 3 would otherwise stay
            // open.
            for (int r = 1; r <= 12; ++r) p.RoleActive[r] = r == 1 || r >= 11;
            Attach(1, 1, 5000000);
            Attach(11, 1801, 2000000);
            Attach(12, 1201, 1500000);
        }
        p.ShootingTwoSequels = c.twoSequels;
        p.PreProductionStarted = c.preProduction;
        p.SequelScriptsFlag = c.waiting;
        p.Greenlight = c.greenlight;
        p.WritingToBeDone = static_cast<std::uint8_t>(c.writing);
        p.Scheduled = static_cast<std::int16_t>(c.delay);
        p.Status = static_cast<std::uint8_t>(c.status);
        ActionCode = 0;
        OpenCastingScreen();
        EXPECT_EQ(ActionCode, 0);
        // With no readiness message, item 28 belongs to the talent sheet, whose text is not fixed
        // here. The test only rules out the five messages, and the value and button of this case
        // are not compared.
        if (!c.caption) {
            for (const char* line : {"Start", "Pre-Production", "All Sequels Must Be Cast",
                                     "Writing Incomplete", "Waiting For All Screenplays"})
                EXPECT_NE(Cap(28), line);
            continue;
        }
        EXPECT_EQ(Cap(c.item), c.caption);
        EXPECT_EQ(Value(c.item), c.value);
        EXPECT_EQ(Button(c.item), c.button);
    }
}

TEST_F(CastingScreen, AfterAutoCastTheFiltersOfAnUnfailedRoleAreDimmed) {
    ProjectRec& p = CurProject;
    p.AutoCastDone = true;
    for (const bool failed : {false, true}) {
        SCOPED_TRACE(failed);
        // -1 marks a role that automatic casting tried and could not fill. Such a role keeps its
        // filters so that the player can go on searching by hand.
        p.RoleAutoCastMark[1] = failed ? -1 : 0;
        ActionCode = 1;
        OpenCastingScreen();
        EXPECT_EQ(Players[1].TalentLists[1].ListC[17], 1);  // Auditioned Only switched on
        for (int n = 33; n <= 41; ++n) {
            // Two truths are compared: with failed false the colour must be the dim one, and with
            // failed true it must not be.
            EXPECT_EQ(ScreenItems[n].Caption1Colour == DimTextColor(), !failed) << n;
            if (!failed) {
                EXPECT_EQ(Button(n), -1) << n;
            }
        }
        // Item 34 also lies inside the loop above, which checks its button only when dimmed. For a
        // failed role the search is back as a plain 23, not the lit 26 of a newly opened list.
        EXPECT_EQ(Button(34), failed ? 23 : -1);
        // Auto-Cast did not fill the role: its item is dimmed either way.
        EXPECT_EQ(Button(63), -1);
    }
}

TEST_F(CastingScreen, TalentSheetOfEachRoleKind) {
    CurTalentId = 1;
    ReadTalentRec();
    // These changes stay in CurTalent and are not written to the file. DrawTalentSheet draws from
    // that record, so reading the talent again before the draw would lose them.
    CurTalent.TotalFilms = 1;
    CurTalent.AwardNoms[1] = 2;
    CurTalent.AwardNoms[4] = 1;
    CurTalent.AwardWins[2] = 1;
    CurTalent.HasDirected = true;
    CurTalent.DirectorAttrs[5] = 90;  // visionary
    struct Case {
        int role;
        const char* line13;
        int level13;
        const char* points;
        const char* line19;
        int button2;
    };
    // The same talent gives different figures by role. The fixture's points 2, 3 and 4 become the
    // three percentages, and "Visionary" is level 5 from the director's 90 but level 3 from the
    // producer's 50.
    for (const Case c :
         {Case{1, "Humility", 1, "2%", "Does Nudity", 18}, Case{11, "Visionary", 5, "3%", "", 18},
          Case{12, "Visionary", 3, "4%", "", -1}}) {
        SCOPED_TRACE(c.role);
        CurRole = c.role;
        ResetScreenItems();
        std::int16_t item = 0;
        DrawTalentSheet(item);
        // The sheet counts its rows through item and ends on 31 for every role, blank rows
        // included. The filter column begins at 32, so a skipped row would shift every item number
        // after it.
        EXPECT_EQ(item, 31);
        EXPECT_EQ(Value(4), c.points);
        EXPECT_EQ(Value(7), "1 Movie");
        EXPECT_EQ(Button(7), 23);
        EXPECT_EQ(Cap(9), "Ann Lee");
        EXPECT_EQ(Cap(13), c.line13);
        EXPECT_EQ(Button(13), c.role == 11 ? 5 : c.role == 12 ? 3 : 1);
        EXPECT_EQ(ScreenItems[13].Sprite1Size, 12);
        EXPECT_EQ(ScreenItems[10].Sprite2Type, c.button2);
        EXPECT_EQ(Cap(19), c.line19);
        // Nominations are summed over the entries, 2 + 1 = 3, and wins are counted apart from
        // them.
        EXPECT_EQ(Value(22), "3");
        EXPECT_EQ(Value(23), "1");
        EXPECT_EQ(Cap(24), c.role == 1 ? "Agent Rating" : "Agent");
    }
    CurTalent.TotalFilms = 0;
    CurTalent.TotalGrosses = Money(5000000);
    CurRole = 1;
    ResetScreenItems();
    std::int16_t item = 0;
    DrawTalentSheet(item);
    EXPECT_EQ(Value(7), "No Movies");
    EXPECT_EQ(Button(7), -1);
    EXPECT_EQ(Value(21), "$5,000,000");
    EXPECT_EQ(Button(21), -1);

    // No talent: the name line says so and the age is 0.
    CurTalentId = 0;
    CurTalent = TalentRec();
    // The items keep their texts between draws, so without the reset a caption left from Ann Lee
    // could pass for one drawn now.
    ResetScreenItems();
    item = 0;
    DrawTalentSheet(item);
    EXPECT_EQ(Cap(9), "No Talent Selected");
    EXPECT_EQ(Value(1), "0");
    EXPECT_EQ(item, 31);
}

TEST_F(CastingScreen, LayoutAtTwoScreenWidths) {
    struct Case {
        int width;
        int sheetLeft, filterLeft, filterRight, panelRight, listLeft;
    };
    for (const Case c :
         {Case{1024, 691, 350, 690, 346, 297}, Case{1280, 861, 426, 842, 432, 425}}) {
        SCOPED_TRACE(c.width);
        ScrWidth = static_cast<std::int16_t>(c.width);
        // The box is first placed from the screen width alone, and opening the screen then moves
        // it to column 5. At 1024 it goes from 297 to 350 - 50 = 300, and at 1280 from 425 to 376.
        SetUpTalentListBox();
        EXPECT_EQ(TalList.Left, c.listLeft);
        EXPECT_EQ(TalList.Width, 431);
        ActionCode = 0;
        OpenCastingScreen();
        EXPECT_EQ(TalentSheetLeft(), c.sheetLeft);
        for (int col = 1; col <= 4; ++col) EXPECT_EQ(ScreenLayout.ColLeft[col], c.sheetLeft);
        EXPECT_EQ(ScreenLayout.ColLeft[5], c.filterLeft);
        EXPECT_EQ(ScreenLayout.ColRight[5], c.filterRight);
        EXPECT_EQ(ScreenLayout.ColRight[6], c.panelRight);
        EXPECT_EQ(TalList.Left, c.filterLeft - 50);
        int rows = 0;
        for (int col = 1; col <= 7; ++col) rows += ScreenLayout.ColRows[col];
        // Items are numbered through the seven columns in turn, so the rows must add up to 96 at
        // both widths.
        EXPECT_EQ(rows, 96);
        EXPECT_EQ(ScreenLayout.ColTop[3], 150);
        EXPECT_EQ(ScreenLayout.LineX1[4], c.filterRight - 1);
    }
}

// A list click redraws the screen; the redraw must not fill the list again, whose reselection
// would click the list once more.
TEST_F(CastingScreen, ListClickRedrawsWithoutRefillingTheList) {
    ActionCode = 0;
    OpenCastingScreen();
    int clicks = 0;
    // The hook counts clicks and redraws as a real click would. If the redraw filled the list
    // again, the reselection would land here and the count would leave 0.
    Hooks.ClickTalentList = [&](int, long long) {
        ++clicks;
        DrawCastingScreen();
    };
    TalList.ListIndex = 1;
    // ItemData holds the talent id of each row. Setting the index and the id by hand gives the
    // state a click leaves behind, without calling the hook.
    CurTalentId = static_cast<int>(TalList.ItemData[1]);
    RunOwnerStep(OwnerStep::DrawCastingScreen);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ProjectPanelUp, -1);
    EXPECT_EQ(Cap(9), CurTalentId == 1 ? "Ann Lee" : "Bob Ray");
    EXPECT_EQ(Button(2), -1);  // no biography
    EXPECT_EQ(Button(8), 23);  // a row is chosen: the sheet answers clicks
}

// Fault: after automatic casting, the start of pre-production or an empty list, the sheet
// showed whoever was read last: a stranger, or one talent's name and age over another's terms.
TEST_F(CastingScreen, TheSheetShowsTheRolesTalentOrNobody) {
    Attach(2, 2, 3000000);
    ActionCode = 1;
    OpenCastingScreen();
    const struct {
        const char* name;
        int role;
        int picked;  // the list row picked, -1 none
        const char* sheetName;
        const char* salary;
        int talentId;
    } cases[] = {
        {"attached role", 2, -1, "Bob Ray", "$3,000,000", 2},
        {"attached role, another talent read last", 2, 0, "Bob Ray", "$3,000,000", 2},
        {"open role, a row picked", 1, 0, "Ann Lee", "$5,000,000", 1},
        {"open role, no row picked", 1, -1, "No Talent Selected", "$0", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CurRole = c.role;
        // The list is replaced by a single known row, so a picked index of 0 means Ann Lee
        // whatever the earlier filling and sorting produced.
        TalList.Items = {"Ann Lee"};
        TalList.ItemData = {1};
        TalList.ListIndex = c.picked;
        CurTalentId = 601;  // read last by some other step
        ReadTalentRec();
        // Id and record now disagree on purpose: CurTalent holds Ada Roe while the id says 1 or
        // 1201. The draw must work out whose sheet it is and read that record anew. In the second
        // case role 2 wins over the picked row, and the id goes from 1 to 2.
        CurTalentId = c.picked == 0 ? 1 : 1201;
        DrawCastingScreen();
        EXPECT_EQ(CurTalentId, c.talentId);
        EXPECT_EQ(Cap(9), c.sheetName);
        EXPECT_EQ(Value(3), c.salary);
    }
}

TEST_F(CastingScreen, TalentPoolRoleDrawsNothing) {
    CurRole = 100;
    // The marker shows that the draw returns before it clears the items. Had it reset them and
    // then drawn nothing, the caption would be empty.
    ScreenItems[5].Caption1 = "kept";
    DrawCastingScreen();
    EXPECT_EQ(Cap(5), "kept");
}

}  // namespace
}  // namespace velmora
