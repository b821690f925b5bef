// Holding an audition (the score by genre, swing, bonus, clamps and surprise; counting and
// filing, the full role refused), the talent's entries and results, and the requirement test.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "base/money.h"
#include "casting/auditions.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/random.h"

namespace velmora {
namespace {

constexpr int kStudio = 2;
constexpr int kSlot = 4;
constexpr int kRole = 3;

// The draw that makes a whole number 0 to n - 1 come up v (and Roll1To100 come up v + 1).
float Whole(int v, int n) {
    return (static_cast<float>(v) + 0.5f) / static_cast<float>(n);
}
float D100(int d) {
    return Whole(d - 1, 100);
}

int Cell(int e) {
    return AuditionResultsRec::Cell(e, kRole, kSlot);
}

// Studio 2, a person's, auditions talent 640 (rating 60, Action 70, Comedy 50, Drama 30,
// Takes Direction 40) for role 3 of slot 4; Difficulty 5, auditions limited.
class Audition : public ::testing::Test {
  protected:
    void SetUp() override {
        CurPlayer = kStudio;
        CurSlot = kSlot;
        CurRole = kRole;
        CurGame.Difficulty = 5;
        CurGame.OptValue60 = 60;
        CurGame.HumanFlags[kStudio] = true;
        CurProject = ProjectRec();
        CurTalentId = 640;
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = 640;
        CurTalent.TalentRating = 60;
        CurTalent.ActionRating = 70;
        CurTalent.ComedyRating = 50;
        CurTalent.DramaRating = 30;
        CurTalent.TakesDirectionRating = 40;
    }
    static void Role(int genre, int difficulty) {
        CurProject.RoleDesc5[kRole] = genre;
        CurProject.RoleDesc6[kRole] = difficulty;
    }
    static int Used() { return Players[kStudio].CastingCounts(kSlot, kRole); }
    static int Result(int e) { return AuditionResults[kStudio].Ratings[Cell(e)]; }
};

TEST_F(Audition, TheScoreByGenreSwingBonusAndClamps) {
    // genre, role difficulty, game difficulty, draws after the genre terms (luck, swing,
    // surprise), a genre-10 draw (-1 none), result
    struct Case {
        int genre, roleDiff, gameDiff, luck, swing, genreDraw, result;
    } cases[] = {
        {4, 30, 5, 50, 20, -1, 77},  // (60 + 70 + 50 + 40 + (50 + 25) + 90) / 5
        {4, 30, 5, 50, 10, -1, 58},  // the swing falls: (... - 4) / 5
        {6, 30, 5, 50, 20, -1, 77},
        {14, 30, 5, 50, 20, -1, 77},  // the voice-over form
        {0, 30, 5, 50, 20, -1, 88},
        {20, 30, 5, 50, 20, -1, 88},  // no genre term
        {1, 30, 5, 50, 20, -1, 83},
        {2, 30, 5, 50, 20, -1, 78},
        {3, 30, 5, 50, 20, -1, 73},
        {5, 30, 5, 50, 20, -1, 73},
        {8, 30, 5, 50, 20, -1, 73},
        {7, 30, 5, 50, 20, -1, 69},
        {9, 30, 5, 50, 20, -1, 69},
        {19, 30, 5, 50, 20, -1, 69},
        {10, 30, 5, 50, 20, 20, 81},  // 40 + 20 counted once
        // the swing bands at their edges (genre 0: 175 over 3 before the swing)
        {0, 95, 5, 50, 86, -1, 65},
        {0, 150, 5, 50, 85, -1, 43},
        {0, 91, 5, 50, 86, -1, 66},
        {0, 94, 5, 50, 85, -1, 47},
        {0, 84, 5, 50, 76, -1, 68},
        {0, 90, 5, 50, 75, -1, 50},
        {0, 76, 5, 50, 66, -1, 71},
        {0, 83, 5, 50, 65, -1, 53},
        {0, 63, 5, 50, 56, -1, 75},
        {0, 75, 5, 50, 55, -1, 53},
        {0, 48, 5, 50, 36, -1, 81},
        {0, 62, 5, 50, 35, -1, 57},
        {0, 35, 5, 50, 26, -1, 85},
        {0, 47, 5, 50, 25, -1, 57},
        {0, 34, 5, 50, 16, -1, 88},
        {0, 0, 5, 50, 15, -1, 57},
        {0, 151, 5, 50, 16, -1, 88},  // outside every band
        // the game's difficulty bonus
        {0, 30, 1, 50, 20, -1, 96},
        {0, 30, 2, 50, 20, -1, 93},
        {0, 30, 3, 50, 20, -1, 91},
        {0, 30, 4, 50, 20, -1, 90},
        {0, 30, 6, 50, 20, -1, 88},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("genre " + std::to_string(c.genre) + " diff " + std::to_string(c.roleDiff) +
                     " game " + std::to_string(c.gameDiff));
        ResetTalentTables();
        Players[kStudio] = PlayerRec();
        Role(c.genre, c.roleDiff);
        CurGame.Difficulty = c.gameDiff;
        std::vector<float> draws;
        if (c.genreDraw >= 0) draws.push_back(Whole(c.genreDraw, 60));
        draws.push_back(D100(c.luck));
        draws.push_back(Whole(c.swing, 100));
        if (c.roleDiff > 75) draws.push_back(Whole(0, 500));  // no surprise
        ScriptRandomDraws(draws);
        const long long before = RandomDrawCount();
        RateAuditionFit();
        EXPECT_EQ(RandomDrawCount() - before, static_cast<long long>(draws.size()));
        EXPECT_EQ(Result(1), c.result);
        EXPECT_EQ(AuditionResults[kStudio].TalentIds[Cell(1)], 640);
    }
}

TEST_F(Audition, ClampsAndTheSurpriseOfDemandingRoles) {
    // talent all 100, role difficulty, luck, swing, surprise draws (t and its number), result
    struct Case {
        const char* what;
        int attrs, roleDiff, luck, swing;
        std::vector<float> surprise;
        int result;
    } cases[] = {
        {"above 100 filed as 100", 100, 30, 100, 20, {}, 100},
        {"below 1 filed as 1", 0, 95, 1, 0, {Whole(0, 500)}, 1},
        {"difficulty 75: no surprise", 50, 75, 50, 56, {Whole(45, 500)}, 75},
        {"difficulty 76: a poor result", 50, 76, 50, 66, {Whole(45, 500), Whole(5, 20)}, 19},
        {"the last poor value", 50, 76, 50, 66, {Whole(350, 500), Whole(19, 20)}, 33},
        {"a result of 18", 50, 76, 50, 66, {Whole(492, 500)}, 18},
        {"between the runs", 50, 76, 50, 66, {Whole(44, 500)}, 71},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetTalentTables();
        Players[kStudio] = PlayerRec();
        Role(0, c.roleDiff);
        CurTalent.TalentRating = CurTalent.TakesDirectionRating = c.attrs;
        std::vector<float> draws{D100(c.luck), Whole(c.swing, 100)};
        draws.insert(draws.end(), c.surprise.begin(), c.surprise.end());
        ScriptRandomDraws(draws);
        RateAuditionFit();
        EXPECT_EQ(Result(1), c.result);
    }
}

TEST_F(Audition, CountedAndFreeAuditionsAndTheFullRole) {
    // human, ScratchCyB, OptValue60, counted against the turn
    struct Case {
        bool human;
        int scratch, option;
        int counted;
    } cases[] = {
        {true, 0, 60, 1},
        {false, 0, 60, 0},                 // a computer studio
        {true, kAutoCastAudition, 60, 0},  // automatic casting
        {true, 0, 0, 0},                   // no audition limit
    };
    Role(1, 30);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.human) + " " + std::to_string(c.scratch));
        Players[kStudio] = PlayerRec();
        Players[kStudio].TalentsDiscovered = 4;
        CurGame.HumanFlags[kStudio] = c.human;
        ScratchCyB = Money(c.scratch);
        CurGame.OptValue60 = static_cast<std::int16_t>(c.option);
        RateAuditionFit();
        EXPECT_EQ(Players[kStudio].TalentsDiscovered, 4 + c.counted);
        EXPECT_EQ(Used(), 1);
    }

    // The 15th audition fills entry 15; a 16th files, counts and draws nothing.
    ResetTalentTables();
    ScratchCyB = Money();
    CurGame.HumanFlags[kStudio] = true;
    CurGame.OptValue60 = 60;
    Players[kStudio] = PlayerRec();
    Players[kStudio].CastingCounts(kSlot, kRole) = 14;
    RateAuditionFit();
    EXPECT_EQ(Used(), 15);
    EXPECT_EQ(AuditionResults[kStudio].TalentIds[Cell(15)], 640);
    EXPECT_GT(Result(15), 0);
    const AuditionResultsRec before = AuditionResults[kStudio];
    const long long draws = RandomDrawCount();
    CurTalent.GameDbIndex = 641;
    RateAuditionFit();  // regression: a 16th audition overwrote the result and mark blocks
    EXPECT_EQ(Used(), 15);
    EXPECT_EQ(Players[kStudio].TalentsDiscovered, 1);
    EXPECT_EQ(RandomDrawCount(), draws);
    EXPECT_EQ(std::memcmp(&before, &AuditionResults[kStudio], sizeof before), 0);
}

