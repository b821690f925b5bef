// The film vault drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: the list of every studio's films with a film opened on its revenue breakdown, and the
// film's awards page with three statues (build/renders/vault_breakdown.png and
// vault_awards.png, to look at); the list's rows opened by the mouse and the keys.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListWidget>
#include <QMouseEvent>

#include <functional>
#include <string>
#include <vector>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "records/vault_game.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/mouse_clicks.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/popup_choice.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using test::SaveRender;

ProjectRec Film(int owner, const char* title, int month, long long domestic, long long foreign) {
    ProjectRec f;
    f.OwnerStudio = static_cast<std::int16_t>(owner);
    f.Title = title;
    f.Genre = static_cast<std::uint8_t>(1 + month % 6);
    f.SubGenre = static_cast<std::uint8_t>(month % 3);
    f.ReleaseYear = 2025;
    f.ReleaseMonth = static_cast<std::uint8_t>(month);
    f.ReleaseWeek = 2;
    f.sqAnchor = -1;
    f.RevenueA[1] = Money(domestic);
    f.RevenueA[2] = Money(domestic / 2);
    f.RevenueB[1] = Money(foreign);
    f.RevenueB[2] = Money(foreign / 2);
    for (int k = 4; k <= 9; ++k) {
        f.RevenueA[k] = Money(domestic / (k * 10));
        f.RevenueB[k] = Money(foreign / (k * 12));
    }
    f.ProductionBudget = Money(18000000);
    f.TalentCostTotal = Money(6500000);
    f.DomesticPA = Money(4000000);
    f.ForeignPA = Money(2500000);
    f.OtherCost = Money(900000);
    f.RolePoints[1] = 5;
    f.RoleTalentName[1] = "Nora Vale";
    f.RoleTalentName[2] = "Bram Kettle";
    f.RoleTalentName[11] = "Ivo Sand";
    f.WritingCredit = "Lena Ward";
    f.SourceKind = 1;
    for (int r = 1; r <= 3; ++r) {
        f.RoleActive[r] = true;
        f.RoleKind[r] = static_cast<std::uint8_t>(r);
        f.RoleTalentKind[r] = static_cast<std::uint8_t>(r == 1 ? 2 : 1);
    }
    f.RoleTalentName[3] = "Pell Morrow";
    ComputeFilmRevenueTotals(f);
    return f;
}

// Player 1 of three studios in the third game year, with his dimmed office; the main window
// is set up first (Form1 and SetUpMainWindow).
void SetUpVaultGame(int projects) {
    test::SetUpVaultYears(3, projects);
    MakeDimmedOffice(1);
}

TEST(VaultRender, TheListWithAnOpenedFilmAndItsAwards) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    SetUpVaultGame(2);
    Players[1].VaultPageSettings[1] = -1;
    Players[1].VaultPageSettings[2] = 5;
    ProjectRec won = Film(1, "Iron Meadow", 3, 84000000, 61000000);
    won.DomesticPartner = 2;
    won.DomesticPartnerAmount = Money(30000000);
    ComputeFilmRevenueTotals(won);
    for (int c : {1, 2, 7}) {
        won.AwardFlagsA[c] = true;
        won.AwardFlagsB[c] = true;
    }
    won.AwardFlagsA[4] = true;
    won.RoleAwardFlagsA[1] = true;
    const ProjectRec films[] = {won, Film(2, "Glass Harbour", 5, 12000000, 4000000),
                                Film(3, "The Long Quiet", 7, 39000000, 22000000),
                                Film(1, "Paper Kings", 9, 7000000, 1500000)};
    for (const ProjectRec& f : films) {
        CurProject = f;
        AddFilmToVault();
    }
    RouteMenuBarEntry(17);
    EXPECT_EQ(CurScreen, 17) << "after the menu bar";
    EXPECT_EQ(SrcList.Items.size(), 4u);
    OpenVaultFilmBreakdown(1);
    EXPECT_EQ(CurPage, 7);
    EXPECT_EQ(CurScreen, 17);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(DrawFailed, 0);
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Box Office Summary");
    SaveRender(form, "vault_breakdown.png");
    // The year label ("Year: All Years") ran under the first tab of an opened film.
    EXPECT_TRUE(SrcAmtLabel.Visible);
    EXPECT_LE(SrcAmtLabel.Left + SrcAmtLabel.Width, SubMenuText(1).Left);

    SelectSubMenuItem(8);
    EXPECT_EQ(CurPage, 8);
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Velmora Awards");
    EXPECT_EQ(CurProject.AwardFlagsB[1].get(), -1);
    EXPECT_EQ(ItemText(ScreenItems[5].Caption3), "Yes");
    SaveRender(form, "vault_awards.png");
}

