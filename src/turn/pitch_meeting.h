// The pitch-meeting check at the start of a person's turn: a top-ranked actor or actress may
// come to pitch a project built on a market screenplay that suits them.
#pragma once

namespace velmora {

// The studio's deal entry a pitch bought enters its talent in: the talent of its last pitch,
// who holds no production deal by it (the bungalows' deals are entries 1-6).
inline constexpr int kPitchDealEntry = 10;

// With pitch meetings on, a person's studio holding at most 20 projects and a roll of 30-69
// or 118-149 (of 1-200): up to 50 draws among the performers for one ranked below 100, in
// play, without a deal studio, not working and not hired at the last snapshot. The assistant
// asks (help 476); on the first answer the pitch is built on screen 121 in the first free
// slot (kept free until bought): the screenplay DealSourceBuy finds, greenlit, status 101,
// the talent in role 1 at his agent's demands (both approvals No), and as producer and
// director by his history or the dice. The meeting waits for the purchase page's answer;
// bought, the project starts in the slot (price, news), status 102, with the talent as deal
// entry 10 of the studio and hired; refused, the slot stays empty and free. Guarded ("Check
// For Pitch Meeting").
void CheckForPitchMeeting();

}  // namespace velmora
