// One round of a contract negotiation: the agent weighs the studio's offer against the
// demands term by term, after testing its patience and the studio's record of broken
// contracts, and accepts, presses on or walks out.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

// The current talent's entry (1-15) in the studio's audition list for CurSlot and CurRole,
// found by the opening demands and by each round; 0 when he holds none (then no negotiation
// mark is read or written for him).
extern std::uint8_t AuditionEntry;

// The negotiation marks a round leaves in the talent's audition entry.
constexpr int kMarkRoundHeld = 8;
constexpr int kMarkWalkedOut = 128;

// The first of audition entries 1-15 of CurPlayer, CurSlot and CurRole holding talent id
// `id`; 0 when none does (or the role is not a cast role).
int FindNegotiationEntry(int id);
// The negotiation mark of that entry (1-15) of CurPlayer, CurSlot and CurRole.
int NegotiationMark(int entry);

// True when one of CurProject's 12 roles holds the approval (RoleCastingApproval or
// RoleDirectorApproval).
bool AnyRoleHoldsApproval(const Array1<Flag, 12>& approval);

// The agent rating of CurTalent held to 1-100 (in memory).
int ClampAgentRating();
// How many rounds an agent of bracket B (1-5) sits through for a talent of that rank (1 the
// best): 8 - B, plus 1 from rank 25, 2 from rank 101 and 4 from rank 201.
int AgentPatience(int bracket, int rank);
// The points credit of an offer: the surplus points over the demand times the agent's points
// price, rounded to a whole amount (halves to even) and halved, the remainder dropped; 0
// without a surplus.
Money PointsCredit(int offeredPoints, int demandedPoints, Money pointsPrice);

// A round of the negotiation of CurTalent (CurTalentId) for role CurRole of CurProject (slot
// CurSlot of CurPlayer). Nothing without a production greenlight. Counts the round, sets the
// column-2 met flags, OfferAccepted or AgentWalked, leaves the mark 8 or 128 in a cast role's
// audition entry, lets the agent answer and either hires on the studio's terms (from the
// second round on) or redraws the negotiation screen.
void AgentNextNegotiation();

// Forgets the audition entry and the saved opening record (test support and a new game).
void ResetNegotiationState();

}  // namespace velmora