TEST_F(Audition, TheFiledEntryStartsWithoutADecision) {
    // regression: a refusal mark drawn into the free entry made the auditioned talent
    // "Not Interested"
    Role(2, 30);
    AuditionResults[kStudio].TalentIds[Cell(1)] = 700;
    AuditionResults[kStudio].Marks[Cell(1)] = 128;
    RateAuditionFit();
    EXPECT_EQ(AuditionResults[kStudio].TalentIds[Cell(1)], 640);
    EXPECT_EQ(AuditionResults[kStudio].Marks[Cell(1)], 0);
}

TEST_F(Audition, EntriesAndResultsOfTheCurrentTalent) {
    AuditionListRec& list = AuditionList[kStudio];
    list.TalentIds[Cell(4)] = 640;
    list.TalentIds[AuditionResultsRec::Cell(1, kRole, kSlot + 1)] = 640;  // another slot
    for (int e = 1; e <= 15; ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(IsTalentInAuditionEntry(e), e == 4 ? -1 : 0);
    }
    CurTalent.GameDbIndex = 0;  // an empty entry holds nobody
    EXPECT_EQ(IsTalentInAuditionEntry(1), 0);
    CurTalent.GameDbIndex = 640;

    AuditionResultsRec& table = AuditionResults[kStudio];
    EXPECT_EQ(FindTalentAuditionResult(), 0);
    // role 1: entry 2 without a result, entry 5 with 44, entry 7 with 90 -> 44
    table.TalentIds[AuditionResultsRec::Cell(2, 1, kSlot)] = 640;
    table.TalentIds[AuditionResultsRec::Cell(5, 1, kSlot)] = 640;
    table.Ratings[AuditionResultsRec::Cell(5, 1, kSlot)] = 44;
    table.TalentIds[AuditionResultsRec::Cell(7, 1, kSlot)] = 640;
    table.Ratings[AuditionResultsRec::Cell(7, 1, kSlot)] = 90;
    // role 12: another talent's result; role 6: in another slot
    table.TalentIds[AuditionResultsRec::Cell(1, 12, kSlot)] = 641;
    table.Ratings[AuditionResultsRec::Cell(1, 12, kSlot)] = 70;
    table.TalentIds[AuditionResultsRec::Cell(1, 6, kSlot + 1)] = 640;
    table.Ratings[AuditionResultsRec::Cell(1, 6, kSlot + 1)] = 70;
    table.CurrentResults[9] = 33;  // left from another talent
    EXPECT_EQ(FindTalentAuditionResult(), -1);
    for (int r = 1; r <= 12; ++r) {
        SCOPED_TRACE(r);
        EXPECT_EQ(table.CurrentResults[r], r == 1 ? 44 : 0);
    }
}

