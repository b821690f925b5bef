// A project's life-cycle status code, derived from its flags, and its genre class.
#pragma once

#include <cstdint>

namespace velmora {

// The status codes a project passes through (shown by ProjectStatusText).
namespace ProjectStatus {
constexpr int Empty = 0;
constexpr int NoScreenplay = 1;
constexpr int RewriteRequired = 10;
constexpr int Writing = 20;
constexpr int WaitingForOtherSequel = 25;
constexpr int NoGreenlight = 30;
constexpr int CastingProductionDeal = 101;
constexpr int CastingPitchDeal = 102;
constexpr int CastingPackageDeal = 103;
constexpr int CastingIncomplete = 110;
constexpr int NoProducer = 111;
constexpr int NoDirector = 112;
constexpr int AllSequelsMustBeCast = 120;
constexpr int NoStartDate = 130;
constexpr int InPreProduction = 132;
constexpr int DelayedStart = 133;
constexpr int InProduction = 135;
constexpr int InPostProduction = 141;
constexpr int NoAdvertisingBudget = 240;
constexpr int ReEdit = 244;
constexpr int NoReleaseDate = 245;
constexpr int AwaitingRelease = 255;
}  // namespace ProjectStatus

// Recomputes Status of CurProject in memory (the caller writes the record). 10 (rewrite
// required) and 20 (writing) are kept; otherwise a series of tests from the release back to
// the screenplay, the last that holds deciding: no screenplay 1, waiting for the set's other
// screenplay 25, no greenlight 30, casting 110 (101-103 for deal projects), no producer 111,
// no director 112, no start 130, the running phase 132/135/141, no advertising budget 240,
// re-edit 244, no release date 245, else 255.
void ComputeProjectStatus();

// The genre class 1-3 of CurProject's Genre, which picks the talent experience a release
// raises; 3 for every genre outside the first two lists, 0 included.
std::uint8_t GetGenreClass();

}  // namespace velmora
