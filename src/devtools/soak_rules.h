// The checks a soak runs after every month: named rules over the game's records (files, project
// slots, release calendar, talent bookings, retired and dead talent, one booking a month, bids,
// money, news, film vault, awards, each film's books). Each rule is one small function; the
// first broken rule is reported with the date, the studio and what differs.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

// A broken rule: the studio it concerns (0 = the whole game), the rule's name, what differs.
struct SoakViolation {
    int studio = 0;
    std::string rule;
    std::string what;
};

// Each film's own books: every posting that belongs to a film (finance/ledger.h) is kept with
// the film, by category, from the moment the books are opened; a check holds the films posted
// to since the last check against their records as stored (in their slots, or in the film
// vault once released). A one-time cost (the source, pre-production, shooting,
// post-production, each of the premiere's charges) is posted at most once, and every cost
// posted equals the line of the film's record that the cost-to-date page shows for it: the
// writer fees the writing cost, the P&A the studio paid the P&A its released film keeps. Each
// role's contract (the talent holding the role when a payment is made) is paid at most once,
// by whichever road pays it (the start's voice fees, the shooting's cast pay, a payoff, the
// turnaround), and exactly its salary as shown; every payment but the shooting's cast pay names
// its role. A contract ends once a check finds its talent gone from the role (a payoff lets him
// go): hired into the role again, he holds a new one. A film that partners or territories paid
// for and that left the game unreleased has given that money back. A film whose books began
// mid-life (a game loaded, a film made before the books were opened) is not held to the lines
// that add up payments made before then: the writing cost and the talent cost; a film that comes
// with a writing cost when it is put in development (taken back out of turnaround) is held to
// what its writing cost has grown by since. What a film that ended before its release gives back
// (its partners' prices, its territories' sales) is kept with it like its other postings.
class FilmBooks {
  public:
    FilmBooks();  // opens the books: the ledger's film postings are kept from here on
    ~FilmBooks();
    FilmBooks(const FilmBooks&) = delete;
    FilmBooks& operator=(const FilmBooks&) = delete;

    // Keeps the ledger's film postings again (after something reset the ledger's recorders).
    void Listen();
    // The first film posted to since the last check whose books break ("film "T" of studio S,
    // slot N, id I: what differs", rule "film books"), or nothing. The project file's records
    // are those given (all 310, as a caller loaded them) or read here; the vault is read as it
    // stands. A caller checks where the game has stored its records (after a month, or after a
    // person's action); each film posted to is checked once.
    std::optional<SoakViolation> Check(const std::vector<ProjectRec>* projects = nullptr);

    // Over every film kept: the films posted to, those with a one-time cost posted more than
    // once (by ledger category too), and what was posted beyond each such cost's first posting;
    // the films with a contract paid more than once or beyond its salary, and what was paid
    // beyond the salaries of those contracts.
    struct Tally {
        int films = 0;
        int filmsChargedTwice = 0;
        std::map<int, int> filmsByCategory;
        Money chargedTwice;
        std::map<int, Money> chargedTwiceByCategory;
        int contracts = 0;  // contracts paid
        int filmsContractOverpaid = 0;
        Money contractOverpaid;
    };
    Tally Totals() const;

    struct State;

  private:
    std::unique_ptr<State> state_;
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
    // The films' books the checks keep (the "film books" rule).
    const FilmBooks& Books() const;

  private:
    std::unique_ptr<SoakState> state_;
};

}  // namespace velmora
