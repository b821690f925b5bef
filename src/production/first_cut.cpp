// The first cut of a finished film.
#include "production/first_cut.h"

#include <algorithm>
#include <cstdint>

#include "core/project_file.h"
#include "platform/random.h"
#include "setup/dice.h"

namespace velmora {

namespace {

// Sets a film's first-cut figures once and saves the record. EditMark -1 means they are still due;
// clearing it makes a later call only write the record again. Index 0 of the edit and test fields
// holds this cut.
constexpr int kLongestCut = 400;  // minutes

// The film rating 1-4 of the first content level that is set (language, violence, love
// scenes); 1 when none is.
int RatingFromContent(const ProjectRec& p) {
    // The first set level decides, not the highest: levels 1, 0, 5 give 2.
    for (int k = 1; k <= 3; ++k) {
        const int level = p.StoryLevelsC[k];
        if (level == 1 || level == 2) return 2;
        if (level == 3 || level == 4) return 3;
        if (level == 5) return 4;
    }
    return 1;
}

}  // namespace

void MakeFirstCut() {
    ProjectRec& p = CurProject;
    if (p.EditMark == -1) {
        p.EditMark = 0;
        int minutes = static_cast<int>(NextRandom() * 12.0f);
        const int roll = Roll1To100();
        // Rolls 30 to 80 shorten the film: a draw of 0.5 gives 6 minutes, taken off at 30 but
        // added at 29.
        if (roll >= 30 && roll <= 80) minutes = -minutes;
        p.EditRunningTime[0] =
            static_cast<std::int16_t>(std::min(p.EditRunningTime[0] + minutes, kLongestCut));

        int rating = RatingFromContent(p);
        if (p.HasNudity == Flag::True) {
            // Replaces the content rating; a single 5 among the film's and the roles' codes then
            // makes it 5.
            rating = 4;
            bool full = p.StoryCode9 == 5;  // the film's own nudity
            for (int r = 1; r <= kCastRoles; ++r) full = full || p.RoleDesc9[r] == 5;
            if (full) rating = 5;
        }
        p.EditFilmRating[0] = static_cast<std::uint8_t>(rating);

        for (int k = 1; k <= 7; ++k) p.TestTable1(k, 0) = p.StoryLevels[k];
        for (int k = 1; k <= 3; ++k) {
            p.TestTable2(k, 0) = p.StoryLevelsB[k];
            p.TestTable3(k, 0) = p.StoryLevelsC[k];
        }
        p.TestResultValue[0] = p.HasNudity.get();
        p.TestResultByte[0] = p.StoryCode9;
        for (int r = 1; r <= kCastRoles; ++r) p.TestTable4(r, 0) = p.RoleDesc9[r];
    }
    WriteProjectRec(p.ProjectIdx);
}

}  // namespace velmora
