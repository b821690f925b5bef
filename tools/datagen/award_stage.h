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
constexpr int kStageTop = 376;  // the gold edge of the stage floor
constexpr Box kStatues[2] = {{12, 150, 62, 226}, {950, 150, 62, 226}};
constexpr Box kLectern = {386, 330, 54, 46};

}  // namespace velmora::award_stage
