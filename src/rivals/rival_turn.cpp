// A computer studio's month.
#include "rivals/rival_turn.h"

#include "agenda/agenda.h"
#include "core/error_trace.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "rivals/rival_casting.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_finances.h"
#include "rivals/rival_market_bids.h"
#include "rivals/rival_possessions.h"
#include "rivals/rival_release_dates.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_sources.h"
#include "rivals/waiting_periods.h"
#include "setup/dice.h"

namespace velmora {

RivalTurnStepSet RivalTurnSteps = DefaultRivalTurnSteps();

namespace {

constexpr const char* kTitle = "Start Studio AI";
constexpr int kSlots = 30;
constexpr int kProjectRoom = 28;
constexpr int kPurchaseOdds = 80;  // a d100 above this buys
constexpr int kLargestHouseReplaced = 41000;  // square feet
const Money kHouseCash = Money(25000000);
const Money kAircraftCash = Money(100000000);
const Money kYachtCash = Money(100000000);
// The game years after which a passed interval also opens the aircraft and yacht periods.
constexpr int kAircraftYears = 9;
constexpr int kYachtYears = 5;
constexpr std::int16_t kNoScreen = -1;

// The period is open once its interval has passed, or while it has none.
bool PeriodPassed(const PlayerRec& p, WaitingPeriod period) {
    return PeriodMonths(p, period) >= PeriodInterval(p, period);
}

bool VehicleGateOpen(const PlayerRec& p, WaitingPeriod period, int yearsPlayed, int afterYears,
                     Money cash) {
    const bool open = PeriodInterval(p, period) == 0 ||
                      (yearsPlayed > afterYears && PeriodPassed(p, period));
    return open && p.PersonalCash > cash;
}

// Runs a step that keeps its own error trace, then takes the turn's title back.
template <typename F>
void CallStep(F&& step) {
    ErrCallingSub = kTitle;
    step();
    ErrProcName = kTitle;
}

void RunStep(const std::function<void()>& step) {
    if (step) CallStep(step);
}

// CurScreen as the turn found it, however the purchase steps are left.
class ScreenKept {
  public:
    ScreenKept() : saved_(CurScreen) {}
    ~ScreenKept() { CurScreen = saved_; }
    ScreenKept(const ScreenKept&) = delete;
    ScreenKept& operator=(const ScreenKept&) = delete;

