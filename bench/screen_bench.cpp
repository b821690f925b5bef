// Drawing a full item screen of 181 items into the main panel, and hit-testing a press.
#include <benchmark/benchmark.h>

#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"

namespace {

using namespace velmora;

// The main panel at 1024 x 768 and a player with the new-player style (shadow on).
struct Stage {
    PictureBox mb0{"mb0", 1024, 501};
    PictureBox gameBack{"GameBack", 1024, 768};
    Stage() {
        EnsureBenchApp();
        ResetAllState();
        Hooks.mb[0] = &mb0;
        Hooks.GameBack = &gameBack;
        CurPlayer = 1;
        PlayerRec& p = Players[1];
        p.StyleFontName = "Arial";
        p.StyleFontSize = 8.0f;
        p.StyleColors[3] = RGB(234, 234, 0);
        p.StyleColors[6] = RGB(32, 32, 32);
        p.StyleShadow = Flag::True;
        CurGame.SchedulePageFlag = Flag::True;
        mb0.SetBackColor(RGB(24, 32, 56));
        FontSpec f;
        f.name = "Arial";
        f.size = 8;
        mb0.SetFont(f);
        SpriteBack.SetAutoRedraw(true);
        SpriteBack.Move(0, 0, 120, 357);
        SpriteBack.SetBackColor(KeyMagenta);
        SpriteBack.FilledBox(0, 0, 112, 356, RGB(200, 160, 40));
        CurScreen = 10;
        CurPage = 1;
        BuildFullScreen();
    }
    ~Stage() {
        Hooks.mb[0] = nullptr;
        Hooks.GameBack = nullptr;
    }

    // Six columns of 31 and 30 rows: 181 items, each with a caption and a value, every
    // other one with a button and every third with a help box.
    static void BuildFullScreen() {
        ResetScreenItems();
        ScreenLayoutRec& L = ScreenLayout;
        const int rows[] = {31, 30, 30, 30, 30, 30};
        const int width = 165;
        for (int c = 1; c <= 6; ++c) {
            const int left = 5 + (c - 1) * (width + 4);
            L.ColLeft[c] = left;
            L.ColRight[c] = left + width;
            L.ColBottom[c] = 499;
            L.HelpLeft[c] = left;
            L.HelpRight[c] = left + 20;
            L.Cap1Left[c] = left + 20;
            L.Cap1Right[c] = left + 80;
            L.Sprite1X[c] = left + 80;
            L.ValueLeft[c] = left + 100;
            L.ValueRight[c] = left + width;
            L.ColRows[c] = rows[c - 1];
            L.ColFramed[c] = -1;
        }
        L.ColumnCount = 6;
        for (int k = 1; k <= kScreenItemCount; ++k) {
            ScreenItem& it = ScreenItems[k];
            it.Caption1 = ("Item " + std::to_string(k)).c_str();
            it.Caption1Colour = RGB(255, 255, 255);
            it.ValueText = ("$" + std::to_string(k * 1000)).c_str();
            it.ValueColour = RGB(0, 230, 0);
            if (k % 2 == 0) it.Sprite1Type = 18;
            if (k % 3 == 0) {
                it.HasHelp = -1;
                it.HelpNo = 42;
            }
        }
    }
};

void BM_DrawFullScreen(benchmark::State& state) {
    Stage stage;
    for (auto _ : state) {
        DrawScreenItems();
        benchmark::DoNotOptimize(ScreenItems[181].RowBox);
    }
    state.SetItemsProcessed(state.iterations() * kScreenItemCount);
}
BENCHMARK(BM_DrawFullScreen)->Unit(benchmark::kMillisecond);

// A press on the last item (all items before it are tested first), including its pressed
// look, and a press that hits nothing.
void BM_PressLastItem(benchmark::State& state) {
    Stage stage;
    DrawScreenItems();
    const ScreenItem& last = ScreenItems[180];  // item 180 has a button
    const int x = last.SpriteBox.Left[0] + 3, y = last.SpriteBox.Top[0] + 5;
    for (auto _ : state) {
        PanelMouseDown(0, 1, x, y);
        benchmark::DoNotOptimize(CurItem);
    }
    if (CurItem != 180) state.SkipWithError("the press missed its item");
}
BENCHMARK(BM_PressLastItem)->Unit(benchmark::kMicrosecond);

void BM_PressNothing(benchmark::State& state) {
    Stage stage;
    DrawScreenItems();
    for (auto _ : state) {
        PanelMouseDown(0, 1, 1020, 495);
        benchmark::DoNotOptimize(CurItem);
    }
}
BENCHMARK(BM_PressNothing)->Unit(benchmark::kMicrosecond);

}  // namespace
