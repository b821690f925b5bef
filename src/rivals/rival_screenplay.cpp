// The computer studios' screenplay tweak and production values.
#include "rivals/rival_screenplay.h"

#include <algorithm>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "setup/dice.h"
#include "sources/source_rating.h"
#include "sources/tweak_screenplay.h"

namespace velmora {

namespace {

// Gives CurProject a smaller cast, a reworked script and one production-value level, all steered
// by CurGame.Difficulty. AITweakScreenplay edits the record in place, rates it and then writes it
// to its slot. AISetProductionValues writes nothing, so its levels last only if the caller saves
// the project afterwards.
constexpr int kTopLevel = 5;
constexpr int kTopWeight = 100;

// Screenplay attribute n (1-13): the seven story levels, the three effects levels, then the
// three content levels, as they lie in the record.
Byte& ScreenplayAttribute(ProjectRec& p, int n) {
    if (n <= 7) return p.StoryLevels[n];
    if (n <= 10) return p.StoryLevelsB[n - 7];
    // Each array counts from 1, so attribute 8 is StoryLevelsB[1] and attribute 11 is
    // StoryLevelsC[1].
    return p.StoryLevelsC[n - 10];
}

}  // namespace

ScreenplayTweak ScreenplayTweakOf(int difficulty) {
    static constexpr ScreenplayTweak kTable[5] = {{0, 9}, {1, 9}, {1, 8}, {2, 8}, {2, 7}};
    return kTable[std::clamp(difficulty, 1, 5) - 1];
}

int ProductionLevelOfDraw(int difficulty, int genre, int d100) {
    if (difficulty == 5) return kTopLevel;
    // The highest d100 of levels 5, 4, 3 and 2; anything above gives level 1.
    static constexpr int kBig[4] = {50, 70, 85, 95};
    static constexpr int kOther[4] = {10, 20, 95, 98};
    const int* limits = IsEffectsGenre(genre) ? kBig : kOther;
    // The limits rise, so the first one that holds the draw gives the level: a 60 is level 4 for
    // an effects genre (above 50, within 70) but level 3 for another (above 20, within 95).
    for (int k = 0; k < 4; ++k)
        if (d100 <= limits[k]) return kTopLevel - k;
    return 1;
}

void AITweakScreenplay() try {
    ErrorGuard guard("AI Tweak Screenplay");
    ProjectRec& p = CurProject;
    ErrCallLine = 1;
    const ScreenplayTweak t = ScreenplayTweakOf(CurGame.Difficulty);

    ErrCallLine = 2;
    for (int r = t.firstDropped; r <= kCastRoles; ++r) {
        p.RoleActive[r] = false;
        p.RoleTalentId[r] = 0;
    }

    ErrCallLine = 3;
    for (int n = 3; n <= 7; ++n) {
        Byte& a = ScreenplayAttribute(p, n);
        a = std::min(a + t.bonus, kTopLevel);
    }
    ErrCallLine = 4;
    for (int n = 11; n <= 13; ++n) {
        Byte& a = ScreenplayAttribute(p, n);
        a = std::max(a - t.bonus, 0);
    }
    ErrCallLine = 5;
    // These levels are replaced, not raised: bonus 0 gives 3, 1 gives 4 and 2 gives 5. Attribute 7
    // was already raised above, so this step has to come later to have the last word.
    if (IsEffectsGenre(p.Genre))
        for (int n : {1, 2, 7, 8, 10}) ScreenplayAttribute(p, n) = std::min(t.bonus + 3, kTopLevel);

    ErrCallLine = 6;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.RoleActive[r] != Flag::True) continue;
        // With bonus 1 a roll of 5 gives 5 + 10 + 75 = 90, while a roll of 19 gives 104 and is cut
        // to 100.
        p.RoleDesc6[r] = std::min(Roll0To19() + t.bonus * 10 + 75, kTopWeight);
    }
    ErrCallLine = 7;
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.StoryType == 1) p.RoleDesc2[r] = 1;
        if (p.RoleTalentKind[r] == 0 || p.RoleTalentKind[r] > 2) p.RoleTalentKind[r] = 1;
    }

    ErrCallLine = 8;
    ScratchCyE = Money(1);
    RateSource();
    ErrCallLine = 9;
    WriteProjectRec(p.ProjectIdx);
} catch (...) {
    GuardedProcedureFailed();
}

void AISetProductionValues() try {
    ErrorGuard guard("AI Set Production Values");
    ProjectRec& p = CurProject;
    ErrCallLine = 1;
    const int difficulty = CurGame.Difficulty;
    // Difficulty 5 skips the roll too, so no random number is used up.
    const int level =
        difficulty == 5 ? kTopLevel : ProductionLevelOfDraw(difficulty, p.Genre, Roll1To100());

    ErrCallLine = 2;
    // The 25 items in their six groups: 1, 1, 10, 4, 4 and 5.
    p.SheetByte5 = level;
    p.SheetByte7 = level;
    for (auto& v : p.BudgetLevels) v = level;
    for (auto& v : p.SheetLevelsC) v = level;
    for (auto& v : p.SheetLevelsD) v = level;
    for (auto& v : p.SheetLevelsE) v = level;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
