// Projects in turnaround: the screen's price default and pay-or-play lines, putting a project
// into turnaround (talent, partners, requests, the pool record chosen and filled, the slot, the
// counters, the ledger and the menu), a full pool, the question before abandoning a started
// project, abandoning it, and the money of every studio netting to zero.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "finance/ledger.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "release/project_bids.h"
#include "setup/calendar_tables.h"
#include "sources/source_list.h"
#include "sources/source_purchase.h"
#include "sources/source_sheet.h"
#include "sources/turnaround.h"
#include "turn/deal_world.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using test::kDealStudio;  // the owner (3)

constexpr int kSlot = 7;
constexpr int kDomesticPartner = 2;
constexpr int kForeignPartner = 4;
constexpr int kActor = 17;
constexpr int kDirector = 1805;
constexpr int kProducer = 1210;
const Money kCash(900000000);
const Money kActorPay(1000000);     // pay-or-play
const Money kDirectorPay(2000000);  // not pay-or-play
const Money kProducerPay(500000);   // pay-or-play
const Money kDomesticPrice(4000000);
const Money kForeignPrice(3000000);

struct Posting {
    int category, studio;
    long long amount;
    bool operator==(const Posting&) const = default;
};

struct Turnaround : test::ScreenFixture {
    std::vector<Posting> postings;
    std::vector<int> helps;
    std::vector<int> answers;  // to the assistant's questions

    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenDealWorld();
        OpenGameSourceFile();
        LoadMenuLabels();
        LoadLabelArrays();
        CurGame.HumanFlags[kDealStudio] = true;
        CurGame.PurchaseCounter = 4;
        CurGame.MonthProjectCount = 1;
        for (int s = 1; s <= 5; ++s) {
            Players[s].StudioCash = kCash;
            Players[s].StudioName = "Studio " + std::to_string(s);
        }
        Players[kDealStudio].StyleColors = Players[1].StyleColors;
        PlayerRec& owner = Players[kDealStudio];
        for (int s = 1; s <= kProjectSlots; ++s) owner.SlotFlags[s] = true;
        owner.SlotFlags[kSlot] = false;
        owner.SlotFlags[9] = false;
        owner.SlotsInUse = 2;
        MenuItems(3).Enabled = -1;
        MenuItems(5).Enabled = 0;
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings.push_back({category, studio, amount.raw() / Money::kScale});
        };
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            if (!answers.empty()) {
                UserChoice = answers.front();
                answers.erase(answers.begin());
            }
        };
        test::PutTalent(kActor, "Kit", "Marlow");
        test::PutTalent(kDirector, "Rae", "Dunn");
        test::PutTalent(kProducer, "Lou", "Park");
        for (int id : {kActor, kDirector, kProducer}) {
            test::BookMonth(id, 2, kDealStudio, kSlot);
            test::BookMonth(id, 3, kDealStudio, 8);
            test::BookMonth(id, 4, 5, kSlot);
        }
        for (int r = 1; r <= 12; ++r) {
            owner.CastingCounts(kSlot, r) = 3;
            owner.CastingCounts(9, r) = 2;
        }
        GameRec& g = CurGame;
        for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
            (*table)(kDealStudio, kSlot) = true;
            (*table)(kDealStudio, 9) = true;
        }
        StageTable.StageTitle[4] = "Second Chances";
        StageTable.StageProjectSlot[4] = kSlot;
        StageTable.StageTitle[5] = "Other Film";
        StageTable.StageProjectSlot[5] = kSlot;
        CurPlayer = kDealStudio;
        CurSlot = kSlot;
        CurProject = Project();
        int slot = kSlot;
        WriteProjectRec(slot);
    }

    void TearDown() override { LedgerPostingRecorder = nullptr; }

    // The studio's project in slot 7: cast, with both partners and bids.
    static ProjectRec Project() {
        ProjectRec p;
        p.ProjectIdx = kSlot;
        p.OwnerStudio = kDealStudio;
        p.Title = "Second Chances";
        p.Storyline = "A ferry captain gets one more run.";
        p.Genre = 12;
        p.StoryNumbers[1] = 31;
        p.StoryNumbers[2] = 44;
        p.SourceKind = 6;
        p.SourceIdx = 812;
        p.SourceRef = -1;
        p.SourceAuthor = "Mina Oduya";
        p.SourceCost = Money(2500000);
        p.CostToDate = Money(6000000);
        p.ScriptRating = 4;
        p.BuzzFactor = 33;
        p.HasNudity = true;
        const int ids[3] = {kActor, kDirector, kProducer};
        const int roles[3] = {1, 11, 12};
        const Money pay[3] = {kActorPay, kDirectorPay, kProducerPay};
        const bool held[3] = {true, false, true};
        const char* names[3] = {"Kit Marlow", "Rae Dunn", "Lou Park"};
        for (int i = 0; i < 3; ++i) {
            const int r = roles[i];
            p.RoleTalentId[r] = ids[i];
            p.RoleHiredId[r] = ids[i];
            p.RoleTalentName[r] = names[i];
            p.RoleSalary[r] = pay[i];
            p.RolePayOrPlay[r] = held[i];
        }
        p.DomesticPartner = kDomesticPartner;
        p.DomesticPartnerAmount = kDomesticPrice;
        p.ForeignPartner = kForeignPartner;
        p.ForeignPartnerAmount = kForeignPrice;
        p.BidAmount[kDomesticPartner] = kDomesticPrice;
        p.BidAmount2[kForeignPartner] = kForeignPrice;
        p.BidFlag3 = true;
        p.BidFlag4 = true;
        return p;
    }

    static ProjectRec Slot(int s) { return test::ProjectOnDisk(kDealStudio, s); }

    static SourceRec PoolRecord(int n) {
        ReadGameSourceRec(n);
        return CurSource;
    }

    // Every month of the talent booked for (studio, slot).
    static bool Booked(int id, int m) { return test::MonthBooked(id, m); }

    // The project leaves (abandoned once started, else in turnaround) while it is the actor's
    // only film and holds a release week; the director and producer have other films.
    void LeaveWithAnActorOfThisFilmOnly(bool abandon) {
        test::BookMonth(kActor, 3, 0, 0);
        test::BookMonth(kActor, 4, 0, 0);
        for (int id : {kActor, kDirector, kProducer}) test::MarkHired(id);
        Calendar[5].BookedStudio(2, 3) = kDealStudio;
        Calendar[5].BookedSlot(2, 3) = kSlot;
        Calendar[5].BookedTitle(2, 3) = "Second Chances";
        CurPlayer = kDealStudio;
        CurProject = Project();
        CurProject.PreProductionStarted = abandon;
        CurProject.ReleaseMonth = 9;
        if (abandon)
            AbandonProject();
        else
            PutProjectInTurnaround();

        EXPECT_FALSE(TalentStatus.TalentWorking[kActor].isSet());
        EXPECT_FALSE(TalentFlags2[kActor].isSet());
        EXPECT_FALSE(test::TalentOnDisk(kActor).HireMark.isSet());
        for (int id : {kDirector, kProducer}) {
            EXPECT_TRUE(TalentStatus.TalentWorking[id].isSet()) << "still booked by another film";
            EXPECT_TRUE(TalentFlags2[id].isSet()) << id;
        }
        EXPECT_EQ(Calendar[5].BookedStudio(2, 3), 0);
        EXPECT_EQ(Calendar[5].BookedSlot(2, 3), 0);
    }
};

