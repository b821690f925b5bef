// A negotiation round: the agent's patience by bracket and rank, the studio's record of broken
// contracts, the 23 term tests at their rank bounds and story types, the points credit, the
// points and approval purchases, the marks, and acceptance withdrawn in round 1 and hiring
// from round 2.
#include <gtest/gtest.h>

#include <functional>

#include "negotiation/agent_demands.h"
#include "negotiation/negotiation_end.h"
#include "negotiation/negotiation_fixture.h"
#include "negotiation/negotiation_round.h"

namespace velmora {
namespace {

using test::kNegSlot;
using test::kNegStudio;
using test::kNegTalent;

// Adds nothing to NegotiationWorld and only gives the round tests a name of their own. Throughout
// the tests below, index 1 of a term is the studio's offer and index 2 the agent's demand; a Met
// flag at index 2 says whether that demand is satisfied.
struct Round : test::NegotiationWorld {};

// Both rules take all their inputs as arguments, so no fixture is needed here.
TEST(RoundRules, PatienceAndPointsCredit) {
    struct Patience {
        int bracket, rank, patience;
    };
    // The bracket 1 rows sit on either side of each step in rank: 7 rounds up to rank 24, 8 from
    // 25 to 100, 9 from 101 to 200 and 11 from 201. Brackets 5 and 3 have one row each.
    const Patience patience[] = {{5, 300, 7}, {1, 10, 7},   {1, 24, 7},  {1, 25, 8},
                                 {1, 26, 8},  {1, 100, 8},  {1, 101, 9}, {1, 150, 9},
                                 {1, 200, 9}, {1, 201, 11}, {3, 0, 5}};
    for (const Patience& c : patience) {
        SCOPED_TRACE(testing::Message() << "bracket " << c.bracket << " rank " << c.rank);
        EXPECT_EQ(AgentPatience(c.bracket, c.rank), c.patience);
    }
    struct Credit {
        int offered, demanded;
        long long price, credit;
    };
    // The credit is half the price of the surplus points: (10 - 6) x 100001 / 2 = 200002. One
    // surplus point gives 50000.5, which must come out as 50000. Equal or fewer points give zero,
    // not a negative credit.
    const Credit credits[] = {
        {10, 6, 100001, 200002}, {7, 6, 100001, 50000}, {6, 6, 100001, 0}, {5, 6, 100001, 0}};
    for (const Credit& c : credits) {
        SCOPED_TRACE(c.offered);
        EXPECT_EQ(PointsCredit(c.offered, c.demanded, Money(c.price)), Money(c.credit));
    }
}

// The greenlight is tested before anything else happens: the round is not counted and no screen
// step is recorded.
TEST_F(Round, NothingWithoutAGreenlight) {
    CurProject.Greenlight = false;
    MetRecord();
    AgentNextNegotiation();
    EXPECT_EQ(NegotiationRec.RoundCount, 0);
    EXPECT_TRUE(steps.empty());
}

TEST_F(Round, TheAgentWalksOutWhenPatienceRunsOut) {
    struct Case {
        int rating, rank, walkRound;
    };
    // The agent leaves in the first round whose number exceeds his patience. Rating 90 has
    // patience 7 and leaves in round 8; rating 15 at rank 26 has patience 8 and leaves in round 9,
    // and at rank 150 patience 9 and round 10.
    const Case cases[] = {{90, 300, 8}, {15, 10, 8}, {15, 24, 8}, {15, 26, 9}, {15, 150, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "rating " << c.rating << " rank " << c.rank);
        Talent(kNegTalent, c.rank);
        CurTalent.AgentRating = c.rating;
        Entry(2, kNegTalent, 0);
        MetRecord();
        NegotiationRec.Trailer[2] = 20;  // never met: every round goes on
        int walked = 0;
        // The limit of 12 lies beyond the latest expected walk-out, round 10. If the agent stays
        // throughout, walked is still 0 after the loop and the comparison below fails instead of
        // the loop running on.
        for (int round = 1; round <= 12 && walked == 0; ++round) {
            AgentNextNegotiation();
            EXPECT_EQ(NegotiationRec.RoundCount, round);
            if (NegotiationRec.AgentWalked.isSet())
                walked = round;
            else
                EXPECT_EQ(Mark(2), kMarkRoundHeld);
        }
        EXPECT_EQ(walked, c.walkRound);
        EXPECT_EQ(Mark(2), kMarkWalkedOut);
        EXPECT_EQ(AuditionEntry, 2);
        // Walking out is final.
        NegotiationRec.Trailer[2] = 0;
        // With the count back at 0 the next call is round 1, well within patience, so only the
        // flag left standing from the earlier walk-out can keep the agent away.
        NegotiationRec.RoundCount = 0;
        AgentNextNegotiation();
        EXPECT_TRUE(NegotiationRec.AgentWalked.isSet());
        EXPECT_FALSE(NegotiationRec.OfferAccepted.isSet());
        EXPECT_EQ(Mark(2), kMarkWalkedOut);
    }
}

TEST_F(Round, AStudioThatBreaksContractsIsRefusedByTheBetterTalent) {
    struct Case {
        int breaches, rank;
        bool refused;
    };
    // Refusal needs both conditions: at least 4 breaches and a rank of 40 or better. Rank 41 still
    // negotiates at 4 breaches, and rank 1 still does at 3.
    const Case cases[] = {{4, 40, true}, {4, 41, false}, {3, 1, false}, {100, 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.breaches << " breaches, rank " << c.rank);
        Talent(kNegTalent, c.rank);
        Players[kNegStudio].BreachCount = c.breaches;
        MetRecord();
        AgentNextNegotiation();
        EXPECT_EQ(NegotiationRec.AgentWalked.isSet(), c.refused);
        // A refusal is counted as a round too, so the count is 1 in every case.
        EXPECT_EQ(NegotiationRec.RoundCount, 1);
    }
}

// Each run starts from a record that meets every demand, spoils exactly one term, holds one round
// and reads that term's Met flag. A pressed demand leaves the flag down; a demand the agent does
// not press counts as met although the offer misses it.
TEST_F(Round, EachTermIsPressedUpToItsRankBound) {
    using Met = TermColumns<Flag> ContractTerms::*;
    struct Case {
        const char* name;
        Met met;
        std::function<void(ContractRec&)> miss;  // makes the offer miss the term
        // The last rank at which the agent still presses the term; a larger rank number lets it
        // go.
        int bound;
        // liveOnly terms are not pressed in an animated project, castOnly terms not for the
        // director's role.
        bool liveOnly, castOnly;
    };
    // Makes a miss by raising the agent's level to 1 over an offer that stays as MetRecord left
    // it. The pointer to member lets one helper serve every term that has levels.
    const auto level = [](TermColumns<Byte> ContractTerms::*term) {
        return [term](ContractRec& n) { (n.*term)[2] = 1; };
    };
    // The same for yes/no terms: the agent asks and the offer does not grant it.
    const auto asked = [](TermColumns<Flag> ContractTerms::*term) {
        return [term](ContractRec& n) { (n.*term)[2] = true; };
    };
    // A term is missed either by lowering the offer, as with pay or play and salary, or by raising
    // the demand, as with points. There is no row 5 here; nude scenes depend on the bracket and
    // have a test of their own below.
    const Case cases[] = {
        {"1 pay or play", &ContractTerms::PayOrPlayMet,
         [](ContractRec& n) { n.PayOrPlay[1] = false; }, 50, true, true},
        {"2 salary", &ContractTerms::SalaryMet, [](ContractRec& n) { n.Salary[1] = Money(999); },
         50, false, false},
        {"3 points", &ContractTerms::PointsMet, [](ContractRec& n) { n.Points[2] = 1; }, 50, false,
         false},
        {"4 per diem", &ContractTerms::PerDiemMet, [](ContractRec& n) { n.PerDiem[2] = Money(1); },
         50, true, false},
        {"6 stunts", &ContractTerms::StuntsMet, level(&ContractTerms::Stunts), 50, true, false},
        {"7 trailer", &ContractTerms::TrailerMet, level(&ContractTerms::Trailer), 50, true, false},
        {"8 decorating", &ContractTerms::DecoratingBudgetMet,
         [](ContractRec& n) { n.DecoratingBudget[2] = Money(1); }, 50, true, false},
        {"9 hair stylist", &ContractTerms::HairStylistMet, level(&ContractTerms::HairStylist), 50,
         true, false},
        {"10 make-up", &ContractTerms::MakeUpMet, level(&ContractTerms::MakeUp), 50, true, false},
        {"11 wardrobe", &ContractTerms::WardrobeBudgetMet, level(&ContractTerms::WardrobeBudget),
         50, true, false},
        {"12 food", &ContractTerms::FoodMet, level(&ContractTerms::Food), 50, true, false},
        {"13 fitness", &ContractTerms::FitnessMet, level(&ContractTerms::Fitness), 50, true, false},
        {"14 transportation", &ContractTerms::TransportationMet,
         level(&ContractTerms::Transportation), 50, true, false},
        {"15 name above title", &ContractTerms::NameAboveTitleMet,
         [](ContractRec& n) { n.NameAboveTitle[1] = false; }, 30, false, true},
        {"16 final cut", &ContractTerms::FinalCutMet, asked(&ContractTerms::FinalCut), 15, true,
         false},
        {"17 casting approval", &ContractTerms::CastingApprovalMet,
         asked(&ContractTerms::CastingApproval), 18, true, false},
        {"18 director approval", &ContractTerms::DirectorApprovalMet,
         asked(&ContractTerms::DirectorApproval), 25, true, false},
        {"19 will produce", &ContractTerms::WillProduceMet, asked(&ContractTerms::WillProduce), 20,
         true, false},
        {"20 will direct", &ContractTerms::WillDirectMet, asked(&ContractTerms::WillDirect), 20,
         true, false},
        {"21 sequel minimum above the agent's", &ContractTerms::SequelMinimumMet,
         [](ContractRec& n) {
             // A minimum works the other way round from a salary: the studio's 2 misses the
             // agent's 1 because it is higher.
             n.SequelContract[1] = true;
             n.SequelMinimum[1] = Money(2);
             n.SequelMinimum[2] = Money(1);
         },
         50, false, false},
        {"22 sequel salary", &ContractTerms::SequelSalaryMet,
         [](ContractRec& n) {
             n.SequelContract[1] = true;
             n.SequelSalary[2] = Money(1);
         },
         100, false, false},
        {"23 sequel points after a short sequel salary", &ContractTerms::SequelPointsMet,
         [](ContractRec& n) {
             // The sequel salary has to be short as well, because the sequel points are pressed
             // only then; the next test holds the opposite case.
             n.SequelContract[1] = true;
             n.SequelSalary[2] = Money(1);
             n.SequelPoints[2] = 1;
         },
         100, false, false},
    };
    struct Run {
        const char* how;
        int rank, storyType, role;
        bool pressed;
    };
    for (const Case& c : cases) {
        // The second run changes only the rank, the third only the story type and the fourth only
        // the role. A flag that differs from the first run therefore points to one single
        // condition.
        const Run runs[] = {
            {"at the bound", c.bound, 1, 1, true},
            {"past the bound", c.bound + 1, 1, 1, false},
            {"animated", c.bound, 2, 1, !c.liveOnly},
            {"director", c.bound, 1, 11, !c.castOnly},
        };
        for (const Run& r : runs) {
            SCOPED_TRACE(std::string(c.name) + ", " + r.how);
            Project();
            CurProject.StoryType = r.storyType;
            CurProject.RoleDesc11[r.role] = 1;  // the role has stunts
            CurRole = r.role;
            Talent(kNegTalent, r.rank);
            MetRecord();
            // The miss has to follow MetRecord, which would otherwise make the term met again.
            c.miss(NegotiationRec);
            AgentNextNegotiation();
            EXPECT_EQ(!(NegotiationRec.*c.met)[2].isSet(), r.pressed);
            // This holds even in the runs where nothing is pressed, since an acceptance in round 1
            // is withdrawn.
            EXPECT_FALSE(NegotiationRec.OfferAccepted.isSet());
        }
    }
}

TEST_F(Round, TheSequelPointsAreLeftAloneWhileTheSequelSalaryIsMet) {
    MetRecord();
    NegotiationRec.SequelContract[1] = true;
    NegotiationRec.SequelPoints[2] = 1;
    // The flag starts down, so finding it up afterwards shows that the round raised it, although
    // one sequel point is demanded and none was added to the offer.
    NegotiationRec.SequelPointsMet[2] = false;
    AgentNextNegotiation();
    EXPECT_TRUE(NegotiationRec.SequelPointsMet[2].isSet());
    EXPECT_TRUE(NegotiationRec.SequelSalaryMet[2].isSet());
}

TEST_F(Round, NudeScenesAndTheTrailerByBracket) {
    // Rating 90 falls in bracket 5 and rating 50 in bracket 3. Past rank 50, bracket 3 adds 3
    // levels to the trailer offer of 0, so a demand of 3 is met and one of 4 is not. At rank 50
    // nothing is added and even a demand of 1 is missed.
    struct Case {
        const char* name;
        int rating, rank, nudeOffer, trailerAsked;
        bool nudeMet, trailerMet;
    };
    // Demanded nudity premium 1; trailer offered 0.
    const Case cases[] = {
        {"bracket 5 asks the premium above level 2", 90, 300, 3, 0, false, true},
        {"level 2 asks nothing", 90, 300, 2, 0, true, true},
        {"bracket 3 asks nothing", 50, 300, 3, 0, true, true},
        {"past rank 50 the bracket makes up the trailer", 50, 51, 0, 3, true, true},
        {"but not more", 50, 51, 0, 4, true, false},
        {"within rank 50 it does not", 50, 50, 0, 1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project();
        CurProject.RoleDesc9[1] = 1;
        Talent(kNegTalent, c.rank);
        CurTalent.AgentRating = c.rating;
        MetRecord();
        NegotiationRec.NudityPremium[2] = Money(1);
        NegotiationRec.NudeScenes[1] = c.nudeOffer;
        NegotiationRec.Trailer[2] = c.trailerAsked;
        AgentNextNegotiation();
        EXPECT_EQ(NegotiationRec.NudeScenesMet[2].isSet(), c.nudeMet);
        EXPECT_EQ(NegotiationRec.TrailerMet[2].isSet(), c.trailerMet);
    }
}

// Here the round changes the demand itself: both approvals are cleared from the agent's column,
// besides being flagged as met.
TEST_F(Round, AnAnimatedProjectDropsTheApprovals) {
    Project();
    CurProject.StoryType = 3;
    MetRecord();
    NegotiationRec.CastingApproval[2] = true;
    NegotiationRec.DirectorApproval[2] = true;
    AgentNextNegotiation();
    const ContractRec& n = NegotiationRec;
    EXPECT_FALSE(n.CastingApproval[2].isSet());
    EXPECT_FALSE(n.DirectorApproval[2].isSet());
    EXPECT_TRUE(n.CastingApprovalMet[2].isSet());
    EXPECT_TRUE(n.DirectorApprovalMet[2].isSet());
}

TEST_F(Round, MarksGoOnlyToTheTalentsOwnEntryOfACastRole) {
    struct Case {
        const char* name;
        int role, entry;
        // mark1 is what entry 1, held by talent 99, must show afterwards; markOwn is the same for
        // the talent's own entry and is not read when he has none.
        int mark1, markOwn;
    };
    const Case cases[] = {
        {"a cast role's own entry", 1, 4, 6, kMarkRoundHeld},
        {"the director's role writes none", 11, 4, 6, 5},
        // Fault: a talent without an entry had the mark written into entry 1, another's.
        {"no entry of his own", 1, 0, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Entry 4 of the first case would otherwise still belong to the talent in the last case,
        // which needs him to have no entry at all.
        ResetTalentTables();
        Project();
        CurRole = c.role;
        Talent(kNegTalent, 20);
        Entry(1, 99, 6);
        if (c.entry) Entry(c.entry, kNegTalent, 5);
        AuditionEntry = 0;
        MetRecord();
        // At rank 20 a trailer demand of 4 is pressed and unmet, so this is an ordinary round that
        // ends with neither a hire nor a walk-out.
        NegotiationRec.Trailer[2] = 4;
        AgentNextNegotiation();
        EXPECT_EQ(Mark(1), c.mark1);
        if (c.entry) {
            EXPECT_EQ(Mark(c.entry), c.markOwn);
        }
        // AuditionEntry receives the entry found for a cast role, 4 or 0. For the director's role
        // it keeps the 0 set above.
        EXPECT_EQ(AuditionEntry, c.role == 1 ? c.entry : 0);
        EXPECT_EQ(steps, std::vector<std::string>{"negotiation"});
        // The steps pile up over the whole test, so they are emptied for the next case's
        // comparison.
        steps.clear();
    }
}

// Whether the offer is taken: round 1 withdraws an acceptance, a later round hires on the
// studio's terms (the talent's id in the role).
TEST_F(Round, AcceptanceWithdrawnInRoundOneAndHiringFromRoundTwo) {
    struct Case {
        const char* name;
        // The count before the call: 0 makes the call round 1, and 1 makes it round 2, the first
        // that can hire.
        int roundsHeld;
        std::function<void(ContractRec&)> offer;
        bool hired;
    };
    const Case cases[] = {
        {"every demand met in round 1", 0, [](ContractRec&) {}, false},
        {"every demand met in round 2", 1, [](ContractRec&) {}, true},
        {"a short salary", 1, [](ContractRec& n) { n.Salary[1] = Money(999); }, false},
        {"surplus points make up the salary", 1,
         [](ContractRec& n) {
             // One point more than demanded at a price of 2 gives a credit of 1 x 2 / 2 = 1, which
             // lifts 999 to the 1000 that is enough. Without the points, 999 is refused in the
             // case above.
             n.Salary[1] = Money(999);
             n.Points[1] = 1;
             n.PointsPrice[2] = Money(2);
         },
         true},
        {"fewer points bought with salary", 1,
         [](ContractRec& n) {
             n.Points[2] = 3;
             n.Salary[1] = Money(1001000);
         },
         true},
        {"fewer points not paid for", 1,
         [](ContractRec& n) {
             // 300,000 above the demanded salary does not pay for three points, and 1.3 times the
             // salary also stays under the 1.4 that the approval purchase needs, so neither rule
             // forgives the miss.
             n.Points[2] = 3;
             n.Salary[2] = Money(1000000);
             n.Salary[1] = Money(1300000);
         },
         false},
        {"the approval purchase also forgives short points, in the rules' order", 1,
         [](ContractRec& n) {
             // The same three points at 1.5 times the salary: the approval purchase applies
             // although no approval is demanded, and it forgives the points.
             n.Points[2] = 3;
             n.Salary[2] = Money(1000000);
             n.Salary[1] = Money(1500000);
         },
         true},
        {"the points purchase forgives an earlier short term", 1,
         [](ContractRec& n) {
             // A purchase wipes out misses found before it, so the refused pay or play no longer
             // counts once the points are paid for.
             n.PayOrPlay[1] = false;
             n.Points[2] = 3;
             n.Salary[1] = Money(1001000);
         },
         true},
        {"approvals bought at 1.4 x the salary", 1,
         [](ContractRec& n) {
             n.Salary[2] = Money(1000000);
             n.Salary[1] = Money::FromRaw(14000000100);  // 1,400,000.01
             n.CastingApproval[2] = true;
             // Rank 20 is past the casting approval's bound of 18 but within the director
             // approval's 25, so this is the approval that is really pressed.
             n.DirectorApproval[2] = true;
         },
         true},
        {"1,400,000 falls short of the single-precision factor", 1,
         [](ContractRec& n) {
             n.Salary[2] = Money(1000000);
             n.Salary[1] = Money(1400000);
             n.DirectorApproval[2] = true;
         },
         false},
        {"a later short term clears the purchase", 1,
         [](ContractRec& n) {
             n.Salary[2] = Money(1000000);
             n.Salary[1] = Money(1500000);
             // Directing is tested after the approvals, and rank 20 is exactly its bound. The miss
             // therefore comes after the purchase and stands, though 1.5 times the salary is
             // offered.
             n.WillDirect[2] = true;
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Project();
        CurProject.PhaseStartMonth[1] = 0;  // books from next month
        WaitActive = 0;
        // The cases rely on rank 20: a worse rank would drop the demand to direct, and the last
        // case would hire.
        Talent(kNegTalent, 20);
        MetRecord();
        NegotiationRec.RoundCount = c.roundsHeld;
        c.offer(NegotiationRec);
        AgentNextNegotiation();
        // The talent's id in the role is the proof of the hire; the mark and the screen are not
        // looked at here.
        EXPECT_EQ(CurProject.RoleTalentId[1] == kNegTalent, c.hired);
        EXPECT_FALSE(NegotiationRec.AgentWalked.isSet());
    }
}

}  // namespace
}  // namespace velmora

namespace velmora {
namespace {

// Opened from the project screen, a live-action role's demands hold the first round at once,
// resuming the rounds already held with the talent's agent.
TEST_F(Round, TheOpeningHoldsTheFirstRound) {
    struct Case {
        const char* name;
        bool greenlit;
        // The opening takes up the count at the mark less one: mark 3 means 2 rounds held, as the
        // row without a greenlight shows, and the round held at once makes it 3.
        int mark;  // the talent's own entry 2
        int rounds, markAfter;
        bool walked, hired;
    };
    // Rating 50, rank 20: patience 5. The starting offer of a 3,000,000 talent meets every
    // demand.
    const Case cases[] = {
        {"round 1: the acceptance is withdrawn", true, 0, 1, kMarkRoundHeld, false, false},
        {"mark 3: round 3 meets every demand and hires", true, 3, 3, 1, false, true},
        {"a round held before: round 8 is past patience", true, kMarkRoundHeld, 8, kMarkWalkedOut,
         true, false},
        {"no greenlight: no round", false, 3, 2, 3, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetTalentTables();
        Project();
        CurProject.Greenlight = c.greenlit;
        Talent(kNegTalent, 20);
        Entry(2, kNegTalent, c.mark);
        WaitActive = 0;
        // Screen 3 is what makes the opening hold a round; the screen tests set 0 to avoid one.
        CurScreen = 3;
        ResetContractRec();
        InitAgentDemands();
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.RoundCount, c.rounds);
        EXPECT_EQ(n.AgentWalked.isSet(), c.walked);
        // Only an acceptance without a hire is an error; a hired case passes whichever way the
        // flag stands.
        EXPECT_FALSE(n.OfferAccepted.isSet() && !c.hired);
        EXPECT_EQ(Mark(2), c.markAfter);
        EXPECT_EQ(CurProject.RoleTalentId[1] == kNegTalent, c.hired);
        // The opening record is kept after the first round.
        EXPECT_EQ(SavedNegotiationRec.RoundCount, n.RoundCount);
    }
}

}  // namespace
}  // namespace velmora
