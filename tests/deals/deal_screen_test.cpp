// The production deal screen: the drawn items on opening (actors), for directors, deals only,
// a stored offer and the default terms, a deal in force, the answer kept across builds, an
// empty list, the layout at two widths; its clicks (which write the talent, which end without
// a redraw, toggles, filters, kinds) and the offer flows (refused, accepted but incomplete,
// accepted, the talent's own terms).
#include <gtest/gtest.h>

#include <string>

#include "agenda/agenda.h"
#include "casting/talent_picture.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_tables.h"
#include "deals/bungalows.h"
#include "deals/deal_clicks.h"
#include "deals/deal_list.h"
#include "deals/deal_offer.h"
#include "deals/deal_screen.h"
#include "deals/deal_screen_open.h"
#include "deals/pool_fixture.h"
#include "events/news_file.h"
#include "gfx/main_window_boxes.h"
#include "platform/message_box.h"
#include "support/test_support.h"
#include "ui/popup_panel.h"

namespace velmora {
namespace {

// Runs the real opening, drawing and click code without the main window: the two list hooks are
// replaced, and input is given through the shared registers (ActionCode, CurItem, EditAmount,
// CurTalentId). The player is studio 2 and studio 3 is the rival.
class DealScreen : public test::PoolFixture {
  protected:
    int builds = 0;  // deal screens drawn (each ends with the list's headers)
    void SetUp() override {
        PoolFixture::SetUp();
        CurGame.GameMonth[2] = 1;
        CurGame.HumanFlags[2] = Flag::True;
        for (int k = 1; k <= 18; ++k) CurGame.DealSlotNames[k] = "Slot " + std::to_string(k);
        // The blanks around the name are there on purpose: the title has to come out trimmed and
        // in capitals, "OCEAN VIEW".
        CurGame.DealSlotNames[4] = " Ocean View ";
        Players[2].FirstName = "Rosa";
        Players[2].StudioName = "Velmora Pictures";
        Players[2].StudioCash = Money(50000000);
        Players[3].StudioName = "Harbor Light";
        ResetAgenda();
        // The list's pick as the main window makes it: the row's talent becomes current.
        Hooks.ClickTalentList = [](int row, long long id) {
            // The id must be set before the read, because ReadTalentRec loads whichever talent
            // CurTalentId names.
            SortLimit = static_cast<std::int16_t>(row);
            CurTalentId = static_cast<int>(id);
            ReadTalentRec();
        };
        Hooks.DrawTalentListHeaders = [this] { ++builds; };
        CurScreen = 12;
    }
    // The slot travels in ActionCode, which opening sets back to 0. It therefore has to be given
    // again for each opening; opening with 0 only shows a message.
    static void Open(int slot = 4) {
        ActionCode = slot;
        OpenProductionDealScreen();
    }
    // Shows talent id as a pick in the list does.
    static void Pick(int id) {
        CurTalentId = id;
        ReadTalentRec();
        // This value tells the draw that a talent was picked, so an answer to an earlier offer is
        // dropped. A redraw with zero here keeps the answer.
        ScratchCyC = Money(6543219);
        DrawProductionDealScreen();
    }
    // Reads the talent as it is on file, then loads the current one again. That second read throws
    // away changes made to CurTalent but not yet written, so call this only after WriteTalentRec
    // or when such changes no longer matter.
    static TalentRec Stored(int id) {
        const int keep = CurTalentId;
        CurTalentId = id;
        ReadTalentRec();
        TalentRec t = CurTalent;
        CurTalentId = keep;
        ReadTalentRec();
        return t;
    }
    // Goes straight to the click handler with the item number, without asking whether the item has
    // a button. This lets the tests send clicks to rows that are switched off.
    void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        ProductionDealClick();
    }
};

// The screen opens on a clean state: the old filter and search age are reset, actors are listed,
// and the first row's talent is shown with the default offer, since he has none stored.
TEST_F(DealScreen, OpeningShowsActors) {
    Players[2].TalentLists[3].ListC[13] = 1;  // left over from the last visit: reset
    TalentSearchAge = 40;
    Open();
    EXPECT_EQ(CurScreen, 105);
    EXPECT_EQ(DealSlot, 4);
    EXPECT_EQ(ActionCode, 0);
    EXPECT_EQ(ListMode, 1);
    EXPECT_EQ(TalentSearchAge, 0);
    EXPECT_EQ(Cap(64), "OCEAN VIEW");
    EXPECT_EQ(Cap(65), "Talent Production Deal");
    // In the button column 26 is the chosen one of a group and 23 the same kind of button not
    // chosen, as with Actors and Actresses. A row with -1 has no button: the deal type is fixed
    // and producing is part of the offer.
    struct Row {
        int item;
        const char* caption;
        const char* value;
        int button;
    } rows[] = {
        // item caption                  value      button
        {32, "Production Deals Only", "", 23},
        {33, "New Talent Only", "", 23},
        {34, "Search The List", "(6)", 26},  // actors 1-5 and 7: 6 retired, 8 dead
        {35, "Display By", "Salary", 20},
        {39, "Reset", "", 23},
        {41, "Search Age", "0", 22},
        {42, "Age Range - Plus", "Exact Age", 22},
        {53, "Does Nudity", "No", 20},
        {63, "Return", "", 23},
        {66, "Actors", "", 26},
        {67, "Actresses", "", 23},
        {69, "Directors", "", 23},
        {80, "Studio Terms", "Contract Cost", 23},
        {81, "Deal Type", "Greenlight", -1},
        {82, "Deal Length", "1 Year", 18},
        {83, "Annual Subsidy", "$1,000,000", 22},
        {84, "Final Cut", "No", 20},
        {85, "Act", "Yes", 20},
        {86, "Direct", "No", 20},
        {87, "Write", "No", 20},
        {88, "Produce", "Yes", -1},
        {90, "Make Offer", "", 23},
        {92, "", "Accept Deal", 23},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.item);
        EXPECT_EQ(Cap(r.item), r.caption);
        EXPECT_EQ(Value(r.item), r.value);
        EXPECT_EQ(Button(r.item), r.button);
    }
    // These counts are not the length of the list: the Actors button says 500 while the filters
    // leave 6 people.
    EXPECT_EQ(Cap2(66), "500 Records");
    EXPECT_EQ(Cap2(67), "512 Records");
    EXPECT_EQ(Cap2(80), "Agent Terms");
    EXPECT_EQ(ScreenItems[52].ActionNo, 10);
    EXPECT_EQ(ScreenItems[42].ActionNo, 11);
    EXPECT_EQ(ScreenItems[83].AmountSource, 44);
    // The lowest amount that can be entered equals the default offer of $1,000,000, so a player
    // can only keep or raise it.
    EXPECT_EQ(ScreenItems[83].MinAmount, Money(1000000));
    EXPECT_EQ(ScreenItems[83].MaxAmount, Money(100000000));
    for (int n : {80, 81, 83, 84, 90, 92}) EXPECT_EQ(ScreenItems[n].HasHelp, -1) << n;
    EXPECT_EQ(ScreenItems[55].HelpNo, 219);
    // The first row's talent is shown, with the deal screen's own captions.
    EXPECT_EQ(ProjectPanelUp, -1);
    // An assertion that stops the test, because the next line reads the first row and must not do
    // so on an empty list.
    ASSERT_FALSE(TalList.Items.empty());
    EXPECT_EQ(CurTalentId, TalList.ItemData[0]);
    EXPECT_EQ(Cap(1), "Age");
    EXPECT_EQ(Cap(10), "Action");
    EXPECT_EQ(ScreenItems[21].HelpNo, 298);
    EXPECT_EQ(ScreenItems[26].HelpNo, 116);
    EXPECT_TRUE(TalList.Visible);
    EXPECT_EQ(ScreenLayout.ColumnCount, 7);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
}

