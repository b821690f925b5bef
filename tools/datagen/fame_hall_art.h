// Where the title of the default hall-of-fame picture (FameHall.jpg, 1024 x 501) stands. The
// hall stretches the picture over the main panel and fills its three columns with the places
// and the figures of one game, row for row; only the top row of the second and third columns
// is left empty, so the title is engraved there, clear of every figure at either screen size.
#pragma once

namespace velmora::fame_hall_art {

struct Box {
    int left, top, width, height;
};

constexpr int kWidth = 1024;
constexpr int kHeight = 501;
constexpr Box kTitle = {300, 1, 710, 15};

}  // namespace velmora::fame_hall_art
