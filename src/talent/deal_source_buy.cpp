// A production-deal holder's project, and the source of a pitch.
#include "talent/deal_source_buy.h"

#include <algorithm>
#include <initializer_list>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "production/source_rating.h"

namespace velmora {

// Finds a screenplay for a talent's pitch meeting, or just logs the call when another screen is
// current. On the pitch screen the talent's ratings give a strongest genre, and the market is
// searched for a source that suits it. The outcome travels through shared registers: CurTalent and
// UserChoice go in, while EventFlag, ModeCode, CurSource and WorkText come out. Callers should
// test EventFlag first, since ModeCode and CurSource may change even when nothing is found.
std::vector<DealSourceBuyCall> DealSourceBuyCalls;

namespace {

constexpr int kPitchScreen = 121;
constexpr int kScreenplayKind = 1;
constexpr int kScreenplayPositions = 150;  // kind 1 holds the first 150 records of the pool

enum class Strongest { Action, Comedy, Drama };

bool InList(int v, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The talent's strongest genre: Comedy or Drama only when strictly above the best before.
Strongest StrongestGenre(const TalentRec& t) {
    int action = t.ActionRating, comedy = t.ComedyRating, drama = t.DramaRating;
    // Producers and directors are judged by elements 1-3 of their own attributes instead of the
    // acting ratings.
    if (t.Category == CatProducer || t.Category == CatDirector) {
        const auto& a = t.Category == CatProducer ? t.ProducerAttrs : t.DirectorAttrs;
        action = a[1];
        comedy = a[2];
        drama = a[3];
    }
    Strongest s = Strongest::Action;
    int best = action;
    // Ties keep the earlier genre: 70/70/70 stays Action, and 60/80/80 gives Comedy because drama
    // does not exceed 80.
    if (comedy > best) {
        s = Strongest::Comedy;
        best = comedy;
    }
    if (drama > best) s = Strongest::Drama;
    return s;
}

// The lists overlap on purpose of matching: genre 5 suits all three strengths, 8 suits Action and
// Drama, and 19 suits Comedy and Drama.
bool GenreSuits(Strongest s, int genre) {
    switch (s) {
        case Strongest::Action:
            return InList(genre, {1, 2, 5, 8, 12, 35, 39, 42, 49, 50, 62, 65, 70});
        case Strongest::Comedy:
            return InList(genre, {5, 7, 17, 19, 21, 33, 47, 58, 81});
        case Strongest::Drama:
            return InList(genre, {3,  4,  5,  8,  9,  10, 11, 13, 14, 15, 19, 22,
                                  24, 25, 27, 32, 34, 37, 46, 57, 71, 73, 75, 82});
    }
    return false;
}

// The pitch's source: the market's screenplays from the last position down.
void FindPitchSource() {
    const int kind = UserChoice;
    const Strongest strongest = StrongestGenre(CurTalent);
    ModeCode = kScreenplayKind;
    for (int pos = kScreenplayPositions; pos >= 1; --pos) {
        ErrLoop1 = pos;
        // True here marks a position that can be offered; any other value is passed over before
        // the record is read.
        if (AgentSystem.PoolSlotTaken(kScreenplayKind, pos) != Flag::True) continue;
        ReadGameSourceRec(pos);
        if (!GenreSuits(strongest, CurSource.Genre)) continue;
        // The lead's gender is tested just for actors and actresses; for other kinds the genre
        // alone decides.
        if (kind == CatActor && CurSource.RoleTalentKind[1] != 1) continue;
        if (kind == CatActress && CurSource.RoleTalentKind[1] != 2) continue;
        // Clearing the flag takes the screenplay off the market, so a later search passes over
        // this position.
        AgentSystem.PoolSlotTaken(kScreenplayKind, pos) = Flag::False;
        RateSource();
        EventFlag = -1;
        WorkText = CurSource.Title.str();
        return;
    }
}

}  // namespace

void DealSourceBuy(std::int16_t& slot) {
    if (CurScreen != kPitchScreen) {
        DealSourceBuyCalls.push_back({CurPlayer, slot, CurScreen});
        return;
    }
    try {
        ErrorGuard guard("Deal Source Buy");
        ErrPlayer = CurPlayer;
        // Cleared before the checks, so a refusal or a search without a match leaves 0 for the
        // caller.
        EventFlag = 0;
        const PlayerRec& p = Players[CurPlayer];
        // Exactly kDealSourceCash is enough, and 28 slots in use still pass while 29 do not.
        if (p.StudioCash < Money(kDealSourceCash) || p.SlotsInUse > 28) return;
        ErrCallLine = 2;
        FindPitchSource();
    } catch (...) {
        GuardedProcedureFailed();
    }
}

void ResetDealSourceBuyState() {
    DealSourceBuyCalls.clear();
}

}  // namespace velmora
