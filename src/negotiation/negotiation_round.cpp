// A negotiation round.
#include "negotiation/negotiation_round.h"

#include <algorithm>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "negotiation/agent_replies.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_end.h"

namespace velmora {

// Weighs the studio's offer against the agent's demands for one round and settles what follows.
// AgentNextNegotiation counts the round, lets the agent walk out if patience has run short, and
// otherwise tests the terms one by one, leaving the results in the agent's column of
// NegotiationRec. AgentVoice then speaks from those flags, so it has to come after the tests. An
// offer accepted after round 1 goes on to ExitAgent; in other cases the negotiation text is built
// again.
std::uint8_t AuditionEntry = 0;

namespace {

// The approvals the salary can buy: demanded salary x 0.4 in single precision on top.
constexpr float kApprovalsFactor = 0.4f;

}  // namespace

bool AnyRoleHoldsApproval(const Array1<Flag, 12>& approval) {
    for (int r = 1; r <= kRoles; ++r)
        if (approval[r].isSet()) return true;
    return false;
}

// Gives the first matching entry for the current player, role and slot, counted from 1, or 0 when
// there is none. Callers must test for 0 before using the result as an entry.
int FindNegotiationEntry(int id) {
    // An empty entry holds id 0: it belongs to nobody.
    if (id <= 0 || CurRole < 1 || CurRole > kCastRoles) return 0;
    const AuditionResultsRec& results = AuditionResults[CurPlayer];
    for (int e = 1; e <= kAuditionEntries; ++e)
        if (results.TalentIds[AuditionResultsRec::Cell(e, CurRole, CurSlot)] == id) return e;
    return 0;
}

// Does not test entry: a 0 from FindNegotiationEntry has no mark to read.
int NegotiationMark(int entry) {
    return AuditionResults[CurPlayer].Marks[AuditionResultsRec::Cell(entry, CurRole, CurSlot)];
}

int ClampAgentRating() {
    CurTalent.AgentRating = std::clamp<int>(CurTalent.AgentRating, 1, 100);
    return CurTalent.AgentRating;
}

// The number of rounds the agent sits through. Bracket 5 at rank 10 gives 8 - 5 + 0 = 3, so the
// walk-out comes in round 4; bracket 1 at rank 250 gives 8 - 1 + 4 = 11.
int AgentPatience(int bracket, int rank) {
    // Rank 25 sits with the weaker talent, as the other rank rules do.
    int bonus = 0;
    if (rank > 200)
        bonus = 4;
    else if (rank > 100)
        bonus = 2;
    else if (rank >= 25)
        bonus = 1;
    return 8 - bracket + bonus;
}

Money PointsCredit(int offeredPoints, int demandedPoints, Money pointsPrice) {
    // Half the price of the points offered beyond the demand. With 8 offered, 5 demanded and a
    // price of 1,000, the surplus is 3,000 and the credit 1,500. Equal or fewer points earn
    // nothing.
    if (offeredPoints <= demandedPoints) return Money();
    const Money surplus = pointsPrice * static_cast<double>(offeredPoints - demandedPoints);
    return Money(RoundHalfEven(surplus.toDouble()) / 2);
}

void AgentNextNegotiation() {
    if (!CurProject.Greenlight.isSet()) return;
    try {
        ErrorGuard guard("Agent Next Negotiation");
        ContractRec& n = NegotiationRec;
        const ProjectRec& p = CurProject;
        const int role = CurRole;
        ErrPlayer = CurPlayer;
        ErrddIDX = CurTalentId;
        ErrValue1 = CurSlot;
        ErrValue2 = role;

        ErrCallLine = 1;
        const int bracket = GetValueBracket(ClampAgentRating());
        n.RoundCount += 1;
        const int rank = TalentMarks.Rank[CurTalentId];
        // Rank 0 fails every bound, so a talent with that rank does not press the terms that
        // depend on this test.
        const auto within = [rank](int bound) { return rank >= 1 && rank <= bound; };

        ErrCallLine = 2;
        // Points beyond the demand count as money: the credit is added to the offer in the salary,
        // per diem and nude scene tests.
        const Money q = PointsCredit(n.Points[kOfferColumn], n.Points[kAgentColumn],
                                     n.PointsPrice[kAgentColumn]);

        ErrCallLine = 3;
        const int entry = FindNegotiationEntry(CurTalentId);
        // With no entry found, AuditionEntry keeps its earlier value.
        if (entry > 0) AuditionEntry = static_cast<std::uint8_t>(entry);
        ErrLoop1 = entry;

        // Out of patience, or a studio that breaks its contracts: the agent walks out and the
        // offer is not weighed.
        ErrCallLine = 4;
        // RoundCount already includes this round, so a patience of 3 allows three weighed offers.
        bool walksOut = n.RoundCount > AgentPatience(bracket, rank);
        ErrCallLine = 5;
        if (!walksOut && Players[CurPlayer].BreachCount > 3 && rank < 41) walksOut = true;
        if (walksOut) n.AgentWalked = true;

        int mark = kMarkWalkedOut;
        if (!walksOut) {
            ErrCallLine = 6;
            const bool live = p.StoryType < 2;
            const bool cast = role >= 1 && role <= kCastRoles;
            n.OfferAccepted = true;
            // Each term counts as met unless it is pressed and the offer falls short.
            const auto test = [&](Flag& met, bool pressed, bool fails) {
                // Set afresh each round, so a term that failed last time does not stay unmet once
                // it is offered or no longer pressed.
                met = true;
                if (pressed && fails) {
                    met = false;
                    n.OfferAccepted = false;
                }
            };
            // The offer's (column 1) and the demand's (column 2) value of a term.
            const auto o = [](auto& field) -> auto& {
                return field[kOfferColumn];
            };
            const auto d = [](auto& field) -> auto& {
                return field[kAgentColumn];
            };
            const auto lower = [&](auto& field) { return o(field) < d(field); };
            // A flag the agent demands and the studio does not offer.
            const auto refused = [&](auto& field) { return !o(field).isSet() && d(field).isSet(); };

            test(d(n.PayOrPlayMet), live && cast && within(50), !o(n.PayOrPlay).isSet());
            test(d(n.SalaryMet), within(50), o(n.Salary) + q < d(n.Salary));
            d(n.PointsMet) = true;
            if (within(50) && lower(n.Points)) {
                // Missing points can be made up by salary: with 100,000 demanded and a point
                // priced at 20,000, an offer of 120,000 settles them however many are missing. The
                // credit q plays no part, as it is 0 when fewer points are offered.
                if (o(n.Salary) < d(n.Salary) + d(n.PointsPrice)) {
                    d(n.PointsMet) = false;
                    n.OfferAccepted = false;
                } else {
                    n.OfferAccepted = true;
                }
            }
            test(d(n.PerDiemMet), live && within(50), o(n.PerDiem) + q < d(n.PerDiem));
            // Pressed by bracket rather than rank, and met by money: the offer must cover the
            // demanded salary plus the premium.
            test(d(n.NudeScenesMet),
                 live && p.RoleDesc9[role] > 0 && bracket >= 4 && o(n.NudeScenes) > 2,
                 o(n.Salary) + q < d(n.Salary) + d(n.NudityPremium));
            // RoleDesc11 is the role's stunts level.
            test(d(n.StuntsMet), live && p.RoleDesc11[role] > 0 && within(50), lower(n.Stunts));
            // Within rank 50 any shortfall fails. Others overlook as many levels as their bracket:
            // in bracket 2 an offer of 3 meets a demand of 5 but not of 6.
            test(d(n.TrailerMet), live,
                 within(50) ? lower(n.Trailer) : o(n.Trailer) + bracket < d(n.Trailer));
            test(d(n.DecoratingBudgetMet), live && within(50), lower(n.DecoratingBudget));
            test(d(n.HairStylistMet), live && within(50), lower(n.HairStylist));
            test(d(n.MakeUpMet), live && within(50), lower(n.MakeUp));
            test(d(n.WardrobeBudgetMet), live && within(50), lower(n.WardrobeBudget));
            test(d(n.FoodMet), live && within(50), lower(n.Food));
            test(d(n.FitnessMet), live && within(50), lower(n.Fitness));
            test(d(n.TransportationMet), live && within(50), lower(n.Transportation));
            test(d(n.NameAboveTitleMet), cast && within(30), !o(n.NameAboveTitle).isSet());
            test(d(n.FinalCutMet), live && within(15), refused(n.FinalCut));
            test(d(n.CastingApprovalMet),
                 live && !AnyRoleHoldsApproval(p.RoleCastingApproval) && within(18),
                 refused(n.CastingApproval));
            test(d(n.DirectorApprovalMet),
                 live && !AnyRoleHoldsApproval(p.RoleDirectorApproval) && within(25),
                 refused(n.DirectorApproval));
            // A salary well above the demand buys both approvals.
            if (live) {
                const Money asked = d(n.Salary);
                // Either bound is enough. With 100,000 asked and a point priced at 30,000, an
                // offer of 130,000 passes although it is short of the 140,000 that the factor
                // needs.
                const bool buys =
                    o(n.Salary) >= asked + asked * static_cast<double>(kApprovalsFactor) ||
                    o(n.Salary) >= asked + d(n.PointsPrice);
                // Stands after the approval tests because it overrides their flags. The tests
                // below can still turn the offer down.
                if (buys) {
                    n.OfferAccepted = true;
                    d(n.CastingApprovalMet) = true;
                    d(n.DirectorApprovalMet) = true;
                }
            }
            test(d(n.WillProduceMet), live && within(20), refused(n.WillProduce));
            test(d(n.WillDirectMet), live && within(20), refused(n.WillDirect));
            const bool sequel = o(n.SequelContract).isSet();
            test(d(n.SequelMinimumMet), sequel && within(50),
                 o(n.SequelMinimum) > d(n.SequelMinimum));
            const bool salaryPressed = sequel && within(100);
            const bool salaryShort = o(n.SequelSalary) < d(n.SequelSalary) + q * 2.0;
            test(d(n.SequelSalaryMet), salaryPressed, salaryShort);
            // Sequel points are pressed only while the sequel salary falls short; a sufficient
            // salary leaves them met whatever was offered.
            test(d(n.SequelPointsMet), salaryPressed && salaryShort, lower(n.SequelPoints));
            if (!live) {
                d(n.CastingApproval) = false;
                d(n.DirectorApproval) = false;
                d(n.CastingApprovalMet) = true;
                d(n.DirectorApprovalMet) = true;
            }
            mark = kMarkRoundHeld;
        }

        ErrCallLine = 8;
        // AgentWalked is not cleared in this method, so a flag left from an earlier round also
        // refuses the offer here, even if its terms were just met.
        if (n.AgentWalked.isSet()) {
            n.OfferAccepted = false;
            mark = kMarkWalkedOut;
        }
        ErrCallLine = 9;
        if (role >= 1 && role <= kCastRoles && entry > 0)
            AuditionResults[CurPlayer].Marks[AuditionResultsRec::Cell(entry, role, CurSlot)] = mark;

        ErrCallLine = 10;
        if (n.RoundCount > 1 && n.OfferAccepted.isSet()) {
            AgentVoice();
            ExitAgent(kOfferColumn);
        } else {
            // The reply comes first because building it withdraws a round 1 acceptance, and the
            // owner step should find the flag already settled.
            AgentVoice();
            RunOwnerStep(OwnerStep::BuildAgentNegotiationText);
        }
    } catch (...) {
        GuardedProcedureFailed();
    }
}

// Clears the saved copy and the entry only; NegotiationRec itself is cleared by ResetContractRec.
void ResetNegotiationState() {
    AuditionEntry = 0;
    SavedNegotiationRec = ContractRec();
}

}  // namespace velmora
