// The release calendar's booking rules.
#include "release/release_bookings.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "events/news_project_writers.h"
#include "platform/message_box.h"
#include "projects/project_schedule.h"
#include "projects/project_status.h"
#include "setup/calendar_tables.h"
#include "ui/screen_modes.h"

namespace velmora {

int EarliestReleaseMonth = 0;
int EarliestReleaseYear = 0;
int CalClearSlot = 0;

namespace {

// The texts that tell a person his booking moved or was given up.
constexpr int kMovedTitle = 2171;       // "Release Date Moved"
constexpr int kGivenUpTitle = 2172;     // "Release Date Given Up"
constexpr int kCannotBeReady = 2173;    // "cannot be ready for release by"
constexpr int kNowBooked = 2174;        // "Its release is now booked for"
constexpr int kNoFreeWeek = 2175;       // "No week of the calendar is free for it from"
constexpr int kUntilProduction = 2176;  // "It can be booked once it is in production."
constexpr int kUntilGreenlight = 2177;  // "It can be booked once it has a greenlight."
constexpr int kNotFinished = 2178;      // "Its schedule passed: it will not be finished."
constexpr int kHeldForReEdit = 2180;    // "Its re-edit holds its release until"

// The special week of each month 1-12.
constexpr int kSpecialWeeks[13] = {0, 3, 2, 2, 2, 5, 2, 1, 3, 1, 4, 4, 5};

// Calls f(month, week, row) for every slot of months 1-30 in search order, until f says it
// is done.
template <typename F>
void ForEachBookedSlot(F f) {
    for (int m = 1; m <= kStoredCalendarMonths; ++m)
        for (int w = 1; w <= kCalendarColumns; ++w)
            for (int r = 1; r <= kCalendarRows; ++r)
                if (f(Calendar[m], w, r)) return;
}

CalendarMonth CurrentMonth() {
    // Serial() folds a month of 13 (the month step's turn of the year) into the next January.
    return CalendarMonth::OfSerial(CalendarMonth{CurGame.GameMonth[1], CurGame.GameYear}.Serial());
}

// The month of calendar month k (1-30): the current month's, k - 1 months on.
CalendarMonth CalendarMonthAt(int k) {
    return CalendarMonth::OfSerial(CurrentMonth().Serial() + k - 1);
}

// Whether a phase of started film p still has its month of moving on to come: the booked start,
// else the end of the phase running. `open` is the first month whose production check is to come.
bool StillMovesOn(const ProjectRec& p, const PhaseCalendar& plan, long open) {
    if (StartStillBooked(p)) return plan.first[1].Serial() >= open;
    const int running = !p.ProductionStarted.isSet() ? 1 : !p.PostProductionStarted.isSet() ? 2 : 3;
    return plan.EndsIn(running).Serial() >= open;
}

void ClearCalendarSlot(CalendarMonthRec& m, int w, int r) {
    m.BookedSlot(w, r) = 0;
    m.BookedStudio(w, r) = 0;
    m.BookedReserved1(w, r) = 0;
    m.BookedYear(w, r) = 0;
    m.BookedReserved2(w, r) = 0;
    m.BookedGenre(w, r) = 0;
    m.BookedColumnValue(w, r) = 0;
    m.BookedPartner(w, r) = 0;
    m.BookedTitle(w, r) = "";
    m.BookedMarketing(w, r) = Money(0);
}

// Writes the booking of CurProject (CurPlayer's film) into week w, row r of calendar month
// `monthIndex`, being `month` of `year`, and the release date into the project.
void PutBooking(int monthIndex, int w, int r, int month, int year, int specialWeek) {
    CalendarMonthRec& m = Calendar[monthIndex];
    ProjectRec& p = CurProject;
    m.BookedStudio(w, r) = CurPlayer;
    m.BookedYear(w, r) = year;
    m.BookedSlot(w, r) = p.ProjectIdx;
    m.BookedTitle(w, r) = p.Title;
    m.BookedGenre(w, r) = p.Genre.value;
    m.BookedMarketing(w, r) = p.ProductionBudget;
    m.BookedColumnValue(w, r) = specialWeek;
    p.ReleaseMonth = month;
    p.ReleaseWeek = w;
    p.ReleaseYear = year;
    p.ReleaseByte = specialWeek;
}

// The partner mark of CurPlayer's booking of project slot `slot`; 0 without one.
int BookedPartnerOf(int slot) {
    int partner = 0;
    ForEachBookedSlot([&](CalendarMonthRec& m, int w, int r) {
        if (m.BookedStudio(w, r) != CurPlayer || m.BookedSlot(w, r) != slot) return false;
        partner = m.BookedPartner(w, r);
        return true;
    });
    return partner;
}

// A release week as the person reads it: "Week 3, March 2027".
std::string WeekText(int week, CalendarMonth at) {
    std::string name;
    MonthText(at.month, name);
    return GetDictText(561) + " " + std::to_string(week) + ", " + name + " " +
           std::to_string(at.year);
}

// Why a film's booking was given up, as its person is told: what it lacks to be booked at all,
// or the month from which the calendar had no free week for it.
std::string WhyGivenUp(const ReleaseReadiness& r) {
    switch (r.bar) {
        case ReleaseBar::None: {
            std::string name;
            MonthText(r.earliest.month, name);
            return GetDictText(kNoFreeWeek) + " " + name + " " + std::to_string(r.earliest.year) +
                   ".";
        }
        case ReleaseBar::NoGreenlight:
            return GetDictText(kUntilGreenlight);
        case ReleaseBar::NotInProduction:
            return GetDictText(kUntilProduction);
        default:
            return GetDictText(kNotFinished);
    }
}

bool PlayedByPerson() {
    return CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer].isSet();
}

// Tells the person that his film in CurProject cannot be ready by week `wasWeek` of `was`, and
// what became of its booking (`after`): moved, or given up.
void TellBookingChanged(int wasWeek, CalendarMonth was, const std::string& after, bool moved) {
    const std::string text = CurProject.Title.trimmed() + " " + GetDictText(kCannotBeReady) + " " +
                             WeekText(wasWeek, was) + ".\r\n\r\n" + after;
    MsgBox(text, MbOkOnly | MbInformation, GetDictText(moved ? kMovedTitle : kGivenUpTitle));
}

// The status, the record, the trade-paper item and the project list after a change of the
// release date.
void StoreReleaseChange(void (*writeNews)()) {
    ComputeProjectStatus();
    WriteProjectRec(CurProject.ProjectIdx);
    writeNews();
    Run(Hooks.RefreshProjectList);
}

}  // namespace

