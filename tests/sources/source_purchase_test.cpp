// Buying a source: the slot taken (handed over or the first free one), the ledger postings and
// trade-paper items of each road (market, turnaround of another studio or the buyer's own, own
// idea, production deal, pitch and package meetings), the opening status by kind, the list and
// the market afterwards, the 29th and 30th project, the One-For-One allowance, and the template
// of the own-idea list known by its record number.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "core/talent_tables.h"
#include "events/news_fixture.h"
#include "finance/ledger.h"
#include "gfx/main_window_boxes.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "sources/own_idea_sheet.h"
#include "sources/source_background.h"
#include "sources/source_copy.h"
#include "sources/source_list.h"
#include "sources/source_purchase.h"
#include "sources/source_sheet.h"
#include "support/source_price_label.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;

struct Posting {
    int category;
    int studio;
    long long amount;
    bool operator==(const Posting&) const = default;
};

constexpr int kBuyer = 3;   // OpenNewsWorld's studio
constexpr int kSeller = 5;  // a studio that put a source into turnaround
constexpr int kPoolRecord = 40;
constexpr int kPosition = 7;
constexpr int kKind = 4;

class SourcePurchase : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenNewsWorld();
        MakeWorkingFolder();
        OpenProjectFile();
        OpenGameSourceFile();
        CurGame.HumanFlags[kBuyer] = Flag::True;
        for (int studio : {kBuyer, kSeller})
            for (int s = 1; s <= kProjectSlots; ++s) Players[studio].SlotFlags[s] = Flag::True;
        Players[kBuyer].StudioCash = Money(50000000);
        Players[kSeller].StudioCash = Money(10000000);
        CurScreen = 5;
        Hooks.ShowAsstHelp = [this](int n) { helps.push_back(n); };
        Hooks.OpenDevelopmentSheet = [] {};
        LedgerPostingRecorder = [this](int category, int studio, Money amount) {
            postings.push_back({category, studio, amount.raw() / Money::kScale});
        };
        const int f = FreeFile();
        OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB03.sdb", kSourceRecLen);
        CurGame.PlayerSourceFileNo[kBuyer] = f;
    }

    // A market source of kind 4 at pool record 40, position 7 of its block, on offer.
    void OfferMarketSource(int kind, Money price, int genre = 12) {
        CurSource = SourceRec();
        CurSource.Title = "Harbour Lights";
        CurSource.Kind = kind;
        CurSource.GameDbIndex = kPoolRecord;
        CurSource.SourceIdx = 900;
        CurSource.KindDbIndex = kPosition;
        CurSource.Price = price;
        CurSource.Rating = 3;
        CurSource.Genre = genre;
        CurSource.Available = Flag::True;
        WriteGameSourceRec(kPoolRecord);
        AgentSystem.PoolSlotTaken(kind, kPosition) = Flag::True;
        ShowList(kind, kPoolRecord, genre);
    }

    // A source put into turnaround by `seller` at its resale price, as turnaround record n.
    void OfferTurnaroundSource(int n, int seller, Money resale) {
        CurSource = SourceRec();
        CurSource.Title = "Second Chances";
        CurSource.Kind = 6;
        CurSource.SourceIdx = n;
        CurSource.Price = Money(3000000);
        CurSource.MarketAmount = resale;
        CurSource.MarketState = seller;
        CurSource.MarketByte = 4;
        CurSource.MarketValue = 2003;
        CurSource.Genre = 12;
        WriteGameSourceRec(n);
        CurGame.PurchaseCounter = 2;
        ShowList(kTurnaroundMode, n, 12);
    }

    // Own ideas of the studio's working copy: the template as record 1, then the titles.
    void WriteOwnIdeas(const std::vector<std::string>& titles) {
        const int f = CurGame.PlayerSourceFileNo[kBuyer];
        SourceRec idea;
        idea.Title = "* * My New Idea * *";
        idea.Kind = kOwnIdeaKind;
        idea.Available = Flag::True;
        PutRecord(f, 1, idea);
        for (std::size_t i = 0; i < titles.size(); ++i) {
            idea.Title = titles[i];
            idea.Genre = 12;
            PutRecord(f, static_cast<long long>(i) + 2, idea);
        }
    }

    // The list as the sources screen shows it with the source's row chosen and loaded onto
    // the sheet, one other row below it.
    void ShowList(int mode, long long id, int genre) {
        ModeCode = mode;
        SrcList = WindowList();
        AddListItem(SrcList, "A row", id);
        AddListItem(SrcList, "B row", 1799);
        SrcList.ListIndex = 0;
        SourceListCount = 2;
        SourceGenreTally[0] = 2;
        if (genre <= 82) SourceGenreTally[genre] = 1;
        Choose(id);
    }

    void Choose(long long id) {
        CurSourceId = static_cast<std::int16_t>(id);
        LoadSourceIntoProject(CurSourceId);
    }

    // The own-idea list as the sources screen fills it from the studio's copy (the template
    // and `ideas` more records), then a click on the row of record `id`.
    void FillOwnIdeasAndClick(int ideas, long long id) {
        CurGame.PlayerSourceCount[kBuyer] = static_cast<std::int16_t>(1 + ideas);
        Hooks.ClickSourceListRow = [this](int, long long data) { Choose(data); };
        ModeCode = kOwnIdeaKind;
        FillSourceList(kOwnIdeaKind);
        for (std::size_t row = 0; row < SrcList.ItemData.size(); ++row)
            if (SrcList.ItemData[row] == id) SrcList.ListIndex = static_cast<int>(row);
        Choose(id);
    }

    ProjectRec Slot(int s) {
        ReadProjectRec(s);
        return CurProject;
    }

    std::vector<int> helps;
    std::vector<Posting> postings;
};

