// A computer studio casts its new film at once: the leads, the cast roles, the director and
// the producer, each the first talent in id order who passes the role's tests. No auditions,
// no agents and no sorting; the caller hires the chosen cast afterwards.
#pragma once

#include <cstdint>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "casting/auditions.h"
#include "core/talent_tables.h"

namespace velmora {

// The rules of the casting, each a table or a formula tested on its own.

// The star tier (0-2) of a film from its d100 and genre: 25-40 gives 2, 61-80 gives 1, any
// other draw 0; the genres of small films are always 0.
int StarTierOfDraw(int d100, int genre);

struct RankWindow {
    int min = 0;
    int max = 0;
};
// The rank window of the first two leads by star tier: 0 ranks 201-600, 1 ranks 36-200,
// 2 ranks 1-35.
RankWindow LeadRankWindow(int tier);
// The third lead searches ranks 60-160 whatever the tier.
constexpr RankWindow kThirdLeadRanks{60, 160};
// The cast roles 4-10 search from rank 110 - 5 x difficulty to 600.
RankWindow CastRoleRanks(int difficulty);

struct RoleFocusPair {
    int focus = 0;   // 1 Action, 2 Comedy, 3 Drama, 0 none
    int second = 0;  // the same codes
};
// The attributes a role's type code stresses: 1-9 the genre pairs, 10-19 none, any other
// code Drama.
RoleFocusPair RoleFocusOfType(int typeCode);

// The nine attribute minimums of a cast role with that focus.
Array1<std::uint8_t, 9> CastMinimums(RoleFocusPair f);
// The nine attribute minimums of a director or producer of that star tier and focus.
Array1<std::uint8_t, 9> HeadMinimums(int tier, RoleFocusPair f);

struct AgeWindow {
    int minus = 0;
    int plus = 0;
};
// Years below and above a cast role's target age accepted by the main search.
AgeWindow MainAgeWindow(int targetAge);
// Years below and above the target age accepted by the fallback of roles 4-10.
AgeWindow CastFallbackAgeWindow(int targetAge);

struct IdScan {
    int from = 0;
    int to = 0;
    int step = 1;
};
// The order in which the directors (ids 1801-2400) and the producers (1201-1800) are searched,
// from a d100.
IdScan DirectorScan(int d100);
IdScan ProducerScan(int d100);

// The module state of the casting: overwritten for every role, never saved.
extern std::int16_t AIStarTier;
extern std::int16_t AIRankMin, AIRankMax;
extern std::int16_t AIRoleFocus, AIRoleSecondFocus;
extern std::int16_t AIRoleAge, AIAgeMinus, AIAgePlus;
extern RoleRequirementList AIRequirements;
// -1 once a talent was taken, or passed every test of the main search, in this cast.
extern Array1<Flag, kTalentIdCount> AITried;

// Casts CurProject for CurPlayer. The caller has reset AIScratch (a production-deal project
// comes with its holder's start). Result in AIScratch.Success: -1 cast and written, 0 failed.
// A failed cast leaves no talent marked engaged by it; the roles it chose stay in CurProject,
// which is not written unless every role was filled.
void AIAutoCast();
// Fills lead role 1, 2 or 3 when it is active and open, or leaves it open.
void AICastRole123(std::int16_t& role);
// Fills the open active roles 4-10 in order; stops at the first it cannot fill.
void AICastRole4To10();
// Fills the director (role 11), then the producer (role 12); stops at the first it cannot fill.
void AICastDirectorProducer();
// The requirement list and age window of role 1-12.
void AIAutoPrep(std::int16_t& role);
// AIRoleFocus and AIRoleSecondFocus from the type code of role 1-12.
void SetAIRoleFocus(std::int16_t& role);

// The casting's module state back to its start (test support; also the start of every game).
void ResetRivalCastingState();

}  // namespace velmora