// The slot is checked before anything else happens: the screen number is still that of the
// bungalows page and nothing was drawn.
TEST_F(DealScreen, WithoutASlotNothingOpens) {
    test::ExpectMessage();
    ActionCode = 0;
    OpenProductionDealScreen();
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    EXPECT_EQ(CurScreen, 12);
    EXPECT_EQ(builds, 0);
}

// The wide figures are written out because they do not follow from one factor. With 1.25, 360
// gives 450 and 875 gives 1093.75, rounded to 1094, but 355 becomes 442 and not 444.
TEST_F(DealScreen, LayoutAtTwoWidths) {
    struct Case {
        int width, left5, right5, right7, value7, cap2Left7, line5;
    } cases[] = {
        // W    col 5 left, right  col 7 right, value right, caption 2 left, rule 5
        {1024, 360, 690, 355, 245, 253, 245},
        {1280, 450, 862, 442, 300, 310, 300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The width is set before opening because the columns are placed while the screen is
        // built. The second pass opens over the first, so columns left from the narrow layout
        // would show up here.
        ScrWidth = static_cast<std::int16_t>(c.width);
        Open();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColLeft[5], c.left5);
        EXPECT_EQ(L.ColRight[5], c.right5);
        EXPECT_EQ(L.ColRows[6], 7);
        EXPECT_EQ(L.ColRows[7], 24);
        // Heights are counted in rows of 15 and do not depend on the width: the column starts at
        // 120 and the rule checked below lies at 450 - 8 = 442 for both cases.
        EXPECT_EQ(L.ColTop[7], 8 * 15);
        EXPECT_EQ(L.ColRight[7], c.right7);
        EXPECT_EQ(L.ValueRight[7], c.value7);
        EXPECT_EQ(L.Cap2Left[7], c.cap2Left7);
        // The rule starts where the values of column 7 end, so this figure has to move together
        // with ValueRight[7].
        EXPECT_EQ(L.LineX1[5], c.line5);
        EXPECT_EQ(L.LineY1[6], 30 * 15 - 8);
        EXPECT_EQ(L.LineX1[2], L.ColLeft[3] + 65);
        EXPECT_EQ(L.LineX1[3], L.ColLeft[5] - 6);
        EXPECT_EQ(L.Sprite1X[2], c.width == 1024 ? 875 : 1094);
        EXPECT_EQ(ScreenItems[80].ColumnNo, 7);
        EXPECT_EQ(ScreenItems[32].ColumnNo, 5);
    }
}

