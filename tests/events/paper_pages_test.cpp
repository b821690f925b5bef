// The trade paper's pages as drawn: the recorded text draws (text, box, font, size, style,
// alignment) of the ordinary page and of each special page, the text rules behind them, and
// that every fitted text ends up within its width.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/record_file.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "events/paper_pages.h"
#include "gfx/main_window_values.h"
#include "platform/files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// The expected boxes mostly give their right edge as an offset from this width, so kP - 8 is 392.
// The column boxes of the awards and cast pages are plain numbers that suit a width of 400, so
// look at them too before changing it.
constexpr int kP = 400;  // the paper's width in these tests
// DT_VCENTER takes effect only together with DT_SINGLELINE, and DT_NOPREFIX keeps an ampersand as
// a drawn character instead of an underline mark.
constexpr int kOneLine = DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX;
constexpr int kWrapped = DT_WORDBREAK | DT_NOPREFIX;
const std::string kCrLf = "\r\n";

// The pages read global records such as CurNews and Players, so a test fills those, calls Draw,
// and then reads the recorded calls in the order they were drawn. The global records outlive the
// fixture object. SetUp gives CurNews fresh values for each test, and a test that needs other
// records clean has to clear them itself.
class PaperPages : public ::testing::Test {
  protected:
    // The order matters: the working folder must exist before the talent file is written into it,
    // and the file must be there before OpenTalentFile opens it.
    void SetUp() override {
        test::MakeWorkingFolder();
        // Month names sit at id 331 plus the month, so month 5 reads entry 336 and month 9 reads
        // entry 340. A test that uses another month needs its entry added here.
        test::OpenTestGameDict(
            {{336, "May"}, {340, "September"}, {1489, "Talent record"}, {1490, "unreadable"}});
        // A zero-filled file of full length gives each talent id a record that can be read or
        // overwritten in place. The cast is made before the multiplication so that the product is
        // computed as size_t.
        test::WriteDataFile(
            "SavedGames/SG000/QVRGameTalent.tdb",
            std::string(static_cast<std::size_t>(kTalentCount) * kTalentRecLen, '\0'));
        OpenTalentFile();
        Players[2].StudioName = "Northstar Pictures";
        CurNews = NewsRec();
        CurNews.Year = 2004;
        CurNews.Month = 5;
        CurNews.Studio = 2;
        CurNews.Prominence = 1;
        // The recorder holds a pointer to this fixture, so it must not stay installed after the
        // fixture is gone; TearDown replaces it with an empty one.
        SetTextRecorder([this](const TextDrawCall& call) { calls_.push_back(call); });
    }
    void TearDown() override { SetTextRecorder({}); }

    // Clearing first means calls_ describes one page only, and its indexes are that page's draw
    // order. References taken from calls_ are no longer valid after the next Draw.
    void Draw(void (*page)(PictureBox&)) {
        calls_.clear();
        page(paper_);
    }
    // The draw of a text; a failure when it was not drawn.
    const TextDrawCall& Drawn(const std::string& text) const {
        for (const TextDrawCall& c : calls_)
            if (c.text == text) return c;
        ADD_FAILURE() << "not drawn: " << text;
        static const TextDrawCall none;
        return none;
    }
    // The draw whose box starts at this top edge.
    const TextDrawCall& DrawnAtTop(int top) const {
        // The search runs in draw order, so when several boxes share a top edge the earliest draw
        // is returned.
        for (const TextDrawCall& c : calls_)
            if (c.rect.top == top) return c;
        // ADD_FAILURE marks the test as failed but lets it run on, so a reference must still be
        // returned; the static empty call outlives the function.
        ADD_FAILURE() << "nothing drawn at top " << top;
        static const TextDrawCall none;
        return none;
    }
    // Measures on a separate box, so the font that the page left set on paper_ is not disturbed.
    static int WidthIn(const FontSpec& font, const std::string& text) {
        PictureBox measure("measure", 10, 10);
        measure.SetFont(font);
        return measure.TextWidth(text);
    }
    // Writes through CurGame.TalentFileNo, so the talent file must already be open, as it is after
    // SetUp. The middle name is empty, and the cast page is expected to join the other two with a
    // single space, as in "Al Star".
    static void PutTalent(int id, const std::string& first, const std::string& last) {
        TalentRec t;
        t.FirstName = first;
        t.MiddleName = "";
        t.LastName = last;
        PutRecord(CurGame.TalentFileNo, id, t);
    }

