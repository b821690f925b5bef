// The turn engine's own phases of closing a studio's turn and of starting the next one: the
// monthly marks of the projects, the waiting periods and the owner's March payments.
#include <cmath>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_tables.h"
#include "finance/ledger.h"
#include "platform/mouse_pointer.h"
#include "schedules/work_schedule.h"
#include "turn/turn_phases.h"
#include "turn/turn_steps.h"
#include "ui/project_list_state.h"

namespace velmora {

namespace {

constexpr int kWaitingPeriods = 9;
constexpr int kElapsedCap = 100;
constexpr int kBreachCap = 100;
constexpr const char* kWorkingSlot = "SG000";

PlayerRec& Studio() {
    return Players[CurPlayer];
}

}  // namespace

void ResetWorkBank() {
    WorkBankLoaded = 0;
    WorkBankIndex = 0;
}

void CapBreachCount() {
    if (Studio().BreachCount > kBreachCap) Studio().BreachCount = kBreachCap;
}

void AutoSave() {
    // The working folder holds the game in play: a save into it would copy its files onto
    // themselves, so a game whose slot is still the working folder is not auto-saved.
    const std::string slot = UpperCaseText(CurGame.SlotName.trimmed());
    if (CurGame.AutoSave != Flag::True || slot.empty() || slot == kWorkingSlot) return;
    SetMousePointer(PointerShape::Hourglass);
    CurGame.CopyLiveFiles = Flag::True;
    if (TurnPhases.SaveTheGame) TurnPhases.SaveTheGame();
    SetMousePointer(PointerShape::Arrow);
}

void CopyHiredFlags() {
    for (int id = 1; id <= kTalentIdCount; ++id) TalentFlags2[id] = TalentStatus.TalentWorking[id];
}

void RecountProjects() {
    int count = 0;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ReadProjectRec(slot);
        ProjectRec& p = CurProject;
        if (p.ProjectIdx > 0) ++count;
        p.ListMark = 0;
        p.WritingDoneMark = 0;
        ListScroll.PickedSlot = 0;
        if (p.WriterHireMark > 0) p.WriterHireMark = ToInt16(p.WriterHireMark + 1);
        WriteProjectRec(slot);
    }
    Studio().SlotsInUse = ToInt16(count);
}

void ClearAuditions() {
    Studio().TalentsDiscovered = 0;
}

void ClearNewsCount() {
    Studio().NewsItemCount = 0;
}

void AdvanceWaitingPeriods() {
    // Period i is the byte pair (length, elapsed) at TurnCounters 2i - 1 and 2i.
    auto& counters = Studio().TurnCounters;
    for (int i = 1; i <= kWaitingPeriods; ++i) {
        Byte& length = counters[2 * i - 1];
        Byte& elapsed = counters[2 * i];
        elapsed = ToByte(std::min(elapsed + 1, kElapsedCap));
        // Periods 8 and 9 last one month longer than the others for the same length.
        const bool ended = i <= 7 ? elapsed >= length : elapsed > length;
        if (ended) {
            length = 0;
            elapsed = 0;
        }
    }
}

Money OwnerBonus(int studio) {
    const int lastYear = CurGame.YearsPlayed;
    if (lastYear < 1) return Money();
    const PlayerRec& p = Players[studio];
    // The percentage is a single-precision factor; each account is rounded to money on its own.
    // The bonus is reckoned on the total revenue and on the two partner lines of the financial
    // statement; the total already holds the partner payments, so they count twice.
    const float share = static_cast<float>(p.BonusPercent) / 100.0f;
    const auto& ledger = p.RevenueLedger;
    return ledger[RevenueAccount::Total].Years[lastYear] * share +
           ledger[RevenueAccount::DomesticPartner].Years[lastYear] * share +
           ledger[RevenueAccount::ForeignPartner].Years[lastYear] * share;
}

void PayOwner() {
    Money salary = Studio().LoanStep;
    PostLedgerEntry(Ledger::OwnerSalary, salary);
    SetAgendaItem(2);
    Money bonus = OwnerBonus(CurPlayer);
    if (bonus > Money()) PostLedgerEntry(Ledger::OwnerBonus, bonus);
}

}  // namespace velmora
