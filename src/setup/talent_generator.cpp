// The random talent generator shared by the talent databases, the new game and the monthly
// new talent.
#include "setup/talent_generator.h"

#include <cstdio>
#include <string>

#include "core/game_records.h"
#include "core/talent_file.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// Tier salaries in whole dollars: performers, then producers and directors.
constexpr long long kPerformerSalary[kSalaryTiers] = {
    25000000, 20000000, 18000000, 15000000, 13000000, 10000000, 8000000, 5000000, 3000000,
    2000000,  1000000,  800000,   600000,   500000,   400000,   200000,  100000,  50000};
// Indexed by tier - 1: tier 1 takes the first entry and tier 18 the last. The order must stay
// descending, because a lower tier number means better pay.
constexpr long long kMakerSalary[kSalaryTiers] = {
    5000000, 4000000, 3000000, 2000000, 1000000, 900000, 800000, 750000, 700000,
    600000,  550000,  500000,  400000,  350000,  300000, 250000, 200000, 100000};

bool SwitchOn(int n) {
    return CurGame.TalentGenerationFlags[n] == Flag::True;
}

// The start tier of a score: 1 for 90 and above, one tier lower for every five points
// less, 18 below 10.
int StartTierOf(int score) {
    // Both guards keep the result inside 1-18: without them a score of 95 would give tier 0 and a
    // score of 0 tier 19. Between them, 89 gives 18 - 84 / 5 = 2 and 10 gives 18 - 5 / 5 = 17.
    if (score >= 90) return 1;
    if (score < 10) return 18;
    return 18 - (score - 5) / 5;
}

// The Agent Rating drawn with the start tier.
int DrawAgentRating(int tier) {
    // The three best tiers draw from narrow high bands (80-99, 75-94, 70-89). The other tiers can
    // roll as low as 1, which GenerateTalentAttributes later raises to 10.
    switch (tier) {
        case 1:
            return 80 + Roll0To19();
        case 2:
            return 75 + Roll0To19();
        case 3:
            return 70 + Roll0To19();
        case 4:
        case 5:
        case 6:
            return Roll1To80();
        case 7:
        case 8:
        case 11:
        case 13:
        case 15:
        case 16:
            return Roll1To60();
        default:
            return Roll1To100();  // tiers 9, 10, 12, 14, 17, 18
    }
}

int PerformerPerDiem(int tier) {
    if (tier == 1) return 500000;
    if (tier == 2) return 300000;
    if (tier >= 3 && tier <= 5) return 50000;
    if (tier >= 6 && tier <= 10) return 25000;
    if (tier >= 11 && tier <= 14) return 20000;
    if (tier >= 15 && tier <= 16) return 10000;
    // Tiers 17 and 18 end here, and so does tier 0, a performer for whom no place was left.
    return 5000;
}

// The score: the ratings of the talent's own kind, weighted, summed and divided by 7.
int ScoreOf(const TalentRec& t, int kind) {
    // Stays 0 for a talent of no kind, which then counts as the lowest score.
    int sum = 0;
    if (kind == CatActor || kind == CatActress) {
        // Humility and composure count inverted, so a low rating raises the score. The weights add
        // up to 11, not 7, so the score is no average and can pass 100: nine ratings of 50 give
        // 550 / 7 = 78, which starts at tier 4.
        sum = t.ActionRating + t.ComedyRating + t.DramaRating + (100 - t.HumilityRating) +
              2 * t.SexAppealRating + 2 * t.ScreenPresenceRating + t.WorkEthicRating +
              (100 - t.ComposureRating) + t.TakesDirectionRating;
    } else if (kind == CatProducer || kind == CatDirector) {
        // Stored order: action, comedy, drama, authority, visionary, on time, on budget,
        // story sense, with SFX; a director's story sense counts twice.
        const auto& a = kind == CatProducer ? t.ProducerAttrs : t.DirectorAttrs;
        sum = a[1] + a[2] + a[3] + 2 * a[5] + 2 * a[4] + a[7] + a[6] +
              (kind == CatDirector ? 2 : 1) * a[8] + a[9];
    }
    return sum / 7;
}

