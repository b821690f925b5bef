// The top-ten screens: the view and edit item lists, the screenplay rows giving way on the
// view screen, every edit (Escape keeps, blanks empty, award flags in step), the gross through
// the amount picker, the clear asked first, and Done's sort moving every field and saving.
#include <gtest/gtest.h>

#include <string>

#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "editors/list_code.h"
#include "records/reports_fixture.h"
#include "records/top_ten.h"
#include "release/minimum_bid.h"
#include "setup/master_files.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using test::kViewer;

// Drives the top-ten screens by item number. Set-up fills list 21 with two films, saves it, and
// puts stubs in place of the text box, the amount picker and the change screen. A test opens a
// screen, clicks items, then reads the outcome from the screen items, from the records in memory,
// or from the file after reading it back. The screen, item, list and entry are globals that carry
// over from one click to the next, so the order of clicks within a test matters.
struct TopTenScreens : test::ReportsFixture {
    std::string typed;
    int changeScreens = 0;

    void SetUp() override {
        ReportsFixture::SetUp();
        CreateEmptyTopTenFile();
        TopTenRec& dom = TopTen[21];
        dom.FilmTitle[1] = "Big Sky";
        dom.ListGross[1] = Money(90000000);
        dom.WorldwideGross[1] = Money(150000000);
        dom.StudioName[1] = "Harbour Films";
        dom.ReleaseDate[1] = "06/1991";
        dom.PremiereStamp[1] = "Friday, June 7, 1991";
        dom.TalentNames(1, 11) = "Dana Director";
        dom.TalentNames(1, 1) = "Sam Star";
        dom.WriterName[1] = "Wes Writer";
        dom.AwardFlag(1, 7) = Flag::True;
        dom.AwardText(1, 7) = "Wes Writer";
        // The project id and release number are checked only after Done's sort, where they show
        // that fields no screen check touches still travel with their film.
        dom.ProjectId[1] = Money(4242);
        dom.ReleaseNo[1] = 17;
        // This film gets a title and a gross alone, so its worldwide gross is zero and it holds no
        // award; later checks on entry 2 rest on both.
        dom.FilmTitle[2] = "Small Town";
        dom.ListGross[2] = Money(30000000);
        // The saved copy is what a later read brings back, which lets the clear test tell memory
        // from file.
        WriteTopTenFile();
        // The text is looked up when the box is shown, not here, so a test can change it between
        // clicks.
        Hooks.ShowTextEntry = [this] { WorkText = typed; };
        Hooks.OpenChangeScreen = [this] { ++changeScreens; };
        // By default the picker closes without a new amount; a test that wants one swaps in a stub
        // that sets ScratchCyA.
        ShowMinimumBidWindow = [] {};
    }
    // The screen number has to be set before the call, as it decides between viewing (23) and
    // editing (106).
    void Open(int screen) {
        CurScreen = static_cast<std::int16_t>(screen);
        OpenTopTen();
    }
    static void Click(int item) {
        CurItem = static_cast<std::int16_t>(item);
        TopTenClick();
    }
};

