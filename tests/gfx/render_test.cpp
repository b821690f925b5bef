// Offscreen renders to look at: an alpha panel with text over a stretched background, and rows
// of button sprites cut from a sprite sheet. The PNGs go to build/renders.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPolygon>

#include <cmath>
#include <filesystem>

#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/alpha_panels.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "gfx_fixtures.h"

namespace velmora {
namespace {

// Draws sample scenes through the game's own blits and saves them as PNGs for a person to look at,
// with a pixel check in each test as a minimum. The input pictures are made in code: a checkered
// background for the panel scene, and a sprite sheet painted with Qt for the button scene. Each
// test binds a local box as Hooks.mb[0], sets the shared registers, runs the blits, then refreshes
// the box before saving it. The output folder is created on demand, so a fresh build tree needs no
// preparation.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// Ten corners 36 degrees apart, starting straight up and alternating between radius r and 0.45 r.
// With r = 7 the first lies at (cx, cy - 7) and the second, at radius 3.15, rounds to (cx + 2, cy
// - 3).
QPolygon Star(int cx, int cy, int r) {
    QPolygon p;
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double rr = (i % 2 == 0) ? r : r * 0.45;
        p << QPoint(cx + static_cast<int>(std::lround(rr * std::cos(a))),
                    cy + static_cast<int>(std::lround(rr * std::sin(a))));
    }
    return p;
}

// A sprite sheet on the game's grid: star strips of types 0-5 (a 23-pixel "none" box, then five
// 18-pixel star boxes, filled stars = type) in three sizes, and rows of single buttons, on the
// magenta key.
std::string WriteSpriteSheet() {
    // Three blocks of six 17-pixel strips take 306 rows, and three button rows of 17 bring that to
    // 357. The widest content is 6 x 19 = 114 pixels, within the 120.
    QImage sheet(120, 357, QImage::Format_RGB32);
    sheet.fill(qRgb(255, 0, 255));
    QPainter p(&sheet);
    // Smoothed edges would mix the shapes with magenta, and such pixels no longer match the key,
    // leaving a pink fringe when drawn.
    p.setRenderHint(QPainter::Antialiasing, false);
    for (int block = 0; block < 3; ++block)
        for (int type = 0; type <= 5; ++type) {
            p.setPen(QColor(qRgb(200, 60, 60)));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRect(5, 102 * block + 17 * type + 3, 10, 10));
            for (int i = 0; i < 5; ++i) {
                // Type 3 lights stars 0, 1 and 2 and leaves 3 and 4 grey; type 0 lights none.
                const bool lit = i < type;
                p.setPen(QColor(lit ? qRgb(120, 80, 0) : qRgb(90, 90, 90)));
                p.setBrush(QColor(lit ? qRgb(255, 204, 0) : qRgb(60, 60, 60)));
                // The first star is centred at x 32, the middle of the 18-pixel box that starts at
                // 23. Radius 7 keeps it inside the 17-pixel strip.
                p.drawPolygon(Star(23 + 18 * i + 9, 102 * block + 17 * type + 8, 7));
            }
        }
    const QRgb colours[] = {qRgb(200, 40, 40),  qRgb(40, 160, 60),  qRgb(40, 90, 200),
                            qRgb(200, 160, 40), qRgb(150, 60, 170), qRgb(40, 170, 170)};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 6; ++i) {
            p.setPen(QColor(qRgb(20, 20, 20)));
            // Each row starts one colour further on, so a button cut from the wrong row shows up
            // in the render.
            p.setBrush(QColor(colours[(i + row) % 6]));
            p.drawEllipse(QRect(19 * i + 1, 306 + 17 * row, 16, 15));
        }
    p.end();
    // Qt saves through the native path, while the caller gets the same file in the game's
    // backslash form.
    const auto native = test::DataDir() / "MstPics" / "Buttons.bmp";
    std::filesystem::create_directories(native.parent_path());
    sheet.save(QString::fromStdString(native.string()), "BMP");
    return DataPath + "\\MstPics\\Buttons.bmp";
}

