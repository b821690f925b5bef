// The agent's opening demands.
#include "negotiation/agent_demands.h"

#include <algorithm>

#include "casting/talent_entry.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "negotiation/agent_replies.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

constexpr int kProjectScreen = 3;
constexpr int kVoiceGenre = 10;  // a role genre from 10 on is a voice part

// The demands of a cast role by the talent's salary band (column 2), and the studio's
// starting offer of the three lowest bands (column 1).
struct CastBand {
    long long floor;  // the band holds salaries from here up to the band above
    bool salaryScaled;
    bool payOrPlay;
    long long perDiem;
    long long nudityBase, nudityAdded;  // premium = base x f + added
    long long pointsPrice;              // x f
    int nude, stunts, trailer;
    long long decorating;
    int hair, makeUp, wardrobe, food, fitness, transport;
    int nameAboveTitleRoles;  // roles 1 to this demand name above title
    bool approvals;
    bool setsOffer;  // the lowest bands set the studio's starting offer too
    long long offerPerDiem;
    int offerNude, offerTrailer, offerTrailerLead;  // the trailer of roles 1-3
    long long offerDecorating;
    int offerWardrobe, offerTransport, offerSparePerk2;
};

constexpr CastBand kCastBands[] = {
    // A-D: well-paid talent; the starting offer becomes the demands.
    {20000000, false, true, 3000000, 2000000, 2000000, 3500000, 0, 0, 4, 500000, 2, 2, 9,
     2,        4,     2,    10,      true,    false,   0,       0, 0, 0, 0,      0, 0, 0},
    {10000000, false, true, 1000000, 1000000, 1000000, 2500000, 0, 0, 4, 400000, 2, 2, 8,
     2,        2,     2,    10,      true,    false,   0,       0, 0, 0, 0,      0, 0, 0},
    {5000000, false, true, 1000000, 1000000, 1000000, 2000000, 1, 0, 4, 350000, 2, 2, 7,
     1,       2,     2,    10,      true,    false,   0,       0, 0, 0, 0,      0, 0, 0},
    {1000000, false, true, 100000, 500000, 500000, 1000000, 1, 0, 4, 50000, 1, 1, 4,
     1,       2,     2,    10,     true,   false,  0,       0, 0, 0, 0,     0, 0, 0},
    // E-G.
    {500000, false, true, 300000, 300000, 0,    500000, 2, 0, 4, 50000, 1, 1, 5,
     1,      1,     1,    4,      false,  true, 50000,  3, 3, 3, 10000, 2, 1, 0},
    {100000, true, false, 50000, 200000, 0,    200000, 1, 0, 3, 25000, 1, 1, 4,
     1,      1,    1,     4,     false,  true, 10000,  4, 2, 2, 10000, 0, 1, 0},
    {0, true, false, 5000, 200000, 0,    200000, 0, 1, 3, 0, 0, 0, 0,
     0, 0,    1,     2,    false,  true, 3000,   4, 1, 2, 0, 0, 0, 1},
};

// The director's and the producer's demands and starting offer by the salary for the job.
struct OfficeBand {
    long long floor;
    // Column 1.
    long long offerPerDiem;
    int offerTrailer;
    long long offerDecorating;
    int offerTransport;
    bool offerFinalCut, offerCasting;
    // Column 2.
    bool raised;  // salary S + S x f and one point more
    long long askPointsPrice;
    long long askPerDiem;  // x f
    int askTrailer;
    long long askDecorating;  // x f
    int askTransport;
    bool askFinalCut, askCasting;
};

constexpr OfficeBand kDirectorBands[] = {
    {5000000, 250000, 4, 500000, 2, true, true, true, 500000, 500000, 4, 1000000, 2, true, true},
    {3000000, 200000, 3, 250000, 2, false, true, true, 500000, 500000, 4, 1000000, 2, true, true},
    {1000000, 100000, 2, 50000, 2, false, false, false, 500000, 50000, 4, 100000, 1, true, false},
    {0, 5000, 1, 0, 1, false, false, false, 100000, 10000, 3, 10000, 1, false, false},
};