TEST_F(Audition, RequirementProfileAgainstARoleRequirements) {
    // profile of talent 12: 50 in bytes 1-9, small roles 1, nudity 0
    for (int k = 1; k <= 9; ++k) TalentStatus2.TalentRatings(k, 12) = 50;
    TalentStatus2.TalentRatings(10, 12) = 1;
    TalentStatus2.TalentRatings(11, 12) = 0;
    // the changed requirement (k, value) on a list of minimums 40 and 1, 0; result
    struct Case {
        int k, value, result;
    } cases[] = {
        {5, 50, -1},  // equal passes
        {5, 51, 0},  {1, 51, 0}, {9, 51, 0},
        {9, 0, -1},  {10, 0, 0},  // a performer who takes small roles fails a requirement of 0
        {11, 1, 0},               // nudity must match exactly
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.k) + "=" + std::to_string(c.value));
        RoleRequirementList req;
        for (int k = 1; k <= 9; ++k) req[k] = 40;
        req[10] = 1;
        req[11] = 0;
        req[c.k] = static_cast<std::int16_t>(c.value);
        std::int16_t result = 5;
        const std::int16_t id = 12;
        MeetsRoleRequirements(id, req, result);
        EXPECT_EQ(result, c.result);
    }
    // A director (bytes 10 and 11 are 0) passes only with requirements 10 and 11 of 0.
    RoleRequirementList req;
    std::int16_t result = 0;
    const std::int16_t director = 1900;
    MeetsRoleRequirements(director, req, result);
    EXPECT_EQ(result, -1);
    req[10] = 1;
    MeetsRoleRequirements(director, req, result);
    EXPECT_EQ(result, 0);
}

}  // namespace
}  // namespace velmora
