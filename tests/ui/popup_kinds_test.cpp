// The pop-up kinds over a small game: entry counts, first and last entries, sort order, panel
// settings and the shared values some kinds change.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "app/state.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/popup_lists.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "platform/paths.h"
#include "popup_kinds_fixture.h"
#include "ui/popup_panel.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

using PopUpKinds = test::PopUpKindsFixture;
using test::g;
using test::p;

// Any value that no row below expects as a placement would do; the rows use 1, 4, 5, 6, 7, 8 and
// 11.
constexpr int kNoPlace = 99;  // a placement no kind sets: the caller's placement stays

// One row of the table: the state to prepare, then what the built panel must hold. Rows are filled
// by position, so a new field belongs at the end with a default, or every row has to change. The
// three defaults describe the plain case: a panel that can be chosen from, whose placement is left
// to the caller and whose title stays blank.
struct KindCase {
    int kind;
    // Runs after the common set-up and just before the panel is built, so it may override anything
    // SetUp assigned.
    std::function<void()> setUp;  // the screen state the kind reads
    // The empty-list entry counts too: a kind with nothing to offer expects 1 here, not 0.
    int count;
    // Compared with the text as Build returns it, cut only on the right. A leading space therefore
    // has to be written out, as in the " G224" rows, where it also puts that entry ahead of the
    // sorted ones.
    std::string first;
    int firstValue;
    std::string last;
    int lastValue;
    // True asks for the order check. False only skips it and does not claim that the entries are
    // out of order.
    bool sorted;
    int info = 0;            // PopInfoOnly
    int place = kNoPlace;    // PopPlace
    std::string title = "";  // PopTitle
};

// The fixture's game text n reads "G<n>", so this is game text 983. Rows that expect it pair it
// with value 1.
const std::string kEmpty = "G983";  // the empty-list entry

// For rows that need only what SetUp leaves behind, such as screen 3 and three studios. A real
// function is needed because calling an empty std::function throws.
void Nothing() {}

