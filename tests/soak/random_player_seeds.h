// The random player's seeds: CI's, a run's own, the kept ones, and the film stages CI's post.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "random_player_run.h"

namespace velmora::random_player {

// The events of each seed in a run that sets none: 1,500 (about a minute and a half for the
// three seeds and the kept ones on one core). A build with the address sanitizer, which runs the
// game several times slower, plays a third of each seed's events; a kept seed plays all of its
// own, so that it reaches the event where it found its fault there too.
#if defined(__SANITIZE_ADDRESS__)
constexpr int kSanitizerShare = 3;
#else
constexpr int kSanitizerShare = 1;
#endif
constexpr int kDefaultEvents = 1500 / kSanitizerShare;

// Each seed of the run: VELMORA_RANDOM_PLAYER_SEEDS ("7", "1 2 3", "1-40"), else the CI seeds,
// with VELMORA_RANDOM_PLAYER_EVENTS events each (kDefaultEvents when unset). Odd seeds play
// alone, even seeds take turns three at the computer.
std::vector<RunSpec> SeedRuns();
// The kept seeds, each with the people and events it found its fault with.
std::vector<RunSpec> KeptRuns();

// The stages of a person's film (their names and the posting categories that mark them) that a
// CI seed posts in its 1,500 events; empty for any other seed.
std::vector<std::pair<std::string, std::vector<int>>> FilmStagesOf(unsigned seed);
// Every stage of a person's film the figures count, in the order of its life.
const std::vector<std::pair<std::string, std::vector<int>>>& StageCategories();

}  // namespace velmora::random_player
