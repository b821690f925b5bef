// The monthly check of a studio's production deals and ending one deal.
#include "turn/production_deals.h"

#include <cstdint>

#include "agenda/agenda.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "deals/deal_source_buy.h"
#include "finance/ledger.h"
#include "rivals/rival_deals.h"
#include "rivals/rival_scratch.h"
#include "rivals/rival_turn.h"
#include "schedules/talent_hire.h"
#include "schedules/work_schedule.h"
#include "setup/random_whole.h"
#include "turn/pitch_meeting.h"

namespace velmora {

namespace {

constexpr int kDealSlots = 18;
// The cash a studio needs for a deal project: what the deal's source purchase asks, which
// the check does not ask twice over.
const Money kDealStartCash = Money(kDealSourceCash);

bool TalentIdInRange(int id) {
    return id >= 1 && id <= kTalentIdCount;
}

// Whether deal entry k of studio `studio` holds a deal: the pitch entry never does (it names
// the talent of the studio's last pitch, with whatever an earlier use left in its dates), and
// an entry whose talent's deal is with another studio, or with none, holds none of this one's.
bool EntryHoldsDeal(int studio, int k) {
    const int id = Players[studio].Deals.DealTalentId[k];
    return k != kPitchDealEntry && TalentIdInRange(id) &&
           TalentStatus.TalentDealStudio[id] == studio;
}

// CurScreen back to its value on entry, however the check is left.
class UnattendedScreen {
  public:
    UnattendedScreen() : saved_(CurScreen) { CurScreen = kDealCheckScreen; }
    ~UnattendedScreen() { CurScreen = saved_; }
    UnattendedScreen(const UnattendedScreen&) = delete;
    UnattendedScreen& operator=(const UnattendedScreen&) = delete;

