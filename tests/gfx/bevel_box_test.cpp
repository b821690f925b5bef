// DrawBevelBox on the main panel: light top and left edges, dark bottom and right edges.
#include <gtest/gtest.h>

#include "core/helpers.h"
#include "core/hooks.h"
#include "core/startup_files.h"
#include "gfx/bevel_box.h"
#include "gfx/graphics_host.h"

namespace velmora {
namespace {

TEST(BevelBox, DrawsTheStyleTwoFrameOnTheMainPanel) {
    PictureBox panel;
    panel.Move(0, 0, 40, 30);
    panel.SetAutoRedraw(true);
    panel.SetBackColor(RGB(0, 0, 0));
    Hooks.mb[0] = &panel;
    BevelBox.Left = 5;
    BevelBox.Top = 5;
    BevelBox.Right = 20;
    BevelBox.Bottom = 15;
    BevelBox.Style = 2;
    BevelBox.Target = 1;
    DrawBevelBox();
    EXPECT_EQ(panel.Point(10, 5), FrameLightColor) << "top edge";
    EXPECT_EQ(panel.Point(5, 10), FrameLightColor) << "left edge";
    EXPECT_EQ(panel.Point(10, 15), FrameDarkColor) << "bottom edge";
    EXPECT_EQ(panel.Point(20, 10), FrameDarkColor) << "right edge";
    EXPECT_EQ(panel.Point(10, 10), RGB(0, 0, 0)) << "inside untouched";
    BevelBox.Target = 8;  // the assistant window is not built: nothing happens
    EXPECT_NO_THROW(DrawBevelBox());
}

}  // namespace
}  // namespace velmora
