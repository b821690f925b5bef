// Reworking an offered project's screenplay for the game's difficulty.
#include "sources/tweak_screenplay.h"

#include <algorithm>
#include <initializer_list>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// The first cast role dropped and the rise of the screenplay levels, by difficulty.
struct TweakLevel {
    int firstDropped;
    int rise;
};

// Difficulty 3 shares the row of 4: roles from 8 up go and the levels rise by 2.
TweakLevel LevelFor(int difficulty) {
    switch (difficulty) {
        case 1:
            return {9, 2};
        case 2:
            return {9, 1};
        case 3:
        case 4:
            return {8, 2};
        case 5:
            return {7, 1};
        default:
            return {5, 0};  // a level outside 1-5 keeps four cast roles and raises nothing
    }
}

bool InList(int v, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Audiences of children, young teens and families.
bool IsYoungAudience(int code) {
    return InList(code, {1, 2, 3, 11, 12, 13});
}

// Both ends matter: a level of 4 raised by 2 stops at 5, and a content level of 1 lowered by 2
// stops at 0.
int Capped(int v) {
    return std::clamp(v, 0, 5);
}

}  // namespace

bool IsEffectsGenre(int genre) {
    return InList(genre, {1, 2, 12, 14, 29, 35, 39, 42, 49, 56, 62, 65, 66, 67, 68, 69, 70, 72});
}

// The order of the steps counts, since later ones overwrite earlier ones: the effects genre
// replaces raised levels, and a young audience then replaces levels 3 and 4 and the content
// levels.
void TweakScreenplay() try {
    ErrorGuard guard("Tweak Screenplay");
    ErrPlayer = CurPlayer;
    ProjectRec& p = CurProject;
    const TweakLevel level = LevelFor(CurGame.Difficulty);

    ErrCallLine = 1;
    // Done first, so that the later tests of RoleActive pass over the dropped roles.
    for (int r = level.firstDropped; r <= kCastRoles; ++r) {
        p.RoleActive[r] = false;
        p.RoleTalentId[r] = 0;
    }
    ErrCallLine = 2;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = Capped(p.StoryLevels[k] + level.rise);
    for (int k = 1; k <= 3; ++k) p.StoryLevelsC[k] = Capped(p.StoryLevelsC[k] - level.rise);
    if (IsEffectsGenre(p.Genre)) {
        // Rises of 0, 1 and 2 give 3, 4 and 5. The value replaces level 7, which the loop above
        // has already raised, rather than adding to it.
        const int v = Capped(level.rise + 3);
        p.StoryLevelsB[1] = v;  // pyro
        p.StoryLevelsB[3] = v;  // special effects
        p.StoryLevels[7] = v;
        p.StoryLevels[2] = v;
        p.StoryLevels[1] = v;
    }

    ErrCallLine = 3;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleActive[r] == Flag::True) p.RoleDesc6[r] = 75 + RandomWholeBelow(25) + 1;
        if (p.StoryType == 1) p.RoleDesc2[r] = 1;
        // Kinds 1 and 2 stay; anything else becomes 1, in dropped roles too.
        if (p.RoleTalentKind[r] > 2 || p.RoleTalentKind[r] < 1) p.RoleTalentKind[r] = 1;
        // Holds for a role under 18 whatever the audience.
        if (p.RoleActive[r] == Flag::True && p.RoleAge[r] < 18) p.RoleDesc9[r] = 0;
    }

    ErrCallLine = 4;
    // One young audience of the two is enough.
    if (IsYoungAudience(p.TargetAudience) || IsYoungAudience(p.TargetAudience2)) {
        for (int r = 1; r <= kCastRoles; ++r)
            if (p.RoleActive[r] == Flag::True) p.RoleDesc9[r] = 0;
        p.StoryCode9 = 0;
        // A fresh draw of 1-4 that ignores the raised level, so it can land above or below it.
        p.StoryLevels[3] = RandomWholeBelow(4) + 1;
        p.StoryLevels[4] = RandomWholeBelow(4) + 1;
        p.StoryLevelsC[1] = 0;
        p.StoryLevelsC[2] = 0;
        p.StoryLevelsC[3] = RandomWholeBelow(2);
    }

    ErrCallLine = 5;
    int slot = p.ProjectIdx;
    // The write comes last, so a failure in an earlier step leaves the stored record as it was,
    // though CurProject keeps the changes made so far.
    if (slot > 0) WriteProjectRec(slot);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