// The expected values are entry codes, not positions, so in a sorted row the first value can be
// higher than the last: kind 13 runs from 8 to 3. A kind appears several times when its list
// depends on state. The lambdas capture nothing and write to the shared records only when their
// row is reached, so building the table changes no state.
std::vector<KindCase> Cases() {
    return {
        {1, Nothing, 5, g(358), 1, g(851), 5, false},
        {2, Nothing, 70, g(95), 1, "Various", 70, false},
        {3, Nothing, 13, g(30), 1, g(42), 13, true},
        {4, Nothing, 82, g(165), 1, g(748), 82, true},
        {5, Nothing, 44, " " + g(224), 9, g(854), 13, true},
        {6, Nothing, 18, "Children", 1, "Male, Over Age 50", 8, false},
        {7, Nothing, 18, "Children", 1, "Male, Over Age 50", 8, false},
        // Kind 8: on the development sheet a project with its own setting 99 ends with entry
        // 51 even when the text is blank; on other screens codes 1-50 only.
        {8, [] { CurProject.Setting = 99; }, 51, g(139), 1, "", 51, false},
        {8, [] { CurProject.CustomSetting = "Moon Base"; }, 51, g(139), 1, "Moon Base", 51, false},
        {8, [] { CurScreen = 5; }, 50, g(139), 1, p(119), 50, false},
        {9, Nothing, 12, g(153), 1, g(164), 12, false},
        {10, Nothing, 17, "Cityscape", 17, g(119), 16, true},
        {11, Nothing, 8, g(242), 1, g(249), 8, true},
        {12, Nothing, 100, "1", 1, "100", 100, false},
        {13, Nothing, 8, "Bad Boy/Girl", 8, "Support", 3, true},
        {14, Nothing, 19, g(254), 3, "Sexy", 4, true},
        {15, Nothing, 19, g(165), 1, "V.O. - Drama & Comedy", 19, false},
        {15, [] { CurProject.StoryType = 2; }, 10, g(356), 10, "V.O. - Drama & Comedy", 19, false},
        {15,
         [] {
             // On this screen the story type comes from CurSource. CurProject stays as the reset
             // left it, which in the first row of this kind gives all 19 entries, so the drop to
             // 10 is due to these two assignments.
             CurScreen = 104;
             CurSource.StoryType = 3;
         },
         10, g(356), 10, "V.O. - Drama & Comedy", 19, false},
        {16, Nothing, 15, " " + g(224), 0, g(581), 14, true},
        {18, Nothing, 8, g(308), 1, "Murderous", 8, false},
        // Nothing writes SourceKindTally: kind 19 offers nothing until a count is set.
        {19, Nothing, 1, kEmpty, 1, kEmpty, 1, false, -1, 6},
        {19,
         [] {
             // Three counts are set but two entries are expected: index 1 is not offered even with
             // a count of 9. The entry's value is the index into the tally, and the count itself
             // is not shown in the text.
             SourceKindTally[2] = 1;
             SourceKindTally[13] = 4;
             SourceKindTally[1] = 9;
         },
         2, g(48), 2, g(849), 13, true, 0, 6},
        {20, Nothing, 14, g(44), 14, g(849), 13, true},
        {20, [] { CurGame.PurchaseCounter = 1; }, 15, g(44), 14, g(849), 13, true},
        // Kind 21: the all-genres entry is sorted among the genres.
        {21,
         [] {
             // Index 0 holds the count of the all-genres entry, which keeps value 0. Here the
             // counts do appear, in brackets: 5 becomes " G400 [5]" and index 82 becomes "G748
             // [3]".
             SourceGenreTally[0] = 5;
             SourceGenreTally[1] = 2;
             SourceGenreTally[82] = 3;
         },
         3, " " + g(400) + " [5]", 0, g(748) + " [3]", 82, true},
        {22, Nothing, 7, g(834), 1, g(840), 7, true, 0, 5},
        {23, Nothing, 4, g(835), 3, g(966), 2, true, 0, 5},
        // Kind 24: item 16 starts with "none"; chosen locations are left out.
        {24, [] { CurItem = 15; }, 32, g(714), 1, g(724), 41, false},
        {24,
         [] {
             // Item 15 lists 32 locations. Item 16 adds "none" and drops the two chosen here, 1
             // and 41, so 32 + 1 - 2 = 31. With 41 gone, the last entry becomes 35.
             CurItem = 16;
             CurProject.SheetLevelsA[2] = 1;
             CurProject.SheetLevelsA[4] = 41;
         },
         31, g(224), 0, p(75), 35, false},
        {25, Nothing, 9, "A Date Movie", 7, "The Special Effects", 6, true},
        {26, Nothing, 8, "A Date Movie", 7, "The Special Effects", 6, true},
        {27, Nothing, 61, g(1325), 1, "Orchestral", 6, true},
        {28, Nothing, 61, g(1325), 1, "Orchestral", 6, true},
        {29, Nothing, 1, kEmpty, 1, kEmpty, 1, false, -1},
        {29,
         [] {
             // Kind 29 reads BidAmount only, so the amount in BidAmount2 must not add a third
             // entry. Studio 9 is listed although the game has three studios: what counts is the
             // amount, not NumStudios.
             CurProject.BidAmount[2] = 1500000;
             CurProject.BidAmount[9] = 20;
             CurProject.BidAmount2[3] = 7;
         },
         2, "Studio 2 $1,500,000", 2, "Studio 9 $20", 9, false},
        {55,
         [] {
             // The reverse of the row above: kind 55 reads BidAmount2 and must pass over the
             // amount in BidAmount.
             CurProject.BidAmount[2] = 1500000;
             CurProject.BidAmount2[3] = 7;
         },
         1, "Studio 3 $7", 3, "Studio 3 $7", 3, false},
        // Kind 31: the perk is the clicked item's action number.
        {31,
         [] {
             CurItem = 4;
             ScreenItems[4].ActionNo = 7;
         },
         10, g(776), 0, g(785), 9, false},
        {31,
         [] {
             CurItem = 4;
             ScreenItems[4].ActionNo = 2;
         },
         3, g(762), 0, g(764), 2, false},
        {31,
         [] {
             // This perk gives one blank entry with value 0. That differs from the empty-list
             // entry, which would show G983 and make the panel information-only.
             CurItem = 4;
             ScreenItems[4].ActionNo = 4;
         },
         1, "", 0, "", 0, false},
        {34, Nothing, 19, g(1547), 0, "", 0, false, -1, 7},
        {35, Nothing, 4, g(86), 1, g(94), 4, true},
        {37, Nothing, 5, g(888), 1, "5 " + g(889), 5, false},
        {38, Nothing, 3, g(658), 1, g(660), 3, false},
        {39, Nothing, 6, p(60), 0, p(13), 5, false},
        {41, Nothing, 7, g(651), 1, g(657), 7, true},
        {42, Nothing, 32, g(564) + " 1", 1, g(974), 32, false},
        {42, [] { CurScreen = 8; }, 2, g(565), 31, g(974), 32, false},
        {43, [] { Hooks.CalcMaxScreenCount = [] { return 6; }; }, 7, g(668), 0, "1,500 Screens", 6,
         false},
        {43,
         [] {
             // The hook's 6 is the highest value offered. Without the partner entry the list runs
             // from 0 to 6, seven entries; with it the list starts at 4, which leaves 4, 5 and 6.
             Hooks.CalcMaxScreenCount = [] { return 6; };
             CurProject.RegionalPartners[21] = 1;
         },
         3, "1,000 Screens", 4, "1,500 Screens", 6, false},
        {46, [] { ItemAction = 2; }, 20, g(975), 1, g(975), 20, false, -1, 8},
        {47, Nothing, 5, g(646), 1, "Cinevale Legend", 5, false},
        {48, Nothing, 15, g(727), 1, g(741), 15, false},
        {50, Nothing, 11, g(976), 0, "10 " + g(889), 10, false},
        {51, Nothing, 11, g(976), 0, "10 " + g(889), 10, false},
        {52,
         [] {
             // Entry n is labelled 1990 + n, so index 1 is 1991 and index 3 is 1993. Index 2 is
             // not set but still gets its line, which makes three.
             CurGame.ArtChangeByYear[1] = -7;
             CurGame.ArtChangeByYear[3] = 12;
         },
         3, "1991  -7%", 1, "1993  +12%", 3, false, -1, kNoPlace, g(1963)},
        // In the first game year the art market has no change to show yet.
        {52, [] { CurGame.YearsPlayed = 0; }, 1, kEmpty, 1, kEmpty, 1, false, -1, kNoPlace,
         g(1963)},
        {53, Nothing, 14, g(823) + " [x 0.00]", 1, g(829) + " [x 0.00]", 14, false},
        {53, [] { CurGame.AdvancedGameFlags[3] = -1; }, 24, g(823) + " [x 0.00]", 1,
         g(833) + " [x 0.00]", 24, false},
        // Kind 54 reads SheetRole; role 1 offers nothing.
        {54, [] { SheetRole = 1; }, 1, kEmpty, 1, kEmpty, 1, false, -1},
        {54, [] { SheetRole = 2; }, 4, g(18), 2, g(224), 8, false},
        {54, [] { SheetRole = 7; }, 3, g(682), 6, g(224), 8, false},
        // Kind 56 showed role 1's terms whatever role was cast: the role came from an entry
        // nothing filled.
        {56,
         [] {
             CurRole = 4;
             CurProject.RoleSequelAmount1[4] = 250;
             CurProject.RoleSequelByte[4] = 5;
         },
         3, g(1964) + "# $250", 0, g(1966) + "# 5%", 0, false, -1},
        {57, Nothing, 9, "$100,000,000", 1, "$900,000,000", 9, false},
        {58, Nothing, 10, "1", 1, "10", 10, false},
        {58, [] { CurGame.EmailGame = -1; }, 9, "2", 2, "10", 10, false},
        {59, Nothing, 32, "$1,000,000", 0, "Match Agent Offer", 31, false},
        {59, [] { CurScreen = 8; }, 31, "$1,000,000", 0, "$31,000,000", 30, false},
        {60, Nothing, 3, "Diff Level x 1", 1, "One-For-One", 3, false},
        {60, [] { CurGame.HumanFlags[2] = -1; }, 2, "Diff Level x 1", 1, "Diff Level x 2", 2,
         false},
        {61, Nothing, 4, g(855), 0, g(858), 3, false},
        {62, Nothing, 10, g(978) + " 1", 1, g(978) + " 10", 10, false, 0, 1},
        {63, Nothing, 100, "1", 1, "100", 100, false},
        {64, Nothing, 5, g(224), 0, g(869), 4, false},
        {65, [] { UserChoice = 12; }, 13, "0", 0, "12", 12, false, 0, 5},
        {66, Nothing, 8, g(984), 1, g(981), 8, false, 0, 4},
        {67, Nothing, 16, g(982), 0, "300", 300, false},
        // Kind 68: every studio on the reports screen, only human ones elsewhere.
        {68, Nothing, 1, "Studio 1", 1, "Studio 1", 1, false},
        {68, [] { CurScreen = 7; }, 3, "Studio 1", 1, "Studio 3", 3, false},
        {69, Nothing, 6, g(750), 1, g(755), 6, false},
        {70, Nothing, 3, "1990", 1, "1992", 3, false},
        {70, [] { CurGame.GameMonth[1] = 2; }, 2, "1990", 1, "1991", 2, false},
        {72, Nothing, 101, "0", 0, "100", 100, false},
        {73, Nothing, 3, g(86), 1, g(713), 3, false},
        {74, Nothing, 3, g(86), 1, g(664), 3, false},
        {75, Nothing, 5, "History To Date", 0, "1993", 4, false},
        {75,
         [] {
             // Value n stands for the year 1989 + n. The 150 years played would reach 2140, but
             // the list stops at value 101, the year 2090.
             CurScreen = 17;
             CurGame.YearsPlayed = 150;
         },
         103, g(948), 0, "2090", 101, false},
        {76, Nothing, 3, "No Restrictions", 0, "Do Not Auto-Cast", 2, false},
        {77,
         [] {
             // Both active roles are listed, with the role number as value. Role 9's result of 85
             // adds the rating text G511, while role 2's result of 0 leaves its line bare.
             CurProject.RoleActive[2] = true;
             CurProject.RoleActive[9] = true;
             Hooks.AuditionResult = [](int role) { return role == 9 ? 85 : 0; };
         },
         2, g(378) + " 2", 2, g(378) + " 9   " + g(511), 9, false, -1, kNoPlace, g(1967)},
        {78,
         [] {
             // Only nominations may show here, so the win at index 1 must not add a line. The
             // label is game text 1611 + n: index 2 gives G1613 and index 6 gives G1617.
             CurTalent.AwardNoms[2] = 3;
             CurTalent.AwardNoms[6] = 1;
             CurTalent.AwardWins[1] = 1;
         },
         2, g(1613) + "# 3", 2, g(1617) + "# 1", 6, false, -1, kNoPlace, p(82) + " " + g(1611)},
        {79,
         [] {
             // The same records read for wins: the nomination at index 2 must stay out, and index
             // 1 gives G1612.
             CurTalent.AwardNoms[2] = 3;
             CurTalent.AwardWins[1] = 1;
         },
         1, g(1612) + "# 1", 1, g(1612) + "# 1", 1, false, -1, kNoPlace, p(82) + " " + g(1968)},
        {80, Nothing, 31, "0 " + g(1900), 0, "30 " + g(1900), 30, false},
        {80, [] { CurScreen = 8; }, 6, "0 " + g(1900), 0, "5 " + g(1900), 5, false},
        {81,
         [] {
             CurProject.Title = "Night Train";
             CurProject.RoleTalentId[1] = 5;
             CurProject.RoleTalentName[1] = "Ann Lee";
             CurProject.RoleDesc5[1] = 12;
             CurProject.RoleTalentId[12] = 8;
             CurProject.RoleTalentName[12] = "Bo Park";
         },
         15, "Night Train", 0, "", 0, false, -1},
        {82, Nothing, 14, "2026", 0, "2020", 13, false},
        {83, [] { ScratchCyE = Money::FromDouble(4.4); }, 4, "Player text 76", 1, "Player text 79",
         4, false},
        {84, [] { ScratchCyE = 61; }, 2, "1#00", 60, "1#01", 61, false},  // separator 315 is "#"
        {85, [] { UserChoice = 2; }, 3, "Original", 0, "Edit Version 2", 2, false},
        {86, Nothing, 21, "60", 60, "80", 80, false},
        {87,
         [] {
             // The title is the name of studio 2, the number put in ScratchCyC. The last line ends
             // in G267 here and in G268 in the next row, which sets no DealProduce flag.
             ScratchCyC = 2;
             CurTalent.DealProduce[3] = true;
         },
         10, g(559), 0, "Produce: " + g(267), 0, false, -1, 11, "Studio 2"},
        {87,
         [] {
             // Here the title comes from DealSlotNames at index UserChoice, not from a studio
             // name.
             ScratchCyC = 1;
             UserChoice = 18;
             CurGame.DealSlotNames[18] = "Bungalow 18";
         },
         10, g(559), 0, "Produce: " + g(268), 0, false, -1, 11, "Bungalow 18"},
        {89, Nothing, 4, "Making Your First Movie", 1, "Writing A Screenplay", 4, false, 0, 1},
        {91, Nothing, 175, "26", 26, "200", 200, false},
    };
}

