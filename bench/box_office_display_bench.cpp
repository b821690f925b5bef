// One count-up pass of the box-office display: 25 labels stepped, coloured and drawn into an
// offscreen 1024 x 768 panel, with one refresh (the delay off). The frame pacing is left out.
#include <benchmark/benchmark.h>

#include "app/state.h"
#include "bench_app.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "platform/clock.h"
#include "platform/picture_box.h"
#include "release/box_office_display.h"
#include "release/release_summary.h"

namespace {

using namespace velmora;

void BM_BoxOfficeDisplayPass(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    SetWaitsDisabled(true);
    MainFontName = "Arial";
    ScrWidth = 1024;
    ScrHeight = 768;
    PictureBox panel("mb4", 1024, 768);
    panel.SetAutoRedraw(true);
    FontSpec f;
    f.name = "Arial";
    f.size = 10;
    f.bold = true;
    panel.SetFont(f);
    ProjectRec& p = CurProject;
    p.RevenueA[1] = Money(900000000);
    for (int m = 1; m <= 21; ++m) p.MarketRevenue[m] = Money(90000000);
    p.RevenueB[1] = Money(1890000000);
    p.RegionalPartners[4] = 1;
    p.MarketPerformance[4] = 5.0f;
    p.RevenueAmountA = Money(90000000);
    DisplayDelayOn = 0;
    const BoxOfficeCount start = MakeBoxOfficeCount();
    BoxOfficeCount count = start;
    for (auto _ : state) {
        if (count.passes > 500) count = start;
        benchmark::DoNotOptimize(RunBoxOfficePass(count, panel));
    }
    SetWaitsDisabled(false);
}
BENCHMARK(BM_BoxOfficeDisplayPass)->Unit(benchmark::kMillisecond);

}  // namespace
