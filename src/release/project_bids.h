// Bids on a studio's projects: the bid pop-up over another studio's project, the bid screen on
// its tab 8, and the request and shown flags of a studio's project slots.
#pragma once

#include <string>

namespace velmora {

inline constexpr int kBidScreen = -700;

// The owner's slot (1-30) of the project the bid pop-up shows; Submit Bid writes it back there.
extern int BidSlot;

// Opens the bid pop-up of CurPlayer over the owner's project in CurProject: the dimmed office
// (when FreewayUp is 0), the input gates, the owner's name in WorkText with text 1123 (ActionCode
// 1, a domestic request), 1124 (2, a foreign request) or both requests (3) on the project list
// panel, text 1125 at its foot, CurScreen -700 and the development sheet of the project.
void ShowBidListPopup();
// The bid screen of CurPlayer on CurProject: the domestic and the foreign minimum, Meet Bid
// Request and the amount field of the studio's own bid for each ($0 to $100,000,000,000 in
// $1,000,000 steps; no buttons while that request is not open), Submit Bid once either bid is
// above 0, and the leave button.
void BuildBidScreen();
// A click on the bid screen: items 3 and 8 meet the minimum, 4 and 9 take the edited amount,
// 11 submits (each received flag -1 while any studio's bid for that market is above 0, the
// project written back into slot BidSlot of studio OtherStudio) and leaves, 13 leaves
// (UserChoice = kAnswerGiven).
void BidScreenClick();
// How the bid pop-up goes on, for a menu-bar entry or key tried while it waits: by Submit Bid
// (while it takes a click) or the leave button on the bid screen, else by its tab.
std::string BidRequestWayOn();

// No request of slot `slot` of `studio` is open or marked shown any more: all four flags 0.
void ClearSlotBids(int studio, int slot);

// Fills the routers' slots of the bid screen.
void InstallProjectBidHooks();
// Puts BidSlot back to its start value.
void ResetProjectBidState();

}  // namespace velmora