// Each row starts from a full reset, so rows do not depend on their order. SCOPED_TRACE adds the
// kind to every failure message, but not which row of that kind failed.
TEST_F(PopUpKinds, EachKindListsItsEntries) {
    for (const KindCase& c : Cases()) {
        SCOPED_TRACE("kind " + std::to_string(c.kind));
        // Kept across the reset and put back before SetUp opens the dictionaries again.
        const std::string dataPath = DataPath;
        ResetAllState();
        DataPath = dataPath;
        SetUp();
        // Seeded with the marker so that a kind which leaves the placement alone can be told from
        // one that sets it.
        PopUpState.PopPlace = kNoPlace;
        // Has to follow SetUp, which assigns CurScreen, YearsPlayed and other values that rows
        // override; run earlier, a row's screen 8 would be back at 3.
        c.setUp();
        const test::Entries e = Build(c.kind);
        EXPECT_EQ(static_cast<int>(e.size()), c.count);
        // EXPECT_EQ does not stop the test, and front() and back() on an empty list are undefined,
        // so a wrong count ends this row here and the next one still runs.
        if (static_cast<int>(e.size()) != c.count) continue;
        EXPECT_EQ(e.front(), std::make_pair(c.first, c.firstValue));
        EXPECT_EQ(e.back(), std::make_pair(c.last, c.lastValue));
        EXPECT_EQ(PopUpState.PopInfoOnly, c.info);
        EXPECT_EQ(PopUpState.PopPlace, c.place);
        EXPECT_EQ(PopUpState.PopTitle.trimmed(), c.title);
        // Compares neighbours with PopSortTextBefore, so the order is the pop-up's own and not
        // that of std::string. An entry fails only if it belongs before the one ahead of it; equal
        // texts pass.
        bool inOrder = true;
        for (std::size_t i = 1; i < e.size(); ++i)
            inOrder = inOrder && !PopSortTextBefore(e[i].first, e[i - 1].first);
        if (c.sorted) {
            EXPECT_TRUE(inOrder);
        }
    }
}

