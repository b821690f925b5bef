// The sources screen: the background page chosen from the master database, the refusal of a
// studio with 30 projects, the list's row texts in the four column orders, and the fills of a
// market kind, the turnaround list and the own ideas with their counts, labels and first row.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_files.h"
#include "gfx/main_window_boxes.h"
#include "gfx/window_labels.h"
#include "platform/files.h"
#include "platform/random.h"
#include "sources/source_background.h"
#include "sources/source_list.h"
#include "support/test_support.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using namespace test;

// A page of `fill` characters, 2,160 long.
std::string Page(const std::string& text) {
    std::string page = text;
    // Pads short text with blanks and cuts longer text, so a page always fills exactly one record.
    page.resize(kSourceBGRecLen, ' ');
    return page;
}

// Each case writes the page file byte for byte, scripts the one random draw and compares the page
// returned. Only whole records count: 4,000 bytes hold one record of 2,160 and a rest of 1,840, so
// even a draw of 0.99 must stay on the first. With three records a draw of 0.5 lands at 1.5,
// inside the second. The blanks that pad a page are not part of the result.
TEST(SourceBackground, ThePageComesFromOneDrawOverTheWholeRecords) {
    struct Case {
        const char* name;
        bool present;
        std::string bytes;
        float draw;
        std::string page;
    };
    const std::vector<Case> cases = {
        // name, file present, bytes, draw, page shown
        {"one record", true, Page("ONLY PAGE"), 0.99f, "ONLY PAGE"},
        {"4,000 bytes count one record", true, Page("FIRST") + std::string(1840, 'x'), 0.99f,
         "FIRST"},
        {"three records, the middle draw", true, Page("ONE") + Page("TWO  ") + Page("THREE"), 0.5f,
         "TWO"},
        {"a blank page", true, Page(""), 0.3f, ""},
        {"a missing file", false, "", 0.7f, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeWorkingFolder();
        // Removed first so that the missing-file case starts without one, whatever the working
        // folder was set up with.
        std::filesystem::remove(DataDir() / "MstFiles" / "SourceBG.sbg");
        if (c.present) WriteDataFile("MstFiles/SourceBG.sbg", c.bytes);
        ScriptRandomDraws({c.draw});
        const long long before = RandomDrawCount();
        EXPECT_EQ(PickSourceBackgroundPage(), c.page);
        // One draw is used even when there is no page to choose from, so the random numbers that
        // follow do not depend on the file.
        EXPECT_EQ(RandomDrawCount() - before, 1);
        // A missing master database is created empty.
        EXPECT_EQ(FileSize("MstFiles/SourceBG.sbg"), static_cast<long long>(c.bytes.size()));
        // File number 1 may be in use by something else; it just must not still be the page file.
        // The record length is asked for only when the file is open.
        EXPECT_FALSE(IsFileOpen(1) && RecordLength(1) == kSourceBGRecLen);
    }
}

TEST(SourceBackground, PagesAreWrittenLeftAlignedPaddedOrCut) {
    MakeWorkingFolder();
    const int f = FreeFile();
    OpenRandomFile(f, "\\MstFiles\\Pages.sbg", kSourceBGRecLen);
    WriteSourceBGPage(f, 1, "INT. HOUSE\r\nA line.   ");
    // 340 characters too long. The size check below proves that the excess is cut and does not
    // spill into a third record.
    WriteSourceBGPage(f, 2, std::string(2500, 'z'));
    CloseFile(f);
    // The raw bytes are read after the close, when both records are completely written.
    const std::string bytes = ReadNativeFile(DataDir() / "MstFiles" / "Pages.sbg");
    ASSERT_EQ(bytes.size(), 2u * kSourceBGRecLen);
    EXPECT_EQ(bytes.substr(0, kSourceBGRecLen), Page("INT. HOUSE\r\nA line."));
    EXPECT_EQ(bytes.substr(kSourceBGRecLen), std::string(kSourceBGRecLen, 'z'));
}

// Gives each test a working folder, a small dictionary and studio 1 as a person's studio. The two
// hooks are replaced by recorders, so a fill's help messages and its click on the first row are
// noted and can be compared without a source sheet being loaded.
class SourceScreen : public ::testing::Test {
  protected:
    void SetUp() override {
        MakeWorkingFolder();
        // Entries 507 to 509 are the rating words from 1 up, so a rating of 3 reads "Good".
        OpenTestGameDict({{461, "$"}, {507, "Poor"}, {508, "Fair"}, {509, "Good"}});
        LoadLabelArrays();
        CurPlayer = 1;
        CurGame.HumanFlags[1] = Flag::True;
        // 35 characters long, so that the cut to 20 shows in the turnaround rows.
        Players[3].StudioName = "Bluebird Pictures International Ltd";
        Hooks.ShowAsstHelp = [this](int n) { help.push_back(n); };
        Hooks.ClickSourceListRow = [this](int row, long long data) {
            clicks.emplace_back(row, data);
        };
    }

    static SourceRec Source(const char* title, int genre, long long price, int rating) {
        SourceRec s;
        s.Title = title;
        s.Genre = genre;
        s.Price = Money(price);
        s.Rating = rating;
        return s;
    }

    // Writes market source `s` into slot `slot` of kind `kind`'s block, on offer or not.
    static void PutMarket(int kind, int slot, SourceRec s, bool onOffer) {
        // Slots count from 1: in a block starting at 401, slot 2 is record 402. The block's first
        // record must be set before this is called.
        const int n = CurGame.SourcePoolFirst[kind] + slot - 1;
        s.GameDbIndex = n;
        // The record is written from the global CurSource, so whatever it held before is lost.
        CurSource = s;
        WriteGameSourceRec(n);
        AgentSystem.PoolSlotTaken(kind, slot) = onOffer ? Flag::True : Flag::False;
    }

    std::vector<int> help;
    std::vector<std::pair<int, long long>> clicks;
};

// The refusal comes before anything is reset, which the filter of 7 and the hidden label prove by
// staying as they were. A person is told with help 39; a computer studio is refused silently.
TEST_F(SourceScreen, AStudioWithThirtyProjectsGetsNoSourceScreen) {
    for (const bool human : {true, false}) {
        SCOPED_TRACE(human ? "person" : "computer");
        help.clear();
        CurGame.HumanFlags[1] = human ? Flag::True : Flag::False;
        Players[1].SlotsInUse = 30;
        SourceGenreFilter = 7;
        SrcTypeLabel.Visible = false;
        ShowSourceBackground();
        EXPECT_EQ(help, human ? std::vector<int>{39} : std::vector<int>{});
        EXPECT_EQ(SourceGenreFilter, 7);
        EXPECT_FALSE(SrcTypeLabel.Visible);
    }
}

TEST_F(SourceScreen, OpeningClearsTheSourceFilterAndSheetNumber) {
    WriteDataFile("MstFiles/SourceBG.sbg", Page("EXT. FAIR - DUSK"));
    // One below the limit of 30, so the screen still opens.
    Players[1].SlotsInUse = 29;
    // The title, filter, sheet number and visible list are leftovers of an earlier visit, set so
    // that each reset can be seen.
    CurSource.Title = "Left over";
    SourceGenreFilter = 12;
    SheetSourceNo = 44;
    SrcList.Visible = true;
    ShowSourceBackground();
    EXPECT_EQ(CurSource.Title.str(), SourceRec{}.Title.str());
    EXPECT_EQ(SourceGenreFilter, 0);
    EXPECT_EQ(SheetSourceNo, 0);
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_TRUE(SrcTypeLabel.Visible);
    EXPECT_TRUE(help.empty());
}

// The columns have fixed widths: title 26, genre 25, rating 9, price 12 and type 10, with gaps of
// 5 between them. The order moves one column to the front and leaves the others in their usual
// sequence; the type stays last.
TEST_F(SourceScreen, RowTextsFollowTheColumnOrder) {
    SourceRec s = Source("Night Shift", 1, 2500000, 3);
    s.StoryType = 2;
    std::string genre;
    GenreText(1, genre);
    genre.resize(25, ' ');
    const std::string title = std::string("Night Shift") + std::string(15, ' ');
    // The dollar sign stands at the left and the amount is right-aligned in the 11 places after
    // it.
    const std::string price = "$  2,500,000";
    const std::string rating = "Good     ";
    const std::string anim = "Animation ";
    const std::string gap(5, ' ');
    struct Case {
        int order;
        std::string row;
    };
    const std::vector<Case> cases = {
        {0, title + gap + genre + gap + rating + gap + price + gap + anim},
        {1, price + gap + title + gap + genre + gap + rating + gap + anim},
        {2, rating + gap + title + gap + genre + gap + price + gap + anim},
        {3, genre + gap + title + gap + rating + gap + price + gap + anim},
        {4, ""},
    };
    // Orders run from 0 to 3; one outside that range gives an empty row.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.order);
        EXPECT_EQ(SourceListRowText(s, c.order, false), c.row);
    }
    // An own idea shows no price or rating.
    EXPECT_EQ(SourceListRowText(s, 0, true), title + gap + genre + gap + std::string(9, ' ') + gap +
                                                 std::string(12, ' ') + gap + anim);
    // A source in turnaround shows its asking price and the seller's name cut to 20.
    s.MarketState = 3;
    // The asking price takes the place of the source's own price of $2,500,000 in the row.
    s.MarketAmount = Money(500000);
    EXPECT_EQ(SourceListRowText(s, 1, false).substr(0, 12), "$    500,000");
    // The last 21 characters are a blank and the cut name. The own-idea form of the row has the
    // same length, 123, so the part compared starts at 102.
    EXPECT_EQ(SourceListRowText(s, 1, false).substr(SourceListRowText(s, 1, true).size() - 21),
              " Bluebird Pictures In");
    // The seller's own list shows what taking its project back costs: nothing.
    CurPlayer = 3;
    EXPECT_EQ(SourceListRowText(s, 1, false).substr(0, 12), "$          0");
    // A seller byte beyond the ten studios names nobody.
    s.MarketState = 200;
    // The sum is the row without a seller, 102 characters: no name is added at the end.
    EXPECT_EQ(SourceListRowText(s, 1, false).size(), 12u + 5 + 26 + 5 + 25 + 5 + 9 + 5 + 10);
}

