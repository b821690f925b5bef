// Paying off a project's talent and the breach of contract.
#include "turn/breach_of_contract.h"

#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/literal_texts.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "projects/film_end.h"
#include "projects/project_costs.h"
#include "schedules/project_withdrawals.h"
#include "schedules/talent_hire.h"
#include "turn/production_deals.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr int kBreachNewsType = 77;  // also its prominence
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;

bool TalentIdInRange(int id) {
    return id >= 1 && id <= kTalentIdCount;
}

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

// Line 5 of the trade-paper item: the first row that applies. A deal slot that another
// holder keeps (otherHolder) is named nowhere: it is not empty again.
std::string BreachStoryLine(bool human, int dealSlot, bool otherHolder) {
    const ProjectRec& p = CurProject;
    if (IsSet(p.ShootingTwoSequels)) return "Studio Loses Both Sequels!";
    if (otherHolder) return "";
    const bool pitch = IsSet(p.PitchDeal);
    const bool package = IsSet(p.PackageDeal);
    if (human && !pitch && !package) {
        if (dealSlot < 1 || dealSlot > 18) return "";
        return CurGame.DealSlotNames[dealSlot].trimmed() + " Empty Once Again";
    }
    if (!human && !pitch)
        return "Studio Bungalow #" + std::to_string(dealSlot) + " Empty Once Again";
    if (human && pitch) return "Pitch Deal Goes Sour!";
    if (human && package) return "Package Deal Goes Sour!";
    return "";
}

void WriteBreachNews(bool human, int dealSlot, bool otherHolder) {
    ClearNewsRec();
    CurNews.Headline = CurProject.Title.trimmed();
    CurNews.Line2 = "Breach Of Contract - Talent Walks!";
    CurNews.Line3 = GetPlayerFullName();
    CurNews.Line4 = "Fails To Start Pre-Production";
    CurNews.Story = BreachStoryLine(human, dealSlot, otherHolder);
    CurNews.Line6 = "";
    CurNews.NewsType = kBreachNewsType;
    CurNews.SubType = 0;
    CurNews.FinanceFlag = false;
    CurNews.Prominence = kBreachNewsType;
    WriteNewsRec();
}

// A person's sequel pair: the cast list in WorkText and the total its pay-or-play contracts
// cost (ScratchCyA), then agenda item 448. The contracts themselves are paid once, by the
// payoff that follows, as on every other road.
void ListLostSequels() {
    WorkText.clear();
    ScratchCyA = Money();  // the total
    for (int r = 1; r <= 12; ++r) {
        if (CurProject.RoleTalentId[r] <= 0) continue;
        WorkText = TrimBlanks(WorkText) + CurProject.RoleTalentName[r].trimmed() + kCrLf;
        ScratchCyA += ContractOwed(CurProject, r);
    }
    SetAgendaItem(448);
}

}  // namespace

int RolePayCategory(int role) {
    return role == kDirectorRole   ? Ledger::DirectorPay
           : role == kProducerRole ? Ledger::ProducerPay
                                   : Ledger::CastPay;
}

int RolePayKind(int role) {
    return role == kDirectorRole ? 2 : role == kProducerRole ? 1 : 3;
}

void PayProjectTalent(int category) {
    ScratchCyA = Money();
    ProjectRec& p = CurProject;
    for (int r = 1; r <= 12; ++r) {
        const int id = p.RoleTalentId[r];
        if (!TalentIdInRange(id)) continue;
        CurTalentId = id;
        ReadTalentRec();
        // A contract the film paid as it went on (a voice part at the start, a live-action
        // part at shooting) is owed nothing more.
        const Money paid = PayOutRoleSalary(r, category);
        ScratchCyB += paid;
        ScratchCyA += paid;
        WorkText += kCrLf;
        if (r == kDirectorRole) WorkText += "(D) ";
        if (r == kProducerRole) WorkText += "(P) ";
        WorkText += p.RoleTalentName[r].trimmed();
        CurTalent.HireMark = false;
        WriteTalentRec();
    }
}

void CheckBreachOfContract() try {
    ErrorGuard guard("Breach Of Contract");
    ErrCallLine = 1;
    PlayerRec& owner = Players[CurPlayer];
    const bool human = CurGame.HumanFlags[CurPlayer] == Flag::True;
    const bool sequels = IsSet(CurProject.ShootingTwoSequels);
    const bool pitchOrPackage = IsSet(CurProject.PitchDeal) || IsSet(CurProject.PackageDeal);
    const bool dealCase = !sequels && !pitchOrPackage;

    // The talent the breach concerns.
    ErrCallLine = 2;
    int dealSlot = 0;
    int talentId = 0;
    // Whether the deal slot is still held by the holder the project was made for: a deal that
    // ended since may have given his bungalow to another talent, whose deal this breach is not.
    bool ownHolder = false;
    if (dealCase) {
        dealSlot = CurProject.DealKind;  // the deal slot whose holder the project is for
        if (dealSlot >= 1 && dealSlot <= 18) {
            const int bungalow = owner.Deals.DealTalentId[dealSlot];
            talentId = CurProject.DealValue > 0 ? CurProject.DealValue.get() : bungalow;
            ownHolder = bungalow == talentId;
        }
    } else if (!sequels) {
        talentId = CurProject.RoleTalentId[1];
    }
    if (TalentIdInRange(talentId)) {
        CurTalentId = talentId;
        ReadTalentRec();
    }
    const bool dealSlotValid = dealSlot >= 1 && dealSlot <= 18;

    ErrCallLine = 3;
    WriteBreachNews(human, dealSlot, dealCase && dealSlotValid && !ownHolder);

    ErrCallLine = 4;
    if (dealCase && dealSlotValid && ownHolder) ClearDealSlot(dealSlot);
    UserChoice = dealCase && dealSlotValid ? dealSlot : 0;

    ErrCallLine = 6;
    // The items name what the breach pays off (ScratchCyA) and gives back (ScratchCyB).
    const FilmEndSums owed = FilmEndSumsOf(CurProject);
    ScratchCyA = owed.talent;
    ScratchCyB = owed.GivenBack();
    if (dealCase)
        SetAgendaItem(391);
    else if (!sequels)
        SetAgendaItem(478);
    else if (human)
        ListLostSequels();
    ScratchCyB = Money();

    ErrCallLine = 7;
    owner.BreachCount = ToByte(owner.BreachCount + 3);

    ErrCallLine = 8;
    // The project ends: its talent paid off once and let go, its partners and its territories'
    // buyers given their money back, its slot free of its rounds, entries, requests, stages and
    // release week, and emptied.
    EndFilmBeforeRelease(FilmEndRoad::Breach);

    ErrCallLine = 12;
    if (owner.SlotsInUse == 0) MenuItems(3).Enabled = 0;
    UserChoice = 0;
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
