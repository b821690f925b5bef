// The reports screen's tests: a main panel 1024 pixels wide, a working folder for the film
// vault, a viewing player (1) and a shown studio (2) with different style colours.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "gfx/main_window_values.h"
#include "platform/picture_box.h"
#include "records/film_vault_file.h"
#include "records/reports_screen.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora::test {

// The viewer's colours (player 1) and the shown studio's (player 2), by style slot 1-5.
inline const Colour kViewer[6] = {0, RGB(0, 230, 0), RGB(255, 166, 166), RGB(234, 234, 0),
                                  RGB(255, 255, 255), RGB(150, 150, 150)};
inline const Colour kShown[6] = {0, RGB(0, 100, 255), RGB(200, 0, 200), RGB(10, 10, 10),
                                 RGB(255, 128, 0), RGB(90, 90, 90)};

struct ReportsFixture : ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        MakeWorkingFolder();
        OpenTestGameDict({{749, "Outskirts"}, {754, "Beachfront"}, {1820, "Finances"}});
        ScrWidth = 1024;
        ColumnMargin = 20;
        LineHeight = 16;
        CurGame.NumStudios = 3;
        CurGame.FirstYears[0] = 1990;
        for (int k = 1; k <= 5; ++k) {
            Players[1].StyleColors[k] = kViewer[k];
            Players[2].StyleColors[k] = kShown[k];
        }
        Players[2].StyleFontName = "Arial";
        Players[2].StyleFontSize = 8.0f;
        Players[1].StudioName = "Northstar Pictures";
        Players[2].StudioName = "Harbour Films";
        CurPlayer = 1;
        CurScreen = kReportsScreen;
        CurPage = 2;
    }

    // A released film of `owner`, in `month`, of genre `genre`.
    static ProjectRec Film(int owner, int month, int genre) {
        ProjectRec p;
        p.OwnerStudio = static_cast<std::int16_t>(owner);
        p.ReleaseMonth = static_cast<std::uint8_t>(month);
        p.Genre = static_cast<std::uint8_t>(genre);
        p.sqAnchor = -1;
        return p;
    }
    // Premieres the film into the vault.
    static void Store(const ProjectRec& film) {
        CurProject = film;
        AddFilmToVault();
    }

    static std::string C1(int k) { return ItemText(ScreenItems[k].Caption1); }
    static std::string C2(int k) { return ItemText(ScreenItems[k].Caption2); }
    static std::string C3(int k) { return ItemText(ScreenItems[k].Caption3); }
    static std::string V(int k) { return ItemText(ScreenItems[k].ValueText); }
};

}  // namespace velmora::test