TEST_F(TopTenScreens, TheViewScreenOnlyBrowses) {
    // Stale values that opening must replace: the list becomes 21, and the entry 1, as item 61
    // shows by naming the first film.
    TopTenList = 5;
    TopTenEntry = 4;
    Open(23);
    EXPECT_EQ(TopTenList, 21);
    EXPECT_EQ(C1(1), "Top Ten Movies");
    EXPECT_EQ(ScreenItems[1].HelpNo, 61);
    EXPECT_EQ(ScreenItems[4].Sprite1Type, 26);
    EXPECT_EQ(ScreenItems[5].Sprite1Type, 23);
    std::string argentina;
    TerritoryText(1, argentina);
    EXPECT_EQ(C1(8), argentina);
    EXPECT_EQ(ScreenItems[8].ActionNo, 1);
    EXPECT_EQ(ScreenItems[30].IsShown, 0);
    // Entry n has its title at item 28 + 3n and its gross at 29 + 3n: 31 and 32 for the first, 34
    // and 35 for the second, 58 and 59 for the tenth.
    EXPECT_EQ(C1(31), "Big Sky");
    EXPECT_EQ(ScreenItems[31].Sprite1Type, 104);
    EXPECT_EQ(C1(32), "$90,000,000");
    EXPECT_EQ(ScreenItems[32].Sprite1Type, -1);
    EXPECT_EQ(ScreenItems[34].Sprite1Type, 103);
    EXPECT_EQ(C1(58), "");  // a blank entry can still be chosen
    EXPECT_EQ(C1(59), "$0");
    EXPECT_EQ(C1(61), "Big Sky");
    EXPECT_EQ(ScreenItems[61].Sprite1Type, -1);
    EXPECT_EQ(ScreenItems[61].Caption1Colour, kViewer[4]);
    EXPECT_EQ(C1(62), "Friday, June 7, 1991");
    EXPECT_EQ(C1(65), "Worldwide Gross $150,000,000");
    EXPECT_EQ(ScreenItems[65].Caption1Colour, kViewer[1]);
    EXPECT_EQ(V(67), "Dana Director");
    EXPECT_EQ(V(68), "Wes Writer");
    EXPECT_EQ(C1(70), "Starring");
    EXPECT_EQ(V(70), "Sam Star");
    EXPECT_EQ(V(82), GetDictText(268));
    EXPECT_EQ(V(88), "Wes Writer");
    EXPECT_EQ(C1(89), "");  // the adaptation row gives way to the original screenplay
    EXPECT_EQ(ScreenItems[89].Inactive, -1);
    EXPECT_EQ(ScreenItems[90].IsShown, 0);
    EXPECT_EQ(ScreenLayout.LineX1[1], ScreenLayout.ColRight[1] + 5);

    // Entry 2 has no original screenplay award, so the adaptation row comes back.
    Click(34);
    EXPECT_EQ(TopTenEntry, 2);
    EXPECT_EQ(C1(61), "Small Town");
    EXPECT_EQ(C1(89), "Best Screenplay Adaptation");
    // Choosing another list also returns to its first entry, here from entry 2.
    Click(8);
    EXPECT_EQ(TopTenList, 1);
    EXPECT_EQ(TopTenEntry, 1);
    EXPECT_EQ(ScreenItems[8].Sprite1Type, 26);
}

TEST_F(TopTenScreens, EveryEditOnTheEditScreen) {
    Open(106);
    EXPECT_EQ(C1(1), "EDIT Top Ten Movies");
    EXPECT_EQ(ScreenItems[1].HelpNo, 256);
    EXPECT_EQ(C1(30), "Clear The Top 10 List");
    // Both items had sprite -1 on the view screen; here they can be clicked to edit the amount and
    // the title.
    EXPECT_EQ(ScreenItems[32].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[61].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[61].Heading, 0);
    EXPECT_EQ(V(65), "$150,000,000");
    EXPECT_EQ(ScreenItems[82].Sprite1Type, 20);
    EXPECT_EQ(C1(89), "Best Screenplay Adaptation");  // all eight rows
    EXPECT_EQ(C1(90), "Done");
    EXPECT_EQ(V(90), "Return To Velmora Change");

    typed = "";  // Escape or an emptied box: the old text stays
    Click(61);
    EXPECT_EQ(TopTen[21].FilmTitle[1].trimmed(), "Big Sky");
    typed = "   ";  // blanks empty the field
    Click(63);
    EXPECT_EQ(TopTen[21].StudioName[1].trimmed(), "");
    typed = "07/1991";
    Click(64);
    EXPECT_EQ(TopTen[21].ReleaseDate[1].trimmed(), "07/1991");
    typed = "Pat Producer";
    Click(69);
    EXPECT_EQ(TopTen[21].TalentNames(1, 12).trimmed(), "Pat Producer");
    typed = "New Writer";
    Click(68);
    EXPECT_EQ(TopTen[21].WriterName[1].trimmed(), "New Writer");
    typed = "Second Star";
    Click(71);
    EXPECT_EQ(TopTen[21].TalentNames(1, 2).trimmed(), "Second Star");

    // An adaptation winner clears the original screenplay; blanks take the award away. The
    // dialog is shown with ListCode holding the award category.
    int listCodeShown = 0;
    Hooks.ShowTextEntry = [&] {
        listCodeShown = ListCode;
        WorkText = typed;
    };
    typed = "Ada Adapter";
    Click(89);
    // Award n sits at item 81 + n, so item 89 gives category 8 and item 83 below gives 2.
    EXPECT_EQ(listCodeShown, 8);
    // A set flag reads as -1 and a cleared one as 0.
    EXPECT_EQ(TopTen[21].AwardFlag(1, 8).get(), -1);
    EXPECT_EQ(TopTen[21].AwardFlag(1, 7).get(), 0);
    typed = " ";
    Click(89);
    EXPECT_EQ(TopTen[21].AwardFlag(1, 8).get(), 0);
    typed = "Best Helmer";
    Click(83);
    EXPECT_EQ(listCodeShown, 2);
    EXPECT_EQ(TopTen[21].AwardFlag(1, 2).get(), -1);
    EXPECT_EQ(V(83), "Best Helmer");

    // The first award takes no typed text: each click switches it between two dictionary texts.
    Click(82);
    EXPECT_EQ(V(82), GetDictText(267));
    Click(82);
    EXPECT_EQ(V(82), GetDictText(268));

    // The amount picker: moved, and closed without a move.
    ShowMinimumBidWindow = [] { ScratchCyA = Money(120000000); };
    // Clicking a row's gross also selects that row, so the click on item 65 below acts on entry 2.
    Click(35);
    EXPECT_EQ(TopTenEntry, 2);
    EXPECT_EQ(TopTen[21].ListGross[2], Money(120000000));
    ShowMinimumBidWindow = [] {};
    // ScratchCyA was last set to 120,000,000 by the earlier pick; that amount must not leak into
    // this field, which stays zero.
    Click(65);
    EXPECT_EQ(TopTen[21].WorldwideGross[2], Money());
    EXPECT_EQ(C1(32), "$90,000,000");  // nothing re-ordered before Done
}

