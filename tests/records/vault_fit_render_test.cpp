// The film vault's list with long titles and every month's dates, drawn offscreen at 1024 x 768
// and 1280 x 1024 with the shipped data folder: each row holds its film's whole title, studio,
// genre and release date, and fits the list's width (build/renders/vault_fit_<width>.png, to
// look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/main_window_boxes.h"
#include "platform/picture_box.h"
#include "records/film_revenue_totals.h"
#include "records/film_vault_file.h"
#include "records/vault_game.h"
#include "setup/dimmed_office.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/menu_router.h"

namespace velmora {
namespace {

struct LongFilm {
    int owner;
    const char* title;
    int month, genre, subGenre;
    bool partnered;
};

// Titles of 36 and 35 letters read "The Crooked Man and the Dragon" and the dates
// "2025 09 (September" at 1024 x 768.
const LongFilm kLongFilms[] = {
    {1, "The Crooked Man and the Dragon's Egg", 9, 41, 2, true},
    {7, "An Autumn at Larkspur House", 12, 77, 0, false},
    {10, "Letters From the Lighthouse Keeper", 2, 44, 1, true},
    {5, "Iron Meadow", 11, 73, 0, false},
};

// The window's width; each size in a test of its own, as the game sets up its window once.
class VaultFitRender : public ::testing::TestWithParam<int> {};

TEST_P(VaultFitRender, EveryRowHoldsItsWholeTitleAndDate) {
    ASSERT_TRUE(test::UseShippedData());
    test::MakeWorkingFolder();
    test::SetUpVaultYears(10, 1);
    Players[1].VaultPageSettings[1] = -1;  // every studio's films
    std::vector<std::vector<std::string>> wanted;
    for (const LongFilm& f : kLongFilms) {
        ProjectRec p;
        p.OwnerStudio = static_cast<std::int16_t>(f.owner);
        p.Title = f.title;
        p.Genre = static_cast<std::uint8_t>(f.genre);
        p.SubGenre = static_cast<std::uint8_t>(f.subGenre);
        p.ReleaseYear = 2025;
        p.ReleaseMonth = static_cast<std::uint8_t>(f.month);
        p.ReleaseWeek = 4;
        p.sqAnchor = -1;
        p.RevenueA[1] = Money(1234000000LL / f.month);
        p.RevenueB[1] = Money(456000000LL / f.month);
        if (f.partnered) p.DomesticPartnerAmount = Money(1000000);
        ComputeFilmRevenueTotals(p);
        CurProject = p;
        AddFilmToVault();
        std::string month, genre;
        MonthText(f.month, month);
        GenreText(f.genre, genre);
        wanted.push_back({f.title, Players[f.owner].StudioName.trimmed(), genre,
                          "2025 " + std::string(f.month < 10 ? "0" : "") + std::to_string(f.month) +
                              " " + DictMark441 + month + DictMark442 + " " + GetDictText(1969) +
                              " 4"});
    }
    {
        const int width = GetParam();
        test::RenderWindow form(test::RenderSize(width));
        MakeDimmedOffice(1);
        // every order of the list: 1 studio, 2 title, 3 date, 4 genre, 5 gross
        for (int sort = 1; sort <= 5; ++sort) {
            SCOPED_TRACE(sort);
            Players[1].VaultPageSettings[2] = static_cast<std::int16_t>(sort);
            CurScreen = 1;
            RouteMenuBarEntry(17);
            ASSERT_EQ(CurScreen, 17);
            ASSERT_EQ(SrcList.Items.size(), std::size(kLongFilms));
            PictureBox measure("Measure", 1, 1);
            measure.SetFont(SrcList.Font);
            for (const std::string& row : SrcList.Items) {
                SCOPED_TRACE(row);
                int found = 0;
                for (const auto& texts : wanted) {
                    if (row.find(texts[0]) == std::string::npos) continue;
                    ++found;
                    for (const std::string& t : texts)
                        EXPECT_NE(row.find(t), std::string::npos) << t;
                }
                EXPECT_EQ(found, 1);
                EXPECT_LE(measure.TextWidth(row), SrcList.Width - 20);
            }
        }
        test::SaveRender(form, ("vault_fit_" + std::to_string(width) + ".png").c_str());
    }
}

INSTANTIATE_TEST_SUITE_P(BothSizes, VaultFitRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
