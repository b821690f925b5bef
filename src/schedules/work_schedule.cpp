// The work-schedule banks, the working copy and the months-out table.
#include "schedules/work_schedule.h"

#include <cstring>

#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Talent bookings are kept in banks, but one talent's months are read and changed through a copy
// of his whole bank. Loading copies the bank of CurTalentId and sets WorkBankIndex, the booking
// functions work on the copy at that index, and storing writes the bank back. WorkBankLoaded ties
// the copy to its bank: shifting or clearing the banks sets it to 0, so the next ensured load
// copies afresh and a late store is dropped. Changes not stored before another load are lost.
Array1<WorkBankArrays, kWorkBanks> WorkBanks;
WorkBankArrays WorkCopy;
std::int16_t WorkBankLoaded = 0;
long long WorkBankReads = 0;
std::int16_t WorkBankIndex = 0;
Array1<MonthsOutEntry, kMonthsOutEntries> MonthsOut;

namespace {

// The bank index of an id of bank b.
int IndexInBank(int id, int bank) {
    // Id 1201 in bank 3 gives 1201 - 2 x 600 = 1, and id 600 in bank 1 stays 600.
    return id - (bank - 1) * kWorkBankTalent;
}

// Month j takes the value of month j + 1 for every talent, and month 30 becomes free.
void ShiftOneMonth(WorkArray& a) {
    // Each month is a block of 600 bytes, so moving 17,400 bytes down by one block shifts every
    // talent at once. The two ranges overlap, which memmove allows and memcpy does not.
    std::memmove(a.begin(), a.begin() + kWorkBankTalent,
                 static_cast<std::size_t>(kWorkArrayBytes - kWorkBankTalent));
    // The move leaves month 30 with its old values; uncleared, a booking there would be repeated
    // at each shift.
    std::memset(a.end() - kWorkBankTalent, 0, kWorkBankTalent);
}

// A job word joined to the words before it by the dictionary's job mark.
void AddJobWord(std::string& text, const char* word) {
    const std::string before = TrimBlanks(text);
    text = before.empty() ? std::string(word) : before + DictMark386 + " " + word;
}

}  // namespace

int WorkBankOf(int id) {
    if (id < 1 || id > kWorkBanks * kWorkBankTalent) return 0;
    // Taking 1 off first keeps the last id of a bank in it: 600 gives 599 / 600 + 1 = 1, while 601
    // gives 2.
    return (id - 1) / kWorkBankTalent + 1;
}

void ToBankIndex(std::int16_t& id) {
    const int bank = WorkBankOf(id);
    if (bank != 0) id = static_cast<std::int16_t>(IndexInBank(id, bank));
}

void SetTalentBankIndex() {
    const int bank = WorkBankOf(CurTalentId);
    if (bank != 0) WorkBankIndex = static_cast<std::int16_t>(IndexInBank(CurTalentId, bank));
}

void LoadWorkBank() {
    const int bank = WorkBankOf(CurTalentId);
    if (bank == 0) return;
    WorkCopy = WorkBanks[bank];
    ++WorkBankReads;
    SetTalentBankIndex();
    WorkBankLoaded = static_cast<std::int16_t>(bank);
}

void EnsureWorkBankLoaded() {
    const int bank = WorkBankOf(CurTalentId);
    // When the bank is already held, nothing runs and WorkBankIndex keeps its value, so a move to
    // another talent of the same bank also needs SetTalentBankIndex.
    if (bank != 0 && WorkBankLoaded != bank) LoadWorkBank();
}

void StoreWorkBank() {
    const int bank = WorkBankOf(CurTalentId);
    if (bank == 0 || WorkBankLoaded != bank) return;
    WorkBanks[bank] = WorkCopy;
}

void ClearWorkBanks() {
    WorkBanks = {};
    WorkBankLoaded = 0;
}

void AdvanceWorkArrays() try {
    ErrorGuard guard("Advance Work Arrays");
    for (int bank = 1; bank <= kWorkBanks; ++bank) {
        ErrLoop1 = bank;
        WorkBankArrays& b = WorkBanks[bank];
        ShiftOneMonth(b.WorkJobs);
        ShiftOneMonth(b.WorkStudio);
        ShiftOneMonth(b.WorkProject);
        ShiftOneMonth(b.WorkMonths);
    }
    // A working copy taken before the shift no longer matches its bank.
    WorkBankLoaded = 0;
} catch (...) {
    GuardedProcedureFailed();
}

