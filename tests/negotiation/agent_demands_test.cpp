// The agent's opening demands and the studio's starting offer: the cast, director and
// producer bands at their edges, the agent's rating, sequel terms, kind 7, locations, broken
// contracts, approvals, animated and voice parts, and the round count resumed from a mark.
#include <gtest/gtest.h>

#include <string>

#include "core/game_records.h"
#include "core/project_file.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "negotiation/agent_demands.h"
#include "negotiation/contract_record.h"
#include "negotiation/negotiation_round.h"
#include "support/money_print.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Player index used for CurPlayer as well as for Players, HumanFlags and AuditionResults, so
// settings made through it belong to the studio that is negotiating.
constexpr int kStudio = 2;
// Serves as CurSlot, as the project's ProjectIdx and as the slot argument of
// AuditionResultsRec::Cell. The three must agree for the audition marks to be found for the open
// project.
constexpr int kSlot = 4;
constexpr int kTalent = 40;

// Raw amounts count ten-thousandths: 1,000,000 is 10000000000 raw. The expected values use them
// where a float factor leaves a fraction that whole money could not show, such as 8000000119 raw
// for 800,000.0119.
Money Raw(long long raw) {
    return Money::FromRaw(raw);
}

// A live-action project of a computer-run studio, opened away from the project screen (no
// first round), for talent 40 of rank `rank` whose agent is rated `rating`.
struct Demands : ::testing::Test {
    // gtest runs this before each test, and several loops call it again to get a blank project and
    // the default talent between rows. It leaves Players, CurGame and AuditionResults alone, so a
    // row that depends on those has to set them itself.
    void SetUp() override {
        CurPlayer = kStudio;
        CurSlot = kSlot;
        CurScreen = 0;
        CurProject = ProjectRec();
        CurProject.ProjectIdx = kSlot;
        CurProject.StoryType = 1;
        // Roles count from 1, with 11 used below for the director and 12 for the producer.
        for (int r = 1; r <= kRoles; ++r) CurProject.RoleActive[r] = true;
        Talent(Money(3000000), 50, 20);
    }

    // Builds the talent from a blank record, so field changes made before the call are lost. The
    // salary is the same for all three jobs, while the points differ (5, 6, 7), which lets an
    // expected value show which job's points were read.
    void Talent(Money salary, int rating, int rank) {
        CurTalentId = kTalent;
        CurTalent = TalentRec();
        CurTalent.GameDbIndex = kTalent;
        CurTalent.AgentRating = rating;
        CurTalent.PerDiemMonthly = Money(1500);
        CurTalent.SalaryAsTalent = salary;
        CurTalent.SalaryAsDirector = salary;
        CurTalent.SalaryAsProducer = salary;
        CurTalent.PointsAsTalent = 5;
        CurTalent.PointsAsDirector = 6;
        CurTalent.PointsAsProducer = 7;
        // Rank lives in a table indexed by talent id, not in the talent record, so replacing
        // CurTalent does not clear it.
        TalentMarks.Rank[kTalent] = rank;
    }

    // Runs the code under test. InitAgentDemands works from the current project, talent and
    // studio, so a test must finish setting those up before it calls this; changes made afterwards
    // do not reach NegotiationRec.
    void Open(int role) {
        CurRole = role;
        ResetContractRec();
        InitAgentDemands();
    }
};

