// The design of a discovered talent: the random starting performer, the audition cost of the
// attributes, the name test, and storing and hiring the talent.
#include <algorithm>
#include <string>

#include "base/text_utils.h"
#include "casting/discover.h"
#include "casting/talent_entry.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "negotiation/contract_record.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "schedules/talent_hire.h"
#include "setup/dice.h"
#include "setup/talent_generator.h"
#include "turn/new_talent.h"
#include "turn/talent_ranking.h"

namespace velmora {

namespace {

constexpr int kSmallestAge = 15;  // a role of no age: 15-34
const Money kDiscoveredSalary = Money(50000);
const Money kDiscoveredPerDiem = Money(1000);
const Money kSequelMinimum = Money(800000000);
const Money kSequelSalary = Money(150000);
constexpr int kDiscoveredAuditionResult = 5;

// The audition cost of an attribute in tier 1-5; work ethic and composure cost less.
int TierCost(int value, bool light) {
    switch (GetValueBracket(value)) {
        case 3: return 1;
        case 4: return light ? 1 : 2;
        case 5: return light ? 2 : 3;
        default: return 0;
    }
}

bool RoleInRange(int role) {
    return role >= 1 && role <= kCastRoles;
}

}  // namespace

bool CanDiscoverForRole(int role) {
    if (!RoleInRange(role)) return false;
    const int gender = CurProject.RoleTalentKind[role];
    return gender == 1 || gender == 2;
}

void ComputeDiscoverCost() {
    const TalentRec& t = CurTalent;
    int cost = 0;
    for (const int v : {int(t.ActionRating), int(t.ComedyRating), int(t.DramaRating),
                        int(t.HumilityRating), int(t.SexAppealRating),
                        int(t.ScreenPresenceRating), int(t.TakesDirectionRating)})
        cost += TierCost(v, false);
    cost += TierCost(t.WorkEthicRating, true);
    cost += TierCost(t.ComposureRating, true);
    DiscoverCost = static_cast<std::int16_t>(cost);
}

void CreateRandomTalent() {
    const int r = CurRole;
    const ProjectRec& p = CurProject;
    // With nobody shown the design borrows the first id of its kind while it is designed: a
    // talent's name shows only under an id. Nothing is written under it; the cancel gives
    // back the id the screen opened with.
    if (CurTalentId == 0 && CanDiscoverForRole(r))
        CurTalentId = (p.RoleTalentKind[r] - 1) * kTalentPerCategory + 1;
    const int shownId = CurTalentId;
    CurTalent = TalentRec();
    MarkCurTalentFresh();
    SetRandomTalentIdCode();
    TalentRec& t = CurTalent;
    // The shown talent's id until the talent is created: the name shows while it is not 0.
    t.GameDbIndex = shownId;
    t.Biography = "";
    t.PicFile = "";
    t.ProductionCo = "";
    for (auto& title : t.LastMovie) title = "";
    t.FirstName = "";
    t.MiddleName = "";
    t.LastName = "";

    for (Byte* b : {&t.ActionRating, &t.ComedyRating, &t.DramaRating, &t.HumilityRating,
                    &t.SexAppealRating, &t.ScreenPresenceRating, &t.WorkEthicRating,
                    &t.ComposureRating, &t.TakesDirectionRating})
        *b = TieredRandomValue(1);
    t.Active = true;
    t.Age = p.RoleAge[r] != 0 ? int(p.RoleAge[r]) : kSmallestAge + Roll0To19();
    t.Gender = p.RoleTalentKind[r];
    t.Category = p.RoleTalentKind[r];
    t.AgentIdx = Roll1To100();
    t.AgentRating = Roll1To100();
    t.CriticalAcclaim = Roll1To100();
    t.FinalCutFlag = Roll1To100();
    t.Popularity = Roll1To100();
    t.PublicDevotion = Roll1To100();
    int hidden = Roll1To60() + 50;
    if (hidden > 100) hidden = Roll0To19() + 80;
    t.PersonalByte1 = hidden;  // the hidden rating
    t.MovieStar = Roll1To100() > 80;
    const int rating = Roll1To100() + 30;
    t.TalentRating = rating > 100 ? 93 : rating;
    for (auto& b : t.DirectorAttrs) b = Roll1To100();
    for (auto& b : t.ProducerAttrs) b = Roll1To100();
    for (auto& b : t.ExtraBytes) b = Roll1To100();
    t.DoesNudity = p.RoleDesc9[r] != 0;
    t.TakesSmallRoles = true;
    t.Stunts = true;
    t.PerDiemMonthly = kDiscoveredPerDiem;
    t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = t.SalaryAsWriter =
        kDiscoveredSalary;
    PickNewTalentName();
}

void TalentNameExists(std::int16_t& flag) {
    const std::string target = LowerCaseText(FormatTalentRecName(CurTalent));
    TalentRec other;
    for (int id = 1; id <= kTalentIdCount; ++id) {
        GetRecord(CurGame.TalentFileNo, id, other);
        if (LowerCaseText(FormatTalentRecName(other)) == target) {
            flag = -1;
            return;
        }
    }
}

bool CreateDiscoveredTalent() {
    const int r = CurRole;
    if (!CanDiscoverForRole(r)) return false;
    PlayerRec& studio = Players[CurPlayer];
    Byte& used = studio.CastingCounts(CurSlot, r);
    // A role whose entries are all used: filing a 16th would overwrite entry 15.
    if (used >= kAuditionEntries) return false;

    // A free record of the kind, or the record of a talent of the kind who dies for it.
    const int kind = CurProject.RoleTalentKind[r];
    const int firstId = (kind - 1) * kTalentPerCategory + 1;
    const int lastId = kind * kTalentPerCategory;
    const int freeId = FirstFreeTalentId(lastId);
    if (freeId != 0) {
        CurTalentId = freeId;
        CurGame.NextTalentCounters[kind] =
            static_cast<std::int16_t>(CurGame.NextTalentCounters[kind] + 1);
    } else {
        const TalentRec design = CurTalent;
        const int shown = CurTalentId;
        const bool died = PickTalentToDie(firstId, lastId);
        CurTalent = design;
        MarkCurTalentFresh();
        if (!died) {
            // Every talent of the kind is at work or gone: no record is free for the design.
            CurTalentId = shown;
            const std::string noPlace =
                "Every talent of this kind is at work: there is no place for a new talent now.";
            MsgBox(noPlace, MbOkOnly, AppTitle);
            return false;
        }
    }
    TalentRec& t = CurTalent;
    t.GameDbIndex = CurTalentId;
    TalentMarks.Mark[CurTalentId] = t.Age;
    TalentMarks.Salary[CurTalentId] = t.SalaryAsTalent;
    // In play before the ranking, so the newcomer is ranked by his salary at once (the buzz of
    // the hire reads his rank).
    IndexNewTalent();
    RankTheTalent();
    studio.TalentsDiscovered = static_cast<std::int16_t>(studio.TalentsDiscovered + DiscoverCost);

    ResetContractRec();
    ContractRec& n = NegotiationRec;
    n.Salary[kOfferColumn] = t.SalaryAsTalent;
    n.PerDiem[kOfferColumn] = t.PerDiemMonthly;
    n.Points[kOfferColumn] = t.PointsAsTalent;
    if (CurProject.RoleDiscovered[r] == -1) {  // the role's sequel lock
        n.SequelMinimum[kOfferColumn] = kSequelMinimum;
        n.SequelContract[kOfferColumn] = true;
        n.SequelSalary[kOfferColumn] = kSequelSalary;
    }

    used = static_cast<std::uint8_t>(used + 1);
    ScratchCyA = Money(int(used));
    ScratchCyE = Money(kHireFromDiscovery);
    UserChoice = kDiscoveredAuditionResult;
    int column = kOfferColumn;
    const bool hired = TalentHired(column);
    ScratchCyE = Money();
    UserChoice = 0;

    t.Active = true;
    WriteTalentRec();
    // Refused for a month another film holds (the person was told which): the newcomer stays
    // in play and the role open.
    if (!hired) return false;
    CurProject.RoleIntroducing[r] = true;
    WriteProjectRec(CurProject.ProjectIdx);
    return true;
}

}  // namespace velmora
