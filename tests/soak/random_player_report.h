// The random player's reports: a failure's report, the event list file and the death note.
#pragma once

#include <string>
#include <vector>

#include "random_player_run.h"

namespace velmora::random_player {

// The folder under the build folder where the runs write their files (build/random_player).
std::string ReportFolder();

// A failure's report: the seed, how to play it again, and the last events before it; the whole
// event list is written to build/random_player/seed-<n>.txt.
std::string Report(const RunSpec& spec, int eventsSent, const std::vector<std::string>& log,
                   const std::string& failure);

// The event under way and the window closed last, printed if the program dies (the event list
// is in memory only).
void SetDeathNote(int event, const std::string& lastClosed);
void ClearDeathNote();
// Prints the death note when the process dies of a signal or a sanitizer's report.
void WatchForDeath();

}  // namespace velmora::random_player
