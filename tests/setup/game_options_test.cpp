// The game options panel: its items in every state that changes them, its columns, the master
// files and the notice it writes and shows, and what a click on each of its buttons does.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../app/main_window_fixture.h"
#include "app/main_window_setup.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "images/picture_folder_chooser.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/advanced_game_options.h"
#include "setup/game_options.h"
#include "setup/main_menu.h"
#include "setup/player_options.h"
#include "setup/screen_size_entry.h"
#include "support/item_clicks.h"
#include "support/pop_up_pick.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_input.h"
#include "ui/popup_panel.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/tab_router.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// Draws the options panel from a fixed base game and reads the outcome from the shared globals:
// ScreenItems for what each row shows, ScreenLayout for the columns, CurGame for what was stored.
// The dictionary is filled so that a text without words of its own reads as T and its number,
// which lets an expected string name the very text used. Describe turns a row into one short
// string, and FullPanel holds those strings for the base game, so a state need list only its
// differences. Clicks go through the panel's mouse input; with Record the dialogs they open are
// replaced by notes in a list. The rows must be drawn before a click, because the click is aimed
// at the row's drawn box.
constexpr int kDictCount = 2200;

// The style colours of the options' player (1) and of the player whose turn it is (2).
const Colour kFore = RGB(11, 0, 0), kHead = RGB(12, 0, 0), kMark = RGB(13, 0, 0);
const Colour kFore2 = RGB(21, 0, 0), kMark2 = RGB(23, 0, 0);

// The colours used here differ in their red value, so a wrong style slot or the wrong player shows
// up as another name. A colour outside the list comes out as its number, which makes the mismatch
// readable in the failure text.
std::string ColourName(Colour c) {
    const std::map<Colour, std::string> names = {{kFore, "fore"},         {kHead, "head"},
                                                 {kMark, "mark"},         {kFore2, "fore2"},
                                                 {kMark2, "mark2"},       {RGB(1, 0, 0), "skin1"},
                                                 {RGB(2, 0, 0), "skin2"}, {RGB(3, 0, 0), "skin3"},
                                                 {RGB(4, 0, 0), "skin4"}, {RGB(5, 0, 0), "skin5"}};
    const auto it = names.find(c);
    return it == names.end() ? "rgb" + std::to_string(c) : it->second;
}

// One drawn item: "off" when not shown, "blank", or "## " for a heading, the caption and its
// colour, "= value colour", "b<button>", "h<help>" ("*" for the second help sprite) and
// "a<action value>".
std::string Describe(int k) {
    const ScreenItem& it = ScreenItems[k];
    const std::string caption = ItemText(it.Caption1);
    const std::string value = ItemText(it.ValueText);
    // A hidden row should have lost its caption too. If one is left behind it is added to the
    // text, so the comparison with plain "off" fails.
    if (it.IsShown == 0) return caption.empty() ? "off" : "off with " + caption;
    // A row with no text, button or help must also be inactive; one that still took clicks is
    // reported under a different name.
    if (caption.empty() && value.empty() && it.Sprite1Type == -1 && it.HasHelp == 0)
        return it.Inactive == -1 ? "blank" : "blank but active";
    std::string s = (it.Heading == -1 ? "## " : "") + caption + " " + ColourName(it.Caption1Colour);
    if (!value.empty()) s += " = " + value + " " + ColourName(it.ValueColour);
    // A sprite type of -1 means no button, so 0 would count as a real one and be written out.
    if (it.Sprite1Type != -1) s += " b" + std::to_string(it.Sprite1Type);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo) + (it.HelpAlt == -1 ? "*" : "");
    if (it.ActionNo != 0) s += " a" + std::to_string(it.ActionNo);
    // A row without a button is expected to be inactive. The suffix appears in no expected string,
    // so a row that wrongly takes clicks fails wherever it stands.
    if (it.Sprite1Type == -1 && it.Inactive != -1) s += " (active without a button)";
    return s;
}

const std::string kLongOwnIdea = std::string(48, 'o') + "54.sdb";  // 54 characters
// How the items describe the long own-idea name, of which the value keeps its start: the drawing
// cuts it to its place with the cut mark (it was the first 50 characters, cut unmarked).
const std::string kLongOwnIdeaCut = "<start of the long name, cut with the mark>";

// Describe(k), with the long own-idea name's start cut with the mark named as kLongOwnIdeaCut.
std::string DescribeCut(int k) {
    std::string s = Describe(k);
    const std::string value = ItemText(ScreenItems[k].ValueText);
    // The value must end in the mark and begin like the long name, with more than three bytes of
    // the name kept. A cut down to almost nothing thus fails instead of passing as a proper
    // shortening.
    if (value.size() > kCutMark.size() + 3 && value.ends_with(kCutMark) &&
        kLongOwnIdea.starts_with(value.substr(0, value.size() - kCutMark.size())))
        s.replace(s.find(value), value.size(), kLongOwnIdeaCut);
    return s;
}
// The row is expected to show the first 50 characters: the six of "\Pics\" and 44 of the letters
// after it.
const std::string kLongFolder = "\\Pics\\" + std::string(494, 'f');  // 500 characters