TEST_F(SourcePurchase, AMarketSourceBecomesAProjectInTheFirstFreeSlot) {
    Players[kBuyer].SlotFlags[1] = Flag::False;
    Players[kBuyer].SlotsInUse = 1;
    AuditionList[kBuyer].TalentIds[AuditionResultsRec::Cell(4, 2, 2)] = 77;
    OfferMarketSource(kKind, Money(2000000));
    StartProjectFromSource();

    EXPECT_EQ(Players[kBuyer].SlotFlags[2], 0);
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 2);
    const ProjectRec p = Slot(2);
    EXPECT_EQ(p.ProjectIdx, 2);
    EXPECT_EQ(p.OwnerStudio, kBuyer);
    EXPECT_EQ(p.SlotsInUse, 2);  // the project number
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(p.ScriptDone, 0);
    EXPECT_EQ(p.ScriptRating, 3);
    EXPECT_NE(p.ProjectId, Money());
    EXPECT_EQ(TrimBlanks(p.Title.str()), "Harbour Lights");
    EXPECT_EQ(AuditionList[kBuyer].TalentIds[AuditionResultsRec::Cell(4, 2, 2)], 0);
    EXPECT_EQ(CurGame.MonthProjectCount, 1);

    // Ledger, cash and the trade paper.
    EXPECT_EQ(postings, (std::vector<Posting>{{35, kBuyer, 0}, {1, kBuyer, 2000000}}));
    EXPECT_EQ(Players[kBuyer].StudioCash, Money(48000000));
    ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), 1);
    ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, 1));
    EXPECT_EQ(CurNews.NewsType, 50);

    // The source left the list and the market.
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1799}));
    EXPECT_EQ(SrcList.ListIndex, -1);
    EXPECT_EQ(SourceListCount, 1);
    EXPECT_EQ(SourceGenreTally[0], 1);
    EXPECT_EQ(SourceGenreTally[12], 0);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(kKind, kPosition), 0);
    ReadGameSourceRec(kPoolRecord);
    EXPECT_EQ(CurSource.Available, 0);
    EXPECT_EQ(SheetSourceNo, 900);
    EXPECT_FALSE(SrcAmtLabel.Visible);
    EXPECT_EQ(MenuItems(3).Enabled, -1);
    EXPECT_EQ(CurScreen, 5);
    EXPECT_TRUE(helps.empty());
}

// After a purchase the genre label counts what it counted before, less the source bought: every
// source of the kind without a genre filter, the chosen genre's sources with one. With a filter
// it showed every source of the kind less one ("Documentary (3)" became "Documentary (19)").
TEST_F(SourcePurchase, TheGenreLabelCountsWhatItsFilterShows) {
    struct Case {
        int filter;
        int shown;
    };
    for (const Case c : {Case{0, 19}, Case{12, 2}}) {
        SCOPED_TRACE(c.filter);
        OfferMarketSource(kKind, Money(1000000));
        SourceListCount = 20;  // every source of the kind on offer, 3 of them of genre 12
        SourceGenreTally[0] = 20;
        SourceGenreTally[12] = 3;
        SourceGenreFilter = c.filter;
        StartProjectFromSource();
        EXPECT_EQ(SourceListCount, 19);
        EXPECT_EQ(SourceGenreTally[0], 19);
        EXPECT_EQ(SourceGenreTally[12], 2);
        std::string genre;
        GenreText(c.filter, genre);
        EXPECT_EQ(SrcGenreLabel.Caption,
                  genre + " " + DictMark441 + std::to_string(c.shown) + DictMark442);
    }
}

TEST_F(SourcePurchase, OpeningStatusByKind) {
    OfferMarketSource(1, Money(500000));
    StartProjectFromSource();
    EXPECT_EQ(Slot(1).Status, 30);
    EXPECT_EQ(Slot(1).ScriptDone, -1);

    OfferMarketSource(9, Money(500000));
    StartProjectFromSource();
    EXPECT_EQ(Slot(2).Status, 1);
    EXPECT_EQ(Slot(2).ScriptDone, 0);
}

