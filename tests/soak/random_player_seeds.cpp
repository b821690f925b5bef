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
    if (!v || !*v) return {2, 10, 23};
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
};
const KeptSeed kKeptSeeds[] = {
    {14, 3, 60,
     "the background designer, opened from the main menu with no game (event 3) and closed by "
     "the window system (event 11), left the main menu on its screen, taking no input"},
};

// The stages of a film's life each CI seed reaches in its 1,500 events, by the postings of
// people's studios; together they reach every stage. Seed 10 pays no contract off since films
// run every month their calendar shows: seeds 2 and 23 do.
struct FilmStages {
    unsigned seed;
    const char* stages;
};
const FilmStages kFilmStages[] = {
    {2, "payoff pre-production production P&A release territory-sale"},
    {10, "pre-production production P&A release territory-sale"},
    {23, "payoff pre-production production P&A release territory-sale"},
};

}  // namespace

std::vector<RunSpec> SeedRuns() {
    const int events = EnvInt("VELMORA_RANDOM_PLAYER_EVENTS", kDefaultEvents);
    std::vector<RunSpec> runs;
    for (const unsigned seed : Seeds()) runs.push_back({seed, seed % 2 == 1 ? 1 : 3, events});
    return runs;
}

std::vector<RunSpec> KeptRuns() {
    std::vector<RunSpec> runs;
    for (const KeptSeed& kept : kKeptSeeds)
        if (kept.found) runs.push_back({kept.seed, kept.people, kept.events});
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
