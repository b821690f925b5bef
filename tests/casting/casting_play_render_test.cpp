// Playing the casting screen in the whole main window with the shipped look: a talent picked
// from the list, his audition, then his agent's negotiation screen opened by the same button,
// each step pressed on the drawn screen and saved as build/renders/casting_play_*.png.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>
#include <string>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "casting/casting_screen.h"
#include "casting/casting_screen_fixture.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "support/shipped_data.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Presses and releases the button of item n where the screen drew it.
void Press(int n) {
    const ScreenItem& it = ScreenItems[n];
    const double x = it.SpriteBox.Left[0] + 5;
    const double y = (it.RowBox.Top + it.RowBox.Bottom) / 2.0;
    PanelMouseDown(ActivePanel, 1, x, y);
    PanelMouseUp(ActivePanel, 1, x, y);
}

TEST(CastingPlay, ATalentsButtonAuditionsHimAndThenOpensHisAgent) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(test::UseShippedData());
    Form1 form;
    SetUpMainWindow();
    test::MakeWorkingFolder();
    test::MakeCastingGame();
    CurGame.HumanFlags[1] = true;
    CurGame.TalentAlwaysYes = true;
    CurGame.ScreenReady = true;
    TalentMarks.Rank[1] = 30;
    CurProject.ReleaseCostItems[1] = Money(50000000);  // an advertising budget talent accept
    CurProject.ReleaseCostA = Money(50000000);
    SortLimit = 0;  // the first row of the list picked
    ActionCode = 0;
    OpenCastingScreen();
    ASSERT_EQ(DrawFailed, 0);
    ASSERT_EQ(TalList.ListIndex, 0);
    const int picked = CurTalentId;
    ASSERT_GT(picked, 0);
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    const auto shoot = [&](const char* name) {
        form.SyncLabels();
        const QImage shot = form.Render();
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    };
    shoot("casting_play_1_picked.png");

    Press(30);  // audition
    EXPECT_EQ(Players[1].CastingCounts(test::CastingScreenFixture::kSlot, 1), 1);
    EXPECT_EQ(InNegotiation[1], 0);
    shoot("casting_play_2_auditioned.png");

    Press(30);  // his agent
    EXPECT_EQ(InNegotiation[1], -1);
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(CurTalentId, picked);
    EXPECT_EQ(ItemText(ScreenItems[34].Caption1), "Salary");
    EXPECT_FALSE(TalList.Visible);
    shoot("casting_play_3_negotiation.png");
}

}  // namespace
}  // namespace velmora
