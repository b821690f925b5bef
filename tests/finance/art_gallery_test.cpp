// The art gallery: the page's states and action item, buying, selling, offers refused and
// accepted with the former owner paid, the offer panel opening and closing, and the order in
// which a work's picture is looked for.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_fixture.h"
#include "finance/art_gallery.h"
#include "finance/ledger.h"
#include "finance/wealth_pages.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "platform/message_box.h"
#include "setup/default_records.h"
#include "support/money_print.h"
#include "support/test_support.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/tab_router.h"

namespace velmora {
namespace {

// Drives the art gallery by setting CurItem and calling its action directly, then reads the
// outcome from the shared globals: ScreenItems, WealthTable, Players and the ledger postings. On
// the page, items 1 to 25 are works, 26 to 29 choose the page, 30 is the cash account, 31 the
// action and 32 the price paid. ScratchInt holds the selected work and UserChoice the page. While
// ActivePanel is 1 the low item numbers belong to the offer panel instead, so the same click means
// something else. The fixture opens a fresh news world and default gallery for each test.
constexpr int kOwner = 3;  // the news world's studio
constexpr int kRival = 2;
// Four distinct values, so a check on an item's colour also tells which style colour was used. The
// array counts from 0 and StyleColors from 1, hence the "- 1" wherever it is indexed.
const Colour kColours[] = {RGB(1, 1, 1), RGB(2, 2, 2), RGB(3, 3, 3), RGB(4, 4, 4)};

// The defaulted equality lets whole vectors be compared, which checks the order of the postings as
// well as their contents.
struct Posting {
    int category;
    int studio;
    Money amount;
    bool operator==(const Posting&) const = default;
};

struct ArtGallery : test::ScreenFixture {
    std::unique_ptr<PictureBox> mb1 = std::make_unique<PictureBox>("mb1", 10, 10);
    std::vector<Posting> postings;

    void SetUp() override {
        test::ScreenFixture::SetUp();
        // The hook holds a plain pointer while the fixture owns the box; the offer tests read the
        // panel's place and visibility from it.
        Hooks.mb[1] = mb1.get();
        test::MakeSpriteSheet();
        test::OpenNewsWorld();
        ScrWidth = 1024;
        for (int s : {kOwner, kRival}) {
            PlayerRec& p = Players[s];
            p.StyleFontName = Players[1].StyleFontName.str();
            p.StyleFontSize = Players[1].StyleFontSize;
            for (int c = 1; c <= 4; ++c) p.StyleColors[c] = kColours[c - 1];
        }
        Players[kRival].FirstName = "Bo";
        Players[kRival].LastName = "Grant";
        CurGame.HumanFlags[kOwner] = Flag::True;
        SetDefaultArtGallery();
        CurScreen = 15;
        CurPage = 4;
        // Zero stands for no work selected; the first drawing turns it into work 1.
        ScratchInt = 0;
        UserChoice = 1;
        // Postings are collected in the order they arrive, so a test can check who was booked
        // first.
        LedgerPostingRecorder = [this](int c, int s, Money a) { postings.push_back({c, s, a}); };
    }
    static PlayerRec& Owner() { return Players[kOwner]; }
    static std::string Caption(int k) { return ScreenItems[k].Caption1.trimmed(); }
    static std::string Caption2(int k) { return ScreenItems[k].Caption2.trimmed(); }
    static std::string Value(int k) { return ScreenItems[k].ValueText.trimmed(); }
    // Bypasses any mouse handling, so an item marked inactive still reaches the action. That is
    // how the refused cases show that the action itself declines.
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ArtGalleryAction();
    }
    // A negative file length counts as no items; otherwise the division gives the number of whole
    // records.
    static long long ItemsWritten() {
        const long long len = test::NewsFileLength(NewsFile::Headlines);
        return len < 0 ? 0 : len / kNewsRecLen;
    }
    // Work n owned by a studio that paid for it, as a purchase would leave it.
    static void Own(int n, int studio, long long paid) {
        // Owner, price paid and the studio's count change together. No cash moves and nothing is
        // posted, so a test's postings still start out empty.
        WealthTable.Owner[n] = studio;
        WealthTable.PurchasePaid[n] = Money(paid);
        Players[studio].ArtworksOwned += Money(1);
    }
};

TEST_F(ArtGallery, ANewGameShowsPageOneWithWorkOneSelected) {
    DrawArtGallery();
    EXPECT_EQ(ScratchInt, 1);
    EXPECT_EQ(Caption(1), test::T(890) + " #001");
    EXPECT_EQ(ScreenItems[1].Caption1Align, 2);
    EXPECT_EQ(Caption2(1), "Hoity-Toity Art Gallery");
    EXPECT_EQ(ScreenItems[1].Caption2Colour, kColours[2]);
    EXPECT_EQ(Value(1), "$5,000,000");
    EXPECT_EQ(ScreenItems[1].ValueAlign, 1);
    // Sprite 26 marks the selected work or page, 23 an ordinary button.
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 26);
    // Default prices rise by $5,000,000 a work: work 10 costs $50,000,000, work 25 $125,000,000
    // and work 100 $500,000,000.
    EXPECT_EQ(Value(25), "$125,000,000");
    EXPECT_EQ(ScreenItems[25].Sprite1Type, 23);
    for (int page = 1; page <= 4; ++page) {
        EXPECT_EQ(Caption(25 + page), "Page");
        EXPECT_EQ(Value(25 + page), std::to_string(page));
        EXPECT_EQ(ScreenItems[25 + page].Sprite1Type, page == 1 ? 26 : 23);
    }
    EXPECT_EQ(Caption(30), "Personal Cash Account");
    EXPECT_EQ(Caption(31), "Purchase This Artwork");
    EXPECT_EQ(Caption(32), "");
    EXPECT_EQ(ScreenLayout.ColumnCount, 6);
    EXPECT_EQ(ScreenLayout.ColRight[1], 555);  // 5 + 0.5372 x 1024