TEST_F(SourcePurchase, WhatEachRoadPaysAndReports) {
    struct Case {
        const char* name;
        int screen;
        int seller;  // -1: a market source, 0: turnaround without a seller
        Money price;
        std::vector<Posting> postings;
        int newsType;  // 0: no item
        long long buyerCash, sellerCash;
    };
    const std::vector<Case> cases = {
        {"market", 5, -1, Money(2000000), {{35, 3, 0}, {1, 3, 2000000}}, 50, 48000000, 10000000},
        {"price 0", 5, -1, Money(0), {{35, 3, 0}}, 50, 50000000, 10000000},
        {"production deal", 115, -1, Money(2000000), {{35, 3, 0}}, 50, 50000000, 10000000},
        {"pitch meeting", 121, -1, Money(2000000), {{35, 3, 0}, {1, 3, 2000000}}, 88,
         48000000, 10000000},
        {"package meeting", 123, -1, Money(2000000), {{35, 3, 0}, {1, 3, 2000000}}, 90,
         48000000, 10000000},
        {"another studio's turnaround", 5, kSeller, Money(900000),
         {{35, 3, 0}, {25, 5, 900000}, {1, 3, 900000}}, 50, 49100000, 10900000},
        {"own turnaround", 5, kBuyer, Money(900000), {{35, 3, 0}}, 50, 50000000, 10000000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        postings.clear();
        if (c.seller < 0) {
            OfferMarketSource(kKind, c.price);
        } else {
            OfferTurnaroundSource(1330, c.seller, c.price);
        }
        const long long before = NewsRecordCount(NewsFile::Headlines);
        CurScreen = c.screen;
        StartProjectFromSource();
        EXPECT_EQ(postings, c.postings);
        EXPECT_EQ(Players[kBuyer].StudioCash, Money(c.buyerCash));
        EXPECT_EQ(Players[kSeller].StudioCash, Money(c.sellerCash));
        ASSERT_EQ(NewsRecordCount(NewsFile::Headlines), before + 1);
        ReadNewsRec(NewsFile::Headlines, before + 1);
        EXPECT_EQ(CurNews.NewsType, c.newsType);
        // The deal and meeting items name the source's own price, whatever was paid.
        if (c.screen != 5) {
            EXPECT_NE(CurNews.Line4.str().find("2,000,000"), std::string::npos)
                << CurNews.Line4.str();
        }
        EXPECT_EQ(Slot(1).OwnerStudio, kBuyer);
    }
}

TEST_F(SourcePurchase, ATurnaroundSourceIsClearedOfItsSeller) {
    OfferTurnaroundSource(1330, kSeller, Money(900000));
    StartProjectFromSource();
    ReadGameSourceRec(1330);
    EXPECT_EQ(CurSource.MarketState, 0);
    EXPECT_EQ(CurSource.MarketByte, 0);
    EXPECT_EQ(CurSource.MarketValue, 0);
    EXPECT_EQ(CurSource.MarketAmount, Money());
    EXPECT_EQ(CurGame.PurchaseCounter, 1);
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1799}));

    // The counter never goes below 0.
    OfferTurnaroundSource(1331, kSeller, Money(900000));
    CurGame.PurchaseCounter = 0;
    StartProjectFromSource();
    EXPECT_EQ(CurGame.PurchaseCounter, 0);
}

TEST_F(SourcePurchase, AHandedOverSlotIsTakenOnlyForTheExactMark) {
    OfferMarketSource(kKind, Money(1000000));
    Players[kBuyer].SlotFlags[7] = Flag::False;  // the caller reserved it
    ScratchCyC = Money(kSlotHandOverMark);
    ScratchCyB = Money(7);
    StartProjectFromSource();
    EXPECT_EQ(Slot(7).ProjectIdx, 7);
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], -1);  // slot 1 stays free

    OfferMarketSource(kKind, Money(1000000));
    ScratchCyC = Money::FromRaw(Money(kSlotHandOverMark).raw() + 5000);  // 391102.5
    StartProjectFromSource();
    EXPECT_EQ(Slot(1).ProjectIdx, 1);
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], 0);
}

TEST_F(SourcePurchase, NoFreeSlotChangesNothing) {
    for (int s = 1; s <= kProjectSlots; ++s) Players[kBuyer].SlotFlags[s] = Flag::False;
    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_TRUE(postings.empty());
    EXPECT_EQ(CurGame.MonthProjectCount, 0);
    EXPECT_EQ(AgentSystem.PoolSlotTaken(kKind, kPosition), -1);

    // A project without a slot is refused by the purchase itself with text 1972.
    CurProject.ProjectIdx = 0;
    ExpectMessage();
    CompleteSourcePurchase();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, T(1972));
    EXPECT_TRUE(postings.empty());
}

TEST_F(SourcePurchase, TheThirtiethProjectClosesTheSourcesScreen) {
    for (int s = 1; s <= 28; ++s) Players[kBuyer].SlotFlags[s] = Flag::False;
    Players[kBuyer].SlotsInUse = 28;
    MenuItems(5).Enabled = -1;
    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 29);
    EXPECT_EQ(CurScreen, 5);
    EXPECT_EQ(MenuItems(5).Enabled, -1);
    EXPECT_TRUE(helps.empty());

    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 30);
    EXPECT_EQ(Slot(30).SlotsInUse, 30);
    EXPECT_EQ(MenuItems(5).Enabled, 0);
    EXPECT_EQ(CurScreen, -1);
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_EQ(helps, (std::vector<int>{39, 39}));  // the purchase's and the start's
}

