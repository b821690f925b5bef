// The opening terms of a production deal by category, salary band and rating, and the
// pricing of a deal talent's contract, which leaves the shared project, talent and id as
// they were.
#include <gtest/gtest.h>

#include <cstring>

#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "deal_fixture.h"
#include "deals/deal_terms.h"
#include "negotiation/contract_record.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::DealFixture;

// Column 1 of a talent's deal arrays holds the studio's offer, column 2 the talent's asking terms
// and column 3 the deal in force.
class DealTerms : public DealFixture {
  protected:
    // The set-up works in place on the shared CurTalent, so the result is handed back as a copy.
    // ListMode picks the category: 1 and 2 act, 3 produces, 4 directs.
    static TalentRec Offer(int listMode, const TalentRec& t) {
        ListMode = static_cast<std::int16_t>(listMode);
        CurTalent = t;
        SetUpProductionDeal();
        return CurTalent;
    }
};

TEST_F(DealTerms, ActorsAskBySalaryBand) {
    // The rows stand on both sides of each salary limit: 19,000,000 asks five years at 5,000,000,
    // and a dollar less asks four at 4,000,000. A star earns a first-column term only in the band
    // from 1,000,000 to 4,999,999.
    struct Case {
        long long salary;
        bool star;
        int visionary;
        int years, subsidy, terms2, terms1;
        bool produce2, finalCut2, direct;
    } cases[] = {
        {19000000, false, 50, 5, 5000000, 1, 0, true, false, false},
        {18999999, false, 50, 4, 4000000, 1, 0, true, false, false},
        {15000000, false, 76, 4, 4000000, 1, 0, true, true, true},
        {19000000, false, 75, 5, 5000000, 1, 0, true, false, false},
        {14999999, false, 76, 3, 3000000, 1, 0, true, false, true},  // no final cut below 15M
        {10000000, false, 50, 3, 3000000, 1, 0, true, false, false},
        {9999999, true, 50, 3, 2000000, 1, 0, false, false, false},
        {5000000, false, 50, 3, 2000000, 1, 0, false, false, false},
        {4999999, true, 50, 2, 2000000, 1, 1, false, false, false},
        {1000000, false, 50, 2, 2000000, 0, 0, false, false, false},
        {999999, true, 50, 2, 1000000, 1, 0, false, false, false},
        {999999, false, 50, 2, 1000000, 0, 0, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.salary);
        TalentRec t = Talent(7, "Ann", "Lee");
        t.SalaryAsTalent = Money(c.salary);
        t.MovieStar = c.star;
        // A visionary rating above 75 brings directing: 76 gets it even at 14,999,999, while 75
        // misses it at 19,000,000. Final cut needs both the 76 and a salary of at least
        // 15,000,000.
        t.DirectorAttrs[5] = c.visionary;
        // A stale year, so the check below passes only if the set-up writes a new one; five years
        // from 2004 must give 2009.
        t.DealToYear[2] = 1999;
        const TalentRec d = Offer(1, t);
        EXPECT_EQ(d.DealYears[2], c.years);
        EXPECT_EQ(d.DealAnnualSubsidy[2], Money(c.subsidy));
        EXPECT_EQ(d.DealToYear[2], 2004 + c.years);
        EXPECT_EQ(d.DealTerms[2], c.terms2);
        EXPECT_EQ(d.DealTerms[1], c.terms1);
        EXPECT_EQ(d.DealAct[2], Flag::True);
        EXPECT_EQ(d.DealProduce[2] == Flag::True, c.produce2);
        EXPECT_EQ(d.DealFinalCut[2] == Flag::True, c.finalCut2);
        EXPECT_EQ(d.DealDirect[2] == Flag::True, c.direct);
        EXPECT_EQ(d.DealDirect[1] == Flag::True, c.direct);
        // An actor's directing right reaches columns 1 and 2 only, unlike a producer's or
        // director's own job, which fills all three.
        EXPECT_EQ(d.DealDirect[3], Flag::False);
    }
}

