// A production-deal holder's project: the story source bought for the holder of a deal slot
// and the project set up for the studio with the holder hired; and the source a talent who
// pitches a project brings to the meeting.
#pragma once

#include <cstdint>
#include <vector>

namespace velmora {

// The cash a studio needs before a deal or a pitch finds it a source.
inline constexpr long long kDealSourceCash = 160000000;

// A deal holder buys a story source with his remaining subsidy and the studio gets a
// production-deal project on it. Nothing happens below $160,000,000 cash or above 28
// projects. CurScreen tells the callers apart:
// - 115 (the monthly deal check, the rival studios' deals): the holder of deal slot `slot`
//   (1-18; a slot holding no talent id 1-2400 does nothing) and his category. One pool kind
//   is searched from the top position down, chosen by a draw of 1-100 and his strongest
//   genre; the first source on offer that is live action, priced below his remaining subsidy
//   (a holder without subsidy gets $3,000,000 first), of a genre that suits him and, for an
//   actor or actress, with a lead of his gender is taken off the market. The subsidy pays for
//   it and the project is made: screenplay reworked (TweakScreenplay), greenlit, status 101,
//   the holder and slot recorded, a person's studio hiring him at once
//   (TalentHiredDealSource); it is written. A computer studio tries up to five kinds; a
//   person's studio one. The source's record, position and kind are left in AIScratch.
// - 121 (a pitch meeting, `slot` unused): CurTalent (as the caller read him) of category
//   UserChoice; only screenplays
//   (kind 1) are searched once, and any one on offer that suits his genre and gender is taken:
//   CurSource holds it and WorkText its title (all 50 characters).
// EventFlag is -1 when a source was taken, else 0; ModeCode is the kind last searched.
// Guarded ("Deal Source Buy").
void DealSourceBuy(std::int16_t& slot);

// One call of DealSourceBuy outside a pitch: the studio, the deal slot and the screen code it
// ran under (noted for the tests of its callers).
struct DealSourceBuyCall {
    int studio = 0;
    int slot = 0;
    int screen = 0;
};
extern std::vector<DealSourceBuyCall> DealSourceBuyCalls;

// Forgets the noted calls (test support).
void ResetDealSourceBuyState();

}  // namespace velmora