// Fault: turnaround left the talent's hired marks and the film's release week behind, so a
// talent whose only film it was stayed hired for good.
TEST_F(Turnaround, TheFilmsOnlyTalentIsHiredNoMoreAndItsReleaseWeekGoes) {
    LeaveWithAnActorOfThisFilmOnly(false);
}

// Fault: the same for an abandoned film.
TEST_F(Turnaround, AnAbandonedFilmsOnlyTalentIsHiredNoMoreAndItsReleaseWeekGoes) {
    answers = {0};
    LeaveWithAnActorOfThisFilmOnly(true);
}

TEST_F(Turnaround, ThePriceDefaultAndThePayOrPlayLines) {
    // price, deal price, cost to date, pay-or-play roles held; the price shown, the lines
    struct Case {
        long long price, deal, cost;
        bool held;
        long long shown;
    } cases[] = {
        {0, 2000000, 6000000, true, 2000000},
        {0, 0, 6000000, true, 6000000},
        {3000000, 2000000, 6000000, false, 3000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        CurProject = Project();
        CurProject.TurnaroundPrice = Money(c.price);
        CurProject.DealAmount = Money(c.deal);
        CurProject.CostToDate = Money(c.cost);
        if (!c.held) {
            CurProject.RolePayOrPlay[1] = false;
            CurProject.RolePayOrPlay[12] = false;
        }
        CurScreen = 3;
        OpenTurnaroundScreen();
        EXPECT_EQ(CurProject.TurnaroundPrice, Money(c.shown));
        EXPECT_EQ(ItemText(ScreenItems[2].ValueText), FormatMoney(Money(c.shown)));
        EXPECT_EQ(ScreenItems[2].MinAmount, Money(100000));
        EXPECT_EQ(ScreenItems[2].MaxAmount, Money(100000000));
        EXPECT_EQ(ScreenItems[2].AmountStep, Money(100000));
        EXPECT_EQ(ScreenItems[2].AmountSource, 23);
        EXPECT_EQ(ScreenItems[4].Sprite1Type, 23);
        EXPECT_EQ(ItemText(ScreenItems[6].Caption1), c.held ? "T953" : "");
        EXPECT_EQ(ItemText(ScreenItems[7].ValueText), c.held ? "$1,500,000" : "");
        EXPECT_TRUE(helps.empty());
    }

    // A held role with a salary of 0 still shows the lines.
    CurProject = Project();
    CurProject.RolePayOrPlay[12] = false;
    CurProject.RoleSalary[1] = Money();
    DrawTurnaroundScreen();
    EXPECT_EQ(ItemText(ScreenItems[7].ValueText), "$0");

    // The price field's edit is kept; the button puts the project into turnaround.
    EditAmount = Money(7500000);
    CurItem = 2;
    TurnaroundScreenClick();
    EXPECT_EQ(CurProject.TurnaroundPrice, Money(7500000));
    CurProject = Project();
    CurItem = 4;
    TurnaroundScreenClick();
    EXPECT_EQ(Slot(kSlot).ProjectIdx, 0);
}

TEST_F(Turnaround, PuttingAProjectIntoTurnaround) {
    CurProject.TurnaroundPrice = Money(8000000);
    PutProjectInTurnaround();

    // Ledger: the pay-or-play owed (not the director's salary), each contract paid off on its
    // own, the partners refunded, the counter. Fault pinned: clearing the terms marked every
    // hired role as pay-or-play.
    EXPECT_EQ(postings, (std::vector<Posting>{{15, kDealStudio, 1000000},
                                              {15, kDealStudio, 500000},
                                              {45, kDealStudio, 4000000},
                                              {46, kDealStudio, 3000000},
                                              {36, kDealStudio, 0}}));
    EXPECT_EQ(Players[kDealStudio].StudioCash, kCash - Money(8500000));
    EXPECT_EQ(Players[kDomesticPartner].StudioCash, kCash + kDomesticPrice);
    EXPECT_EQ(Players[kForeignPartner].StudioCash, kCash + kForeignPrice);

    // The pool record: the first without a seller.
    const SourceRec s = PoolRecord(kTurnaroundFirstRecord);
    EXPECT_EQ(s.MarketState, kDealStudio);
    EXPECT_EQ(s.MarketAmount, Money(8000000));
    EXPECT_EQ(s.Available, -1);
    EXPECT_EQ(s.MarketByte, 5);
    EXPECT_EQ(s.MarketValue, 2004);
    EXPECT_EQ(s.HasNudity, -1);
    EXPECT_EQ(s.Rating, 4);
    EXPECT_EQ(s.Price, Money(2500000));
    EXPECT_EQ(s.SourceIdx, kTurnaroundFirstRecord);
    EXPECT_EQ(s.SourceRef, -1);
    EXPECT_EQ(s.BuzzFactor, 33);
    EXPECT_EQ(s.Author.trimmed(), "Mina Oduya");
    EXPECT_EQ(s.Title.trimmed(), "Second Chances");
    EXPECT_EQ(s.Kind, 6);
    EXPECT_EQ(s.Genre, 12);
    EXPECT_EQ(s.StoryNumbers[1], 31);
    EXPECT_EQ(s.StoryNumbers[2], 44);
    EXPECT_EQ(PoolRecord(kTurnaroundFirstRecord + 1).MarketState, 0);

    // The slot is free and empty; the counts, the requests and the stages follow.
    PlayerRec& owner = Players[kDealStudio];
    EXPECT_EQ(Slot(kSlot).ProjectIdx, 0);
    EXPECT_TRUE(Slot(kSlot).Title.trimmed().empty());
    EXPECT_EQ(owner.SlotFlags[kSlot], -1);
    EXPECT_EQ(owner.SlotsInUse, 1);
    EXPECT_EQ(CurGame.MonthProjectCount, 0);
    EXPECT_EQ(CurGame.PurchaseCounter, 5);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(owner.CastingCounts(kSlot, r), 0);
        EXPECT_EQ(owner.CastingCounts(9, r), 2);
    }
    // Fault pinned: the shown flags stayed set, so a later project's requests in the slot were
    // never shown to anyone.
    GameRec& g = CurGame;
    for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2}) {
        EXPECT_EQ((*table)(kDealStudio, kSlot), 0);
        EXPECT_EQ((*table)(kDealStudio, 9), -1);
    }
    EXPECT_EQ(StageTable.StageProjectSlot[4], 0);
    EXPECT_EQ(StageTable.StageProjectSlot[5], kSlot) << "another project's stage";
    for (int id : {kActor, kDirector, kProducer}) {
        EXPECT_FALSE(Booked(id, 2)) << id;
        EXPECT_TRUE(Booked(id, 3)) << id;
        EXPECT_TRUE(Booked(id, 4)) << id;
    }

    // Agenda, trade paper and menu.
    EXPECT_EQ(test::AgendaKinds(), (std::vector<int>{68}));
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 1);
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 1));
    EXPECT_EQ(CurNews.NewsType, 52);
    EXPECT_EQ(MenuItems(3).Enabled, -1);
    EXPECT_EQ(MenuItems(5).Enabled, -1);
    EXPECT_EQ(ScratchCyA, Money());
    EXPECT_EQ(UserChoice, 0);
}