TEST_F(SourcePurchase, OneForOneRaisesTheAllowancesUpToTheThirtiethProjectOfTheMonth) {
    CurGame.StudioAIMode = 3;
    CurGame.MonthProjectCount = 29;
    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(CurGame.MonthProjectCount, 30);
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].SourceBuysLeft, 1) << s;

    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(CurGame.MonthProjectCount, 31);
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].SourceBuysLeft, 1) << s;

    // Another mode, and a computer studio's purchase, raise nothing and count nothing.
    CurGame.StudioAIMode = 2;
    CurGame.MonthProjectCount = 3;
    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(Players[1].SourceBuysLeft, 1);
    CurGame.StudioAIMode = 3;
    CurGame.HumanFlags[kBuyer] = Flag::False;
    OfferMarketSource(kKind, Money(1000000));
    StartProjectFromSource();
    EXPECT_EQ(CurGame.MonthProjectCount, 4);
    EXPECT_EQ(Players[1].SourceBuysLeft, 1);
}

TEST_F(SourcePurchase, AnOwnIdeaIsUsedUpInTheStudiosCopyAndCostsNothing) {
    WriteOwnIdeas({"Aardvark Summer", "Kites"});
    ShowList(kOwnIdeaKind, 3, 12);
    StartProjectFromSource();
    EXPECT_EQ(postings, (std::vector<Posting>{{35, kBuyer, 0}}));
    const ProjectRec p = Slot(1);
    EXPECT_EQ(TrimBlanks(p.Title.str()), "Kites");
    EXPECT_EQ(p.SourceKind, kOwnIdeaKind);
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(p.ScriptRating, 0);
    ReadPlayerSourceRec(3);
    EXPECT_EQ(CurSource.Available, 0);
    ReadPlayerSourceRec(2);
    EXPECT_EQ(CurSource.Available, -1);
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1799}));
    ReadNewsRec(NewsFile::Headlines, 1);
    EXPECT_EQ(CurNews.Line4.trimmed(), T(1457));
}

// After an own idea was developed, the genre label kept "Any Genre (2)" over the one row left
// until the kind was chosen again, where a market purchase counts the label down at once.
TEST_F(SourcePurchase, DevelopingAnOwnIdeaCountsTheListDownAsAPurchaseDoes) {
    WriteOwnIdeas({"Kites"});
    FillOwnIdeasAndClick(1, 2);
    ASSERT_EQ(SrcGenreLabel.Caption, GenreCountText(0, 2));
    ASSERT_EQ(SrcList.ItemData.size(), 2u);
    StartProjectFromSource();
    EXPECT_EQ(TrimBlanks(Slot(1).Title.str()), "Kites");
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1}));
    EXPECT_EQ(SourceListCount, 1);
    EXPECT_EQ(SrcGenreLabel.Caption, GenreCountText(0, 1));
    // What the list shows when the kind is chosen again.
    FillSourceList(kOwnIdeaKind);
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1}));
    EXPECT_EQ(SrcGenreLabel.Caption, GenreCountText(0, 1));
}

// The template is known by its record number, wherever it stands in the sorted list: a real
// idea in row 0 is bought at once and the template stays unused.
TEST_F(SourcePurchase, TheTemplateIsKnownByItsRecordNotItsRow) {
    WriteOwnIdeas({"Aardvark Summer"});
    ShowList(kOwnIdeaKind, 2, 12);  // the idea in row 0
    AddListItem(SrcList, "Drama  * * My New Idea * *", 1);
    StartProjectFromSource();
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 1);
    EXPECT_EQ(TrimBlanks(Slot(1).Title.str()), "Aardvark Summer");
    ReadPlayerSourceRec(1);
    EXPECT_EQ(CurSource.Available, -1);

    // The template, in the last row, opens the own-idea sheet; nothing is counted yet.
    SrcList.ListIndex = static_cast<int>(SrcList.Items.size()) - 1;
    Choose(1);
    StartProjectFromSource();
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(ItemText(ScreenItems[8].Caption1), T(267));
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 1);
    EXPECT_EQ(Slot(2).ProjectIdx, 0) << "the sheet holds no slot";
    EXPECT_EQ(postings.size(), 1u);
}

// A failure while the list counts are brought up to date comes after the price was charged:
// the source still leaves the market before help 361 is shown, so it cannot be bought twice.
TEST_F(SourcePurchase, AListFailureStillTakesTheSourceOffTheMarket) {
    OfferMarketSource(kKind, Money(2000000), 200);  // a genre outside the count table
    ExpectMessage();
    StartProjectFromSource();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, T(1269));  // help 361's body (no help file here)
    EXPECT_EQ(AgentSystem.PoolSlotTaken(kKind, kPosition), 0);
    ReadGameSourceRec(kPoolRecord);
    EXPECT_EQ(CurSource.Available, 0);
    EXPECT_EQ(postings, (std::vector<Posting>{{35, kBuyer, 0}, {1, kBuyer, 2000000}}));
    EXPECT_EQ(Slot(1).ProjectIdx, 1);
}