// The kind decides more than who is listed: captions, the shown salary and the available rows
// change with it. The filter for deals is then tried on top of the directors, so kind and filter
// are seen to work together.
TEST_F(DealScreen, DirectorsAndDealsOnly) {
    Open();
    Click(69);
    EXPECT_EQ(ListMode, 4);
    EXPECT_EQ(Button(69), 26);
    EXPECT_EQ(Cap(39), "Reset To 1*");
    EXPECT_EQ(Button(86), -1);  // directors always direct
    EXPECT_EQ(Cap(44), "Action Sense");
    EXPECT_EQ(Cap(52), "With SFX");
    // The search by age is offered for actors but not for directors.
    EXPECT_FALSE(Shown(41));
    EXPECT_EQ(Cap(3), "Salary");
    EXPECT_EQ(Value(3), "$3,000,000");  // 1802 first by salary, his salary as director
    EXPECT_EQ(Cap(10), "Action Sense");

    // The deal is with the rival studio, which shows that the filter looks for a deal with some
    // studio and not only with the player's.
    test::GiveDeal(1803, 3, 400000);
    Click(32);
    EXPECT_EQ(DealsOnlyFilter, -1);
    EXPECT_EQ(EventFlag, 0);
    EXPECT_EQ(Button(32), 26);
    EXPECT_EQ(Value(32), "(1)");
    // Items 32, 33 and 34 form one group: choosing one releases the other two and clears their
    // counts, so only the active filter shows a number.
    for (int n : {33, 34}) {
        EXPECT_EQ(Button(n), 23) << n;
        EXPECT_EQ(Value(n), "") << n;
    }
    // Talent 1802 was shown until now but has no deal, so he leaves the list and the screen moves
    // on to the one who remains.
    EXPECT_EQ(CurTalentId, 1803);
    EXPECT_EQ(Value(25), "Harbor Light");
}