// Nine ratings drawn in the order action, comedy, drama, visionary, authority, on time,
// on budget, story sense, with SFX, into their stored places.
void DrawMakerRatings(Array1<Byte, 9>& a) {
    // Visionary (place 5) is rolled before authority (place 4). Sorting this list would hand the
    // same two rolls to the opposite ratings.
    constexpr int kDrawOrder[9] = {1, 2, 3, 5, 4, 6, 7, 8, 9};
    for (int place : kDrawOrder) a[place] = Roll1To100();
}

// Does Nudity of a performer by age and a 1-200 draw.
bool DrawsNudity(int age, int d) {
    if (age >= 1 && age <= 17) return false;
    // With even rolls the chances are 180 in 200 here, then 110 in 200 up to 40, 35 in 200 up to
    // 50 and 19 in 200 for the rest.
    if (age >= 18 && age <= 35) return d > 20;
    if (age >= 36 && age <= 40) return d > 90;
    if (age >= 41 && age <= 50) return d > 165;
    return d < 20;  // above 50, or no age
}

// The salary block of switch 1: start tier and Agent Rating, placement, stardom, points,
// pay-or-play, per diem and the other jobs' salaries.
void DrawSalaryBlock(TalentRec& t, int kind, int score, TierPlaces& TierRemaining,
                     const TierSalaries& TierSalary) {
    const int start = StartTierOf(score);
    // Drawn from the start tier, not from the tier found below, so a talent pushed down by full
    // tiers keeps the Agent Rating range of its score.
    t.AgentRating = DrawAgentRating(start);
    if (kind < CatActor || kind > CatDirector) return;
    const bool performer = kind == CatActor || kind == CatActress;

    // The search only goes down the table. A score of 89 starts at tier 2; if tiers 2 and 3 are
    // full, it takes a place in tier 4 and that tier's salary. The place is taken from the
    // caller's table, so earlier talent of the run affect later ones. When no tier is found, the
    // old salary stays.
    int tier = 0;  // none when every tier from the start on is full
    for (int k = start; k <= kSalaryTiers; ++k) {
        if (TierRemaining[k] > 0) {
            tier = k;
            --TierRemaining[k];
            break;
        }
    }
    if (tier != 0) {
        if (performer)
            t.SalaryAsTalent = TierSalary[tier];
        else if (kind == CatProducer)
            t.SalaryAsProducer = TierSalary[tier];
        else
            t.SalaryAsDirector = TierSalary[tier];
    }

    // Must come before the assignments below: the lower tiers set no points or pay-or-play, and a
    // redrawn record would otherwise keep its old ones.
    ClearPointsAndPayOrPlay(t);
    const bool top = tier == 1;
    const bool high = tier >= 2 && tier <= 4;
    if (performer) {
        if (top || high) {
            t.MovieStar = true;
            t.PointsAsTalent = top ? 20 : 10;
            t.PayOrPlayTalent = true;
        } else {
            // Outside tiers 1-4 stardom is luck, 50 values of the 200. Tiers 5-8 still get points,
            // but no pay-or-play.
            t.MovieStar = Roll1To200() > 150;
            if (tier >= 5 && tier <= 8) t.PointsAsTalent = 5;
        }
        t.PerDiemMonthly = PerformerPerDiem(tier);
        t.SalaryAsDirector = 100000;
        t.SalaryAsProducer = 100000;
    } else {
        t.MovieStar = false;
        if (top || high) {
            const int points = top ? 10 : 5;
            if (kind == CatProducer) {
                t.PointsAsProducer = points;
                t.PayOrPlayProducer = true;
            } else {
                t.PointsAsDirector = points;
                t.PayOrPlayDirector = true;
            }
        }
        t.PerDiemMonthly = 5000;
        t.SalaryAsTalent = 50000;
        if (kind == CatProducer)
            t.SalaryAsDirector = 100000;
        else
            t.SalaryAsProducer = 100000;
    }
}

}  // namespace