TEST_F(Demands, CastBandsAtTheirEdges) {
    // Column 2: the agent's demands.
    struct Ask {
        // Fields ending in Raw are compared in ten-thousandths, the others in whole money.
        // Swapping the two by mistake gives an amount wrong by a factor of 10,000.
        long long salaryRaw, perDiem, nudityRaw, priceRaw;
        int nude, stunts, trailer;
        long long decorating;
        int hair, wardrobe, fitness, transport;
        bool payOrPlay, billed;
    };
    // Column 1: the studio's starting offer.
    struct Offer {
        long long salaryRaw, perDiem;
        int nude, stunts, trailer;
        long long decorating;
        int wardrobe, transport, spare2;
    };
    // Salaries sit on a band's lower edge or one raw unit under it: 200000000000 falls in band A
    // and 199999999999 in band B. The digits after the round part come from 0.8f being about
    // 0.8000000119. In row A the price is 3,500,000 x 0.8f = 2,800,000.0417, and the nudity
    // premium equals 2,000,000 + 2,000,000 x 0.8f. Products round to the nearest raw unit:
    // 4999999999 x 0.8f is 4000000058.8, expected as 4000000059.
    struct Case {
        const char* name;
        long long salaryRaw;
        int role;
        Ask ask;
        Offer offer;
    };
    // Rating 50: f = 0.8f. Role 3 has nude scenes and stunts.
    const Case cases[] = {
        {"A from 20,000,000",
         200000000000,
         1,
         {200000000000, 3000000, 36000000238, 28000000417, 0, 0, 4, 500000, 2, 9, 4, 2, true, true},
         {200000000000, 3000000, 0, 0, 4, 500000, 9, 2, 0}},
        {"B just below",
         199999999999,
         1,
         {199999999999, 1000000, 18000000119, 20000000298, 0, 0, 4, 400000, 2, 8, 2, 2, true, true},
         {199999999999, 1000000, 0, 0, 4, 400000, 8, 2, 0}},
        {"C from 5,000,000",
         50000000000,
         1,
         {50000000000, 1000000, 18000000119, 16000000238, 1, 0, 4, 350000, 2, 7, 2, 2, true, true},
         {50000000000, 1000000, 1, 0, 4, 350000, 7, 2, 0}},
        {"D from 1,000,000",
         10000000000,
         1,
         {10000000000, 100000, 9000000060, 8000000119, 1, 0, 4, 50000, 1, 4, 2, 2, true, true},
         {10000000000, 100000, 1, 0, 4, 50000, 4, 2, 0}},
        {"E just below 1,000,000: the studio's own offer",
         9999999999,
         3,
         {9999999999, 300000, 2400000036, 4000000060, 2, 0, 4, 50000, 1, 5, 1, 1, true, true},
         {9999999999, 50000, 3, 1, 3, 10000, 2, 1, 0}},
        {"E from 500,000, role 5 unbilled",
         5000000000,
         5,
         {5000000000, 300000, 2400000036, 4000000060, 2, 0, 4, 50000, 1, 5, 1, 1, true, false},
         {5000000000, 50000, 0, 0, 3, 10000, 2, 1, 0}},
        {"F just below 500,000: salary x f",
         4999999999,
         4,
         {4000000059, 50000, 1600000024, 1600000024, 1, 0, 3, 25000, 1, 4, 1, 1, false, true},
         {4999999999, 10000, 0, 0, 2, 10000, 0, 1, 0}},
        {"F from 100,000",
         1000000000,
         1,
         {800000012, 50000, 1600000024, 1600000024, 1, 0, 3, 25000, 1, 4, 1, 1, false, true},
         {1000000000, 10000, 0, 0, 2, 10000, 0, 1, 0}},
        {"G below 100,000, role 3",
         999990000,
         3,
         {799992012, 5000, 1600000024, 1600000024, 0, 1, 3, 10000, 0, 0, 0, 1, false, false},
         {999990000, 3000, 4, 1, 2, 0, 0, 0, 1}},
        {"G, role 2 billed, trailer 1 from role 4",
         999990000,
         4,
         {799992012, 5000, 1600000024, 1600000024, 0, 1, 3, 10000, 0, 0, 0, 1, false, false},
         {999990000, 3000, 0, 0, 1, 0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Must come before the role fields and the salary, because it replaces the whole project
        // and puts the default talent back.
        SetUp();
        // Shows in the studio's column only: the offer for role 3 is 2 + 1 = 3 nude scenes in band
        // E and 2 + 2 = 4 in band G, while other roles there get 0. The agent's number follows the
        // band, as band E asks 2 for role 3 and for role 5 alike.
        CurProject.RoleDesc9[3] = 2;   // nude scenes
        CurProject.RoleDesc11[3] = 1;  // stunts
        Talent(Raw(c.salaryRaw), 50, 20);
        Open(c.role);
        // A reference to the global record, so the checks read what InitAgentDemands left there,
        // not a copy.
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.Salary[2], Raw(c.ask.salaryRaw));
        EXPECT_EQ(n.PerDiem[2], Money(c.ask.perDiem));
        EXPECT_EQ(n.NudityPremium[2], Raw(c.ask.nudityRaw));
        EXPECT_EQ(n.PointsPrice[2], Raw(c.ask.priceRaw));
        EXPECT_EQ(n.NudeScenes[2], c.ask.nude);
        EXPECT_EQ(n.Stunts[2], c.ask.stunts);
        EXPECT_EQ(n.Trailer[2], c.ask.trailer);
        EXPECT_EQ(n.DecoratingBudget[2], Money(c.ask.decorating));
        EXPECT_EQ(n.HairStylist[2], c.ask.hair);
        // Hair stylist and make-up are demanded at the same level in these bands, so one expected
        // number covers both.
        EXPECT_EQ(n.MakeUp[2], c.ask.hair);
        EXPECT_EQ(n.WardrobeBudget[2], c.ask.wardrobe);
        EXPECT_EQ(n.Fitness[2], c.ask.fitness);
        EXPECT_EQ(n.Transportation[2], c.ask.transport);
        EXPECT_EQ(n.PayOrPlay[2].isSet(), c.ask.payOrPlay);
        EXPECT_EQ(n.NameAboveTitle[2].isSet(), c.ask.billed);
        EXPECT_FALSE(n.FinalCut[2].isSet());
        // The offered salary is the talent's full salary even where the demand was scaled down. In
        // band F with f = 0.8f the studio therefore starts above the agent: 4999999999 raw against
        // 4000000059.
        EXPECT_EQ(n.Salary[1], Raw(c.offer.salaryRaw));
        EXPECT_EQ(n.PerDiem[1], Money(c.offer.perDiem));
        EXPECT_EQ(n.NudeScenes[1], c.offer.nude);
        EXPECT_EQ(n.Stunts[1], c.offer.stunts);
        EXPECT_EQ(n.Trailer[1], c.offer.trailer);
        EXPECT_EQ(n.DecoratingBudget[1], Money(c.offer.decorating));
        EXPECT_EQ(n.WardrobeBudget[1], c.offer.wardrobe);
        EXPECT_EQ(n.Transportation[1], c.offer.transport);
        EXPECT_EQ(n.SparePerk2[1], c.offer.spare2);
        // The studio offers no approvals and no final cut.
        EXPECT_FALSE(n.FinalCut[1].isSet());
        EXPECT_FALSE(n.CastingApproval[1].isSet());
        EXPECT_FALSE(n.DirectorApproval[1].isSet());
        EXPECT_EQ(InNegotiation[1], 0);
    }
}

// Compares the two columns with each other instead of with fixed numbers, so a change to the
// band's amounts passes here as long as the offer still follows the demands. The amounts
// themselves are held by the band test above.
TEST_F(Demands, TheWellPaidStartingOfferIsTheDemands) {
    // 2,000,000 falls in band D, at or above the 1,000,000 where the studio stops making an offer
    // of its own. Rank 5 with role 1 also brings in the approvals, which must not be carried over
    // to column 1.
    Talent(Money(2000000), 90, 5);
    Open(1);
    const ContractRec& n = NegotiationRec;
    EXPECT_EQ(n.Salary[1], n.Salary[2]);
    EXPECT_EQ(n.Points[1], n.Points[2]);
    EXPECT_EQ(n.PayOrPlay[1], n.PayOrPlay[2]);
    EXPECT_EQ(n.PerDiem[1], n.PerDiem[2]);
    EXPECT_EQ(n.NudityPremium[1], n.NudityPremium[2]);
    EXPECT_EQ(n.PointsPrice[1], n.PointsPrice[2]);
    // The fields are walked by pointer, which needs them to share one array type. A level of
    // another type has to be compared on its own line, as the decorating budget is.
    for (auto* level : {&n.NudeScenes, &n.Stunts, &n.Trailer, &n.HairStylist, &n.MakeUp,
                        &n.WardrobeBudget, &n.Food, &n.Fitness, &n.Transportation})
        EXPECT_EQ((*level)[1], (*level)[2]);
    EXPECT_EQ(n.DecoratingBudget[1], n.DecoratingBudget[2]);
    EXPECT_EQ(n.NameAboveTitle[1], n.NameAboveTitle[2]);
    // Rank 5 in role 1: the agent asks both approvals; the studio's column has none.
    EXPECT_TRUE(n.CastingApproval[2].isSet());
    EXPECT_TRUE(n.DirectorApproval[2].isSet());
    EXPECT_FALSE(n.FinalCut[1].isSet());
    EXPECT_FALSE(n.CastingApproval[1].isSet());
    EXPECT_FALSE(n.DirectorApproval[1].isSet());
    // The copy of the opening record.
    EXPECT_EQ(StoredContractRec(SavedNegotiationRec), StoredContractRec(n));
}

// The price of points in band D is 1,000,000 x f, so it shows the factor directly: 0.7f up to
// rating 40, 0.8f at 41, 0.9f at 80 and 1.0 from 81. A 2,000,000 salary stays in band D for all
// the ratings.
TEST_F(Demands, AgentRatingChoosesTheFactor) {
    struct Case {
        int rating, stored;
        long long price2Raw;  // band D: 1,000,000 x f
    };
    // Rating 150 is brought down to 98 before use, and still gives the factor 1.0.
    const Case cases[] = {
        {150, 98, 10000000000}, {40, 40, 6999999881},  {41, 41, 8000000119},
        {80, 80, 8999999762},   {81, 81, 10000000000}, {0, 0, 6999999881},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rating);
        Talent(Money(2000000), c.rating, 20);
        Open(6);
        // The limited rating is written back to CurTalent, so opening a negotiation changes the
        // talent record itself. That is why the talent is built anew for each row.
        EXPECT_EQ(CurTalent.AgentRating, c.stored);
        EXPECT_EQ(NegotiationRec.PointsPrice[2], Raw(c.price2Raw));
    }
}

