// The random player's reports: a failure's report, the event list file and the death note.
#include "random_player_report.h"

#include <fcntl.h>
#include <sys/file.h>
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

#include "random_player_seeds.h"

namespace velmora::random_player {

namespace fs = std::filesystem;

namespace {

// The window the player closed last and the event under way, for a run whose program dies: a
// crash prints them before the process ends.
char gDeathNote[512] = "";

// Runs inside a signal handler or the sanitizer's death callback, so it only measures a buffer
// filled beforehand and hands it to write on descriptor 2. Streams or allocation could hang here
// if the crash struck while their locks were held.
void PrintDeathNote() {
    if (gDeathNote[0] == '\0') return;
    const std::size_t n = std::strlen(gDeathNote);
    [[maybe_unused]] const auto written = ::write(2, gDeathNote, n);
}

void DiedOnSignal(int sig) {
    PrintDeathNote();
    // The default action goes back first, so the signal raised again ends the process as that
    // signal. The parent, ctest for one, then sees a crash and not a normal exit.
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
    // With an error code passed, a folder that cannot be made does not throw, and the caller still
    // gets the report text.
    std::error_code ec;
    fs::create_directories(folder, ec);
    const fs::path file = folder / ("seed-" + std::to_string(spec.seed) + ".txt");
    std::ofstream whole(file);
    for (const std::string& line : log) whole << line << "\n";
    out << "every event is in " << file.string() << "; the last ones:\n";
    // The size is tested before the subtraction because it is unsigned: 200 lines start at index
    // 140, while 45 lines start at 0 where 45 - 60 would wrap.
    for (std::size_t i = log.size() > 60 ? log.size() - 60 : 0; i < log.size(); ++i)
        out << "  " << log[i] << "\n";
    return out.str();
}

namespace {

// Named by everything that tells two runs apart: two kept runs of one seed and length (one near
// its goal, one with a second film due there) each keep a row of their own.
std::string RowFile(const RunSpec& spec, const char* what) {
    // Seed 7 with 2 people, 500 events and nearItsGoal gives seed-7-2p-500-near-goal-row.txt for
    // the "row" file.
    std::string name = "seed-" + std::to_string(spec.seed) + "-" + std::to_string(spec.people) +
                       "p-" + std::to_string(spec.events);
    if (spec.nearItsGoal) name += "-near-goal";
    if (spec.secondFilmDueAtTheGoal) name += "-second-film-due";
    return (fs::path(ReportFolder()) / "figures" / (name + "-" + what + ".txt")).string();
}

// A file that cannot be opened gives an empty string, which WriteFigureRow takes as a run not
// played yet.
std::string ReadWhole(const std::string& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    while (!s.empty() && s.back() == '\n') s.pop_back();
    return s;
}

}  // namespace

std::string FigureTableHeader() {
    std::string head =
        "| seed | people | events | games | in a game | on a sheet | screens | turns | "
        "questions | list clicks | windows' owners | bookings | territory marks | "
        "premieres' P&A | assistant's pages | starts | vault pages | films' books |";
    // Eighteen cells for the eighteen fixed columns above; a column added to one string needs its
    // cell in the other, and its figure in the row the caller passes.
    std::string rule = "|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|"
                       "---:|---:|---:|---:|---:|";
    for (const auto& [name, categories] : StageCategories()) {
        head += " " + name + " |";
        rule += "---:|";
    }
    return head + " result |\n" + rule + "---|";
}

std::string WriteFigureRow(const RunSpec& spec, const std::string& row, const std::string& screens,
                           const std::vector<RunSpec>& runs) {
    std::error_code ec;
    // Makes the report folder too, which the lock file opened next needs.
    fs::create_directories(fs::path(ReportFolder()) / "figures", ec);
    // One run at a time writes its row and the table, so the last to end writes every row.
    const std::string lockName = (fs::path(ReportFolder()) / "figures.lock").string();
    const int lock = ::open(lockName.c_str(), O_CREAT | O_RDWR, 0644);
    // Waits here while another process holds the lock.
    if (lock >= 0) ::flock(lock, LOCK_EX);
    // The unnamed stream closes at the end of the statement, so the row is on disk before the loop
    // below reads it back.
    std::ofstream(RowFile(spec, "row")) << row << "\n";
    std::ofstream(RowFile(spec, "screens")) << screens << "\n";
    std::string table = FigureTableHeader() + "\n";
    std::string below;
    // The table follows the order of `runs`, not the order they ended in, and a row file from an
    // earlier session counts until its run writes it anew.
    for (const RunSpec& run : runs) {
        const std::string rowText = ReadWhole(RowFile(run, "row"));
        table += (rowText.empty()
                      ? "| " + std::to_string(run.seed) + " | " + std::to_string(run.people) +
                            " | " + std::to_string(run.events) + " | (not played yet) |"
                      : rowText) +
                 "\n";
        const std::string screensText = ReadWhole(RowFile(run, "screens"));
        if (!screensText.empty()) below += screensText + "\n";
    }
    table += "\n" + below;
    // Written and closed before the lock is let go, so the next process cannot write it at the
    // same time.
    std::ofstream((fs::path(ReportFolder()) / "figures.txt").string()) << table;
    if (lock >= 0) {
        ::flock(lock, LOCK_UN);
        ::close(lock);
    }
    return table;
}

void SetDeathNote(int event, const std::string& lastClosed) {
    // Formatted now, while the program is healthy, so that dying takes no formatting. A long
    // window name is cut to the buffer, still null-terminated.
    std::snprintf(gDeathNote, sizeof gDeathNote,
                  "\nthe program died in event %d; the window closed last: %s\n", event,
                  lastClosed.empty() ? "none" : lastClosed.c_str());
}

void ClearDeathNote() {
    // An empty first byte is enough, since PrintDeathNote tests just that.
    gDeathNote[0] = '\0';
}

void WatchForDeath() {
#if defined(__SANITIZE_ADDRESS__)
    // The sanitizer handles fatal errors itself and calls this back as it dies; handlers of our
    // own would displace its report.
    __sanitizer_set_death_callback(PrintDeathNote);
#else
    // SIGABRT also covers failed asserts and uncaught exceptions, which end in abort.
    for (const int sig : {SIGSEGV, SIGABRT, SIGBUS, SIGFPE, SIGILL}) std::signal(sig, DiedOnSignal);
#endif
}

}  // namespace velmora::random_player