TEST_F(Turnaround, NoPriceOffersItAt1100000AndTheLastProjectClosesTheList) {
    Players[kDealStudio].SlotsInUse = 1;
    Players[kDealStudio].SlotFlags[9] = true;
    CurScreen = 3;
    CurGame.MonthProjectCount = 0;
    PutProjectInTurnaround();
    EXPECT_EQ(PoolRecord(kTurnaroundFirstRecord).MarketAmount, Money(1100000));
    EXPECT_EQ(Players[kDealStudio].SlotsInUse, 0);
    EXPECT_EQ(CurGame.MonthProjectCount, 0);
    EXPECT_EQ(MenuItems(3).Enabled, 0);
    EXPECT_EQ(MenuItems(5).Enabled, -1);
    EXPECT_EQ(CurScreen, -1);

    // No project in the buffer: nothing happens.
    postings.clear();
    CurProject = ProjectRec();
    PutProjectInTurnaround();
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(CurGame.PurchaseCounter, 5);
}

TEST_F(Turnaround, AFullPoolReusesTheEarliestSale) {
    // Every record has a seller; record 1500 was sold earliest (March 2001), 1400 in the same
    // year but later, the rest in 2003.
    for (int n = kTurnaroundFirstRecord; n <= kTurnaroundLastRecord; ++n) {
        CurSource = SourceRec();
        CurSource.MarketState = 5;
        CurSource.MarketValue = n == 1500 || n == 1400 ? 2001 : 2003;
        CurSource.MarketByte = n == 1500 ? 3 : 6;
        CurSource.GameDbIndex = static_cast<std::int16_t>(n);
        WriteGameSourceRec(n);
    }
    CurGame.PurchaseCounter = 480;
    PutProjectInTurnaround();
    const SourceRec s = PoolRecord(1500);
    EXPECT_EQ(s.MarketState, kDealStudio);
    EXPECT_EQ(s.SourceIdx, 1500);
    EXPECT_EQ(s.GameDbIndex, 1500) << "filled over the record it replaces";
    EXPECT_EQ(s.Title.trimmed(), "Second Chances");
    EXPECT_EQ(PoolRecord(1400).MarketState, 5);
    EXPECT_EQ(PoolRecord(kTurnaroundLastRecord).MarketState, 5);
    EXPECT_EQ(CurGame.PurchaseCounter, 480);
}