    // Each page holds 25 works, so item 25 of page 4 is work 3 x 25 + 25 = 100.
    Click(29);  // page 4 ends with the masterpiece
    EXPECT_EQ(UserChoice, 4);
    EXPECT_EQ(Caption(25), "The Velmora Masterpiece");
    EXPECT_EQ(Value(25), "$500,000,000");
}

TEST_F(ArtGallery, ChoosingTheTabSelectsNoWorkAndPageOne) {
    // The router reaches the page through this hook, so the real drawing is put there.
    Hooks.DrawArtGallery = DrawArtGallery;
    // A leftover work and page, both away from 1, so that the reset by the router shows.
    ScratchInt = 57;
    UserChoice = 3;
    RouteSubMenuChoiceTable();
    EXPECT_EQ(UserChoice, 1);
    EXPECT_EQ(ScratchInt, 1);
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 26);
}

TEST_F(ArtGallery, TheActionItemByOwnerCashAndBuyer) {
    // Work 10 costs $50,000,000. Cash equal to the price is enough, and one dollar less gives "Not
    // Enough Cash". Selling one's own work needs no cash, while a work without a buyer is blocked
    // for its owner and for a bidder even with $60,000,000 at hand.
    const struct {
        const char* row;
        int owner;
        long long cash;
        bool noBuyer;
        const char* caption;
        int captionColour;  // style colour 1-4
        const char* value;
        int button;
        const char* ownerShown;
        int ownerColour;
    } cases[] = {
        {"the gallery's", 0, 60000000, false, "Purchase This Artwork", 1, "$50,000,000", 23,
         "Hoity-Toity Art Gallery", 3},
        {"cash equal to the price", 0, 50000000, false, "Purchase This Artwork", 1,
         "$50,000,000", 23, "Hoity-Toity Art Gallery", 3},
        {"one dollar short", 0, 49999999, false, "Purchase This Artwork", 1, "Not Enough Cash",
         -1, "Hoity-Toity Art Gallery", 3},
        {"own, without cash", kOwner, 0, false, "Sell This Artwork", 4, "$50,000,000", 23,
         "Ada Lovell", 4},
        {"another studio's", kRival, 60000000, false, "Make An Offer", 2, "$50,000,000", 23,
         "Bo Grant", 2},
        {"another's, short", kRival, 1000000, false, "Make An Offer", 2, "Not Enough Cash", -1,
         "Bo Grant", 2},
        {"own, no buyer", kOwner, 60000000, true, "Sell This Artwork", 4, "No Buyer", -1,
         "Ada Lovell", 4},
        {"another's, no buyer", kRival, 60000000, true, "Make An Offer", 2, "No Buyer", -1,
         "Bo Grant", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // Restores the gallery for each row, so an owner set by the row before does not carry
        // over.
        SetDefaultArtGallery();
        if (c.owner != 0) Own(10, c.owner, 45000000);
        WealthTable.NoBuyer[10] = c.noBuyer ? Flag::True : Flag::False;
        Owner().PersonalCash = Money(c.cash);
        ScratchInt = 10;
        DrawArtGallery();
        EXPECT_EQ(Caption(31), c.caption);
        EXPECT_EQ(ScreenItems[31].Caption1Colour, kColours[c.captionColour - 1]);
        EXPECT_EQ(Value(31), c.value);
        EXPECT_EQ(ScreenItems[31].Sprite1Type, c.button);
        // A row without a button expects the item to be marked inactive too, with -1 as the true
        // value.
        EXPECT_EQ(ScreenItems[31].Inactive, c.button < 0 ? -1 : 0);
        EXPECT_EQ(Caption2(10), c.ownerShown);
        EXPECT_EQ(ScreenItems[10].Caption2Colour, kColours[c.ownerColour - 1]);
        EXPECT_EQ(Caption(32), c.owner == kOwner ? "Purchase Price" : "");
        if (c.owner == kOwner) {
            EXPECT_EQ(Value(32), "$45,000,000");
        }
        // A refused action changes nothing, whoever clicks it.
        if (c.button < 0) {
            // A copy by value, so the comparison after the click is with the state before it.
            const ArtGalleryRec before = WealthTable;
            Click(31);
            EXPECT_EQ(WealthTable.Owner[10], before.Owner[10]);
            EXPECT_TRUE(postings.empty());
            EXPECT_EQ(ActivePanel, 0);
        }
    }
}

TEST_F(ArtGallery, BuyingAndSellingWithTheGallery) {
    Owner().PersonalCash = Money(60000000);
    // On page 1 the item number equals the work number. The first click only selects; the purchase
    // comes with item 31.
    Click(10);
    EXPECT_EQ(ScratchInt, 10);
    Click(31);
    // 60,000,000 less the price of 50,000,000.
    EXPECT_EQ(Owner().PersonalCash, Money(10000000));
    EXPECT_EQ(Owner().ArtPurchase, Money(50000000));
    EXPECT_EQ(Owner().ArtworksOwned, Money(1));
    EXPECT_EQ(WealthTable.Owner[10], kOwner);
    EXPECT_EQ(WealthTable.PurchasePaid[10], Money(50000000));
    EXPECT_EQ(Caption(31), "Sell This Artwork");
    EXPECT_EQ(Value(32), "$50,000,000");
    // Stops here if nothing was written, as the next line reads record 1 from the disk.
    ASSERT_EQ(ItemsWritten(), 1);
    NewsRec bought = test::ItemOnDisk(NewsFile::Headlines, 1);
    EXPECT_EQ(bought.NewsType, 15);
    EXPECT_EQ(bought.Line6.trimmed(), test::T(890) + " #010");

    // The price has risen: the sale earns today's price, whatever was paid.
    WealthTable.Price[10] = Money(55000000);
    Click(31);
    // 10,000,000 left after the purchase plus today's 55,000,000; the 50,000,000 once paid plays
    // no part.
    EXPECT_EQ(Owner().PersonalCash, Money(65000000));
    EXPECT_EQ(Owner().TotalArtSales, Money(55000000));
    EXPECT_EQ(Owner().ArtworksOwned, Money(0));
    EXPECT_EQ(WealthTable.Owner[10], 0);
    EXPECT_EQ(WealthTable.PurchasePaid[10], Money());
    EXPECT_EQ(Caption(31), "Purchase This Artwork");
    ASSERT_EQ(ItemsWritten(), 2);
    EXPECT_EQ(test::ItemOnDisk(NewsFile::Headlines, 2).NewsType, 14);
    // The extra parentheses keep the commas of the braced list inside one macro argument.
    EXPECT_EQ((postings == std::vector<Posting>{{Ledger::ArtPurchase, kOwner, Money(50000000)},
                                                {Ledger::ArtSale, kOwner, Money(55000000)}}),
              true);
}

TEST_F(ArtGallery, ChangingThePageKeepsTheSelectedWork) {
    Owner().PersonalCash = Money(60000000);
    Click(7);
    Click(27);
    EXPECT_EQ(UserChoice, 2);
    EXPECT_EQ(ScratchInt, 7);
    // Work 7 stays selected but lies on page 1. Item 7 here is work 32, so no item of this page
    // may carry the selected sprite.
    for (int i = 1; i <= 25; ++i) EXPECT_EQ(ScreenItems[i].Sprite1Type, 23);
    EXPECT_EQ(Value(31), "$35,000,000");
    Click(3);  // work 28 of page 2
    EXPECT_EQ(ScratchInt, 28);
}

TEST_F(ArtGallery, CheckArtOfferWantsTwoAndAQuarterTimesThePrice) {
    const struct {
        long long price, offer;
        int accepted;
    } cases[] = {
        // price       offer        answer
        {40000000, 89000000, 0},
        {40000000, 90000000, -1},
        {40000000, 40000000, 0},
        {5000000, 11250000, -1},
        {5000000, 11249999, 0},
    };
    for (const auto& c : cases) {
        ScratchInt = 12;
        WealthTable.Price[12] = Money(c.price);
        WealthTable.Offer[12] = Money(c.offer);
        // Neither answer is 99, so a call that left the argument alone would fail the check.
        int accepted = 99;
        CheckArtOffer(accepted);
        EXPECT_EQ(accepted, c.accepted) << c.offer;
        EXPECT_EQ(WealthTable.MinimumOffer[12], Money(c.price) * 1.5);
    }
}

TEST_F(ArtGallery, AnOfferRefusedThenAcceptedPaysTheFormerOwner) {
    WealthTable.Price[8] = Money(40000000);
    Own(8, kRival, 30000000);
    Players[kRival].PersonalCash = Money(1000000);
    // Exactly the asking price, which is just enough for item 31 to open the panel.
    Owner().PersonalCash = Money(40000000);
    Click(8);
    Click(31);  // "Make An Offer" opens the panel
    EXPECT_EQ(ActivePanel, 1);
    // The panel reuses the item numbers from 1 up, so the gallery's items are kept in
    // SavedScreenItems until it closes.
    EXPECT_EQ(SavedScreenCount, kScreenItemCount);
    EXPECT_EQ(SavedScreenItems[31].Caption1.trimmed(), "Make An Offer");
    EXPECT_EQ(Caption(1), "What Is Your Offer?");
    EXPECT_EQ(Value(1), "$40,000,000");
    EXPECT_EQ(ScreenItems[1].Sprite1Type, 22);
    EXPECT_EQ(ScreenItems[1].MinAmount, Money(40000000));
    EXPECT_EQ(ScreenItems[1].MaxAmount, Money(1000000000));
    EXPECT_EQ(ScreenItems[1].AmountStep, Money(1000000));
    EXPECT_EQ(ScreenItems[1].AmountSource, 5);
    Money start;
    ASSERT_TRUE(LoadAmountSource(5, start));
    EXPECT_EQ(start, Money(40000000));  // the field starts from the offer
    EXPECT_EQ(Caption(2), "Make This Offer");
    EXPECT_EQ(Caption(4), test::T(325));
    EXPECT_EQ(ScreenItems[4].HelpNo, 115);
    EXPECT_EQ(mb1->Left(), 310);
    EXPECT_EQ(mb1->Width(), 376);
    EXPECT_EQ(mb1->Height(), 476);
    EXPECT_TRUE(mb1->Visible());

    // EditAmount stands in for a finished entry in the amount field; clicking item 1 takes it over
    // as the offer, and item 2 then submits it.
    EditAmount = Money(89000000);
    Click(1);
    EXPECT_EQ(WealthTable.Offer[8], Money(89000000));
    EXPECT_EQ(Value(1), "$89,000,000");
    Click(2);
    EXPECT_EQ(Value(2), "Offer Is Unacceptable");
    // A refusal leaves the panel open, so another offer can follow without selecting the work
    // again.
    EXPECT_EQ(ActivePanel, 1);
    EXPECT_EQ(WealthTable.Owner[8], kRival);
    // 1.5 x 40,000,000. The offer of 89,000,000 lies above this and was still refused, being under
    // 90,000,000.
    EXPECT_EQ(WealthTable.MinimumOffer[8], Money(60000000));
    EXPECT_TRUE(postings.empty());

    // Accepted beyond the buyer's cash: only the asking price was compared with it.
    EditAmount = Money(90000000);
    Click(1);
    Click(2);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_FALSE(mb1->Visible());
    EXPECT_EQ(WealthTable.Owner[8], kOwner);
    EXPECT_EQ(WealthTable.PurchasePaid[8], Money(90000000));
    EXPECT_EQ(Owner().PersonalCash, Money(-50000000));
    EXPECT_EQ(Owner().ArtworksOwned, Money(1));
    // Fault mended: the buyer's money reaches the former owner as an art sale.
    EXPECT_EQ(Players[kRival].PersonalCash, Money(91000000));
    EXPECT_EQ(Players[kRival].TotalArtSales, Money(90000000));
    EXPECT_EQ(Players[kRival].ArtworksOwned, Money(0));
    // Paying the former owner must leave the buyer as the current player.
    EXPECT_EQ(CurPlayer, kOwner);
    // The purchase is booked before the sale, each to its own studio and for the same amount.
    EXPECT_EQ((postings == std::vector<Posting>{{Ledger::ArtPurchase, kOwner, Money(90000000)},
                                                {Ledger::ArtSale, kRival, Money(90000000)}}),
              true);
    EXPECT_EQ(ItemsWritten(), 0);  // an offer between owners is not news
    EXPECT_EQ(Caption(31), "Sell This Artwork");
}

TEST_F(ArtGallery, ClosingTheOfferPanelBringsTheGalleryItemsBack) {
    Own(8, kRival, 30000000);
    Owner().PersonalCash = Money(60000000);
    Click(8);
    Click(31);
    ASSERT_EQ(ActivePanel, 1);
    Click(3);  // the empty item does nothing
    EXPECT_EQ(ActivePanel, 1);
    // Item 4 closes the panel without an offer: the saved items return, and neither owner nor
    // ledger changes.
    Click(4);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_FALSE(mb1->Visible());
    EXPECT_EQ(Caption(31), "Make An Offer");
    EXPECT_EQ(Caption(8), test::T(890) + " #008");
    EXPECT_EQ(WealthTable.Owner[8], kRival);
    EXPECT_TRUE(postings.empty());
}

// A small picture of one colour in the gallery folder.
void GalleryPicture(const std::string& name, QColor colour) {
    namespace fs = std::filesystem;
    const fs::path dir = test::DataDir() / "PicGallery";
    fs::create_directories(dir);
    QImage image(40, 40, QImage::Format_RGB32);
    image.fill(colour);
    // QImage picks the format from the file name's extension. A failed ASSERT leaves only this
    // helper, and the calling test runs on.
    ASSERT_TRUE(image.save(QString::fromStdString((dir / name).string())));
}

// The .jpg is preferred to the .bmp, and the number is padded to three digits, so Art070 does not
// serve work 7. Work 100 tries its own PictureFile first and falls back to Art100 when that file
// is absent or the name contains a path.
TEST_F(ArtGallery, WhereAWorksPictureIsLookedFor) {
    const struct {
        int work;
        std::vector<std::string> files;
        std::string pictureFile;  // work 100's own name
        std::string found;
    } cases[] = {
        {7, {"Art007.jpg", "Art007.bmp"}, "", "Art007.jpg"},
        {7, {"Art007.bmp"}, "", "Art007.bmp"},
        {7, {"Art070.jpg"}, "", ""},
        {100, {"Masterpiece.jpg", "Art100.jpg"}, "Masterpiece.jpg", "Masterpiece.jpg"},
        {100, {"Art100.jpg"}, "Masterpiece.jpg", "Art100.jpg"},
        {100, {"Art100.bmp"}, "..\\Masterpiece.jpg", "Art100.bmp"},  // not a plain name
    };
    for (const auto& c : cases) {
        // Empties the folder, so a file from an earlier row cannot be found by a later one.
        std::filesystem::remove_all(test::DataDir() / "PicGallery");
        for (const std::string& f : c.files) GalleryPicture(f, Qt::red);
        WealthTable.PictureFile[100] = c.pictureFile;
        const std::string path = ArtPicturePath(c.work);
        SCOPED_TRACE(c.found);
        if (c.found.empty()) {
            EXPECT_EQ(path, "");
        } else {
            EXPECT_EQ(path, DataPath + "\\PicGallery\\" + c.found);
        }
    }
    // A picture that is not found gives an empty path and no message to the player.
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(ArtGallery, ASelectedWorksPictureIsShownBesideTheList) {
    // A bitmap keeps the colour exactly, which the comparison of single points needs; JPEG
    // compression could shift it.
    GalleryPicture("Art007.bmp", QColor(10, 200, 30));
    Click(7);
    const int x = 560 + 20;  // 0.547 x 1024, inside the frame
    EXPECT_EQ(mb0->Point(x, 45 + 20), RGB(10, 200, 30));
    // Work 6 has no file, so selecting it must also clear away the picture of work 7.
    Click(6);  // no picture: nothing is drawn there
    EXPECT_NE(mb0->Point(x, 45 + 20), RGB(10, 200, 30));
}

}  // namespace
}  // namespace velmora
