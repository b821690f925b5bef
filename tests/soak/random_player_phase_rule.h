// The random player's phase-months rule: a film's phase months are one set of months.
//
// The months a started film's calendar shows (PhaseCalendarOf) are the months its phases run:
// the month's production check moves it into production, into post-production and to its
// first cut each in the month after the phase before it ends, never in another, and its
// calendar never moves once it started. The months its hired talent are booked for on their
// work schedules are the months RoleMonthsOf reads from that calendar for their roles, from
// this month on, no more and no fewer.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

#include "projects/project_schedule.h"
#include "random_player_run.h"

namespace velmora::random_player {

class PhaseMonthsRule {
  public:
    explicit PhaseMonthsRule(RunFigures& figures) : figures_(figures) {}

    // Watches the production check (TurnPhases; the caller puts the slots back).
    void Install();
    // Judges every studio's started films against the marks of the last check, then notes
    // them; with `judge` false (a game just started or loaded) it only notes them. Returns
    // what is wrong, or nothing.
    std::string Check(bool judge);
    // The game left play: its films are forgotten.
    void Forget();

    // A started film as a check saw it: how far it had come (1 its start made, 2 shooting, 3 in
    // post-production, 4 its first cut made), its calendar then, its slot and its title.
    struct Seen {
        int stage = 0;
        PhaseCalendar calendar;
        int slot = 0;
        std::string title;
    };

  private:
    std::map<std::int64_t, Seen> StartedFilms(int studio);
    std::string JudgeStages(bool judge);
    std::string JudgeBookings();

    RunFigures& figures_;
    std::map<std::pair<int, std::int64_t>, Seen> seen_;  // by studio and project id
    std::string broken_;   // what the production check broke since the last check
    long monthSeen_ = -1;  // the game's month at the last check (CalendarMonth::Serial)
    // The talent judged on the films they were booked for (talent, studio and film or set of
    // films shot together), each counted once.
    std::set<std::tuple<int, int, long long>> bookingsJudged_;
};

}  // namespace velmora::random_player