TEST_F(Turnaround, AStartedProjectIsAbandonedOnlyOnTheFirstAnswer) {
    CurProject.PreProductionStarted = true;
    int slot = kSlot;
    WriteProjectRec(slot);
    // answer given (none: the question was not answered); whether the project goes
    for (auto [answer, abandoned] : {std::pair{1, false}, {-99, false}, {0, true}}) {
        SCOPED_TRACE(answer);
        helps.clear();
        if (answer != -99) answers = {answer};
        UserChoice = 0;  // fault pinned: an unanswered question abandoned the project
        CurScreen = 3;
        OpenTurnaroundScreen();
        EXPECT_EQ(helps.front(), 328);
        EXPECT_EQ(Slot(kSlot).ProjectIdx == 0, abandoned);
        EXPECT_NE(ItemText(ScreenItems[4].Caption1), "T952") << "no turnaround screen";
    }
}

TEST_F(Turnaround, AbandoningPaysOffTheTalentAndLeavesNothingBehind) {
    CurProject.PreProductionStarted = true;
    Money shown;
    std::string names;
    Hooks.ShowAsstHelp = [&](int n) {
        helps.push_back(n);
        shown = ScratchCyA;
        names = WorkText;
    };
    Players[kDealStudio].SlotsInUse = 0;  // a count already at 0 stays there
    AbandonProject();

    // Fault pinned: abandoning left the bookings, the partners' money, the requests and the
    // stages behind. The actor's and producer's pay-or-play first, then the partners' refunds.
    EXPECT_EQ(postings, (std::vector<Posting>{{14, kDealStudio, 1000000},
                                              {11, kDealStudio, 500000},
                                              {45, kDealStudio, 4000000},
                                              {46, kDealStudio, 3000000}}));
    EXPECT_EQ(Players[kDomesticPartner].StudioCash, kCash + kDomesticPrice);
    EXPECT_EQ(Players[kForeignPartner].StudioCash, kCash + kForeignPrice);
    EXPECT_EQ(helps, (std::vector<int>{329}));
    EXPECT_EQ(shown, Money(1500000));
    EXPECT_EQ(names, "\r\nKit Marlow\r\n(D) Rae Dunn\r\n(P) Lou Park");
    EXPECT_EQ(ScratchCyA, Money());

    PlayerRec& owner = Players[kDealStudio];
    EXPECT_EQ(Slot(kSlot).ProjectIdx, 0);
    EXPECT_EQ(owner.SlotFlags[kSlot], -1);
    EXPECT_EQ(owner.SlotsInUse, 0);
    for (int id : {kActor, kDirector, kProducer}) {
        EXPECT_FALSE(Booked(id, 2)) << id;
        EXPECT_TRUE(Booked(id, 3)) << id;
    }
    GameRec& g = CurGame;
    for (auto* table : {&g.ProjectBids, &g.ProjectBids2, &g.BidChecks1, &g.BidChecks2})
        EXPECT_EQ((*table)(kDealStudio, kSlot), 0);
    EXPECT_EQ(StageTable.StageProjectSlot[4], 0);
    EXPECT_EQ(owner.CastingCounts(kSlot, 1), 0);
    EXPECT_EQ(CurGame.PurchaseCounter, 4) << "no pool record";
    EXPECT_EQ(MenuItems(3).Enabled, 0);
}

