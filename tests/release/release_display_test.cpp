// The release display: the items of a cinema and a straight-to-DVD film, the current edit,
// the extras a film cannot offer, the cost lines with partner deals and territory sales, the
// read-only screens, and what each press does to the project, the sound and the credits.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "core/converter_fixture.h"
#include "core/data_files_fixture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "credits/credit_layout.h"
#include "gfx/main_window_values.h"
#include "gfx/music_chooser.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "release/marketing_screen.h"
#include "release/release_display.h"
#include "support/money_print.h"
#include "support/silent_wav.h"
#include "support/test_support.h"
#include "ui/player_style.h"
#include "ui/project_list_state.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

using test::g;

// Film, the fixture and the tests that read the file back share this slot, so what the display
// writes can be found again by Stored.
constexpr int kSlot = 4;

// A finished cinema film: director, producer, two stars of three roles, special effects, a
// sound track, booked for week 2 of May 2005, edited twice with edit 0 released.
ProjectRec Film() {
    ProjectRec p;
    p.ProjectIdx = kSlot;
    p.Title = "Harbour Lights";
    p.Screens = 10;
    p.PreProductionStarted = Flag::True;
    p.ReadyForRelease = Flag::True;
    p.ReleaseWeek = 2;
    p.ReleaseMonth = 5;
    p.ReleaseYear = 2005;
    // Minutes, shown as hours and minutes: 125 reads "2#05" and, for edit 3, 98 reads "1#38".
    p.EditRunningTime[0] = 125;
    p.EditRunningTime[3] = 98;
    // The rating picks a player text 75 numbers higher: 2 shows player text 77 and 4 shows 79.
    p.EditFilmRating[0] = 2;
    p.EditFilmRating[3] = 4;
    // No two scores are alike across the two edits, so a percentage on the page tells both its row
    // and its edit: 51% can only be score 1 of edit 0, 71% score 1 of edit 3.
    for (int n = 0; n <= 6; ++n) {
        p.EditTable1(n, 0) = static_cast<std::uint8_t>(50 + n);
        p.EditTable1(n, 3) = static_cast<std::uint8_t>(70 + n);
    }
    p.RoleTalentId[11] = 40;
    p.RoleTalentName[11] = "Vera Quill";
    p.RoleTalentId[12] = 41;
    p.RoleTalentName[12] = "Otto Brand";
    p.WritingCredit = "Ines Marlow";
    for (int r = 1; r <= 3; ++r) p.RoleActive[r] = Flag::True;
    p.RoleTalentId[1] = 7;
    p.RoleTalentName[1] = "Lena Fox";
    p.RoleTalentId[2] = 8;
    p.RoleTalentName[2] = "Max Dune";
    // Anything above 0 keeps the effects extras on offer; tests set it to 0 to take them away.
    p.StoryLevelsB[3] = 2;
    p.SoundtrackOn = Flag::True;
    // -1 marks a chosen format and 0 one not chosen. At the fixture's 2,000,000 each and one disc,
    // these two make the 4,000,000 DVD cost that the cost tests expect.
    p.DvdFormats[1] = -1;
    p.DvdFormats[2] = -1;
    p.DvdChoice = 1;
    p.SourceCost = Money(1000000);
    p.WritingCost = Money(500000);
    // The five budget items add up to ProductionBudget: 6 + 15 + 2 + 3 + 4 = 30 million. Keep them
    // in step, because the cost test adds up the printed lines and compares the sum with the grand
    // total.
    p.BudgetItem4 = Money(6000000);   // pre-production
    p.BudgetItem1 = Money(15000000);  // the shooting lines
    p.BudgetItem3 = Money(2000000);
    p.BudgetItem5 = Money(3000000);
    p.BudgetItem7 = Money(4000000);  // post-production
    p.ProductionBudget = Money(30000000);
    p.TalentCostTotal = Money(8000000);
    return p;
}

// Gives the project as the file holds it. ReadProjectRec reads into CurProject, so the current
// project is set aside first and put back afterwards; callers can then compare the stored record
// with the one in memory.
ProjectRec Stored(int slot) {
    const ProjectRec kept = CurProject;
    ReadProjectRec(slot);
    const ProjectRec p = CurProject;
    CurProject = kept;
    return p;
}

