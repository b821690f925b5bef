// Finding a film's opening-credits design among 500 stored ones, and building one design of
// 35 credit types.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/state.h"
#include "bench_app.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "credits/credit_design.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace {

using namespace velmora;

constexpr int kDesigns = 500;

// A fresh data folder with the working folder in it.
std::filesystem::path Folder(const char* name) {
    const auto dir = std::filesystem::temp_directory_path() / name;
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "SavedGames" / "SG000");
    std::filesystem::create_directories(dir / "MstFiles");
    DataPath = dir.string();
    return dir;
}

// The design of the last of 500 projects: every key is looked at before the match.
void BM_ReadDesignAmong500(benchmark::State& state) {
    ResetAllState();
    const auto dir = Folder("velmora-bench-credits");
    for (int i = 1; i <= kDesigns; ++i) {
        AllocOpeningCreditsRecs();
        CreditsDesign.ProjectId = CreditsImages.ProjectId = CreditsElements.ProjectId = Money(i);
        WriteOpeningCredits();
    }
    CurProject.ProjectId = Money(kDesigns);
    for (auto _ : state) {
        AllocOpeningCreditsRecs();
        ReadOpeningCredits();
        benchmark::DoNotOptimize(CreditsDesign.RecNo);
    }
    if (CreditsDesign.RecNo != kDesigns) state.SkipWithError("the design was not found");
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReadDesignAmong500)->Unit(benchmark::kMillisecond);

// One build of all 35 credit types, with 60 pictures to draw from, for a 1280 x 1024 window
// (so the font offset is searched too).
void BM_BuildDesign(benchmark::State& state) {
    EnsureBenchApp();
    ResetAllState();
    const auto dir = Folder("velmora-bench-credits-build");
    std::filesystem::create_directories(dir / "PicCreditsBG");
    for (int i = 1; i <= 60; ++i)
        std::ofstream(dir / "PicCreditsBG" / ("background" + std::to_string(i) + ".jpg"));
    std::string dict(500 * 50, ' ');
    for (int n = 251; n <= 500; ++n) {
        const std::string name = "Name " + std::to_string(n);
        dict.replace((n - 1) * 50, name.size(), name);
    }
    std::ofstream(dir / "MstFiles" / "plyrdict.dat", std::ios::binary) << dict;
    OpenPlayerDict();
    MainFontName = "Arial";
    SetCreditsPreviewSize(1280, 1024);
    CurPlayer = 1;
    Players[1].StudioName = "Harbor Lights";
    CurProject.Title = "Night Harbor";
    for (auto _ : state) {
        AllocOpeningCreditsRecs();
        BuildOpeningCreditsDesign();
        benchmark::DoNotOptimize(CreditsDesign.TextY(35, 2));
    }
    CloseAllFiles();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_BuildDesign)->Unit(benchmark::kMillisecond);

}  // namespace
