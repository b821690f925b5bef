// The year end: one talent's year under scripted draws, the ageing interval, the salary column,
// a record that cannot be read, the art market and the new-talent order.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "core/talent_tables.h"
#include "finance/art_gallery.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/money_print.h"
#include "turn/deal_world.h"
#include "turn/year_end.h"

namespace velmora {
namespace {

// The draw that gives value v of a uniform draw lo-hi.
float Gives(int v, int lo, int hi) {
    // The half puts the draw in the middle of the share that belongs to v, so rounding cannot push
    // it to a neighbour. For 6 out of 1-6 it gives 5.5 / 6, about 0.917, which scales back to 6.5
    // and is cut to 6.
    return (static_cast<float>(v - lo) + 0.5f) / static_cast<float>(hi - lo + 1);
}

constexpr int kYear = 2005;

// --- One talent's year ---

struct AgeCase {
    const char* name;
    // The number decides the kind of talent: 5 and 700 are treated as performers here, and numbers
    // above 1200 as producers.
    int id;
    // Age before the birthday. The rules look at the age after it, so 51 here tests the decline at
    // 52. The value 0 means not in play and does not go up.
    int markBefore;
    int action, comedy, appeal;
    int lastFilmYear;
    int salary;
    // Draws in the order in which the rules use them. An empty list states that no rule may draw
    // at all.
    std::vector<float> draws;
    // expected
    int mark, actionAfter, comedyAfter, appealAfter, salaryAfter;
};

TEST(YearEnd, OneTalentsYearUnderScriptedDraws) {
    // The gain after a decline can lift a rating above where it started: Action 26 less 2 is 24,
    // which is below 25, so 4 is added and it ends at 28. A fall of 1 stops at 25 and gains
    // nothing. An idle salary is multiplied by 0.75 for a B of 0 or 47, by 0.8 for 1 or 20 and by
    // 0.85 for 21 or 46; 60,000 x 0.8 is 48,000, and a result under 50,000 becomes 20,000.
    const std::vector<AgeCase> cases = {
        // Action 26 at 52: falls 1-6; below 25 gains 4.
        {"Action 26 at 52 falls 6", 5, 51, 26, 20, 50, 0, 90000, {Gives(6, 1, 6)},
         52, 24, 20, 50, 90000},
        {"Action 26 at 52 falls 2", 5, 51, 26, 20, 50, 0, 90000, {Gives(2, 1, 6)},
         52, 28, 20, 50, 90000},
        {"Action 26 at 52 falls 1 to 25", 5, 51, 26, 20, 50, 0, 90000, {Gives(1, 1, 6)},
         52, 25, 20, 50, 90000},
        {"Action 25 at 52 stays", 5, 51, 25, 20, 50, 0, 90000, {}, 52, 25, 20, 50, 90000},
        {"Action at 51 stays", 5, 50, 80, 20, 50, 0, 90000, {}, 51, 80, 20, 50, 90000},
        // Comedy 26 at 49: falls 0-2; below 25 gains 2.
        {"Comedy 26 at 49 falls 2, back to 26", 5, 48, 90, 26, 50, 0, 90000, {Gives(2, 0, 2)},
         49, 90, 26, 50, 90000},
        {"Comedy 26 at 49 falls 1", 5, 48, 90, 26, 50, 0, 90000, {Gives(1, 0, 2)},
         49, 90, 25, 50, 90000},
        {"Comedy at 48 stays", 5, 47, 90, 80, 50, 0, 90000, {}, 48, 90, 80, 50, 90000},
        {"both at 60: Action first", 5, 59, 80, 80, 50, 0, 90000,
         {Gives(3, 1, 6), Gives(1, 0, 2)}, 60, 77, 79, 50, 90000},
        {"age 0 does not age nor decline", 5, 0, 80, 80, 50, 0, 90000, {}, 0, 80, 80, 50, 90000},
        // Idle salaries: Y - LastFilmYear above 2.
        {"two years idle keeps the salary", 5, 30, 50, 50, 50, kYear - 2, 60000, {},
         31, 50, 50, 50, 60000},
        {"three years: 60,000 x 0.8 below 50,000 gives 20,000", 5, 30, 50, 50, 50, kYear - 3,
         60000, {Gives(1, 0, 49)}, 31, 50, 50, 50, 20000},
        {"70,000 x 0.75 (B 0) stays at 52,500", 5, 30, 50, 50, 50, kYear - 3, 70000,
         {Gives(0, 0, 49)}, 31, 50, 50, 50, 52500},
        {"B 47 also 0.75", 5, 30, 50, 50, 50, kYear - 9, 70000, {Gives(47, 0, 49)},
         31, 50, 50, 50, 52500},
        {"B 21 gives 0.85", 5, 30, 50, 50, 50, kYear - 3, 70000, {Gives(21, 0, 49)},
         31, 50, 50, 50, 59500},
        {"not in play, yet the salary falls", 5, 0, 50, 50, 50, kYear - 3, 100000,
         {Gives(20, 0, 49)}, 0, 50, 50, 50, 80000},
        {"a producer's own salary", 1300, 40, 50, 50, 50, kYear - 4, 100000,
         {Gives(46, 0, 49)}, 41, 50, 50, 50, 85000},
        // Young performers: 18-24 after the birthday; G above 54.
        {"17 does not qualify", 700, 16, 50, 50, 3, 0, 90000, {}, 17, 50, 50, 3, 90000},
        {"18: Sex Appeal 3 first becomes 10, then V 38 adds 15", 700, 17, 50, 50, 3, 0, 90000,
         {Gives(55, 1, 100), Gives(38, 1, 100)}, 18, 50, 50, 25, 90000},
        {"24: 95 + 8 capped at 96", 700, 23, 50, 50, 95, 0, 90000,
         {Gives(100, 1, 100), Gives(15, 1, 100)}, 24, 50, 50, 96, 90000},
        {"G 54 gains nothing", 700, 20, 50, 50, 40, 0, 90000, {Gives(54, 1, 100)},
         21, 50, 50, 40, 90000},
        {"any other V adds 2", 700, 20, 50, 50, 40, 0, 90000,
         {Gives(60, 1, 100), Gives(100, 1, 100)}, 21, 50, 50, 42, 90000},
        {"25 does not qualify", 700, 24, 50, 50, 40, 0, 90000, {}, 25, 50, 50, 40, 90000},
        {"a young producer does not qualify", 1300, 19, 50, 50, 40, 0, 90000, {},
         20, 50, 50, 40, 90000},
    };
    for (const AgeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The tables are global, so marks and salaries of the case before would otherwise stay in
        // them.
        ResetTalentTables();
        CurTalentId = c.id;
        CurTalent = TalentRec();
        TalentMarks.Mark[c.id] = c.markBefore;
        CurTalent.ActionRating = c.action;
        CurTalent.ComedyRating = c.comedy;
        CurTalent.SexAppealRating = c.appeal;
        CurTalent.LastFilmYear = c.lastFilmYear;
        // A producer is paid from a separate field. Binding it by reference lets the check at the
        // end read the same field that was set up here.
        Money& own = c.id > 1200 ? CurTalent.SalaryAsProducer : CurTalent.SalaryAsTalent;
        own = Money(c.salary);
        // The salary is kept twice, in the record and in this column, and ageing has to change
        // both alike.
        TalentMarks.Salary[c.id] = Money(c.salary);
        ScriptRandomDraws(c.draws);
        const long long before = RandomDrawCount();

        AgeCurTalent(kYear);

        // Compares the number of draws as well as the results. A rule that draws without need may
        // leave this talent's values right and still shift the draws of everything that follows.
        EXPECT_EQ(RandomDrawCount() - before, static_cast<long long>(c.draws.size()));
        // Takes the script away before the next case sets its own, so a value left unused cannot
        // leak into it.
        ScriptRandomDraws({});
        EXPECT_EQ(TalentMarks.Mark[c.id], c.mark);
        EXPECT_EQ(CurTalent.ActionRating, c.actionAfter);
        EXPECT_EQ(CurTalent.ComedyRating, c.comedyAfter);
        EXPECT_EQ(CurTalent.SexAppealRating, c.appealAfter);
        EXPECT_EQ(own, Money(c.salaryAfter));
        EXPECT_EQ(TalentMarks.Salary[c.id], Money(c.salaryAfter));
    }
}

// --- The year end over the talent file ---

constexpr int kAged = 7;  // an actor of 40 in play with no released film: ageing takes no draw

class YearEndPass : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        CurGame.YearsPlayed = 1;
        // PutTalent comes first and the fields below are then set in CurTalent, so the order
        // matters: WriteTalentRec has to follow them to bring them into the file that the year end
        // reads.
        test::PutTalent(kAged, "Cal", "Reyes");
        CurTalent.Active = true;
        CurTalent.Age = 40;
        CurTalent.SalaryAsTalent = Money(123456);
        WriteTalentRec();
        TalentStatus.TalentActive[kAged] = true;
        // The tests follow the age in this table, and it has to agree with the Age stored in the
        // record.
        TalentMarks.Mark[kAged] = 40;
    }
};

