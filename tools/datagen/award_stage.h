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
// The gold edge of the stage floor stands below the winners' rows and above the lower nominees'
// rows of the ceremony, and in the blank row under the fourth winners' block of the award
// history, at both screen sizes; it is thin so that it stays clear of the ceremony's winner
// name at 1280 x 1024. It runs from the lectern to the right edge only: the award history's
// left column fills the picture's whole height left of the lectern, one line under another.
constexpr int kStageTop = 352;
// The curtain's gold rail (3 pixels, centred on kRailY) stands in the blank row under the award
// history's "Year" and under the first winners' blocks at both screen sizes.
constexpr int kRailY = 70;
constexpr Box kCurtainRail = {0, kRailY - 2, kWidth, 4};
constexpr Box kLectern = {280, kStageTop - 46, 54, 46};
constexpr Box kStageEdge = {kLectern.left + kLectern.width, kStageTop,
                            kWidth - kLectern.left - kLectern.width, 4};
constexpr Box kStatues[2] = {{12, kStageTop - 226, 62, 226}, {950, kStageTop - 226, 62, 226}};

}  // namespace velmora::award_stage