// The sources screen as the player sees it after a row was chosen: the list up and the price
// line on the label.
void ShowSheet() {
    SrcList.Visible = true;
    ShowSourcePriceLabel();
}

// The price label buys the source the sheet shows, for the price shown. Where the sheet shows
// nothing - the screen left and opened again, a game loaded with no kind chosen, a source that
// left the market, a highlighted row that is not the sheet's - its release does nothing: no
// slot, no posting, no message.
TEST_F(SourcePurchase, ThePriceLabelBuysOnlyTheSourceOnTheSheet) {
    struct Case {
        const char* road;
        void (*after)();
    };
    const Case cases[] = {
        {"screen left and opened again", [] { ShowSourceBackground(); }},
        {"a game loaded, no kind chosen",
         [] {
             CurProject = ProjectRec();
             std::memset(CurProject.Title.chars, 0xFF, sizeof CurProject.Title.chars);
             ModeCode = 0;
             CurSourceId = 0;
             ShowSourceBackground();
         }},
        {"the source left the market",
         [] { AgentSystem.PoolSlotTaken(kKind, kPosition) = Flag::False; }},
        {"another row highlighted", [] { SrcList.ListIndex = 1; }},
        {"the label emptied", [] { SrcAmtLabel.Caption.clear(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.road);
        postings.clear();
        OfferMarketSource(kKind, Money(2000000));
        ShowSheet();
        // The sheet offered the source at its price before the road took it away.
        ASSERT_TRUE(SrcAmtLabel.Visible);
        ASSERT_FALSE(TrimBlanks(SrcAmtLabel.Caption).empty());
        c.after();
        ReleaseSourcePriceLabel();
        EXPECT_TRUE(postings.empty());
        EXPECT_EQ(Players[kBuyer].SlotsInUse, 0);
        EXPECT_EQ(Players[kBuyer].SlotFlags[1], -1);
        EXPECT_TRUE(ShownMessages().empty());
        EXPECT_EQ(Players[kBuyer].StudioCash, Money(50000000));
    }

    // Shown on the sheet, the source is bought at its price.
    OfferMarketSource(kKind, Money(2000000));
    ShowSheet();
    ReleaseSourcePriceLabel();
    EXPECT_EQ(postings, (std::vector<Posting>{{35, kBuyer, 0}, {1, kBuyer, 2000000}}));
    EXPECT_EQ(TrimBlanks(Slot(1).Title.str()), "Harbour Lights");
    EXPECT_EQ(Players[kBuyer].StudioCash, Money(48000000));

    // An own idea whose sheet the player changed (its title here) is developed as changed.
    WriteOwnIdeas({"Kites"});
    ShowList(kOwnIdeaKind, 2, 12);
    ShowSheet();
    CurProject.Title = "Kites Over the Harbour";
    ReleaseSourcePriceLabel();
    EXPECT_EQ(TrimBlanks(Slot(2).Title.str()), "Kites Over the Harbour");
    EXPECT_EQ(Players[kBuyer].StudioCash, Money(48000000));
}

// The message after a list failure says the project was paid for only when it was: an own idea
// costs nothing.
TEST_F(SourcePurchase, AListFailureSaysPaidForOnlyWhenAPriceWasPaid) {
    namespace fs = std::filesystem;
    const fs::path shipped =
        fs::path(VELMORA_BINARY_DIR) / "VelmoraData" / "MstFiles" / "qvr_help.dat";
    ASSERT_TRUE(fs::exists(shipped));
    fs::create_directories(DataDir() / "MstFiles");
    fs::copy_file(shipped, DataDir() / "MstFiles" / "qvr_help.dat",
                  fs::copy_options::overwrite_existing);

    WriteOwnIdeas({"Kites"});
    ShowList(kOwnIdeaKind, 2, 12);
    CurProject.Genre = 200;  // outside the count table: the counts cannot be brought up to date
    ExpectMessage();
    StartProjectFromSource();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text.find("paid for"), std::string::npos)
        << ShownMessages()[0].text;
    EXPECT_NE(ShownMessages()[0].text.find("The project was started"), std::string::npos);

    OfferMarketSource(kKind, Money(2000000), 200);
    ExpectMessage();
    StartProjectFromSource();
    ASSERT_EQ(ShownMessages().size(), 2u);
    EXPECT_NE(ShownMessages()[1].text.find("started and paid for"), std::string::npos);
}

}  // namespace
}  // namespace velmora

// ---- The own-idea sheet ----

namespace velmora {
namespace {

using namespace test;

class OwnIdeaSheet : public SourcePurchase {
  protected:
    void SetUp() override {
        SourcePurchase::SetUp();
        std::filesystem::create_directories(DataDir() / "SourceMyOwnIdeaDB");
        CurGame.OwnIdeaDBFiles[kBuyer] = "MyDB03.sdb";
        Hooks.ShowAsstHelp = [this](int n) {
            helps.push_back(n);
            helpChoices.push_back(UserChoice);
            if (n == 16) UserChoice = storylineAnswer;
        };
    }

