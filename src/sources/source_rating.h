// The overall rating of a story and the asking price of a source, from its story levels.
#pragma once

namespace velmora {

// Rates story levels 3-7 of CurSource (ScratchCyE 0) or of CurProject (any other value): each
// level draws a value in its band, and the bracket of the whole-number mean is the rating
// 1-5. A source keeps it in Rating; a project in ScriptRatingCalc and its copy ScriptRating.
void RateSource();
// Prices CurSource from the game's price unit: A = unit x levels 2-6, B = unit x the three
// effects levels; a screenplay (kind 1) costs A + B, an own idea nothing, any other kind
// 3A + 2B.
void SetSourcePrice();

}  // namespace velmora
