// A main panel, the game background, a sprite sheet and a player style for the screen-engine
// tests, and a three-column screen built the way the game's builders lay screens out.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "ui/screen_items.h"

namespace velmora::test {

// Player 1's style as a new player has it (shadow on, outline off).
inline void SetNewPlayerStyle() {
    CurPlayer = 1;
    PlayerRec& p = Players[1];
    p.StyleFontName = "Arial";
    p.StyleFontSize = 8.0f;
    p.StyleBold = false;
    p.StyleItalic = false;
    p.StyleColors[1] = RGB(0, 230, 0);
    p.StyleColors[2] = RGB(255, 166, 166);
    p.StyleColors[3] = RGB(234, 234, 0);
    p.StyleColors[4] = RGB(255, 255, 255);
    p.StyleColors[5] = RGB(150, 150, 150);
    p.StyleColors[6] = RGB(32, 32, 32);
    p.StyleColors[9] = RGB(0, 0, 0);
    p.StyleShadow = Flag::True;
    p.StyleOutline = Flag::False;
}

// A sprite sheet on the game's grid drawn straight into SpriteBack: star strips and single
// buttons as coloured boxes on the magenta key.
inline void MakeSpriteSheet() {
    SpriteBack.SetAutoRedraw(true);
    SpriteBack.Move(0, 0, 120, 357);
    SpriteBack.SetBackColor(KeyMagenta);
    SpriteBack.Cls();
    for (int block = 0; block < 3; ++block)
        for (int type = 0; type <= 5; ++type) {
            const int y = 102 * block + 17 * type;
            SpriteBack.Box(3, y + 3, 14, y + 12, RGB(200, 60, 60));
            for (int i = 0; i < 5; ++i) {
                const Colour c = i < type ? RGB(255, 204, 0) : RGB(70, 70, 70);
                SpriteBack.FilledBox(23 + 18 * i + 2, y + 2, 23 + 18 * i + 15, y + 14, c);
            }
        }
    const Colour colours[] = {RGB(200, 40, 40),  RGB(40, 160, 60),  RGB(40, 90, 200),
                              RGB(200, 160, 40), RGB(150, 60, 170), RGB(40, 170, 170)};
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 6; ++i)
            SpriteBack.FilledBox(19 * i + 1, 306 + 17 * row + 1, 19 * i + 17, 306 + 17 * row + 15,
                                 colours[(i + row) % 6]);
    // The amount pair (type 22): an up half and a down half.
    SpriteBack.FilledBox(76, 307, 85, 321, RGB(60, 200, 60));
    SpriteBack.FilledBox(86, 307, 95, 321, RGB(220, 60, 60));
}

// The main panel mb(0) (1024 x 501 at top 267) and the game background (1024 x 768).
struct ScreenFixture : ::testing::Test {
    std::unique_ptr<PictureBox> mb0 = std::make_unique<PictureBox>("mb0", 1024, 501);
    std::unique_ptr<PictureBox> gameBack = std::make_unique<PictureBox>("GameBack", 1024, 768);

    void SetUp() override {
        mb0->SetTop(267);
        mb0->SetBackColor(RGB(0, 0, 0));
        mb0->SetAutoRedraw(true);
        Hooks.mb[0] = mb0.get();
        Hooks.GameBack = gameBack.get();
        SetNewPlayerStyle();
        CurGame.SchedulePageFlag = Flag::True;
        CurGame.ItemColorGreen = RGB(0, 255, 0);
        ActivePanel = 0;
        CurScreen = 10;
        CurPage = 1;
        FontSpec f;
        f.name = "Arial";
        f.size = 8;
        mb0->SetFont(f);
    }
    void TearDown() override {
        Hooks.mb[0] = nullptr;
        Hooks.GameBack = nullptr;
    }
};

// Lays out column c as the builders do: help box, caption 1, first sprite, value, and the
// second caption after the value.
inline void LayOutColumn(int c, int left, int width, int rows) {
    ScreenLayoutRec& L = ScreenLayout;
    L.ColLeft[c] = left;
    L.ColTop[c] = 0;
    L.ColRight[c] = left + width;
    L.ColBottom[c] = 499;
    L.HelpLeft[c] = left;
    L.HelpRight[c] = left + ColumnMargin;
    L.Cap1Left[c] = L.HelpRight[c];
    L.Cap1Right[c] = L.Cap1Left[c] + width / 2 - ColumnMargin;
    L.Sprite1X[c] = L.Cap1Right[c];
    L.Sprite1End[c] = L.Sprite1X[c] + ColumnMargin;
    L.ValueLeft[c] = L.Sprite1End[c];
    L.ValueRight[c] = L.ValueLeft[c] + width / 2 - ColumnMargin;
    L.Cap2Left[c] = L.ValueRight[c] - 60;
    L.Cap2Right[c] = L.ValueRight[c];
    L.ColRows[c] = rows;
}

// Three framed columns of `rows` rows each (5 pixels apart).
inline void LayOutThreeColumns(int rows = 31) {
    ResetScreenItems();
    const int width = (ScrWidth - 20) / 3;
    for (int c = 1; c <= 3; ++c) LayOutColumn(c, 5 + (c - 1) * (width + 5), width, rows);
    ScreenLayout.ColumnCount = 3;
}

}  // namespace velmora::test