// At rating 90 the factor is 1.0 and the amounts come out whole; the rating 30 row shows where the
// factor enters. There the salary is 4,000,000 + 4,000,000 x 0.7f = 6,799,999.9523 and the per
// diem 500,000 x 0.7f = 349,999.9940. Directors from 3,000,000 up ask for their salary on top of
// itself, so 5,000,000 becomes 10,000,000, while producers ask for it once.
TEST_F(Demands, DirectorAndProducerBands) {
    struct Case {
        const char* name;
        int role;
        long long salary;
        int rating;
        long long salary2Raw;
        int points2;
        long long price2, perDiem2Raw, decorating2Raw;
        int trailer2, transport2;
        bool finalCut2, casting2;
        long long perDiem1, decorating1;
        int trailer1, transport1;
        bool finalCut1;
    };
    // The approvals of both columns end false (step 15: role above 2); final cut stays.
    const Case cases[] = {
        {"D1 from 5,000,000", 11, 5000000, 90, 100000000000, 7, 500000, 5000000000, 10000000000, 4,
         2, true, false, 250000, 500000, 4, 2, true},
        {"D2, rating 30", 11, 4000000, 30, 67999999523, 7, 500000, 3499999940, 6999999881, 4, 2,
         true, false, 200000, 250000, 3, 2, false},
        {"D3 below 3,000,000", 11, 2999999, 90, 29999990000, 6, 500000, 500000000, 1000000000, 4, 1,
         true, false, 100000, 50000, 2, 2, false},
        {"D4 below 1,000,000", 11, 999999, 90, 9999990000, 6, 100000, 100000000, 100000000, 3, 1,
         false, false, 5000, 0, 1, 1, false},
        {"P1 from 5,000,000", 12, 5000000, 90, 50000000000, 7, 500000, 5000000000, 10000000000, 4,
         2, false, false, 250000, 500000, 4, 2, false},
        {"P2", 12, 3000000, 90, 30000000000, 7, 500000, 5000000000, 10000000000, 3, 1, false, false,
         200000, 250000, 3, 1, false},
        {"P3", 12, 1000000, 90, 10000000000, 7, 500000, 500000000, 1000000000, 3, 1, false, false,
         100000, 50000, 2, 2, false},
        {"P4", 12, 999999, 90, 9999990000, 7, 100000, 100000000, 100000000, 3, 1, false, false,
         5000, 0, 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Talent(Money(c.salary), c.rating, 20);
        Open(c.role);
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.Salary[2], Raw(c.salary2Raw));
        // The offer stays at the talent's own salary even where a director's demand is about
        // double that.
        EXPECT_EQ(n.Salary[1], Money(c.salary));
        EXPECT_EQ(n.Points[2], c.points2);
        EXPECT_EQ(n.PointsPrice[2], Money(c.price2));
        // The studio's price for points is the same 1,000,000 in all director and producer bands
        // and does not follow the rating, unlike the agent's.
        EXPECT_EQ(n.PointsPrice[1], Money(1000000));
        EXPECT_EQ(n.PerDiem[2], Raw(c.perDiem2Raw));
        // The floor of the demanded decorating budget is 10,000.
        EXPECT_EQ(n.DecoratingBudget[2], std::max(Raw(c.decorating2Raw), Money(10000)));
        EXPECT_EQ(n.Trailer[2], c.trailer2);
        EXPECT_EQ(n.Transportation[2], c.transport2);
        EXPECT_EQ(n.FinalCut[2].isSet(), c.finalCut2);
        EXPECT_EQ(n.CastingApproval[2].isSet(), c.casting2);
        EXPECT_EQ(n.PerDiem[1], Money(c.perDiem1));
        EXPECT_EQ(n.DecoratingBudget[1], Money(c.decorating1));
        EXPECT_EQ(n.Trailer[1], c.trailer1);
        EXPECT_EQ(n.Transportation[1], c.transport1);
        // Final cut is offered to the director from 5,000,000 only. Lower director bands may
        // demand it and still find it absent from the studio's column.
        EXPECT_EQ(n.FinalCut[1].isSet(), c.finalCut1);
        EXPECT_FALSE(n.CastingApproval[1].isSet());
        EXPECT_FALSE(n.PayOrPlay[1].isSet());
        EXPECT_FALSE(n.PayOrPlay[2].isSet());
    }
}

