// A production-deal holder's project, and the source of a pitch.
#include "deals/deal_source_buy.h"

#include <algorithm>
#include <initializer_list>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "deals/deal_holder_hire.h"
#include "projects/project_budget.h"
#include "projects/project_costs.h"
#include "projects/project_schedule.h"
#include "rivals/rival_scratch.h"
#include "setup/dice.h"
#include "setup/random_whole.h"
#include "sources/source_purchase.h"
#include "sources/source_rating.h"
#include "sources/source_sheet.h"
#include "sources/tweak_screenplay.h"

namespace velmora {

// Finds a story source on the market that suits a talent's strongest genre, then either returns
// its title for a pitch or turns it into a greenlit project for a production-deal holder.
// DealSourceBuy chooses between the two by CurScreen and turns a random draw into a source kind.
// TakeSource then reserves a match and leaves it loaded in CurSource, from which MakeDealProject
// charges the talent's subsidy and fills CurProject. The outcome is reported in EventFlag: -1 for
// success, 0 for nothing done.
std::vector<DealSourceBuyCall> DealSourceBuyCalls;

namespace {

constexpr int kDealCheckScreen = 115;
constexpr int kPitchScreen = 121;
constexpr int kDealProjectStatus = 101;
constexpr int kAttempts = 5;
constexpr long long kFirstSubsidy = 3000000;

enum class Strongest { Action, Comedy, Drama };

bool InList(int v, std::initializer_list<int> list) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// The talent's strongest genre by his category's ratings: Comedy or Drama only when strictly
// above the best before, so ties (and all three at 0) go to the earlier genre.
Strongest StrongestGenre(const TalentRec& t, int category) {
    int action = t.ActionRating, comedy = t.ComedyRating, drama = t.DramaRating;
    if (category == CatProducer || category == CatDirector) {
        const auto& a = category == CatProducer ? t.ProducerAttrs : t.DirectorAttrs;
        // Producers and directors are judged by entries 1 to 3 of their own attributes instead of
        // the acting ratings.
        action = a[1];
        comedy = a[2];
        drama = a[3];
    }
    Strongest s = Strongest::Action;
    // With ratings 60, 60 and 70, Comedy fails the strict test, best stays 60 and Drama wins.
    int best = action;
    if (comedy > best) {
        s = Strongest::Comedy;
        best = comedy;
    }
    if (drama > best) s = Strongest::Drama;
    return s;
}

// The lists overlap, so a genre can suit several talents: 5 is in all three, 8 in Action and
// Drama, 19 in Comedy and Drama.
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

// The source kind searched for a draw r (1-100) and the strongest genre.
int KindFor(Strongest s, int r) {
    // Rows are bands of ten draws and columns follow the order of Strongest, so reordering that
    // enum would change the kinds. A draw of 25 for Drama reads row 2, column 2 and gives kind 10;
    // draws above 40 give kind 1.
    static constexpr int kBands[4][3] = {{2, 5, 13}, {4, 11, 8}, {7, 12, 10}, {3, 1, 1}};
    if (r < 1 || r > 40) return 1;
    return kBands[(r - 1) / 10][static_cast<int>(s)];
}

// Where each kind's sources lie in the game source database, and how many positions are
// scanned (kinds 6 and 9 are never chosen).
struct KindPlace {
    // A record number is the offset plus a position counted from 1, so position 5 of kind 4 is
    // record 225.
    int offset, positions;
};
KindPlace PlaceOf(int kind) {
    switch (kind) {
        case 1: return {0, 150};
        case 2: return {150, 250};
        case 3: return {200, 20};
        case 4: return {220, 30};
        case 5: return {250, 50};
        case 7: return {320, 20};
        case 8: return {340, 30};
        case 10: return {390, 30};
        case 11: return {420, 200};
        case 12: return {620, 250};
        case 13: return {870, 250};
        // Zero positions mean the scan loop does not run for a kind without a place.
        default: return {0, 0};
    }
}

// Scans the kind's pool positions from the highest down for the first source on offer that
// suits the talent; takes it off the market and returns its record number (0 none).
int TakeSource(int kind, Strongest strongest, int category, bool pitch) {
    const KindPlace place = PlaceOf(kind);
    for (int pos = std::min(place.positions, 250); pos >= 1; --pos) {
        ErrLoop1 = pos;
        if (AgentSystem.PoolSlotTaken(kind, pos) != Flag::True) continue;
        const int record = place.offset + pos;
        ReadGameSourceRec(record);
        // On this screen the scratch fields follow each source read, before it is tested. An empty
        // subsidy is filled here too, because a balance of zero would fail the price test below.
        if (CurScreen == kDealCheckScreen) {
            AIScratch.DealSource = static_cast<std::int16_t>(record);
            AIScratch.DealIndex = static_cast<std::int16_t>(pos);
            AIScratch.DealMode = static_cast<std::int16_t>(kind);
            if (CurTalent.DealRemainingSubsidy == Money()) {
                CurTalent.DealRemainingSubsidy = Money(kFirstSubsidy);
                for (int c = 1; c <= 3; ++c) CurTalent.DealAnnualSubsidy[c] = Money(kFirstSubsidy);
            }
        }
        // The price must be strictly below the balance, so a source costing 3,000,000 is passed
        // over when exactly 3,000,000 is left. A pitch skips both the price and the story type.
        const bool affordable =
            pitch || (CurSource.StoryType == 1 && CurSource.Price < CurTalent.DealRemainingSubsidy);
        if (!affordable || !GenreSuits(strongest, CurSource.Genre)) continue;
        // Actors need a first role of kind 1 and actresses one of kind 2; producers and directors
        // take either.
        if (category == CatActor && CurSource.RoleTalentKind[1] != 1) continue;
        if (category == CatActress && CurSource.RoleTalentKind[1] != 2) continue;
        AgentSystem.PoolSlotTaken(kind, pos) = Flag::False;
        return record;
    }
    return 0;
}

// Builds the studio's deal project on source `record` for the deal holder in CurTalent.
// Returns false when the studio had no slot left for it.
bool MakeDealProject(int record, int slot, int category) {
    ProjectRec& p = CurProject;
    ErrCallLine = 11;
    CurTalent.DealRemainingSubsidy -= CurSource.Price;
    WriteTalentRec();
    // Kept apart so that DealAmount gets the price whatever the calls below leave in CurSource.
    const Money price = CurSource.Price;

    ErrCallLine = 12;
    LoadSourceIntoProject(record);
    // Cleared first, so that an index from 1 to 30 afterwards shows that the project really got a
    // slot.
    CurProject.ProjectIdx = 0;
    StartProjectFromSource();
    if (p.ProjectIdx < 1 || p.ProjectIdx > 30) return false;
    TweakScreenplay();

    ErrCallLine = 13;
    for (int k = 3; k <= 7; ++k) p.StoryLevels[k] = static_cast<std::uint8_t>(Roll2To5());
    // The subsidy has already paid for the source, so the project starts with no source cost and
    // keeps the price in DealAmount only.
    p.SourceCost = Money();
    p.CostToDate = Money();
    p.DealAmount = price;
    // The 1 is meant for RateSource alone and is cleared straight after, so later users of this
    // shared register do not see it.
    ScratchCyE = Money(1);
    RateSource();
    ScratchCyE = Money();

    ErrCallLine = 14;
    p.OnLocation = true;
    RecalcProjectBudget();
    ScheduleProjectPhases();
    RecalcProjectReleaseCosts();

    ErrCallLine = 15;
    p.WriterValue = 0;
    p.ScriptDone = true;
    p.Status = kDealProjectStatus;
    p.ProductionDeal = true;
    p.Greenlight = true;
    // Despite their names, DealValue holds the talent's database index and DealKind the deal slot
    // number.
    p.DealValue = CurTalent.GameDbIndex;
    p.DealKind = static_cast<std::uint8_t>(slot);

    ErrCallLine = 16;
    // The draw comes before the test, so a project uses up one random number even when its writer
    // is already credited.
    const int w = RandomWholeBelow(300) + 1;
    if (p.WritingCredit.trimmed().empty()) p.WritingCredit = WriterNames.Names[w];

    ErrCallLine = 17;
    const int age = GetTalentByte();
    p.RoleAge[1] = age;
    // An actor of 40 gets a partner of 35, but one of 27 gets 32; for other categories the second
    // role is five years older.
    p.RoleAge[2] = (age > 27 && category == CatActor) ? age - 5 : p.RoleAge[1] + 5;
    // The second role takes the opposite kind to the first; any other first kind leaves it
    // unchanged.
    if (p.RoleTalentKind[1] == 2)
        p.RoleTalentKind[2] = 1;
    else if (p.RoleTalentKind[1] == 1)
        p.RoleTalentKind[2] = 2;

    ErrCallLine = 18;
    if (CurGame.HumanFlags[CurPlayer] == Flag::True) {
        std::int16_t dealSlot = static_cast<std::int16_t>(slot);
        TalentHiredDealSource(dealSlot);
    }
    ErrCallLine = 19;
    // Written last so that everything set above is saved with the project.
    WriteProjectRec(p.ProjectIdx);
    return true;
}

}  // namespace

void DealSourceBuy(std::int16_t& slot) try {
    // Logged before the checks, so calls that end without a purchase are recorded as well.
    if (CurScreen != kPitchScreen) DealSourceBuyCalls.push_back({CurPlayer, slot, CurScreen});
    ErrorGuard guard("Deal Source Buy");
    ErrPlayer = CurPlayer;
    // Cleared before the first early return, so the caller reads 0 from any call that stops short.
    EventFlag = 0;
    if (CurPlayer < 1 || CurPlayer > 10) return;
    const PlayerRec& studio = Players[CurPlayer];
    // A studio with 28 slots in use may still go on; 29 stops it.
    if (studio.StudioCash < Money(kDealSourceCash) || studio.SlotsInUse > 28) return;

    ErrCallLine = 2;
    const bool pitch = CurScreen == kPitchScreen;
    int category = 0;
    if (pitch) {
        category = UserChoice;  // the pitching talent is CurTalent, read by the caller
    } else {
        if (slot < 1 || slot > 18) return;
        category = studio.Deals.DealKind[slot];
        CurTalentId = studio.Deals.DealTalentId[slot];
        // A saved game's deal slot may hold any number: only a talent id is read.
        if (CurTalentId < 1 || CurTalentId > kTalentCount) return;
        ReadTalentRec();
    }
    ErrValue1 = CurTalentId;

    ErrCallLine = 3;
    const Strongest strongest = StrongestGenre(CurTalent, category);
    int r = Roll1To100();
    // Only computer-run studios try again; a pitch or a human player's studio gets the one rolled
    // draw.
    const bool retries = !pitch && CurGame.HumanFlags[CurPlayer] != Flag::True;
    // Indexed by attempt, with attempt 1 using the roll. The fixed draws walk through different
    // bands: for Comedy, 70, 5, 15 and 25 give kinds 1, 5, 11 and 12.
    static constexpr int kRetryDraws[kAttempts + 1] = {0, 0, 70, 5, 15, 25};
    for (int attempt = 1; attempt <= kAttempts; ++attempt) {
        ErrCallLine = 4;
        ErrLoop2 = attempt;
        if (attempt > 1) r = kRetryDraws[attempt];
        const int kind = pitch ? 1 : KindFor(strongest, r);
        ModeCode = kind;
        const int record = TakeSource(kind, strongest, category, pitch);
        if (record > 0) {
            // A pitch stops once the source is reserved: the title goes back in WorkText, and no
            // project is made or subsidy charged here.
            if (pitch) {
                EventFlag = -1;
                WorkText = CurSource.Title.str();
                return;
            }
            if (MakeDealProject(record, slot, category)) EventFlag = -1;
            return;
        }
        if (!retries) return;
    }
} catch (...) {
    GuardedProcedureFailed();
}

void ResetDealSourceBuyState() {
    DealSourceBuyCalls.clear();
}

}  // namespace velmora
