// Auditions and role requirements.
#include "casting/auditions.h"

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// The genre terms of a role's genre code: the attributes added and how many terms they count.
void AddGenreTerms(int code, int& score, int& count) {
    const int action = CurTalent.ActionRating;
    const int comedy = CurTalent.ComedyRating;
    const int drama = CurTalent.DramaRating;
    // Code 14 becomes 4 and so counts action and comedy; codes outside 11-19 pass through
    // unchanged.
    const int base = (code >= 11 && code <= 19) ? code - 10 : code;  // voice-over forms
    switch (base) {
        case 1:
            score += action;
            count += 1;
            break;
        case 2:
            score += comedy;
            count += 1;
            break;
        case 3:
            score += drama;
            count += 1;
            break;
        case 4:
        case 6:
            score += action + comedy;
            count += 2;
            break;
        case 5:
        case 8:
            score += action + drama;
            count += 2;
            break;
        case 7:
        case 9:
            score += comedy + drama;
            count += 2;
            break;
        case 10:
            if (code == 10) {
                // This code uses none of the three genre ratings: a random amount on top of 40
                // takes their place as one term.
                score += 40 + RandomWholeBelow(60);
                count += 1;
            }
            break;
        default:
            // An unlisted code adds neither points nor a term, so the average rests on the other
            // terms alone.
            break;
    }
}

// The role-difficulty swing: above the band's draw the score rises, otherwise it falls.
int DifficultySwing(int difficulty, int draw) {
    struct Band {
        int from, to, above, rise, fall;
    };
    static constexpr Band kBands[] = {
        {95, 150, 85, 20, 44}, {91, 94, 85, 25, 34}, {84, 90, 75, 30, 24}, {76, 83, 65, 40, 14},
        {63, 75, 55, 50, 14},  {48, 62, 35, 70, 4},  {35, 47, 25, 80, 4},
    };
    // Used when no listed band holds the difficulty, for example below 35.
    Band band{0, 0, 15, 90, 4};
    for (const Band& b : kBands)
        if (difficulty >= b.from && difficulty <= b.to) band = b;
    // At difficulty 80 a draw of 66 gives +40, while 65 gives -14, as the draw must be above the
    // limit.
    return draw > band.above ? band.rise : -band.fall;
}

int DifficultyBonus(int difficulty) {
    switch (difficulty) {
        case 1:
            return 25;
        case 2:
            return 15;
        case 3:
            return 10;
        case 4:
            return 5;
        default:
            return 0;
    }
}

// Both ends of a run belong to it.
bool InRuns(int t, std::initializer_list<std::pair<int, int>> runs) {
    for (const auto& [from, to] : runs)
        if (t >= from && t <= to) return true;
    return false;
}

// A demanding role (difficulty above 75) can surprise: a poor result, or exactly 18.
int Surprise(int difficulty, int result) {
    if (difficulty <= 75) return result;
    // One draw serves both tests below, and their runs do not overlap, so at most one surprise
    // applies.
    const int t = RandomWholeBelow(500);
    if (InRuns(t, {{45, 52}, {85, 90}, {130, 141}, {223, 231}, {285, 300}, {345, 350}}))
        return 14 + RandomWholeBelow(20);
    if (InRuns(t, {{410, 415}, {452, 458}, {489, 492}})) return 18;
    return result;
}

}  // namespace

void RateAuditionFit() {
    PlayerRec& studio = Players[CurPlayer];
    // A reference, so the increment further down changes the studio's own count.
    Byte& used = studio.CastingCounts(CurSlot, CurRole);
    // Every entry of the role is taken: a further audition would overwrite the other tables.
    if (used >= kAuditionEntries) return;

    const int genre = CurProject.RoleDesc5[CurRole];
    const int difficulty = CurProject.RoleDesc6[CurRole];
    int score = CurTalent.TalentRating;
    int count = 1;
    AddGenreTerms(genre, score, count);
    score += CurTalent.TakesDirectionRating;
    count += 1;
    score += Roll1To100() + 25;
    count += 1;
    // The swing and the bonus join the sum without raising count, so they shift the average. Terms
    // of 60, 70, 50 and 70 make 250; a swing of +40 and a bonus of 10 make 300, and 300 / 4 gives
    // 75.
    score += DifficultySwing(difficulty, RandomWholeBelow(100));
    score += DifficultyBonus(CurGame.Difficulty);
    int result = score / count;
    if (result < 1) result = 1;
    if (result > 100) result = 100;
    // Runs after the clamp, so a surprise replaces the finished result instead of being averaged
    // in.
    result = Surprise(difficulty, result);

    // Counts only for a person's studio with the option on, and not while automatic casting has
    // its marker in ScratchCyB.
    if (CurGame.HumanFlags[CurPlayer] == Flag::True && ScratchCyB != Money(kAutoCastAudition) &&
        CurGame.OptValue60 != 0)
        studio.TalentsDiscovered += 1;

    // Must come before the cell is worked out: entries count from 1, so a count of 0 files into
    // entry 1 and a count of 14 into entry 15, the last.
    used += 1;
    AuditionResultsRec& table = AuditionResults[CurPlayer];
    const int cell = AuditionResultsRec::Cell(used, CurRole, CurSlot);
    table.TalentIds[cell] = CurTalent.GameDbIndex;
    table.Ratings[cell] = result;
    // A refusal mark drawn into this free entry belonged to no audition: the auditioned
    // talent starts with a clean entry.
    table.Marks[cell] = 0;
}

void MeetsRoleRequirements(const std::int16_t& id, const RoleRequirementList& requirements,
                           std::int16_t& result) {
    // Set first, so each early return below leaves the answer at 0.
    result = 0;
    for (int k = 1; k <= 9; ++k)
        if (TalentStatus2.TalentRatings(k, id) < requirements[k]) return;
    // An exact match, not a minimum: a talent with 1 here fails a requirement of 0.
    if (TalentStatus2.TalentRatings(10, id) != requirements[10]) return;
    if (TalentStatus2.TalentRatings(11, id) == requirements[11]) result = -1;
}

std::int16_t IsTalentInAuditionEntry(int e) {
    const int id = CurTalent.GameDbIndex;
    const int held =
        AuditionList[CurPlayer].TalentIds[AuditionResultsRec::Cell(e, CurRole, CurSlot)];
    // Without the test for 0, a current talent with index 0 would match an entry that holds 0.
    return (id != 0 && held == id) ? -1 : 0;
}

std::int16_t FindTalentAuditionResult() {
    AuditionResultsRec& table = AuditionResults[CurPlayer];
    const int id = CurTalent.GameDbIndex;
    std::int16_t found = 0;
    for (int r = 1; r <= 12; ++r) {
        // Cleared before the id test, so results of an earlier talent go even when the current
        // index is 0.
        table.CurrentResults[r] = 0;
        if (id == 0) continue;
        for (int e = 1; e <= kAuditionEntries; ++e) {
            const int cell = AuditionResultsRec::Cell(e, r, CurSlot);
            // An entry with the right id but a result of 0 does not end the search; a later entry
            // of the same role can still supply the result.
            if (table.TalentIds[cell] == id && table.Ratings[cell] > 0) {
                table.CurrentResults[r] = table.Ratings[cell];
                found = -1;
                // Leaves the entry loop only, so the remaining roles are still filled and the
                // lowest matching entry wins.
                break;
            }
        }
    }
    return found;
}

}  // namespace velmora
