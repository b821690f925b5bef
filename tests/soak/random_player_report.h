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

// The figure table: one row a seed (its figures, the stages of a person's film it posted and how
// it ended), each seed's screens below. A seed's run writes its row to
// build/random_player/figures/, then the table of the rows of `runs` to
// build/random_player/figures.txt, under a lock: whichever run ends last (each seed is a process
// of its own under ctest) leaves the whole table there. Returns the table.
std::string WriteFigureRow(const RunSpec& spec, const std::string& row, const std::string& screens,
                           const std::vector<RunSpec>& runs);
// The table's header row.
std::string FigureTableHeader();

// The event under way and the window closed last, printed if the program dies (the event list
// is in memory only).
void SetDeathNote(int event, const std::string& lastClosed);
void ClearDeathNote();
// Prints the death note when the process dies of a signal or a sanitizer's report.
void WatchForDeath();

}  // namespace velmora::random_player