std::string Label(int k) {
    return ItemText(ScreenItems[k].Caption1);
}
std::string Value(int k) {
    return ItemText(ScreenItems[k].ValueText);
}
// This field holds money for an extra on offer and wording, such as a reason it is missing, for
// one that is not.
std::string Amount(int k) {
    return ItemText(ScreenItems[k].Caption2);
}
// -1 means the item has no button.
int ButtonOf(int k) {
    return ScreenItems[k].Sprite1Type;
}
// Compares with the dim colour of the style in use at the time of the check, not with a fixed
// value.
bool IsGrey(int k) {
    return ScreenItems[k].Caption1Colour == DimTextColor();
}

// Leaves every test with Film already drawn on screen 3, so a test may press an item straight
// away. The working folder, the prices and the open project file must come before that first Show,
// because the build reads prices and writes the project to its slot.
struct ReleaseDisplayTest : test::ScreenFixture {
    void SetUp() override {
        test::ScreenFixture::SetUp();
        test::MakeSpriteSheet();
        test::OpenConverterDicts();  // game text n reads "G<n>", player text "Player text <n>"
        test::MakeWorkingFolder();
        CurGame.GameYear = 2005;
        CurGame.GameMonth[1] = 3;
        // Formats 1 to 3 cost 2,000,000 and format 4 costs 1,000,000.
        const long long formats[4] = {2000000, 2000000, 2000000, 1000000};
        for (int j = 1; j <= 4; ++j) CurGame.MarketingCostTable[j] = Money(formats[j - 1]);
        for (int j = 1; j <= 2; ++j) CurGame.MarketingPrices2[j] = Money(2000000);
        for (int j = 1; j <= 10; ++j) {
            CurGame.TypedAmounts[j].set(1000000);
            // Rising prices tell the extras apart: extra 8 costs 800,000.
            CurGame.MarketingPrices[j] = Money(100000 * j);
        }
        CurSlot = kSlot;
        OpenProjectFile();
        Show(Film());
    }

    // Shows `p` on the release tab of screen `screen`.
    static void Show(const ProjectRec& p, int screen = 3) {
        CurProject = p;
        CurScreen = static_cast<std::int16_t>(screen);
        // The film vault has its release page at number 6, the other screens used here at 7.
        // Screen and page are both set before the draw, which takes no arguments and works from
        // these globals.
        CurPage = screen == kFilmVaultScreen ? 6 : 7;
        DrawReleaseDisplay();
    }
    // Hands the item number to the click handler directly, with no mouse event, so a test can
    // press a number whether or not the item shows a button.
    static void Press(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ReleaseDisplayClick();
    }
};

TEST_F(ReleaseDisplayTest, CinemaAndStraightToDvdLayouts) {
    // item: label, value, button (-1 none), shown
    struct Expect {
        int item;
        std::string label, value;
        int button;
        bool shown;
    };
    const std::vector<Expect> cinema = {
        {1, g(989), "", -1, true},
        {2, "", "", -1, false},
        {4, g(561), "2", 18, true},
        {5, g(589), g(336), 18, true},  // month k is text 331 + k
        {6, g(949), "2005", 18, true},
        {9, "Running Time", "2#05", -1, true},
        {10, "Film Rating", "Player text 77", -1, true},
        {11, "Release Edit", "Original", 23, true},
        {13, "Test Screen", "", 23, true},
        {22, "", "", -1, false},
        {23, "Velmora Release Display", "", -1, true},
        {24, "Opening Credits", "", 23, true},
        {25, g(1000), YesNoText(0), 20, true},
        {26, g(1001), "", 23, true},
        {27, g(1002), "", -1, true},  // no theme music yet: nothing to play
        {28, g(1003), "", 23, true},
        {29, "", "", -1, false},
    };
    // Lists the items worth checking for a film without cinemas. Items 25 and 26 get other labels
    // and lose their buttons, 23 and 24 disappear, 27 and 28 stay shown but blank, while 4 and 11
    // must be the same as for a cinema film.
    const std::vector<Expect> dvd = {
        {1, "DVD Release", "", -1, true},
        {4, g(561), "2", 18, true},
        {11, "Release Edit", "Original", 23, true},
        {23, "", "", -1, false},
        {24, "", "", -1, false},
        {25, g(997), "", -1, true},
        {26, "Straight To DVD", "", -1, true},
        {27, "", "", -1, true},  // not filled
        {28, "", "", -1, true},
    };
    for (const bool straight : {false, true}) {
        SCOPED_TRACE(straight ? "straight to DVD" : "cinema");
        ProjectRec p = Film();
        // Having no screens is all that makes the film straight to DVD.
        if (straight) p.Screens = 0;
        Show(p);
        for (const Expect& e : straight ? dvd : cinema) {
            SCOPED_TRACE(e.item);
            EXPECT_EQ(Label(e.item), e.label);
            EXPECT_EQ(Value(e.item), e.value);
            EXPECT_EQ(ButtonOf(e.item), e.button);
            EXPECT_EQ(ScreenItems[e.item].IsShown != 0, e.shown);
        }
        // The headings keep the bright colour in both layouts, so they are checked outside the two
        // lists.
        for (int k : {1, 3, 8, 31, 33, 61, 80})
            EXPECT_EQ(ScreenItems[k].Caption1Colour, BrightTextColor()) << "heading " << k;
    }
}