  private:
    std::int16_t saved_;
};

// Deal endings and yearly payments of every slot.
void EndOrPayDeals(PlayerRec& p, int month, int year) {
    DealSlots& d = p.Deals;
    for (int k = 1; k <= kDealSlots; ++k) {
        ErrCallLine = 3;
        ErrLoop1 = k;
        const int id = d.DealTalentId[k];
        const int endMonth = d.DealEndMonth[k];
        const int endYear = d.DealEndYear[k];
        if (k == kPitchDealEntry || !TalentIdInRange(id) || endMonth < 1 || endMonth > 12) continue;
        // An entry whose holder no longer holds its deal (he died and a newcomer took his id,
        // whom the tables hold under no deal of this studio) still ends on its date, naming the
        // holder it was made with, so its bungalow is free again; it pays nothing.
        const bool held = EntryHoldsDeal(CurPlayer, k);
        // A deal ends once its end date is reached, also when the month itself was passed over
        // (a studio with 30 projects is not checked that month), so no deal runs for ever.
        if (endYear * 12 + endMonth <= year * 12 + month) {
            ErrCallLine = 4;
            CurTalentId = id;
            ReadTalentRec();
            WorkText = held ? GetTalentFullName() : d.DealNames[k].trimmed();
            UserChoice = k;
            ErrCallLine = 5;
            SetAgendaItem(17);
            ErrCallLine = 6;
            ClearDealSlot(k);
        } else if (endMonth == month && held) {
            ErrCallLine = 7;
            CurTalentId = id;
            ReadTalentRec();
            Money subsidy = d.DealSubsidy[k];
            ErrCallLine = 8;
            PostLedgerEntry(Ledger::DealSubsidy, subsidy);
            CurTalent.DealRemainingSubsidy += subsidy;
            ErrCallLine = 9;
            WriteTalentRec();
            UserChoice = k;
            ScratchCyA = subsidy;
            ErrCallLine = 10;
            SetAgendaItem(148);
            UserChoice = 0;
            ScratchCyA = Money();
        }
    }
}

// The projects the deal holders start.
void StartHoldersProjects(PlayerRec& p, bool human) {
    DealSlots& d = p.Deals;
    for (int k = 1; k <= kDealSlots; ++k) {
        ErrCallLine = 12;
        ErrLoop1 = k;
        if (p.StudioCash < kDealStartCash || p.SlotsInUse > 28) return;
        const int id = d.DealTalentId[k];
        // A holder out of play (dead) or retired starts nothing; his deal runs out as it stands.
        if (EntryHoldsDeal(CurPlayer, k) && TalentStatus.TalentActive[id] == Flag::True) {
            ErrCallLine = 13;
            CurTalentId = id;
            ReadTalentRec();
            if (CurTalent.Retired == Flag::True) continue;
            LoadWorkBank();
            std::int16_t free = 0;
            if (CurTalent.DealRemainingSubsidy > Money(0)) IsTalentFreeOfWork(free);
            if (free == -1 && RandomWholeBelow(1000) > 600) {
                ErrCallLine = 14;
                ResetAIScratchRec();
                if (human) {
                    ErrCallLine = 1611;
                    std::int16_t slot = static_cast<std::int16_t>(k);
                    DealSourceBuy(slot);
                    p.MonthStepByte = ToByte(p.MonthStepByte + 1);
                } else {
                    ErrCallLine = 1811;
                    ScratchCyD = Money(kDealHolderProjectMarker);
                    UserChoice = k;
                    if (RivalTurnSteps.MakeProductionDeal) RivalTurnSteps.MakeProductionDeal();
                    ErrCallLine = 1812;
                    ScratchCyD = Money();
                    UserChoice = 0;
                }
            }
        }
        if (human && p.MonthStepByte > 1) return;
    }
}

}  // namespace

void CheckProductionDeals() try {
    PlayerRec& p = Players[CurPlayer];
    if (p.SlotsInUse == 30) return;
    ErrorGuard guard("Checking Production Deals");
    const UnattendedScreen unattended;
    ErrCallLine = 1;
    const int month = CurGame.GameMonth[1];
    const int year = CurGame.GameYear;
    CurProject = ProjectRec();
    MarkCurProjectFresh();
    ErrCallLine = 2;
    EndOrPayDeals(p, month, year);
    ErrCallLine = 11;
    p.MonthStepByte = 0;  // the starts of this check
    StartHoldersProjects(p, CurGame.HumanFlags[CurPlayer] == Flag::True);
    ErrCallLine = 21;
} catch (...) {
    GuardedProcedureFailed();
}

void ClearDealSlot(int slot) {
    if (slot < 1 || slot > kDealSlots) return;
    PlayerRec& p = Players[CurPlayer];
    DealSlots& d = p.Deals;
    const int id = d.DealTalentId[slot];
    // Only a holder whose deal is with this studio is freed: the slot may name a talent whose
    // deal is another studio's (the pitch entry's talent), and that deal stands.
    if (TalentIdInRange(id) && TalentStatus.TalentDealStudio[id] == CurPlayer) {
        CurTalentId = id;
        ReadTalentRec();
        TalentStatus.TalentDealStudio[id] = 0;
        EndTalentDeal(CurTalent);
        WriteTalentRec();
    }
    d.DealTalentId[slot] = 0;
    d.DealKind[slot] = 0;
    d.DealStartMonth[slot] = 0;
    d.DealStartYear[slot] = 0;
    d.DealEndMonth[slot] = 0;
    d.DealEndYear[slot] = 0;
    d.DealYears[slot] = 0;
    d.DealSubsidy[slot] = Money();
    d.DealTerms[slot] = 0;
    d.DealAct[slot] = false;
    d.DealWrite[slot] = false;
    d.DealDirect[slot] = false;
    d.DealProduce[slot] = false;
    d.DealFinalCut[slot] = false;
    const int project = CurProject.ProjectIdx;
    if (project >= 1 && project <= 30)
        for (int r = 1; r <= 12; ++r) p.CastingCounts(project, r) = 0;
}

}  // namespace velmora