    // Buys the template: the sheet opens over the development sheet (marked in its item 50).
    void BuyTemplate() {
        WriteOwnIdeas({});
        ShowList(kOwnIdeaKind, 1, 12);
        ScreenItems[50].Caption1 = "development sheet";
        StartProjectFromSource();
        CurProject.Title = "The Lighthouse";
        CurProject.Storyline = "A keeper and a storm.";
    }

    void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        OwnIdeaSheetClick();
    }

    // The own-idea database in the data folder, with `bytes` bytes.
    void WriteDatabase(const std::string& name, std::size_t bytes) {
        WriteDataFile("SourceMyOwnIdeaDB/" + name, std::string(bytes, 'x'));
    }
    long long DatabaseSize(const std::string& name) {
        return FileSize("SourceMyOwnIdeaDB/" + name);
    }

    std::vector<int> helpChoices;
    int storylineAnswer = 0;
};

TEST_F(OwnIdeaSheet, TheItemsDrawnOverTheDevelopmentSheet) {
    BuyTemplate();
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(SavedScreenCount, kScreenItemCount);
    EXPECT_FALSE(SrcAmtLabel.Visible);
    EXPECT_FALSE(MainControlsEnabled.SrcList);
    struct Row {
        int item;
        std::string caption, value;
        int sprite, help;
    };
    const std::vector<Row> rows = {
        {1, T(956), "", -1, 112},          {2, T(957), "", -1, 100},
        {3, "", "", 18, 100},              {4, "", "", -1, 100},
        {5, T(958), "MyDB03.sdb", 18, 100}, {8, T(267), "", 23, 113},
        {10, T(268), "", 23, 114},         {12, T(325), "", 23, 115},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        const ScreenItem& it = ScreenItems[r.item];
        EXPECT_EQ(it.IsShown, -1);
        EXPECT_EQ(ItemText(it.Caption1), r.caption);
        EXPECT_EQ(ItemText(it.ValueText), r.value);
        EXPECT_EQ(it.Sprite1Type, r.sprite);
        EXPECT_EQ(it.HelpNo, r.help);
    }
    EXPECT_EQ(ScreenItems[13].IsShown, 0);
    EXPECT_EQ(ScreenLayout.ColRows[1], 12);
    EXPECT_EQ(ScreenLayout.ColTop[1], 50);
}

TEST_F(OwnIdeaSheet, TheKindChooserAndAnotherDatabase) {
    BuyTemplate();
    int popUps = 0;
    Hooks.BuildPopUpPanel = [&] { popUps += PopUpKind == 19 ? 1 : 100; };
    Click(3);
    EXPECT_EQ(popUps, 1);
    EXPECT_GT(SourceKindTally[2], 0);  // the chooser offers the market's kinds
    EXPECT_GT(SourceKindTally[13], 0);

    WriteDatabase("Ideas.sdb", 3000);
    Hooks.ShowFileForm = [] { WorkText = "Ideas.sdb"; };
    Click(5);
    EXPECT_EQ(TrimBlanks(CurGame.OwnIdeaDBFiles[kBuyer].str()), "Ideas.sdb");
    EXPECT_EQ(ItemText(ScreenItems[5].ValueText), "Ideas.sdb");
    EXPECT_EQ(ActivePanel, 1);

    // Closing the rebuilt sheet still gives back the development sheet.
    Click(12);
    EXPECT_EQ(ItemText(ScreenItems[50].Caption1), "development sheet");
}

TEST_F(OwnIdeaSheet, YesSavesTheIdeaAndStartsTheProject) {
    WriteDatabase("MyDB03.sdb", 1000);
    BuyTemplate();
    Click(8);
    EXPECT_EQ(helps, (std::vector<int>{14}));
    EXPECT_EQ(helpChoices, (std::vector<int>{2}));  // the record number shown
    EXPECT_EQ(UserChoice, 0);
    EXPECT_NE(WorkText.find("MyDB03.sdb"), std::string::npos);
    // Regression: the message named the database with the game's backslashes.
    EXPECT_EQ(WorkText, (DataDir() / "SourceMyOwnIdeaDB" / "MyDB03.sdb").string());
    EXPECT_EQ(DatabaseSize("MyDB03.sdb"), 2000);
    const std::string bytes = ReadNativeFile(DataDir() / "SourceMyOwnIdeaDB" / "MyDB03.sdb");
    EXPECT_EQ(bytes.substr(1000 + 427, 14), "The Lighthouse");

    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 1);
    EXPECT_EQ(postings, (std::vector<Posting>{{35, kBuyer, 0}}));
    const ProjectRec p = Slot(1);
    EXPECT_EQ(TrimBlanks(p.Title.str()), "The Lighthouse");
    EXPECT_EQ(p.Status, 1);
    EXPECT_EQ(SrcList.ListIndex, -1);
    EXPECT_TRUE(MainControlsEnabled.SrcList);
}

TEST_F(OwnIdeaSheet, NoStartsTheProjectWithoutTouchingTheDatabase) {
    WriteDatabase("MyDB03.sdb", 1000);
    BuyTemplate();
    Click(10);
    EXPECT_EQ(DatabaseSize("MyDB03.sdb"), 1000);
    EXPECT_TRUE(helps.empty());
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 1);
    EXPECT_EQ(TrimBlanks(Slot(1).Title.str()), "The Lighthouse");
}

