// The film vault drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: the list of every studio's films with a film opened on its revenue breakdown, and the
// film's awards page with three statues (build/renders/vault_breakdown.png and
// vault_awards.png, to look at).
#include <gtest/gtest.h>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/main_window_boxes.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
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

TEST(VaultRender, TheListWithAnOpenedFilmAndItsAwards) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
    CurPlayer = 1;
    CurGame.NumStudios = 3;
    CurGame.FirstYears[0] = 2024;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2026;
    CurGame.GameMonth[1] = 6;
    Players[1].OfficePicture = "office01.jpg";
    Players[1].SlotsInUse = 2;
    Players[1].VaultPageSettings[1] = -1;
    Players[1].VaultPageSettings[2] = 5;
    MakeDimmedOffice(1);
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

    SelectSubMenuItem(8);
    EXPECT_EQ(CurPage, 8);
    EXPECT_EQ(ItemText(ScreenItems[2].Caption1), "Velmora Awards");
    EXPECT_EQ(CurProject.AwardFlagsB[1].get(), -1);
    EXPECT_EQ(ItemText(ScreenItems[5].Caption3), "Yes");
    SaveRender(form, "vault_awards.png");
}

}  // namespace
}  // namespace velmora