constexpr OfficeBand kProducerBands[] = {
    {5000000, 250000, 4, 500000, 2, false, true, false, 500000, 500000, 4, 1000000, 2, false, true},
    {3000000, 200000, 3, 250000, 1, false, false, false, 500000, 500000, 3, 1000000, 1, false,
     false},
    {1000000, 100000, 2, 50000, 2, false, false, false, 500000, 50000, 3, 100000, 1, false, false},
    {0, 5000, 1, 0, 1, false, false, false, 100000, 10000, 3, 10000, 1, false, false},
};

template <typename Band, std::size_t N>
const Band& BandFor(const Band (&bands)[N], Money salary) {
    for (const Band& b : bands)
        if (salary >= Money(b.floor)) return b;
    return bands[N - 1];
}

bool IsHumanStudio() {
    return CurGame.HumanFlags[CurPlayer].isSet();
}

int TalentRank() {
    return TalentMarks.Rank[CurTalentId];
}

// Step 6: the cast role's band.
void CastDemands(float f) {
    ContractRec& n = NegotiationRec;
    const int role = CurRole;
    const Money s = n.Salary[kOfferColumn];
    const CastBand& b = BandFor(kCastBands, s);
    if (b.salaryScaled) n.Salary[kAgentColumn] = s * f;
    n.PayOrPlay[kAgentColumn] = b.payOrPlay;
    n.PerDiem[kAgentColumn] = Money(b.perDiem);
    n.NudityPremium[kAgentColumn] = Money(b.nudityBase) * f + Money(b.nudityAdded);
    n.PointsPrice[kAgentColumn] = Money(b.pointsPrice) * f;
    n.NudeScenes[kAgentColumn] = b.nude;
    n.Stunts[kAgentColumn] = b.stunts;
    n.Trailer[kAgentColumn] = b.trailer;
    n.DecoratingBudget[kAgentColumn] = Money(b.decorating);
    n.HairStylist[kAgentColumn] = b.hair;
    n.MakeUp[kAgentColumn] = b.makeUp;
    n.WardrobeBudget[kAgentColumn] = b.wardrobe;
    n.Food[kAgentColumn] = b.food;
    n.Fitness[kAgentColumn] = b.fitness;
    n.Transportation[kAgentColumn] = b.transport;
    n.NameAboveTitle[kAgentColumn] = role <= b.nameAboveTitleRoles;
    n.FinalCut[kAgentColumn] = false;
    n.CastingApproval[kAgentColumn] = b.approvals;
    n.DirectorApproval[kAgentColumn] = b.approvals;
    if (b.setsOffer) {
        n.PerDiem[kOfferColumn] = Money(b.offerPerDiem);
        if (CurProject.RoleDesc9[role] > 0) n.NudeScenes[kOfferColumn] = b.offerNude;
        // RoleDesc11 is the role's stunts level.
        if (CurProject.RoleDesc11[role] > 0) n.Stunts[kOfferColumn] = 1;
        n.Trailer[kOfferColumn] = role <= 3 ? b.offerTrailerLead : b.offerTrailer;
        if (b.offerDecorating > 0) n.DecoratingBudget[kOfferColumn] = Money(b.offerDecorating);
        if (b.offerWardrobe > 0) n.WardrobeBudget[kOfferColumn] = b.offerWardrobe;
        if (b.offerTransport > 0) n.Transportation[kOfferColumn] = b.offerTransport;
        if (b.offerSparePerk2 > 0) n.SparePerk2[kOfferColumn] = b.offerSparePerk2;
    }
    if (n.Salary[kAgentColumn] >= Money(1000000)) CopyDemandsToOffer();
}

