// The work-schedule side of a sequel's greenlight: the test for a sequel shot on its own and
// the booking of two sequels shot together.
#pragma once

#include <cstdint>

namespace velmora {

// For a sequel shot on its own: -1 in `result` when its talent's work schedules leave room for
// its production: none of them is booked in the next 30 months, or some start from next month
// on leaves the director and producer free over the whole production and the cast over the
// shoot. Otherwise 0, and a person's studio is told. The film is not yet moved to that start
// nor its talent booked.
void CheckGreenlightSchedules(std::int16_t& result);
// For one of two sequels shot together (CurProject): greenlights every film of CurPlayer's
// slots with the same set id, recomputes and writes each; ScratchCyB holds the other film's
// slot and ScratchCyC a third film's (0 none); CurProject is the starting film read back.
// -1 in `result` on success. The talent's months are not yet booked.
void BookGreenlitSchedules(std::int16_t& result);

}  // namespace velmora