TEST_F(ReleaseDisplayTest, TheCurrentEditGivesTheFilmsDetailsAndScores) {
    // current edit; edit shown, running time, rating, scores of items 92 and 98
    struct Case {
        int cut;
        const char* edit;
        const char* running;
        const char* rating;
        const char *first, *overall;
    } cases[] = {
        {0, "Original", "2#05", "Player text 77", "51%", "50%"},
        {3, "3", "1#38", "Player text 79", "71%", "70%"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cut);
        ProjectRec p = Film();
        // Selects the column for every detail on the page. Edit 0 is shown as "Original", any
        // other edit in these cases by its number.
        p.EditByte3 = static_cast<std::uint8_t>(c.cut);
        Show(p);
        EXPECT_EQ(Value(11), c.edit);
        EXPECT_EQ(Value(9), c.running);
        EXPECT_EQ(Value(10), c.rating);
        EXPECT_EQ(Label(92), GetDictText(2119));
        // Item 92 shows score 1 and item 98 score 0: for edit 0 that is 50 + 1 and 50 + 0. The
        // overall score comes first in the table but is not the first on the page.
        EXPECT_EQ(Value(92), c.first);
        EXPECT_EQ(Label(98), GetDictText(2128));
        EXPECT_EQ(Value(98), c.overall);
        EXPECT_EQ(ScreenItems[92].ValueAlign, 1);
        EXPECT_EQ(ScreenItems[92].ValueColour, AccentTextColor());
        EXPECT_EQ(ScreenItems[92].Caption1Colour, MainTextColor());
        // The overall score is set off from the accent colour of the other value checked here.
        EXPECT_EQ(ScreenItems[98].ValueColour, BrightTextColor());
    }
}

TEST_F(ReleaseDisplayTest, ExtrasAFilmCannotOffer) {
    ProjectRec p = Film();
    // Without a director, item 44 shows a general label and a text in place of a price, and offers
    // no button.
    p.RoleTalentId[11] = 0;  // no director hired
    p.RoleTalentName[11] = "";
    p.RoleActive[2] = Flag::False;  // role 2 is not in the script
    p.RoleTalentName[3] = "";       // role 3 not cast yet
    p.StoryLevelsB[3] = 0;          // no special effects
    p.SoundtrackOn = Flag::False;
    Show(p);
    // item: label, amount, button, grey
    struct Expect {
        // Button and grey are checked apart because they do not go together: item 48 is grey and
        // keeps its button, while 44 and 49 have no button and are not grey.
        int item;
        std::string label, amount;
        int button;
        bool grey;
    } expected[] = {
        {44, g(862), g(1015), -1, false},
        {45, g(1016) + " Ines Marlow", FormatMoney(Money()), 20, false},
        {46, g(1018) + " Otto Brand", FormatMoney(Money()), 20, false},
        {47, "Lena Fox", FormatMoney(Money()), 20, false},
        {48, g(860), g(1990), 20, true},  // a name, but the role is gone: the button stays
        {49, g(860) + " 3", g(1015), -1, false},
        {50, g(1019), g(1020), -1, true},
        {56, g(675), g(1020), -1, true},
        {58, g(679), "", -1, true},
        {53, g(673), FormatMoney(Money()), 20, false},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.item);
        EXPECT_EQ(Label(e.item), e.label);
        EXPECT_EQ(Amount(e.item), e.amount);
        EXPECT_EQ(ButtonOf(e.item), e.button);
        EXPECT_EQ(IsGrey(e.item), e.grey);
    }
    // An extra that is not on offer leaves its value empty.
    EXPECT_EQ(Value(44), "");
    EXPECT_EQ(Value(50), "");
}

