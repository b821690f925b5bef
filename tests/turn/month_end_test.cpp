// The monthly expense and bankruptcy as cash sequences, the two-person game, a bankrupt rival
// emptied, and the month's bid requests withdrawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "setup/calendar_tables.h"
#include "support/money_print.h"
#include "turn/deal_world.h"
#include "turn/debt_stages.h"
#include "turn/monthly_expense.h"
#include "turn/turn_fixture.h"

namespace velmora {
namespace {

using test::ItemOnDisk;
using test::kDealStudio;
using test::NewsFileLength;
using test::T;

// Plays single month ends against global game data and checks cash, debt counts, news items and
// the end of the game. DeductMonthlyExpense does most of the work: it posts the expense, counts
// the months below 0 and, at the third, takes the studio out of the game. Three traces show what
// happened: papers counts the openings of the newspaper, charged holds the amounts posted as
// monthly expense, and NewsItems counts the headlines on disk. A test brings a studio one step
// short of bankruptcy with BankruptcyStage 2 and cash that ends below 0, then makes one call.
struct MonthEnd : ::testing::Test {
    int papers = 0;
    std::vector<Money> charged;

    void SetUp() override {
        test::OpenDealWorld();
        Hooks.OpenDailyFlixPaper = [this] { ++papers; };
        SoundOn = 0;
        // Other categories are dropped here, so charged has one entry for each monthly expense, a
        // posting of 0 included.
        LedgerPostingRecorder = [this](int category, int, Money amount) {
            if (category == Ledger::MonthlyExpense) charged.push_back(amount);
        };
        CurGame.Difficulty = 1;
        // Difficulty 1 costs 10,000,000, difficulty 5 costs 50,000,000; the table is counted from
        // 1.
        for (int d = 1; d <= 5; ++d) CurGame.MonthlyExpense[d] = Money(10000000LL * d);
        CurGame.HumanFlags[kDealStudio] = Flag::True;
        CurGame.SingleHuman = Flag::True;
        CurGame.YearsPlayed = 1;
    }