// Steps 7 and 8: the director's or the producer's band.
void OfficeDemands(const OfficeBand& b, float f, int ownPoints) {
    ContractRec& n = NegotiationRec;
    n.PointsPrice[kOfferColumn] = Money(1000000);
    n.PayOrPlay[kOfferColumn] = false;
    n.PerDiem[kOfferColumn] = Money(b.offerPerDiem);
    n.Trailer[kOfferColumn] = b.offerTrailer;
    n.DecoratingBudget[kOfferColumn] = Money(b.offerDecorating);
    n.Transportation[kOfferColumn] = b.offerTransport;
    if (b.offerFinalCut) n.FinalCut[kOfferColumn] = true;
    if (b.offerCasting) n.CastingApproval[kOfferColumn] = true;
    if (b.raised) {
        const Money s = n.Salary[kAgentColumn];
        n.Salary[kAgentColumn] = s + s * f;
        n.Points[kAgentColumn] = ownPoints + 1;
    }
    n.PointsPrice[kAgentColumn] = Money(b.askPointsPrice);
    n.PayOrPlay[kAgentColumn] = false;
    n.PerDiem[kAgentColumn] = Money(b.askPerDiem) * f;
    n.Trailer[kAgentColumn] = b.askTrailer;
    n.DecoratingBudget[kAgentColumn] = Money(b.askDecorating) * f;
    n.Transportation[kAgentColumn] = b.askTransport;
    if (b.askFinalCut) n.FinalCut[kAgentColumn] = true;
    if (b.askCasting) n.CastingApproval[kAgentColumn] = true;
}

// Steps 9 to 15 of a live-action role.
void LiveActionTerms(int job, float f) {
    ContractRec& n = NegotiationRec;
    ProjectRec& p = CurProject;
    const DeptHeadSettings& heads = Players[CurPlayer].DeptHeads;
    // The studio's standing sequel terms for the job.
    n.SequelContract[kOfferColumn] = heads.HeadFlagB[job].isSet();
    n.SequelMinimum[kOfferColumn] = heads.HeadAmountC[job];
    n.SequelSalary[kOfferColumn] = n.Salary[kOfferColumn] + heads.HeadAmountD[job];
    // The points are a byte: a studio's sequel points on top of the talent's hold at 255.
    n.SequelPoints[kOfferColumn] = std::min(n.Points[kOfferColumn] + heads.HeadByteG[job], 255);
    // The agent's sequel demands.
    n.SequelContract[kAgentColumn] = true;
    n.SequelMinimum[kAgentColumn] = Money(300000000);
    const Money salary = n.Salary[kAgentColumn];
    Money sequelSalary = salary + salary * f;
    if (sequelSalary > Money(30000000)) sequelSalary = Money(30000000);
    if (sequelSalary < Money(1000000)) {
        sequelSalary = Money(1000000);
        n.SequelSalary[kOfferColumn] = Money(1000000);
    }
    n.SequelSalary[kAgentColumn] = sequelSalary;
    n.SequelPoints[kAgentColumn] = std::min(n.Points[kAgentColumn] + 2, 20);
    // A shoot away from the studio: the first location code above 11 asks for transport.
    for (int i = 1; i <= 5; ++i) {
        if (p.SheetLevelsA[i] <= 11) continue;
        for (int c = 1; c <= 2; ++c)
            if (n.Transportation[c] == 0) n.Transportation[c] = 1;
        break;
    }
    // A role of kind 7 pays a quarter; the agent then asks the studio's sequel terms.
    if (p.RoleKind[CurRole] == 7) {
        n.Salary[kAgentColumn] = TruncateMoney(n.Salary[kAgentColumn] * 0.25);
        n.Salary[kOfferColumn] = n.Salary[kAgentColumn];
        n.PerDiem[kAgentColumn] = TruncateMoney(n.PerDiem[kAgentColumn] * 0.25);
        n.PerDiem[kOfferColumn] = n.PerDiem[kAgentColumn];
        n.SequelContract[kAgentColumn] = n.SequelContract[kOfferColumn];
        n.SequelMinimum[kAgentColumn] = n.SequelMinimum[kOfferColumn];
        n.SequelSalary[kAgentColumn] = n.SequelSalary[kOfferColumn];
        n.SequelPoints[kAgentColumn] = n.SequelPoints[kOfferColumn];
    }
    // A person's studio with broken contracts is asked for pay or play.
    if (IsHumanStudio() && Players[CurPlayer].BreachCount != 0) n.PayOrPlay[kAgentColumn] = true;
    if (n.DecoratingBudget[kAgentColumn] < Money(10000))
        n.DecoratingBudget[kAgentColumn] = Money(10000);
    // Approvals: the studio offers none; the agent asks them only for the two leads of the
    // top ten talent, and not where another role holds them or a director is hired.
    n.CastingApproval[kOfferColumn] = false;
    n.DirectorApproval[kOfferColumn] = false;
    if (CurRole > 2 || TalentRank() > 10) {
        n.CastingApproval[kAgentColumn] = false;
        n.DirectorApproval[kAgentColumn] = false;
    }
    if (AnyRoleHoldsApproval(p.RoleCastingApproval)) {
        n.CastingApproval[kAgentColumn] = false;
        n.CastingApprovalMet[kAgentColumn] = true;
    }
    if (AnyRoleHoldsApproval(p.RoleDirectorApproval)) {
        n.DirectorApproval[kAgentColumn] = false;
        n.DirectorApprovalMet[kAgentColumn] = true;
    }
    if (p.RoleTalentId[kDirectorRole] > 0) {
        n.DirectorApproval[kAgentColumn] = false;
        n.DirectorApprovalMet[kAgentColumn] = true;
    }
}