// The kinds that never ask for anything have no step: the empty-list entry shows.
TEST_F(PopUpKinds, UnusedKindsShowTheEmptyList) {
    // State is not reset between these kinds; each Build replaces the entries of the one before.
    for (int kind : {17, 30, 32, 33, 36, 40, 44, 45, 71, 90}) {
        const test::Entries e = Build(kind);
        ASSERT_EQ(e.size(), 1u);
        EXPECT_EQ(e[0].first, kEmpty);
    }
}

TEST_F(PopUpKinds, AlignmentAndUnavailableStages) {
    Build(4);
    EXPECT_EQ(PopUpState.PopAlign, 0);
    Build(3);
    EXPECT_EQ(PopUpState.PopAlign, 1);

    // Stage 5 is booked, stage 6 booked under a blank name: both unavailable.
    Hooks.StageOccupant = [](int stage, std::string& name) {
        // The name and the return value are separate answers: stage 6 reports itself occupied with
        // an empty name, so a blank name must not be taken for a free stage.
        name = stage == 5 ? "  Night Train  " : "";
        return stage == 5 || stage == 6;
    };
    const test::Entries e = Build(42);
    // The returned list counts from 0 and PopUpItems from 1, so e[4] is PopUpItems[5]. The
    // occupant's name replaces the stage text without its outer spaces, and the value remains the
    // stage number.
    EXPECT_EQ(e[4], std::make_pair(std::string("Night Train"), 5));
    EXPECT_EQ(PopUpItems[5].EntryUnavailable, -1);
    // A free neighbour as a control: the mark must not spread to stages that the hook reports as
    // free.
    EXPECT_EQ(PopUpItems[4].EntryUnavailable, 0);
    EXPECT_EQ(PopUpItems[6].EntryUnavailable, -1);
}

