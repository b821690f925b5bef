// Reading and writing every record of a talent-sized file through the file layer.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "platform/files.h"
#include "platform/paths.h"

namespace {

constexpr int kRecords = 2400;
// With 2,400 records this makes a file of 3,530,400 bytes.
constexpr int kLength = 1471;

void BM_TalentSizedFile(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-files";
    std::filesystem::create_directories(dir);
    velmora::DataPath = dir.string();
    // One buffer serves both directions and must stay exactly one record long, as its size is
    // passed with each call.
    std::string rec(kLength, 'x');
    for (auto _ : state) {
        // Opening and closing are timed too. Closing in each pass keeps file numbers from running
        // out.
        const int f = velmora::FreeFile();
        velmora::OpenRandomFile(f, "\\talent.dat", kLength);
        for (int n = 1; n <= kRecords; ++n) velmora::PutRecord(f, n, rec.data(), rec.size());
        for (int n = 1; n <= kRecords; ++n) velmora::GetRecord(f, n, rec.data(), rec.size());
        velmora::CloseFile(f);
        benchmark::DoNotOptimize(rec.data());
    }
    // Each record counts twice, once written and once read: 4,800 items a pass.
    state.SetItemsProcessed(state.iterations() * kRecords * 2);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_TalentSizedFile)->Unit(benchmark::kMillisecond);

}  // namespace