// The studio's column adds its settings to the talent's terms: 20,000,000 + 250,000 = 20,250,000,
// and points + 3. The agent doubles the salary and adds 2 points, then limits both: 40,000,000 is
// cut to 30,000,000, 600,000 is raised to 1,000,000, and 19 + 2 = 21 is held at 20.
TEST_F(Demands, SequelTermsOfBothColumns) {
    DeptHeadSettings& heads = Players[kStudio].DeptHeads;
    // These settings belong to the studio, not to the project or talent, so they are made once
    // here and hold for all the rows.
    heads.HeadFlagB[1] = true;
    heads.HeadAmountC[1] = Money(200000000);
    heads.HeadAmountD[1] = Money(250000);
    heads.HeadByteG[1] = 3;
    struct Case {
        const char* name;
        long long salary;
        int rating, points;
        long long sequelSalary2, sequelSalary1;
        int sequelPoints2;
    };
    // Rating 90 keeps f at 1.0, so the 300,000 row, which lies in band F where the salary is
    // scaled, still starts from the full 300,000.
    const Case cases[] = {
        {"capped at 30,000,000", 20000000, 90, 5, 30000000, 20250000, 7},
        {"raised to 1,000,000 in both columns", 300000, 90, 5, 1000000, 1000000, 7},
        {"points held at 20", 3000000, 90, 19, 6000000, 3250000, 20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Talent(Money(c.salary), c.rating, 20);
        CurTalent.PointsAsTalent = c.points;
        Open(6);
        const ContractRec& n = NegotiationRec;
        EXPECT_TRUE(n.SequelContract[1].isSet());
        EXPECT_TRUE(n.SequelContract[2].isSet());
        EXPECT_EQ(n.SequelMinimum[1], Money(200000000));
        EXPECT_EQ(n.SequelMinimum[2], Money(300000000));
        EXPECT_EQ(n.SequelSalary[2], Money(c.sequelSalary2));
        EXPECT_EQ(n.SequelSalary[1], Money(c.sequelSalary1));
        // The limit of 20 applies to the agent's column alone: with 19 points the studio offers 19
        // + 3 = 22.
        EXPECT_EQ(n.SequelPoints[1], n.Points[1] + 3);
        EXPECT_EQ(n.SequelPoints[2], c.sequelPoints2);
    }
}

// Fault: the studio's sequel points added to a talent's above 255 overflowed their byte and
// ended the game.
TEST_F(Demands, TheStudiosSequelPointsHoldAt255) {
    // the talent's points, the studio's sequel points on top, the sequel points offered
    const struct {
        int points, studio, offered;
    } cases[] = {
        {100, 154, 254}, {100, 155, 255}, {100, 156, 255}, {0, 255, 255}, {200, 200, 255},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.points << " + " << c.studio);
        Players[kStudio].DeptHeads.HeadByteG[1] = c.studio;
        CurTalent.PointsAsTalent = c.points;
        Open(6);
        // The expected sum means something only if the offered points are the talent's own, so a
        // mismatch here stops the whole test, later rows included.
        ASSERT_EQ(NegotiationRec.Points[1], c.points);
        EXPECT_EQ(NegotiationRec.SequelPoints[1], c.offered);
    }
}

