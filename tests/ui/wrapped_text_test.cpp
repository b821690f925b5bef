// Word-wrapped text blocks, the player's style on the panel, and the award ceremony's
// progressive drawing.
#include <gtest/gtest.h>

#include <vector>

#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "screen_fixture.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/wrapped_text.h"

namespace velmora {
namespace {

struct Recorder {
    std::vector<TextDrawCall> calls;
    Recorder() {
        SetTextRecorder([this](const TextDrawCall& c) { calls.push_back(c); });
    }
    ~Recorder() { SetTextRecorder({}); }
};

using WrappedText = test::ScreenFixture;

TEST_F(WrappedText, SizeAndColourCodes) {
    struct Case {
        int sizeCode;
        double size;
        int colourCode;
        Colour colour;
    };
    // size code | points | colour code | colour
    const Case cases[] = {{1, 20, 0, RGB(234, 234, 0)},   {2, 15, 1, RGB(255, 255, 255)},
                          {3, 25, 2, RGB(150, 150, 150)}, {4, 28, 3, RGB(255, 166, 166)},
                          {5, 10, 4, RGB(0, 230, 0)},     {0, 12, 5, RGB(0, 0, 0)},
                          {9, 12, -1, RGB(0, 0, 0)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sizeCode);
        Recorder rec;
        DrawWrappedText(10, 20, 300, 200, 16, "  Times New Roman ", c.sizeCode, c.colourCode,
                        "  A long text that wraps  ");
        ASSERT_EQ(rec.calls.size(), 2u);  // shadow, then the text
        const TextDrawCall& shadow = rec.calls[0];
        const TextDrawCall& text = rec.calls[1];
        EXPECT_EQ(shadow.rect, (TextRect{11, 21, 301, 201}));
        EXPECT_EQ(shadow.colour, RGB(32, 32, 32));
        EXPECT_EQ(text.text, "A long text that wraps");
        EXPECT_EQ(text.rect, (TextRect{10, 20, 300, 200}));
        EXPECT_EQ(text.flags, 16);
        EXPECT_EQ(text.colour, c.colour);
        EXPECT_EQ(text.font.name, "Times New Roman");
        EXPECT_EQ(text.font.size, c.size);
        EXPECT_EQ(mb0->Font().size, c.size);  // stays on the panel
    }
}

TEST_F(WrappedText, ShadowAndOutline) {
    struct Case {
        bool shadow, outline;
        std::vector<TextRect> rects;
    };
    const Case cases[] = {
        {false, true, {{10, 20, 30, 40}}},
        {true, false, {{11, 21, 31, 41}, {10, 20, 30, 40}}},
        {true,
         true,
         {{11, 21, 31, 41}, {9, 21, 29, 41}, {9, 19, 29, 39}, {11, 19, 31, 39}, {10, 20, 30, 40}}},
    };
    for (const Case& c : cases) {
        Players[1].StyleShadow = c.shadow;
        Players[1].StyleOutline = c.outline;
        Recorder rec;
        DrawWrappedText(10, 20, 30, 40, 0, "Arial", 5, 0, "x");
        ASSERT_EQ(rec.calls.size(), c.rects.size());
        for (std::size_t i = 0; i < c.rects.size(); ++i) EXPECT_EQ(rec.calls[i].rect, c.rects[i]);
    }
    Recorder rec;
    DrawWrappedText(10, 20, 30, 40, 0, "Arial", 5, 0, "    ");
    EXPECT_TRUE(rec.calls.empty());
}

TEST_F(WrappedText, PlayerStyleOnThePanel) {
    PlayerRec& p = Players[1];
    p.StyleFontName = "Verdana";
    p.StyleFontSize = 10.0f;
    p.StyleBold = true;
    p.StyleItalic = true;
    FontSpec f;
    f.underline = true;
    f.strikethru = true;
    mb0->SetFont(f);
    mb0->SetBackColor(RGB(1, 2, 3));
    ApplyPlayerStyleToPanel();
    EXPECT_EQ(mb0->Font(), (FontSpec{"Verdana", 10, true, true, false, false}));
    EXPECT_EQ(mb0->ForeColor(), RGB(234, 234, 0));
    EXPECT_EQ(mb0->BackColor(), RGB(1, 2, 3));

    // Panel 1 loses its picture; on panel 4 the amount label is hidden.
    PictureBox mb1("mb1", 50, 50), mb4("mb4", 50, 50);
    Hooks.mb[1] = &mb1;
    Hooks.mb[4] = &mb4;
    mb1.SetPicture(Picture::Solid(50, 50, RGB(9, 9, 9)));
    ActivePanel = 1;
    ApplyPlayerStyleToPanel();
    EXPECT_TRUE(mb1.GetPicture().Empty());
    AmtLabel(4).Visible = true;
    ActivePanel = 4;
    ApplyPlayerStyleToPanel();
    EXPECT_FALSE(AmtLabel(4).Visible);
    EXPECT_EQ(mb4.Font().name, "Verdana");
    Hooks.mb[1] = Hooks.mb[4] = nullptr;
}

// Award ceremony pages: drawn over the background, a nominee shown after each of columns 1-5
// whose flag is set and whose next item has a first line; the page dimmed after column 5 when
// drawn at once.
TEST_F(WrappedText, CeremonyPageRevealsNominees) {
    std::vector<int> shown;
    Hooks.ShowCeremonyNominee = [&](int place) { shown.push_back(place); };
    ResetScreenItems();
    for (int c = 1; c <= 6; ++c) test::LayOutColumn(c, 5 + 150 * (c - 1), 140, 2);
    ScreenLayout.ColumnCount = 6;
    for (int k = 1; k <= 12; k += 2) ScreenItems[k].Caption1 = "Nominee";
    ScreenItems[5].Caption1 = "";  // column 3's next item (item 5) is blank: no picture for 2
    for (int c = 1; c <= 5; ++c) ScreenLayout.ColAnnounce[c] = -1;
    ScreenLayout.ColAnnounce[4] = 0;
    ScreenLayout.DrawOver = -1;
    CurScreen = 112;
    PopUpKind = 3;
    DrawScreenItems();
    EXPECT_EQ(shown, std::vector<int>({1, 3, 5}));

    // Another award kind shows no pictures.
    shown.clear();
    PopUpKind = 7;
    DrawScreenItems();
    EXPECT_TRUE(shown.empty());

    // Drawn at once with EventFlag: dimmed after column 5 with black.
    ScreenLayout.DrawOver = 0;
    EventFlag = -1;
    PanelBackColor = RGB(5, 5, 5);
    DrawScreenItems();
    EXPECT_EQ(PanelBackColor, RGB(0, 0, 0));
}

}  // namespace
}  // namespace velmora