TEST(RenderTest, AlphaPanelWithTextOverABackground) {
    // Squares of 32 pixels with a slight gradient. Stretching from 256 x 128 to 640 x 320 scales
    // both directions by 2.5, so the squares should stay square.
    const std::string bg = test::WritePicture("PicDim/offcD01.bmp", 256, 128, [](int x, int y) {
        if ((x / 32 + y / 32) % 2 == 0) return RGB(220, 120 + y / 2, 40);
        return RGB(40, 90 + x / 4, 180);
    });
    PictureBox mb0("mb0", 640, 320);
    mb0.SetTop(80);
    Hooks.mb[0] = &mb0;
    ScrWidth = 640;
    ScrHeight = 400;
    StretchPictureToPanel(bg, 0);
    // The list panel inside the main panel, tinted at the default 170.
    ActivePanel = 0;
    BlendListPanel();
    mb0.SetForeColor(RGB(255, 255, 0));
    mb0.SetFont(FontSpec{"Arial", 12, true});
    TextRect title{20, 30, 619, 60};
    // By the Win32 rules for these flags, DT_VCENTER takes effect only together with
    // DT_SINGLELINE.
    mb0.DrawText("Studio Overview", title, DT_SINGLELINE | DT_VCENTER | DT_CENTER);
    mb0.SetForeColor(RGB(255, 255, 255));
    mb0.SetFont(FontSpec{"Verdana", 9});
    TextRect body{40, 70, 600, 300};
    // The text exercises word wrapping, an explicit line break and the & prefix, which marks the
    // next letter for underlining unless DT_NOPREFIX is given.
    mb0.DrawText(
        "Translucent panels keep the office picture visible while the text stays "
        "readable.\r\nThe panel is tinted toward dark grey by the player's "
        "dimmed-image value (170 by default). &Next page",
        body, DT_WORDBREAK);
    mb0.Refresh();
    ASSERT_TRUE(mb0.SaveShownPng(RenderPath("alpha_panel.png")));
    EXPECT_NE(mb0.ShownPixel(10, 10), mb0.ShownPixel(30, 200)) << "outside vs inside the panel";
}

TEST(RenderTest, RowsOfButtonSprites) {
    SpriteBack.SetAutoSize(true);
    ASSERT_TRUE(SpriteBack.LoadPicture(WriteSpriteSheet()));
    PictureBox mb0("mb0", 360, 150);
    mb0.SetBackColor(RGB(30, 40, 60));
    mb0.SetAutoRedraw(true);
    Hooks.mb[0] = &mb0;
    SpriteMode = 1;
    // One row per sprite-box count (5, 4, 3, 2, 1), each a strip of type 3 at size code 0.
    for (int row = 0; row < 5; ++row) {
        SpriteLastBox = static_cast<std::uint8_t>(5 - row);
        SpriteType = 3;
        SpriteSize = 0;
        // Works from the last box, type and size, so it must follow all three and come before the
        // draw.
        SetButtonSpriteRow();
        SpriteX = 10;
        SpriteY = static_cast<std::int16_t>(10 + 20 * row);
        DrawButtonSprites();
        // Types 0-5 side by side in the second column.
        SpriteLastBox = 5;
        SpriteType = static_cast<std::int16_t>(row);
        SpriteSize = 6;
        SetButtonSpriteRow();
        // SpriteY is unchanged, which puts both strips on one line. A full strip is 23 + 5 x 18 =
        // 113 pixels wide, so the first one, from x 10, ends before 140.
        SpriteX = 140;
        DrawButtonSprites();
    }
    SpriteLastBox = 5;
    int x = 10;
    // Seventeen single buttons 20 pixels apart, from x 10 to x 330, fit the 360-pixel box below
    // the last strip at y 90.
    for (int type : {18, 19, 20, 21, 22, 23, 26, 30, 27, 28, 29, 103, 104, 31, 32, 33, 105}) {
        SpriteType = static_cast<std::int16_t>(type);
        SetButtonSpriteRow();
        SpriteX = static_cast<std::int16_t>(x);
        SpriteY = 120;
        DrawButtonSprites();
        x += 20;
    }
    mb0.Refresh();
    ASSERT_TRUE(mb0.SaveShownPng(RenderPath("button_sprites.png")));
    // This is the top-left pixel of the first strip, which is magenta on the sheet.
    EXPECT_EQ(mb0.ShownPixel(10, 10), RGB(30, 40, 60)) << "the key colour shows the panel";
}

}  // namespace
}  // namespace velmora