    PictureBox paper_{"flixPic", kP, 264};
    std::vector<TextDrawCall> calls_;
};

// One table drives the page through its variations, and each case must give seven draws in a fixed
// order: date, studio, headline, then four text lines. Sizes of fitted texts are checked as limits
// rather than exact values, because they depend on how the font measures.
TEST_F(PaperPages, TheOrdinaryPageSetsEachElementInItsFontStyleAndBox) {
    const std::string longHeadline(50, 'W');
    // A headline that, fitted, stands within the last 6 pixels of the fit's width.
    std::string edgeHeadline;
    // The string is searched for rather than written down because its width depends on the font in
    // use. Wide letters make the coarse steps and narrow ones the fine steps; both loops stop at
    // the first match.
    for (int w = 1; w <= 20 && edgeHeadline.empty(); ++w)
        for (int i = 0; i <= 12 && edgeHeadline.empty(); ++i) {
            const std::string text = std::string(static_cast<std::size_t>(w), 'W') +
                                     std::string(static_cast<std::size_t>(i), 'i');
            // The font is set again for each candidate, since the fit may have left a smaller one
            // from the candidate before. The height of 45 is that of the ordinary headline box,
            // from 83 to 128.
            paper_.SetFont(FontSpec{AmtFontName, 30, true});
            FitOrdinaryText(paper_, text, 45);
            const int width = paper_.TextWidth(text);
            // With kP at 400 this accepts widths from 385 to 390. The headline box runs from 5 to
            // 395, so such a text fills it almost exactly, and a box a few pixels narrower would
            // cut it.
            if (width + 7 <= kP - 3 && width > kP - 16) edgeHeadline = text;
        }
    // Stops here if no candidate matched, since the edge case below would otherwise run with an
    // empty headline and prove nothing.
    ASSERT_FALSE(edgeHeadline.empty());
    struct Case {
        const char* name;
        int type;
        int prominence;
        bool money;
        // A bare pointer: two cases point into longHeadline and edgeHeadline, so those strings
        // must stay alive and unchanged while the table is in use.
        const char* headline;
        const char* line6;
        std::string drawnHeadline;
        double startSize;
        bool italic;
        int headBottom;
        std::string studioLine;
        std::string thirdLine;
    };
    // Prominence 1 keeps the headline's stored case, while the cases with 2, 3, 4 and 7 expect
    // capitals and a start size of 40. A sixth line replaces the third for types 14 and 55 but not
    // for 58, and for type 250 it stands in the studio line as well. Type 1 alone starts at 60 and
    // has the taller box.
    const std::vector<Case> cases = {
        // name, type, prominence, money, headline, line 6 -> headline drawn, start size,
        // italic, headline box bottom, studio line, third line
        {"ordinary project item", 50, 1, false, "Studio Buys Novel", "", "Studio Buys Novel", 30,
         true, 128, "Northstar Pictures", "third"},
        {"money item", 64, 4, true, "Salary Raised", "", "SALARY RAISED", 40, false, 128,
         "Northstar Pictures", "third"},
        {"prominent item", 79, 7, false, "Game Over", "", "GAME OVER", 40, true, 128,
         "Northstar Pictures", "third"},
        {"first item of a game", 1, 1, false, "Welcome", "", "Welcome", 60, false, 163,
         "Northstar Pictures", "third"},
        {"release date with a sixth line", 55, 1, false, "Date Set", "sixth", "Date Set", 30, true,
         128, "Northstar Pictures", "sixth"},
        {"talent signs with a sixth line", 58, 1, false, "Signs", "sixth", "Signs", 30, true, 128,
         "Northstar Pictures", "third"},
        {"art sold with a sixth line", 14, 1, false, "Art Sold", "sixth", "Art Sold", 30, false,
         128, "Northstar Pictures", "sixth"},
        {"obituary", 250, 2, false, "Star Dies", "Hollywood", "STAR DIES", 40, false, 128,
         "Hollywood", "Hollywood"},
        {"retirement", 251, 3, false, "Star Retires", "", "STAR RETIRES", 40, false, 128,
         "Northstar Pictures", "third"},
        // Fault: the headline's box was narrower than the width it is fitted to, so a headline
        // the fit let stand lost its end ("Eleanor Va...").
        {"headline at the fit's edge", 10, 1, false, edgeHeadline.c_str(), "", edgeHeadline, 30,
         false, 128, "Northstar Pictures", "third"},
        {"headline too wide", 60, 1, false, longHeadline.c_str(), "", longHeadline, 30, true, 128,
         "Northstar Pictures", "third"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // CurNews keeps its values from one case to the next, so each field the table varies is
        // set every time; a sixth line left over would otherwise change the third line of the
        // following case.
        CurNews.NewsType = c.type;
        CurNews.Prominence = c.prominence;
        CurNews.FinanceFlag = c.money;
        CurNews.Headline = c.headline;
        CurNews.Line2 = "second";
        CurNews.Line3 = "third";
        CurNews.Line4 = "fourth";
        CurNews.Story = "the story";
        CurNews.Line6 = c.line6;
        Draw(PrintOrdinaryPage);
        // An ASSERT, because the checks below index calls_ up to 6 and would read past the end of
        // a shorter list.
        ASSERT_EQ(calls_.size(), 7u);

        const TextDrawCall& date = calls_[0];
        EXPECT_EQ(date.text, "MAY 2004");
        // The box values are left, top, right and bottom, here 1, 22, 392 and 63.
        EXPECT_EQ(date.rect, (TextRect{1, 22, kP - 8, 63}));
        EXPECT_EQ(date.flags, kOneLine | DT_RIGHT);
        EXPECT_EQ(date.font, (FontSpec{MainFontName, 8, true}));
        EXPECT_EQ(date.colour, RGB(0, 0, 0));

        const TextDrawCall& studio = calls_[1];
        EXPECT_EQ(studio.text, c.studioLine);
        EXPECT_EQ(studio.rect, (TextRect{6, 67, kP - 8, 82}));
        EXPECT_EQ(studio.font, (FontSpec{MainFontName, 8, false}));

        const TextDrawCall& head = calls_[2];
        EXPECT_EQ(head.text, c.drawnHeadline);
        EXPECT_EQ(head.rect, (TextRect{5, 83, kP - 5, c.headBottom}));
        EXPECT_EQ(head.flags, kOneLine | DT_CENTER);
        EXPECT_EQ(head.font.name, AmtFontName);
        EXPECT_TRUE(head.font.bold);
        EXPECT_EQ(head.font.italic, c.italic);
        EXPECT_LE(head.font.size, c.startSize);
        // A headline that fits at its start size keeps it but for the steps the height allows.
        FontSpec start = head.font;
        start.size = c.startSize;
        // Separates the two reasons for shrinking. If the text is already narrow enough at its
        // start size, only the height can have reduced it, and then by 2 at most: a start of 30
        // must end at 28 or more. A text too wide at the start size skips this check.
        if (WidthIn(start, head.text) + 7 <= kP - 3) {
            EXPECT_GE(head.font.size, c.startSize - 2);
        }

        // The null entry marks the third line, whose expected text comes from the case because a
        // sixth line may take its place.
        const char* lineTexts[] = {"second", nullptr, "fourth", "the story"};
        // Each box starts one pixel below the end of the one before, as 147 is followed by 148.
        // The positions are the same for type 1, although its headline box reaches down to 163.
        const int tops[] = {129, 148, 169, 190};
        const int bottoms[] = {147, 168, 189, 210};
        for (int i = 0; i < 4; ++i) {
            const TextDrawCall& line = calls_[static_cast<std::size_t>(3 + i)];
            EXPECT_EQ(line.text, lineTexts[i] ? lineTexts[i] : c.thirdLine);
            EXPECT_EQ(line.rect, (TextRect{5, tops[i], kP - 5, bottoms[i]}));
            EXPECT_EQ(line.font.name, MainFontName);
            EXPECT_TRUE(line.font.bold);
            EXPECT_EQ(line.font.italic, i == 3);  // only the story is italic
            EXPECT_LE(line.font.size, 12);
        }
        // Every fitted text fits the paper's width.
        for (std::size_t i = 2; i < calls_.size(); ++i)
            EXPECT_LE(WidthIn(calls_[i].font, calls_[i].text) + 7, kP - 3) << calls_[i].text;
    }
    // Reads the calls left by the last case, so the too-wide headline must stay at the end of the
    // table.
    EXPECT_LT(calls_[2].font.size, 20);  // the too-wide headline came down a long way
}

TEST_F(PaperPages, TheDateAndStudioLinesOfUnsafeItemsPrintNothingExtraAndTextsArePlain) {
    CurNews.NewsType = 50;
    // Month 13 has no name and studio 11 gives no studio text: the date keeps only its space and
    // year, and the studio line is still drawn, but empty.
    CurNews.Month = 13;
    CurNews.Studio = 11;
    CurNews.Headline = "Smith & Sons";
    Draw(PrintOrdinaryPage);
    EXPECT_EQ(calls_[0].text, " 2004");
    EXPECT_EQ(calls_[1].text, "");
    EXPECT_EQ(calls_[2].text, "Smith & Sons");
    // Checks all the draws, not just the headline, because any of the texts could contain an
    // ampersand.
    for (const TextDrawCall& c : calls_) EXPECT_TRUE(c.flags & DT_NOPREFIX) << c.text;
}

// Lists 21, 22 and 23 come first, then the countries by rising list number: entries in 13, 22, 1
// and 20 come out as 22, 1, 13, 20. A slot of 0 means the film is not on that list, and with no
// entries only the separator remains.
TEST_F(PaperPages, ThePlacesTextNamesEachListEnteredInItsOrder) {
    struct Case {
        std::vector<std::pair<int, int>> places;  // (list, place)
        std::string text;
    };
    const std::vector<Case> cases = {
        // places -> places text
        {{}, "|"},
        {{{21, 3}, {23, 7}, {13, 2}}, "| Domestic #3 | Worldwide #7 | Japan #2 |"},
        {{{13, 2}, {22, 1}, {1, 4}, {20, 9}},
         "| Foreign #1 | Argentina #4 | Japan #2 | United Kingdom #9 |"},
        {{{21, 10}}, "| Domestic #10 |"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        CurNews.Slots = {};
        for (const auto& [list, place] : c.places) CurNews.Slots[list] = place;
        // Starts with other content to show that the function replaces the text rather than adding
        // to it.
        std::string text = "stale";
        TopTenPlacesText(text, "|");
        EXPECT_EQ(text, c.text);
    }
}

// The places text is wrapped and its length varies with the number of lists, so the font has to
// give way when there are many. The three-list cases pin the exact text and size 12, and the full
// case checks that nothing is dropped when the font shrinks.
TEST_F(PaperPages, TheTopTenPageFitsTheTitleAndThePlacesAboveTheFoot) {
    struct Case {
        const char* name;
        int prominence;
        int lists;  // the film entered lists 1..lists, or the three of the example
        std::string places;
        std::string headline;
        double startSize;
    };
    const std::vector<Case> cases = {
        // name, prominence, lists -> places text, headline drawn, its start size
        {"three lists", 5, 0, "| Domestic #3 | Worldwide #7 | Japan #2 |", "NIGHT TRAIN", 30},
        {"all 23 lists", 5, 23, "", "NIGHT TRAIN", 30},
        {"from the print label", 1, 0, "| Domestic #3 | Worldwide #7 | Japan #2 |", "Night Train",
         24},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurNews.NewsType = 84;
        CurNews.Prominence = c.prominence;
        CurNews.Headline = "Night Train";
        // The page itself writes the subtitle into CurNews.Line2, so a different text is put there
        // first to show that it is overwritten.
        CurNews.Line2 = "old second line";
        CurNews.Slots = {};
        if (c.lists == 0) {
            CurNews.Slots[21] = 3;
            CurNews.Slots[23] = 7;
            CurNews.Slots[13] = 2;
        } else {
            // Gives each list a place from 1 to 10: list 9 gets 10, list 10 gets 1 and list 23
            // gets 4. The added 1 keeps lists 10 and 20 from getting 0, which would count as not
            // entered.
            for (int n = 1; n <= c.lists; ++n) CurNews.Slots[n] = n % 10 + 1;
        }
        Draw(PrintFlixTopTen);
        ASSERT_EQ(calls_.size(), 5u);
        EXPECT_EQ(CurNews.Line2.trimmed(), "BREAKS INTO TOP TEN");
        EXPECT_EQ(calls_[0].rect, (TextRect{1, 22, kP - 8, 63}));
        EXPECT_EQ(calls_[0].flags, kOneLine | DT_RIGHT);
        EXPECT_EQ(calls_[1].text, "Northstar Pictures");

        const TextDrawCall& head = calls_[2];
        EXPECT_EQ(head.text, c.headline);
        EXPECT_EQ(head.rect, (TextRect{5, 80, kP - 7, 120}));
        EXPECT_EQ(head.font.name, MainFontName);
        EXPECT_LE(head.font.size, c.startSize);
        // A margin of 15 against 398 allows a width of at most 383, a little less than the 388 of
        // the headline box.
        EXPECT_LE(WidthIn(head.font, head.text) + 15, kP - 2);

        const TextDrawCall& sub = calls_[3];
        EXPECT_EQ(sub.text, "BREAKS INTO TOP TEN");
        EXPECT_EQ(sub.rect, (TextRect{10, 125, kP - 12, 145}));
        EXPECT_EQ(sub.font, (FontSpec{MainFontName, 12, true}));

        const TextDrawCall& places = calls_[4];
        if (!c.places.empty()) {
            EXPECT_EQ(places.text, c.places);
        }
        EXPECT_EQ(places.flags, kWrapped | DT_LEFT);
        EXPECT_EQ(places.rect.left, 10);
        EXPECT_EQ(places.rect.top, 150);
        EXPECT_LE(places.rect.bottom, 213);  // drawn in the box as last measured
        EXPECT_FALSE(places.font.bold);
        // The full text is not spelled out in the table; counting the number signs shows that each
        // of the 23 lists kept its entry.
        if (c.lists == 23) {
            EXPECT_LT(places.font.size, 12);
            EXPECT_EQ(std::count(places.text.begin(), places.text.end(), '#'), 23);
        } else {
            EXPECT_EQ(places.font.size, 12);
        }
    }
}

// Winner holds the place of the winning nominee, counted from 1, for each category. Category 1
// names a film through NomTitle, while the winners of categories 2 and 5 come from NomCredit.
// Categories 1 to 4 fill the left column and 5 to 8 the right, and a winner of 0 or 6 shows as
// "None".
TEST_F(PaperPages, TheAwardsPageListsEachCategorysWinnerFromTheYearsRecord) {
    ClearAwardRec();
    CurAward.NomTitle(1, 2) = "Night Train";
    CurAward.Winner[1] = 2;
    CurAward.NomCredit(2, 1) = "Dana Director";
    CurAward.Winner[2] = 1;
    CurAward.NomCredit(5, 5) = "Sam Support";
    CurAward.Winner[5] = 5;
    CurAward.Winner[6] = 6;  // a place beyond the five nominees
    std::string file(static_cast<std::size_t>(3 * kAwardRecLen), '\0');
    // Records are counted from 1, so sub-type 3 is found two record lengths into the file. The
    // replaced part has the same length, which keeps the file at three records, the first two all
    // zero.
    file.replace(static_cast<std::size_t>(2 * kAwardRecLen), kAwardRecLen,
                 std::string(reinterpret_cast<const char*>(&CurAward), kAwardRecLen));
    test::WriteDataFile("SavedGames/SG000/award.dat", file);
    // Emptied after saving, so the names on the page can only have come from the file.
    ClearAwardRec();

    const std::string leftLabels =
        "BEST PICTURE\r\n\r\nBEST DIRECTOR\r\n\r\nBEST ACTOR\r\n\r\n"
        "BEST ACTRESS\r\n";
    const std::string rightLabels =
        "BEST SUPPORTING ACTOR\r\n\r\nBEST SUPPORTING ACTRESS\r\n\r\nBEST SCREENPLAY\r\n\r\n"
        "BEST ADAPTATION\r\n";
    // The leading line break puts the first name on the row below the first label, and the blank
    // row after each name leaves space for the next label. Labels therefore stand on rows 1, 3, 5
    // and 7, and names on rows 2, 4, 6 and 8.
    auto winners = [](std::vector<std::string> names) {
        std::string text = kCrLf;
        for (const std::string& n : names) text += n + kCrLf + kCrLf;
        return text;
    };
    struct Case {
        const char* name;
        int subType;
        std::string left;
        std::string right;
    };
    // The order helps: the empty record is read straight after the one with winners, so names left
    // in memory from the first case would show up in the second.
    const std::vector<Case> cases = {
        // name, sub-type -> winners of the left and the right column
        {"with winners", 3, winners({"Night Train", "Dana Director", "None", "None"}),
         winners({"Sam Support", "None", "None", "None"})},
        {"sub-type 0 reads record 1, without winners", 0, winners({"None", "None", "None", "None"}),
         winners({"None", "None", "None", "None"})},
        {"sub-type beyond the game's records", 200, winners({"None", "None", "None", "None"}),
         winners({"None", "None", "None", "None"})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurNews.NewsType = 85;
        CurNews.Prominence = 7;
        CurNews.SubType = c.subType;
        CurNews.Headline = "2003 Golden Reel Awards";
        Draw(PrintFlixAwards);
        ASSERT_EQ(calls_.size(), 6u);
        EXPECT_EQ(calls_[0].kind, TextDrawCall::Print);
        EXPECT_EQ(calls_[0].text, "MAY 2004");
        EXPECT_EQ(calls_[0].rect.left, kP - 71);
        EXPECT_EQ(calls_[0].rect.top, 36);

        const TextDrawCall& head = calls_[1];
        EXPECT_EQ(head.kind, TextDrawCall::Print);
        EXPECT_EQ(head.text, "2003 GOLDEN REEL AWARDS");
        EXPECT_EQ(head.font.name, AmtFontName);
        EXPECT_LE(head.font.size, 48);
        const int width = WidthIn(head.font, head.text);
        EXPECT_LE(width, kP - 20);
        // Halves are taken separately in whole numbers, so a width of 301 gives 200 - 150 = 50.
        // Rewriting this as one division can shift the result by a pixel.
        EXPECT_EQ(head.rect.left, kP / 2 - width / 2);
        EXPECT_EQ(head.rect.top, 66);

        const TextRect leftBox{5, 92, 190, 213};
        const TextRect rightBox{200, 92, 400, 213};
        // Labels and winners are two draws over the same box, bold and plain. They line up only
        // because both use the same size and their line breaks interlock.
        const struct {
            std::string text;
            TextRect box;
            bool bold;
        } columns[] = {{leftLabels, leftBox, true},
                       {c.left, leftBox, false},
                       {rightLabels, rightBox, true},
                       {c.right, rightBox, false}};
        for (int i = 0; i < 4; ++i) {
            const TextDrawCall& call = calls_[static_cast<std::size_t>(2 + i)];
            EXPECT_EQ(call.text, columns[i].text);
            EXPECT_EQ(call.rect, columns[i].box);
            EXPECT_EQ(call.flags, kWrapped | DT_CENTER);
            EXPECT_EQ(call.font, (FontSpec{MoneyFontName, 9, columns[i].bold}));
        }
    }
}

TEST_F(PaperPages, TheBoxOfficePageSetsTheAmountsBesideTheirLabels) {
    CurNews.NewsType = 83;
    CurNews.Prominence = 6;
    CurNews.Headline = "Night Train";
    // The amounts are stored with a leading space, which the page is expected to remove before
    // joining them.
    CurNews.Line2 = " $12,500,000";
    CurNews.Line3 = " $2,500,000";
    CurNews.Line4 = " $15,000,000";
    Draw(PrintFlixBoxOffice);
    ASSERT_EQ(calls_.size(), 5u);
    // The middle is 199, so the right-aligned labels end at 189 and the left-aligned amounts begin
    // at 209, leaving a gap of 20 between them.
    const int m = (kP - 2) / 2;
    EXPECT_EQ(calls_[0].kind, TextDrawCall::Print);
    EXPECT_EQ(calls_[1].text, "NORTHSTAR PICTURES");
    EXPECT_EQ(calls_[2].text, "NIGHT TRAIN");
    EXPECT_EQ(calls_[2].rect, (TextRect{5, 82, kP - 7, 132}));
    EXPECT_LE(calls_[2].font.size, 48);
    EXPECT_LE(WidthIn(calls_[2].font, calls_[2].text), kP - 20);
    EXPECT_EQ(calls_[3].text, "Domestic\r\nForeign\r\nWorldwide\r\n");
    EXPECT_EQ(calls_[3].rect, (TextRect{2, 135, m - 10, 205}));
    EXPECT_EQ(calls_[3].flags, kWrapped | DT_RIGHT);
    EXPECT_EQ(calls_[4].text, "$12,500,000\r\n$2,500,000\r\n$15,000,000\r\n");
    EXPECT_EQ(calls_[4].rect, (TextRect{m + 10, 135, kP - 2, 205}));
    EXPECT_EQ(calls_[4].flags, kWrapped | DT_LEFT);
    for (int i = 3; i <= 4; ++i) EXPECT_EQ(calls_[i].font, (FontSpec{MoneyFontName, 16, true}));
}

// Slots 1 to 6 make the left column and 7 to 12 the right, with slot 11 marked (D) and slot 12
// marked (P). Empty slots leave no blank row.
TEST_F(PaperPages, TheCastPageListsTheRolesInTwoColumnsWithDirectorAndProducerMarked) {
    const char* names[] = {"Al", "Bo", "Cy", "Di", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo"};
    // Role r gets talent id r * 10, while the names array counts from 0, so role 1 is "Al" with id
    // 10.
    for (int r = 1; r <= 10; ++r) PutTalent(r * 10, names[r - 1], "Star");
    PutTalent(1900, "Dana", "Director");
    PutTalent(1300, "Pat", "Producer");
    struct Case {
        const char* name;
        std::vector<int> ids;  // roles 1-12
        int prominence;
        std::string left;
        std::string right;
        std::string studio;
    };
    // The studio line appears at prominence 1 and 6 and is empty at 2 and 7. The ids 3000 and -5
    // have no record in the file and are passed over, so the role in slot 2 moves up to the first
    // row.
    const std::vector<Case> cases = {
        // name, role ids, prominence -> left column, right column, studio line
        {"twelve roles",
         {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 1900, 1300},
         1,
         "Al Star\r\nBo Star\r\nCy Star\r\nDi Star\r\nEd Star\r\nFlo Star\r\n",
         "Gus Star\r\nHal Star\r\nIvy Star\r\nJo Star\r\nDana Director (D)\r\nPat Producer (P)\r\n",
         "Northstar Pictures"},
        {"only director and producer",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1900, 1300},
         6,
         "",
         "Dana Director (D)\r\nPat Producer (P)\r\n",
         "Northstar Pictures"},
        {"a slot outside the talent file",
         {3000, 10, 0, 0, 0, 0, -5, 0, 0, 0, 0, 0},
         2,
         "Al Star\r\n",
         "",
         ""},
        {"prominence 7 shows no studio",
         {10, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
         7,
         "Al Star\r\n",
         "",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurNews.NewsType = 86;
        CurNews.Prominence = c.prominence;
        CurNews.Headline = "Night Train";
        CurNews.Line2 = "Action Thriller";
        CurNews.Line3 = "Cast In Place For";
        CurNews.Slots = {};
        // Slots are numbered from 1 and the case's list from 0, hence the shift by one.
        for (int r = 1; r <= 12; ++r) CurNews.Slots[r] = c.ids[static_cast<std::size_t>(r - 1)];
        Draw(PrintFlixCast);
        ASSERT_EQ(calls_.size(), 6u);
        EXPECT_EQ(calls_[1].text, c.studio);
        EXPECT_EQ(calls_[1].rect, (TextRect{6, 67, kP - 26, 82}));
        EXPECT_EQ(calls_[2].text, "Night Train");  // the stored case, whatever the prominence
        EXPECT_EQ(calls_[2].rect, (TextRect{8, 80, kP - 26, 110}));
        EXPECT_EQ(calls_[2].font.name, AmtFontName);
        EXPECT_TRUE(calls_[2].font.bold && calls_[2].font.italic);
        EXPECT_LE(calls_[2].font.size, 18);
        EXPECT_EQ(calls_[3].text, "Action Thriller Cast In Place For");
        EXPECT_EQ(calls_[3].rect, (TextRect{5, 110, kP - 24, 128}));
        EXPECT_EQ(calls_[3].font.name, MoneyFontName);
        for (int i = 2; i <= 3; ++i) EXPECT_LE(WidthIn(calls_[i].font, calls_[i].text), kP - 20);
        EXPECT_EQ(calls_[4].text, c.left);
        EXPECT_EQ(calls_[4].rect, (TextRect{20, 130, 190, 213}));
        EXPECT_EQ(calls_[4].flags, kWrapped | DT_LEFT);
        EXPECT_EQ(calls_[5].text, c.right);
        EXPECT_EQ(calls_[5].rect, (TextRect{200, 130, 380, 213}));
        EXPECT_EQ(calls_[5].flags, kWrapped | DT_RIGHT);
        EXPECT_EQ(calls_[5].font, (FontSpec{MoneyFontName, 8, true}));
    }
    // Checked after all the cases, so it also covers the ids outside the file: they must be
    // skipped without a message to the player.
    EXPECT_EQ(test::ShownMessages().size(), 0u);
}

// Both pages share one layout but take different fields. The sensation page draws Line3, then the
// headline joined to Line2, then Line4; the dollars page draws the headline, Line2 and Line3. With
// Line2 empty, the joined text keeps its trailing space, as in "Night Train ".
TEST_F(PaperPages, TheSensationAndDollarsPagesPrintThreeBigCentredLines) {
    CurNews.Headline = "Night Train";
    CurNews.Line2 = "";
    CurNews.Line3 = "Sensation!";
    // Long enough that the fit has to bring the font down from its start size of 20 to stay within
    // 380 pixels.
    CurNews.Line4 = std::string(48, 'M');
    CurNews.Studio = 0;
    // September is the longest month name, which makes it the hardest date to keep inside the
    // right edge.
    CurNews.Month = 9;
    struct Line {
        std::string text;
        double size;
        int top;
        int bottom;
    };
    struct Case {
        const char* name;
        void (*page)(PictureBox&);
        std::vector<Line> lines;
    };
    const std::vector<Case> cases = {
        // name, page -> its three lines (text, start size, top, bottom)
        {"sensation",
         PrintFlixSensation,
         {{"Sensation!", 24, 85, 120},
          {"Night Train ", 30, 120, 170},
          {std::string(48, 'M'), 20, 175, 205}}},
        {"dollars",
         PrintFlixDollars,
         {{"Night Train", 36, 77, 127}, {"", 20, 127, 157}, {"Sensation!", 36, 162, 202}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Draw(c.page);
        ASSERT_EQ(calls_.size(), 5u);
        EXPECT_EQ(calls_[0].kind, TextDrawCall::Print);
        EXPECT_EQ(calls_[0].text, "SEPTEMBER 2004");
        // Fault: a long date printed at P - 71 ran off the paper's right edge.
        EXPECT_LE(calls_[0].rect.right, kP - 2);
        EXPECT_EQ(calls_[1].text, "");  // studio 0: no studio line
        EXPECT_EQ(calls_[1].rect, (TextRect{6, 67, kP - 8, 82}));
        for (std::size_t i = 0; i < 3; ++i) {
            const TextDrawCall& call = calls_[2 + i];
            const Line& want = c.lines[i];
            EXPECT_EQ(call.text, want.text);
            EXPECT_EQ(call.rect, (TextRect{5, want.top, kP - 7, want.bottom}));
            EXPECT_EQ(call.flags, kOneLine | DT_CENTER);
            EXPECT_EQ(call.font.name, AmtFontName);
            EXPECT_LE(call.font.size, want.size);
            EXPECT_LE(WidthIn(call.font, call.text), kP - 20);
        }
    }
}

// The page is recognised by a box position instead of its text, so the news record needs nothing
// but its type. A top of 190 is the story line of the ordinary page, expected here for types 55,
// 200 and 251.
TEST_F(PaperPages, EachSpecialTypeGoesToItsOwnPageAndEveryOtherToTheOrdinaryPage) {
    struct Case {
        int type;
        int characteristicTop;  // the top edge of a box only that page draws
    };
    const std::vector<Case> cases = {
        // type -> a box top of its page
        {84, 125}, {83, 135}, {85, 92}, {86, 130}, {89, 175}, {55, 190}, {251, 190}, {200, 190},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        CurNews.NewsType = c.type;
        Draw(PrintPaperPage);
        // The returned call is not needed; the lookup itself reports a failure when no box starts
        // at that height.
        DrawnAtTop(c.characteristicTop);
        // For a special page, also makes sure that the ordinary page was not drawn as well.
        if (c.characteristicTop != 190) {
            for (const TextDrawCall& call : calls_) EXPECT_NE(call.rect.top, 190);
        }
    }
}

}  // namespace
}  // namespace velmora
