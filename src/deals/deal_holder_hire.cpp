// Hiring a deal holder or a pitching talent onto his project.
#include "deals/deal_holder_hire.h"

#include <algorithm>
#include <string>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/perk_costs.h"
#include "schedules/talent_hire.h"
#include "setup/dice.h"
#include "setup/random_whole.h"

namespace velmora {

namespace {

// Turns a deal holder or pitching talent into the hired actor, director and producer of the
// current project. The jobs he will do are first put in the shared negotiation record and his
// months are booked; a refused booking ends the hire there. Then that same record is rebuilt for
// one job after another, priced, and copied to the job's role slot, while the job texts collect in
// one string. The writer's credit, the agenda item and the news story, which uses that string,
// come last.
constexpr int kDirectorRole = 11;
constexpr int kProducerRole = 12;
constexpr int kActingText = 1317;
constexpr int kDirectingText = 1318;
constexpr int kProducingText = 1320;
constexpr int kToText = 562;
constexpr int kDealNewsText = 2006;
constexpr int kDealNewsType = 76;

bool IsTrue(Flag f) {
    return f == Flag::True;
}

// Adds a job's text to the roles text, joined by the list mark.
void AddJob(std::string& roles, int text) {
    const std::string job = GetDictText(text);
    if (roles.empty())
        roles = job;
    else
        roles = TrimBlanks(roles) + DictMark386 + " " + job;
}

// Enters the deal talent in role r: both ids, his code and name, and no firing.
void FillDealRole(int r, const std::string& name) {
    ProjectRec& p = CurProject;
    p.RoleHiredId[r] = CurTalent.GameDbIndex;
    p.RoleTalentId[r] = CurTalent.GameDbIndex;
    p.RoleTalentCode[r] = CurTalent.UniqueIdx;
    p.RoleTalentName[r] = name;
    p.RoleHireByte2[r] = CurTalent.HireMark.get() == Flag::True ? 1 : 0;
    p.RoleNoFire[r] = true;
}

// A directing or producing job of the deal talent.
struct CrewJob {
    int role;
    Money salary;
    int points;
    int text;
    bool demands;  // the agent's opening demands; otherwise only a per diem of 0
};

// Fills the job's role slot with its contract: the opening demands or none, the talent's own
// salary and points for the job, casting approval unless he also acts, and for a talent who
// acts no priced perks (the total cost is the salary).
void HireCrewJob(const CrewJob& job, bool acts, const std::string& name, std::string& roles) {
    ContractRec& n = NegotiationRec;
    // Set first, because the calls that follow take no role argument.
    CurRole = job.role;
    ClearRoleSlotTerms();
    // The record still holds the previous job's terms, so each job starts from a reset one.
    ResetContractRec();
    if (job.demands)
        InitAgentDemands();
    else
        n.PerDiem[kAgentColumn] = Money();
    // Written after the opening demands, so that the talent's own salary and points for this job
    // are the ones that stand.
    n.Salary[kAgentColumn] = job.salary;
    n.Points[kAgentColumn] = job.points;
    AddJob(roles, job.text);
    StoreSlotRatingSnapshot(job.role);
    FillDealRole(job.role, name);
    n.CastingApproval[kAgentColumn] = acts ? Flag::False : Flag::True;
    // The total has to be in the record before the copy below. A talent who acts had his perks
    // priced with role 1, so here his salary alone is the cost.
    if (acts)
        n.TotalContractCost[kAgentColumn] = n.Salary[kAgentColumn];
    else
        AgentCalculatePerkCost();
    CopyNegotiatedTerms(kAgentColumn);
}

}  // namespace

// The whole body is a function try block: an exception from any step ends in
// GuardedProcedureFailed, and what was already written to the project, talent or studio is not
// rolled back here. ErrCallLine is raised from step to step to mark how far the hire got.
void TalentHiredDealSource(std::int16_t& slot) try {
    ErrorGuard guard("Talent Hired Deal Source");
    ErrPlayer = CurPlayer;
    ProjectRec& p = CurProject;
    PlayerRec& studio = Players[CurPlayer];
    const DealSlots& d = studio.Deals;
    // Indexes the deal arrays without a range check here, so the caller must pass a valid slot.
    const int k = slot;
    const bool human = CurGame.HumanFlags[CurPlayer] == Flag::True;

    ErrCallLine = 1;
    int column = kAgentColumn;
    ResetContractRec();
    ContractRec& n = NegotiationRec;
    // A pitch or package flag outranks the production-deal flag: a project with both PitchDeal and
    // ProductionDeal set takes the other branch, with CurTalent as the talent.
    const bool dealProject = !IsTrue(p.PitchDeal) && !IsTrue(p.PackageDeal) &&
                             IsTrue(p.ProductionDeal);
    if (dealProject) {
        n.WillAct[kAgentColumn] = d.DealAct[k];
        n.WillDirect[kAgentColumn] = d.DealDirect[k];
        n.WillProduce[kAgentColumn] = Flag::True;
        n.WillWrite[kAgentColumn] = d.DealWrite[k];
        CurTalentId = d.DealTalentId[k];
    } else {
        n.WillAct[kAgentColumn] = Flag::True;
        n.WillDirect[kAgentColumn] = p.RoleWillDirect[1];
        n.WillProduce[kAgentColumn] = p.RoleWillProduce[1];
        n.WillWrite[kAgentColumn] = Flag::False;
        CurTalentId = CurTalent.GameDbIndex;
    }
    ErrValue1 = CurTalentId;

    ErrCallLine = 4;
    const bool willProduce = IsTrue(n.WillProduce[kAgentColumn]);
    const bool willDirect = IsTrue(n.WillDirect[kAgentColumn]);
    const bool willAct = IsTrue(n.WillAct[kAgentColumn]);
    // Later lines overwrite earlier ones, so acting outranks directing and directing outranks
    // producing. One who directs and produces goes into the booking with CurRole 11.
    if (willProduce) CurRole = kProducerRole;
    if (willDirect) CurRole = kDirectorRole;
    if (willAct) CurRole = 1;
    ErrCallLine = 5;
    // Another film holds him in a month his jobs need (a person was told which): he is not
    // entered, and nothing of his is booked or marked.
    if (!TalentHired(column)) return;
    if (human) {
        if (willProduce) p.RoleFromDealSource[kProducerRole] = true;
        if (willDirect) p.RoleFromDealSource[kDirectorRole] = true;
        if (willAct) p.RoleFromDealSource[1] = true;
    }

    ErrCallLine = 6;
    CurTalent.HireMark = true;
    WriteTalentRec();
    const std::string name = GetTalentFullName();
    CurSlot = p.ProjectIdx;
    std::string roles;
    p.TalentHiredFlag = true;
    const bool acts = IsTrue(d.DealAct[k]);
    const bool directs = IsTrue(d.DealDirect[k]);

    if (acts) {
        ErrCallLine = 7;
        AddJob(roles, kActingText);
        CurRole = 1;
        // The rating ends between 80 and 100, as any total below 80 becomes 85: a roll of 30 makes
        // 50 and then 85, while a roll of 70 makes 90 and stays.
        int rating = Roll1To80() + 20;
        if (rating > 100) rating = 100;
        if (rating < 80) rating = 85;
        p.RoleHireByte[1] = rating;
        // The audition table gets the same talent and rating as the role, under role 1 and this
        // project's slot, so the two agree.
        const int cell = AuditionResultsRec::Cell(1, 1, CurSlot);
        AuditionResults[CurPlayer].TalentIds[cell] = CurTalent.GameDbIndex;
        AuditionResults[CurPlayer].Ratings[cell] = rating;
        // Clears the job flags that were put in the record for the booking; they have been used by
        // now.
        ResetContractRec();
        InitAgentDemands();
        n.Salary[kAgentColumn] = CurTalent.SalaryAsTalent;
        n.Points[kAgentColumn] = CurTalent.PointsAsTalent;
        StoreSlotRatingSnapshot(1);
        FillDealRole(1, name);
        // Withheld when he directs the film himself.
        n.DirectorApproval[kAgentColumn] = directs ? Flag::False : Flag::True;
        n.CastingApproval[kAgentColumn] = Flag::True;
        AgentCalculatePerkCost();
        CopyNegotiatedTerms(kAgentColumn);
    }
    if (directs) {
        ErrCallLine = 8;
        // The opening demands go to his first job only. One who acts and directs has them in role
        // 1, while role 11 gets a per diem of 0 and costs just the salary.
        HireCrewJob({kDirectorRole, CurTalent.SalaryAsDirector, CurTalent.PointsAsDirector,
                     kDirectingText, !acts},
                    acts, name, roles);
    }
    if (IsTrue(d.DealProduce[k])) {
        ErrCallLine = 9;
        // Producing gets the demands only when he neither acts nor directs. If he directs without
        // acting, the per diem is 0 but the perk cost is still calculated, since that choice goes
        // by acting alone.
        HireCrewJob({kProducerRole, CurTalent.SalaryAsProducer, CurTalent.PointsAsProducer,
                     kProducingText, !acts && !directs},
                    acts, name, roles);
    }

    ErrCallLine = 10;
    TalentStatus.TalentWorking[CurTalentId] = true;
    TalentFlags2[CurTalentId] = true;
    ScratchCyB = Money();

    ErrCallLine = 11;
    if (IsTrue(d.DealWrite[k])) {
        p.WritingCredit = name;
        p.WritingFlag = -1;
    } else {
        p.WritingFlag = 0;
        // With SourceKind 1 the credit already in the project is kept; otherwise a writer is drawn
        // from the name table.
        if (p.SourceKind != 1) {
            // The names are read from index 1, so the clamp turns a draw of 0 into 1.
            const int w = std::clamp(RandomWholeBelow(300), 1, 300);
            p.WritingCredit = WriterNames.Names[w];
        }
    }

    ErrCallLine = 12;
    // Stays false for a computer studio, whose news item therefore has an empty fourth line.
    bool dealAgenda = false;
    if (human) {
        // Exactly one of the two flags must be set: a project with both, or with neither, posts no
        // agenda item.
        if (IsTrue(p.ProductionDeal) && !IsTrue(p.PitchDeal)) {
            SetAgendaItem(18);
            dealAgenda = true;
        } else if (!IsTrue(p.ProductionDeal) && IsTrue(p.PitchDeal)) {
            SetAgendaItem(37);
        }
    }

    ErrCallLine = 13;
    if (!IsTrue(p.PitchDeal)) {
        ClearNewsRec();
        CurNews.Year = CurGame.GameYear;
        CurNews.Month = CurGame.GameMonth[1];
        CurNews.Studio = CurPlayer;
        CurNews.Headline = p.Title.str();
        CurNews.Line2 = FilmGenreText();
        CurNews.Line3 = name;
        CurNews.Line4 = dealAgenda ? GetDictText(kDealNewsText) : std::string();
        CurNews.Story = GetDictText(kToText) + " " + roles;
        CurNews.Line6 = std::string();
        CurNews.NewsType = kDealNewsType;
        CurNews.SubType = 0;
        CurNews.FinanceFlag = Flag::False;
        CurNews.Prominence = kDealNewsType;
        WriteNewsRec();
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