// The three parts share one state without a reset, so each sets every value it relies on.
TEST_F(PopUpKinds, KindsThatChangeSharedValues) {
    // Kind 84 caps ScratchCyE at 400: 60-400 is 341 entries.
    ScratchCyE = 500;
    EXPECT_EQ(Build(84).size(), 341u);
    EXPECT_EQ(ScratchCyE, Money(400));

    // Kind 54 on the source editor takes the role from ItemAction.
    CurScreen = 107;
    // Role 1 would give only the empty-list entry, so three entries starting with value 4 show
    // that ItemAction's 3 was used in its place.
    SheetRole = 1;
    ItemAction = 3;
    const test::Entries roles = Build(54);
    EXPECT_EQ(SheetRole, 3);
    EXPECT_EQ(roles.size(), 3u);
    EXPECT_EQ(roles.front().second, 4);

    // Kind 49 shows the perks-cost lines of role CurRole: their count comes back in UserChoice.
    CurScreen = 3;
    CurRole = 1;
    // Cleared first so that a count above 0 afterwards must have been written by the build.
    UserChoice = 0;
    Build(49);
    EXPECT_EQ(PopWork.EntrySource, 3);
    EXPECT_EQ(PopWork.EntryCount, UserChoice);
    // Needed beside the equality above, which would also hold if both counts were 0.
    EXPECT_GT(UserChoice, 0);
}

