// The sequel page drawn offscreen at 1024 x 768 with the shipped data folder's pictures and
// texts: a first film with a live, a raised, a dead and an unclaused role and one sequel made
// (build/renders/sequel_page.png, to look at).
#include <gtest/gtest.h>

#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "projects/sequel_page.h"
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

TEST(SequelPageRender, AFirstFilmWithItsSequelTerms) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    Form1 form;
    SetUpMainWindow();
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
    test::SaveRender(form, "sequel_page.png");
}

}  // namespace
}  // namespace velmora
