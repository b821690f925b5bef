// The marketing screen of a project (tab 6 of the project sheets, tab 5 of the film vault):
// distribution deals and territory sales, advance revenue, the sound track, the release size,
// audiences, focuses, release extras and advertising budgets with the resulting totals.
#pragma once

namespace velmora {

// Screens the marketing tab serves besides the studio's own project sheet (3).
constexpr int kDeptHeadSheet = 8;
constexpr int kFilmVaultScreen = 17;
constexpr int kPitchSheet = 121;
constexpr int kPackageSheet = 123;
constexpr int kBidSheet = -700;

// The text of items 5 and 8 in a game of one studio.
inline constexpr const char* kOneStudioBidsText = "1-Player Game, Studio Bids Not Possible";

// The sub-menu router's entry: builds the screen.
void RedrawMarketingScreen();
// Recomputes CurProject's marketing money, builds items 1-90, locks them by the project's state
// and the screen, draws them and, on screens 3 and 8, writes the project back (screen 3 also
// renews CurProjectCopy).
void DrawMarketingScreen();
// The lock pass of a built screen: the buttons, captions and colours each deal state, the
// sound track, a straight-to-DVD release, a partner, a missing greenlight, a release this month
// and a one-studio game take away.
void ApplyMarketingLocks();
// A press on item CurItem of the screen.
void MarketingScreenClick();

}  // namespace velmora