// Regression: the pay-or-play owed was charged with its cents cut off, below the total shown:
// salaries of $66,999.60 and $44,999.9994 showed $112,000 owed and cost $111,999.
TEST_F(Turnaround, ThePayOrPlayOwedIsChargedAsShown) {
    const Money refunds = kDomesticPrice + kForeignPrice;
    for (const bool started : {false, true}) {
        SCOPED_TRACE(started ? "abandoned" : "put in turnaround");
        CurProject = Project();
        CurProject.RoleSalary[1] = Money::FromRaw(669996000);
        CurProject.RoleSalary[12] = Money::FromRaw(449999994);
        Money told;  // the owed total the screen or the assistant shows
        Hooks.ShowAsstHelp = [&](int) { told = ScratchCyA; };
        const Money cash = Players[kDealStudio].StudioCash;
        if (started) {
            CurProject.PreProductionStarted = true;
            AbandonProject();
        } else {
            CurScreen = 3;
            OpenTurnaroundScreen();
            told = Money(ItemText(ScreenItems[7].ValueText) == "$112,000" ? 112000 : 0);
            PutProjectInTurnaround();
        }
        EXPECT_EQ(told, Money(112000));
        EXPECT_EQ(Players[kDealStudio].StudioCash, cash - refunds - told);
    }
}

