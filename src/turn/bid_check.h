// The bid check at the start of a person's turn: the other studios' open partner requests
// shown to the studio as a bidder, and the bids on its own open requests told as agenda items.
#pragma once

namespace velmora {

// For studio v = CurPlayer: each slot of every other studio (in order) with an open request not
// shown yet is marked shown in both markets; the assistant asks (help 60, the owner in
// TargetPlayer) and on the first answer the bid pop-up opens on that project (OtherStudio and
// BidSlot the owner and slot, WorkText its name, ActionCode 1 domestic, 2 foreign, 3 both) and
// the check waits until it is left. Then for each of v's projects with an open request, no
// partner and a bid received, every bid above 0 becomes agenda item 423 (ScratchCyA the bid,
// ScratchCyB the minimum, WorkText and UserChoice the bidder), domestic before foreign. When a
// pop-up was answered the office comes back; the menu bar's and the list's input gates are as
// they were before the pop-up (shut while a turn starts: the turn's end opens them). Guarded
// ("Check For Bids").
void CheckForBids();

}  // namespace velmora