TEST_F(TopTenScreens, ClearingIsAskedAndReachesTheFileOnlyThroughDone) {
    Open(106);
    test::ExpectMessage(AnsNo);
    Click(30);
    EXPECT_EQ(test::ShownMessages().back().defaultButton(), MbDefaultButton2);
    EXPECT_EQ(TopTen[21].FilmTitle[1].trimmed(), "Big Sky");
    test::ExpectMessage(AnsYes);
    Click(30);
    EXPECT_EQ(TopTen[21].FilmTitle[1].trimmed(), "");
    // Reading replaces the cleared records in memory with the saved ones, so the title returns
    // only if clearing wrote nothing.
    ReadTopTenFile();
    EXPECT_EQ(TopTen[21].FilmTitle[1].trimmed(), "Big Sky");  // the file untouched
}

TEST_F(TopTenScreens, DoneSortsEveryListMovingEveryFieldAndSaves) {
    Open(106);
    ShowMinimumBidWindow = [] { ScratchCyA = Money(120000000); };
    Click(35);  // "Small Town" now above "Big Sky"
    // A list that is not the open one, with its only film at entry 7, shows that Done sorts beyond
    // list 21.
    TopTen[3].ListGross[7] = Money(5);
    TopTen[3].FilmTitle[7] = "Far Away";
    Click(90);
    EXPECT_EQ(changeScreens, 1);
    // Reading back first makes the checks below prove what was saved, not just what was sorted in
    // memory.
    ReadTopTenFile();
    const TopTenRec& dom = TopTen[21];
    EXPECT_EQ(dom.FilmTitle[1].trimmed(), "Small Town");
    EXPECT_EQ(dom.FilmTitle[2].trimmed(), "Big Sky");
    EXPECT_EQ(dom.ListGross[2], Money(90000000));
    // The worldwide gross follows its film but does not set the order: Small Town has none and
    // still ranks first by its 120,000,000 list gross.
    EXPECT_EQ(dom.WorldwideGross[2], Money(150000000));
    EXPECT_EQ(dom.StudioName[2].trimmed(), "Harbour Films");
    EXPECT_EQ(dom.ReleaseDate[2].trimmed(), "06/1991");
    EXPECT_EQ(dom.PremiereStamp[2].trimmed(), "Friday, June 7, 1991");
    EXPECT_EQ(dom.TalentNames(2, 11).trimmed(), "Dana Director");
    EXPECT_EQ(dom.WriterName[2].trimmed(), "Wes Writer");
    EXPECT_EQ(dom.AwardFlag(2, 7).get(), -1);
    EXPECT_EQ(dom.AwardText(2, 7).trimmed(), "Wes Writer");
    EXPECT_EQ(dom.ProjectId[2], Money(4242));
    EXPECT_EQ(dom.ReleaseNo[2].get(), 17);
    // A gross of 5 is enough to rise from entry 7 to 1, past empty entries with zero.
    EXPECT_EQ(TopTen[3].FilmTitle[1].trimmed(), "Far Away");
}

}  // namespace
}  // namespace velmora