void SetMonthsOut() try {
    ErrorGuard guard("Set Months Out");
    int month = CurGame.GameMonth[1];
    int year = CurGame.GameYear;
    if (month == 13) {  // the month step raises the month before it wraps it
        month = 1;
        ++year;
    }
    for (int i = 1; i <= kMonthsOutEntries; ++i) {
        ErrLoop1 = i;
        // From month 11 of a year, entry 2 is month 12 and entry 3 is month 1 of the next year.
        MonthsOut[i] = {ToInt16(year), ToInt16(month)};
        if (month == 12) {
            month = 1;
            ++year;
        } else {
            ++month;
        }
    }
} catch (...) {
    GuardedProcedureFailed();
}

std::int16_t GetMonthsOutIndex(std::int16_t month, std::int16_t year) {
    // Only an unbuilt table is filled here. A built one is used as it stands, so SetMonthsOut has
    // to run again once the game's month moves on.
    if (MonthsOut[1].Month == 0 || MonthsOut[1].Year == 0) SetMonthsOut();
    for (int i = 1; i <= kMonthsOutEntries; ++i)
        if (MonthsOut[i].Month == month && MonthsOut[i].Year == year)
            return static_cast<std::int16_t>(i);
    return 0;
}

bool ClipToSchedule(int& from, int& to) {
    if (from < 1) from = 1;
    if (to > kWorkMonths) to = kWorkMonths;
    // A run from -2 to 3 becomes 1 to 3; a run from 31 to 33 becomes 31 to 30, which is empty.
    return from <= to;
}

WorkBooking GetWorkBooking(int m) {
    const int k = WorkBankIndex;
    return {WorkCopy.WorkJobs(k, m), WorkCopy.WorkStudio(k, m), WorkCopy.WorkProject(k, m),
            WorkCopy.WorkMonths(k, m)};
}

void SetWorkBooking(int from, int to, WorkBooking booking) {
    if (!ClipToSchedule(from, to)) return;
    const int k = WorkBankIndex;
    // A default WorkBooking frees the months, since its studio is 0. The change reaches the bank
    // only through StoreWorkBank.
    for (int m = from; m <= to; ++m) {
        WorkCopy.WorkJobs(k, m) = booking.Jobs;
        WorkCopy.WorkStudio(k, m) = booking.Studio;
        WorkCopy.WorkProject(k, m) = booking.Project;
        WorkCopy.WorkMonths(k, m) = booking.Months;
    }
}

bool BookedForAnyMonth(int id) {
    const int bank = WorkBankOf(id);
    if (bank == 0) return false;
    // Reading the copy when it holds this bank lets bookings count that are not yet stored.
    const WorkBankArrays& arrays = WorkBankLoaded == bank ? WorkCopy : WorkBanks[bank];
    const int k = id - (bank - 1) * kWorkBankTalent;
    for (int m = 1; m <= kWorkMonths; ++m)
        if (arrays.WorkStudio(k, m) != 0) return true;
    return false;
}

void IsTalentFreeOfWork(std::int16_t& result) {
    if (WorkBankIndex == 0) {
        MsgBox(
            "Bad Talent Record while checking if talent is free and clear of any work "
            "schedules.",
            MbCritical, AppTitle);
        result = 0;
        return;
    }
    result = -1;
    for (int m = 1; m <= kWorkMonths; ++m) {
        if (WorkCopy.WorkStudio(WorkBankIndex, m) != 0) {
            result = 0;
            return;
        }
    }
}

std::string WorkJobText(int bits) {
    std::string text;
    // Bits are taken off from the highest down, so each test sees only what is left: 12 passes > 7
    // as "Act" and leaves 4, which passes > 3 and adds "Direct".
    if (bits > 31) {
        bits -= JobCameo;
        text = "Cameo";
    }
    if (bits > 15) {
        bits -= JobVoice;
        text = "Voice-Only";
    }
    if (bits > 7) {
        bits -= JobAct;
        text = "Act";
    }
    if (bits > 3) {
        bits -= JobDirect;
        AddJobWord(text, "Direct");
    }
    if (bits > 1) {
        bits -= JobProduce;
        AddJobWord(text, "Produce");
    }
    if (bits != 0) AddJobWord(text, "Write");
    return text;
}

void ResetWorkScheduleState() {
    WorkBanks = {};
    WorkCopy = {};
    WorkBankLoaded = 0;
    WorkBankIndex = 0;
    MonthsOut = {};
}

}  // namespace velmora
