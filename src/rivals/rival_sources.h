// A computer studio buys a story source from the month's market and makes it a film.
#pragma once

#include <cstdint>

#include "core/game_records.h"
#include "core/project_record.h"

namespace velmora {

// The rules of the purchase, each tested on its own.

// The studio may look for a source: at least $300,000,000 of cash and at most 28 projects.
bool SourceBuyGatesOpen(const PlayerRec& studio);
// The source kind (1-13) of a draw of 1-520.
int SourceKindOfDraw(int draw);
// The market's block of kind 1-13: its first record and its number of records.
int SourceBlockFirst(int kind);
int SourceBlockSize(int kind);
// A film whose start month (1-12) plus its total months is above 28 runs past the planning
// horizon.
bool StartRunsPastHorizon(int startMonth, int totalMonths);
// The start has failed: an active role has no talent, or the start runs past the horizon.
bool RivalStartFails(const ProjectRec& project, int startMonth, int totalMonths);

// One purchase for CurPlayer, run by the studio's monthly turn, with no screen shown: a
// source of a drawn kind from the market, started as a film, set up, cast and dated, then
// announced and its cast hired. A film that cannot be cast or does not fit the horizon is
// taken back whole (RivalStartSnapshot); the source record keeps its offered flag 0.
void AIBuySource();

}  // namespace velmora
