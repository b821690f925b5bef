// The nine waiting periods of a studio, by name: each is the byte pair (interval, months) at
// TurnCounters 2i - 1 and 2i. A step that acts sets a new interval and clears its months; the
// turn engine counts the months at the start of every studio turn (AdvanceWaitingPeriods).
#pragma once

#include "core/game_records.h"

namespace velmora {

// The periods the computer studios' decisions wait on.
enum class WaitingPeriod : int {
    House = 1,
    Aircraft = 2,
    Yacht = 3,
    Bonus = 5,
    Salary = 6,
    Transfer = 9,
};

// The months that must pass before the next such step (0: no wait).
inline Byte& PeriodInterval(PlayerRec& p, WaitingPeriod period) {
    return p.TurnCounters[2 * static_cast<int>(period) - 1];
}
inline const Byte& PeriodInterval(const PlayerRec& p, WaitingPeriod period) {
    return p.TurnCounters[2 * static_cast<int>(period) - 1];
}
// The months counted since the last such step.
inline Byte& PeriodMonths(PlayerRec& p, WaitingPeriod period) {
    return p.TurnCounters[2 * static_cast<int>(period)];
}
inline const Byte& PeriodMonths(const PlayerRec& p, WaitingPeriod period) {
    return p.TurnCounters[2 * static_cast<int>(period)];
}

}  // namespace velmora