bool ReleaseReadiness::ReadyBy(int month, int year) const {
    return bar == ReleaseBar::None && CalendarMonth{month, year}.Serial() >= earliest.Serial();
}

ReleaseReadiness ReleaseReadinessOf(const ProjectRec& p, bool monthChecked) {
    ReleaseReadiness r;
    if (p.ProjectIdx <= 0) return r;
    r.bar = ReleaseBar::NoGreenlight;
    if (!p.Greenlight.isSet()) return r;
    r.bar = ReleaseBar::NotInProduction;
    if (!p.PreProductionStarted.isSet()) return r;
    const long now = CurrentMonth().Serial();
    const PhaseCalendar plan = PhaseCalendarOf(p);
    const long finished = plan.EndsIn(3).Serial();
    r.bar = ReleaseBar::None;
    if (p.ReleaseDelay > 0) {
        r.earliest = CalendarMonth::OfSerial(std::max(now, finished) + p.ReleaseDelay);
    } else if (p.ReadyForRelease.isSet()) {
        r.ready = true;
        r.earliest = CalendarMonth::OfSerial(now);
    } else if (StillMovesOn(p, plan, monthChecked ? now + 1 : now)) {
        r.earliest = CalendarMonth::OfSerial(finished);
    } else {
        r.bar = ReleaseBar::Stalled;
    }
    return r;
}

int CalendarWeeksInMonth(int month) {
    return month == 1 || month == 5 || month == 8 || month == 12 ? 5 : 4;
}

int SpecialWeekOfMonth(int month) {
    return month >= 1 && month <= 12 ? kSpecialWeeks[month] : 0;
}

void ComputeEarliestReleaseDate() {
    const ReleaseReadiness r = ReleaseReadinessOf(CurProject);
    const bool open = r.bar == ReleaseBar::None;
    const int month = open ? r.earliest.month : 0;
    const int year = open ? r.earliest.year : 0;
    EarliestReleaseMonth = month;
    EarliestReleaseYear = year;
    if (CurPlayer >= 1 && CurPlayer <= 10 && CurGame.HumanFlags[CurPlayer] == 0) {
        UserChoice = month;
        ActionCode = year;
    }
}

void RemoveProjectBooking() {
    ForEachBookedSlot([](CalendarMonthRec& m, int w, int r) {
        if (m.BookedSlot(w, r) != CalClearSlot || m.BookedStudio(w, r) != CurPlayer) return false;
        ClearCalendarSlot(m, w, r);
        return true;
    });
}

void SetCalendarBookingStatus(int partner, int slot) {
    ForEachBookedSlot([&](CalendarMonthRec& m, int w, int r) {
        if (m.BookedStudio(w, r) != CurPlayer || m.BookedSlot(w, r) != slot) return false;
        m.BookedPartner(w, r) = partner;
        return true;
    });
}