int TalentKindOfIndex(int gameDbIndex) {
    if (gameDbIndex < 1 || gameDbIndex > kTalentCount) return 0;
    // The - 1 keeps the last index of each kind in its own block: 600 gives 599 / 600 + 1 = 1, and
    // 601 gives 2.
    return (gameDbIndex - 1) / kTalentPerCategory + 1;
}

// Call once before a run and pass the same tables to each GenerateTalentAttributes call, which
// uses up the places. Tier 18 gets as many places as a kind has talent, so a run over one kind
// finds a place for everyone.
void SetTalentSalaryTiers(int kind, TierPlaces& TierRemaining, TierSalaries& TierSalary) {
    if (kind < CatActor || kind > CatDirector) return;
    const bool performer = kind == CatActor || kind == CatActress;
    for (int t = 1; t <= kSalaryTiers; ++t) {
        TierRemaining[t] = t == kSalaryTiers ? 600 : CurGame.TierCounts(kind, t).get();
        TierSalary[t] = Money(performer ? kPerformerSalary[t - 1] : kMakerSalary[t - 1]);
    }
}

void SetRandomTalentIdCode() {
    std::string code;
    for (int g = 0; g < 4; ++g) {
        char group[8];
        // Zero padding keeps each group three digits wide, so 7 becomes 007 and the code stays
        // twelve long.
        std::snprintf(group, sizeof group, "%03d", RandomWholeBelow(999));
        code += group;
    }
    CurTalent.UniqueIdx = code;
}

void ClearPointsAndPayOrPlay(TalentRec& t) {
    t.PointsAsTalent = 0;
    t.PointsAsDirector = 0;
    t.PointsAsProducer = 0;
    t.PointsAsWriter = 0;
    t.PayOrPlayTalent = false;
    t.PayOrPlayDirector = false;
    t.PayOrPlayProducer = false;
    t.PayOrPlayWriter = false;
}

