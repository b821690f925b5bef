// The random player's seeds: CI's, a run's own, the kept ones, and the film stages CI's post.
#include "random_player_seeds.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "finance/ledger.h"

namespace velmora::random_player {

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    if (!v || !*v) return fallback;
    return std::max(1, std::atoi(v));
}

// The seeds of this run: VELMORA_RANDOM_PLAYER_SEEDS ("7", "1 2 3", "1-40"), else the CI seeds.
std::vector<unsigned> Seeds() {
    const char* v = std::getenv("VELMORA_RANDOM_PLAYER_SEEDS");
    if (!v || !*v) return {13, 17, 30};
    std::vector<unsigned> seeds;
    std::string text(v);
    for (char& c : text)
        if (c == ',') c = ' ';
    std::istringstream in(text);
    std::string word;
    while (in >> word) {
        const auto dash = word.find('-');
        if (dash == std::string::npos) {
            seeds.push_back(static_cast<unsigned>(std::stoul(word)));
            continue;
        }
        const unsigned from = static_cast<unsigned>(std::stoul(word.substr(0, dash)));
        const unsigned to = static_cast<unsigned>(std::stoul(word.substr(dash + 1)));
        for (unsigned s = from; s <= to; ++s) seeds.push_back(s);
    }
    return seeds;
}

// What a seed found, kept so that the fault stays mended: each runs in every test run. A seed is
// kept only while it still fails with its mend undone (the roads change as the game does).
struct KeptSeed {
    unsigned seed;
    int people;
    int events;
    const char* found;
    bool nearItsGoal = false;    // played from a saved game near its release goal
    bool secondFilmDue = false;  // with a film booked after the goal film (RunSpec)
};
const KeptSeed kKeptSeeds[] = {
    {14, 3, 60,
     "the background designer, opened from the main menu with no game (event 3) and closed by "
     "the window system (event 11), left the main menu on its screen, taking no input"},
    {13, 1, 150,
     "a game loaded near its release goal: a computer studio's premiere reached the goal in "
     "the middle of its release check (event 21), and the game's end left CurPlayer on the "
     "person's studio (the premiere of studio 5 returned on studio 1), whose slots the rest of "
     "the check would have read as its own",
     true},
    {13, 1, 150,
     "the same game with a second film of the studio booked after its goal film: the release "
     "check that reaches the goal stops there, and nothing premieres after the game's end",
     true, true},
    {79, 1, 250,
     "an agent's package taken at its meeting (event 206) made a talent out of play its "
     "director, and the package's film (slot 3) held him in the director's role"},
};

// The stages of a film's life each CI seed reaches in its 1,500 events, by the postings of
// people's studios. Seeds 13 and 17 release a person's film; seed 30's people spend their months
// on deal films taken to their breach, a film abandoned in post-production and a studio taken
// out of the game, and their own films are not released when its events end.
struct FilmStages {
    unsigned seed;
    const char* stages;
};
const FilmStages kFilmStages[] = {
    {13, "payoff pre-production production P&A release territory-sale"},
    {17, "payoff pre-production production P&A release territory-sale"},
    {30, "payoff pre-production production territory-sale"},
};

}  // namespace

std::vector<RunSpec> SeedRuns() {
    const int events = EnvInt("VELMORA_RANDOM_PLAYER_EVENTS", kDefaultEvents);
    std::vector<RunSpec> runs;
    const bool nearItsGoal = std::getenv("VELMORA_RANDOM_PLAYER_NEAR_GOAL") != nullptr;
    for (const unsigned seed : Seeds())
        runs.push_back({seed, seed % 2 == 1 ? 1 : 3, events, nearItsGoal && seed % 2 == 1});
    return runs;
}

std::vector<RunSpec> KeptRuns() {
    std::vector<RunSpec> runs;
    for (const KeptSeed& kept : kKeptSeeds)
        if (kept.found)
            runs.push_back(
                {kept.seed, kept.people, kept.events, kept.nearItsGoal, kept.secondFilmDue});
    return runs;
}

const std::vector<std::pair<std::string, std::vector<int>>>& StageCategories() {
    static const std::vector<std::pair<std::string, std::vector<int>>> stages = {
        {"source", {Ledger::SourcePurchase}},
        {"writer", {Ledger::WriterFee}},
        {"payoff",
         {Ledger::ProducerPay, Ledger::DirectorPay, Ledger::CastPay, Ledger::TurnaroundTalentPay}},
        {"pre-production", {Ledger::PreProductionCost}},
        {"production", {Ledger::ProductionCost}},
        {"P&A", {Ledger::PandACost, Ledger::ForeignPandACost}},
        {"release", {Ledger::FilmReleased}},
        {"territory-sale", {Ledger::ForeignTerritorySale}},
    };
    return stages;
}

std::vector<std::pair<std::string, std::vector<int>>> FilmStagesOf(unsigned seed) {
    std::vector<std::pair<std::string, std::vector<int>>> stages;
    for (const FilmStages& s : kFilmStages) {
        if (s.seed != seed) continue;
        for (const auto& stage : StageCategories())
            if (std::string(" ").append(s.stages).append(" ").find(" " + stage.first + " ") !=
                std::string::npos)
                stages.push_back(stage);
    }
    return stages;
}

}  // namespace velmora::random_player
