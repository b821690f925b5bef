// Where a project's phases fall on the 30-month work schedule, and whether the talent of one
// of its roles can keep the months the role needs.
#pragma once

#include <cstdint>

namespace velmora {

// Written by ComputeScheduleWindow for CurProject and CurTalentId.
extern std::int16_t WindowStart;   // schedule month of the pre-production start (1 when unknown)
extern std::int16_t WindowEnd;     // WindowStart + the project's months - 1
extern std::int16_t WindowMonths;  // pre-production + production + post-production months
// -1 when the talent is booked by another booking in one of the production months, or when
// another film holds him in a month a hire onto role CurRole (1-12) would book
// (FindBookingClash: the director's and producer's whole film, a voice part's first month).
extern std::int16_t ProductionConflict;

// Set by every caller of CheckRoleScheduleConflict: the project tested (studio and slot) and
// the mode, -1 to test only, 0 to move the talent's bookings on the project and test.
extern std::int16_t ScheduleStudio;
extern std::int16_t ScheduleProject;
extern std::int16_t ScheduleTestOnly;

// Loads the bank of CurTalentId and places CurProject's window on the schedule. Only
// schedule months 1-30 are looked at.
void ComputeScheduleWindow();
// result := -1 when the current talent (bank loaded, WorkBankIndex set) cannot keep the
// months that role (1-12) of CurProject needs, else 0. A cast role whose talent will also
// direct or produce needs the whole film, as the director's and the producer's do. In move
// mode the talent's bookings on the project first move to the project's dates; when they
// cannot, they stay removed. Only schedule months 1-30 are read or written, and a project
// whose start is not in the months-out table is booked nowhere.
void CheckRoleScheduleConflict(int role, std::int16_t& result);

// Returns the window and conflict registers to 0 (test support).
void ResetScheduleWindowState();

}  // namespace velmora
