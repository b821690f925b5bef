// What one random-player run shares: its spec, its dice, its event list and its figures.
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velmora::random_player {

// One run: its seed, the people taking turns and the events sent.
struct RunSpec {
    unsigned seed = 1;
    int people = 1;
    int events = 600;
    // The run begins with a saved game near its end: the shortest release goal, a computer's
    // studio a film or two short of it, the person's studio with its films (its first game
    // loads it).
    bool nearItsGoal = false;
    // Near its end, the computer's studio a film short of the goal has a second film booked in
    // the month of its goal film, after it: the release check that reaches the goal stops
    // with a film of the studio still due.
    bool secondFilmDueAtTheGoal = false;
};

// Every random choice of a run, drawn from its seed in the order the run makes them, so a seed
// plays the same road each run.
class Dice {
  public:
    explicit Dice(unsigned seed) : rng_(seed) {}
    // A whole number from 0 to n - 1 (0 when n is 0).
    std::size_t Below(std::size_t n) {
        return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_);
    }
    // A number from 0 up to 1.
    double Fraction() { return std::uniform_real_distribution<double>(0, 1)(rng_); }
    // True with chance p.
    bool Chance(double p) { return Fraction() < p; }

  private:
    std::mt19937 rng_;
};

// The event list and the first broken rule, which ends the run.
class RunLog {
  public:
    // A line of the event list; with VELMORA_RANDOM_PLAYER_TRACE set it is printed at once
    // too, for a run that ends the process.
    void Note(std::string line) {
        if (trace_) std::fprintf(stderr, "%s\n", line.c_str());
        lines_.push_back(std::move(line));
    }
    // The first broken rule ends the run. Its report is written at once: a fatal error unwinds
    // through the window system's frames, which the process may not survive.
    void Fail(const std::string& why) {
        if (!failure_.empty()) return;
        failure_ = why + (lastClosed.empty() ? "" : "\nthe window closed last: " + lastClosed);
        Note("FAILED: " + failure_);
        if (onFailure) onFailure(failure_);
    }
    const std::string& Failure() const { return failure_; }
    bool Failed() const { return !failure_.empty(); }
    const std::vector<std::string>& Lines() const { return lines_; }

    // The number of the event under way, for its lines ("12: ").
    std::string prefix;
    // The window closed last, named in a failure's report.
    std::string lastClosed;
    // Called with the first failure as it happens.
    std::function<void(const std::string&)> onFailure;

  private:
    std::vector<std::string> lines_;
    std::string failure_;
    bool trace_ = std::getenv("VELMORA_RANDOM_PLAYER_TRACE") != nullptr;
};

// What the run reached, counted as it goes, for its figures.
struct RunFigures {
    int sent = 0;      // events sent
    int inPlay = 0;    // events sent while a game was in play
    int onSheet = 0;   // events sent while a project's sheet stood
    int messages = 0;  // questions answered
    int turnsEnded = 0;
    int saveWindows = 0;  // saved-game windows shown
    int newGamePlans = 0;
    int bankActs = 0;              // clicks on the bank's acts (a loan, a repayment, a transfer)
    int buyClicks = 0;             // clicks on a source's price label
    int filmPlans = 0;             // steps planned for a person's film
    int vaultPlans = 0;            // visits planned to a released film's pages
    int listClicksChecked = 0;     // clicks on list rows the list rule judged
    int windowsJudged = 0;         // windows shown over another whose owner was judged
    int messagesJudged = 0;        // questions whose owner was judged
    int gamesPlayed = 0;           // games started or loaded
    int bookingsJudged = 0;        // releases booked on the calendar and judged
    int territoriesJudged = 0;     // territories marked sold and matched to their postings
    int premieresJudged = 0;       // premieres of people's films whose P&A was judged
    int assistantPagesJudged = 0;  // pages of the assistant's window judged as they stood
    int startsJudged = 0;          // films greenlit or started whose start was judged
    int vaultPagesJudged = 0;      // pages of released films seen again and judged
    int filmsBooked = 0;           // films whose books the soak's rules kept
    long timerTicks = 0;           // timer ticks made while buttons were held or between events
    std::set<int> screensSeen;
    std::set<std::string> windowsSeen;
    std::set<int> filmStatuses;          // the statuses the film plans met
    std::map<int, int> peoplesPostings;  // the postings of people's studios by category
    std::map<std::string, int> roads;    // the roads that end something, each time walked
};

}  // namespace velmora::random_player
