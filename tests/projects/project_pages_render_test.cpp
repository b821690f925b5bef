// The project screen drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: the project list with a picked row, the Overview and the cost-to-date page
// (build/renders/project_list.png, project_overview.png and project_costs.png, to look at).
#include <gtest/gtest.h>

#include <QImage>
#include <QScrollBar>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "projects/cost_to_date_page.h"
#include "projects/listed_films.h"
#include "projects/project_schedule.h"
#include "projects/project_summary.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/project_list_input.h"
#include "ui/project_list_state.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::SaveRender;
using test::StoreListedFilms;

// Ten projects of studio 1 in different states, some booked for release.
void StoreProjects() {
    StoreListedFilms(
        {
            {"Night Harbor", 30, 3, 4, 3, 0, 0, 0, false, true},
            {"The Long Way Home", 1, 5, 1, 0, 0, 0, 0, false, false},
            {"Copper Sky", 245, 12, 5, 4, 1991, 9, 2, true, false},
            {"Glass Houses", 132, 7, 2, 2, 0, 0, 0, false, false},
            {"Second Chances & Other Stories", 10, 9, 3, 5, 0, 0, 0, false, false},
            {"Paper Moon Rising", 150, 2, 3, 3, 1991, 6, 1, false, false},
            {"Winter Fields", 255, 4, 5, 5, 1990, 12, 4, true, false},
            {"Red Alert", 110, 1, 2, 1, 0, 0, 0, false, false},
            {"Quiet Streets", 20, 6, 0, 0, 0, 0, 0, false, false},
            {"Last Call", 240, 8, 4, 2, 0, 0, 0, false, false},
        },
        [](ProjectRec& p, int slot) { p.CostToDate = Money(1250000LL * slot); });
}

TEST(ProjectPagesRender, TheProjectList) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    CurGame.HumanFlags[1] = Flag::True;
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    StoreProjects();
    Players[1].ListPositions[1] = 5;  // by status
    CurScreen = 1;
    RouteMenuBarEntry(3);
    ASSERT_EQ(ListScroll.ListRowCount, 10);
    EXPECT_TRUE(plVS.Visible);
    ClickProjectList(100, 21 * 2 + 5);  // the third row
    EXPECT_GT(SelectedProjectSlot, 0);

    // The window's scroll bar follows plVS, and moving it scrolls the list.
    form.SyncLabels();
    auto* bar = form.findChild<QScrollBar*>("plVS");
    ASSERT_NE(bar, nullptr);
    EXPECT_TRUE(bar->isVisibleTo(&form));
    EXPECT_EQ(bar->minimum(), 1);
    EXPECT_EQ(bar->maximum(), plVS.Max);
    EXPECT_EQ(bar->value(), 1);
    bar->triggerAction(QAbstractSlider::SliderToMaximum);
    EXPECT_EQ(plVS.Value, plVS.Max);
    EXPECT_EQ(ListScroll.ScrollPos, plVS.Max);
    SaveRender(form, "project_list.png");
}

// A film in production: costs throughout, two partners, cast roles 1-4 and 7 to be cast.
void DressFilm() {
    ProjectRec& p = CurProject;
    p.ScriptDone = true;
    p.Greenlight = true;
    p.PreProductionStarted = true;
    p.StoryType = 1;
    p.Genre = 3;
    p.SubGenre = 2;
    p.Era = 4;
    p.TargetAudience = 4;
    p.TargetAudience2 = 14;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = k - 2;
    p.SourceCost = Money(1000000);
    p.WritingCost = Money(650000);
    p.BudgetItem4 = Money(2500000);
    p.BudgetItem7 = Money(3000000);
    p.ProductionBudget = Money(24000000);
    p.TalentCostTotal = Money(6500000);
    p.HireTableTotal = Money(400000);
    p.SoundtrackCost = Money(150000);
    p.ReleaseCostD = Money(800000);
    p.ReleaseCostC = Money(2000000);
    p.ReleaseCostB = Money(2500000);
    p.DomesticPA = Money(5000000);
    p.ForeignPA = Money(3000000);
    p.DvdCost = Money(120000);
    p.DomesticPartner = 2;
    p.RegionalPartners[4] = 3;
    p.MarketBudget[4] = Money(600000);
    p.MarketShare[4] = 12;
    p.CostToDate = Money(4150000);
    for (int r : {1, 2, 3, 4, 7}) p.RoleActive[r] = true;
    p.RoleKind[1] = 1;
    p.RoleKind[2] = 2;
    p.RoleKind[3] = 3;
    p.RoleKind[4] = 4;
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 3;
    p.PhaseMonths[3] = 4;
    // Started in January 2005: shooting from March, ready in October.
    StorePhaseCalendar(p, LayOutPhaseCalendar({1, 2005}, 2, 3, 4));
}

TEST(ProjectPagesRender, TheOverviewAndTheCostToDatePage) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    CurGame.HumanFlags[1] = Flag::True;
    Players[2].StudioName = "Second Reel";
    Form1 form;
    SetUpMainWindow();
    OpenProjectFile();
    StoreProjects();
    CurScreen = 1;
    RouteMenuBarEntry(3);
    CurScreen = 3;             // the office picture let go of the window's first panel
    ClickProjectList(100, 5);  // the first row opens its page
    DressFilm();
    CurPage = 2;
    DrawProjectSummary();
    EXPECT_EQ(ItemText(ScreenItems[kSummaryTotalItem].Caption1), GetDictText(1034));
    SaveRender(form, "project_overview.png");

    CurPage = 1;
    DrawCostToDatePage();
    EXPECT_EQ(ItemText(ScreenItems[7].Caption2), "$4,150,000");
    SaveRender(form, "project_costs.png");
}

}  // namespace
}  // namespace velmora
