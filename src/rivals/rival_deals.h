// The computer-run studios' production deals: new deals with top-ranked talent, each turned
// into a film at once, and the film a deal holder starts.
#pragma once

#include <cstdint>
#include <functional>

#include "core/game_records.h"

namespace velmora {

// The marker in ScratchCyD that asks AIMakeProductionDeal for a deal holder's project.
constexpr int kDealHolderProjectMarker = 939321;
// The marker in ScratchCyC by which the deal's announcement takes its bungalow from UserChoice.
constexpr int kDealBungalowMarker = 393939;

// The rules of the deals, each tested on its own.

// The studio may sign new deals: at least $700,000,000 of cash and at most 28 projects.
bool DealGatesOpen(const PlayerRec& studio);
// After a deal the studio stops for the month below $800,000,000 or above 28 projects.
bool DealsStopAfter(const PlayerRec& studio);
// The talent category and the ids searched (upwards) for a d100.
struct DealSearch {
    int category = 0;  // 1 actors, 2 actresses, 3 producers, 4 directors
    int firstId = 0;
    int lastId = 0;
};
DealSearch DealSearchOfDraw(int d100);
// A talent the studio may approach: among the nine best of his category (rank below 10),
// holding no deal with any studio, and active.
bool DealCandidate(int rank, int dealStudio, bool active);
// The annual subsidy the studio grants: the asked subsidy in whole dollars, at least
// $3,000,000.
Money DealSubsidy(Money asked);
// Role 1's gender on a deal holder's film: the holder's own gender when role 2 has the other
// one, else 0 (which the screenplay tweak turns into 1).
int DealLeadGender(int holderGender, int role2Gender);
// The deal film runs past the planning horizon: its pre-production start s (schedule month,
// 0 when not in the schedule) plus its total months is above 28, or s is not in the
// schedule, or its start month (1-12) plus its total months is above 28.
bool DealFilmPastHorizon(int scheduleStart, int startMonth, int totalMonths);

// New deals for CurPlayer (bungalows 1 up to the difficulty), each with its film; or, with
// ScratchCyD holding the marker, the film of the holder CurTalentId of deal slot UserChoice,
// and nothing more. A film that cannot be made is taken back whole (RivalStartSnapshot); the
// deal signed before it stays.
void AIMakeProductionDeal();

// The talent subsystem's steps a deal calls, in a table so that tests can put scripted ones
// in their place: the deal's opening terms written into CurTalent for his category (1-4),
// the deal put in force and announced (CurItem 91, ScratchCyC 393939, the bungalow in
// UserChoice), and the deal source bought with its project started (unattended on screen
// 115, EventFlag -1 when it was). New deals are made only while the first two are filled.
struct RivalDealStepSet {
    std::function<void(int category)> SetUpDeal;
    std::function<void()> AnnounceDeal;
    std::function<void(std::int16_t& slot)> BuyDealSource;
};
extern RivalDealStepSet RivalDealSteps;
RivalDealStepSet DefaultRivalDealSteps();

// The steps back to their defaults (test support; also the start of every game).
void ResetRivalDealsState();

}  // namespace velmora
