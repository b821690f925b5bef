// The random player's reports: a failure's report, the event list file and the death note.
#include "random_player_report.h"

#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>
#endif

#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace velmora::random_player {

namespace fs = std::filesystem;

namespace {

// The window the player closed last and the event under way, for a run whose program dies: a
// crash prints them before the process ends.
char gDeathNote[512] = "";

void PrintDeathNote() {
    if (gDeathNote[0] == '\0') return;
    const std::size_t n = std::strlen(gDeathNote);
    [[maybe_unused]] const auto written = ::write(2, gDeathNote, n);
}

void DiedOnSignal(int sig) {
    PrintDeathNote();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

std::string ReportFolder() {
    return (fs::path(VELMORA_BINARY_DIR) / "random_player").string();
}

std::string Report(const RunSpec& spec, int eventsSent, const std::vector<std::string>& log,
                   const std::string& failure) {
    std::ostringstream out;
    out << "seed " << spec.seed << " (" << spec.people << (spec.people == 1 ? " person" : " people")
        << "), after event " << eventsSent << " of " << spec.events << ": " << failure
        << "\nplay it again with VELMORA_RANDOM_PLAYER_SEEDS=" << spec.seed
        << " VELMORA_RANDOM_PLAYER_EVENTS=" << spec.events << "\n";
    const fs::path folder = ReportFolder();
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / ("seed-" + std::to_string(spec.seed) + ".txt");
    std::ofstream whole(file);
    for (const std::string& line : log) whole << line << "\n";
    out << "every event is in " << file.string() << "; the last ones:\n";
    for (std::size_t i = log.size() > 60 ? log.size() - 60 : 0; i < log.size(); ++i)
        out << "  " << log[i] << "\n";
    return out.str();
}

void SetDeathNote(int event, const std::string& lastClosed) {
    std::snprintf(gDeathNote, sizeof gDeathNote,
                  "\nthe program died in event %d; the window closed last: %s\n", event,
                  lastClosed.empty() ? "none" : lastClosed.c_str());
}

void ClearDeathNote() {
    gDeathNote[0] = '\0';
}

void WatchForDeath() {
#if defined(__SANITIZE_ADDRESS__)
    __sanitizer_set_death_callback(PrintDeathNote);
#else
    for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, DiedOnSignal);
#endif
}

}  // namespace velmora::random_player
