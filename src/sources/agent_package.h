// An agent's package offer at the start of a person's turn: a screenplay from the master pool
// with the agent's clients for its leading roles, director and producer.
#pragma once

#include <array>

#include "core/talent_record.h"

namespace velmora {

inline constexpr int kPackageCastRoles = 5;  // the leading roles a package fills

// One agent's row of the cast matching: per role 1-5 the number of his performers who fit it,
// the best (lowest) rank among them (600 while none) and that performer's id.
struct PackageAgentRow {
    std::array<int, kPackageCastRoles + 1> count{};
    std::array<int, kPackageCastRoles + 1> bestRank{};
    std::array<int, kPackageCastRoles + 1> bestId{};
};
using PackageAgentTable = std::array<PackageAgentRow, kAgentCount + 1>;

// Matches the performers 1-1,200 in play, in the pool and neither retired nor dead by their
// records (TalentRecSaysGone), in id order, to roles 1-5 of
// CurProject: ranks 1-15 are considered for roles 1-2, 16-35 for 1-3, 36-50 for 1-4, any
// other for 1-5; a role fits when it is in use, of the performer's gender, his age lies in the
// window (5 below and above, or 1 below and 3 above once a role 1-5 is aged under 25) and his
// rating for the role's genre is above 40. The first fitting role counts him for his agent;
// a performer whose agent number lies outside 1-100 counts for nobody.
void MatchPackageCast(PackageAgentTable& agents);
// The agent with the highest total who has a performer for role 1 (the lower number on a tie);
// 0 when nobody fits or he lacks a performer for role 2 or 3.
int ChoosePackageAgent(const PackageAgentTable& agents);
// The agent's best client among the 600 ids from firstId (1801 directors, 1201 producers),
// in play (TalentActive: no reserve) and neither retired nor dead by his record, whose rating
// for the screenplay genre's class is above threshold (an effects genre also needs With SFX at
// the threshold) and whose ratings 4-8 are each at least 40; 0 when none.
int ChoosePackageCrew(int firstId, int agent, int threshold, int genre);

// With agent packages on, a person's studio holding at most 20 projects and a roll of 40-69
// or 140-178 (of 1-200), builds a package on screen 123: a free kind-1 master screenplay
// (records 1000-2999, a story type of 2 or more put back, up to 100 draws), rated and priced;
// the first free slot reserved (kept free until bought); the performers of 1-1,200 matched to
// roles 1-5 (by rank band, age window, gender and genre rating above 40, the first fitting
// role); the agent with the most matches who has a performer for role 1, needing roles 1-3;
// his best director and producer for the screenplay's genre class; each at the agent's
// opening demands with both approvals No. The assistant announces it (help 520), the meeting
// waits for the purchase page; bought, the project starts in the slot (price, news) with the
// talent booked and agenda 39; refused, the screenplay returns to the master pool and the slot
// stays empty. Every run-time error inside ends the offer without a package and without a
// report.
void OfferAgentPackage();

}  // namespace velmora