// The items of the full display with no game running, three studios (1 and 3 human), the
// default-game switch off; every item not listed is blank.
std::map<int, std::string> FullPanel() {
    // The numbers run down three columns of 30 rows, so 1 to 30 are the first, 31 to 60 the second
    // and 61 to 90 the third. The studio rows 34 to 36 take their colours from player 2, whose
    // turn it is, and the other rows from player 1.
    std::map<int, std::string> m = {
        {1, "## T1785 head h191"},
        {2, "T1785 fore = T1783 mark b20"},
        {4, "T1782 fore = T729 fore b18"},
        {5, "T406 fore = T647 fore b18 h70"},
        {7, "Advanced Options fore b23"},
        {8, "## T1787 head h192"},
        {9, "T1788 fore b23"},
        {11, "T1789 fore = DefaultGold.jpg fore b23"},
        {12, "T1790 fore = GameBG_DefaultGold.jpg fore b23"},
        {14, "T1792 fore = AsstBG_DefaultGold.jpg fore b23"},
        {16, "T1793 fore = mBar.bmp fore b23"},
        {18, "T1794 fore = T1795 skin1 b23 a1"},
        {19, "T1796 fore = T1795 skin2 b23 a2"},
        {20, "T1797 fore = T1795 skin3 b23 a3"},
        {21, "T1798 fore = T1795 skin4 b23 a4"},
        {22, "T1799 fore = T1795 skin5 b23 a5"},
        {24, "T1800 fore b18 a1"},
        {25, "T1800 fore b18 a2"},
        {26, "T1800 fore b18 a3"},
        {28, "Save Color Scheme fore b23"},
        {30, "T1802 fore b23"},
        {31, "## T448 head"},
        {32, "T1845 fore = 3 fore b18"},
        {34, "T453 1 mark2 = T242 mark2 b20"},
        {35, "T453 2 fore2 = T1846 fore2 b20"},
        {36, "T453 3 mark2 = T242 mark2 b20"},
        {45, "## T1847 head h193"},
        {46, "T453 1 fore = Mine.sdb fore b23 a1"},
        {48, "T453 3 fore = " + kLongOwnIdeaCut + " fore b23 a3"},
        {57, "## Computer Studio AI head"},
        {58, "Studios Release fore = Diff Level x 1 fore b18 h289"},
        {60, "Start Year fore = 2026 fore b18 h404*"},
        {61, "## T1848 head h194"},
        {62, "T1571 fore = Actors.tdb fore b23"},
        {63, "T1577 fore = Actresses.tdb fore b23"},
        {64, "T1575 fore = Producers.tdb fore b23"},
        {65, "T1578 fore = Directors.tdb fore b23"},
        {67, "## T1849 head h195"},
        {68, "T1571 fore = " + kLongFolder.substr(0, 50) + " fore b23 a1"},
        {69, "T1577 fore b23 a2"},
        {70, "T1575 fore b23 a3"},
        {71, "T1578 fore b23 a4"},
        {74, "## T1850 head h196"},
        {89, "## Agent Image File Game Folder head h287"},
        {90, "Agents fore = \\PicAgent fore b23"},
    };
    // The four numbers move together: kind 13 is item 87 with text 1863, file S13.sdb and action
    // 13.
    for (int kind = 1; kind <= 13; ++kind)
        m[74 + kind] = "T" + std::to_string(1850 + kind) + " fore = S" + std::to_string(kind) +
                       ".sdb fore b23 a" + std::to_string(kind);
    return m;
}

struct GameOptions : test::MainWindowFixture {
    // Filled only once a case has called Record; until then the hooks stay as the window set-up
    // left them.
    std::vector<std::string> calls;