bool BookProjectRelease(int monthIndex, int week, int row, int month, int year, int specialWeek) {
    CalClearSlot = CurSlot;
    ReadProjectRec(CurSlot);
    if (!ReleaseReadinessOf(CurProject).ReadyBy(month, year)) return false;
    RemoveProjectBooking();
    PutBooking(monthIndex, week, row, month, year, specialWeek);
    StoreReleaseChange(WriteNewsReleaseDateSet);
    return true;
}

bool RecheckReleaseBooking(bool monthChecked) {
    ProjectRec& p = CurProject;
    if (p.ProjectIdx <= 0 || p.ReleaseMonth < 1 || p.ReleaseYear < 1) return false;
    // A film ready now keeps its booking whatever its month: one that passed premieres at the
    // next check.
    const ReleaseReadiness r = ReleaseReadinessOf(p, monthChecked);
    if (r.ready || r.ReadyBy(p.ReleaseMonth, p.ReleaseYear)) return false;
    const int wasWeek = p.ReleaseWeek;
    const CalendarMonth was{p.ReleaseMonth, p.ReleaseYear};
    const int keptCalSlot = CalClearSlot;
    const int partner = BookedPartnerOf(p.ProjectIdx);
    CalClearSlot = p.ProjectIdx;
    RemoveProjectBooking();
    CalClearSlot = keptCalSlot;
    p.ReleaseMonth = 0;
    p.ReleaseWeek = 0;
    p.ReleaseYear = 0;
    p.ReleaseByte = 0;

    // The first free row from the earliest month on.
    int nowWeek = 0;
    CalendarMonth now;
    for (int k = 1; k <= kStoredCalendarMonths && r.bar == ReleaseBar::None && nowWeek == 0; ++k) {
        const CalendarMonth at = CalendarMonthAt(k);
        if (at.Serial() < r.earliest.Serial()) continue;
        for (int w = 1; w <= CalendarWeeksInMonth(at.month) && nowWeek == 0; ++w)
            for (int row = 1; row <= kCalendarRows && nowWeek == 0; ++row) {
                if (Calendar[k].BookedStudio(w, row) != 0) continue;
                PutBooking(k, w, row, at.month, at.year,
                           w == SpecialWeekOfMonth(at.month) ? at.month : 0);
                Calendar[k].BookedPartner(w, row) = partner;
                nowWeek = w;
                now = at;
            }
    }
    ComputeProjectStatus();
    WriteProjectRec(p.ProjectIdx);
    if (PlayedByPerson())
        TellBookingChanged(wasWeek, was,
                           nowWeek > 0
                               ? GetDictText(kNowBooked) + " " + WeekText(nowWeek, now) + "."
                               : WhyGivenUp(r),
                           nowWeek > 0);
    return true;
}

void SayReleaseHeld(int untilMonth, int untilYear) {
    const ProjectRec& p = CurProject;
    if (!PlayedByPerson() || p.ReleaseMonth < 1 || p.ReleaseYear < 1) return;
    std::string until;
    MonthText(untilMonth, until);
    TellBookingChanged(
        p.ReleaseWeek, {p.ReleaseMonth, p.ReleaseYear},
        GetDictText(kHeldForReEdit) + " " + until + " " + std::to_string(untilYear) + ".", false);
}

void RecheckAllReleaseBookings() {
    // The films the calendar names, each once, taken before any booking moves.
    std::vector<std::pair<int, int>> booked;
    ForEachBookedSlot([&](CalendarMonthRec& m, int w, int r) {
        const std::pair<int, int> film{m.BookedStudio(w, r), m.BookedSlot(w, r)};
        const bool named =
            film.first >= 1 && film.first <= 10 && film.second >= 1 && film.second <= kProjectSlots;
        if (named && std::find(booked.begin(), booked.end(), film) == booked.end())
            booked.push_back(film);
        return false;
    });
    const KeepCurPlayer kept;
    for (const auto& [studio, slot] : booked) {
        CurPlayer = studio;
        ReadProjectRec(slot);
        RecheckReleaseBooking();
    }
    CurProject = ProjectRec();
}

void WithdrawProjectRelease() {
    CalClearSlot = CurSlot;
    RemoveProjectBooking();
    CurProject.ReleaseMonth = 0;
    CurProject.ReleaseWeek = 0;
    CurProject.ReleaseYear = 0;
    CurProject.ReleaseByte = 0;
    StoreReleaseChange(WriteNewsReleaseDateCleared);
}

void ResetReleaseBookingState() {
    EarliestReleaseMonth = 0;
    EarliestReleaseYear = 0;
    CalClearSlot = 0;
}

}  // namespace velmora
