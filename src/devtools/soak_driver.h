// The headless month driver: the game in play goes on month by month with every studio run by
// the program, the player's waits answered by script, the sounds off and the trade paper's
// window only counted. The soak plays a whole game this way and checks the records after every
// month (soak_rules.h).
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Writes every master database afresh with the game's generators (13 source kinds, 4 talent
// kinds), so the studios of a new game have a real market and real talent. The start-up has
// run: the dictionaries and the game record are in place.
void WriteMasterDatabases();

// What the driver answers in the player's place: the ceremony's last click, the first of the
// assistant's two actions.
void AnswerAsTheDriver(std::string_view wait);

// Plays `months` month steps from the turn of CurPlayer: every studio becomes computer-run and
// the end of that studio's turn plays on. Stops earlier when the game ends. The driver's stop
// is taken back afterwards, so the game's records say only what the game did. Returns the
// month steps played.
int PlayComputerMonths(int months);

// The award year as a person's turn start holds it, for a game without a person: in January
// of the second year on the considerations are gathered once, in February (when films came out
// the year before) the nominations are made once; the month step then holds the ceremony,
// which the driver's answer ends at once.
void HoldAwardYearSteps();

struct SoakOptions {
    int months = 12;             // month steps to play at most
    bool holdAwardYear = false;  // HoldAwardYearSteps before every month
    unsigned seed = 0;           // reported with a failure
};

struct SoakReport {
    int monthsPlayed = 0;
    bool gameOver = false;
    int paperOpened = 0;  // the trade paper's window asked for (deaths, bankruptcy, game over)
    std::string failure;  // empty: every check held
};

// Plays up to options.months months of the game in play, one at a time. `beforeMonth` runs
// before each month step, `afterMonth` after it and returns a failure text (empty when the
// records hold); the first failure stops the run. An unexpected message box ends the run with
// its text as the failure. The caller has started the game (CurPlayer's turn has begun).
SoakReport RunSoak(const SoakOptions& options, const std::function<void()>& beforeMonth,
                   const std::function<std::string()>& afterMonth);

}  // namespace velmora