    void SetUp() override {
        MainWindowFixture::SetUp();
        std::map<int, std::string> texts = test::MainWindowTexts();
        // Texts the main window needs keep their real words, and only the gaps are filled with T
        // and the number.
        for (int n = 1; n <= kDictCount; ++n)
            if (!texts.count(n)) texts[n] = "T" + std::to_string(n);
        // The file has to be on disk before the dictionary is opened on the next line.
        test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, kDictCount));
        OpenGameDict();
        LoadDictMarks();
        test::WriteSkinPictures();
        AppTitle = "Velmora";
        SetUpMainWindow();
        for (int p : {1, 2}) {
            Players[p].StyleFontName = "Verdana";
            Players[p].StyleFontSize = 8.0f;
        }
        // Slot 3 colours plain text, slot 4 headings and slot 1 marked values. Player 2 gets no
        // heading colour because no expected row takes one from that player.
        Players[1].StyleColors[3] = kFore;
        Players[1].StyleColors[4] = kHead;
        Players[1].StyleColors[1] = kMark;
        Players[2].StyleColors[3] = kFore2;
        Players[2].StyleColors[1] = kMark2;
        // The two players differ on purpose: if both were 1, a row that used the wrong one of them
        // would look the same.
        OptPlayer = 1;
        CurPlayer = 2;
        CurScreen = 1;
        CurPage = 2;
        CurGame.SchedulePageFlag = Flag::True;
        CurGame.ScreenReady = Flag::True;
        BaseGame();
    }

    // The base state of FullPanel.
    static void BaseGame() {
        // Cases call this again before each round, because drawing and clicking change these same
        // fields. A field that is not set here keeps what an earlier round left in it.
        CurGame.GameRunning = false;
        CurGame.DefaultGameSetup = false;
        CurGame.GameLength = 3;
        CurGame.Difficulty = 2;
        CurGame.NumStudios = 3;
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1 || s == 3;
        // Zero is no mode of its own. The first drawing with opponents turns it into 1, which is
        // why row 58 reads "Diff Level x 1".
        CurGame.StudioAIMode = 0;
        // Zero stands for the current year, which the row and the chooser show as 2026.
        CurGame.StartYear = 0;
        // Five different colours in the order of rows 18 to 22, so that a row showing another
        // row's colour is noticed.
        CurGame.TextColor = RGB(1, 0, 0);
        CurGame.SubMenuHiColor = RGB(2, 0, 0);
        CurGame.HiliteColor = RGB(3, 0, 0);
        CurGame.MenuTextColor = RGB(4, 0, 0);
        CurGame.SubMenuColor = RGB(5, 0, 0);
        CurGame.OwnIdeaDBFiles[1] = "Mine.sdb";
        // Studio 2 is run by the computer in the base game, so this name stays out of sight until
        // a state makes that studio human.
        CurGame.OwnIdeaDBFiles[2] = "Theirs.sdb";
        CurGame.OwnIdeaDBFiles[3] = kLongOwnIdea;
        CurGame.ActorDBFile = "Actors.tdb";
        CurGame.ActressDBFile = "Actresses.tdb";
        CurGame.ProducerDBFile = "Producers.tdb";
        CurGame.DirectorDBFile = "Directors.tdb";
        CurGame.TalentPicFolder[1] = kLongFolder;
        for (int k = 1; k <= 13; ++k) CurGame.SourceDBFiles[k] = "S" + std::to_string(k) + ".sdb";
        CurGame.AgentPicFolder = "\\PicAgent";
        GameOptionsShowAll = -1;
    }

    // Every routed call is written down; the panel's redraw also draws it.
    void Record() {
        // The panel really is drawn here, so the rows match the new state when a case reads them
        // after a click.
        Hooks.DrawGameOptionsPanel = [this] {
            calls.push_back("draw");
            DrawGameOptionsPanel();
        };
        // The pop-up is noted but not built, so no picker is left standing over the panel to catch
        // the next click.
        Hooks.BuildPopUpPanel = [this] {
            calls.push_back("popup " + std::to_string(PopUpKind) + "/" +
                            std::to_string(ItemAction) + " place" +
                            std::to_string(PopUpState.PopPlace));
        };
        Hooks.HideAssistantWindow = [this] { calls.push_back("hide"); };
        // Emptying the name is what leaving the window without a choice looks like to the picker,
        // so the database names in the game stay as they were.
        Hooks.ShowFileForm = [this] {
            calls.push_back("file " + std::to_string(ChooserIndex) + "/" +
                            std::to_string(ActionCode));
            WorkText.clear();
        };
        Hooks.LoadSavedGamePictures = [this](int n) {
            calls.push_back("pictures " + std::to_string(n));
        };
        // A colour that no other slot holds, so a stored pick can be told from every starting
        // value.
        Hooks.ShowColor = [this](Colour initial) {
            calls.push_back("colour " + ColourName(initial));
            return RGB(99, 0, 0);
        };
        // The name typed for a saved colour scheme; it becomes the file Dusk.scm looked for at the
        // end of the click case.
        Hooks.ShowTextEntry = [this] {
            calls.push_back("name");
            WorkText = "Dusk";
        };
        // Here the chooser's own steps run in their real order, load, open a folder, use it, so
        // the folder that is stored comes from the real code. Set1 has to exist below the folder
        // the chooser starts in.
        ShowDirForm = [this] {
            calls.push_back("folders");
            LoadDirForm();
            DirFormOpenSubFolder("Set1");
            DirFormUse();
        };
    }

    // A press and release in the middle of item k's row.
    static void Click(int k) { test::ClickItemRow(k); }

    static std::string MasterFile(const char* name) {
        return (test::DataDir() / "MstFiles" / name).string();
    }
};

// A click that reaches nothing gives an empty string, which then differs from any expected list of
// calls.
std::string Joined(const std::vector<std::string>& v) {
    std::string s;
    for (const std::string& e : v) s += (s.empty() ? "" : ", ") + e;
    return s;
}