// The order matters: ratings are drawn first, the score is built from them, the score places the
// salary, and the salary and Agent Rating steer the later draws. For a player-made record that is
// left early, the film counts, talent rating, LookingFor and FinalCutFlag have already been reset.
void GenerateTalentAttributes(TierPlaces& TierRemaining, const TierSalaries& TierSalary) {
    TalentRec& t = CurTalent;
    t.TotalFilms = 0;
    for (auto& films : t.StudioFilms) films = 0;
    int rating = Roll1To80() + 20;
    // The roll gives 21-100, and only 100 is changed, to 98; 99 stays.
    if (rating > 99) rating = 98;
    t.TalentRating = rating;
    t.LookingFor = 0;
    t.FinalCutFlag = 0;
    // A record the player made keeps its make-up unless switch 16 lets it be redrawn.
    if (t.PlayerDefined == Flag::True && !SwitchOn(16)) return;

    const int kind = TalentKindOfIndex(t.GameDbIndex);
    const bool performer = kind == CatActor || kind == CatActress;

    // The order is tied to the switch numbers: switch s redraws entry s - 2, so switch 2 is action
    // and switch 10 takes direction. Producers and directors get these ratings too. A rating whose
    // switch is off keeps its value and still counts in the score.
    Byte* performerRatings[9] = {&t.ActionRating,    &t.ComedyRating,    &t.DramaRating,
                                 &t.HumilityRating,  &t.SexAppealRating, &t.ScreenPresenceRating,
                                 &t.WorkEthicRating, &t.ComposureRating, &t.TakesDirectionRating};
    for (int s = 2; s <= 10; ++s)
        if (SwitchOn(s)) *performerRatings[s - 2] = Roll1To100();

    // Producers and directors are set to false even with switch 11 off; performers then keep their
    // old value.
    if (t.GameDbIndex > 1200) {
        t.DoesNudity = false;
    } else if (SwitchOn(11)) {
        t.DoesNudity = DrawsNudity(t.Age, Roll1To200());
    }

    if (kind != 0) {
        t.HasActed = performer;
        t.HasProduced = kind == CatProducer;
        t.HasDirected = kind == CatDirector;
        t.HasWritten = false;
    }

    // Both sets are drawn for every kind, and before ScoreOf, which reads the one that matches the
    // kind.
    if (SwitchOn(13)) DrawMakerRatings(t.DirectorAttrs);
    if (SwitchOn(14)) DrawMakerRatings(t.ProducerAttrs);

    const int score = ScoreOf(t, kind);
    if (SwitchOn(1)) DrawSalaryBlock(t, kind, score, TierRemaining, TierSalary);

    // A score of 25 or less decides it without a roll; the others have 20 values in 100.
    if (SwitchOn(12)) t.TakesSmallRoles = score <= 25 || Roll1To100() > 80;

    for (auto& n : t.AwardNoms) n = 0;
    for (auto& n : t.AwardWins) n = 0;
    t.ProductionCo = "";
    t.PublicDevotion = Roll1To5();
    // Copied after the salary block, so a new talent's last salary equals the one just drawn.
    t.LastSalaryTalent = t.SalaryAsTalent;
    t.LastSalaryDirector = t.SalaryAsDirector;
    t.LastSalaryProducer = t.SalaryAsProducer;
    t.LastSalaryWriter = t.SalaryAsWriter;
    t.Popularity = Roll1To100();

    for (int f = 1; f <= 3; ++f) {
        t.LastMovie[f] = "";
        t.LastGross[f] = Money();
        t.LastFilmAmountB[f] = Money();
        t.LastFilmAmountC[f] = Money();
        t.LastStudio[f] = 0;
        t.Reserved739[f] = 0;
        t.Reserved742[f] = 0;
    }

    // Applied with switch 1 off as well, so a kept rating is also brought into 10-100 before the
    // agent is chosen.
    if (t.AgentRating < 10) t.AgentRating = 10;
    if (t.AgentRating > 100) t.AgentRating = 100;
    const int agentRating = t.AgentRating;
    // Agents are picked from five blocks of twenty by rating: 60 gives 61 plus 0-19, so agent
    // 61-80, while 75 and above gives 81-100.
    int firstAgent = 1;
    if (agentRating >= 75)
        firstAgent = 81;
    else if (agentRating >= 55)
        firstAgent = 61;
    else if (agentRating >= 35)
        firstAgent = 41;
    else if (agentRating >= 15)
        firstAgent = 21;
    t.AgentIdx = firstAgent + Roll0To19();

    t.DirectorSecretRating = Roll1To100() > 80 ? Flag::True : Flag::False;

    if (performer) {
        // Reads the salary as it now stands, newly placed or kept. In the performer table tiers
        // 1-4 reach 15 million and draw 80-99, tiers 5 and 6 draw 60-99, and the rest 1-100.
        const Money salary = t.SalaryAsTalent;
        if (salary >= Money(15000000))
            t.PersonalByte1 = 80 + Roll0To19();
        else if (salary >= Money(10000000))
            t.PersonalByte1 = 60 + static_cast<int>(Roll0To39());
        else
            t.PersonalByte1 = Roll1To100();
    } else if (kind != 0) {
        t.PersonalByte1 = 60 + static_cast<int>(Roll0To39());
    }

    // The history is emptied whatever the switches say, so this must not run on a talent whose
    // past films should be kept.
    for (auto& w : t.HistoryWords) w = 0;
    for (auto& b : t.HistoryBytes) b = 0;
    for (auto& m : t.HistoryAmounts) m = Money();
    t.LastFilmYear = 0;
    for (auto& w : t.HistoryWords2) w = 0;
    for (auto& text : t.HistoryTexts) text = "";
}

}  // namespace velmora