// Step 17: an on-screen role of an animated project.
void AnimatedTerms() {
    ContractRec& n = NegotiationRec;
    if (CurRole == kDirectorRole || CurRole == kProducerRole) {
        for (int c = 1; c <= 2; ++c) {
            n.SequelMinimum[c] = Money(500000000);
            n.SequelContract[c] = true;
            n.SequelSalary[c] = n.Salary[c] * 2.0;
            n.SequelPoints[c] = n.Points[c] < 3 ? 1 : n.Points[c] / 2;
        }
    }
    if (n.SequelSalary[kAgentColumn] < n.Salary[kOfferColumn])
        n.SequelSalary[kAgentColumn] = n.Salary[kOfferColumn];
}

// A voice part's salary: the whole amount (halves to even) halved, at least 50,000.
Money VoiceSalary(Money salary) {
    const long long whole = RoundHalfEven(salary.toDouble());
    return std::max(Money(whole / 2), Money(50000));
}

// Step 18: a voice part.
void VoiceTerms() {
    ContractRec& n = NegotiationRec;
    if (CurRole <= kCastRoles) {
        n.PointsPrice[kOfferColumn] = Money(1000000);
        n.NudityPremium[kOfferColumn] = Money();
        n.Salary[kOfferColumn] = VoiceSalary(n.Salary[kOfferColumn]);
        n.PerDiem[kOfferColumn] = Money();
        n.SequelMinimum[kOfferColumn] = Money(500000000);
        n.SequelContract[kOfferColumn] = true;
        n.SequelSalary[kOfferColumn] = n.Salary[kOfferColumn];
        const int own = CurTalent.PointsAsTalent;
        n.SequelPoints[kOfferColumn] = own < 3 ? 0 : own;

        n.Salary[kAgentColumn] = VoiceSalary(n.Salary[kAgentColumn]);
        n.PointsPrice[kAgentColumn] = Money(500000);
        n.NudityPremium[kAgentColumn] = Money();
        n.SequelMinimum[kAgentColumn] = Money(500000000);
        n.SequelContract[kAgentColumn] = true;
        n.SequelSalary[kAgentColumn] = n.Salary[kAgentColumn];
        const Money floor = n.Salary[kOfferColumn] * static_cast<double>(1.5f);
        if (n.SequelSalary[kAgentColumn] < floor) n.SequelSalary[kAgentColumn] = floor;
        const int points = n.Points[kAgentColumn];
        n.SequelPoints[kAgentColumn] = points < 3 ? 0 : points / 2;
    }
    const bool billed = TalentRank() <= 29;
    n.NameAboveTitle[kOfferColumn] = billed;
    n.NameAboveTitle[kAgentColumn] = billed;
}

// The agent's first round for a person's studio, then its reply.
void FirstRoundForPerson(bool firstRound) {
    if (!firstRound || !IsHumanStudio()) return;
    AgentNextNegotiation();
    AgentVoice();
}

}  // namespace