// The expected text of a row is settled in layers: blank unless the full panel lists it, replaced
// if the state changes it, then stripped of its button, then overruled by "off". A row in two
// lists follows the later layer, as row 4 does when its button goes but its text stays.
TEST_F(GameOptions, ItemsInEveryState) {
    struct State {
        const char* name;
        std::function<void()> set;
        std::map<int, std::string> changes;           // items that read otherwise
        std::vector<std::pair<int, int>> unbuttoned;  // ranges that lose their buttons
        std::vector<std::pair<int, int>> off;         // ranges not shown
    };
    const State states[] = {
        {"full display, no game", [] {}, {}, {}, {}},
        {"short display", [] { GameOptionsShowAll = 0; }, {}, {}, {{8, 30}, {44, 90}}},
        {"game running", [] { CurGame.GameRunning = true; }, {}, {{1, 5}, {31, 90}}, {}},
        {"default-game switch on",
         [] { CurGame.DefaultGameSetup = true; },
         {{2, "T1785 fore = T1784 fore b20"}},
         {{4, 4}, {32, 32}},
         {}},
        {"one studio",
         [] { CurGame.NumStudios = 1; },
         {{32, "T1845 fore = 1 fore b18"},
          {35, "blank"},
          {36, "blank"},
          {58, "## No Opponent Studios fore"}},
         {{46, 46}},
         {}},
        {"studio 2 human, a start year, a set play mode, game length and difficulty",
         [] {
             // Making studio 2 human adds row 47 with that studio's own file and switches row 35
             // to the marked colour.
             CurGame.HumanFlags[2] = true;
             CurGame.StartYear = 1950;
             CurGame.StudioAIMode = 3;
             // The text number is 726 more than the length in both states tried: 3 shows as T729
             // and 15 as T741.
             CurGame.GameLength = 15;
             CurGame.Difficulty = 5;
         },
         {{4, "T1782 fore = T741 fore b18"},
          {5, "T406 fore = Cinevale Legend fore b18 h70"},
          {35, "T453 2 mark2 = T242 mark2 b20"},
          {47, "T453 2 fore = Theirs.sdb fore b23 a2"},
          {58, "Studios Release fore = One-For-One fore b18 h289"},
          {60, "Start Year fore = 1950 fore b18 h404*"}},
         {},
         {}},
    };
    auto inRanges = [](int k, const std::vector<std::pair<int, int>>& ranges) {
        // Both ends belong to the range, so a single row is written as a pair of equal numbers.
        for (const auto& [a, b] : ranges)
            if (k >= a && k <= b) return true;
        return false;
    };
    const std::map<int, std::string> full = FullPanel();
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        // Without this a state would pile up on the one before it, for instance a running game on
        // top of the short display.
        BaseGame();
        st.set();
        DrawGameOptionsPanel();
        EXPECT_EQ(CurScreen, 1);
        for (int k = 1; k <= 90; ++k) {
            SCOPED_TRACE(k);
            std::string want = "blank";
            if (const auto c = st.changes.find(k); c != st.changes.end())
                want = c->second;
            else if (const auto f = full.find(k); f != full.end())
                want = f->second;
            if (inRanges(k, st.unbuttoned)) {
                // Four characters are a space, the letter and two digits, as in " b20". This works
                // while every button number in the expected strings has two digits; one of another
                // length would leave a stray digit or eat into the next part. An action value
                // after it, such as " a1", stays.
                const auto b = want.find(" b");
                if (b != std::string::npos) want.erase(b, 4);
            }
            if (inRanges(k, st.off)) want = "off";
            EXPECT_EQ(DescribeCut(k), want);
        }
        // The panel ends at row 90, and rows left from a longer page must not stay visible below
        // it.
        for (int k = 91; k <= kScreenItemCount; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    }
}

TEST_F(GameOptions, EveryDrawingTurnsAutoSaveOffGivesThePlayModeAValueAndOpensTheMenuBarInAGame) {
    // The round without a game has to come first: the menu bar flag is not part of the base state,
    // and the second round turns it on.
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        BaseGame();
        CurGame.GameRunning = running;
        // Switched on again in each round, so the zero found afterwards can only come from the
        // drawing.
        CurGame.AutoSave = true;
        CurGame.StudioAIMode = 0;
        DrawGameOptionsPanel();
        EXPECT_EQ(CurGame.AutoSave.get(), 0);
        EXPECT_EQ(CurGame.StudioAIMode, 1);
        // In a game the menu bar the page shows takes presses from the first drawing on (it
        // took none until a pop-up of the page had closed); with none it only beeps.
        EXPECT_EQ(CurGame.MenuBarReady.get(), running ? -1 : 0);
    }
    // With no opponents the play mode is not shown and keeps its value.
    CurGame.NumStudios = 1;
    CurGame.StudioAIMode = 0;
    DrawGameOptionsPanel();
    EXPECT_EQ(CurGame.StudioAIMode, 0);
}

// Neighbouring parts of a column share an edge. At 1024 the first column's help ends and its
// caption begins at 22, the button runs from 159 to 179, and the value starts at 179. The next
// column begins 10 pixels after the last one ends, at 362 after 352. Help and button stay 20 wide
// at all three widths, so a wider window gives its room to captions and values.
TEST_F(GameOptions, ColumnsByWindowWidth) {
    // width; per column: left right, help left right, caption left right, button left right,
    // value left right (column 3's values end 5 pixels inside the panel, where the column
    // itself runs past it)
    struct Case {
        int width;
        int col[3][10];
    };
    const Case cases[] = {
        {1024,
         {{2, 352, 2, 22, 22, 159, 159, 179, 179, 339},
          {362, 662, 362, 382, 382, 532, 532, 552, 552, 662},
          {672, 1037, 672, 692, 692, 852, 852, 872, 872, 1019}}},
        {1152,
         {{2, 396, 2, 22, 22, 176, 176, 196, 196, 376},
          {406, 744, 406, 426, 426, 595, 595, 615, 615, 744},
          {754, 1165, 754, 774, 774, 953, 953, 973, 973, 1147}}},
        {1280,
         {{2, 440, 2, 22, 22, 193, 193, 213, 213, 413},
          {450, 825, 450, 470, 470, 657, 657, 677, 677, 824},
          {835, 1291, 835, 855, 855, 1052, 1052, 1072, 1072, 1275}}},
    };
    // Fixed here because the expected positions hold for this margin; another value would move
    // them.
    ColumnMargin = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // The size goes in before the drawing, which then gives the panel that width and works out
        // the columns from it.
        ScrWidth = static_cast<std::int16_t>(c.width);
        ScrHeight = 768;
        DrawGameOptionsPanel();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColumnCount, 3);
        EXPECT_EQ(Panel(0)->Width(), c.width);
        for (int n = 1; n <= 3; ++n) {
            SCOPED_TRACE(n);
            // The expected numbers count from 0 and the layout's columns from 1, hence the step
            // back.
            const int* e = c.col[n - 1];
            const int got[10] = {L.ColLeft[n],   L.ColRight[n],  L.HelpLeft[n], L.HelpRight[n],
                                 L.Cap1Left[n],  L.Cap1Right[n], L.Sprite1X[n], L.Sprite1End[n],
                                 L.ValueLeft[n], L.ValueRight[n]};
            for (int i = 0; i < 10; ++i) EXPECT_EQ(got[i], e[i]) << "field " << i;
            // Top, number of rows and bottom are the same at all three widths, because they follow
            // the height, which stays at 768. The panel is 501 pixels high and the columns stop at
            // 499.
            EXPECT_EQ(L.ColTop[n], 16);
            EXPECT_EQ(L.ColRows[n], 30);
            EXPECT_EQ(L.ColBottom[n], 499);  // mb(0) is 768 - 267 pixels high
        }
        // Row r of a column lies LineHeight pixels below row r - 1.
        EXPECT_EQ(ScreenItems[62].RowBox.Top, 16 + LineHeight);
        // Item 62 is the second row of the third column, 60 rows having gone before it, so its
        // left edge is that column's, 672 at a width of 1024.
        EXPECT_EQ(ScreenItems[62].RowBox.Left, c.col[2][0]);
    }
}