// Each row changes one thing against the plain row. For kind 7 the demands are quartered, 80,000
// to 20,000 and 5,000 to 1,250, and the studio's column then matches them: its per diem is 1,250
// and not 3,000 / 4 = 750.
TEST_F(Demands, RoleProjectAndStudioAdjustments) {
    struct Case {
        const char* name;
        int role, kind, location, breaches;
        bool human;
        long long salary2, perDiem2, salary1, perDiem1;
        int transport1, transport2;
        bool payOrPlay2;
    };
    // Band G at rating 90 (f = 1.0): salary 80,000, per diem 5,000 / 3,000, transport 0 / 1.
    const Case cases[] = {
        {"plain", 5, 1, 0, 0, true, 80000, 5000, 80000, 3000, 0, 1, false},
        {"a location above 11", 5, 1, 12, 0, true, 80000, 5000, 80000, 3000, 1, 1, false},
        {"location 11 stays home", 5, 1, 11, 0, true, 80000, 5000, 80000, 3000, 0, 1, false},
        {"kind 7 at a quarter", 5, 7, 0, 0, true, 20000, 1250, 20000, 1250, 0, 1, false},
        {"a person's studio with breaches", 5, 1, 0, 2, true, 80000, 5000, 80000, 3000, 0, 1, true},
        {"a computer studio with breaches", 5, 1, 0, 9, false, 80000, 5000, 80000, 3000, 0, 1,
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Talent(Money(80000), 90, 20);
        CurProject.RoleKind[c.role] = c.kind;
        // Held at 5 in all the rows, so a change in transportation can come only from element 2,
        // the location.
        CurProject.SheetLevelsA[1] = 5;
        CurProject.SheetLevelsA[2] = c.location;
        // Written on every row, zero included, because SetUp does not touch Players and an earlier
        // row's breaches would otherwise remain.
        Players[kStudio].BreachCount = c.breaches;
        CurGame.HumanFlags[kStudio] = c.human;
        Open(c.role);
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.Salary[2], Money(c.salary2));
        EXPECT_EQ(n.PerDiem[2], Money(c.perDiem2));
        EXPECT_EQ(n.Salary[1], Money(c.salary1));
        EXPECT_EQ(n.PerDiem[1], Money(c.perDiem1));
        EXPECT_EQ(n.Transportation[1], c.transport1);
        EXPECT_EQ(n.Transportation[2], c.transport2);
        EXPECT_EQ(n.PayOrPlay[2].isSet(), c.payOrPlay2);
        // A kind 7 role gets the same sequel terms in both columns, so they are compared with each
        // other and need no numbers in the table.
        if (c.kind == 7) {
            EXPECT_EQ(n.SequelContract[2], n.SequelContract[1]);
            EXPECT_EQ(n.SequelSalary[2], n.SequelSalary[1]);
            EXPECT_EQ(n.SequelPoints[2], n.SequelPoints[1]);
        }
    }
}

