// A computer studio's new film, once it is set up, is announced in the trade paper and on the
// agenda, and its cast is hired onto it.
#pragma once

#include <cstdint>
#include <string>

#include "base/money.h"

namespace velmora {

// The marker AIWriteDFAndAgenda leaves in ScratchCyC for a film without a release date.
constexpr int kNoReleaseDateMarker = 3959202;
// The screen code of a production-deal project's start.
constexpr std::int16_t kRivalDealScreen = 115;

// The agenda text of a new film: "<studio> purchased <kind text> "<title>" for <amount>",
// closed by "." for a kind-1 source and by " and a First Draft screenplay has been
// completed." for every other kind.
std::string RivalPurchaseText(const std::string& studio, const std::string& kindText,
                              const std::string& title, Money amount, int kind);

// The audition rating a rival cast role is given from one draw r in [0, 1): Int(r x 25) + 81,
// at most 100.
int RivalAuditionRating(float draw);

// Writes the trade-paper items of CurProject (the deal item on the production-deal screen,
// else the purchase item; the sequels item; the release-date item when it is dated), leaves
// the agenda text in WorkText, and ScratchCyC 3959202 when the film has no release date.
void AIWriteDFAndAgenda(std::int16_t& kind);

// Hires every talent cast on CurProject (roles 1-12 with a talent) through TalentHired with
// the first column of terms, gives each cast role 1-10 its audition rating, brings the cast
// costs up to date and writes the project. A hire refused because another film holds the
// talent in a month the role books leaves that role open, and the talent marked hired only
// while another film holds him.
void AITalentHired();

}  // namespace velmora
