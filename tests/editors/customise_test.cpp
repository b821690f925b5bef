// The customisation screen: its items and layout, every choice's list, and the entry of a
// new name (stored where, refused why, the list brought up to date).
#include <gtest/gtest.h>

#include "customise_fixture.h"
#include "core/talent_file.h"
#include "editors/name_files.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/message_box.h"

namespace velmora {
namespace {

using test::CustomiseTest;

// Returns the bytes of a file in the test's data folder. The tests compare the whole content
// before and after a rename, so a change to a neighbouring record shows up as well as the intended
// one.
std::string FileBytes(const std::string& relative) {
    return test::ReadNativeFile(test::DataDir() / relative);
}

// The fixture's SetUp has already opened the screen, so these checks see what OpenChangeScreen
// leaves before an entry is clicked: no choice code, no list shown and no note.
TEST_F(CustomiseTest, OpeningShowsTheEntriesWithNothingChosen) {
    EXPECT_EQ(CurScreen, 102);
    EXPECT_EQ(CurRole, 0);
    EXPECT_EQ(ChangeListHeight, 455);
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
    EXPECT_FALSE(WindowBoxes().SubMenu.Visible());
    // item, caption, choice code, help record
    const struct {
        int item, caption, code, help;
    } entries[] = {{6, 1389, 1, 383},  {7, 1390, 2, 385},  {8, 935, 3, 467},   {9, 1391, 26, 480},
                   {10, 1392, 5, 386}, {11, 1393, 6, 0},   {12, 1394, 7, 387}, {13, 1395, 8, 388},
                   {14, 1396, 9, 389}, {15, 1397, 10, 0},  {16, 1398, 11, 0},  {17, 1399, 12, 0},
                   {18, 1400, 13, 0},  {29, 1935, 24, 0},  {31, 1402, 25, 390}};
    for (const auto& e : entries) {
        SCOPED_TRACE(e.item);
        const ScreenItem& it = ScreenItems[e.item];
        EXPECT_EQ(it.Caption1.trimmed(), GetDictText(e.caption));
        EXPECT_EQ(it.ActionNo, e.code);
        EXPECT_EQ(it.Sprite1Type, 23);
        // The flag is -1 when set, not 1. A 0 in the table's help column means the entry has no
        // help, and HelpNo is then left unchecked.
        EXPECT_EQ(it.HasHelp, e.help ? -1 : 0);
        if (e.help) {
            EXPECT_EQ(it.HelpNo, e.help);
        }
    }
    EXPECT_EQ(ScreenItems[14].HelpAlt, -1);
    // The ten studio owner entries take items 19 to 28 and codes 14 to 23, filling the gap between
    // item 18 (code 13) and item 29 (code 24). Studio 3, for example, is item 21 with code 16.
    for (int n = 1; n <= 10; ++n) {
        EXPECT_EQ(ScreenItems[18 + n].Caption1.trimmed(),
                  GetDictText(1401) + " " + std::to_string(n));
        EXPECT_EQ(ScreenItems[18 + n].ActionNo, 13 + n);
    }
    EXPECT_EQ(ScreenItems[2].Caption1.trimmed(), GetDictText(1133));
    EXPECT_EQ(ScreenItems[4].Caption1.trimmed(), GetDictText(1388));
    EXPECT_EQ(ScreenItems[4].Heading, -1);
    // Items 33 and 39 hold the heading and the note of the chosen entry, so they stay blank until
    // a choice fills them.
    EXPECT_EQ(ScreenItems[33].Caption1.trimmed(), "");
    EXPECT_EQ(ScreenItems[39].Caption1.trimmed(), "");
    EXPECT_FALSE(PopList.Visible);
    EXPECT_FALSE(ChangeListViews[0].Visible);
    EXPECT_FALSE(ChangeListViews[1].Visible);
}

// In both cases the second column starts 5 to the right of the first, is 500 wide, and holds the
// list 20 in from its left edge. At width 1024 that gives 346, then 351 to 851, with the list at
// 371; its width of 450 takes it to 821, still inside the column.
TEST_F(CustomiseTest, TheLayoutAtTwoWidths) {
    // width, column 1 right, caption area, column 2 left and right, list left
    const struct {
        int width, col1Right, capLeft, capRight, col2Left, col2Right, listLeft;
    } cases[] = {{1024, 346, 25, 175, 351, 851, 371}, {1280, 432, 25, 219, 437, 937, 457}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        // The width has to be set before the screen is opened again, because opening is what works
        // out the layout. SetUp puts 1024 back for the next test.
        ScrWidth = static_cast<std::int16_t>(c.width);
        OpenChangeScreen();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColLeft[1], 5);
        EXPECT_EQ(L.ColRight[1], c.col1Right);
        EXPECT_EQ(L.Cap1Left[1], c.capLeft);
        EXPECT_EQ(L.Cap1Right[1], c.capRight);
        EXPECT_EQ(L.ColLeft[2], c.col2Left);
        EXPECT_EQ(L.ColRight[2], c.col2Right);
        EXPECT_EQ(L.LineX1[2], c.col2Left);
        EXPECT_EQ(L.LineY1[2], 5);
        EXPECT_EQ(ChangeListViews[0].Left, c.listLeft);
        EXPECT_EQ(ChangeListViews[1].Width, 450);
        EXPECT_EQ(L.ColRows[1], 31);
        EXPECT_EQ(L.ColRows[2], 10);
    }
}

TEST_F(CustomiseTest, ChoosingAnEntryMarksItAndFillsItsLines) {
    Choose(21);  // studio 3's owner
    // The click copies the entry's choice code, 13 + 3 for studio 3, into CurRole.
    EXPECT_EQ(CurRole, 16);
    for (int k = 6; k <= 29; ++k) {
        // Items without a choice code are skipped, as they are not entries to choose. Among the
        // rest, sprite type 26 marks the chosen entry and 23 the others, so exactly one may
        // differ.
        if (ScreenItems[k].ActionNo > 0) {
            EXPECT_EQ(ScreenItems[k].Sprite1Type, k == 21 ? 26 : 23) << k;
        }
    }
    EXPECT_EQ(ScreenItems[2].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[31].Sprite1Type, 23);
    EXPECT_EQ(ScreenItems[33].Caption1.trimmed(), GetDictText(1414));
    EXPECT_EQ(ScreenItems[39].Caption1.trimmed(),
              GetDictText(438) + DictMark315 + " " + GetPlayerDictText(3));
    EXPECT_EQ(ScreenItems[39].Caption1Colour, CurGame.ItemColorWhite);
    // Each studio has four owner names in the player dictionary, starting at text 20 for studio 1.
    // Studio 3 therefore begins at 20 + 2 * 4 = 28 and ends at 31.
    EXPECT_EQ(Rows(PopList),
              (std::vector<std::string>{GetPlayerDictText(28), GetPlayerDictText(29),
                                        GetPlayerDictText(30), GetPlayerDictText(31)}));
    EXPECT_EQ(ChangeListViews[0].Height, 4 * ChangeRowHeight);

    Choose(12);  // the production kinds: the note in yellow
    EXPECT_EQ(ScreenItems[39].Caption1.trimmed(), "005 " + GetPlayerDictText(13));
    EXPECT_EQ(ScreenItems[39].Caption1Colour, CurGame.ItemColorYellow);
    // The example text belongs to the awards; the production kinds must leave the block empty.
    EXPECT_EQ(ScreenLayout.BlockText.trimmed(), "");

    Choose(6);  // the awards: the example beside the list
    const std::string example = ScreenLayout.BlockText.trimmed();
    // Searching backwards from position 0 can only match at the very start, so this is a test for
    // a prefix.
    EXPECT_EQ(example.rfind("EXAMPLE\r\n\r\nWelcome\r\n\r\nto the\r\n\r\n", 0), 0u);
    EXPECT_NE(example.find("And the " + GetPlayerDictText(82) + " goes to ..."), std::string::npos);
    EXPECT_EQ(ScreenLayout.BlockFormat, 17);
    EXPECT_EQ(ScreenLayout.BlockLeft, 371);

    // The heading closes the list; the choice stays.
    Choose(4);
    EXPECT_FALSE(PopList.Visible);
    EXPECT_EQ(CurRole, 1);
    EXPECT_EQ(ScreenItems[6].Sprite1Type, 26);

    // Back to the main menu: with no game the menu bar's entries stay shut (End Turn on a game
    // whose files are not open ended the program); in a game they lead back into it.
    Choose(2);
    EXPECT_EQ(CurScreen, -1);
    // SetUp replaces the main menu hook with a counter, so 1 means that leaving the screen called
    // it exactly once.
    EXPECT_EQ(mainMenuShown, 1);
    EXPECT_FALSE(CurGame.MenuBarReady.isSet());
    EXPECT_TRUE(WindowBoxes().SubMenu.Visible());
    CurGame.GameRunning = true;
    // The first Choose(2) left the screen, so it must be opened again before its entry can be
    // clicked a second time.
    OpenChangeScreen();
    Choose(2);
    EXPECT_TRUE(CurGame.MenuBarReady.isSet());
}

// Runs through the choices one after another without closing a list in between, so each step also
// checks that the previous list, sorted or not, gives way to the next.
TEST_F(CustomiseTest, EveryChoiceListsItsTexts) {
    // choice item, sorted, rows, first row text, item data of the first row, height in rows
    // (0 long)
    const struct {
        int item;
        bool sorted;
        int rows;
        std::string first;
        int firstData;
        int heightRows;
    } cases[] = {
        {6, false, 3, GetPlayerDictText(81), 81, 3},
        {7, false, 5, GetPlayerDictText(76), 76, 5},
        {8, false, 29, GetPlayerDictText(91), 91, 0},
        {10, false, 40, GetPlayerDictText(1502), 1502, 0},
        {11, false, 19, GetPlayerDictText(1542), 1542, 19},
        {12, false, 5, "001 " + GetPlayerDictText(16), 16, 5},
        {13, false, 5, GetPlayerDictText(71), 71, 5},
        {14, true, 1000, "", 0, 0},
        {15, true, 75, "", 0, 0},
        {17, true, 100, "", 0, 0},
        {18, false, 10, "01  " + GetPlayerDictText(1), 1, 10},
        {19, false, 4, GetPlayerDictText(20), 20, 4},
        {9, false, 100, "001 Bovin Bramland", 1, 0},
        {29, true, 300, "", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.item);
        Choose(c.item);
        // Sorted choices use PopSort and the second view, the others PopList and the first view.
        // Only one of the two may be visible at a time.
        const PopUpListBox& list = c.sorted ? PopSort : PopList;
        EXPECT_TRUE(list.Visible);
        EXPECT_FALSE((c.sorted ? PopList : PopSort).Visible);
        EXPECT_EQ(list.ListCount(), c.rows);
        // The table gives no first row for sorted lists, since that row depends on the order of
        // the names. They are checked by comparing neighbours below instead; equal texts may stand
        // side by side.
        if (!c.first.empty()) {
            EXPECT_EQ(list.List(0), c.first);
            EXPECT_EQ(list.ItemData(0), c.firstData);
        }
        const WindowList& view = ChangeListViews[c.sorted ? 1 : 0];
        EXPECT_EQ(view.Items.size(), static_cast<std::size_t>(c.rows));
        // A short list is as tall as its rows, and a long one stops at 455. Nineteen rows still
        // get their own height, while 29 are cut off.
        EXPECT_EQ(view.Height, c.heightRows ? c.heightRows * ChangeRowHeight : 455);
        // Sorted lists stand in text order, letter case ignored.
        for (int i = 1; c.sorted && i < list.ListCount(); ++i)
            EXPECT_FALSE(PopSortTextBefore(list.List(i), list.List(i - 1))) << i;
    }
    // An empty setting-picker text shows text 2108 and its position; "Open" for story settings.
    WorkText = "";
    DictBuffer = "";
    // Text 505 is the fourth of the thousand setting texts, which start at 502, hence the 0004
    // expected below.
    ASSERT_TRUE(StorePlayerText(505, ""));
    ASSERT_TRUE(StorePlayerText(92, ""));
    Choose(14);
    // The list is sorted, so the row's place is not known beforehand. It is found by its text
    // together with the text number kept in its item data.
    bool found = false;
    for (int i = 0; i < PopSort.ListCount(); ++i)
        found = found ||
                (PopSort.List(i) == GetDictText(2108) + "  0004" && PopSort.ItemData(i) == 505);
    EXPECT_TRUE(found);
    Choose(8);
    // This list starts at text 91, so the emptied text 92 is its second row.
    EXPECT_EQ(PopList.List(1), "Open");
}

// The cases share one data folder and run in order. The table reads its names before anything is
// stored, and no case picks a row that an earlier one renamed; a new case that does must name the
// new text, or Pick will not find it.
TEST_F(CustomiseTest, NamesAreStoredWhereTheyBelongOrRefused) {
    const std::string dict = "MstFiles/plyrdict.dat";
    // item, row picked, typed (nullopt Escape), message shown (0 none), stored text number
    // (0 none) and the stored text
    const struct {
        const char* what;
        int item;
        std::string row;
        std::optional<std::string> typed;
        int message;
        int storedNo;
        std::string stored;
    } cases[] = {
        {"rating to another's name", 7, GetPlayerDictText(77), GetPlayerDictText(78), 0, 77,
         GetPlayerDictText(78)},
        {"location to another's", 13, GetPlayerDictText(71), GetPlayerDictText(72), 1415, 0, ""},
        {"unchanged studio", 18, "02  " + GetPlayerDictText(2), GetPlayerDictText(2), 1415, 0, ""},
        {"awards name like 82", 6, GetPlayerDictText(81), GetPlayerDictText(82), 0, 81,
         GetPlayerDictText(82)},
        {"reserved, first entry", 18, "03  " + GetPlayerDictText(3), "The  VEL Mora Club", 1387, 0,
         ""},
        {"reserved, other entry", 7, GetPlayerDictText(76), "My Admin Rating", 2115, 0, ""},
        {"cancelled", 7, GetPlayerDictText(76), std::nullopt, 0, 0, ""},
        {"blanks only", 7, GetPlayerDictText(76), "   \r\n ", 0, 0, ""},
        {"whitespace collapsed", 19, GetPlayerDictText(20), "  Ada \r\n  Lovell  ", 0, 20,
         "Ada Lovell"},
        {"reserved letters split", 7, GetPlayerDictText(76), "Vel-mora", 0, 76, "Vel-mora"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Taken afresh for each case, because earlier cases may already have changed the file.
        const std::string before = FileBytes(dict);
        Choose(c.item);
        Types(c.typed);
        // The message has to be announced before the row is picked, since the whole entry, with
        // any refusal, runs inside Pick.
        if (c.message) test::ExpectMessage();
        const std::size_t shown = test::ShownMessages().size();
        ASSERT_TRUE(Pick(c.row));
        // The box opens with the current name alone. Item 18's rows carry a number and two spaces,
        // four characters that must not become part of the name: "02  " is cut off.
        EXPECT_EQ(offered, c.item == 18 ? c.row.substr(4) : c.row);
        ASSERT_EQ(test::ShownMessages().size(), shown + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(test::ShownMessages().back().text, GetDictText(c.message));
            EXPECT_EQ(test::ShownMessages().back().icon(), MbCritical);
        }
        if (c.storedNo == 0) {
            EXPECT_EQ(FileBytes(dict), before);
            continue;
        }
        EXPECT_EQ(GetPlayerDictText(c.storedNo), c.stored);
        std::string expected = before;
        const std::string record = DictText(c.stored).str();
        // Records are 50 bytes and numbered from 1, so text 77 starts at byte 76 * 50 = 3800. The
        // typed name is padded to a full record before comparing.
        expected.replace(static_cast<std::size_t>(c.storedNo - 1) * 50, 50, record);
        EXPECT_EQ(FileBytes(dict), expected);  // that record alone changed
    }
}

TEST_F(CustomiseTest, AChangedRowIsRewrittenOrTheListRefilled) {
    Choose(12);  // production kinds: row rewritten in place with its number
    Types("Epic");
    ASSERT_TRUE(Pick("002 " + GetPlayerDictText(17)));
    // An unsorted row keeps its place, so the second row changes and still points to text 17. The
    // list shown in the window must follow PopList.
    EXPECT_EQ(PopList.List(1), "002 Epic");
    EXPECT_EQ(PopList.ItemData(1), 17);
    EXPECT_EQ(ChangeListViews[0].Items[1], "002 Epic");

    Choose(17);  // last names: refilled in sorted order
    Types("Aaronson");
    ASSERT_TRUE(Pick(GetPlayerDictText(402)));
    EXPECT_EQ(PopSort.List(0), "Aaronson");
    // The item data has to move with the row when the list is sorted again. Otherwise the next
    // rename of this row would be stored under another text's number.
    EXPECT_EQ(PopSort.ItemData(0), 402);
    EXPECT_EQ(GetPlayerDictText(402), "Aaronson");
}

TEST_F(CustomiseTest, ATextPastThePlayerDictionaryIsNotStored) {
    // Only the count in memory is lowered; the file keeps its length. The limit on storing is thus
    // the count.
    CurGame.PlayerDictCount = 75;  // a short dictionary: texts 76 on lie beyond it
    Choose(7);
    const std::string before = FileBytes("MstFiles/plyrdict.dat");
    Types("Anyone");
    // The row is taken from the list itself, because a text beyond the count is shown in a
    // substitute form, not by its stored name.
    ASSERT_TRUE(Pick(PopList.List(0)));
    EXPECT_EQ(FileBytes("MstFiles/plyrdict.dat"), before);
    EXPECT_EQ(PopList.List(0), GetPlayerDictText(76));  // the out-of-range form again
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(CustomiseTest, AgentThirtySevenIsRenamedAlone) {
    const std::string before = FileBytes("PicAgent/QVRagents.dat");
    Choose(9);
    Types("Orla Brightwater");
    ASSERT_TRUE(Pick("037 Mireen Presbrook"));
    EXPECT_EQ(offered, "Mireen Presbrook");
    std::string expected = before;
    // Agent 37 is the 37th record of 50 bytes, at byte 36 * 50 = 1800. The name is stored without
    // the "037 " that the row shows.
    expected.replace(36 * 50, 50, FixedText<50>("Orla Brightwater").str());
    EXPECT_EQ(FileBytes("PicAgent/QVRagents.dat"), expected);
    EXPECT_EQ(PopList.List(36), "037 Orla Brightwater");
    EXPECT_EQ(PopList.ListCount(), 100);
}

TEST_F(CustomiseTest, AShortAgentFileListsBlankNames) {
    const std::string whole = FileBytes("PicAgent/QVRagents.dat");
    // Leaves 170 bytes: three whole names and 20 bytes of the fourth. The cut name must be listed
    // as blank, not as a fragment, and the list still runs to 100.
    test::WriteDataFile("PicAgent/QVRagents.dat", whole.substr(0, 50 * 3 + 20));
    Choose(9);
    EXPECT_EQ(PopList.ListCount(), 100);
    EXPECT_EQ(PopList.List(2), "003 " + FixedText<50>(whole.substr(100, 50)).trimmed());
    EXPECT_EQ(PopList.List(3), "004 ");
    EXPECT_EQ(PopList.List(99), "100 ");
}

TEST_F(CustomiseTest, AWriterRenameKeepsTheMasterFilesFlags) {
    // A loaded game has engaged writers 2 and 5: their flags are 0 in memory only.
    WriterNames.Available[2] = false;
    WriterNames.Available[5] = false;
    const std::string before = FileBytes("MstFiles/zt_wrt.dat");
    Choose(29);
    // Engaged writers are left out of the list: 300 less the two marked above.
    EXPECT_EQ(PopSort.ListCount(), 298);
    for (int i = 0; i < PopSort.ListCount(); ++i) {
        EXPECT_NE(PopSort.ItemData(i), 2);
        EXPECT_NE(PopSort.ItemData(i), 5);
    }
    Types("Aaron Abbot");
    ASSERT_TRUE(Pick(WriterNames.Names[1].trimmed()));
    std::string expected = before;
    expected.replace(0, 50, FixedText<50>("Aaron Abbot").str());
    const std::string after = FileBytes("MstFiles/zt_wrt.dat");
    EXPECT_EQ(after.size(), 15600u);
    // Writing the record straight from memory would store the zero flags of writers 2 and 5 and
    // fail here. Only the first 50 bytes, writer 1's name, may differ.
    EXPECT_EQ(after, expected);  // the stored flags (all free) are untouched
    EXPECT_EQ(WriterNames.Names[1].trimmed(), "Aaron Abbot");
    // The reverse must hold too: the rename may not bring the file's free flags into memory, or an
    // engaged writer would be on offer again.
    EXPECT_EQ(WriterNames.Available[2].get(), 0);
    EXPECT_EQ(PopSort.List(0), "Aaron Abbot");
    EXPECT_EQ(PopSort.ItemData(0), 1);
    // The writer file kept open by the game reads the new name through its own number.
    WriterNamesRec reread;
    // SetUp opened the writer file before the rename, so this read fails if that file number still
    // leads to the old contents.
    GetRecord(CurGame.WriterFileNo, 1, reread);
    EXPECT_EQ(reread.Names[1].trimmed(), "Aaron Abbot");
}

TEST_F(CustomiseTest, AWriteFailureLeavesEachFileWhole) {
    // entry, row, file
    const struct {
        int item;
        std::string row;
        const char* file;
    } cases[] = {
        {7, GetPlayerDictText(76), "MstFiles/plyrdict.dat"},
        {9, "001 Bovin Bramland", "PicAgent/QVRagents.dat"},
        {29, WriterNames.Names[1].trimmed(), "MstFiles/zt_wrt.dat"},
    };
    for (const auto& c : cases) {
        {
            SCOPED_TRACE(c.file);
            const std::string before = FileBytes(c.file);
            Choose(c.item);
            Types("Quentin Marsh");
            test::ExpectMessage();
            // Set only after the list is filled and the entry prepared, so the first disk change
            // to come is the one made by storing the name.
            FailNthDiskChange(1);
            ASSERT_TRUE(Pick(c.row));
            // Switched off before the next case, whose own steps must work normally until its
            // failure is set.
            FailNthDiskChange(0);
            EXPECT_EQ(FileBytes(c.file), before);
            // The message must name the file without its folder, for example plyrdict.dat.
            const std::string name = std::string(c.file).substr(std::string(c.file).find('/') + 1);
            EXPECT_NE(test::ShownMessages().back().text.find(name), std::string::npos)
                << test::ShownMessages().back().text;
        }
    }
    // The names in memory must keep their old values as well, so that they still agree with the
    // files after a failed write.
    EXPECT_EQ(WriterNames.Names[1].trimmed(), "Selus Dalcombe");
    EXPECT_EQ(AgentNames[1].trimmed(), "Bovin Bramland");
}

}  // namespace
}  // namespace velmora