TEST_F(GameOptions, MasterFilesAreWrittenOnlyWithoutAGame) {
    // Files left by an earlier drawing would hide a wrong write, so they are removed before the
    // drawing that must not make them.
    for (const char* name : {"game.mst", "player.mst", "studio.mst"})
        std::filesystem::remove(MasterFile(name));
    CurGame.GameRunning = true;
    DrawGameOptionsPanel();
    for (const char* name : {"game.mst", "player.mst", "studio.mst"})
        EXPECT_FALSE(std::filesystem::exists(MasterFile(name))) << name;

    CurGame.GameRunning = false;
    CurGame.GameLength = 7;
    // The records of all ten players are written, so a name given to a player other than the two
    // styled ones has to turn up in the file as well.
    Players[3].StudioName = "Harbour Lights";
    DrawGameOptionsPanel();
    GameRec written;
    ReadGameRecFile("\\MstFiles\\game.mst", written);
    EXPECT_EQ(written.GameLength, 7);
    // The base game holds play mode 0, so the 1 read back below shows that the file is written
    // after the drawing has settled such values, not before.
    EXPECT_EQ(written.AutoSave.get(), 0);
    EXPECT_EQ(written.StudioAIMode, 1);
    const std::string players = test::ReadNativeFile(MasterFile("player.mst"));
    // Ten records lie back to back with nothing between them, so player p starts at (p - 1) times
    // the record size. The comparison is byte for byte and therefore covers padding and unused
    // fields too.
    ASSERT_EQ(players.size(), 10u * sizeof(PlayerRec));
    for (int p = 1; p <= 10; ++p)
        EXPECT_EQ(players.substr((p - 1) * sizeof(PlayerRec), sizeof(PlayerRec)),
                  std::string(reinterpret_cast<const char*>(&Players[p]), sizeof(PlayerRec)))
            << p;
    EXPECT_EQ(std::filesystem::file_size(MasterFile("studio.mst")), 10u * sizeof(StudioRec));
}

TEST_F(GameOptions, ExtraDatabaseNoticeIsShownOnce) {
    const std::string source =
        "Velmora has detected additional source files. These are available under Advanced "
        "SetUp Options in the Source Database Files section.";
    const std::string talent =
        "Velmora has detected additional talent files. These are available under Advanced "
        "SetUp Options in the Talent Database Files section.";
    // source flag, talent flag, the first box's text ("" = no notice)
    struct Case {
        std::int16_t source;
        std::int16_t talent;
        std::string text;
    };
    const Case cases[] = {
        {0, 0, ""},
        {-1, 0, source},
        {0, -1, talent},
        {-1, -1, source + "\r\n\r\n" + talent},
    };
    // Both flags are set before the drawing in a running game, which must leave them standing: if
    // it cleared them, the drawing after the game has stopped would have nothing to tell.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const std::size_t before = test::ShownMessages().size();
        ExtraSourceDBsFound = c.source;
        ExtraTalentDBsFound = c.talent;
        // Not while a game runs.
        CurGame.GameRunning = true;
        DrawGameOptionsPanel();
        EXPECT_EQ(test::ShownMessages().size(), before);
        CurGame.GameRunning = false;
        if (!c.text.empty()) {
            // Two boxes belong to one notice, the text for what was found and then a warning, so
            // two are announced even if just one flag is set.
            test::ExpectMessage();
            test::ExpectMessage();
        }
        DrawGameOptionsPanel();
        DrawGameOptionsPanel();  // the second drawing shows nothing
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size(), before + (c.text.empty() ? 0 : 2));
        if (!c.text.empty()) {
            EXPECT_EQ(shown[before].text, c.text);
            // The mask keeps the icon part of the style, so the buttons of the box are not
            // compared.
            EXPECT_EQ(shown[before].style & 0x70, MbInformation);
            EXPECT_EQ(shown[before + 1].text.rfind("IMPORTANT: These databases", 0), 0u);
            EXPECT_EQ(shown[before + 1].style & 0x70, MbExclamation);
        }
        // Checked for the case without a notice too: after a drawing with no game both flags are
        // zero whatever they were before.
        EXPECT_EQ(ExtraSourceDBsFound, 0);
        EXPECT_EQ(ExtraTalentDBsFound, 0);
    }
}

