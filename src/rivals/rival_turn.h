// A computer studio's month: release dates for its films that have entered pre-production,
// a source purchase and production deals while it has room for projects, the owner's house,
// aircraft and yacht, its money, and its market bids. Nothing waits for the player and no
// screen is shown.
#pragma once

#include <cstdint>
#include <functional>

#include "base/money.h"
#include "core/game_records.h"
#include "core/project_record.h"

namespace velmora {

// The marker in ScratchCyC by which the agenda's kind 12 tells a release date set.
constexpr int kReleaseDateSetMarker = 13579;
constexpr int kRivalProjectAgendaKind = 12;
inline constexpr const char* kReleaseDateSetText = "A release date has been set for this project.";

// The decision rules of the turn, each tested on its own.

// A bankrupt studio, or a game that is over, gets no turn at all.
bool RivalTurnSkipped(const PlayerRec& studio);
// A project in its slot that has entered pre-production and has neither release month nor
// release year yet.
bool NeedsReleaseDate(const ProjectRec& project);
// The date choice succeeded: the project has a release month and a release year.
bool HasReleaseDate(const ProjectRec& project);
// The studio may buy a source and make production deals: fewer than 28 projects.
bool HasRoomForProjects(const PlayerRec& studio);
// The tests made before the d100 of each purchase: the waiting period open and the owner's
// money (and for a house its size). From the given game year on, a passed aircraft or yacht
// interval opens the period as well as an interval of 0.
bool HouseGateOpen(const PlayerRec& studio);
bool AircraftGateOpen(const PlayerRec& studio, int yearsPlayed);
bool YachtGateOpen(const PlayerRec& studio, int yearsPlayed);
// The d100 that buys, once the gate is open.
bool PurchaseDrawWins(int d100);

// Plays one month for the computer-run studio CurPlayer (the turn engine's phase); a studio
// whose finances took it out of the game places and settles no market bid that month.
void StartStudioAI();

// The steps the turn calls, in a table so that tests can put recorders in their place.
struct RivalTurnStepSet {
    std::function<void(std::int16_t& month, std::int16_t& year)> ChooseReleaseDate;
    std::function<void()> BuySource;
    std::function<void()> MakeProductionDeal;
    std::function<void()> BuyHouse;
    std::function<void()> BuyPlane;
    std::function<void()> BuyYacht;
    std::function<void()> RunFinances;
    std::function<void()> PlaceMarketBids;
    std::function<void()> AcceptMarketBids;
};
extern RivalTurnStepSet RivalTurnSteps;
RivalTurnStepSet DefaultRivalTurnSteps();

// The steps back to their defaults and the scratch record empty (test support; also the start
// of every game).
void ResetRivalTurnState();

}  // namespace velmora