    // Items are of fixed length, so the file length gives their count. They are numbered from 1,
    // which makes the count the number of the newest item as well.
    long long NewsItems() const { return NewsFileLength(NewsFile::Headlines) / kNewsRecLen; }
};

// Cash below 0 raises the count, exactly 0 leaves it as it is, and cash above 0 sets it back to 0.
// The first row, -1, -1, 0, -1, thus counts 1, 2, 2, 3, and the studio is bankrupt in month 4, not
// in month 3.
TEST_F(MonthEnd, CashSequencesCountMonthsInTheRedAndTheThirdMakesTheStudioBankrupt) {
    // The no-expense switch posts 0, so the cash is the sequence itself.
    CurGame.AdvancedGameFlags[3] = Flag::True;
    struct Case {
        const char* name;
        std::vector<long long> cash;  // after each month's expense
        std::vector<int> months;      // BankruptcyStage after each month
        int bankruptAt;               // month of the bankruptcy, 0 none
    } cases[] = {
        {"negative, negative, exactly 0, negative", {-1, -1, 0, -1}, {1, 2, 2, 3}, 4},
        {"positive starts again", {-5, -5, 1, -5, -5}, {1, 2, 0, 1, 2}, 0},
        {"three in a row", {-9, -9, -9}, {1, 2, 3}, 3},
        {"past three no second bankruptcy", {-9, -9, -9, -9}, {1, 2, 3, 4}, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerRec& p = Players[kDealStudio];
        // The count, the mark of a studio out of the game and the end of the game are globals;
        // left from the row before, they would change the outcome of this one.
        p.BankruptcyStage = 0;
        p.InDebtFlag = 0;
        CurGame.GameOver = 0;
        CurGame.SingleHuman = 0;  // a game of several people goes on
        papers = 0;
        charged.clear();
        const long long before = NewsItems();
        int bankrupt = 0;
        for (std::size_t m = 0; m < c.cash.size(); ++m) {
            p.StudioCash = Money(c.cash[m]);
            const int papersBefore = papers;
            DeductMonthlyExpense();
            EXPECT_EQ(p.BankruptcyStage, c.months[m]) << "month " << m + 1;
            // A newly opened paper is the sign of the bankruptcy. Only the first such month is
            // kept; the paper count below shows that no other followed.
            if (papers > papersBefore && bankrupt == 0) bankrupt = static_cast<int>(m) + 1;
        }
        EXPECT_EQ(bankrupt, c.bankruptAt);
        EXPECT_EQ(papers, c.bankruptAt ? 1 : 0);
        EXPECT_EQ(NewsItems() - before, c.bankruptAt ? 1 : 0);
        // -1 marks the studio as out of the game. In the last row the count goes on to 4, but the
        // mark, the paper and the news item come once, at 3.
        EXPECT_EQ(p.InDebtFlag, c.bankruptAt ? -1 : 0);
        EXPECT_EQ(charged, std::vector<Money>(c.cash.size(), Money())) << "0 is still posted";
    }
}

TEST_F(MonthEnd, TheExpenseByDifficultyWithLevelThreeAsCheapAsLevelOne) {
    // The new game's table, level 3 at 10,000,000.
    const long long table[] = {10000000, 20000000, 10000000, 20000000, 30000000};
    // The expense table is counted from 1 and the local one from 0, hence d - 1.
    for (int d = 1; d <= 5; ++d) CurGame.MonthlyExpense[d] = Money(table[d - 1]);
    for (int d = 1; d <= 5; ++d) {
        CurGame.Difficulty = d;
        // Refilled for each level, so the difference is one month's charge: level 3 leaves
        // 90,000,000, as level 1 does, and level 2 leaves 80,000,000.
        Players[kDealStudio].StudioCash = Money(100000000);
        DeductMonthlyExpense();
        EXPECT_EQ(Players[kDealStudio].StudioCash, Money(100000000 - table[d - 1])) << d;
    }
    // The third posting, that of level 3.
    EXPECT_EQ(charged[2], Money(10000000));
}

TEST_F(MonthEnd, TheBankruptcyNewsItem) {
    PlayerRec& p = Players[kDealStudio];
    // Two months in the red are already counted. 5,000,000 less 10,000,000 is -5,000,000, so this
    // month is the third.
    p.BankruptcyStage = 2;
    p.StudioCash = Money(5000000);  // the expense of 10,000,000 takes it below 0
    CurGame.SingleHuman = 0;
    SoundOn = 0;
    DeductMonthlyExpense();
    // The file is chosen even though the sound is off.
    EXPECT_EQ(SoundFile, DataPath + "\\MstFiles\\you_lose.mp3");
    // The newest headline, since the count of items is also the number of the last one.
    const NewsRec item = ItemOnDisk(NewsFile::Headlines, NewsItems());
    EXPECT_EQ(item.NewsType, 82);
    EXPECT_EQ(item.Prominence, 4);
    EXPECT_EQ(item.Studio, kDealStudio);
    EXPECT_EQ(item.FinanceFlag, -1);
    EXPECT_EQ(item.Headline.trimmed(), T(1714));
    EXPECT_EQ(item.Line2.trimmed(), T(1715)) << "a person's studio";
    EXPECT_EQ(item.Line3.trimmed(), "Northstar Pictures BANKRUPT!");
    EXPECT_EQ(item.Line4.trimmed(), T(1717));
}

TEST_F(MonthEnd, WithTwoPeopleTheFirstBankruptcyGoesOnAndTheSecondEndsTheGame) {
    CurGame.NumStudios = 4;
    CurGame.HumanFlags[1] = Flag::True;
    CurGame.SingleHuman = 0;
    // The order matters: the first studio's bankruptcy leaves one person in the game and sets
    // SingleHuman, and that flag makes the second bankruptcy the end of the game.
    for (int s : {kDealStudio, 1}) {
        CurPlayer = s;
        Players[s].BankruptcyStage = 2;
        Players[s].StudioCash = Money(-1);
        DeductMonthlyExpense();
        // Looked at between the two bankruptcies, as the second one changes GameOver.
        if (s == kDealStudio) {
            EXPECT_EQ(CurGame.SingleHuman, -1);
            EXPECT_EQ(CurGame.GameOver, 0);
            EXPECT_EQ(Players[s].InDebtFlag, -1);
        }
    }
    EXPECT_EQ(CurGame.GameOver, -1);
    EXPECT_EQ(CurScreen, 109);
    EXPECT_EQ(papers, 3) << "two bankruptcies and the end of the game";
}

// Fault: a person marked out who played on, whose cash rose above 0 and fell below it for three
// months again, was declared bankrupt a second time, and the game ended for the other person,
// never in debt; the owner's last debt stage did the same, and a bankrupt computer studio was
// reported "BANKRUPT!" twice.
TEST_F(MonthEnd, AStudioOutOfTheGameLeavesItNoMore) {
    // Each road starts from a studio that has already gone bankrupt and brings it to the same
    // point once more, by the studio's cash or by its owner's. Nothing may be told or ended a
    // second time, for a person or for a computer studio.
    struct Road {
        const char* name;
        bool human;
        // A plain function pointer, so the bodies capture nothing and find their studio through
        // CurPlayer.
        void (*again)();  // CurPlayer's count brought to its leaving once more
    } roads[] = {
        {"a person's cash above 0, then three months below", true,
         [] {
             PlayerRec& p = Players[CurPlayer];
             // The 5 sets the count back to 0 and the three months at -1 bring it to 3 again; a
             // studio out of the game is still counted.
             for (const long long cash : {5, -1, -1, -1}) {
                 p.StudioCash = Money(cash);
                 DeductMonthlyExpense();
             }
             EXPECT_EQ(p.BankruptcyStage, 3);
         }},
        {"a person's owner at his last debt stage", true,
         [] {
             Players[CurPlayer].PersonalCash = Money(-1);
             // One short of the last stage: the call takes it from 5 to 6.
             Players[CurPlayer].DebtStage = 5;
             CheckPersonalCash();
             EXPECT_EQ(Players[CurPlayer].DebtStage, 6);
         }},
        {"a computer studio's cash above 0, then three months below", false,
         [] {
             PlayerRec& p = Players[CurPlayer];
             for (const long long cash : {5, -1, -1, -1}) {
                 p.StudioCash = Money(cash);
                 DeductMonthlyExpense();
             }
         }},
        {"a computer studio's owner at his last debt stage", false,
         [] {
             Players[CurPlayer].PersonalCash = Money(-1);
             Players[CurPlayer].DebtStage = 5;
             CheckPersonalCash();
         }},
    };
    CurGame.AdvancedGameFlags[3] = Flag::True;  // no expense: the cash is the sequence itself
    CurGame.NumStudios = 4;
    // Both copies are taken after the shared settings and before any bankruptcy, so each road
    // begins in the same world.
    const GameRec game = CurGame;
    const auto players = Players;
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        CurGame = game;
        Players = players;
        CurGame.HumanFlags[1] = Flag::True;
        CurGame.HumanFlags[kDealStudio] = road.human ? Flag::True : Flag::False;
        CurGame.SingleHuman = 0;  // two people, or one with computer studios beside him
        CurPlayer = kDealStudio;
        // The first leaving, which must work before the second can be tested; hence the two ASSERT
        // lines after the call.
        Players[kDealStudio].BankruptcyStage = 2;
        Players[kDealStudio].StudioCash = Money(-1);
        DeductMonthlyExpense();
        ASSERT_EQ(Players[kDealStudio].InDebtFlag, -1);
        // With a person's studio out, one person is left and the flag turns to -1. A computer
        // studio's leaving does not change it.
        ASSERT_EQ(CurGame.SingleHuman, road.human ? -1 : 0);
        // Counted after the first bankruptcy, so any rise from here on belongs to the second.
        const int papersBefore = papers;
        const long long itemsBefore = NewsItems();
        // The first bankruptcy has put you_lose.mp3 here; cleared, the name can only come back
        // through a second one.
        SoundFile.clear();

        road.again();

        EXPECT_EQ(Players[kDealStudio].InDebtFlag, -1);
        EXPECT_EQ(papers, papersBefore);
        EXPECT_EQ(NewsItems(), itemsBefore) << "no second bankruptcy in the paper";
        EXPECT_EQ(SoundFile.find("you_lose"), std::string::npos);
        EXPECT_EQ(CurGame.GameOver, 0) << "the other person plays on";
        EXPECT_EQ(CurPlayer, kDealStudio);
        if (!road.human) continue;
        // The other person's bankruptcy still ends the game.
        CurPlayer = 1;
        // The same step short of bankruptcy, now for the other person. SingleHuman is already -1,
        // so his leaving ends the game.
        Players[1].BankruptcyStage = 2;
        Players[1].StudioCash = Money(-1);
        DeductMonthlyExpense();
        EXPECT_EQ(CurGame.GameOver, -1);
        EXPECT_GT(papers, papersBefore) << "his bankruptcy is told";
    }
}

// The rival gets one of everything a studio can leave behind here: a project with two signed
// talents, their bookings, a talent deal, calendar entries and a bid. Beside most of these stands
// a like entry of another studio, so clearing too much fails as surely as clearing too little.
TEST_F(MonthEnd, ABankruptRivalLeavesNoProjectBookingHiredMarkOrDealBehind) {
    const int rival = kDealStudio;
    CurGame.HumanFlags[rival] = 0;
    test::PutTalent(7, "Ivo", "Marsh");
    test::PutTalent(1900, "Dee", "Lamb");
    test::PutTalent(9, "Holder", "Nine", Money(3000000));
    test::PutDeal(rival, 2, 9, 6, 2006, Money(1000000));
    ProjectRec film;
    film.Title = "Last Reel";
    film.RoleTalentId[1] = 7;
    film.RoleTalentId[11] = 1900;
    // A pay-or-play role with a salary of 900,000 would be the thing to pay when a film is
    // dropped; the posted categories below show that it is not paid.
    film.RolePayOrPlay[1] = true;
    film.RoleSalary[1] = Money(900000);
    test::PutProject(rival, 4, film);
    for (int id : {7, 1900}) {
        test::MarkHired(id);
        test::BookMonth(id, 2, rival, 4);
        // Same talent and same slot number, but studio 1: the clearing has to compare the studio
        // as well as the slot.
        test::BookMonth(id, 3, 1, 4);  // another studio's project in the same slot
    }
    // Bookings in months 1, 17 and 31, and one of another studio.
    for (int m : {1, 17, 31}) {
        Calendar[m].BookedStudio(2, 3) = rival;
        Calendar[m].BookedSlot(2, 3) = 4;
        Calendar[m].BookedTitle(2, 3) = "Last Reel";
        Calendar[m].BookedMarketing(2, 3) = Money(5);
    }
    Calendar[5].BookedStudio(1, 1) = 2;
    // Its bids on a film of studio 1, beside another studio's.
    ProjectRec offered;
    offered.Title = "Open Offer";
    offered.BidAmount[rival] = Money(2000000);
    offered.BidAmount2[rival] = Money(1000000);
    offered.BidAmount[5] = Money(1500000);
    test::PutProject(1, 6, offered);
    // False is a slot in use; an emptied slot reads -1, as checked for the rival's slot 4 below.
    Players[1].SlotFlags[6] = Flag::False;
    Players[rival].SlotsInUse = 1;
    Players[rival].BankruptcyStage = 2;
    Players[rival].StudioCash = Money(-1);
    charged.clear();
    std::vector<int> categories;
    // Replaces the fixture's recorder, which keeps only the monthly expense, so that a payment
    // under any category would show.
    LedgerPostingRecorder = [&](int category, int, Money) { categories.push_back(category); };

    DeductMonthlyExpense();

    EXPECT_EQ(categories, std::vector<int>{Ledger::MonthlyExpense}) << "nobody is paid";
    EXPECT_EQ(Players[rival].InDebtFlag, -1);
    EXPECT_EQ(CurGame.GameOver, 0) << "a computer studio ends no game";
    EXPECT_EQ(CurPlayer, rival);
    // Read back from disk, so emptying only the record in memory would not be enough.
    const ProjectRec emptied = test::ProjectOnDisk(rival, 4);
    EXPECT_EQ(emptied.ProjectIdx, 0);
    EXPECT_EQ(emptied.Title.trimmed(), "");
    EXPECT_EQ(Players[rival].SlotsInUse, 0);
    EXPECT_EQ(Players[rival].SlotFlags[4], -1);
    for (int id : {7, 1900}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(test::TalentOnDisk(id).HireMark, 0);
        EXPECT_FALSE(test::MonthBooked(id, 2));
        EXPECT_TRUE(test::MonthBooked(id, 3)) << "the other studio's booking stays";
        // Signed for that film, he stays hired.
        EXPECT_EQ(TalentStatus.TalentWorking[id], -1);
        EXPECT_EQ(TalentFlags2[id], -1);
    }
    EXPECT_TRUE(test::DealSlotEmpty(rival, 2));
    // The deal is noted in the table in memory and in the talent's own record; both have to be
    // cleared.
    EXPECT_EQ(TalentStatus.TalentDealStudio[9], 0);
    EXPECT_EQ(test::TalentOnDisk(9).DealStudio, 0);
    for (int m : {1, 17, 31}) {
        EXPECT_EQ(Calendar[m].BookedStudio(2, 3), 0) << m;
        EXPECT_EQ(Calendar[m].BookedSlot(2, 3), 0) << m;
        EXPECT_EQ(Calendar[m].BookedTitle(2, 3).trimmed(), "") << m;
        EXPECT_EQ(Calendar[m].BookedMarketing(2, 3), Money()) << m;
    }
    EXPECT_EQ(Calendar[5].BookedStudio(1, 1), 2);
    // Fault: a bankrupt studio's bids stayed on the other studios' films, and accepted, a studio
    // out of the game paid a price from no money and took a share of the film's revenue.
    const ProjectRec bidOn = test::ProjectOnDisk(1, 6);
    EXPECT_EQ(bidOn.BidAmount[rival], Money());
    EXPECT_EQ(bidOn.BidAmount2[rival], Money());
    EXPECT_EQ(bidOn.BidAmount[5], Money(1500000)) << "another studio's bid stays";
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, NewsItems()).Line2.trimmed(), "")
        << "a computer studio's item has no second line";
}

// The requests stand per studio and slot, 30 slots to a studio. Studio 2 gets the same marks, so
// clearing the whole table and not just the current studio's part would fail.
TEST_F(MonthEnd, ATurnBeginsWithTheStudiosBidRequestsWithdrawn) {
    for (int s = 1; s <= 30; ++s) {
        CurGame.ProjectBids(kDealStudio, s) = Flag::True;
        CurGame.ProjectBids2(kDealStudio, s) = Flag::True;
        CurGame.ProjectBids(2, s) = Flag::True;
    }
    ClearMonthCounters();
    for (int s = 1; s <= 30; ++s) {
        EXPECT_EQ(CurGame.ProjectBids(kDealStudio, s), 0);
        EXPECT_EQ(CurGame.ProjectBids2(kDealStudio, s), 0);
        EXPECT_EQ(CurGame.ProjectBids(2, s), -1) << "another studio's requests stay";
    }
}

}  // namespace
}  // namespace velmora