// The main menu's screen-size boxes and its "Reset Screen Resolution" link stayed up over every
// option page its tab strip led to, the link over the first row's help mark.
TEST_F(GameOptions, TheOptionPagesPutAwayTheMainMenusScreenSizeBoxes) {
    // page, its drawing
    const std::pair<const char*, void (*)()> pages[] = {
        {"game options", DrawGameOptionsPanel},
        {"studio options", DrawAdvancedOptionsPanel},
        {"advanced game options", DrawAdvancedGameOptions},
    };
    for (const auto& [page, draw] : pages) {
        SCOPED_TRACE(page);
        // The main menu is shown again for each page, since the page before has already put the
        // boxes away, and the assertion after it proves that they were up.
        ShowMainMenuPanel();
        ASSERT_TRUE(forceText[0].Visible);
        draw();
        EXPECT_FALSE(forceText[0].Visible);
        EXPECT_FALSE(forceText[1].Visible);
        EXPECT_FALSE(aSpeechVisible[0]);
    }
}

TEST_F(GameOptions, TabsByGameState) {
    CurGame.GameRunning = false;
    // The starting state is the reverse of the expected one: tabs 2 to 5 hidden and 6 shown. Each
    // later check therefore needs a change made by the drawing.
    for (int tab = 1; tab <= 6; ++tab) SubMenuText(tab).Visible = tab == 6;
    DrawGameOptionsPanel();
    for (int tab = 2; tab <= 5; ++tab) EXPECT_TRUE(SubMenuText(tab).Visible) << tab;
    EXPECT_FALSE(SubMenuText(6).Visible);
    // Tab 5 carries the highlight colour because it belongs to the page being drawn.
    EXPECT_EQ(SubMenuText(5).ForeColor, CurGame.SubMenuHiColor);

    CurGame.GameRunning = true;
    // Put up by hand, since the drawing in a running game has to take it down and would prove
    // nothing if it were hidden already.
    SubMenuText(1).Visible = true;
    DrawGameOptionsPanel();
    EXPECT_FALSE(SubMenuText(1).Visible);
}

TEST_F(GameOptions, ClicksOnEveryButton) {
    // The folder chooser stub opens Set1, so that folder must exist both under the agent pictures
    // and under the talent pictures.
    test::WriteDataFile("PicAgent/Set1/a.jpg", "x");
    test::WriteDataFile("PicTalent/Set1/t.jpg", "x");
    std::filesystem::create_directories(test::DataDir() / "PicAsstBG");
    std::filesystem::create_directories(test::DataDir() / "SourceMyOwnIdeaDB");
    // The pickers keep the databases chosen before and make them writable.
    for (const char* name : {"Actors.tdb", "Actresses.tdb", "Producers.tdb", "Directors.tdb"})
        test::WriteDataFile(std::string("TalentDB/") + name, "t");
    // One file for each of the 13 kinds, under the names the base game gives them.
    for (int kind = 1; kind <= 13; ++kind)
        test::WriteDataFile("SourceDB/S" + std::to_string(kind) + ".sdb", "s");
    // item, the calls it makes (the picker's "file <mode>/<ActionCode>")
    struct Case {
        int item;
        std::string calls;
        int messages = 0;
    };
    std::vector<Case> cases = {
        {2, "draw"},
        {4, "popup 48/0 place1"},
        {5, "popup 47/0 place1"},
        {7, "draw"},
        {9, "pictures 100"},
        {11, "hide, file 15/0, draw"},
        {12, "hide, file 12/0, draw"},
        {14, "hide, file 17/0, draw"},
        {16, "hide, file 14/0, draw"},
        {18, "colour skin1, pictures 100, draw"},
        {19, "colour skin2, pictures 100, draw"},
        {20, "colour skin3, pictures 100, draw"},
        {21, "colour skin4, pictures 100, draw"},
        {22, "colour skin5, pictures 100, draw"},
        {24, "popup 46/1 place1"},
        {25, "popup 46/2 place1"},
        {26, "popup 46/3 place1"},
        {28, "name, draw, draw"},
        {30, "hide, file 16/0", 1},  // nothing chosen: text 1545
        {32, "popup 58/0 place1"},
        {34, "draw"},
        {35, "draw"},
        {36, "draw"},
        {46, "hide, file 5/1, draw"},
        {48, "hide, file 5/3, draw"},
        {58, "popup 60/0 place1"},
        {60, "popup 82/0 place1"},
        {62, "hide, file 6/0, draw"},
        {63, "hide, file 7/0, draw"},
        {64, "hide, file 8/0, draw"},
        {65, "hide, file 9/0, draw"},
        {68, "hide, folders, draw"},
        {71, "hide, folders, draw"},
        {90, "hide, folders, draw"},
    };
    // Items 75 to 87 open the same picker in mode 10 and differ only in the action code, which is
    // the kind.
    for (int kind = 1; kind <= 13; ++kind)
        cases.push_back({74 + kind, "hide, file 10/" + std::to_string(kind) + ", draw"});
    Record();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        BaseGame();
        // Both are cleared so that a number in the notes was set by this very click: "file 5/3"
        // must get its 3 from row 48 and not from an earlier case.
        ItemAction = 0;
        ActionCode = 0;
        DrawGameOptionsPanel();
        // The drawing above is a direct call and leaves no note, so this removes what the case
        // before wrote.
        calls.clear();
        for (int m = 0; m < c.messages; ++m) test::ExpectMessage();
        Click(c.item);
        EXPECT_EQ(CurItem, c.item);
        EXPECT_EQ(Joined(calls), c.calls);
    }
    // A message that was announced but not shown would still be waiting here, so nothing may be
    // left over.
    EXPECT_EQ(test::PendingAnswers(), 0u);
    // What the clicks stored: the scheme file and the agent folder.
    BaseGame();
    DrawGameOptionsPanel();
    // The base game has just put the old folder back, so the new one comes from this click alone.
    Click(90);
    EXPECT_EQ(CurGame.AgentPicFolder.trimmed(), "\\Set1");
    EXPECT_EQ(ItemText(ScreenItems[90].ValueText), "\\Set1");
    // The talent picture folders had no button: each item chooses its kind's folder, and the
    // chooser looks under the talent pictures.
    for (int kind = 1; kind <= 4; ++kind) {
        SCOPED_TRACE(kind);
        BaseGame();
        // All four start from the same folder, so a choice stored under the wrong kind shows up as
        // a second folder that changed. Items 68 to 71 stand for kinds 1 to 4.
        for (int k = 1; k <= 4; ++k) CurGame.TalentPicFolder[k] = "\\PicTalent";
        DrawGameOptionsPanel();
        Click(67 + kind);
        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(CurGame.TalentPicFolder[k].trimmed(), k == kind ? "\\Set1" : "\\PicTalent");
        EXPECT_EQ(ItemText(ScreenItems[67 + kind].ValueText), "\\Set1");
    }
    // Saved by the click on row 28 during the round over all buttons, under the name the text
    // entry stub gave.
    EXPECT_TRUE(std::filesystem::exists(test::DataDir() / "PicColors" / "Dusk.scm"));
}

