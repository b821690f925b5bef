// The story-source database editor with a master database of a long author, drawn offscreen at
// 1024 x 768 and 1280 x 1024 with the shipped data folder: the author under "Database Author"
// shows whole in column 1, clear of the rows around it
// (build/renders/source_db_author_<width>.png, to look at).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/main_menu_actions.h"
#include "core/screen_state.h"
#include "editors/database_chooser.h"
#include "editors/source_db_commands.h"
#include "editors/source_db_screen.h"
#include "editors/source_db_state.h"
#include "gfx/graphics_host.h"
#include "platform/random.h"
#include "setup/source_db_generator.h"
#include "source_db_fixture.h"
#include "support/drawn_boxes.h"
#include "support/form_render.h"
#include "support/render_window.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

// The window's width; each size in a test of its own, as the game sets up its window once.
class SourceDBAuthorFitRender : public ::testing::TestWithParam<int> {};

// The author read "omic Book - The Velmora Story Departme" at 1280 x 1024.
TEST_P(SourceDBAuthorFitRender, ALongAuthorShowsWhole) {
    const int width = GetParam();
    ASSERT_TRUE(test::UseShippedData());
    SeedRandom(5);
    std::filesystem::create_directories(test::DataDir() / "SourceDB");
    CreateSourceDatabase(2);
    test::RenderWindow form(test::RenderSize(width));
    CurPlayer = 1;
    const std::string author = "Comic Book - The Velmora Story Department";
    ShowQvForm = [&] {
        SecondaryItems[1].Caption1 = author;
        SecondaryItems[1].ScratchNo = 2;
        SecondaryItems[1].ValueText = test::KindFileName(2);
        ChooserLeftThroughUse = true;
    };
    Hooks.BuildPopUpPanel = [] {};
    CurItem = 23;  // the main menu's master databases
    MainMenuPanelClick();
    ASSERT_EQ(CurScreen, kSourceDBScreen);
    test::DrawnBoxes drawn(Panel(0));
    CurItem = 1;  // "Database": the chooser hands the database over
    SourceDBEditorClick();
    ASSERT_EQ(SourceDBOpenFailed, 0);
    EXPECT_EQ(drawn.CutTexts(), std::vector<std::string>());
    // The texts drawn in column 1 between "Database Author" and "Story Attributes" read the
    // author, and stand clear of each other and of those two.
    const TextRect heading = drawn.TextBox("Database Author");
    const TextRect next = drawn.TextBox("Story Attributes");
    ASSERT_GT(heading.Width(), 0);
    ASSERT_GT(next.Width(), 0);
    std::string shown;
    std::vector<TextRect> lines = {heading, next};
    for (const test::DrawnBox& b : drawn.Boxes()) {
        if (!b.text || b.rect.top < heading.bottom || b.rect.bottom > next.top ||
            b.rect.right > ScreenLayout.ColRight[1])
            continue;
        for (const TextRect& other : lines) EXPECT_FALSE(test::Overlap(b.rect, other)) << b.what;
        lines.push_back(b.rect);
        shown += (shown.empty() ? "" : " ") + b.what;
    }
    EXPECT_EQ(shown, author);
    test::SaveRender(form, ("source_db_author_" + std::to_string(width) + ".png").c_str());
}

INSTANTIATE_TEST_SUITE_P(BothSizes, SourceDBAuthorFitRender, ::testing::Values(1024, 1280));

}  // namespace
}  // namespace velmora
