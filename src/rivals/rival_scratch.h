// The computer studios' project-start scratch record: what one start of a project carries from
// step to step (the lead's free months, where the project fits into the 30-month work
// schedules, its start, the role being cast, the deal holder's terms), and the two schedule
// tests the casting makes with it.
#pragma once

#include <cstdint>

#include "base/fields.h"

namespace velmora {

constexpr int kScratchScheduleMonths = 30;

// Memory only, never saved.
struct AIScratchRec {
    Byte NeededMonths;    // months a cast role must be free (the casting sets it for the lead)
    Byte TotalMonths;     // pre-production + production + post-production months
    Int16 StartMonth;     // calendar month 1-12 of the project start; 0 = none
    Int16 StartYear;      // its calendar year; 0 = none
    Flag Success;         // -1: the start may go on; 0: it has failed
    Flag StartFound;      // -1: a start month was found for the lead
    Array1<Flag, kScratchScheduleMonths> FreeMonths;  // -1: the lead candidate is free that month
    Int16 CandidateId;    // the talent last taken or tested for roles 1-3, or the deal holder
    Byte RoleCode;        // the role being cast: 1-10 cast, 11 director, 12 producer
    Byte ProductionStart;  // schedule month (1-30) at which production begins
    Byte ProjectStart;     // schedule month (1-30) at which pre-production begins
    Flag DealFlag;         // -1 while a production-deal project is being started
    Int16 DealIndex;       // the deal source's index within its kind
    Int16 DealSource;      // the record number of the source bought for the deal
    Int16 DealMode;        // the deal source's kind
    Flag HolderDirects;    // the deal holder's direct, produce and act terms
    Flag HolderProduces;
    Flag HolderActs;
};

extern AIScratchRec AIScratch;

// Empties AIScratch, then sets its total months from the three phase months of CurProject.
void ResetAIScratchRec();

// Fits the project to the schedule of the candidate in AIScratch: CurTalentId becomes the
// candidate, his free months are noted, and the first schedule month from which the months
// the role holds are all free gives the production and project starts and the start month and
// year (from MonthsOut). On a production-deal film the lead's run must also be free for a
// director or producer already attached (the deal holder). A project too long for the
// schedule clears the success flag.
void SetAITArrayValues();

// The schedule months AITalentCanWork looks at for the role of AIScratch: the whole film from
// its start for a director or producer, the production months for a cast role; none ({0, 0})
// for the lead.
struct ScheduleSpan {
    int first = 0;
    int last = 0;
};
ScheduleSpan AIWorkMonths();

// -1 when CurTalentId is free for every month the role of AIScratch needs (the lead is always
// free: his months were settled when the start was fitted), 0 when not or when the start has
// failed. Reads the loaded work bank in place.
std::int16_t AITalentCanWork();

}  // namespace velmora
