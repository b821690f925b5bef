// The release check's search of the movie history for a person's film, over a long history:
// the film is a fresh one, so every searched record is looked at.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

#include "core/history_files.h"
#include "core/project_file.h"
#include "platform/paths.h"
#include "release/stored_result.h"

namespace {

using namespace velmora;

// A movie history of n released films, ids 1000 to 1000 + n - 1.
void WriteMovieList(const std::filesystem::path& root, long long n) {
    std::filesystem::create_directories(root / "MstFiles");
    std::vector<MovieListRec> films(static_cast<std::size_t>(n));
    for (long long i = 0; i < n; ++i) {
        films[static_cast<std::size_t>(i)].Title = "Night Harbor";
        films[static_cast<std::size_t>(i)].ProjectId = Money(1000 + i);
    }
    std::ofstream out(root / "MstFiles" / "QVRg.dat", std::ios::binary);
    out.write(reinterpret_cast<const char*>(films.data()),
              static_cast<std::streamsize>(films.size() * sizeof(MovieListRec)));
}

void BM_ReleaseCheckSearchOfLongMovieList(benchmark::State& state) {
    const auto dir = std::filesystem::temp_directory_path() / "velmora-bench-release-check";
    WriteMovieList(dir, state.range(0));
    DataPath = dir.string();
    CurProject = ProjectRec{};
    CurProject.ProjectId = Money(1);  // in no record
    for (auto _ : state) {
        std::int16_t flag = 0;
        FindStoredResult(flag);
        if (flag != -1) throw std::runtime_error("a fresh film was found in the history");
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ReleaseCheckSearchOfLongMovieList)->Arg(20000)->Unit(benchmark::kMicrosecond);

}  // namespace