// The rows opened nothing: the list's click reached an entry that a reset of the window's
// services had left empty, and the row the list makes current on taking the focus could not
// be chosen by a click.
TEST(VaultRender, TheListsRowsOpenTheirFilmsByMouseAndKeys) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    SetUpVaultGame(1);
    for (const ProjectRec& f :
         {Film(1, "Iron Meadow", 3, 84000000, 61000000), Film(2, "Glass Harbour", 5, 1, 1),
          Film(1, "Paper Kings", 9, 7000000, 1500000), Film(1, "Amber Coast", 4, 5, 5)}) {
        CurProject = f;
        AddFilmToVault();
    }
    form.show();
    RouteMenuBarEntry(17);
    form.SyncLabels();
    QApplication::processEvents();
    QListWidget* list = nullptr;
    for (QListWidget* l : form.findChildren<QListWidget*>())
        if (l->isVisible()) list = l;
    ASSERT_NE(list, nullptr);
    // The player's own films only, sorted by studio and then title; none opened yet.
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(CurPage, -1);

    auto mouse = [&](QEvent::Type type, int row) {
        const QPoint at = list->visualItemRect(list->item(row)).center();
        QMouseEvent e(type, at, list->viewport()->mapToGlobal(at), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
                      Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &e);
    };
    auto click = [&](int row) {
        test::ClickWidget(list->viewport(), list->visualItemRect(list->item(row)).center());
    };
    auto doubleClick = [&](int row) {
        click(row);
        mouse(QEvent::MouseButtonDblClick, row);
        mouse(QEvent::MouseButtonRelease, row);
    };
    auto key = [&](Qt::Key k) {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(list, &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(list, &release);
    };
    struct Step {
        const char* what;
        std::function<void()> act;
        const char* film;  // the film open on its breakdown afterwards
    };
    const Step steps[] = {
        {"a click on the first row", [&] { click(0); }, "Amber Coast"},
        {"a click on the third row", [&] { click(2); }, "Paper Kings"},
        {"Up", [&] { key(Qt::Key_Up); }, "Iron Meadow"},
        {"another page, then Enter",
         [&] {
             SelectSubMenuItem(8);
             key(Qt::Key_Return);
         },
         "Iron Meadow"},
        {"Down", [&] { key(Qt::Key_Down); }, "Paper Kings"},
        {"another page, then a double click on the first row",
         [&] {
             SelectSubMenuItem(8);
             doubleClick(0);
         },
         "Amber Coast"},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        EXPECT_EQ(CurScreen, 17);
        EXPECT_EQ(CurPage, 7);
        EXPECT_EQ(CurProject.Title.trimmed(), step.film);
        EXPECT_EQ(ItemText(ScreenItems[1].Caption1), "Box Office Summary");
        EXPECT_TRUE(SubMenuText(10).Visible);
    }
}

// Before the studio's first release the vault was a bare black box with no word, and choosing
// "My Studio's Films" hid the strip with the chooser's button, so "All Studios' Films" could
// not be chosen again until a film came out. The strip stays and an empty list says why in a
// row that opens nothing (build/renders/vault_empty_<width>.png and vault_empty_own_<width>.png,
// to look at).
class VaultEmptyRender : public ::testing::TestWithParam<int> {};

TEST_P(VaultEmptyRender, TheEmptyVaultSaysWhyAndKeepsItsChooser) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    SetUpVaultGame(1);
    CurGame.YearsPlayed = 0;  // the first game year
    Players[1].VaultPageSettings[1] = -1;
    RouteMenuBarEntry(17);

    // the studio choice (0: as the vault opens), the one row listed, the render
    const struct {
        int choice;
        std::string row;
        const char* render;
    } steps[] = {
        {0, GetDictText(1992), "vault_empty_"},      // no film of any studio yet
        {7, GetDictText(2023), "vault_empty_own_"},  // "My Studio's Films", a rival's film out
        {8, "Glass Harbour", nullptr},               // "All Studios' Films" again
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.choice);
        if (step.choice == 7) {
            CurProject = Film(2, "Glass Harbour", 5, 12000000, 4000000);
            AddFilmToVault();
        }
        if (step.choice != 0) {
            PopUpKind = 66;
            PopUpValue = static_cast<std::int16_t>(step.choice);
            ApplyPopUpChoice();
        }
        ASSERT_EQ(SrcList.Items.size(), 1u);
        EXPECT_NE(SrcList.Items[0].find(step.row), std::string::npos) << SrcList.Items[0];
        ASSERT_NE(Hooks.SubMenu, nullptr);
        EXPECT_TRUE(Hooks.SubMenu->Visible());
        EXPECT_TRUE(SrcSortByLabel.Visible);
        if (!step.render) continue;
        SaveRender(form, (step.render + std::to_string(width) + ".png").c_str());
        EXPECT_EQ(SrcList.ItemData, std::vector<long long>{0});
        OpenVaultFilmBreakdown(0);  // a click on the row: nothing opens, nothing is said
        EXPECT_EQ(CurPage, -1);
    }
    EXPECT_EQ(Players[1].VaultPageSettings[1], -1);
}

INSTANTIATE_TEST_SUITE_P(Widths, VaultEmptyRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
