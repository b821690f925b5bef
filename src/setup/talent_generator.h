// The random make-up of one talent record: the salary-tier table of a generation run, the
// attributes drawn from the dice under the game's talent switches, and the Unique IDX code.
#pragma once

#include <cstdint>

#include "base/fields.h"
#include "base/money.h"
#include "core/talent_record.h"

namespace velmora {

constexpr int kSalaryTiers = 18;
// Places left in each salary tier during one generation run over one talent kind.
using TierPlaces = Array1<std::int16_t, kSalaryTiers>;
// The salary that goes with each tier.
using TierSalaries = Array1<Money, kSalaryTiers>;

// Fills the tier table of a run over talent kind 1-4 from the game's salary-tier counts
// (tier 18 always takes 600). Another kind leaves the table unchanged.
void SetTalentSalaryTiers(int kind, TierPlaces& TierRemaining, TierSalaries& TierSalary);
// Draws the attributes of CurTalent (its Game DB Index set first) under the game's talent
// switches, placing a regenerated salary in the run's tier table. Writes no file.
void GenerateTalentAttributes(TierPlaces& TierRemaining, const TierSalaries& TierSalary);
// The four points bytes of a talent record 0 and its four pay-or-play flags off.
void ClearPointsAndPayOrPlay(TalentRec& t);
// Gives CurTalent a new twelve-digit Unique IDX: four groups of three digits, each 000-998.
void SetRandomTalentIdCode();

// The talent kind of a Game DB Index: 1-600 actor, 601-1200 actress, 1201-1800 producer,
// 1801-2400 director; 0 for any other index.
int TalentKindOfIndex(int gameDbIndex);

}  // namespace velmora