// On is -1 and off is 0, and a click turns exactly -1 into 0. Any other value, such as 5, counts
// as off and becomes -1, so a plain negation would not do: the bitwise one makes -6 of 5.
TEST_F(GameOptions, SwitchesFlipAndTheColourDialogStoresItsSlot) {
    Record();
    // item, the field, what a click makes of -1, of 0 and of another value
    struct Case {
        int item;
        std::function<Flag&()> field;
    };
    const Case cases[] = {
        {34, []() -> Flag& { return CurGame.HumanFlags[1]; }},
        {35, []() -> Flag& { return CurGame.HumanFlags[2]; }},
    };
    for (const Case& c : cases)
        for (const std::int16_t before : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{5}}) {
            SCOPED_TRACE(std::to_string(c.item) + " from " + std::to_string(before));
            BaseGame();
            DrawGameOptionsPanel();
            // The value goes in after the drawing, so it is the click and not the drawing that
            // meets it.
            c.field() = before;
            Click(c.item);
            EXPECT_EQ(c.field().get(), before == -1 ? 0 : -1);
        }
    for (const std::int16_t before : {std::int16_t{-1}, std::int16_t{0}, std::int16_t{5}}) {
        BaseGame();
        DrawGameOptionsPanel();
        // Changed only after the full panel has been drawn, for the same reason; row 7 keeps its
        // place whichever value the switch holds.
        GameOptionsShowAll = before;
        Click(7);
        EXPECT_EQ(GameOptionsShowAll, before == -1 ? 0 : -1) << before;
    }
    for (int slot = 1; slot <= 5; ++slot) {
        SCOPED_TRACE(slot);
        BaseGame();
        DrawGameOptionsPanel();
        // Slot 2, for example, is row 19: its action value becomes 2, the highlight colour takes
        // the dialog's colour and the other four keep theirs.
        Click(17 + slot);
        EXPECT_EQ(ItemAction, slot);
        const Colour picked[] = {CurGame.TextColor, CurGame.SubMenuHiColor, CurGame.HiliteColor,
                                 CurGame.MenuTextColor, CurGame.SubMenuColor};
        for (int n = 1; n <= 5; ++n)
            EXPECT_EQ(picked[n - 1], n == slot ? RGB(99, 0, 0) : RGB(n, 0, 0)) << n;
    }
}

// The advanced options go back to their defaults only when the click leaves the switch on, which
// it does from 0 and from 5. Turning it off keeps them, so a player can start from the defaults
// and then change them.
TEST_F(GameOptions, DefaultGameSwitchResetsTheAdvancedOptionsOnlyWhenTurnedOn) {
    Record();
    // the switch before, after, whether the advanced options were reset
    struct Case {
        std::int16_t before;
        std::int16_t after;
        bool reset;
    };
    const Case cases[] = {{0, -1, true}, {-1, 0, false}, {5, -1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        BaseGame();
        DrawGameOptionsPanel();
        CurGame.DefaultGameSetup = c.before;
        // Both values differ from the defaults, deaths on and a retiring age of 70, so a reset is
        // visible in each of them.
        CurGame.TalentDeathsOn = false;
        CurGame.RetireAge = 55;
        Click(2);
        EXPECT_EQ(CurGame.DefaultGameSetup.get(), c.after);
        EXPECT_EQ(CurGame.TalentDeathsOn.get(), c.reset ? -1 : 0);
        EXPECT_EQ(CurGame.RetireAge, c.reset ? 70 : 55);
    }
}

// One-For-One, mode 3, depends on how the studios are divided, so changing any studio between
// human and computer puts the mode back to 1. That holds for row 34 too, although its click leaves
// studio 3 as the only human and the chooser would then offer the mode. Modes 1 and 2 stay,
// without a message.
TEST_F(GameOptions, StudioSwitchResetsOneForOneWithAMessage) {
    Record();
    // play mode before, studio row clicked, play mode after, message shown
    struct Case {
        int mode;
        int item;
        int after;
        bool message;
    };
    const Case cases[] = {
        {3, 35, 1, true},  // computer to human
        {3, 34, 1, true},  // human to computer
        {2, 35, 2, false},
        {1, 34, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.item));
        BaseGame();
        // Set before the drawing, which replaces only a mode of zero and so leaves these values
        // for the click to meet.
        CurGame.StudioAIMode = static_cast<std::uint8_t>(c.mode);
        DrawGameOptionsPanel();
        const std::size_t before = test::ShownMessages().size();
        if (c.message) test::ExpectMessage();
        Click(c.item);
        EXPECT_EQ(CurGame.StudioAIMode, c.after);
        ASSERT_EQ(test::ShownMessages().size(), before + (c.message ? 1 : 0));
        if (c.message) {
            EXPECT_EQ(test::ShownMessages().back().text, "Studio AI reset from One-For-One.");
            EXPECT_EQ(test::ShownMessages().back().style & 0x70, MbInformation);
        }
    }
}