TEST_F(DealTerms, ProducersAndDirectorsAskByRatingAndGetTheirJobInAllColumns) {
    struct Case {
        int listMode, rating, years, subsidy;
    } cases[] = {
        {3, 50, 2, 4000000}, {3, 51, 3, 6000000}, {3, 75, 3, 6000000}, {3, 76, 5, 10000000},
        {4, 0, 1, 1000000},  {4, 51, 2, 2000000}, {4, 75, 2, 2000000}, {4, 76, 3, 3000000},
    };
    for (const Case& c : cases) {
        // Mode and rating in one number: 3076 is list mode 3 with a rating of 76.
        SCOPED_TRACE(c.listMode * 1000 + c.rating);
        const int id = c.listMode == 3 ? 1300 : 1900;
        TalentRec t = Talent(id, "Pia", "Prod");
        // The attribute that does not belong to the category is set to 99. A set-up that read the
        // wrong one would land in the top band and fail the rows with low ratings.
        t.ProducerAttrs[7] = c.listMode == 3 ? c.rating : 99;  // on budget
        t.DirectorAttrs[5] = c.listMode == 4 ? c.rating : 99;  // visionary
        const TalentRec d = Offer(c.listMode, t);
        EXPECT_EQ(d.DealYears[2], c.years);
        EXPECT_EQ(d.DealAnnualSubsidy[2], Money(c.subsidy));
        EXPECT_EQ(d.DealToYear[2], 2004 + c.years);
        EXPECT_EQ(d.DealTerms[2], 1);
        for (int col = 1; col <= 3; ++col) {
            const Flag job = c.listMode == 3 ? d.DealProduce[col] : d.DealDirect[col];
            EXPECT_EQ(job, Flag::True) << col;
        }
        EXPECT_EQ(d.DealAct[1], Flag::False);
        EXPECT_EQ(d.DealCategory, c.listMode);
        EXPECT_EQ(d.DealStudio, kStudio);
    }
}

TEST_F(DealTerms, EveryOfferAsksOneYearAtAMillionWithProducing) {
    // Modes 0 and 5 lie outside the four categories; they still get the one-year offer, but no
    // asking to-year.
    for (int mode = 0; mode <= 5; ++mode) {
        SCOPED_TRACE(mode);
        TalentRec t = Talent(mode == 3 ? 1300 : 5, "Ann", "Lee");
        // Recognisable values that the set-up has to overwrite or leave alone, depending on the
        // mode and the column.
        t.DealToYear[2] = 1999;
        t.DealAnnualSubsidy[3] = Money(7);
        t.DealRemainingSubsidy = Money(9);
        const TalentRec d = Offer(mode, t);
        EXPECT_EQ(d.DealFromMonth[1], 5);
        EXPECT_EQ(d.DealFromYear[1], 2004);
        // The offer ends in the month it began, a year later: May 2004 to May 2005.
        EXPECT_EQ(d.DealToMonth[1], 5);
        EXPECT_EQ(d.DealToYear[1], 2005);
        EXPECT_EQ(d.DealYears[1], 1);
        EXPECT_EQ(d.DealAnnualSubsidy[1], Money(1000000));
        EXPECT_EQ(d.DealProduce[1], Flag::True);
        EXPECT_EQ(d.DealAct[1] == Flag::True, mode == 1 || mode == 2);
        EXPECT_EQ(d.DealFromMonth[2], 5);
        EXPECT_EQ(d.DealToMonth[2], 5);
        // The deal in force and the subsidy left are not the set-up's business.
        EXPECT_EQ(d.DealAnnualSubsidy[3], Money(7));
        EXPECT_EQ(d.DealRemainingSubsidy, Money(9));
        // Outside 1-4 the asking column's to-year stays as it was.
        if (mode == 0 || mode == 5) {
            EXPECT_EQ(d.DealToYear[2], 1999);
        }
    }
}

// The pricing: what the pop-up saw while it was built, and what is left afterwards.
class DealPricing : public DealFixture {
  protected:
    void SetUp() override {
        DealFixture::SetUp();
        // The values are caught while the pop-up is being built, because the pricing puts
        // CurProject back before it returns and nothing could be read from it afterwards.
        SetPopUpKindStep(49, [] {
            seenKind = PopUpKind;
            seenProduction = CurProject.PhaseMonths[2];
            seenSalary = CurProject.RoleSalary[CurRole];
            seenContract = CurProject.RoleContractCost[CurRole];
        });
        CurProject = ProjectRec();
        CurProject.ProjectIdx = 4;
        // Seven months differs from the three the pricing uses, so a test can tell the temporary
        // project from the real one.
        CurProject.PhaseMonths[2] = 7;
        CurProject.StoryType = 1;
        CurProject.Title = "A Real Film";
    }
    // Static because the hook above captures nothing and can reach only static storage. The values
    // outlive a test, so a test that could be fooled by an old one clears it first.
    static inline int seenKind = 0;
    static inline int seenProduction = 0;
    static inline Money seenSalary;
    static inline Money seenContract;
};

