// Where the things on the default awards stage (awards500.jpg, 1024 x 501) stand. The ceremony
// stretches the picture over the main panel and draws its nominees, button and texts over it;
// the statues stand at the outer edges and the lectern left of the middle, where none of the
// ceremony's pages draws at either screen size.
#pragma once

namespace velmora::award_stage {

struct Box {
    int left, top, width, height;
};

constexpr int kWidth = 1024;
constexpr int kHeight = 501;
// The gold edge of the stage floor stands between the upper nominees' rows and the winner's
// rows at 1280 x 1024, and above the lower nominees' rows at both sizes, so no name is drawn
// on it.
constexpr int kStageTop = 340;
constexpr Box kStageEdge = {0, kStageTop, kWidth, 6};
constexpr Box kStatues[2] = {{12, kStageTop - 226, 62, 226}, {950, kStageTop - 226, 62, 226}};
constexpr Box kLectern = {280, kStageTop - 46, 54, 46};

}  // namespace velmora::award_stage
