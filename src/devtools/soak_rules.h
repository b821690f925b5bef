// The checks a soak runs after every month: named rules over the game's records (files, project
// slots, release calendar, talent bookings, retired and dead talent, one booking a month, bids,
// money, news, film vault, awards). Each rule is
// one small function; the first broken rule is reported with the date, the studio and what
// differs.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace velmora {

// A broken rule: the studio it concerns (0 = the whole game), the rule's name, what differs.
struct SoakViolation {
    int studio = 0;
    std::string rule;
    std::string what;
};

// What the rules read: the project slots loaded once per check, and what earlier checks saw.
struct SoakState;

class SoakChecker {
public:
    SoakChecker();
    ~SoakChecker();
    SoakChecker(const SoakChecker&) = delete;
    SoakChecker& operator=(const SoakChecker&) = delete;

    // Before a month: the studios' cash is noted and the cash changes the ledger and the
    // revenue posting make are recorded from here on.
    void BeforeMonth();
    // After a month: runs every rule; the first broken one as "year Y, month M (game month n),
    // studio S, rule R: what differs", or an empty text when all hold.
    std::string AfterMonth();
    // Runs every rule and returns the first broken one (no date), or nothing.
    std::optional<SoakViolation> FirstBrokenRule();
    // The names of the rules, in the order they run.
    static std::vector<std::string> RuleNames();

private:
    std::unique_ptr<SoakState> state_;
};

}  // namespace velmora