// A subsidy of zero in column 1 means that no offer is stored, and the draw then fills in the
// defaults. It does so in memory only; a changed term is what gets written.
TEST_F(DealScreen, StoredOfferAndDefaultTerms) {
    Open();
    // Actor 2 has an offer stored; actor 7 none (subsidy 0): the default terms, never written.
    CurTalentId = 2;
    ReadTalentRec();
    // The values differ from the defaults (1 year, $1,000,000, act yes, write no), so each row
    // proves that it comes from the stored offer.
    CurTalent.DealYears[1] = 3;
    CurTalent.DealAnnualSubsidy[1] = Money(2500000);
    CurTalent.DealAct[1] = Flag::False;
    CurTalent.DealWrite[1] = Flag::True;
    CurTalent.DealProduce[1] = Flag::False;
    WriteTalentRec();
    Pick(2);
    EXPECT_EQ(Value(82), "3 Years");
    EXPECT_EQ(Value(83), "$2,500,000");
    EXPECT_EQ(Value(85), "No");
    EXPECT_EQ(Value(87), "Yes");
    EXPECT_EQ(Value(88), "Yes");  // producing always offered, in memory only
    EXPECT_EQ(Stored(2).DealProduce[1], Flag::False);
    Pick(7);
    EXPECT_EQ(Value(82), "1 Year");
    EXPECT_EQ(Value(83), "$1,000,000");
    EXPECT_EQ(Value(85), "Yes");
    // The amount on file is still zero after the default was displayed. If looking at a talent
    // wrote it, he would from then on count as one with an offer.
    EXPECT_EQ(Stored(7).DealAnnualSubsidy[1], Money());
}

// With a deal in force the terms come from column 3 and the offer can no longer be changed. The
// deal here is the rival's, so the screen has to lock for a deal with another studio too.
TEST_F(DealScreen, ADealInForce) {
    Open();
    CurTalentId = 3;
    ReadTalentRec();
    CurTalent.DealStudio = 3;
    CurTalent.DealYears[3] = 3;
    CurTalent.DealAnnualSubsidy[3] = Money(4000000);
    CurTalent.DealAct[3] = Flag::True;
    // The talent's own terms get 1 year against 3 in the deal, so "3 Years" below can only come
    // from column 3.
    CurTalent.DealYears[2] = 1;
    WriteTalentRec();
    Pick(3);
    EXPECT_EQ(Value(82), "3 Years");
    EXPECT_EQ(Value(83), "$4,000,000");
    EXPECT_EQ(Value(85), "Yes");
    // Both halves of the offer part go: the buttons of the player's terms and the second captions,
    // where the talent's terms stood. Item 80 is outside the range because the contract cost stays
    // available.
    for (int n = 81; n <= 92; ++n) {
        EXPECT_EQ(Button(n), -1) << n;
        EXPECT_EQ(Cap2(n), "") << n;
    }
    EXPECT_EQ(Button(80), 23);
    EXPECT_EQ(Value(80), "Contract Cost");
    EXPECT_EQ(Cap(80), "");
    EXPECT_EQ(Cap(90), "Harbor Light");
    EXPECT_EQ(ScreenItems[90].Heading, -1);
    EXPECT_EQ(ScreenItems[90].HasHelp, 0);
    EXPECT_EQ(Cap(92), "Deal In Place");
    EXPECT_EQ(Value(92), "");
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "We already have a deal. Wanna do lunch?");
    // The rules of columns 5 to 7 divide the offer part and vanish with it, while rule 4 stays.
    for (int c = 5; c <= 7; ++c) EXPECT_EQ(ScreenLayout.LineX1[c], 0) << c;
    EXPECT_GT(ScreenLayout.LineX1[4], 0);
    // The rows ignore a click that reaches them all the same.
    const TalentRec before = Stored(3);
    // Final cut, act and accept stand for the three ways a click could do harm here: two would
    // change terms and the last would put a second deal in force over the first.
    for (int n : {84, 85, 92}) Click(n);
    EXPECT_EQ(Stored(3).DealAct[1], before.DealAct[1]);
    EXPECT_EQ(Players[2].Deals.DealTalentId[4], 0);
}

