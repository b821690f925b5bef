// Box-office test support: draws that give a chosen die result, a plain film in the current
// project, and a runner that checks a step's score and the draws it took.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <vector>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "platform/random.h"
#include "release/box_office.h"

namespace velmora::test {

// The draw that makes a d100 (Roll1To100) come up d.
inline float D100(int d) {
    return (static_cast<float>(d) - 0.5f) / 100.0f;
}
// The draw that makes Int(Rnd x n) come up v.
inline float Below(int v, int n) {
    return (static_cast<float>(v) + 0.5f) / static_cast<float>(n);
}
// The same d100 draw, n times over.
inline std::vector<float> Repeat(int n, std::vector<float> draws) {
    std::vector<float> out;
    for (int i = 0; i < n; ++i) out.insert(out.end(), draws.begin(), draws.end());
    return out;
}

// A film of genre 3 (in no genre group, base 50) with middling ratings and nobody cast, made by
// studio 1, a person, at difficulty 4 (no difficulty factor); 100 minutes, 10 screens.
inline void MakePlainFilm() {
    CurProject = ProjectRec{};
    CurProject.Genre = 3;
    CurProject.SubGenre = 9;
    CurProject.StoryType = 1;
    CurProject.RandomFactor = 50;
    for (int k = 1; k <= 7; ++k) CurProject.StoryLevels[k] = 3;
    CurProject.EditRunningTime[0] = 100;
    CurProject.Screens = 10;
    CurProject.ReleaseMonth = 3;
    CurProject.ProductionBudget = Money(50000000);
    CurGame.Difficulty = 4;
    CurPlayer = 1;
    CurGame.HumanFlags(1) = true;
}

// The score multiplied by each factor in turn, in single precision as the steps do.
inline float Times(float score, std::initializer_list<float> factors) {
    for (float f : factors) score *= f;
    return score;
}

// Casts talent id into role r with the given rank.
inline void Cast(int role, int id, int rank) {
    CurProject.RoleTalentId[role] = id;
    TalentMarks.Rank[id] = rank;
}

// One case of a step: the film's changes, the draws the step should take (all of them, no
// more), the score before and the score expected after, and any further check.
struct StepCase {
    const char* name;
    std::function<void()> setup;
    std::vector<float> draws;
    float before;
    float after;
    std::function<void()> check = nullptr;
};

// Runs each case on a plain film whose genre groups are set from its genre.
inline void RunStepCases(void (*step)(), const std::vector<StepCase>& cases) {
    for (const StepCase& c : cases) {
        SCOPED_TRACE(c.name);
        MakePlainFilm();
        FlopFlag = false;
        if (c.setup) c.setup();
        InitGenreBooleans();
        BoxOfficeScore = c.before;
        ScriptRandomDraws(c.draws);
        const long long first = RandomDrawCount();
        step();
        EXPECT_FLOAT_EQ(BoxOfficeScore, c.after);
        EXPECT_EQ(RandomDrawCount() - first, static_cast<long long>(c.draws.size()));
        if (c.check) c.check();
    }
}

}  // namespace velmora::test