// The template's sheet held a slot while it was up, its record of status 0 (at first of no
// owner too), so every road off the sheet but its Close left a slot that was no project.
TEST_F(OwnIdeaSheet, TheSheetHoldsNoSlotTillItIsFinished) {
    BuyTemplate();
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], -1);
    EXPECT_EQ(Slot(1).ProjectIdx, 0);
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 0);
    Click(10);
    const ProjectRec p = Slot(1);
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], 0);
    EXPECT_EQ(p.ProjectIdx, 1);
    EXPECT_EQ(p.OwnerStudio, kBuyer);
    EXPECT_EQ(p.Status, 1);
}

// Closing the sheet leaves the slots free and counts nothing, so buying the template again
// takes the same slot.
TEST_F(OwnIdeaSheet, CloseGivesTheSlotBack) {
    BuyTemplate();
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], -1);
    Click(12);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_EQ(Players[kBuyer].SlotFlags[1], -1);
    EXPECT_EQ(Slot(1).ProjectIdx, 0);
    EXPECT_EQ(Players[kBuyer].SlotsInUse, 0);
    EXPECT_TRUE(postings.empty());
    EXPECT_TRUE(SrcAmtLabel.Visible);
    EXPECT_EQ(ItemText(ScreenItems[50].Caption1), "development sheet");

    Choose(1);
    StartProjectFromSource();
    Click(10);
    EXPECT_EQ(Slot(1).ProjectIdx, 1);
    EXPECT_EQ(Players[kBuyer].SlotFlags[2], -1);
}

// Fault: after the template's sheet was closed with another database chosen on it, the idea the
// player goes on with no longer matched the stored template, and the price label bought nothing,
// without a word, until the row was chosen again.
TEST_F(OwnIdeaSheet, ThePriceLabelOpensTheTemplateAgainAfterItsSheetClosed) {
    BuyTemplate();
    WriteDatabase("Ideas.sdb", 3000);
    Hooks.ShowFileForm = [] { WorkText = "Ideas.sdb"; };
    Click(5);
    Click(12);
    ASSERT_EQ(ActivePanel, 0);
    ASSERT_EQ(Players[kBuyer].SlotFlags[1], -1);
    ShowSheet();
    ASSERT_TRUE(SrcAmtLabel.Visible);
    ReleaseSourcePriceLabel();
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(ItemText(ScreenItems[12].Caption1), T(325)) << "the sheet is up again";
    EXPECT_TRUE(postings.empty());
}

// The template makes a new idea and stays on the list: developing it takes no row away, and the
// list's counts stay with the rows (they fell by one, as if the template had left).
TEST_F(OwnIdeaSheet, DevelopingTheTemplateLeavesTheListAndItsCounts) {
    for (const int button : {8, 10}) {  // Yes (the idea saved) and No
        SCOPED_TRACE(button);
        WriteDatabase("MyDB03.sdb", 1000);
        WriteOwnIdeas({"Kites"});
        FillOwnIdeasAndClick(1, 1);
        ASSERT_EQ(SrcGenreLabel.Caption, GenreCountText(0, 2));
        StartProjectFromSource();
        CurProject.Title = "The Lighthouse";
        CurProject.Storyline = "A keeper and a storm.";
        Click(button);
        ASSERT_EQ(ActivePanel, 0);
        EXPECT_EQ(SrcList.ItemData.size(), 2u);
        EXPECT_EQ(SourceListCount, 2);
        EXPECT_EQ(SourceGenreTally[0], 2);
        EXPECT_EQ(SrcGenreLabel.Caption, GenreCountText(0, 2));
    }
}

// Fault: buying the template counted the month's project (and the One-For-One allowances)
// before the sheet opened, and Close left the counts raised.
TEST_F(OwnIdeaSheet, TheMonthCountsTheProjectWhenTheSheetIsFinished) {
    struct Case {
        const char* name;
        int item;   // the sheet's button
        int count;  // the month's projects afterwards, and every studio's extra allowance
    };
    for (const Case& c : {Case{"Close", 12, 0}, Case{"No", 10, 1}}) {
        SCOPED_TRACE(c.name);
        CurGame.MonthProjectCount = 0;
        CurGame.StudioAIMode = 3;  // One-For-One
        for (int s = 1; s <= 10; ++s) Players[s].SourceBuysLeft = 2;
        BuyTemplate();
        EXPECT_EQ(CurGame.MonthProjectCount, 0) << "nothing counted while the sheet is open";
        Click(c.item);
        EXPECT_EQ(CurGame.MonthProjectCount, c.count);
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].SourceBuysLeft, 2 + c.count) << s;
    }
}

TEST_F(OwnIdeaSheet, TheIdeaGoesAfterTheLastWholeRecord) {
    const std::vector<std::tuple<std::size_t, int, long long>> cases = {
        {0, 1, 1000}, {1000, 2, 2000}, {3000, 4, 4000}, {2400, 3, 3000}};
    for (const auto& [bytes, record, size] : cases) {
        SCOPED_TRACE(bytes);
        WriteDatabase("MyDB03.sdb", bytes);
        helps.clear();
        helpChoices.clear();
        CurProject.Title = "The Lighthouse";
        CurProject.Storyline = "A keeper and a storm.";
        int saved = 0;
        SaveOwnIdea(saved);
        EXPECT_EQ(saved, -1);
        EXPECT_EQ(helpChoices, (std::vector<int>{record}));
        EXPECT_EQ(DatabaseSize("MyDB03.sdb"), size);
    }
}

