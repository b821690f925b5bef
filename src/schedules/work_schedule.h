// The work schedules of all talent: four banks of 30 months ahead, the working copy through
// which one talent's months are read and changed, and the months-out table that turns a
// calendar month into a schedule month.
#pragma once

#include <cstdint>
#include <string>

#include "base/field_arrays.h"

namespace velmora {

constexpr int kWorkBanks = 4;          // actors, actresses, producers, directors
constexpr int kWorkBankTalent = 600;   // talent per bank
constexpr int kWorkMonths = 30;        // schedule months; month 1 is the current game month
constexpr int kMonthsOutEntries = 36;  // the months-out table: this month and 35 ahead
constexpr int kWorkArrayBytes = kWorkBankTalent * kWorkMonths;  // 18,000

// Job bits of a booked month.
enum WorkJobBit : std::uint8_t {
    JobWrite = 1,
    JobProduce = 2,
    JobDirect = 4,
    JobAct = 8,
    JobVoice = 16,
    JobCameo = 32,
};

// One array of a bank: element (k, m) is bank index k (1-600) in schedule month m (1-30), at
// byte (m - 1) x 600 + (k - 1), so the 600 talent of month 1 come first. An index out of
// range raises "Subscript out of range".
using WorkArray = Array2<std::uint8_t, kWorkBankTalent, kWorkMonths>;
static_assert(sizeof(WorkArray) == kWorkArrayBytes);

// The four arrays of one bank (and of the working copy). A month is booked while its
// WorkStudio entry is not 0; a booking is the pair (studio, project slot), and every month
// of one booking carries the booking's length in WorkMonths.
struct WorkBankArrays {
    WorkArray WorkJobs;     // job bits (WorkJobBit)
    WorkArray WorkStudio;   // studio 1-10 of the booking; 0 = free
    WorkArray WorkProject;  // the booking project's slot 1-30 within that studio
    WorkArray WorkMonths;   // length in months of the booking
};

// One entry of the months-out table.
struct MonthsOutEntry {
    std::int16_t Year = 0;
    std::int16_t Month = 0;
};

// The four values of one booked month.
struct WorkBooking {
    std::uint8_t Jobs = 0;
    std::uint8_t Studio = 0;
    std::uint8_t Project = 0;
    std::uint8_t Months = 0;
};

// The banks: bank 1 actors (ids 1-600), 2 actresses (601-1200), 3 producers (1201-1800),
// 4 directors (1801-2400).
extern Array1<WorkBankArrays, kWorkBanks> WorkBanks;
// The working copy of one bank.
extern WorkBankArrays WorkCopy;
// The bank (1-4) whose arrays the working copy holds; 0 = none, or no longer current.
extern std::int16_t WorkBankLoaded;
// The bank index (1-600) of CurTalentId in the working copy.
extern std::int16_t WorkBankIndex;
// Entry 1 is the current month, entry i is i - 1 months later; an entry 1 with a month or a
// year of 0 marks the table as not built.
extern Array1<MonthsOutEntry, kMonthsOutEntries> MonthsOut;

// The bank (1-4) of a talent id; 0 for an id outside 1-2400.
int WorkBankOf(int id);
// Turns an id into its bank index (1-600) in place; an id outside 1-2400 is left as it is.
void ToBankIndex(std::int16_t& id);
// WorkBankIndex := the bank index of CurTalentId; unchanged for an id outside 1-2400.
void SetTalentBankIndex();
// Copies the bank of CurTalentId into the working copy, sets WorkBankIndex and notes the
// bank in WorkBankLoaded; an id outside 1-2400 does nothing.
void LoadWorkBank();
// The banks copied into the working copy so far (each copy moves 72,000 bytes).
extern long long WorkBankReads;
// LoadWorkBank, only when the working copy does not hold the bank of CurTalentId already.
void EnsureWorkBankLoaded();
// Copies the working copy back into the bank of CurTalentId. Only a working copy that still
// holds that bank is stored (WorkBankLoaded names it): a copy taken before the banks were
// shifted, cleared or read anew, or of another bank, would undo or overwrite them, so it is
// dropped. An id outside 1-2400 does nothing.
void StoreWorkBank();
// Empties the 16 bank arrays (a new game). The working copy is left as it is, but no longer
// counts as loaded.
void ClearWorkBanks();
// The month step's shift of all 16 bank arrays: each month takes the next month's value and
// month 30 becomes free. The working copy is not shifted; it no longer counts as loaded.
void AdvanceWorkArrays();
// Builds MonthsOut from GameMonth and GameYear (a month of 13 is January of the next year).
void SetMonthsOut();
// The schedule month (1-36) of a calendar month, or 0 when it is not in the table (before
// the current month or more than 35 months ahead). Builds the table first when needed.
std::int16_t GetMonthsOutIndex(std::int16_t month, std::int16_t year);
// -1 when none of the 30 months of the current talent (WorkBankIndex in the working copy) is
// booked, else 0. Without a current talent (WorkBankIndex 0) it says so and answers 0.
void IsTalentFreeOfWork(std::int16_t& result);
// Narrows a run of schedule months to the months that exist (1-30); false when none is left.
bool ClipToSchedule(int& from, int& to);
// Whether the work schedule of talent `id` books any of its 30 months; the working copy is read
// when it holds his bank. False for an id outside 1-2400.
bool BookedForAnyMonth(int id);
// The booking of month m (1-30) of WorkBankIndex in the working copy.
WorkBooking GetWorkBooking(int m);
// Writes the booking into months from-to of WorkBankIndex in the working copy; months
// outside 1-30 are left alone.
void SetWorkBooking(int from, int to, WorkBooking booking);
// The display text of a byte of job bits: "Act", "Direct", "Produce", ... joined by the
// dictionary's job mark.
std::string WorkJobText(int bits);

// Empties the banks, the working copy, the flags and the months-out table (test support).
void ResetWorkScheduleState();

}  // namespace velmora
