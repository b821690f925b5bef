// The work-schedule side of a sequel's greenlight: the test and booking of a sequel shot on
// its own, and of a group of two or three sequels shot together.
#pragma once

#include <cstdint>

namespace velmora {

// For a sequel shot on its own (CurProject, slot CurSlot of CurPlayer). Its talent are tested
// bank by bank over the 30 schedule months (a computer studio's deal project does not clash
// with months it booked itself). When none of them has a booking, the sequel keeps its
// planned start (next month when none is set); otherwise the first start from next month on
// (2 to 30 - the months of all phases) that leaves the director and producer free over the
// whole window, the cast over the production months and every talent over the months his
// hire books (a voice part's month at the start, the whole film for a lead who also directs
// or produces) is taken, so that no hire writes over another film's month. At that start the
// project is moved there (SetProjectStartMonth; Scheduled ends 0 for next month) and written, and
// every role's talent but the deal holder's is hired again; the role slots change in
// CurProject only. result -1 then. When no start fits, or the planned start is already past,
// result is 0, nothing is written and a person's studio is told.
void CheckGreenlightSchedules(std::int16_t& result);

// For a sequel of a group shot together (CurProject; the group shares SequelScheduleAmount
// and SequelScheduleByte holds its size, 2 or 3). The members get the longest months of each
// phase; every talent of the group is tested as above, starting from next month. At the first
// start that fits, every member is laid out from it, written, its talent hired (each hire
// from a fresh copy of its member), greenlit with a new status and written again; ScratchCyB
// holds the second member's slot and ScratchCyC the third's (0 none); result -1. When no
// start fits, each busy talent is listed once in WorkText for help and agenda 417 and result
// is 0. A group whose other member is missing, or whose merged window cannot end by month 30,
// is refused with the message. A refusal writes nothing; CurProject is the own slot re-read.
void BookGreenlitSchedules(std::int16_t& result);

}  // namespace velmora
