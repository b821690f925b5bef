// The sequel page drawn offscreen at 1024 x 768 and 1280 x 1024 with the shipped data folder's
// pictures and texts: a first film with a live, a raised, a dead and an unclaused role and one
// sequel made (build/renders/sequel_page_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>

#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "gfx/graphics_host.h"
#include "platform/files.h"
#include "projects/sequel_page.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

void Hire(ProjectRec& f, int r, int id, const char* name, bool clause, long long minimum,
          long long salary, int points) {
    f.RoleActive[r] = true;
    f.RoleHiredId[r] = id;
    f.RoleTalentId[r] = id;
    f.RoleTalentName[r] = name;
    f.RoleSequelContract[r] = clause;
    f.RoleDiscovered[r] = clause ? -1 : 0;
    f.RoleSequelAmount1[r] = Money(minimum);
    f.RoleSequelAmount2[r] = Money(salary);
    f.RoleSequelByte[r] = points;
}

// The second column of roles was half as wide as the first, so at 1024 x 768 its labels and
// amounts were cut ("ly (Survives)", "$500,000,00"): every caption and value of both role
// columns fits its area, at either size.
class SequelPageRender : public ::testing::TestWithParam<int> {};

TEST_P(SequelPageRender, AFirstFilmWithItsSequelTerms) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::RenderWindow form(test::RenderSize(width));
    CurPlayer = 1;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.NumStudios = 3;
    CurGame.FirstYears[0] = 2024;
    CurGame.YearsPlayed = 2;
    CurGame.GameYear = 2026;
    CurGame.GameMonth[1] = 6;
    Players[1].OfficePicture = "office01.jpg";
    Players[1].SlotsInUse = 3;
    Players[1].VaultPageSettings[1] = -1;
    MakeDimmedOffice(1);
    test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                        std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
    OpenTalentFile();
    TalentRec raised;
    raised.SalaryAsTalent = Money(4500000);
    raised.PointsAsTalent = 4;
    PutRecord(CurGame.TalentFileNo, 2, raised);
    TalentRec dead;
    dead.Dead = true;
    PutRecord(CurGame.TalentFileNo, 3, dead);

    ProjectRec f;
    f.OwnerStudio = 1;
    f.Title = "Iron Meadow";
    f.Genre = 3;
    f.ReleaseYear = 2025;
    f.ReleaseMonth = 4;
    f.sqAnchor = -1;
    f.RevenueA[1] = Money(150000000);
    f.RevenueA[2] = Money(75000000);
    f.RevenueB[1] = Money(90000000);
    f.RevenueB[2] = Money(45000000);
    f.RevenueA[5] = Money(12000000);
    ComputeFilmRevenueTotals(f);
    f.RoleKind[1] = 1;
    f.RoleKind[2] = 2;
    f.RoleKind[3] = 4;
    f.RoleKind[4] = 5;
    for (int r = 1; r <= 4; ++r) f.RoleDesc12[r] = r;
    Hire(f, 1, 1, "Nora Vale", true, 100000000, 3000000, 5);
    Hire(f, 2, 2, "Bram Kettle", true, 300000000, 2500000, 3);
    Hire(f, 3, 3, "Pell Morrow", true, 50000000, 1200000, 2);
    Hire(f, 4, 4, "Ada Quill", false, 0, 0, 0);
    Hire(f, 11, 5, "Ivo Sand", true, 0, 1800000, 4);
    Hire(f, 12, 6, "Lena Ward", true, 0, 900000, 2);
    f.RoleKind[7] = 6;  // the widest label: "Voice Only (Survives)"
    f.RoleDesc12[7] = 1;
    Hire(f, 7, 7, "Tamsin Ellory-Vance", true, 500000000, 3000000, 0);
    CurProject = f;
    AddFilmToVault();
    ProjectRec follow = f;
    follow.Title = "Iron Meadow 1 SQ";
    follow.sqAnchor = 0;
    follow.sqIsSequel = true;
    follow.sqOrigVDX = 1;
    follow.sqOrigTitle = "Iron Meadow";
    CurProject = follow;
    AddFilmToVault();

    RouteMenuBarEntry(17);
    ASSERT_EQ(CurScreen, 17);
    OpenVaultFilmBreakdown(1);
    SelectSubMenuItem(10);
    EXPECT_EQ(CurPage, 10);
    EXPECT_EQ(DrawFailed, 0);
    EXPECT_EQ(ItemText(ScreenItems[1].Caption1), GetDictText(1974));
    EXPECT_EQ(ItemText(ScreenItems[85].Caption1), GetDictText(1827));
    const PictureBox* box = Panel(ActivePanel);
    ASSERT_NE(box, nullptr);
    const ScreenLayoutRec& L = ScreenLayout;
    for (int item = 3; item <= 62; ++item) {
        const ScreenItem& it = ScreenItems[item];
        const int c = item < 32 ? 1 : 2;
        const std::string caption = ItemText(it.Caption1);
        SCOPED_TRACE(caption);
        EXPECT_LE(box->TextWidth(caption), L.Cap1Right[c] - L.Cap1Left[c]);
        EXPECT_LE(box->TextWidth(ItemText(it.ValueText)), L.ValueRight[c] - L.ValueLeft[c]);
    }
    EXPECT_EQ(ItemText(ScreenItems[34].Caption1), "Voice Only (Survives)");
    // The revenue a sequel needs was labelled as a salary ("Sequel 1 Salary").
    EXPECT_EQ(ItemText(ScreenItems[36].Caption1), "Sequel Minimum");
    const std::string name = "sequel_page_" + std::to_string(width) + ".png";
    test::SaveRender(form, name.c_str());
}

INSTANTIATE_TEST_SUITE_P(Widths, SequelPageRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