TEST_F(GameOptions, PopUpChoicesAreStoredAndThePanelDrawnAgain) {
    // The start-year chooser: the current year, then the decades from 1900.
    // line picked, year stored, year shown
    const int years[][3] = {{1, 0, 2026}, {2, 1900, 1900}, {3, 1910, 1910}};
    for (const auto& y : years) {
        SCOPED_TRACE(y[0]);
        BaseGame();
        DrawGameOptionsPanel();
        Click(60);
        ASSERT_GE(PopUpItems.Count(), 3);
        EXPECT_EQ(PopUpItems[1].EntryText.trimmed(), "2026");
        // A year that none of the picks gives. Without it the first pick would store the 0 that
        // was there already and show nothing.
        CurGame.StartYear = 1980;
        test::PickPopUpLine(y[0]);
        EXPECT_EQ(CurGame.StartYear, y[1]);
        EXPECT_EQ(ItemText(ScreenItems[60].ValueText), std::to_string(y[2]));
    }

    // The play-mode chooser offers One-For-One only with exactly one human studio.
    // human studios, lines offered
    const std::pair<std::vector<int>, int> humans[] = {{{1}, 3}, {{1, 3}, 2}, {{}, 2}};
    for (const auto& [studios, lines] : humans) {
        SCOPED_TRACE(lines);
        BaseGame();
        // The base game has two human studios, so the flags are cleared before each set is put in;
        // the empty set means computer studios alone.
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = false;
        for (int s : studios) CurGame.HumanFlags[s] = true;
        DrawGameOptionsPanel();
        Click(58);
        ASSERT_EQ(PopUpItems.Count(), lines);
        const std::string last = lines == 3 ? "One-For-One" : "Diff Level x 2";
        EXPECT_EQ(PopUpItems[lines].EntryText.trimmed(), last);
        // The line number is also the mode that is stored, so the last line gives 3 with
        // One-For-One on offer and 2 without it.
        test::PickPopUpLine(lines);
        EXPECT_EQ(CurGame.StudioAIMode, lines);
        EXPECT_EQ(ItemText(ScreenItems[58].ValueText), last);
    }
}

// "Number Of Studios" left open across a click on the Studio Options tab stayed up over that
// page, and a pick of "10" there closed it with the number unchanged.
TEST_F(GameOptions, APickerLeftOpenClosesWithItsPageWhenATabOpensAnother) {
    // the page, the item that opens its picker, the field the picker sets, the tab clicked with
    // the picker open
    struct Case {
        int page, item;
        std::function<int()> field;
        int tab;
    };
    // Pages 2, 3 and 4 each appear with a picker open, and each entry leaves for another page than
    // its own. The fields read belong to the game or to player 1.
    const Case cases[] = {
        {2, 32, [] { return int(CurGame.NumStudios); }, 3},
        {2, 4, [] { return int(CurGame.GameLength); }, 4},
        {2, 5, [] { return int(CurGame.Difficulty); }, 3},
        {2, 58, [] { return int(CurGame.StudioAIMode); }, 4},
        {2, 60, [] { return int(CurGame.StartYear); }, 3},
        {3, 46, [] { return int(Players[1].ContractAgePlus); }, 2},
        {4, 5, [] { return int(CurGame.AgeingYears); }, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("page " + std::to_string(c.page) + " item " + std::to_string(c.item));
        BaseGame();
        // The rows clicked on the other two pages may be missing from their short displays, so
        // both pages are set to show everything.
        PlayerOptionsShowAll = -1;
        AdvGameOptionsShowAll = -1;
        CurScreen = 1;
        SelectSubMenuItem(c.page);
        test::ClickItemRow(c.item);
        ASSERT_TRUE(PopBackVisible());
        // Read after the page is drawn, because the drawing itself turns play mode 0 into 1 and
        // that would look like a choice.
        const int before = c.field();
        // A tab takes a press and then a release on the same label, so both are sent.
        TabLabelPress(c.tab, 0, 0);
        TabLabelRelease(c.tab, 0, 0);
        EXPECT_EQ(CurPage, c.tab);
        EXPECT_FALSE(PopBackVisible());
        EXPECT_EQ(PopUpKind, 0);
        EXPECT_EQ(c.field(), before) << "nothing was chosen";
        // The options take their clicks again: the picker no longer holds the panel.
        const int beeps = BeepCount;
        // Going back and opening the studio picker afresh shows that closing left nothing behind:
        // a click that was refused would raise the beep count.
        SelectSubMenuItem(2);
        test::ClickItemRow(32);
        EXPECT_EQ(BeepCount, beeps);
        ASSERT_TRUE(PopBackVisible());
        test::PickPopUpLine(10);
        EXPECT_EQ(CurGame.NumStudios, 10);
    }
}

}  // namespace
}  // namespace velmora