TEST_F(OwnIdeaSheet, TheDefaultTitleAndStoryline) {
    WriteDatabase("MyDB03.sdb", 1000);
    struct Case {
        const char* title;
        const char* storyline;
        int answer;
        int saved;
        std::vector<int> helps;
    };
    const std::vector<Case> cases = {
        {"  t305 ", "A keeper.", 0, 0, {13}},        // capitals and blanks do not matter
        {"The Lighthouse", " T306", 1, 0, {16}},      // the player writes a storyline first
        {"The Lighthouse", "t306", 0, -1, {16, 14}},  // saved as it stands
        {"T305", "T306", 0, 0, {13, 16}},
    };
    long long size = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title + std::string("/") + c.storyline);
        helps.clear();
        CurProject.Title = c.title;
        CurProject.Storyline = c.storyline;
        storylineAnswer = c.answer;
        UserChoice = 0;
        int saved = 7;
        SaveOwnIdea(saved);
        EXPECT_EQ(saved, c.saved);
        EXPECT_EQ(helps, c.helps);
        if (saved == -1) size += 1000;
        EXPECT_EQ(DatabaseSize("MyDB03.sdb"), size);
    }
}

// The database name comes from the game record and saved games: a name that leads out of the
// own-idea folder is refused with a message and nothing is written.
TEST_F(OwnIdeaSheet, ADatabaseNameOutsideItsFolderIsRefused) {
    CurGame.OwnIdeaDBFiles[kBuyer] = "..\\MstFiles\\gamedict.dat";
    const long long before = FileSize("MstFiles/gamedict.dat");
    CurProject.Title = "The Lighthouse";
    CurProject.Storyline = "A keeper and a storm.";
    ExpectMessage();
    int saved = 7;
    SaveOwnIdea(saved);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(FileSize("MstFiles/gamedict.dat"), before);

    EXPECT_FALSE(CheckOwnIdeaDatabase(kBuyer));
    EXPECT_EQ(TrimBlanks(CurGame.OwnIdeaDBFiles[kBuyer].str()), "");
    EXPECT_EQ(FileSize("MstFiles/gamedict.dat"), before);
}

TEST_F(OwnIdeaSheet, OnlyWholeRecordsPassTheDatabaseTest) {
    for (const auto& [bytes, whole] : {std::pair{0, true}, {3000, true}, {2400, false}}) {
        SCOPED_TRACE(bytes);
        CurGame.OwnIdeaDBFiles[kBuyer] = "Ideas.sdb";
        WriteDatabase("Ideas.sdb", static_cast<std::size_t>(bytes));
        if (!whole) ExpectMessage(AnsNo);
        EXPECT_EQ(CheckOwnIdeaDatabase(kBuyer), whole);
        EXPECT_EQ(TrimBlanks(CurGame.OwnIdeaDBFiles[kBuyer].str()), whole ? "Ideas.sdb" : "");
        EXPECT_EQ(DatabaseSize("Ideas.sdb"), bytes);  // No keeps the file
    }
    const auto& shown = ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].text.find("2,400"), std::string::npos);
    EXPECT_NE(shown[0].text.find("2,000"), std::string::npos);

    ExpectMessage(AnsYes);  // Yes deletes it
    ExpectMessage();        // and says so
    CurGame.OwnIdeaDBFiles[kBuyer] = "Ideas.sdb";
    EXPECT_FALSE(CheckOwnIdeaDatabase(kBuyer));
    EXPECT_EQ(DatabaseSize("Ideas.sdb"), -1);
}

TEST_F(OwnIdeaSheet, EveryClickRebuildsTheStoryTables) {
    BuyTemplate();
    Hooks.BuildPopUpPanel = [] {};
    CurProject.Genre = 21;
    CurProject.StoryLevels[3] = 4;
    for (int k = 1; k <= kStoryAttributes; ++k) {
        CurProject.AttrDraft1[k] = 5;
        CurProject.AttrDraft2[k] = 6;
        CurProject.AttrDraft3[k] = 7;
        CurProject.AttrSource[k] = 99;
    }
    ProjectRec expected = CurProject;
    FillStoryValuesFromProject(expected);
    for (int item : {3, 4}) {
        SCOPED_TRACE(item);
        Click(item);
        for (int k = 1; k <= kStoryAttributes; ++k) {
            EXPECT_EQ(CurProject.AttrDraft1[k], 0);
            EXPECT_EQ(CurProject.AttrDraft2[k], 0);
            EXPECT_EQ(CurProject.AttrDraft3[k], 0);
            EXPECT_EQ(CurProject.AttrSource[k], expected.AttrSource[k]) << k;
        }
    }
}

}  // namespace
}  // namespace velmora
