// The film vault list: one drawing of the list from a vault of 10,000 films of every studio,
// led by the gross (goal: under 200 ms).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_app.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "gfx/main_window_boxes.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "records/film_vault_screen.h"
#include "setup/default_records.h"

namespace {

namespace fs = std::filesystem;

// Must not pass 32767, since each film's number is cast to 16 bits for VaultNo.
constexpr int kFilms = 10000;

// A data folder with the shipped dictionary and a vault of 10,000 films of ten studios.
fs::path PrepareVaultFolder() {
    EnsureBenchApp();
    const fs::path dir = fs::temp_directory_path() / "velmora-bench-vault-screen";
    fs::remove_all(dir);
    fs::create_directories(dir / "MstFiles");
    fs::create_directories(dir / "SavedGames" / "SG000");
    const fs::path image =
        fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "VelmoraData" / "MstFiles";
    fs::copy_file(image / "gamedict.dat", dir / "MstFiles" / "gamedict.dat");
    velmora::DataPath = dir.string();
    velmora::SetWaitsDisabled(true);
    velmora::SetMessageResponder([](const velmora::MessageRequest& m) {
        std::fprintf(stderr, "unexpected message: %s\n", m.text.c_str());
        std::exit(1);
        return velmora::AnsOk;
    });
    velmora::OpenGameDict();
    velmora::LoadDictMarks();
    velmora::SetDefaultGameRecord();
    velmora::CurPlayer = 1;
    // Names for studios 1 to 10, the same range that OwnerStudio takes below.
    for (int s = 1; s <= 10; ++s)
        velmora::Players[s].StudioName = "Studio Number " + std::to_string(s) + " Pictures";
    velmora::Players[1].VaultPageSettings[1] = -1;  // every studio's films
    velmora::Players[1].VaultPageSettings[2] = 5;   // led by the gross

    // The stream is closed when this function returns, so the vault is complete on disk before
    // BM_DrawVaultList opens it.
    std::ofstream out(dir / "SavedGames" / "SG000" / "FilmVault.dat", std::ios::binary);
    for (int n = 1; n <= kFilms; ++n) {
        velmora::ProjectRec f;
        f.VaultNo = static_cast<std::int16_t>(n);
        // Film 9 goes to studio 10 and film 10 to studio 1, which gives each of the ten studios
        // 1,000 films.
        f.OwnerStudio = static_cast<std::int16_t>(1 + n % 10);
        f.Title = "Vault Film " + std::to_string(n);
        f.Genre = static_cast<std::uint8_t>(1 + n % 82);
        f.SubGenre = static_cast<std::uint8_t>(n % 12);
        f.ReleaseYear = static_cast<std::int16_t>(1990 + n % 40);
        f.ReleaseMonth = static_cast<std::uint8_t>(1 + n % 12);
        f.ReleaseWeek = static_cast<std::uint8_t>(1 + n % 4);
        // The factor 7919 scatters the amounts, so file order is not revenue order: film 1 gets
        // 7,919,000, film 12 gets 95,028,000 and film 13 wraps round to 2,947,000. No two films
        // get the same amount here.
        f.RevenueA[1] = velmora::Money(1000LL * ((n * 7919) % 100000));
        f.RevenueB[1] = velmora::Money(500LL * (n % 977));
        // Every fifth film, 2,000 in all, has a partner amount; the others keep the record's
        // initial value.
        if (n % 5 == 0) f.DomesticPartnerAmount = velmora::Money(1);
        // The length written is kVaultRecLen, not sizeof f, so film n starts at byte (n - 1) *
        // kVaultRecLen.
        out.write(reinterpret_cast<const char*>(&f), velmora::kVaultRecLen);
    }
    return dir;
}

void BM_DrawVaultList(benchmark::State& state) {
    const fs::path dir = PrepareVaultFolder();
    // Opened once ahead of the loop, so the time covers the drawing and not the opening.
    velmora::OpenFilmVaultFile();
    for (auto _ : state) velmora::DrawVaultScreen();
    // The size of the list after the last drawing, a check on how many films it took in.
    state.counters["rows"] = static_cast<double>(velmora::SrcList.Items.size());
    velmora::CloseAllFiles();
    fs::remove_all(dir);
}
BENCHMARK(BM_DrawVaultList)->Unit(benchmark::kMillisecond);

}  // namespace