// Covers the lines inside long lists that the table, with its first and last entries, does not
// reach.
TEST_F(PopUpKinds, ScheduleAndCareerLines) {
    CurProject.ShootingTrilogy = true;
    CurProject.SiblingTitles[1] = "Part One";
    CurProject.SiblingTitles[2] = "Part Two";
    CurProject.SiblingTitles[3] = "Part Three";
    CurProject.RoleTalentId[1] = 5;
    // 45 characters leave room for just five more: the name and " [Voi" make up the 50 at which
    // the line is cut.
    CurProject.RoleTalentName[1] = std::string(45, 'N');
    CurProject.RoleDesc5[1] = 10;
    const test::Entries schedule = Build(81);
    EXPECT_EQ(PopUpState.PopTitle.trimmed(), "Shooting Trilogy");
    // In a trilogy the third line, index 2, is the third part's title.
    EXPECT_EQ(schedule[2].first, "Part Three");
    EXPECT_EQ(schedule[11].first, std::string(45, 'N') + " [Voi");  // cut to 50 characters
    EXPECT_EQ(schedule.back().first, "");
    // The line before the closing blank one is the tail of a sentence that began on an earlier
    // line.
    EXPECT_EQ(schedule[schedule.size() - 2].first, "first month of Pre-Production.");

    // An actor: the producer and director blocks; a director: the producer and actor blocks.
    CurTalent.Category = static_cast<int>(CatActor);
    CurTalent.HasDirected = true;
    CurTalent.DirectorAttrs[9] = 90;
    const test::Entries actor = Build(88);
    // Stops the test on a wrong size, since the checks below index as far as entry 20.
    ASSERT_EQ(actor.size(), 22u);
    EXPECT_EQ(actor[1].first, "Has Not Produced");
    EXPECT_EQ(actor[11].first, "As Director");
    // The attribute at index 9 stands nine lines below the "As Director" heading at 11, and its 90
    // is shown as the rating text G511.
    EXPECT_EQ(actor[20].first, "With SFX# " + g(511));
    // Only the category changes. HasDirected is still set, yet the second block is now the
    // actor's, so the category decides which blocks appear.
    CurTalent.Category = static_cast<int>(CatDirector);
    const test::Entries director = Build(88);
    ASSERT_EQ(director.size(), 21u);
    EXPECT_EQ(director[11].first, "As Actor");
    EXPECT_EQ(director[12].first, "Has Not Acted");
}

}  // namespace
}  // namespace velmora
