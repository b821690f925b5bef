// One computer studio's whole month (goal: under 5 ms): studio 2 of a new game with 27
// projects in mixed statuses, 2,400 talent with bookings in their work schedules, a release
// calendar 60 % full, open bid requests on the other studios' films and bids on its own. The
// owner is rich and the studio in debt, so the purchases and the money steps act as well.
#include <benchmark/benchmark.h>

#include <stdexcept>
#include <vector>

#include "agenda/agenda.h"
#include "bench_app.h"
#include "bench_data_folder.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "finance/art_gallery.h"
#include "finance/house_design.h"
#include "gfx/sound.h"
#include "platform/clock.h"
#include "platform/random.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_turn.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "ui/player_wait.h"

namespace {

using namespace velmora;

constexpr int kStudios = 10;
constexpr int kSlots = 30;
constexpr int kStudio = 2;
constexpr int kOwnProjects = 27;

// Studio 2's project in `slot`: in development, greenlit, in pre-production waiting for a
// release date, or booked, with every seventh one asking for a domestic or foreign partner.
ProjectRec OwnProject(int slot) {
    ProjectRec p;
    if (slot > kOwnProjects) return p;
    const GameRec& g = CurGame;
    p.ProjectIdx = static_cast<std::int16_t>(slot);
    p.Title = "Bench Film " + std::to_string(slot);
    p.Genre = static_cast<std::uint8_t>(1 + slot * 3 % 82);
    p.Status = static_cast<std::uint8_t>(1 + slot * 7 % 30);
    p.ProductionBudget = Money(20000000LL + 1000000LL * slot);
    p.PhaseMonths[1] = 2;
    p.PhaseMonths[2] = 5;
    p.PhaseMonths[3] = 3;
    if (slot % 3 == 0) p.Greenlight = true;
    if (slot % 4 == 1) {  // in pre-production without a release date
        p.PreProductionStarted = true;
        p.PhaseEndMonth[3] = static_cast<std::uint8_t>(1 + slot % 12);
        p.PhaseEndYear[3] = static_cast<std::int16_t>(g.GameYear + 1);
    } else if (slot % 4 == 2) {  // booked
        p.PreProductionStarted = true;
        p.ReleaseYear = static_cast<std::int16_t>(g.GameYear + 1);
        p.ReleaseMonth = static_cast<std::uint8_t>(1 + slot % 12);
        p.ReleaseWeek = static_cast<std::uint8_t>(1 + slot % 5);
    }
    for (int r = 1; r <= 4; ++r) p.RoleTalentId[r] = static_cast<std::int16_t>(slot * 40 + r);
    if (slot % 7 == 0) {
        const bool foreign = slot % 14 == 0;
        (foreign ? p.BidFlag2 : p.BidFlag1) = true;
        (foreign ? p.MarketBid2 : p.MarketBid1) = Money(10000000);
        (foreign ? p.BidFlag4 : p.BidFlag3) = true;
        for (int s = 3; s <= kStudios; ++s)
            (foreign ? p.BidAmount2 : p.BidAmount)[s] = Money(7000000 + 200000LL * s);
    }
    return p;
}

// Another studio's film asking for a partner: domestic, foreign or both.
ProjectRec OtherFilm(int studio, int slot) {
    ProjectRec p;
    p.ProjectIdx = static_cast<std::int16_t>(slot);
    p.Title = "Rival Film " + std::to_string(studio * 100 + slot);
    p.Genre = static_cast<std::uint8_t>(1 + (studio * 11 + slot * 5) % 82);
    p.ProductionBudget = Money(30000000);
    p.BidFlag1 = slot % 3 != 2;
    p.BidFlag2 = slot % 3 != 1;
    p.MarketBid1 = Money(12000000);
    p.MarketBid2 = Money(20000000);
    p.RoleTalentId[1] = static_cast<std::int16_t>(studio * 50 + slot);
    return p;
}

struct World {
    GameRec game;
    decltype(Players) players;
    decltype(Studios) studios;
    decltype(Calendar) calendar;
    ArtGalleryRec art;
    std::vector<ProjectRec> projects;  // studio s, slot n at (s - 1) x 30 + n - 1
};

void WriteProjects(const std::vector<ProjectRec>& projects) {
    for (int s = 1; s <= kStudios; ++s) {
        CurPlayer = s;
        for (int slot = 1; slot <= kSlots; ++slot) {
            CurProject = projects[static_cast<std::size_t>((s - 1) * kSlots + slot - 1)];
            WriteProjectRec(slot);
        }
    }
}

World MakeWorld() {
    GameRec& g = CurGame;
    g.NumStudios = kStudios;
    g.YearsPlayed = 3;
    World w;
    for (int s = 1; s <= kStudios; ++s) {
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (s == kStudio) {
                w.projects.push_back(OwnProject(slot));
            } else if (slot <= 4 && s != 1) {
                ProjectRec p = OtherFilm(s, slot);
                g.ProjectBids(s, slot) = p.BidFlag1;
                g.ProjectBids2(s, slot) = p.BidFlag2;
                w.projects.push_back(p);
            } else {
                w.projects.push_back(ProjectRec());
            }
        }
    }
    for (int slot = 7; slot <= kOwnProjects; slot += 7) {
        const ProjectRec& p =
            w.projects[static_cast<std::size_t>((kStudio - 1) * kSlots + slot - 1)];
        g.ProjectBids(kStudio, slot) = p.BidFlag1;
        g.ProjectBids2(kStudio, slot) = p.BidFlag2;
    }
    // The calendar: 15 of the 25 places of every month taken by studios 3-10.
    for (int m = 1; m <= 30; ++m)
        for (int place = 0; place < 15; ++place) {
            const int week = 1 + place % 5;
            const int row = 1 + place / 5 + (m % 2);
            CalendarMonthRec& cal = Calendar[m];
            cal.BookedStudio(week, row) = static_cast<std::int16_t>(3 + (m + place) % 8);
            cal.BookedSlot(week, row) = static_cast<std::int16_t>(10 + place);
            cal.BookedYear(week, row) = g.GameYear;
        }
    // Every fifth talent is booked for a few months.
    for (int id = 5; id <= kTalentIdCount; id += 5) {
        CurTalentId = id;
        LoadWorkBank();
        const int first = 1 + id % 20;
        SetWorkBooking(first, first + 5, WorkBooking{8, static_cast<std::uint8_t>(3 + id % 8),
                                                     static_cast<std::uint8_t>(1 + id % 30), 6});
        StoreWorkBank();
    }
    PlayerRec& p = Players[kStudio];
    p.SlotsInUse = kOwnProjects;
    p.StudioCash = Money(900000000);
    p.OutstandingLoan = Money(1200000000);
    p.PersonalCash = Money(300000000);
    p.StartingPersonalCash = Money(100000000);
    p.Home.HomeSquareFeet = 3000;
    p.BonusPercent = 20;
    p.AircraftOwned[1] = 1;
    p.YachtsOwned[2] = 1;
    for (int k = 1; k <= 18; ++k) p.TurnCounters[k] = 0;  // every decision may act
    WealthTable.Owner[12] = kStudio;
    WealthTable.Owner[40] = kStudio;
    WriteProjects(w.projects);
    w.game = CurGame;
    w.players = Players;
    w.studios = Studios;
    w.calendar = Calendar;
    w.art = WealthTable;
    return w;
}

void BM_RivalStudioTurn(benchmark::State& state) {
    EnsureBenchApp();
    bench::MainMenuReady program("velmora-rival-turn-bench");
    // The same new game every run: its talent, sources and record ids come from the seed and
    // the clock.
    SeedRandom(7.0);
    SetFixedClock(ClockDateTime{2026, 1, 15, 12, 0, 0, 0});
    program.NewGame();
    const World w = MakeWorld();
    SoundOn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        CurGame = w.game;
        Players = w.players;
        Studios = w.studios;
        Calendar = w.calendar;
        WealthTable = w.art;
        ResetAgenda();
        AIScratch = AIScratchRec();
        WriteProjects(w.projects);
        CurPlayer = kStudio;
        SeedRandom(7.0);
        state.ResumeTiming();
        StartStudioAI();
        state.PauseTiming();
        if (CurPlayer != kStudio) throw std::runtime_error("the turn left another studio current");
        state.ResumeTiming();
    }
}
BENCHMARK(BM_RivalStudioTurn)->Unit(benchmark::kMillisecond);

}  // namespace