// An approval is asked for in roles 1 and 2 at rank 10 or better. If another role already holds
// it, or for director approval a director is hired, the demand is dropped and its Met flag set.
// Role 3 and rank 11 leave both flags false, so Met is not simply the opposite of the demand.
TEST_F(Demands, ApprovalsWaived) {
    struct Case {
        const char* name;
        int role, rank, castingHolder, directingHolder, director;
        bool casting2, castingMet, directing2, directingMet;
    };
    const Case cases[] = {
        {"a lead of the top ten asks both", 2, 10, 0, 0, 0, true, false, true, false},
        {"role 3 asks none", 3, 10, 0, 0, 0, false, false, false, false},
        {"rank 11 asks none", 1, 11, 0, 0, 0, false, false, false, false},
        {"another role holds casting approval", 1, 1, 7, 0, 0, false, true, true, false},
        {"another role holds director approval", 1, 1, 0, 7, 0, true, false, false, true},
        {"a director is hired", 1, 1, 0, 0, 901, true, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Talent(Money(20000000), 90, c.rank);
        // Zero in the table means that no other role holds the approval, so nothing is written.
        // SetUp has already cleared the holders of the previous row.
        if (c.castingHolder) CurProject.RoleCastingApproval[c.castingHolder] = true;
        if (c.directingHolder) CurProject.RoleDirectorApproval[c.directingHolder] = true;
        // Role 11 is the director's place in the project; 0 leaves it empty and any other id
        // counts as a hired director.
        CurProject.RoleTalentId[11] = c.director;
        Open(c.role);
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.CastingApproval[2].isSet(), c.casting2);
        EXPECT_EQ(n.CastingApprovalMet[2].isSet(), c.castingMet);
        EXPECT_EQ(n.DirectorApproval[2].isSet(), c.directing2);
        EXPECT_EQ(n.DirectorApprovalMet[2].isSet(), c.directingMet);
        EXPECT_FALSE(n.CastingApproval[1].isSet());
        EXPECT_FALSE(n.DirectorApproval[1].isSet());
    }
}