float AgentDemandFactor(int agentRating) {
    if (agentRating <= 40) return 0.7f;
    if (agentRating <= 60) return 0.8f;
    if (agentRating <= 80) return 0.9f;
    return 1.0f;
}

namespace {

// The demands and the starting offer; firstRound false leaves out the agent's first round.
void FillAgentDemands(bool firstRound) {
    ContractRec& n = NegotiationRec;
    ProjectRec& p = CurProject;
    const int role = CurRole;
    if (CurTalent.AgentRating > 100) CurTalent.AgentRating = 98;
    const float f = AgentDemandFactor(CurTalent.AgentRating);
    n.PerDiem[kOfferColumn] = CurTalent.PerDiemMonthly;

    // An agent seen before for this role resumes the rounds already held.
    if (role <= kCastRoles && CurScreen == kProjectScreen) {
        AuditionEntry = FindNegotiationEntry(CurTalent.GameDbIndex);
        n.RoundCount = 0;
        if (AuditionEntry > 0) {
            const int mark = NegotiationMark(AuditionEntry);
            if (mark >= 1 && mark <= 127) n.RoundCount = mark - 1;
        }
    }

    const int job = role == kDirectorRole ? 2 : role == kProducerRole ? 3 : 1;
    const TalentTerms terms = TermsForRole(CurTalent, role);
    for (int c = 1; c <= 2; ++c) {
        n.Salary[c] = terms.salary;
        n.Points[c] = terms.points;
    }

    if (p.RoleDesc5[role] >= kVoiceGenre) {
        VoiceTerms();
        SavedNegotiationRec = n;
        FirstRoundForPerson(firstRound);
        return;
    }
    if (p.StoryType >= 2) {
        AnimatedTerms();
        SavedNegotiationRec = n;
        FirstRoundForPerson(firstRound);
        return;
    }
    if (role <= kCastRoles)
        CastDemands(f);
    else if (role == kDirectorRole)
        OfficeDemands(BandFor(kDirectorBands, terms.salary), f, terms.points);
    else if (role == kProducerRole)
        OfficeDemands(BandFor(kProducerBands, terms.salary), f, terms.points);
    LiveActionTerms(job, f);
    if (CurScreen != kProjectScreen)
        InNegotiation[1] = 0;
    else if (firstRound)
        AgentNextNegotiation();
    SavedNegotiationRec = n;
}

}  // namespace

void InitAgentDemands() {
    FillAgentDemands(true);
}

void InitAgentDemandsWithoutRound() {
    FillAgentDemands(false);
}

void CopyDemandsToOffer() {
    ContractRec& n = NegotiationRec;
    const int o = kOfferColumn;
    const int a = kAgentColumn;
    n.Salary[o] = n.Salary[a];
    n.Points[o] = n.Points[a];
    n.PayOrPlay[o] = n.PayOrPlay[a];
    n.PerDiem[o] = n.PerDiem[a];
    n.NudityPremium[o] = n.NudityPremium[a];
    n.PointsPrice[o] = n.PointsPrice[a];
    n.NudeScenes[o] = n.NudeScenes[a];
    n.Stunts[o] = n.Stunts[a];
    n.Trailer[o] = n.Trailer[a];
    n.DecoratingBudget[o] = n.DecoratingBudget[a];
    n.HairStylist[o] = n.HairStylist[a];
    n.MakeUp[o] = n.MakeUp[a];
    n.WardrobeBudget[o] = n.WardrobeBudget[a];
    n.Food[o] = n.Food[a];
    n.Fitness[o] = n.Fitness[a];
    n.Transportation[o] = n.Transportation[a];
    n.NameAboveTitle[o] = n.NameAboveTitle[a];
    n.WillDirect[o] = n.WillDirect[a];
    n.WillProduce[o] = n.WillProduce[a];
    n.FinalCut[o] = false;
    n.CastingApproval[o] = true;
    n.DirectorApproval[o] = true;
}

}  // namespace velmora