TEST_F(Turnaround, MoneyNetsToZeroAcrossStudios) {
    // The partners paid for their partnerships (ledger 30/31), then the project goes into
    // turnaround: the partners' money comes back (45/46).
    CurProject.DomesticPartnerAmount = kDomesticPrice;
    Money paid = kDomesticPrice;
    PostLedgerEntry(Ledger::DomesticPartnerPayment, paid);
    paid = kForeignPrice;
    PostLedgerEntry(Ledger::ForeignPartnerPayment, paid);
    EXPECT_EQ(Players[kDomesticPartner].StudioCash, kCash - kDomesticPrice);
    CurProject.RolePayOrPlay[1] = false;
    CurProject.RolePayOrPlay[12] = false;
    CurProject.TurnaroundPrice = Money(9000000);
    PutProjectInTurnaround();
    for (int s : {kDealStudio, kDomesticPartner, kForeignPartner})
        EXPECT_EQ(Players[s].StudioCash, kCash) << s;

    // Studio 5 buys it out of the pool: what it pays (1) is what the seller gets (25).
    CurPlayer = 5;
    CurGame.HumanFlags[5] = true;
    for (int s = 1; s <= kProjectSlots; ++s) Players[5].SlotFlags[s] = true;
    CurScreen = 5;
    ModeCode = kTurnaroundMode;
    CurSourceId = kTurnaroundFirstRecord;
    LoadSourceIntoProject(CurSourceId);
    StartProjectFromSource();
    EXPECT_EQ(Players[5].StudioCash, kCash - Money(9000000));
    EXPECT_EQ(Players[kDealStudio].StudioCash, kCash + Money(9000000));
    EXPECT_EQ(test::ProjectOnDisk(5, 1).Title.trimmed(), "Second Chances");
    EXPECT_EQ(PoolRecord(kTurnaroundFirstRecord).MarketState, 0);
    EXPECT_EQ(CurGame.PurchaseCounter, 4);
}

}  // namespace
}  // namespace velmora