// Each year end adds one to the count, and when the count reaches or passes the interval everyone
// ages and it returns to 0. With interval 2 and four year ends the ageing runs at the second and
// the fourth, so 40 becomes 42. With interval 0 not even the count moves.
TEST_F(YearEndPass, TheAgeingIntervalAndItsCount) {
    struct Case {
        const char* name;
        int interval;
        int countBefore;
        int yearEnds;
        int ageAfter;
        int countAfter;
    };
    const Case cases[] = {
        {"interval 0: never, the count kept", 0, 2, 3, 40, 2},
        {"interval 1: every year end", 1, 0, 3, 43, 0},
        {"interval 2: the first year end counts", 2, 0, 1, 40, 1},
        {"interval 2: every second year end", 2, 0, 4, 42, 0},
        // Lowered from 3 to 2 while the count stood at 2: the count passes the interval and
        // the pass runs (it used to wait for equality that never came).
        {"lowered from 3 to 2 with the count at 2", 2, 2, 1, 41, 0},
        {"... and every second year end after it", 2, 2, 3, 42, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The year ends of the case before have raised the age, so it is set back to 40.
        TalentMarks.Mark[kAged] = 40;
        CurGame.AgeingYears = c.interval;
        CurGame.YearsSinceAgeing = c.countBefore;
        for (int y = 0; y < c.yearEnds; ++y) RunYearEnd();
        EXPECT_EQ(TalentMarks.Mark[kAged], c.ageAfter);
        EXPECT_EQ(CurGame.YearsSinceAgeing, c.countAfter);
    }
    // Covers all the passes above: none of them had a read error or anything else to report.
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(YearEndPass, TheSalaryColumnRankAndOrderFollowEveryYearEnd) {
    // With ageing switched off, all the scripted draws are left for the art market and the
    // new-talent order.
    CurGame.AgeingYears = 0;
    // A wrong figure, so the check below proves that the column is filled again from the record
    // even in a year without ageing.
    TalentMarks.Salary[kAged] = Money(1);
    const TalentRec before = test::TalentOnDisk(kAged);
    // The first two draws go to the art market, where 0 chooses a rise and 5 is its percentage. No
    // work has an owner, so no buyer draws come between, and the third draw of 85 gives the order
    // 4, 3, 2, 1.
    ScriptRandomDraws({Gives(0, 0, 99), Gives(5, 1, 10), Gives(85, 1, 160)});

    RunYearEnd();

    EXPECT_EQ(TalentMarks.Salary[kAged], Money(123456));
    EXPECT_EQ(TalentMarks.Rank[kAged], 1);
    EXPECT_EQ(CurGame.ArtChangeByYear[1], 5);
    EXPECT_EQ(CurGame.NewTalentOrder[1], 4);
    EXPECT_EQ(CurGame.NewTalentOrder[4], 1);
    const TalentRec after = test::TalentOnDisk(kAged);
    // The record is compared byte for byte, so a change in a field this test does not name would
    // be caught too.
    EXPECT_EQ(std::memcmp(&after, &before, sizeof before), 0)
        << "the salary copy leaves the record alone";
}

// Regression: a record that failed to read left a zero-filled buffer, and the pass wrote it
// back over the talent.
TEST_F(YearEndPass, ARecordThatCannotBeReadIsNeverWrittenBack) {
    // Ageing is due at this year end, so the pass would change and write the record if it accepted
    // a failed read.
    CurGame.AgeingYears = 1;
    // Differs from the 123,456 in the file and from zero, so it shows whether the column was
    // filled from the file or from an empty buffer.
    TalentMarks.Salary[kAged] = Money(777);
    CloseFile(CurGame.TalentFileNo);  // the number still says open, but every read fails
    // One message is announced for each talent number, because the pass goes on to the next record
    // after a failure instead of giving up.
    for (int i = 0; i < kTalentIdCount; ++i) test::ExpectMessage();

    EXPECT_NO_THROW(RunYearEnd());

    EXPECT_EQ(test::ShownMessages().size(), static_cast<std::size_t>(kTalentIdCount));
    EXPECT_EQ(TalentMarks.Mark[kAged], 40) << "a talent not read does not age";
    EXPECT_EQ(TalentMarks.Salary[kAged], Money(777));
    // The file is opened again under a new number, so the check reads what is stored and not what
    // the pass left in memory.
    const int no = FreeFile();
    OpenRandomFile(no, DataPath + "\\SavedGames\\SG000\\QVRGameTalent.tdb", kTalentRecLen);
    TalentRec onDisk;
    GetRecord(no, kAged, onDisk);
    CloseFile(no);
    EXPECT_EQ(onDisk.FirstName.trimmed(), "Cal");
    EXPECT_EQ(onDisk.SalaryAsTalent, Money(123456));
}

// --- The art market and the new-talent order ---

TEST(YearEndArt, OneChangeForEveryOwnedWork) {
    struct Case {
        const char* name;
        // The first draw chooses between rise and fall and the second gives the percentage, from
        // 1-15 for a fall and 1-10 for a rise. The size of the second range thus depends on the
        // first draw.
        std::vector<float> draws;  // c, h, then the no-buyer draw of each owned work
        int change;
        int owned1, owned3;  // the values after
        bool noBuyer1, noBuyer3;
    };
    // One percentage applies to both owned works. Ten percent off 1,050,000 would be 945,000, so
    // the floor of 1,000,000 takes over, while 2,000,000 drops to 1,800,000. For the buyer draw,
    // 25 still means that nobody buys and 26 that somebody does.
    const Case cases[] = {
        {"a 10 % fall: 1,050,000 floors at 1,000,000",
         {Gives(4, 0, 99), Gives(10, 1, 15), Gives(25, 1, 100), Gives(26, 1, 100)},
         -10, 1000000, 1800000, true, false},
        {"a 15 % fall on a draw of 92",
         {Gives(92, 0, 99), Gives(15, 1, 15), Gives(100, 1, 100), Gives(1, 1, 100)},
         -15, 1000000, 1700000, false, true},
        {"a 10 % rise on a draw of 3",
         {Gives(3, 0, 99), Gives(10, 1, 10), Gives(50, 1, 100), Gives(50, 1, 100)},
         10, 1155000, 2200000, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetArtGalleryState();
        // The change is filed under the number of years played, so the result is looked for in
        // entry 3.
        CurGame.YearsPlayed = 3;
        ArtGalleryRec& w = WealthTable;
        w.Owner[1] = 2;
        w.Price[1] = Money(1050000);
        w.Owner[2] = 0;  // still in the gallery
        w.Price[2] = Money(1050000);
        // Set beforehand to show that the update clears it for a work without an owner, and does
        // so without a draw.
        w.NoBuyer[2] = true;
        w.Owner[3] = 7;
        w.Price[3] = Money(2000000);
        w.NoBuyer[3] = true;
        ScriptRandomDraws(c.draws);
        const long long before = RandomDrawCount();

        UpdateArtValues();

        // Two draws for the market and one each for works 1 and 3. A draw spent on work 2 would
        // make five and would hand work 3 the wrong value.
        EXPECT_EQ(RandomDrawCount() - before, 4);
        ScriptRandomDraws({});
        EXPECT_EQ(CurGame.ArtChangeByYear[3], c.change);
        EXPECT_EQ(w.Price[1], Money(c.owned1));
        EXPECT_EQ(w.Price[2], Money(1050000)) << "a gallery work keeps its value";
        EXPECT_EQ(w.Price[3], Money(c.owned3));
        EXPECT_EQ(w.NoBuyer[1].isSet(), c.noBuyer1);
        EXPECT_FALSE(w.NoBuyer[2].isSet()) << "a gallery work always finds a buyer";
        EXPECT_EQ(w.NoBuyer[3].isSet(), c.noBuyer3);
    }
}

// The bands do not split the range into neat quarters: 10 and 40 both give 1, 2, 3, 4, while 11
// between them gives 1, 3, 4, 2. Draws on both sides of that edge and at both ends of 1-160 are
// checked.
TEST(YearEndOrder, TheBandsOfTheDraw) {
    struct Case {
        int e;
        std::array<int, 4> order;
    };
    const Case cases[] = {
        {1, {1, 2, 3, 4}},   {10, {1, 2, 3, 4}},  {11, {1, 3, 4, 2}},  {40, {1, 2, 3, 4}},
        {85, {4, 3, 2, 1}},  {145, {4, 3, 2, 1}}, {100, {2, 4, 1, 3}}, {160, {3, 1, 2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.e);
        ScriptRandomDraws({Gives(c.e, 1, 160)});
        GetNewTalentOrder();
        // NewTalentOrder counts from 1 and the expected array from 0.
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(CurGame.NewTalentOrder[k], c.order[k - 1]) << k;
    }
}

}  // namespace
}  // namespace velmora