// The answer is kept outside the screen items, so a rebuild can show it again. What ends it is a
// pick, marked in ScratchCyC, or the next click.
TEST_F(DealScreen, TheAnswerStaysUntilTheNextClickOrPick) {
    Open();
    DealAnswerText = "Rosa,\r\nWe pass.";
    DrawProductionDealScreen();
    // The second draw matters: an answer cleared after being shown once would still pass with a
    // single one.
    DrawProductionDealScreen();
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "Rosa,\r\nWe pass.");
    EXPECT_EQ(ScratchCyC, Money());
    // The same talent is picked again, so the answer goes because of the pick itself and not
    // because someone else is shown.
    Pick(CurTalentId);
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
    DealAnswerText = "Still no.";
    // Producing cannot be switched, so this click changes no term, yet it still ends the answer.
    Click(88);
    EXPECT_EQ(DealAnswerText, "");
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
    DealAnswerText = "   ";  // blanks count as no answer
    DrawProductionDealScreen();
    EXPECT_EQ(ItemText(ScreenLayout.BlockText), "");
}

// When the filters leave nobody, the last talent's record may still be current. Clicks on the
// terms must then do nothing, or they would change someone the player no longer sees.
TEST_F(DealScreen, AnEmptyListLeavesTheTermsAlone) {
    Open();
    const int last = CurTalentId;
    const TalentRec before = Stored(last);
    // Typed amounts reach the click code in EditAmount, and the clicked item decides what they
    // mean: for item 41 it is an age, for item 83 a subsidy.
    EditAmount = Money(99);
    Click(41);  // nobody is 99
    EXPECT_EQ(TalentSearchAge, 99);
    EXPECT_TRUE(TalList.Items.empty());
    EXPECT_EQ(ProjectPanelUp, 0);
    EXPECT_EQ(Value(34), "(0)");
    for (int n = 1; n <= 31; ++n) EXPECT_FALSE(Shown(n)) << n;
    for (int n = 80; n <= 92; ++n) EXPECT_EQ(Button(n), -1) << n;
    // A real talent is made current again, so that a click which got through would change his
    // record and be noticed below.
    CurTalentId = last;
    EditAmount = Money(5000000);
    for (int n : {83, 85, 87, 90, 92}) Click(n);
    const TalentRec after = Stored(last);
    EXPECT_EQ(after.DealAnnualSubsidy[1], before.DealAnnualSubsidy[1]);
    EXPECT_EQ(after.DealAct[1], before.DealAct[1]);
    EXPECT_EQ(after.DealAnnualSubsidy[3], Money());
    EXPECT_EQ(Players[2].Deals.DealTalentId[4], 0);
    EXPECT_EQ(CurScreen, 105);
    // Make Offer shows no message either, so the click stops before the terms are checked.
    EXPECT_TRUE(test::ShownMessages().empty());
}

