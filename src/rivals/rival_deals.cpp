// The computer-run studios' production deals.
#include "rivals/rival_deals.h"

#include <array>

#include "agenda/agenda.h"
#include "core/error_trace.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/deal_offer.h"
#include "deals/deal_source_buy.h"
#include "deals/deal_terms.h"
#include "events/news_project_writers.h"
#include "rivals/rival_announcement.h"
#include "rivals/rival_project_setup.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_screenplay.h"
#include "rivals/rival_start_undo.h"
#include "rivals/rival_turn.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/dice.h"

namespace velmora {

RivalDealStepSet RivalDealSteps = DefaultRivalDealSteps();

namespace {

constexpr const char* kTitle = "AI Make Production Deal";
constexpr const char* kCallingTitle = "AI Make Prod Deal";
const Money kDealCash = Money(700000000);
const Money kDealStopCash = Money(800000000);
const Money kLeastSubsidy = Money(3000000);
constexpr int kMostProjects = 28;
constexpr int kHorizonMonths = 28;
constexpr int kBestRanks = 10;  // ranks below this are approached
constexpr int kDealTerms = 1;
constexpr int kDealYears = 3;
constexpr int kAskedColumn = 2;
constexpr std::int16_t kDealCheckItem = 91;
constexpr int kLeadRole = 1;
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kMale = 1;
constexpr int kFemale = 2;
// The deal project's plan: pre-production, production and post-production months.
constexpr std::array<int, 3> kDealPlan = {5, 4, 5};

// The d100 bands of the search table: the last draw of each row and what it searches.
struct SearchRow {
    int lastDraw;
    DealSearch search;
};
constexpr std::array<SearchRow, 13> kSearchRows = {{
    {10, {1, 1, 600}},
    {20, {1, 160, 600}},
    {30, {1, 81, 600}},
    {40, {1, 117, 600}},
    {50, {1, 53, 600}},
    {60, {2, 601, 1200}},
    {70, {2, 644, 1200}},
    {80, {2, 624, 1200}},
    {83, {3, 1201, 1800}},
    {86, {3, 1231, 1800}},
    {88, {3, 1221, 1800}},
    {90, {3, 1321, 1800}},
    {100, {4, 1801, 2400}},
}};

// CurProject made the empty deal project of the holder in bungalow `slot`, on its plan.
void PrepareDealProject(int holder, int slot) {
    ProjectRec& p = CurProject;
    p = ProjectRec();
    MarkCurProjectFresh();
    p.ProductionDeal = true;
    p.DealValue = holder;
    p.DealKind = slot;
    for (int phase = 1; phase <= 3; ++phase) p.PhaseMonths[phase] = kDealPlan[phase - 1];
    int total = 0;
    for (int months : kDealPlan) total += months;
    AIScratch.TotalMonths = total;
}

// The holder's jobs as his asked terms give them.
void NoteHolderJobs(const TalentRec& t) {
    AIScratch.HolderActs = t.DealAct[kAskedColumn];
    AIScratch.HolderDirects = t.DealDirect[kAskedColumn];
    AIScratch.HolderProduces = t.DealProduce[kAskedColumn];
}

// Looks in the candidate's schedule for a start that leaves him free for the whole plan.
void FitHolderStart() {
    SetTalentBankIndex();
    SetAITArrayValues();
    ErrProcName = kTitle;
}

// The film of the holder in bungalow `slot`: bought, set up, cast and judged; true when the
// caller's cash test follows (everything but a source purchase that bought nothing).
bool StartDealFilm(int slot, int holder) {
    // The deal is signed by now: the snapshot holds it, and the undo keeps it.
    RivalStartSnapshot snapshot;
    snapshot.KeepTalentRecord(holder);
    UserChoice = 0;
    ScratchCyC = Money();

    ErrCallLine = 131;
    ErrCallingSub = kCallingTitle;
    const std::int16_t screen = CurScreen;
    ScratchCyE = Money(kHireRivalTermsReady);
    CurScreen = kRivalDealScreen;
    EventFlag = 0;
    std::int16_t bungalow = static_cast<std::int16_t>(slot);
    if (RivalDealSteps.BuyDealSource) RivalDealSteps.BuyDealSource(bungalow);
    ErrProcName = kTitle;
    CurScreen = screen;
    ScratchCyE = Money();

    ErrCallLine = 132;
    ProjectRec& p = CurProject;
    const int projectSlot = p.ProjectIdx;
    if (EventFlag == 0 || projectSlot < 1 || projectSlot > kProjectSlots) {
        EventFlag = 0;
        snapshot.Undo(0);
        return false;
    }
    EventFlag = 0;

    ErrCallLine = 133;
    CurTalentId = holder;
    ReadTalentRec();
    p.RoleTalentKind[kLeadRole] = DealLeadGender(CurTalent.Gender, p.RoleTalentKind[2]);

    ErrCallLine = 134;
    const int total = p.PhaseMonths[1] + p.PhaseMonths[2] + p.PhaseMonths[3];
    AIScratch.TotalMonths = total;
    if (AIScratch.HolderDirects == Flag::True) p.RoleTalentId[kDirectorRole] = holder;
    if (AIScratch.HolderProduces == Flag::True) p.RoleTalentId[kProducerRole] = holder;
    if (AIScratch.HolderActs == Flag::True) p.RoleTalentId[kLeadRole] = holder;
    WriteProjectRec(projectSlot);

    // A holder with no free start for the plan gets no film: the set-up would have no month
    // to start it in. The start was fitted to the holder for the deal's plan; the film bought
    // has months of its own, for all of which he must be free, so it is fitted again to them.
    ErrCallLine = 135;
    if (AIScratch.StartFound == Flag::True) {
        AIScratch.CandidateId = static_cast<std::int16_t>(holder);
        AIScratch.RoleCode = 1;
        SetAITArrayValues();
        ErrProcName = kTitle;
    }
    bool fits = AIScratch.StartFound == Flag::True;
    if (fits) {
        ErrCallingSub = "Start Studio AI";
        AITweakScreenplay();
        ErrCallingSub = kCallingTitle;
        AIFinishSourceBuy();
        ErrProcName = kTitle;
        fits = AIScratch.Success == Flag::True;
    }

    ErrCallLine = 137;
    if (fits) {
        const int s = GetMonthsOutIndex(p.PhaseStartMonth[1], p.PhaseStartYear[1]);
        ErrValue1 = s;
        if (DealFilmPastHorizon(s, AIScratch.StartMonth, AIScratch.TotalMonths)) fits = false;
    }

    if (fits) {
        ErrCallLine = 2170;
        CurScreen = kRivalDealScreen;
        std::int16_t kind = p.SourceKind;
        AIWriteDFAndAgenda(kind);
        AITalentHired();
        ErrProcName = kTitle;
        ErrCallLine = 2174;
        WriteNewsCastInPlace();
        SetAgendaItem(kRivalProjectAgendaKind);
        PlayerRec& studio = Players[CurPlayer];
        if (studio.SourceBuysLeft > 0) studio.SourceBuysLeft = ToByte(studio.SourceBuysLeft - 1);
        ErrCallLine = 2176;
        return true;
    }

    ErrCallLine = 165;
    AIScratch.Success = Flag::False;
    ErrddIDX = Money(projectSlot);
    snapshot.Undo(projectSlot);
    ErrCallLine = 168;
    return true;
}

// The deal of bungalow `slot` with CurTalent of `category`: his terms written, the grant
// fixed, the deal put in force and announced.
void SignDeal(int slot, int category) {
    ErrCallLine = 11;
    RivalDealSteps.SetUpDeal(category);
    ErrProcName = kTitle;
    TalentRec& t = CurTalent;
    t.DealTerms[kAskedColumn] = kDealTerms;
    t.DealYears[kAskedColumn] = kDealYears;
    t.DealAnnualSubsidy[kAskedColumn] = DealSubsidy(t.DealAnnualSubsidy[kAskedColumn]);
    NoteHolderJobs(t);

    ErrCallLine = 12;
    CurItem = kDealCheckItem;
    ScratchCyC = Money(kDealBungalowMarker);
    UserChoice = slot;
    RivalDealSteps.AnnounceDeal();
    ErrProcName = kTitle;
    ErrCallLine = 13;
}

// New deals in bungalows 1 up to the difficulty.
void MakeNewDeals() {
    if (!RivalDealSteps.SetUpDeal || !RivalDealSteps.AnnounceDeal) return;
    const PlayerRec& studio = Players[CurPlayer];
    for (int k = 1; k <= CurGame.Difficulty && k <= 6; ++k) {
        ErrLoop1 = k;
        ErrCallLine = 2;
        if (!DealGatesOpen(studio)) return;
        if (studio.Deals.DealTalentId[k] != 0) continue;

        ErrCallLine = 3;
        ResetAIScratchRec();
        const DealSearch search = DealSearchOfDraw(Roll1To100());
        AIScratch.RoleCode = kLeadRole;

        for (int id = search.firstId; id <= search.lastId; ++id) {
            ErrLoop2 = id;
            ErrCallLine = 4;
            if (TalentMarks.Rank[id] >= kBestRanks) continue;
            CurTalentId = id;
            AIScratch.CandidateId = static_cast<std::int16_t>(id);
            ReadTalentRec();
            ErrCallLine = 5;
            // A retired talent stays in the tables of talent in play; his record tells.
            if (!DealCandidate(TalentMarks.Rank[id], CurTalent.DealStudio,
                               TalentStatus.TalentActive[id] == Flag::True &&
                                   CurTalent.Retired != Flag::True))
                continue;

            ErrCallLine = 7;
            PrepareDealProject(id, k);
            AIScratch.DealFlag = Flag::True;
            AIScratch.StartFound = Flag::True;
            ErrCallLine = 701;
            FitHolderStart();
            CurTalentId = id;
            ErrCallLine = 702;
            if (AIScratch.StartFound != Flag::True) continue;

            SignDeal(k, search.category);
            const bool test = StartDealFilm(k, id);
            if (test && DealsStopAfter(studio)) return;
            break;
        }
    }
}

// The film of an existing deal's holder CurTalentId in deal slot UserChoice; the call ends
// after it.
void StartHolderFilm() {
    const int holder = CurTalentId;
    if (holder < 1 || holder > kTalentIdCount) return;
    const int slot = UserChoice;
    ErrCallLine = 2;
    ReadTalentRec();
    NoteHolderJobs(CurTalent);
    PrepareDealProject(holder, slot);
    AIScratch.CandidateId = static_cast<std::int16_t>(holder);
    AIScratch.RoleCode = kLeadRole;
    AIScratch.DealFlag = Flag::True;
    ErrCallLine = 701;
    FitHolderStart();
    CurTalentId = holder;
    ErrCallLine = 702;
    StartDealFilm(slot, holder);
}

}  // namespace

bool DealGatesOpen(const PlayerRec& studio) {
    return !(studio.StudioCash < kDealCash) && studio.SlotsInUse <= kMostProjects;
}

bool DealsStopAfter(const PlayerRec& studio) {
    return studio.StudioCash < kDealStopCash || studio.SlotsInUse > kMostProjects;
}

DealSearch DealSearchOfDraw(int d100) {
    for (const SearchRow& row : kSearchRows)
        if (d100 <= row.lastDraw) return row.search;
    return kSearchRows.back().search;
}

bool DealCandidate(int rank, int dealStudio, bool active) {
    return rank < kBestRanks && dealStudio == 0 && active;
}

Money DealSubsidy(Money asked) {
    const Money whole = TruncateMoney(asked);
    return whole < kLeastSubsidy ? kLeastSubsidy : whole;
}

int DealLeadGender(int holderGender, int role2Gender) {
    if (holderGender == kMale) return role2Gender == kFemale ? kMale : 0;
    if (holderGender == kFemale) return role2Gender == kMale ? kFemale : 0;
    return 0;
}

bool DealFilmPastHorizon(int scheduleStart, int startMonth, int totalMonths) {
    if (scheduleStart < 1 || scheduleStart + totalMonths > kHorizonMonths) return true;
    return startMonth + totalMonths > kHorizonMonths;
}

void AIMakeProductionDeal() try {
    ErrorGuard guard(kTitle);
    ErrPlayer = CurPlayer;
    if (ScratchCyD == Money(kDealHolderProjectMarker))
        StartHolderFilm();
    else
        MakeNewDeals();
} catch (...) {
    GuardedProcedureFailed();
}

RivalDealStepSet DefaultRivalDealSteps() {
    RivalDealStepSet s;
    // The talent subsystem writes the terms for the category the search drew (its deal set-up
    // reads the category from ListMode) and puts the deal in force.
    s.SetUpDeal = [](int category) {
        ListMode = static_cast<std::int16_t>(category);
        SetUpProductionDeal();
    };
    s.AnnounceDeal = AnnounceProductionDeal;
    s.BuyDealSource = DealSourceBuy;
    return s;
}

void ResetRivalDealsState() {
    RivalDealSteps = DefaultRivalDealSteps();
}

}  // namespace velmora
