// The end of a film before its release: its talent paid off and let go, its partners and its
// territories' buyers given their money back, its slot left free.
#include "projects/film_end.h"

#include <algorithm>
#include <string>

#include "agenda/agenda.h"
#include "core/code_texts.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "projects/project_costs.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "release/marketing_costs.h"
#include "release/project_bids.h"
#include "release/release_bookings.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "turn/breach_of_contract.h"
#include "turn/stage_release.h"
#include "turn/turn_helpers.h"

namespace velmora {

namespace {

constexpr int kPartnerNewsType = 78;
constexpr int kPartnershipEndsItem = 422;
constexpr int kStudioCount = 10;
constexpr int kWaitingForTrilogy = 26;  // the status of a trilogy's film waiting for the others

bool TalentIdInRange(int id) {
    return id >= 1 && id <= kTalentIdCount;
}

bool SlotInRange(int slot) {
    return slot >= 1 && slot <= kProjectSlots;
}

// One market's partnership of a film: its partner, price, bids, minimum, bids-in mark and
// request, and the ledger category that gives the price back.
struct PartnerMarket {
    Int16 ProjectRec::*partner;
    Money ProjectRec::*amount;
    Array1<Money, 10> ProjectRec::*bids;
    Money ProjectRec::*minimum;
    Flag ProjectRec::*bidsIn;
    Flag ProjectRec::*request;
    int refundCategory;
};

constexpr PartnerMarket kDomestic{&ProjectRec::DomesticPartner, &ProjectRec::DomesticPartnerAmount,
                                  &ProjectRec::BidAmount,       &ProjectRec::MarketBid1,
                                  &ProjectRec::BidFlag3,        &ProjectRec::BidFlag1,
                                  Ledger::DomesticPartnerRefund};
constexpr PartnerMarket kForeign{&ProjectRec::ForeignPartner, &ProjectRec::ForeignPartnerAmount,
                                 &ProjectRec::BidAmount2,     &ProjectRec::MarketBid2,
                                 &ProjectRec::BidFlag4,       &ProjectRec::BidFlag2,
                                 Ledger::ForeignPartnerRefund};

// The partner of the market when it is another studio of the game; 0 otherwise (no partner,
// or the studio itself, whose payment to itself moved nothing).
int OtherStudioPartner(const ProjectRec& p, const PartnerMarket& m, int studio) {
    const int partner = p.*m.partner;
    return partner >= 1 && partner <= kStudioCount && partner != studio ? partner : 0;
}

Money PartnerPrice(const ProjectRec& p, const PartnerMarket& m, int studio) {
    const Money price = p.*m.amount;
    return OtherStudioPartner(p, m, studio) != 0 && price > Money() ? price : Money();
}

// 1. The talent leave the film; each contract still owed is paid once. Returns the pay.
Money LetTheTalentGo(FilmEndRoad road, int slot, int studio, int talentItem) {
    ProjectRec& p = CurProject;
    const bool walkOff = road == FilmEndRoad::WalkOff;
    bool anyone = false;
    for (int r = 1; r <= kRoles; ++r) {
        ErrLoop1 = r;
        const int id = p.RoleTalentId[r];
        if (id > 0) {
            anyone = true;
            if (TalentIdInRange(id)) LetTalentGoFromFilm(id, slot, studio);
            // The terms go; a talent who walks off is paid his salary whatever he agreed.
            CurRole = r;
            const Flag payOrPlay = p.RolePayOrPlay[r];
            ClearRoleSlotTerms();
            if (!walkOff) p.RolePayOrPlay[r] = payOrPlay;
        }
        if (SlotInRange(slot)) Players[studio].CastingCounts(slot, r) = 0;
    }
    ErrLoop1 = 0;
    if (road == FilmEndRoad::StudioLeaves) {
        // Nobody is paid; each is free of the film.
        for (int r = 1; r <= kRoles; ++r) {
            if (!TalentIdInRange(p.RoleTalentId[r])) continue;
            CurTalentId = p.RoleTalentId[r];
            ReadTalentRec();
            CurTalent.HireMark = false;
            WriteTalentRec();
        }
        return Money();
    }
    if (walkOff && !anyone) return Money();
    if (walkOff) {
        WorkText.clear();
        ScratchCyB = Money();
    }
    PayProjectTalent(road == FilmEndRoad::Turnaround ? Ledger::TurnaroundTalentPay : 0);
    const Money paid = ScratchCyA;
    if (walkOff) {
        ClearProjectMonthTables();
        // The item names the pay and the partners' prices going back; the pay stays in both
        // registers afterwards, as PayProjectTalent leaves it.
        ScratchCyB = FilmEndSumsOf(p).partners;
        SetAgendaItem(talentItem);
        ScratchCyA = paid;
        ScratchCyB = paid;
    }
    return paid;
}

// The walk-off's word on a partner that pulls out: the project written without it, the agenda
// item and the trade paper.
void TellPartnerPulledOut(const std::string& name) {
    ProjectRec& p = CurProject;
    WriteProjectRec(p.ProjectIdx);
    SetAgendaItem(kPartnershipEndsItem);
    ClearNewsRec();
    CurNews.Headline = p.Title.trimmed();
    CurNews.Line2 = FilmGenreText();
    CurNews.Line3 = "Talent Walks";
    CurNews.Line4 = name + " Walks, Too";
    CurNews.Story = "Partnership Ends Abruptly!";
    CurNews.Line6 = "";
    CurNews.NewsType = kPartnerNewsType;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = false;
    CurNews.Prominence = kPartnerNewsType;
    WriteNewsRec();
}

// 2. The partner of one market gets its price back; on the walk-off the partnership ends.
Money GiveBackPartner(const PartnerMarket& m, bool walkOff, int studio) {
    ProjectRec& p = CurProject;
    const int partner = OtherStudioPartner(p, m, studio);
    if (partner == 0) return Money();
    Money refund = PartnerPrice(p, m, studio);
    if (refund > Money()) PostLedgerEntry(m.refundCategory, refund);
    if (!walkOff) return refund;
    ScratchCyA = refund;
    WorkText = Players[partner].StudioName.trimmed();
    p.*m.amount = Money();
    p.*m.partner = 0;
    for (auto& bid : p.*m.bids) bid = Money();
    p.*m.minimum = Money();
    p.*m.bidsIn = false;
    p.*m.request = false;
    TellPartnerPulledOut(WorkText);
    return refund;
}

// The release calendar's partner mark of the film in slot `slot` of CurPlayer: the partner that
// still holds a price, or none.
void MarkBookingWithPartnerLeft(int slot) {
    const ProjectRec& p = CurProject;
    int partner = 0;
    if (p.DomesticPartnerAmount > Money())
        partner = p.DomesticPartner;
    else if (p.ForeignPartnerAmount > Money())
        partner = p.ForeignPartner;
    SetCalendarBookingStatus(partner, slot);
}

// 3. Each sold territory's sale is given back, what the sale posted.
Money GiveBackTerritories() {
    ProjectRec& p = CurProject;
    Money total;
    for (int k = 1; k <= kTerritories; ++k) {
        if (p.RegionalPartners[k] != 1) continue;
        Money back = TerritorySaleAmount(p, k);
        PostLedgerEntry(Ledger::ForeignTerritoryRefund, back);
        total += back;
        p.RegionalPartners[k] = 0;
    }
    return total;
}

// 4. The slot keeps nothing of the film and is free.
void FreeTheSlot(int slot, int studio) {
    PlayerRec& owner = Players[studio];
    if (SlotInRange(slot)) {
        ClearSlotBids(studio, slot);
        ClearSlotAuditionEntries(studio, slot);
    }
    AuditionResultsRec& results = AuditionResults[studio];
    for (int r = 1; r <= kRoles; ++r) {
        results.CurrentResults[r] = 0;
        results.RoleBytes[r] = 0;
    }
    ReleaseProjectStages();
    CalClearSlot = slot;
    RemoveProjectBooking();
    if (!SlotInRange(slot)) return;
    owner.SlotFlags[slot] = true;
    CurProject = ProjectRec();
    MarkCurProjectFresh();
    ClearProjectRecord();
    WriteProjectRec(slot);
    owner.SlotsInUse = ToInt16(std::max(0, owner.SlotsInUse - 1));
}

// The id of the set of sequels shot together that film p belongs to; 0 when it belongs to none.
Money SetIdOf(const ProjectRec& p) {
    const bool inSet = p.ShootingTwoSequels == Flag::True || p.ShootingTrilogy == Flag::True ||
                       p.SequelScheduleByte > 0;
    return inSet ? p.SequelScheduleAmount : Money();
}

// The other film of the set, whose own breach this month's production check makes in its turn:
// a pair greenlit and not started is lost whole ("Studio Loses Both Sequels!").
bool BreachedInItsTurn(const ProjectRec& other) {
    return other.ShootingTwoSequels == Flag::True && other.Greenlight == Flag::True &&
           other.PreProductionStarted != Flag::True;
}

// 5. Each other film of the ended film's set (set id `set`) in the studio's slots leaves the set:
// it names no film of it and shares no id with one, so its greenlight, its start and its casting
// are a film's own, and a film put later into the freed slot is never taken for its partner.
// Leaves CurProject and CurSlot as they were.
void LeaveTheSet(Money set, FilmEndRoad road, int slot) {
    if (set == Money() || !SlotInRange(slot)) return;
    const ProjectRec ended = CurProject;
    for (int other = 1; other <= kProjectSlots; ++other) {
        if (other == slot) continue;
        ReadProjectRec(other);
        ProjectRec& p = CurProject;
        if (p.ProjectIdx != other || p.SequelScheduleAmount != set) continue;
        if (road == FilmEndRoad::Breach && BreachedInItsTurn(p)) continue;
        p.ShootingTwoSequels = false;
        p.ShootingTrilogy = false;
        p.SequelScheduleByte = 0;
        p.SequelScheduleAmount = Money();
        p.SequelScriptsFlag = false;
        for (int k = 1; k <= 3; ++k) {
            p.SiblingSlots[k] = 0;
            p.SiblingTitles[k] = "";
        }
        // A film that waited for the other's screenplay or cast waits no more.
        if (p.Status == ProjectStatus::WaitingForOtherSequel || p.Status == kWaitingForTrilogy ||
            p.Status == ProjectStatus::AllSequelsMustBeCast)
            ComputeProjectStatus();
        WriteProjectRec(other);
    }
    CurProject = ended;
    CurSlot = slot;
}

}  // namespace

FilmEndSums FilmEndSumsOf(const ProjectRec& p) {
    FilmEndSums sums;
    for (int r = 1; r <= kRoles; ++r)
        if (TalentIdInRange(p.RoleTalentId[r])) sums.talent += ContractOwed(p, r);
    sums.partners = PartnerPrice(p, kDomestic, CurPlayer) + PartnerPrice(p, kForeign, CurPlayer);
    sums.territories = SoldTerritoriesTotal(p);
    return sums;
}

FilmEndSums EndFilmBeforeRelease(FilmEndRoad road, int talentItem) {
    const int studio = CurPlayer;
    const int slot = CurProject.ProjectIdx;
    const int keptRole = CurRole;
    const int keptCalSlot = CalClearSlot;
    const bool walkOff = road == FilmEndRoad::WalkOff;
    const Money set = SetIdOf(CurProject);

    FilmEndSums sums;
    sums.talent = LetTheTalentGo(road, slot, studio, talentItem);
    sums.partners = GiveBackPartner(kDomestic, walkOff, studio);
    sums.partners += GiveBackPartner(kForeign, walkOff, studio);
    // The film keeps its release week on the walk-off, but not the mark of a partner that
    // pulled out: the calendar names the partner left, if any.
    if (walkOff) MarkBookingWithPartnerLeft(slot);
    if (!walkOff) {
        sums.territories = GiveBackTerritories();
        FreeTheSlot(slot, studio);
        LeaveTheSet(set, road, slot);
    }
    CurRole = keptRole;
    CalClearSlot = keptCalSlot;
    return sums;
}

}  // namespace velmora
