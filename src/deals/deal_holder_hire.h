// Hiring the holder of a production deal, or the talent who pitched a project, onto that
// project in every job the deal slot gives him.
#pragma once

#include <cstdint>

namespace velmora {

// Hires onto CurProject (slot ProjectIdx of CurPlayer) the talent of deal slot `slot` (1-18):
// on a production-deal project the slot's holder with the slot's jobs; on a pitch or package
// project CurTalent, acting and, as role 1's will-direct and will-produce flags say,
// directing and producing. Books his months (TalentHired), fills role 1 (acting), 11
// (directing) and 12 (producing) as the slot's job flags say, each with his agent's opening
// demands at his own salary and points for the job, marks him hired, credits the writer,
// posts agenda 18 (production deal) or 37 (pitch) for a person's studio and, except for a
// pitch, writes the trade-paper item. CurProject is left for the caller to write. Guarded
// ("Talent Hired Deal Source"). When another film holds the talent in a month his jobs on the
// project need, the hire is refused (TalentHired): nothing of his is booked, marked, entered,
// credited, posted or reported.
void TalentHiredDealSource(std::int16_t& slot);

}  // namespace velmora
