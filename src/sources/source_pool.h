// The market's pool of story sources in GameSource.sdb: 1,320 slots in thirteen kind blocks,
// filled at a new game and refilled each month from the master databases.
#pragma once

#include <array>

#include "core/source_record.h"

namespace velmora {

// Pool slots per source kind 1-13 (Screenplay ... Foreign Remakes); the pool record of slot s
// of kind k is the sum of the quotas of kinds 1 to k - 1, plus s.
inline constexpr std::array<int, kSourceKinds> kSourcePoolQuota = {150, 250, 20, 30,  50,  20, 20,
                                                                   30,  20,  30, 200, 250, 250};
inline constexpr int kSourcePoolRecords = 1320;
inline constexpr int kTvSourceKind = 11;  // at a new game its slots take master records 1:1

// The working state of one renewal, and the progress counter kept across renewals.
struct SourcePoolRenewal {
    int PoolRecordNo = 0;     // the running pool record number
    int KindSlotNo = 0;       // the slot within the current kind
    int KindNewCount = 0;     // sources written for the current kind while a game runs
    int SourceLogFileNo = 0;  // SourceLog.Txt while it is open at a new game; 0 closed
    int ProgressTicks = 0;    // pool sources written at new games, in steps of two
};
extern SourcePoolRenewal PoolRenewal;

// Fills the pool's empty slots, kind by kind in slot order, into the open GameSource.sdb.
// At a new game (GameRunning 0) every slot is filled, the progress window runs and
// MstFiles\SourceLog.Txt lists each source written. While a game runs a kind is refilled
// only when its months since the last master draw have reached its interval, and then with
// at most its allowance + 1 sources. Sources are drawn from the kind's master database
// without repetition; a kind whose master database is used up generates numbered sources
// from then on. Leaves the last source written in CurSource. Guarded ("Renew Source").
void RenewSourcePool();

// Gives CurSource fresh random attributes, a rating and a price, clears its resale fields
// and, unless the source-database editor is showing, writes it as pool record
// PoolRenewal.PoolRecordNo with its master record number m, its pool and slot numbers.
void WritePoolSource(int m);

// Returns the renewal's state to its start values (test support).
void ResetSourcePoolState();

}  // namespace velmora