  private:
    std::int16_t saved_;
};

// Books release dates for the studio's films that have entered pre-production without one.
void ChooseReleaseDates() {
    ErrAtPosition = 3;
    for (int slot = 1; slot <= kSlots; ++slot) {
        ReadProjectRec(slot);
        ErrAtPosition = 301;
        ErrLoop1 = slot;
        ErrValue1 = slot;
        ProjectRec& p = CurProject;
        if (!NeedsReleaseDate(p)) continue;
        ErrAtPosition = 302;
        ErrValue2 = static_cast<int>(p.PhaseEndMonth[3]);
        ErrValue3 = static_cast<int>(p.PhaseEndYear[3]);
        ErrAtPosition = 303;
        std::int16_t month = 0;
        std::int16_t year = 0;
        if (RivalTurnSteps.ChooseReleaseDate)
            CallStep([&] { RivalTurnSteps.ChooseReleaseDate(month, year); });
        ErrAtPosition = 304;
        ErrLoop1 = slot;
        ErrValue2 = static_cast<int>(p.ReleaseMonth);
        ErrValue3 = static_cast<int>(p.ReleaseYear);
        // A failed choice is not written: what it changed in the project is dropped, and the
        // film is tried again next month.
        if (!HasReleaseDate(p)) continue;
        ScratchCyC = Money(kReleaseDateSetMarker);
        WorkText = kReleaseDateSetText;
        SetAgendaItem(kRivalProjectAgendaKind);
        ErrValue1 = static_cast<int>(p.ProjectIdx);
        ErrAtPosition = 305;
        WriteProjectRec(p.ProjectIdx);
        ErrAtPosition = 306;
    }
    ErrAtPosition = 307;
}

}  // namespace

bool RivalTurnSkipped(const PlayerRec& studio) {
    return studio.InDebtFlag == Flag::True || CurGame.GameOver == Flag::True;
}

bool NeedsReleaseDate(const ProjectRec& project) {
    return project.ReleaseMonth == 0 && project.ProjectIdx > 0 &&
           project.PreProductionStarted == Flag::True && project.ReleaseYear == 0;
}

bool HasReleaseDate(const ProjectRec& project) {
    return project.ReleaseMonth > 0 && project.ReleaseYear > 0;
}

bool HasRoomForProjects(const PlayerRec& studio) {
    return studio.SlotsInUse < kProjectRoom;
}

bool HouseGateOpen(const PlayerRec& studio) {
    const bool open = PeriodInterval(studio, WaitingPeriod::House) == 0 ||
                      PeriodPassed(studio, WaitingPeriod::House);
    return open && studio.PersonalCash > kHouseCash &&
           studio.Home.HomeSquareFeet < kLargestHouseReplaced;
}

bool AircraftGateOpen(const PlayerRec& studio, int yearsPlayed) {
    return VehicleGateOpen(studio, WaitingPeriod::Aircraft, yearsPlayed, kAircraftYears,
                           kAircraftCash);
}

bool YachtGateOpen(const PlayerRec& studio, int yearsPlayed) {
    return VehicleGateOpen(studio, WaitingPeriod::Yacht, yearsPlayed, kYachtYears, kYachtCash);
}

bool PurchaseDrawWins(int d100) {
    return d100 > kPurchaseOdds;
}

void StartStudioAI() try {
    if (RivalTurnSkipped(Players[CurPlayer])) return;
    ErrorGuard guard(kTitle);  // the studio goes into ErrPlayer
    ErrAtPosition = 1;
    const PlayerRec& p = Players[CurPlayer];
    const RivalTurnStepSet& steps = RivalTurnSteps;
    ErrAtPosition = 2;

    ChooseReleaseDates();

    {
        const ScreenKept screen;
        ErrAtPosition = 4;
        if (HasRoomForProjects(p)) {
            CurScreen = kNoScreen;
            RunStep(steps.BuySource);
        }
        ErrAtPosition = 401;
        if (HasRoomForProjects(p)) RunStep(steps.MakeProductionDeal);
    }

    const int years = CurGame.YearsPlayed;
    ErrAtPosition = 5;
    if (HouseGateOpen(p) && PurchaseDrawWins(Roll1To100())) RunStep(steps.BuyHouse);
    ErrAtPosition = 6;
    if (AircraftGateOpen(p, years) && PurchaseDrawWins(Roll1To100())) RunStep(steps.BuyPlane);
    ErrAtPosition = 7;
    if (YachtGateOpen(p, years) && PurchaseDrawWins(Roll1To100())) RunStep(steps.BuyYacht);

    RunStep(steps.RunFinances);
    // The owner's debt may have taken the studio out of the game (its films emptied): it then
    // bids on no film and settles no request.
    if (RivalTurnSkipped(p)) return;
    ErrAtPosition = 8;
    RunStep(steps.PlaceMarketBids);
    ErrAtPosition = 9;
    RunStep(steps.AcceptMarketBids);
} catch (...) {
    GuardedProcedureFailed();
}

RivalTurnStepSet DefaultRivalTurnSteps() {
    RivalTurnStepSet s;
    s.ChooseReleaseDate = AIChooseReleaseDate;
    s.BuySource = AIBuySource;
    s.MakeProductionDeal = AIMakeProductionDeal;
    s.BuyHouse = AIBuyHouse;
    s.BuyPlane = AIBuyPlane;
    s.BuyYacht = AIBuyYacht;
    s.RunFinances = RunAIFinances;
    s.PlaceMarketBids = PlaceAIMarketBids;
    s.AcceptMarketBids = AcceptAIMarketBids;
    return s;
}

void ResetRivalTurnState() {
    RivalTurnSteps = DefaultRivalTurnSteps();
    AIScratch = AIScratchRec();
    ResetRivalCastingState();
}

}  // namespace velmora
