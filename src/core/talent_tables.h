// The per-talent tables of a game and the studios' audition blocks, kept in memory and saved
// byte for byte as state files.
#pragma once

#include <cstddef>

#include "base/field_arrays.h"
#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kTalentIdCount = 2400;
constexpr int kPerformerIdCount = 1200;  // actors 1-600 and actresses 601-1200
constexpr int kTalentProfileBytes = 11;  // the requirement profile of one talent

// TalentMarks (state file tf.dat): four columns over the talent ids 1-2400.
struct TalentMarksRec {
    Array1<Byte, kTalentIdCount> Mark;           // the talent's mark (its age at a new game)
    Array1<Money, kTalentIdCount> Salary;        // the salary of the talent's own job
    Array1<Int16, kTalentIdCount> Rank;          // rank within the talent's kind
    Array1<Byte, kTalentIdCount> FirstAgentIdx;  // the agent before the new game's agent fix-up
};
static_assert(sizeof(TalentMarksRec) == 28800);
static_assert(offsetof(TalentMarksRec, Salary) == 2400);
static_assert(offsetof(TalentMarksRec, Rank) == 21600);
static_assert(offsetof(TalentMarksRec, FirstAgentIdx) == 26400);

// TalentStatus (state file tac1.dat): ten columns over the talent ids 1-2400.
struct TalentStatusRec {
    Array1<Flag, kTalentIdCount> TalentActive;         // -1 in play, 0 a reserve or dead
    Array1<Byte, kTalentIdCount> StatusByteA;          // 0 at a new game
    Array1<Byte, kTalentIdCount> StatusByteB;          // 0 at a new game
    Array1<Byte, kTalentIdCount> TalentDealStudio;     // studio 1-10 with a production deal; 0 none
    Array1<Byte, kTalentIdCount> TalentPoints;         // points of the talent's own job, percent
    Array1<Flag, kPerformerIdCount> TalentNudity;      // Does Nudity of actors and actresses
    Array1<Flag, kPerformerIdCount> TalentSmallRoles;  // Takes Small Roles of the same
    Array1<Byte, kTalentIdCount> TalentRating;
    Array1<Flag, kTalentIdCount> TalentInPool;   // -1 from the game start on
    Array1<Flag, kTalentIdCount> TalentWorking;  // -1 while hired onto a project
};
static_assert(sizeof(TalentStatusRec) == 31200);
static_assert(offsetof(TalentStatusRec, StatusByteA) == 4800);
static_assert(offsetof(TalentStatusRec, StatusByteB) == 7200);
static_assert(offsetof(TalentStatusRec, TalentDealStudio) == 9600);
static_assert(offsetof(TalentStatusRec, TalentPoints) == 12000);
static_assert(offsetof(TalentStatusRec, TalentNudity) == 14400);
static_assert(offsetof(TalentStatusRec, TalentSmallRoles) == 16800);
static_assert(offsetof(TalentStatusRec, TalentRating) == 19200);
static_assert(offsetof(TalentStatusRec, TalentInPool) == 21600);
static_assert(offsetof(TalentStatusRec, TalentWorking) == 26400);

// TalentStatus2 (state file tac2.dat): the requirement profile casting compares a role's
// requirements with, bytes k = 1-11 of talent id, element (k, id). Performers: action,
// comedy, drama, humility, sex appeal, screen presence, work ethic, composure, takes
// direction, takes small roles (1/0), does nudity (1/0). Producers and directors: action,
// comedy, drama, visionary, authority, on time, on budget, story sense, with SFX, 0, 0.
struct TalentStatus2Rec {
    Array2<Byte, kTalentProfileBytes, kTalentIdCount> TalentRatings;
};
static_assert(sizeof(TalentStatus2Rec) == 26400);

constexpr int kAuditionEntries = 15;  // auditions filed per role and project slot
constexpr int kAuditionCells = kAuditionEntries * 12 * 30;

// One studio's audition list (state file tInt.dat, record n = studio n): the talent who have
// shown interest in the roles of its projects, entry e of role r of slot s in the cell
// AuditionResultsRec::Cell(e, r, s); 0 = an empty entry.
struct AuditionListRec {
    Array1<Int16, kAuditionCells> TalentIds;
};
static_assert(sizeof(AuditionListRec) == 10800);

// One studio's audition results (state file tAud.dat, record n = studio n). Entry e (1-15)
// of role r (1-12) of project slot s (1-30) lies at cell ((e - 1) x 12 + r - 1) x 30 + s, the
// slot running fastest; an entry holds a result while its talent id is not 0.
struct AuditionResultsRec {
    Array1<Int16, kAuditionCells> TalentIds;
    Array1<Byte, kAuditionCells> Ratings;  // the audition's result, 1-100
    // Refusal reasons as bits (RefusalBit), highest first; 1 = the entry led to a hire.
    Array1<Byte, kAuditionCells> Marks;
    Array1<Byte, 12> CurrentResults;  // per role: the current talent's result for it
    Array1<Byte, 12> RoleBytes;       // per role: cleared with the role's entries

    // The cell of entry e of role r of slot s; an index out of range raises "Subscript out
    // of range".
    static int Cell(int e, int r, int s) {
        if (e < 1 || e > kAuditionEntries || r < 1 || r > 12 || s < 1 || s > 30)
            RaiseError(ErrSubscriptOutOfRange);
        return ((e - 1) * 12 + r - 1) * 30 + s;
    }
};
static_assert(sizeof(AuditionResultsRec) == 21624);
static_assert(offsetof(AuditionResultsRec, Ratings) == 10800);
static_assert(offsetof(AuditionResultsRec, Marks) == 16200);
static_assert(offsetof(AuditionResultsRec, CurrentResults) == 21600);
static_assert(offsetof(AuditionResultsRec, RoleBytes) == 21612);

extern TalentMarksRec TalentMarks;
extern TalentStatusRec TalentStatus;
extern TalentStatus2Rec TalentStatus2;
// The hired column of TalentStatus as it stood at the start of the current end of turn
// (memory only, never saved).
extern Array1<Flag, kTalentIdCount> TalentFlags2;
extern Array1<AuditionListRec, 10> AuditionList;
extern Array1<AuditionResultsRec, 10> AuditionResults;

// Empties the 15 audition entries of every role of project slot `slot` (1-30) of a studio
// (1-10): the talent id in the list, and the talent id and both result bytes in the results.
void ClearSlotAuditionEntries(int studio, int slot);
// The same for the entries of one role (1-12) of the slot.
void ClearRoleAuditionEntries(int studio, int slot, int role);

// Zeroes the per-talent tables and the audition blocks.
void ResetTalentTables();

}  // namespace velmora