// These parts skip the salary bands. An animated director's sequel pays 2 x 3,000,000 = 6,000,000
// with half the points, 6 to 3. A voice part takes half the salary but at least 50,000: 80,000 / 2
// = 40,000 is raised to 50,000, and 3,000,001 gives 1,500,000 with the half unit dropped. The
// agent's sequel salary for it is one and a half times that, 75,000 and 2,250,000.
TEST_F(Demands, AnimatedAndVoiceParts) {
    struct Case {
        const char* name;
        int storyType, genre, role, rank;
        long long salary;
        int points;
        long long salary1, salary2, sequelSalary1, sequelSalary2;
        int sequelPoints1, sequelPoints2;
        long long sequelMinimum;
        bool billed;
        long long perDiem1;
    };
    const Case cases[] = {
        {"animated director", 2, 1, 11, 40, 3000000, 6, 3000000, 3000000, 6000000, 6000000, 3, 3,
         500000000, false, 1500},
        {"animated director, few points", 3, 1, 11, 40, 3000000, 2, 3000000, 3000000, 6000000,
         6000000, 1, 1, 500000000, false, 1500},
        {"animated cast role: its sequel salary raised to the salary", 2, 1, 4, 40, 3000000, 5,
         3000000, 3000000, 0, 3000000, 0, 0, 0, false, 1500},
        {"voice part at 80,000 starts at 50,000", 1, 10, 2, 29, 80000, 5, 50000, 50000, 50000,
         75000, 5, 2, 500000000, true, 0},
        {"voice part halves the salary", 2, 12, 2, 30, 3000001, 2, 1500000, 1500000, 1500000,
         2250000, 0, 0, 500000000, false, 0},
        {"voice director: billing only", 1, 10, 11, 5, 3000000, 6, 3000000, 3000000, 0, 0, 0, 0, 0,
         true, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        Talent(Money(c.salary), 90, c.rank);
        // Set for both jobs because the rows mix cast roles with the director, and the role
        // decides which field is read.
        CurTalent.PointsAsTalent = c.points;
        CurTalent.PointsAsDirector = c.points;
        CurProject.StoryType = c.storyType;
        // The value is kept per role, so it has to be written at the role that is about to be
        // opened.
        CurProject.RoleDesc5[c.role] = c.genre;
        Open(c.role);
        const ContractRec& n = NegotiationRec;
        EXPECT_EQ(n.Salary[1], Money(c.salary1));
        EXPECT_EQ(n.Salary[2], Money(c.salary2));
        EXPECT_EQ(n.SequelSalary[1], Money(c.sequelSalary1));
        EXPECT_EQ(n.SequelSalary[2], Money(c.sequelSalary2));
        EXPECT_EQ(n.SequelPoints[1], c.sequelPoints1);
        EXPECT_EQ(n.SequelPoints[2], c.sequelPoints2);
        EXPECT_EQ(n.SequelMinimum[1], Money(c.sequelMinimum));
        EXPECT_EQ(n.SequelMinimum[2], Money(c.sequelMinimum));
        EXPECT_EQ(n.NameAboveTitle[1].isSet(), c.billed);
        EXPECT_EQ(n.NameAboveTitle[2].isSet(), c.billed);
        // The 1,500 is the talent's own PerDiemMonthly; voice parts in the cast get no per diem at
        // all.
        EXPECT_EQ(n.PerDiem[1], Money(c.perDiem1));
        // None of the live-action tables ran.
        EXPECT_EQ(n.Trailer[2], 0);
        // A zero is telling here: the live-action rows above demand a trailer of at least 3 and a
        // decorating budget of at least 10,000.
        EXPECT_EQ(n.DecoratingBudget[2], Money());
        // The saved copy has to match on this shorter path too, after the last change to the
        // record.
        EXPECT_EQ(StoredContractRec(SavedNegotiationRec), StoredContractRec(n));
    }
}

// The mark is one more than the rounds resumed: 3 gives 2, and 127 gives 126. From 128 the talent
// has walked out and the count starts again at 0, as it does with mark 0.
TEST_F(Demands, TheRoundCountResumesFromTheTalentsOwnMark) {
    struct Case {
        const char* name;
        int entry, mark;  // entry 0: the talent holds none
        int rounds, auditionEntry;
    };
    const Case cases[] = {
        {"no mark", 3, 0, 0, 3},
        {"three rounds held", 3, 3, 2, 3},
        {"a round left the mark 8", 2, 8, 7, 2},
        {"mark 127", 15, 127, 126, 15},
        {"walked out", 3, 128, 0, 3},
        // Fault: a talent without an entry resumed from entry 1, another talent's.
        {"no entry: entry 1 is another talent's", 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        // Comes before the cells are written, since the last row needs tables in which talent 40
        // has no entry from the rows before it.
        ResetTalentTables();
        CurScreen = 3;  // the project screen; no greenlight, so no round is held
        AuditionResultsRec& a = AuditionResults[kStudio];
        // A decoy: entry 1 of the same slot belongs to talent 77 with mark 5. Code that took entry
        // 1 without comparing the talent's id would resume at 4 rounds.
        a.TalentIds[AuditionResultsRec::Cell(1, 1, kSlot)] = 77;
        a.Marks[AuditionResultsRec::Cell(1, 1, kSlot)] = 5;
        if (c.entry > 0) {
            a.TalentIds[AuditionResultsRec::Cell(c.entry, 1, kSlot)] = kTalent;
            a.Marks[AuditionResultsRec::Cell(c.entry, 1, kSlot)] = c.mark;
        }
        // A value that no row expects, so a pass proves that the call stored the entry it found,
        // or 0 when the talent has none.
        AuditionEntry = 9;
        Open(1);
        EXPECT_EQ(NegotiationRec.RoundCount, c.rounds);
        EXPECT_EQ(AuditionEntry, c.auditionEntry);
        // Opening the negotiation must leave the other talent's mark as it was, whichever entry
        // was found.
        EXPECT_EQ(a.Marks[AuditionResultsRec::Cell(1, 1, kSlot)], 5);
    }
}

}  // namespace
}  // namespace velmora
