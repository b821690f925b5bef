// Test support for the project screen's tests: a studio's projects written as rows of the
// project list show them.
#pragma once

#include <functional>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"

namespace velmora::test {

// A project as a row of the project list shows it.
struct ListedFilm {
    const char* title;
    int status, genre, buzz, rating, year, month, week;
    bool viewed, justWritten;
};

// Writes `films` into studio 1's slots 1, 2, ..., each given its row's values and then what
// `dress` adds to the record of a slot, and counts them in use.
inline void StoreListedFilms(const std::vector<ListedFilm>& films,
                             const std::function<void(ProjectRec& p, int slot)>& dress) {
    int slot = 0;
    for (const auto& f : films) {
        ProjectRec p;
        p.ProjectIdx = ++slot;
        p.Title = f.title;
        p.Status = f.status;
        p.Genre = f.genre;
        p.BuzzFactor = f.buzz;
        p.ScriptRating = f.rating;
        p.ReleaseYear = f.year;
        p.ReleaseMonth = f.month;
        p.ReleaseWeek = f.week;
        p.ListMark = f.viewed;
        p.WritingDoneMark = f.justWritten;
        dress(p, slot);
        CurProject = p;
        WriteProjectRec(slot);
    }
    Players[1].SlotsInUse = slot;
}

}  // namespace velmora::test