TEST_F(ReleaseDisplayTest, CostLinesWithPartnerDealsAndTerritorySales) {
    // domestic and foreign deal amounts, territory share (percent); lines 86 and 87, badge on
    // 87, grand total
    struct Case {
        const char* name;
        // A partner deal counts by being there, not by its size: 5,000,000 from a domestic partner
        // takes the 10,000,000 domestic line to 0, not to 5,000,000, and the total drops by the
        // full 10,000,000.
        long long domesticDeal, foreignDeal;
        float share;
        long long domestic, foreign;
        bool badge;
        long long total;
    } cases[] = {
        // Source, writing, budget and cast 1 + 0.5 + 30 + 8 million; each release 10 million
        // of advertising; DVD formats 1 and 2 at 4 million.
        {"no deals", 0, 0, 0, 10000000, 10000000, false, 63500000},
        {"a domestic partner", 5000000, 0, 0, 0, 10000000, false, 53500000},
        {"a foreign partner", 0, 3000000, 0, 10000000, 0, false, 53500000},
        // The share comes off the foreign line, and so off the grand total of the lines.
        {"territories sold for 10 percent", 0, 0, 10, 10000000, 9000000, true, 62500000},
        {"both partners and a share", 5000000, 3000000, 10, 0, 0, true, 43500000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        p.ReleaseCostItems[1] = Money(10000000);
        p.DomesticPartnerAmount = Money(c.domesticDeal);
        p.ForeignPartnerAmount = Money(c.foreignDeal);
        // The share is split over two territories to show that shares are added: 6 + 4 = 10
        // percent, which brings the foreign line from 10,000,000 to 9,000,000.
        if (c.share > 0) {
            p.RegionalPartners[3] = 1;
            p.MarketShare[3] = c.share - 4;
            p.RegionalPartners[9] = 1;
            p.MarketShare[9] = 4;
        }
        // Were it counted, 60 percent would come off and the foreign line would read 4,000,000.
        p.MarketShare[10] = 50;  // offered, not sold: does not count
        Show(p);
        EXPECT_EQ(Amount(86), FormatMoney(Money(c.domestic)));
        EXPECT_EQ(Amount(87), FormatMoney(Money(c.foreign)));
        // The badge follows the sold territories, not the amount: with a foreign partner as well,
        // the line is 0 and the badge still shows.
        EXPECT_EQ(ScreenItems[87].HasHelp != 0, c.badge);
        if (c.badge) {
            EXPECT_EQ(ScreenItems[87].HelpNo, 499);
        }
        EXPECT_EQ(Amount(88), FormatMoney(Money(4000000)));
        EXPECT_EQ(Amount(70), FormatMoney(Money(4000000)));
        EXPECT_EQ(Amount(90), FormatMoney(Money(c.total)));
        EXPECT_EQ(ScreenItems[90].Caption1Colour, AccentTextColor());
        // Regression: the total counted the story's source, which no line showed.
        EXPECT_EQ(Amount(81), "$1,000,000");
        long long lines = 0;
        // Adds up the amounts as printed, not the fields of the record, so a cost that enters the
        // total without a line of its own makes this fail.
        for (int k = 81; k <= 88; ++k) lines += test::ShownDollars(Amount(k));
        EXPECT_EQ(lines, c.total);
    }
}

TEST_F(ReleaseDisplayTest, ReadOnlyScreensOfferNothingAndWriteNothing) {
    // The studio's sheet writes the project and its copy at every build.
    ProjectRec p = Film();
    // The title is the marker. This build on screen 3 puts "Written" into the file and the copy;
    // the later builds carry another title, which must reach neither.
    p.Title = "Written";
    Show(p, 3);
    EXPECT_EQ(Stored(kSlot).Title.trimmed(), "Written");
    EXPECT_EQ(CurProjectCopy.Title.trimmed(), "Written");
    p.MusicFile = "theme.wav";  // item 27 gets a button
    for (const int screen : {kFilmVaultScreen, kBidSheet, kPitchSheet, kPackageSheet}) {
        SCOPED_TRACE(screen);
        p.Title = "Not written";
        Show(p, screen);
        // Sprite types 0 to 5 may appear on a read-only screen only at size 12. The loop after it
        // takes items from across the page, several of which have buttons on the studio's own
        // sheet, and wants none here.
        for (int k = 1; k <= kScreenItemCount; ++k)
            EXPECT_TRUE(ScreenItems[k].Sprite1Type < 0 || ScreenItems[k].Sprite1Type > 5 ||
                        ScreenItems[k].Sprite1Size == 12)
                << "item " << k;
        for (int k : {4, 11, 25, 27, 34, 38, 44, 53, 64})
            EXPECT_EQ(ButtonOf(k), -1) << "item " << k;
        // On the three sheets item 34 has no button type but still has size 12; the vault is left
        // out of this check.
        if (screen != kFilmVaultScreen) {
            EXPECT_EQ(ScreenItems[34].Sprite1Size, 12);
        }
        // Checked after each screen, so a failure names the screen that wrote.
        EXPECT_EQ(Stored(kSlot).Title.trimmed(), "Written");
        EXPECT_EQ(CurProjectCopy.Title.trimmed(), "Written");
    }
}

TEST_F(ReleaseDisplayTest, FormatsAndTheStraightToDvdCheck) {
    // straight to DVD; formats and further formats chosen before; item pressed; formats and
    // further formats after; help 98 shown
    struct Case {
        // Items 34, 35, 36 and 41 switch formats 1 to 4; 64 and 65 switch further formats 1 and 2.
        // Format 3 stands alone: choosing it clears 1 and 2, choosing 1 or 2 clears it, but
        // pressing 4 while it is on only undoes 4.
        const char* name;
        bool straight;
        std::vector<int> formats, nextGen;
        int item;
        std::vector<int> formatsAfter, nextGenAfter;
        bool help;
    } cases[] = {
        {"format 3 clears 1 and 2", false, {1, 2}, {}, 36, {3}, {}, false},
        {"format 1 clears 3", false, {3}, {}, 34, {1}, {}, false},
        {"format 2 clears 3", false, {3}, {}, 35, {2}, {}, false},
        {"a cinema film may drop its last format", false, {1}, {}, 34, {}, {}, false},
        {"format 4 beside 1", false, {1}, {}, 41, {1, 4}, {}, false},
        {"format 4 beside 3 is taken back", false, {3}, {}, 41, {3}, {}, false},
        {"a further format", false, {1}, {}, 64, {1}, {1}, false},
        {"the last DVD format of a DVD film comes back as 3", true, {1}, {}, 34, {3}, {}, true},
        {"the last further format of a DVD film", true, {}, {2}, 65, {3}, {}, true},
        {"format 4 does not count", true, {3, 4}, {}, 36, {3}, {}, true},
        {"a DVD film with a further format left", true, {2}, {1}, 35, {}, {1}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProjectRec p = Film();
        // A film without cinemas must keep one of formats 1 to 3 or a further format. Drop the
        // last and format 3 comes back with help 98. From 3 and 4, pressing 36 leaves only 4,
        // which is not enough, so the result is 3 alone.
        if (c.straight) p.Screens = 0;
        // Film comes with formats 1 and 2 chosen; clearing them lets each case list its full
        // starting choice.
        for (int j = 1; j <= 4; ++j) p.DvdFormats[j] = 0;
        for (int j : c.formats) p.DvdFormats[j] = -1;
        for (int j : c.nextGen) p.DvdFlagsC[j] = -1;
        Show(p);
        // Emptied after the build, so that only help called up by the press is compared.
        AsstHelpShown.clear();
        Press(c.item);
        for (int j = 1; j <= 4; ++j) {
            const bool on =
                std::find(c.formatsAfter.begin(), c.formatsAfter.end(), j) != c.formatsAfter.end();
            EXPECT_EQ(CurProject.DvdFormats[j] != 0, on) << "format " << j;
        }
        for (int j = 1; j <= 2; ++j) {
            const bool on =
                std::find(c.nextGenAfter.begin(), c.nextGenAfter.end(), j) != c.nextGenAfter.end();
            EXPECT_EQ(CurProject.DvdFlagsC[j] != 0, on) << "further format " << j;
        }
        // The whole list is compared, so help 98 has to come exactly once and with no other help.
        EXPECT_EQ(AsstHelpShown == std::vector<int>{98}, c.help);
        // The press is stored at once.
        EXPECT_EQ(Stored(kSlot).DvdFormats[1], CurProject.DvdFormats[1]);
    }
}

TEST_F(ReleaseDisplayTest, TogglesMultiplierExtrasAndLogo) {
    // item pressed, what it changed
    struct Case {
        int item;
        // Read through a function because CurProject is replaced for each case and changed by the
        // press. Adding 0LL widens the different small field types to one result type.
        std::function<long long()> read;
        long long before, after;
    } cases[] = {
        {38, [] { return CurProject.DvdChoice + 0LL; }, 1, 2},
        {38, [] { return CurProject.DvdChoice + 0LL; }, 2, 1},
        {44, [] { return CurProject.DvdFlagsA[1] + 0LL; }, 0, -1},
        {49, [] { return CurProject.DvdFlagsA[6] + 0LL; }, -1, 0},
        {50, [] { return CurProject.DvdFlagsA[8] + 0LL; }, 0, -1},
        {53, [] { return CurProject.DvdFlagsB[1] + 0LL; }, 0, -1},
        {60, [] { return CurProject.DvdFlagsB[8] + 0LL; }, 0, -1},
        {25, [] { return CurProject.CreditsOn + 0LL; }, 0, -1},
        {25, [] { return CurProject.CreditsOn + 0LL; }, -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        ProjectRec p = Film();
        // Item 38 moves between one and two discs, so its cases start from each in turn; the
        // others stay at one.
        p.DvdChoice = static_cast<std::int16_t>(c.item == 38 ? c.before : 1);
        // Role 3 is uncast in Film, and item 49 has no button for an uncast role, so it needs a
        // name before the extra can be switched.
        p.RoleTalentName[3] = "Ada Crane";
        if (c.item == 49) p.DvdFlagsA[6] = -1;
        if (c.item == 25) p.CreditsOn = c.before != 0;
        Show(p);
        // Makes sure the build has left the starting value alone; otherwise a right result after
        // the press could be chance.
        ASSERT_EQ(c.read(), c.before);
        Press(c.item);
        EXPECT_EQ(c.read(), c.after);
    }
    // The rebuild prices what was chosen: extra 8 (800,000) at 2 discs.
    ProjectRec p = Film();
    // Two discs double both formats and extras. Format 1 alone costs 2,000,000 x 2 = 4,000,000,
    // the same as two formats on one disc, and extra 8 adds 800,000 x 2 = 1,600,000.
    p.DvdChoice = 2;
    p.DvdFormats[2] = 0;
    Show(p);
    Press(60);
    EXPECT_EQ(Amount(60), FormatMoney(Money(1600000)));
    EXPECT_EQ(Amount(88), FormatMoney(Money(4000000 + 1600000)));
}

TEST_F(ReleaseDisplayTest, EveryPressSetsTheCreditsPreviewSize) {
    // The items do quite different things, yet each press has to leave the same preview values.
    for (const int item : {4, 13, 25, 99}) {
        SCOPED_TRACE(item);
        // Every value starts as something the press must change, so none of the checks can pass on
        // what was there before.
        CreditsPreviewWidth = 0;
        CreditsPreviewHeight = 0;
        CreditsPlaying = -1;
        CreditsSkipLayer1 = 0;
        CreditsSkipLayer2 = 0;
        ScrWidth = 1280;
        ScrHeight = 960;
        Press(item);
        EXPECT_EQ(CreditsPreviewWidth, 700);
        // 700 wide at 16 to 9 is 393.75 high, rounded to the nearest whole number.
        EXPECT_EQ(CreditsPreviewHeight, 394);  // 393.75
        EXPECT_EQ(CreditsPlaying, 0);
        EXPECT_EQ(CreditsSkipLayer1, -1);
        EXPECT_EQ(CreditsSkipLayer2, -1);
        ScrWidth = 1024;
        ScrHeight = 768;
        // A press may change the project or open another page, so the next item starts from a
        // fresh film at the usual window size.
        Show(Film());
    }
}

TEST_F(ReleaseDisplayTest, PressesThatOpenOtherPages) {
    std::vector<std::string> calls;
    // With no hook in place, the press on item 5 has to bring up the calendar itself, which the
    // last check sees in CalendarUp.
    Hooks.OpenReleaseCalendar = nullptr;
    Hooks.OpenTestScreenPage = [&] { calls.push_back("OpenTestScreenPage"); };
    // Records WorkText at the moment of the call. The test fills it with "left over" first, so the
    // bare "PrepareEndCredits:" expected below shows that it was emptied before the hook ran.
    Hooks.PrepareEndCredits = [&] { calls.push_back("PrepareEndCredits:" + WorkText); };
    WorkText = "left over";
    Press(11);
    Press(13);
    Press(24);
    EXPECT_EQ(calls, (std::vector<std::string>{"OpenTestScreenPage", "OpenTestScreenPage",
                                               "PrepareEndCredits:"}));
    // Pressed last because the calendar takes the place of the release page; the screen number
    // stays 3.
    Press(5);
    EXPECT_EQ(CurScreen, 3);
    EXPECT_NE(CalendarUp, 0);  // the release calendar took the tab over
}

TEST_F(ReleaseDisplayTest, ThemeMusicPlaysAndStops) {
    // The file has to exist, since the press really opens it.
    test::WriteDataFile("Music/theme.wav", test::SilentWav(3000));
    ProjectRec p = Film();
    // The folder is kept with a backslash, while the file was written under "Music/"; the press
    // must find it all the same.
    p.MusicFolder = DataPath + "\\Music";
    p.MusicFile = "theme.wav";
    Show(p);
    ASSERT_EQ(ButtonOf(27), 19);
    EXPECT_EQ(Value(27), "theme.wav");
    // One item both starts and stops the music. The first press sets SoundStopped to 0 and names
    // the file in SoundFile, the second sets it to -1 and empties the name.
    Press(27);
    EXPECT_EQ(SoundStopped, 0);
    EXPECT_NE(SoundFile.find("theme.wav"), std::string::npos);
    Press(27);
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_EQ(SoundFile, "");
}

TEST_F(ReleaseDisplayTest, AThemeNameThatIsNoPlainFileNameIsRefused) {
    ProjectRec p = Film();
    p.MusicFolder = DataPath + "\\Music";
    // The dots lead out of the music folder, so the name must be turned down before it reaches
    // SoundFile.
    p.MusicFile = "../../secret.wav";
    Show(p);
    // Announced before the press that brings up the message; the count below then wants exactly
    // one.
    test::ExpectMessage();
    Press(27);
    EXPECT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(SoundStopped, 0);
    EXPECT_EQ(SoundFile, "");
}

TEST_F(ReleaseDisplayTest, TheChooserOpensInTheFolderOfItsPurpose) {
    // One file in each folder, so both places the chooser may open in exist.
    test::WriteDataFile("Music/theme.mp3", "x");
    test::WriteDataFile("SoundFiles/intro.wav", test::SilentWav(100));
    std::vector<std::string> shown;
    // Stands in for showing the chooser, which would wait for the user. It notes the purpose and
    // the folder while the form is open, then closes it without a choice.
    ShowMusicFormModal = [&](MusicForm& form) {
        shown.push_back(std::to_string(UserChoice) + ":" + form.FolderPath());
        form.reject();
    };
    std::vector<std::string> hidden;
    Hooks.HideAssistantWindow = [&] { hidden.push_back("hidden"); };
    // Item 26 opens the chooser with purpose 1 in Music, item 28 with purpose 3 in SoundFiles.
    Press(26);
    Press(28);
    // Has to stop the test on a wrong count, because the next lines index into the list.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0], "1:" + (test::DataDir() / "Music").string());
    EXPECT_EQ(shown[1], "3:" + (test::DataDir() / "SoundFiles").string());
    // The assistant window is hidden once for each opening.
    EXPECT_EQ(hidden.size(), 2u);
    EXPECT_EQ(SoundStopped, -1);
}

}  // namespace
}  // namespace velmora
