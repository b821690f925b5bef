// The game options with "Advanced Options" on, drawn offscreen at 1024 x 768 and 1280 x 1024
// with the shipped data folder: every file name shows whole, inside the panel and clear of the
// other texts (build/renders/game_options_fit_<width>.png, to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "setup/advanced_game_options.h"
#include "setup/main_menu.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/item_clicks.h"
#include "support/render_window.h"
#include "support/shipped_data.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

// The main menu's new game, which opens the options on their first page.
void OpenNewGameOptions() {
    CurScreen = 1;
    ShowMainMenuItems();
    test::ClickItemRow(3);
}

// The game background read "GameBG_DefaultGold.jp" at 1024 x 768, and a story-source database
// of a longer name ran past the panel's right edge.
TEST(GameOptionsFitRender, EveryFileNameShowsWhole) {
    ASSERT_TRUE(test::UseShippedData());
    CurGame.SourceDBFiles[2] = "QVRsourceCB_MyStudio.sdb";
    const std::vector<std::string> names = {"GameBG_DefaultGold.jpg", "AsstBG_DefaultGold.jpg",
                                            "QVRsourceCB_MyStudio.sdb"};
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenNewGameOptions();
        ASSERT_EQ(CurPage, 2);
        {
            test::DrawnBoxes drawn(Panel(0));
            test::ClickItemRow(7);  // "Advanced Options"
            ASSERT_EQ(GameOptionsShowAll, -1);
            EXPECT_EQ(drawn.NotDrawn(names), std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
            EXPECT_EQ(drawn.Overlaps(), std::vector<std::string>());
        }
        test::SaveRender(form, ("game_options_fit_" + std::to_string(width) + ".png").c_str());
        GameOptionsShowAll = 0;
    }
}

// The number of studios' picker over the options, then the Studio Options tab clicked with it
// open: the picker goes with the options (build/renders/game_options_picker_<width>.png and
// game_options_picker_left_<width>.png).
TEST(GameOptionsFitRender, APickerGoesWithItsPage) {
    ASSERT_TRUE(test::UseShippedData());
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenNewGameOptions();
        ASSERT_EQ(CurPage, 2);
        test::ClickItemRow(32);  // "Number Of Studios"
        ASSERT_TRUE(Hooks.PopBack->Visible());
        const std::string size = std::to_string(width);
        test::SaveRender(form, ("game_options_picker_" + size + ".png").c_str());
        form.SubMenuLabelClicked(3);
        EXPECT_EQ(CurPage, 3);
        EXPECT_FALSE(Hooks.PopBack->Visible());
        test::SaveRender(form, ("game_options_picker_left_" + size + ".png").c_str());
    }
}

// The Studio Options page loaded its picture as it was: at 1280 x 1024 the panel right of and
// below its 1,024 x 500 pixels stayed black.
TEST(GameOptionsFitRender, TheStudioOptionsPictureCoversItsPanel) {
    ASSERT_TRUE(test::UseShippedData());
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OpenNewGameOptions();
        form.SubMenuLabelClicked(3);
        ASSERT_EQ(CurPage, 3);
        const PictureBox& panel = *Panel(0);
        ASSERT_EQ(panel.Width(), width);
        for (const auto& [x, y] :
             {std::pair{width - 2, 2}, std::pair{width - 2, panel.Height() - 2},
              std::pair{2, panel.Height() - 2}})
            EXPECT_NE(panel.Point(x, y), RGB(0, 0, 0)) << x << "," << y;
    }
}

// The advanced game options' picture files: "awards500.jpg" read "awards500.jp" at 1024 x 768.
TEST(GameOptionsFitRender, TheAdvancedOptionsPictureFilesShowWhole) {
    ASSERT_TRUE(test::UseShippedData());
    for (const auto& [width, height] : test::kRenderSizes) {
        SCOPED_TRACE(width);
        test::RenderWindow form({width, height});
        OptPlayer = 1;
        CurPlayer = 1;
        CurScreen = 1;
        CurPage = 4;
        AdvGameOptionsShowAll = 0;
        DrawAdvancedGameOptions();
        {
            test::DrawnBoxes drawn(Panel(0));
            test::ClickItemRow(14);  // "Advanced Game Options": every item
            ASSERT_EQ(AdvGameOptionsShowAll, -1);
            EXPECT_EQ(drawn.NotDrawn({"awards500.jpg", "theater02.jpg"}),
                      std::vector<std::string>());
            EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
        }
        test::SaveRender(form,
                         ("advanced_game_options_fit_" + std::to_string(width) + ".png").c_str());
        AdvGameOptionsShowAll = 0;
    }
}

}  // namespace
}  // namespace velmora