// Fills kind 4 from a block of five slots, three of them on offer, first without a genre filter
// and then with one. The records are written out of price order, so the expected record numbers
// prove the sorting as well as the selection.
TEST_F(SourceScreen, AMarketKindListsItsSourcesOnOfferInPriceOrder) {
    OpenGameSourceFile();
    CurGame.SourcePoolFirst[4] = 401;
    CurGame.SourcePoolLast[4] = 405;
    Players[1].ListPositions[2] = 1;  // the price first
    PutMarket(4, 1, Source("Dear Old Town", 9, 2500000, 2), true);
    PutMarket(4, 2, Source("Gone By Noon", 3, 500000, 1), true);
    // The cheapest of all, so it would head the list if the fill ignored that it is not on offer.
    PutMarket(4, 3, Source("Taken Already", 3, 100000, 1), false);
    PutMarket(4, 4, Source("Late Train", 9, 12000000, 3), true);
    ModeCode = 4;
    FillSourceList(4);

    ASSERT_EQ(SrcList.Items.size(), 3u);
    // Right-aligned prices sort correctly even as text, because a blank comes before a digit:
    // $500,000, then $2,500,000, then $12,000,000.
    EXPECT_NE(SrcList.Items[0].find("Gone By Noon"), std::string::npos);
    EXPECT_NE(SrcList.Items[1].find("Dear Old Town"), std::string::npos);
    EXPECT_NE(SrcList.Items[2].find("Late Train"), std::string::npos);
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{402, 401, 404}));
    EXPECT_EQ(SourceListCount, 3);
    // Entry 0 counts all genres together and the others one genre each. The source not on offer is
    // missing from both, so genre 3 has 1 and not 2.
    EXPECT_EQ(SourceGenreTally[0], 3);
    EXPECT_EQ(SourceGenreTally[9], 2);
    EXPECT_EQ(SourceGenreTally[3], 1);
    std::string all;
    GenreText(0, all);
    EXPECT_EQ(SrcGenreLabel.Caption, all + " [3]");
    EXPECT_TRUE(SrcList.Visible && SrcGenreLabel.Visible && SrcSortByLabel.Visible);
    EXPECT_EQ(SrcList.Top, 64);
    EXPECT_EQ(SrcList.Height, 172);
    // The first row is chosen at once, as a click would.
    EXPECT_EQ(clicks, (std::vector<std::pair<int, long long>>{{0, 402}}));
    EXPECT_EQ(SrcList.ListIndex, 0);
    EXPECT_EQ(ScreenLayout.ClicksBlocked, -1);

    // A genre filter lists only that genre and keeps the counts and label of the last
    // unfiltered fill.
    clicks.clear();
    // Records 401 and 404 are of genre 9; 402, first until now, drops out, so the click must go to
    // 401.
    SourceGenreFilter = 9;
    // Set by hand so that a fill that rewrote the label would be noticed.
    SrcGenreLabel.Caption = "Mystery [2]";
    FillSourceList(4);
    EXPECT_EQ(SrcList.Items.size(), 2u);
    EXPECT_EQ(SourceListCount, 3);
    EXPECT_EQ(SourceGenreTally[0], 3);
    EXPECT_EQ(SourceGenreTally[3], 1);
    EXPECT_EQ(SrcGenreLabel.Caption, "Mystery [2]");
    EXPECT_EQ(clicks, (std::vector<std::pair<int, long long>>{{0, 401}}));
}