// The first table tries one item at a time from the same starting state and asks two things: was
// the offer on file changed, and was the screen drawn again. The later parts build on each other,
// so their order matters.
TEST_F(DealScreen, ClicksOnTheOfferAndTheSettings) {
    Open();
    const int id = CurTalentId;
    struct Case {
        int item;
        bool written;  // the talent record changes
        bool redrawn;
    } cases[] = {
        {83, true, true}, {84, true, true}, {85, true, true},  {86, true, true},
        {87, true, true}, {88, false, true}, {81, false, true}, {80, false, false},
        {82, false, false}, {8, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        PopUpKind = 0;
        CurTalentId = id;
        ReadTalentRec();
        const TalentRec before = Stored(id);
        // Given for each item, although only the subsidy row uses it. The other rows must leave
        // the amount alone, and the check after the loop finds 3300000 still on file.
        EditAmount = Money(3300000);
        // Set to zero just before the click, so only draws caused by the click are counted.
        builds = 0;
        Click(c.item);
        const TalentRec after = Stored(id);
        // Compares the five offer fields in column 1 that clicks can change, read from the file
        // and not from memory, so a change that was not written does not count.
        const bool changed = after.DealAnnualSubsidy[1] != before.DealAnnualSubsidy[1] ||
                             after.DealFinalCut[1] != before.DealFinalCut[1] ||
                             after.DealAct[1] != before.DealAct[1] ||
                             after.DealDirect[1] != before.DealDirect[1] ||
                             after.DealWrite[1] != before.DealWrite[1];
        EXPECT_EQ(changed, c.written);
        EXPECT_EQ(builds > 0, c.redrawn);
        // A click such as the one on item 8 leaves for another page, so the screen number is put
        // back for the next item.
        CurScreen = 105;
    }
    EXPECT_EQ(Stored(id).DealAnnualSubsidy[1], Money(3300000));
    // Flags: -1 and 0 swap, any other value becomes -1. (The schedule page of item 8 took
    // the list; the screen opens again.)
    Open();
    Pick(id);
    CurTalent.DealWrite[1] = std::int16_t{5};
    WriteTalentRec();
    Click(87);
    EXPECT_EQ(Stored(id).DealWrite[1], Flag::True);
    Click(87);
    EXPECT_EQ(Stored(id).DealWrite[1], Flag::False);

    // Settings: switches 0 <-> 1, the order, a minimum by the picked level, the reset.
    auto& f = Players[2].TalentLists[3].ListC;
    Click(53);
    EXPECT_EQ(f[13], 1);
    Click(53);
    EXPECT_EQ(f[13], 0);
    f[14] = 7;
    Click(54);
    // A switch that holds something other than 0 or 1 goes to 0: 7 counts as on, so the click
    // turns it off.
    EXPECT_EQ(f[14], 0);
    Click(35);
    // The order stays at 1 for the rest of this test, as Reset does not touch it. This is why the
    // lists of the other kinds below begin with the first name and not the highest salary.
    EXPECT_EQ(Players[2].ListPositions[5], 1);
    EXPECT_EQ(Value(35), "Name");
    // The level picked in a rating row arrives in AmtStep, while typed numbers arrive in
    // EditAmount.
    AmtStep = 4;
    Click(44);
    EXPECT_EQ(f[2], 4);
    EXPECT_EQ(Button(44), 4);
    EditAmount = Money(2);
    Click(42);
    EXPECT_EQ(f[11], 2);
    EXPECT_EQ(Value(42), "2 Years");
    Click(33);
    EXPECT_EQ(f[16], 1);
    EXPECT_EQ(Button(33), 26);
    TalentSearchAge = 30;
    Click(39);
    // A rating minimum goes back to 1, its lowest level, while the age range and the new talent
    // switch go back to 0.
    EXPECT_EQ(f[2], 1);
    EXPECT_EQ(f[11], 0);
    EXPECT_EQ(f[16], 0);
    EXPECT_EQ(TalentSearchAge, 0);
    // Kinds: the first talent of the kind's list shown.
    Click(67);
    EXPECT_EQ(ListMode, 2);
    EXPECT_EQ(CurTalentId, 601);  // first by name (the order was switched above)
    Click(68);
    EXPECT_EQ(ListMode, 3);
    EXPECT_EQ(Cap(44), "Action Sense");
    // Return: the bungalows page, no redraw of the deal screen.
    builds = 0;
    bool bungalows = false;
    Hooks.LoadTalentPicture = [&bungalows] { bungalows = true; };
    Click(63);
    EXPECT_EQ(CurScreen, 12);
    EXPECT_FALSE(TalList.Visible);
    EXPECT_EQ(builds, 0);
    // Item 1 held the talent's "Age" on the deal screen. The bungalow's name in its place shows
    // that the other page was really built.
    EXPECT_EQ(Cap(1), "Slot 1");
}

// An offer passes two gates: first the talent's answer, then the check that the terms are
// complete. Accept Deal skips both and uses column 2 as it stands. The parts share one studio and
// its slots, so each depends on what the ones before left.
TEST_F(DealScreen, MakingAnOfferAndAcceptingTheTerms) {
    Open();
    // Actor 1 (rank 1) asks more than the default offer: refused, no message.
    CurTalentId = 1;
    Pick(1);
    // A precondition: with rank 1 he refuses only if the offer is below what he asks, so equal
    // amounts would make the rest of this part pointless.
    ASSERT_GT(CurTalent.DealAnnualSubsidy[2], CurTalent.DealAnnualSubsidy[1]);
    Click(90);
    EXPECT_NE(ItemText(ScreenLayout.BlockText), "");
    EXPECT_EQ(CurScreen, 105);
    EXPECT_TRUE(test::ShownMessages().empty());

    // Rank 25 accepts anything; an offer without subsidy or without parts gets a message.
    TalentMarks.Rank[7] = 30;
    struct Case {
        long long subsidy;
        bool parts;
        const char* message;
    } cases[] = {
        {0, true, "No dollar amount has been specified."},
        {2000000, false, "No terms have been set."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        Pick(7);
        // These changes are made in memory and not written, so nothing may read the record again
        // before the click. Pick at the top of the loop gives the next case a fresh record.
        CurTalent.DealAnnualSubsidy[1] = Money(c.subsidy);
        for (Flag* f : {&CurTalent.DealAct[1], &CurTalent.DealWrite[1], &CurTalent.DealDirect[1],
                        &CurTalent.DealProduce[1]})
            *f = Flag::False;
        CurTalent.DealAct[1] = c.parts ? Flag::True : Flag::False;
        test::ExpectMessage();
        CurItem = 90;
        ProductionDealClick();
        ASSERT_FALSE(test::ShownMessages().empty());
        EXPECT_EQ(test::ShownMessages().back().text, c.message);
        EXPECT_EQ(test::ShownMessages().back().icon(), MbInformation);
        EXPECT_EQ(CurScreen, 105);
        // The talent said yes, but an incomplete offer must not take the slot.
        EXPECT_EQ(Players[2].Deals.DealTalentId[4], 0);
    }

    // A complete offer accepted: in force from the offer, the first year charged, the news,
    // the bungalows page with him.
    Pick(7);
    // Typing a new amount writes the offer, together with the defaults for acting and producing,
    // so both checks now pass.
    EditAmount = Money(2000000);
    Click(83);
    const long long news = NewsRecordCount(NewsFile::Headlines);
    Click(90);
    EXPECT_EQ(CurScreen, 12);
    // 50,000,000 less the first year's 2,000,000; the refused and incomplete offers before cost
    // nothing.
    EXPECT_EQ(Players[2].StudioCash, Money(48000000));
    // Counted against the number taken just before the click, so news written earlier in the test
    // does not matter.
    EXPECT_EQ(NewsRecordCount(NewsFile::Headlines), news + 1);
    EXPECT_EQ(Players[2].Deals.DealTalentId[4], 7);
    EXPECT_EQ(Stored(7).DealAnnualSubsidy[3], Money(2000000));
    EXPECT_EQ(Stored(7).DealStudio, 2);
    EXPECT_EQ(Value(33), "Hal Vo");  // bungalow 4's resident
    EXPECT_EQ(DealAnswerText, "");

    // Accept Deal: the talent's own terms, no answer and no checks.
    CurScreen = 105;
    // Slot 4 is taken by now, so the second deal goes to slot 5.
    ActionCode = 5;
    OpenProductionDealScreen();
    Pick(1);
    // Copied before the click, since putting the deal in force works on the same current record.
    const Money asked = CurTalent.DealAnnualSubsidy[2];
    Click(92);
    EXPECT_EQ(CurScreen, 12);
    EXPECT_EQ(Players[2].Deals.DealTalentId[5], 1);
    EXPECT_EQ(Stored(1).DealAnnualSubsidy[3], asked);
}

// The result is 0 for complete terms, 1 without a subsidy and 2 without a part. Final cut is not a
// part: alone it still gives 2, while acting or producing alone is enough.
TEST_F(DealScreen, CheckDealOfferTerms) {
    struct Case {
        long long subsidy;
        bool act, direct, write, produce, finalCut;
        int result;
    } cases[] = {
        // subsidy  act    direct write  produce finalCut  result
        {0, true, true, true, true, true, 1},  // the subsidy test comes first
        {1, false, false, false, false, true, 2},
        {1, false, false, false, true, false, 0},
        {1, true, false, false, false, false, 0},
    };
    for (const Case& c : cases) {
        // Column 2 is used here, whereas the offer lies in column 1, so the check has to follow
        // the column it is given.
        CurTalent.DealAnnualSubsidy[2] = Money(c.subsidy);
        CurTalent.DealAct[2] = c.act;
        CurTalent.DealDirect[2] = c.direct;
        CurTalent.DealWrite[2] = c.write;
        CurTalent.DealProduce[2] = c.produce;
        CurTalent.DealFinalCut[2] = c.finalCut;
        // No real result is -9, so a check that leaves the variable untouched fails in each case.
        std::int16_t result = -9;
        CheckDealOfferTerms(2, result);
        EXPECT_EQ(result, c.result);
    }
}

}  // namespace
}  // namespace velmora