TEST_F(DealPricing, TheDealScreenPricesTheShownTalentAndKeepsTheProject) {
    TalentRec t = Talent(1300, "Pia", "Prod");
    t.SalaryAsProducer = Money(2500000);
    Put(t);
    CurTalentId = 1300;
    CurTalent = t;
    CurScreen = 105;
    // Deliberately not a producer's role; the pricing must replace it with 12, chosen from the id
    // 1300.
    CurRole = 3;
    ScratchCyC = Money(55);
    // The whole record is compared byte by byte at the end, so one field left over from the
    // pricing is enough to fail the test.
    const ProjectRec before = CurProject;
    PrepareDealTalentTerms();
    EXPECT_EQ(seenKind, 49);
    EXPECT_EQ(seenProduction, 3);  // per diem priced for three months
    EXPECT_EQ(seenSalary, Money(2500000));
    EXPECT_GT(seenContract, Money(0));
    EXPECT_EQ(CurRole, 12);
    EXPECT_EQ(ScratchCyC, Money());
    EXPECT_EQ(CurTalentId, 1300);
    EXPECT_EQ(NegotiationRec.Salary[kAgentColumn], Money(2500000));
    // A later write of the buffer stores nothing of the pricing.
    EXPECT_EQ(std::memcmp(&CurProject, &before, sizeof(ProjectRec)), 0);
}

TEST_F(DealPricing, TheBungalowsPriceTheResidentFromHisRecord) {
    TalentRec resident = Talent(1850, "Dia", "Rect");
    resident.SalaryAsDirector = Money(3300000);
    Put(resident);
    // What the deal screen asks for him when he is the talent shown.
    CurScreen = 105;
    // This first run gives the reference salary. The second must reach the same figure with
    // another talent on show.
    CurTalentId = 1850;
    CurTalent = resident;
    PrepareDealTalentTerms();
    const Money asked = seenSalary;
    ASSERT_GT(asked, Money());

    const TalentRec shown = Talent(20, "Bob", "Ray");
    CurTalent = shown;
    CurTalentId = 20;
    CurScreen = 12;
    CurRole = 1;
    // On screen 12 the resident's id travels in ScratchCyC, while CurTalentId still names the
    // talent shown. The pricing must use it up, leaving zero, and put the shown talent back.
    ScratchCyC = Money(1850);
    // Cleared so that a second run that never reached the pop-up could not pass on the first run's
    // figure.
    seenSalary = Money();
    const ProjectRec before = CurProject;
    PrepareDealTalentTerms();
    EXPECT_EQ(CurRole, 11);
    EXPECT_EQ(seenSalary, asked);
    EXPECT_EQ(ScratchCyC, Money());
    EXPECT_EQ(CurTalentId, 20);
    EXPECT_EQ(std::memcmp(&CurTalent, &shown, sizeof(TalentRec)), 0);
    EXPECT_EQ(std::memcmp(&CurProject, &before, sizeof(ProjectRec)), 0);
}

TEST_F(DealPricing, RoleByIdBand) {
    // Both ends of each id band: 1-1200 plays role 1, 1201-1800 role 12 and 1801-2400 role 11. Ids
    // 0 and 2401 fall outside and keep the role they came with.
    struct Case {
        int id, role;
    } cases[] = {{1, 1}, {1200, 1}, {1201, 12}, {1800, 12}, {1801, 11}, {2400, 11},
                 {0, 6}, {2401, 6}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const bool talent = c.id >= 1 && c.id <= 2400;
        if (talent) Put(Talent(c.id, "Ann", "Lee"));
        CurScreen = 105;
        CurTalentId = c.id;
        // An id outside the bands has no record of its own, so talent 1 fills the buffer.
        CurTalent = Talent(talent ? c.id : 1, "Ann", "Lee");
        // No band yields 6, so finding it afterwards means the role was left alone.
        CurRole = 6;
        seenKind = 0;
        PrepareDealTalentTerms();
        EXPECT_EQ(CurRole, c.role);
        EXPECT_EQ(CurTalentId, c.id);
        // No talent, nothing to price: no pop-up (the pricing would read past the tables).
        EXPECT_EQ(seenKind, talent ? 49 : 0);
    }
}

}  // namespace
}  // namespace velmora