// Runs three fills that differ from a plain market list: turnaround, which goes by the seller, own
// ideas, which come from the studio's own file, and a market kind with nothing to show. They share
// one folder and run in this order, so the help list must still be empty before the last one.
TEST_F(SourceScreen, TurnaroundOwnIdeasAndAnEmptyKind) {
    OpenGameSourceFile();
    // Turnaround: only entries with a seller are listed, by their own record number.
    SourceRec sold = Source("Second Chances", 2, 4000000, 2);
    sold.MarketState = 3;
    sold.MarketAmount = Money(1500000);
    sold.SourceIdx = kTurnaroundFirstRecord + 4;
    CurSource = sold;
    WriteGameSourceRec(kTurnaroundFirstRecord + 4);
    // Has a price but no seller, which is what keeps it off the list.
    SourceRec unsold = Source("Never Sold", 2, 4000000, 2);
    unsold.SourceIdx = kTurnaroundFirstRecord + 5;
    CurSource = unsold;
    WriteGameSourceRec(kTurnaroundFirstRecord + 5);
    FillSourceList(kTurnaroundMode);
    ASSERT_EQ(SrcList.Items.size(), 1u);
    EXPECT_EQ(SrcList.ItemData[0], kTurnaroundFirstRecord + 4);
    // The asking price is shown, not the $4,000,000 the record carries as its price.
    EXPECT_NE(SrcList.Items[0].find("$  1,500,000"), std::string::npos);
    EXPECT_NE(SrcList.Items[0].find(" Bluebird Pictures In"), std::string::npos);

    // Own ideas: the used idea is left out; the clicks on the screen stay open.
    const int f = FreeFile();
    OpenRandomFile(f, "\\SavedGames\\SG000\\MyDB01.sdb", kSourceRecLen);
    CurGame.PlayerSourceFileNo[1] = f;
    CurGame.PlayerSourceCount[1] = 3;
    const char* titles[] = {"* * My New Idea * *", "Used Idea", "Fresh Idea"};
    for (int n = 1; n <= 3; ++n) {
        SourceRec idea = Source(titles[n - 1], 5, 0, 0);
        // An idea that is not available has been used already.
        idea.Available = n == 2 ? Flag::False : Flag::True;
        PutRecord(f, n, idea);
    }
    clicks.clear();
    FillSourceList(kOwnIdeaKind);
    ASSERT_EQ(SrcList.Items.size(), 2u);
    // The row data are record numbers in the ideas file, so leaving out idea 2 makes a gap: the
    // second row is record 3.
    EXPECT_EQ(SrcList.ItemData, (std::vector<long long>{1, 3}));
    EXPECT_EQ(SrcList.Items[1].find('$'), std::string::npos);
    EXPECT_EQ(ScreenLayout.ClicksBlocked, 0);
    EXPECT_TRUE(help.empty());

    // A kind with nothing on offer hides the labels and brings up help 20.
    CurGame.SourcePoolFirst[6] = 501;
    // Twenty slots, none of them marked as on offer.
    CurGame.SourcePoolLast[6] = 520;
    // Made visible first, so that the check below proves the fill hides it.
    SrcAmtLabel.Visible = true;
    FillSourceList(6);
    EXPECT_TRUE(SrcList.Items.empty());
    EXPECT_FALSE(SrcList.Visible || SrcGenreLabel.Visible || SrcSortByLabel.Visible ||
                 SrcAmtLabel.Visible);
    // Help 20 comes up exactly once, and it is the first help of the whole test.
    EXPECT_EQ(help, std::vector<int>{20});
}

}  // namespace
}  // namespace velmora
