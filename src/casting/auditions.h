// Auditions and role requirements: rating a talent's audition for a role and filing it in the
// studio's audition table, the talent's entries and results there, and the test of a talent's
// requirement profile against a role's requirements.
#pragma once

#include <cstdint>

#include "base/field_arrays.h"

namespace velmora {

// ScratchCyB holds this while automatic casting auditions a talent: the audition is free.
constexpr int kAutoCastAudition = 10101;

// Holds an audition of CurTalent for role CurRole (1-12) of project slot CurSlot of studio
// CurPlayer: rates the fit 1-100, counts it against a person's per-turn allowance and files
// the talent's id and the result as the role's next entry. A role and slot that already hold
// 15 auditions file and count nothing (their entries are all taken).
void RateAuditionFit();

// The requirement list of MeetsRoleRequirements: minimums 1-9, then the exact values of the
// takes-small-roles and does-nudity columns (1 or 0).
using RoleRequirementList = Array1<std::int16_t, 11>;

// result := -1 when talent id (1-2400) meets every requirement: profile bytes 1-9 at least
// the minimums, bytes 10 and 11 equal to requirements 10 and 11; else 0.
void MeetsRoleRequirements(const std::int16_t& id, const RoleRequirementList& requirements,
                           std::int16_t& result);

// -1 when entry e (1-15) of AuditionList for CurPlayer, CurRole and CurSlot holds the current
// talent (CurTalent's game index), else 0.
std::int16_t IsTalentInAuditionEntry(int e);

// Fills the current studio's twelve current-result bytes: for each role of CurSlot the result
// of the first entry holding the current talent with a result above 0 (else 0). -1 when a
// role received a result, else 0.
std::int16_t FindTalentAuditionResult();

}  // namespace velmora
