// The first cut of a finished film and its re-edits.
#include "projects/first_cut.h"

#include <algorithm>
#include <cstdint>

#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "platform/random.h"
#include "projects/project_status.h"
#include "projects/test_screen_page.h"
#include "projects/test_screening.h"
#include "release/release_bookings.h"
#include "setup/dice.h"

namespace velmora {

namespace {

constexpr int kLongestCut = 400;  // minutes

// The film rating 1-4 of the first content level that is set (language, violence, love
// scenes); 1 when none is.
int RatingFromContent(const ProjectRec& p) {
    // The levels are tried in order and the first from 1 to 5 decides, not the highest: levels 0,
    // 2 and 5 give 2. A value outside 1 to 5 counts as not set.
    for (int k = 1; k <= 3; ++k) {
        const int level = p.StoryLevelsC[k];
        if (level == 1 || level == 2) return 2;
        if (level == 3 || level == 4) return 3;
        if (level == 5) return 4;
    }
    return 1;
}

// Makes cut 0, the one later edits start from. Clearing EditMark sends the next MakeFirstCut call
// to BuildEditedCut instead of here.
void MakeCutZero(ProjectRec& p) {
    p.EditMark = 0;
    int minutes = static_cast<int>(NextRandom() * 12.0f);
    const int roll = Roll1To100();
    // 51 of the 100 rolls, 30 to 80, shorten the film; the rest lengthen it. Only the upper end is
    // held: 395 minutes and 11 more give 400.
    if (roll >= 30 && roll <= 80) minutes = -minutes;
    p.EditRunningTime[0] =
        static_cast<std::int16_t>(std::min(p.EditRunningTime[0] + minutes, kLongestCut));

    int rating = RatingFromContent(p);
    // Nudity overrides the rating taken from the levels: 4 at least, and 5 as soon as the film or
    // a single role stands at 5.
    if (p.HasNudity == Flag::True) {
        rating = 4;
        bool full = p.StoryCode9 == 5;  // the film's own nudity
        for (int r = 1; r <= kCastRoles; ++r) full = full || p.RoleDesc9[r] == 5;
        if (full) rating = 5;
    }
    p.EditFilmRating[0] = static_cast<std::uint8_t>(rating);

    // BuildEditedCut reads its source from these columns and not from the story fields, so column
    // 0 must be filled whole, before the test screening below.
    for (int k = 1; k <= 7; ++k) p.TestTable1(k, 0) = p.StoryLevels[k];
    for (int k = 1; k <= 3; ++k) {
        p.TestTable2(k, 0) = p.StoryLevelsB[k];
        p.TestTable3(k, 0) = p.StoryLevelsC[k];
    }
    p.TestResultValue[0] = p.HasNudity.get();
    p.TestResultByte[0] = p.StoryCode9;
    for (int r = 1; r <= kCastRoles; ++r) p.TestTable4(r, 0) = p.RoleDesc9[r];
    TestScreenCut(0);
}

// An odd-numbered edit holds the release one more month and gives up the booking.
void HoldRelease(ProjectRec& p) {
    p.ReleaseDelay = static_cast<std::int16_t>(p.ReleaseDelay + 1);
    // The sum can pass 12, as month 11 with a delay of 2 gives 13, so month and year are
    // normalised before they are stored.
    std::int16_t month = static_cast<std::int16_t>(CurGame.GameMonth[1] + p.ReleaseDelay);
    std::int16_t year = CurGame.GameYear;
    NormaliseMonthYear(month, year);
    p.EditValueA = month;
    p.EditValueB = year;
    SayReleaseHeld(month, year);
    // RemoveProjectBooking takes its slot from this register, which is not put back afterwards.
    CalClearSlot = p.ProjectIdx;
    RemoveProjectBooking();
    p.ReleaseMonth = 0;
    p.ReleaseYear = 0;
    p.ReleaseWeek = 0;
    // The status is computed last, with the release date already cleared; MakeFirstCut writes the
    // record.
    ComputeProjectStatus();
}

// A level clamped to 1-5, raised by a draw of its table (never lowered).
int RaiseLevel(int level) {
    // The clamp means that even a level of 0 comes out as at least 1.
    std::uint8_t x = static_cast<std::uint8_t>(std::clamp(level, 1, 5));
    return std::max(RandomLevelResult(x), static_cast<int>(x));
}

// The edited cut's film and role nudity above `above` become `to`, and the cut then has nudity.
void LowerNudity(ProjectRec& p, int n, int above, int to) {
    if (p.TestResultByte[n] > above) {
        p.TestResultByte[n] = to;
        p.TestResultValue[n] = -1;
    }
    for (int r = 1; r <= kCastRoles; ++r) {
        if (p.TestTable4(r, n) > above) {
            p.TestTable4(r, n) = to;
            p.TestResultValue[n] = -1;
        }
    }
}

bool Marked(int row) {
    return EditChangeMarks[row] == -1;
}

}  // namespace

// Builds cut n from cut a. For a marked running time, film rating or story ending, the new value
// must already stand in cut n, since only unmarked ones are copied from a.
void BuildEditedCut(int n) {
    ProjectRec& p = CurProject;
    const int a = p.EditByte3;
    auto Q = [&](int k, int cut) -> Byte& { return p.TestTable1(k, cut); };
    auto F = [&](int k, int cut) -> Byte& { return p.TestTable2(k, cut); };
    auto C = [&](int k, int cut) -> Byte& { return p.TestTable3(k, cut); };
    // Each step either changes its values from cut a or copies them; a later step's copy
    // replaces what an earlier step wrote.
    auto raise = [&](Byte& to, const Byte& from) { to = RaiseLevel(from); };
    // Copies the value unclamped, so a 0 stays 0 where raise would make it at least 1.
    auto copy = [](Byte& to, const Byte& from) { to = from.value; };

    if (!Marked(EditRow::RunningTime)) p.EditRunningTime[n] = p.EditRunningTime[a].get();

    if (Marked(2)) {
        raise(Q(6, n), Q(6, a));
        raise(Q(7, n), Q(7, a));
        raise(Q(5, n), Q(5, a));
    } else {
        // The order of the steps settles the result. With row 2 marked and row 4 not, Q(5) is
        // raised above and then set back to cut a's value by row 4's copy, while Q(6) stays
        // raised.
        for (int k : {5, 6, 7}) copy(Q(k, n), Q(k, a));
    }

    if (Marked(3)) {
        raise(Q(7, n), Q(7, a));
        raise(F(1, n), F(1, a));
        C(3, n) = std::max(C(3, a) - 1, 0);
    } else {
        copy(Q(7, n), Q(7, a));
        copy(F(1, n), F(1, a));
        copy(C(3, n), C(3, a));
    }

    if (Marked(4)) {
        raise(Q(7, n), Q(7, a));
        raise(Q(5, n), Q(5, a));
        // The draw is taken before the roll, whichever way it goes. A roll up to 60 lowers the
        // level by one, 3 to 2, but never below 1; a higher roll keeps it or raises it.
        std::uint8_t x = static_cast<std::uint8_t>(std::clamp<int>(Q(3, a), 1, 5));
        const int draw = RandomLevelResult(x);
        const int roll = static_cast<int>(NextRandom() * 100.0f);
        Q(3, n) = roll <= 60 ? std::max(x - 1, 1) : std::max(draw, static_cast<int>(x));
    } else {
        for (int k : {7, 5, 3}) copy(Q(k, n), Q(k, a));
    }

    Marked(5) ? raise(Q(7, n), Q(7, a)) : copy(Q(7, n), Q(7, a));
    Marked(6) ? raise(C(3, n), C(3, a)) : copy(C(3, n), C(3, a));
    Marked(7) ? raise(C(1, n), C(1, a)) : copy(C(1, n), C(1, a));
    Marked(8) ? raise(C(2, n), C(2, a)) : copy(C(2, n), C(2, a));

    // Must follow the content rows, because it cuts down levels they may just have raised. For
    // rating 2, levels 5, 1 and 3 become 2, 1 and 2.
    if (Marked(EditRow::FilmRating)) {
        auto cap = [&](int k, int most) {
            if (C(k, n) > most) C(k, n) = most;
        };
        switch (p.EditFilmRating[n]) {
            case 1:
                p.TestResultValue[n] = 0;
                C(1, n) = 0;
                C(2, n) = 0;
                C(3, n) = C(3, n) > 0 ? 1 : 0;
                break;
            case 2:
                p.TestResultValue[n] = 0;
                for (int k = 1; k <= 3; ++k) cap(k, 2);
                break;
            case 3:
                // Any nudity comes down to a trace.
                LowerNudity(p, n, 0, 1);
                for (int k = 1; k <= 3; ++k) cap(k, 3);
                break;
            case 4:
                // A nudity value of 5 becomes 3 and a 2 stays. The third content level is left
                // uncapped at this rating.
                LowerNudity(p, n, 3, 3);
                cap(1, 4);
                cap(2, 4);
                break;
            default:
                break;
        }
    } else {
        p.EditFilmRating[n] = p.EditFilmRating[a].value;
    }

    // A new ending costs a month of its own. On an odd-numbered edit HoldRelease adds another, so
    // a delay of 0 ends at 2.
    if (Marked(EditRow::StoryEnding))
        p.ReleaseDelay = static_cast<std::int16_t>(p.ReleaseDelay + 1);
    else
        p.EditStoryEnding[n] = p.EditStoryEnding[a].value;

    // These are the entries no row above writes; with them the column is complete for
    // TestScreenCut.
    for (int k : {1, 2, 4}) copy(Q(k, n), Q(k, a));
    copy(F(2, n), F(2, a));
    copy(F(3, n), F(3, a));
    TestScreenCut(n);
}

void MakeFirstCut() {
    ProjectRec& p = CurProject;
    int n = 0;
    if (p.EditMark == -1) {
        MakeCutZero(p);
    } else {
        p.EditVersion += 1;
        n = p.EditVersion;
        BuildEditedCut(n);
        // Set only after BuildEditedCut has read EditByte3 as its source cut; earlier, the edit
        // would be built from CurEdit.
        p.EditByte3 = CurEdit;
    }
    // Edits 1 and 3 hold the release, edit 2 rechecks its booking, and cut 0 does neither.
    const bool held = n % 2 == 1;
    if (held)
        HoldRelease(p);
    else if (n > 0)
        RecheckReleaseBooking();  // a re-edit that puts the release off keeps no week too soon
    // Written once the release fields and status are settled, and before the project list is
    // refreshed.
    WriteProjectRec(p.ProjectIdx);
    if (held) Run(Hooks.RefreshProjectList);
}

}  // namespace velmora
