// The advanced options panel: its items in every state that changes them, its columns and
// colour sample, the dimmed office behind it, the master files, what each click does, the
// fanfare chooser and the picture choice.
#include <gtest/gtest.h>

#include <QLabel>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "../app/main_window_fixture.h"
#include "app/main_window_setup.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/music_chooser.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "images/image_manager.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/dimmed_office.h"
#include "setup/player_options.h"
#include "support/silent_wav.h"
#include "ui/main_menu_flags.h"
#include "ui/popup_choice.h"
#include "platform/message_box.h"
#include "ui/popup_panel.h"
#include "support/test_support.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

// Runs the panel's real drawing and click code and checks the item table, layout, player records,
// files and pixels it leaves behind. SetUp writes a dictionary and pictures, opens the window and
// calls Base, which puts the shared game and player globals in a known state; several tests call
// Base again so that one case cannot leak into the next. A click is made by setting CurItem and
// then calling AdvancedOptionsClick. Record swaps the windows a click opens for fakes that log to
// calls, while its redraw hook logs and still draws. Describe turns an item into a short string,
// so that a whole panel compares as text.
constexpr int kDictCount = 2200;

// Player 1's eight style colours and the game's standard colours, each its own name.
const std::map<Colour, std::string>& ColourNames() {
    // The colours must stay distinct, since the map turns a drawn colour back into the slot it
    // came from. Style slots differ in red and standard colours in green, so RGB(3, 0, 0) can only
    // be style slot 3 and RGB(0, 3, 0) only the standard green. Base assigns the same values, and
    // both places must change together.
    static const std::map<Colour, std::string> names = {
        {RGB(1, 0, 0), "mark"},     {RGB(2, 0, 0), "alt"},      {RGB(3, 0, 0), "fore"},
        {RGB(4, 0, 0), "head"},     {RGB(5, 0, 0), "dim"},      {RGB(6, 0, 0), "shadow"},
        {RGB(7, 0, 0), "box"},      {RGB(8, 0, 0), "boxtext"},  {RGB(0, 1, 0), "yellow"},
        {RGB(0, 2, 0), "white"},    {RGB(0, 3, 0), "green"},    {RGB(0, 4, 0), "grey"},
        {RGB(0, 5, 0), "pink"},     {RGB(0, 6, 0), "shadowdef"}};
    return names;
}

std::string ColourName(Colour c) {
    // An unlisted colour comes back as "rgb" and its number, so a failed comparison shows the
    // actual value instead of stopping the test.
    const auto it = ColourNames().find(c);
    return it == ColourNames().end() ? "rgb" + std::to_string(c) : it->second;
}

// One drawn item: "off", "blank", or "## " for a heading, the caption and its colour,
// "= value colour", "b<button>" and "h<help>".
std::string Describe(int k) {
    const ScreenItem& it = ScreenItems[k];
    const std::string caption = ItemText(it.Caption1);
    const std::string value = ItemText(it.ValueText);
    // A hidden item that still holds a caption gets a text of its own, so stale captions fail the
    // comparison with plain "off".
    if (it.IsShown == 0) return caption.empty() ? "off" : "off with " + caption;
    // Blank means shown but without caption, value, button or help. Such an item must also be
    // inactive, or a click could land on an empty row.
    if (caption.empty() && value.empty() && it.Sprite1Type == -1 && it.HasHelp == 0)
        return it.Inactive == -1 ? "blank" : "blank but active";
    // Flags in the item table use -1 for true, hence the comparisons with -1 rather than a plain
    // truth test. For a button, though, a Sprite1Type of -1 means there is none.
    std::string s = (it.Heading == -1 ? "## " : "") + caption + " " + ColourName(it.Caption1Colour);
    if (!value.empty()) s += " = " + value + " " + ColourName(it.ValueColour);
    if (it.Sprite1Type != -1) s += " b" + std::to_string(it.Sprite1Type);
    if (it.HasHelp == -1) s += " h" + std::to_string(it.HelpNo);
    // Added only on a mismatch: no expected text holds this phrase, so every item with a caption
    // but no button has to be inactive.
    if (it.Sprite1Type == -1 && it.Inactive != -1) s += " (active without a button)";
    return s;
}

// The full display with no game: three studios (1 and 3 human), player 1 shown, its own
// money figures (finance mode 1), shadow on.
std::map<int, std::string> FullPanel() {
    // Items left out of this map are expected to be blank, not hidden. A caption such as T448 is
    // the made-up text of dictionary entry 448, so it shows which entry was drawn. The font name
    // and the yes/no text are asked for at run time because they come from outside these tests.
    return {
        {1, "## T448 head h188"},
        {2, "T1597 1 fore = Ann Lee fore b26"},
        {3, "T1597 2 fore = Bob Ray fore"},
        {4, "T1597 3 fore = Cy Dee fore b23"},
        {12, "## T1869 head h299"},
        {13, "T1870 fore = " + TrimBlanks(MainFontName) + " fore b23"},
        {14, "T1871 fore = Georgia fore b18"},
        {15, "T1872 fore = 12.50 fore b18"},
        {16, "T1873 fore = True fore b18"},
        {17, "T1874 fore = False fore b18"},
        {20, "T1875 fore = office.jpg fore b23"},
        {21, "T1876 fore = asst.jpg fore b23"},
        {22, "T18 fore = love.jpg fore b23"},
        {23, "T466 fore = logo.jpg fore b23 h189"},
        {24, "Fade In Studio Logo fore = " + YesNoText(-1) + " fore b20 h455"},
        {25, "T465 fore = fan.wav fore b23 h456"},
        {29, "## T1877 head"},
        {30, "T434 fore = Ann fore b18"},
        {31, "T436 fore = Lee fore b18"},
        {32, "T438 fore = Ann Films fore b18"},
        {34, "Advanced Options fore b23"},
        {36, "T1878 fore = T852 fore b20"},
        {37, "T1879 fore = T1880 fore"},
        {38, "T1288 fore = $2,000,000 fore b22"},
        {39, "T1275 fore = $300,000,000 fore b22"},
        {40, "T439 fore = $20,000,000 fore b22"},
        {41, "T1823 fore = $30,000,000 fore b22"},
        {42, "Bonus Percent fore = 7" + PctMark + " fore b18"},
        {46, "Contracts Age Plus fore = 2 fore b18 h477"},
        {47, "Contracts Age Minus fore = 3 fore b18"},
        {59, "## T1882 head h190"},
        {60, "T1883 yellow b23"},
        {61, "T1884 fore b18"},
        {63, "T1883 white b23"},
        {64, "T1885 head b18"},
        {66, "T1883 green b23"},
        {67, "T1886 mark b18"},
        {69, "T1883 grey b23"},
        {70, "T1887 dim b18"},
        {72, "T1883 pink b23"},
        {73, "T1888 alt b18"},
        {75, "T1889 yellow = True fore b20"},
        {76, "T1890 yellow = True fore b20"},
        {77, "T1883 shadowdef b23"},
        {78, "T1891 shadow b18"},
        {80, "Default Colors yellow b23"},
        {81, "T1892 yellow b18"},
        {82, "T1893 yellow b18"},
    };
}

struct PlayerOptions : test::MainWindowFixture {
    // What the fakes of Record saw, in order; tests clear it just before the click they examine.
    std::vector<std::string> calls;

    void SetUp() override {
        MainWindowFixture::SetUp();
        std::map<int, std::string> texts = test::MainWindowTexts();
        // Fills each gap up to kDictCount with "T" and the entry number. Entries 1860 to 1900, 18
        // and 1823 are replaced even where the main window texts define them, because the expected
        // panel names them by number.
        for (int n = 1; n <= kDictCount; ++n)
            if (!texts.count(n) || (n >= 1860 && n <= 1900) || n == 18 || n == 1823)
                texts[n] = "T" + std::to_string(n);
        // Set after the loop, which may have given this entry a plain number text; the fanfare
        // test looks for these words in the music window's label.
        texts[1770] = "Pick a fanfare from";
        // The dictionary has to be on disk before OpenGameDict, and both dictionary calls come
        // before the window is set up.
        test::WriteDataFile("MstFiles/gamedict.dat", test::DictionaryBytes(texts, kDictCount));
        OpenGameDict();
        LoadDictMarks();
        test::WriteSkinPictures();
        // The green value rises from 100 at the left to 179 at the right edge (319 / 4 = 79), so
        // the office picture is not one flat colour.
        test::WritePicture("PicOffice/office.jpg", 320, 200,
                           [](int x, int) { return RGB(200, 100 + x / 4, 40); });
        test::WritePicture("PicOffice/new.jpg", 320, 200,
                           [](int, int) { return RGB(250, 250, 250); });
        std::filesystem::create_directories(test::DataDir() / "PicDim");
        AppTitle = "Velmora";
        SetUpMainWindow();
        // Comes last so that its values win over whatever the window setup put in the same
        // globals.
        Base();
    }

    // Resets only the fields listed here. A test that changes something else, such as the screen
    // width or EditAmount, carries that value on into its later cases.
    static void Base() {
        CurGame.GameRunning = false;
        CurGame.DefaultGameSetup = false;
        CurGame.NumStudios = 3;
        // Studios count from 1, and studio 2 is left computer-run on purpose: its row has no
        // button, and tests that need to select it must set its flag themselves after calling
        // Base.
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s == 1 || s == 3;
        CurGame.ItemColorYellow = RGB(0, 1, 0);
        CurGame.ItemColorWhite = RGB(0, 2, 0);
        CurGame.ItemColorGreen = RGB(0, 3, 0);
        CurGame.ItemColorGrey = RGB(0, 4, 0);
        CurGame.ItemColorPink[1] = RGB(0, 5, 0);
        CurGame.ItemColorShadow = RGB(0, 6, 0);
        const char* names[][2] = {{"Ann", "Lee"}, {"Bob", "Ray"}, {"Cy", "Dee"}};
        for (int n = 1; n <= 3; ++n) {
            Players[n].FirstName = names[n - 1][0];
            Players[n].LastName = names[n - 1][1];
        }
        PlayerRec& p = Players[1];
        // The red value is the slot number, which is what lets ColourName tell the slots apart.
        for (int c = 1; c <= 8; ++c) p.StyleColors[c] = RGB(c, 0, 0);
        p.StyleFontName = "Georgia";
        p.StyleFontSize = 12.5f;
        p.StyleBold = true;
        p.StyleItalic = false;
        p.StudioName = "Ann Films";
        p.OfficePicture = "office.jpg";
        p.AssistantPicture = "asst.jpg";
        p.LovePicture = "love.jpg";
        p.LogoPicture = "logo.jpg";
        p.FanfareFile = "fan.wav";
        p.FadeInLogo = true;
        p.FinanceMode = 1;
        p.StudioCash = Money(2000000);
        p.CreditLimit = Money(300000000);
        p.LoanStep = Money(20000000);
        p.PersonalCash = Money(30000000);
        p.BonusPercent = 7;
        p.ContractAgePlus = 2;
        p.ContractAgeMinus = 3;
        p.StyleShadow = true;
        p.StyleOutline = true;
        // Player 3 gets the whole record of player 1 and then its own name, so switching between
        // the two human players finds valid pictures, money and colours on both sides.
        Players[3] = p;
        Players[3].FirstName = "Cy";
        Players[3].LastName = "Dee";
        OptPlayer = 1;
        CurPlayer = 1;
        CurScreen = 1;
        CurPage = 3;
        // Here -1 asks for the full display and 0 for the short one, which hides items 35 to 82.
        PlayerOptionsShowAll = -1;
    }

    void Record() {
        // Only redraws requested through the hook are logged; a test's direct call of
        // DrawAdvancedOptionsPanel leaves no entry. The real drawing still runs, so the state
        // after a click is the state after its redraw.
        Hooks.DrawAdvancedOptionsPanel = [this] {
            calls.push_back("draw");
            DrawAdvancedOptionsPanel();
        };
        // Logs the kind and place and builds nothing, so the field behind the pop-up keeps its
        // value until a choice is applied.
        Hooks.BuildPopUpPanel = [this] {
            calls.push_back("popup " + std::to_string(PopUpKind) + " place" +
                            std::to_string(PopUpState.PopPlace));
        };
        // Logging the initial colour by name proves that the chooser opens on the slot being
        // edited. The answer, RGB(99, 0, 0), belongs to no slot, so finding it in the record shows
        // where the choice was stored.
        Hooks.ShowColor = [this](Colour initial) {
            calls.push_back("colour " + ColourName(initial));
            return RGB(99, 0, 0);
        };
        // The typed text travels back through the global WorkText, not through a return value.
        Hooks.ShowTextEntry = [this] {
            calls.push_back("text");
            WorkText = "Zed";
        };
        Hooks.ShowFont = [this](const FontChoice&) -> std::optional<FontChoice> {
            calls.push_back("font");
            FontChoice f;
            f.Name = "Courier";
            f.Size = 14;
            return f;
        };
        ShowImgFormModal = [this] {
            calls.push_back("pick " + std::to_string(ImgCategory) + " " +
                            std::to_string(ImgTargetWidth) + "x" +
                            std::to_string(ImgTargetHeight) + " " + ImgTitle);
        };
    }

    static std::filesystem::path Master(const char* name) {
        return test::DataDir() / "MstFiles" / name;
    }
};

TEST_F(PlayerOptions, ItemsInEveryState) {
    struct State {
        const char* name;
        std::function<void()> set;
        // Changes replaces entries of the full panel, unbuttoned lists inclusive item ranges that
        // lose their button, and off lists ranges that are hidden. They apply in that order, so
        // off overrides the others.
        std::map<int, std::string> changes;
        std::vector<std::pair<int, int>> unbuttoned;
        std::vector<std::pair<int, int>> off;
    };
    // Each state is described by its difference from the full panel. "Shadow off" has to stay
    // last, because the outline check after the loop reads the record that this state leaves.
    const State states[] = {
        {"full display, no game", [] {}, {}, {}, {}},
        {"short display", [] { PlayerOptionsShowAll = 0; }, {}, {}, {{35, 82}}},
        {"game running",
         [] { CurGame.GameRunning = true; },
         {{4, "T1597 3 fore = Cy Dee fore"}},
         {{30, 33}, {35, 45}},
         {}},
        {"default game", [] { CurGame.DefaultGameSetup = true; }, {}, {{36, 36}}, {}},
        {"finance mode 0, no game",
         [] { Players[1].FinanceMode = 0; },
         {{36, "T1878 fore = T445 fore b20"},
          {38, "T1288 fore = $1,000,000,000 fore b22"},
          {39, "T1275 fore = $5,000,000,000 fore b22"},
          {40, "T439 fore = $10,000,000 fore b22"},
          {41, "T1823 fore = $10,000,000 fore b22"},
          {42, "Bonus Percent fore = 0" + PctMark + " fore b18"}},
         {{37, 45}},
         {}},
        {"finance mode 0 in a game: the figures stay",
         [] {
             // With a game running, mode 0 changes only the mode's own row here: cash still reads
             // $2,000,000 from Base, whereas without a game the same mode shows $1,000,000,000.
             Players[1].FinanceMode = 0;
             CurGame.GameRunning = true;
         },
         {{4, "T1597 3 fore = Cy Dee fore"}, {36, "T1878 fore = T445 fore"}},
         {{30, 33}, {35, 45}},
         {}},
        {"finance mode 2",
         [] { Players[1].FinanceMode = 2; },
         {{37, "T1879 fore = T1881 fore"}},
         {},
         {}},
        {"shadow off",
         [] { Players[1].StyleShadow = false; },
         {{75, "T1889 yellow = False fore b20"}, {76, "T1890 yellow = False fore"}},
         {},
         {}},
    };
    auto inRanges = [](int k, const std::vector<std::pair<int, int>>& ranges) {
        for (const auto& [a, b] : ranges)
            if (k >= a && k <= b) return true;
        return false;
    };
    const std::map<int, std::string> full = FullPanel();
    for (const State& st : states) {
        SCOPED_TRACE(st.name);
        Base();
        st.set();
        DrawAdvancedOptionsPanel();
        EXPECT_EQ(CurScreen, 1);
        // The panel owns items 1 to 88, including the blank rows 83 to 88, which stay shown even
        // in the short display.
        for (int k = 1; k <= 88; ++k) {
            SCOPED_TRACE(k);
            std::string want = "blank";
            if (const auto c = st.changes.find(k); c != st.changes.end())
                want = c->second;
            else if (const auto f = full.find(k); f != full.end())
                want = f->second;
            if (inRanges(k, st.unbuttoned)) {
                // Cuts the blank, the "b" and two digits, so "T434 fore = Ann fore b18" becomes
                // "T434 fore = Ann fore". This relies on two-digit button numbers and on no word
                // before the button starting with a small b, so the colour names "box" and
                // "boxtext" must stay out of these ranges. Text that has no button is left alone.
                const auto b = want.find(" b");
                if (b != std::string::npos) want.erase(b, 4);
            }
            if (inRanges(k, st.off)) want = "off";
            EXPECT_EQ(Describe(k), want);
        }
        // Items past the panel's own must be hidden, or rows from another screen would remain.
        for (int k = 89; k <= kScreenItemCount; ++k) EXPECT_EQ(ScreenItems[k].IsShown, 0) << k;
    }
    // Shadow off clears the outline in the record.
    EXPECT_EQ(Players[1].StyleOutline.get(), 0);
}

TEST_F(PlayerOptions, ComputerRunPlayerGivesWayToTheFirstHumanStudio) {
    struct Case {
        const char* name;
        std::vector<int> humans;
        bool running;
        int opt, cur, wantOpt, wantCur;
    };
    // Without a running game the current player ends up equal to the shown one in each case, even
    // when the shown player was already human. In a game only the shown player moves: showing 3
    // leaves 1 current.
    const Case cases[] = {
        {"computer-run 2 -> human 1", {1, 3}, false, 2, 2, 1, 1},
        {"only 3 human", {3}, false, 2, 1, 3, 3},
        {"no human studio keeps the player", {}, false, 2, 1, 2, 2},
        {"human 3 chosen becomes current", {1, 3}, false, 3, 1, 3, 3},
        {"a game keeps the current player", {1, 3}, true, 3, 1, 3, 1},
        {"player 0 becomes 1", {1, 3}, false, 0, 2, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Base();
        // Clears the flags Base has just set, so that only the studios listed in the case are
        // human.
        for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = false;
        for (int s : c.humans) CurGame.HumanFlags[s] = true;
        CurGame.GameRunning = c.running;
        OptPlayer = static_cast<std::int16_t>(c.opt);
        CurPlayer = c.cur;
        DrawAdvancedOptionsPanel();
        EXPECT_EQ(OptPlayer, c.wantOpt);
        EXPECT_EQ(CurPlayer, c.wantCur);
    }
}

TEST_F(PlayerOptions, ColumnsScaleWithTheScreenWidthAndTheSampleBoxSitsBesideItem82) {
    struct Edges {
        // The expected edges fit offsets scaled by 1.125 at width 1152, while margins and gaps
        // stay fixed. Column 1 ends at 5 + 300 * 1.125 = 342.5, which rounds down to the even 342;
        // its value area ends at 135 + 180 * 1.125 = 337.5, which rounds up to the even 338.
        // Column 2 starts a fixed 10 further on, at 352.
        int left, right, help, capL, capR, butR, valR;
    };
    struct Case {
        int width;
        Edges cols[4];
    };
    // W = 1152: every sum scaled by 1152/1024 and rounded as a whole, a half to the even.
    const Case cases[] = {
        {1024,
         {{5, 305, 25, 25, 105, 125, 305},
          {5, 305, 25, 25, 175, 195, 405},
          {315, 715, 335, 335, 485, 505, 715},
          {725, 1015, 745, 745, 895, 915, 1005}}},
        {1152,
         {{5, 342, 25, 25, 115, 135, 338},
          {5, 342, 25, 25, 194, 214, 450},
          {352, 802, 372, 372, 541, 561, 797},
          {812, 1138, 832, 832, 1001, 1021, 1122}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        Base();
        // Set after Base, which leaves the width alone, and before drawing, which works out the
        // columns from it.
        ScrWidth = static_cast<std::int16_t>(c.width);
        ColumnMargin = 20;
        DrawAdvancedOptionsPanel();
        const ScreenLayoutRec& L = ScreenLayout;
        EXPECT_EQ(L.ColumnCount, 4);
        // The rows add up to the panel's 88 items: column 2 starts at item 12, column 3 at 29 and
        // column 4 at 59, which are the items holding headings.
        const int rows[] = {11, 17, 30, 30};
        for (int col = 1; col <= 4; ++col) {
            SCOPED_TRACE(col);
            const Edges& e = c.cols[col - 1];
            EXPECT_EQ(L.ColLeft[col], e.left);
            EXPECT_EQ(L.ColRight[col], e.right);
            EXPECT_EQ(L.HelpRight[col], e.help);
            EXPECT_EQ(L.Cap1Left[col], e.capL);
            EXPECT_EQ(L.Cap1Right[col], e.capR);
            EXPECT_EQ(L.Sprite1End[col], e.butR);
            EXPECT_EQ(L.ValueLeft[col], e.butR);
            EXPECT_EQ(L.ValueRight[col], e.valR);
            EXPECT_EQ(L.ColRows[col], rows[col - 1]);
        }
        EXPECT_EQ(L.ColTop[1], 16);
        EXPECT_EQ(L.ColBottom[1], 200);
        EXPECT_EQ(L.ColTop[2], 12 * LineHeight);
        // The sample box: StyleBoxColor from column 4's value area to W - 25.
        PictureBox* mb0 = Panel(0);
        // The box takes its top from item 82's button, so this top has to lie inside the row for
        // the pixel checks below to mean anything.
        const int top = ScreenItems[82].SpriteBox.Top[0];
        EXPECT_GE(top, ScreenItems[82].RowBox.Top);
        EXPECT_LT(top, ScreenItems[82].RowBox.Bottom);
        EXPECT_EQ(mb0->Point(L.ValueLeft[4] + 2, top + LineHeight - 1), RGB(7, 0, 0));
        // The right edge is pinned between two samples: at width 1024, x = 999 is inside the box
        // and x = 1001 is outside. The left edge is pinned the same way, 2 pixels either side of
        // the value area.
        EXPECT_EQ(mb0->Point(c.width - 25, top + 2), RGB(7, 0, 0));
        EXPECT_NE(mb0->Point(c.width - 23, top + 2), RGB(7, 0, 0));
        EXPECT_NE(mb0->Point(L.ValueLeft[4] - 2, top + 2), RGB(7, 0, 0));
    }
}

TEST_F(PlayerOptions, MasterFilesAreWrittenOnlyWhileNoGameRuns) {
    for (const bool running : {false, true}) {
        SCOPED_TRACE(running);
        Base();
        CurGame.GameRunning = running;
        // Both files are removed first, so finding one afterwards proves that this pass wrote it.
        std::filesystem::remove(Master("game.mst"));
        std::filesystem::remove(Master("player.mst"));
        DrawAdvancedOptionsPanel();
        EXPECT_EQ(std::filesystem::exists(Master("game.mst")), !running);
        std::filesystem::remove(Master("game.mst"));
        // Drawing alone is checked against game.mst; player.mst needs a change to the player, here
        // the fade-in switch of item 24.
        CurItem = 24;
        AdvancedOptionsClick();
        EXPECT_EQ(std::filesystem::exists(Master("player.mst")), !running);
        // A pop-up choice of the bonus or the contract ages reaches the file at once.
        for (const int kind : {72, 50, 51}) {
            SCOPED_TRACE(kind);
            // Removed for each kind, since a file left by the click or an earlier choice would
            // hide a choice that wrote nothing.
            std::filesystem::remove(Master("player.mst"));
            CurScreen = 1;
            PopUpKind = static_cast<std::int16_t>(kind);
            PopUpValue = 4;
            Hooks.ApplyPopUpChoice();
            EXPECT_EQ(std::filesystem::exists(Master("player.mst")), !running);
        }
    }
}

TEST_F(PlayerOptions, EveryClickChangesItsFieldAndRedraws) {
    Record();
    // Items 38 to 41 take their new amount from here. Base does not reset it, so setting it once
    // serves all the cases, and it differs from each amount Base gives.
    EditAmount = Money(44000000);
    struct Case {
        int item;
        // Read only after the click, so it must fetch the record afresh instead of holding a value
        // captured when the table was built.
        std::function<long long()> field;
        long long want;
        std::string call;  // what the click opened, "" for nothing
        bool redraws = true;
    };
    auto colour = [](int slot) { return [slot] { return Players[1].StyleColors[slot] + 0LL; }; };
    // Some rows fold two fields into one number. Item 13 expects size 10 * 100 plus a bold of 0,
    // so a bold left on changes the total; item 3 expects 2 + 2 * 100 = 202, the shown and the
    // current player both being 2. The three pop-up rows expect the old value and no redraw,
    // because nothing has been chosen yet.
    const Case cases[] = {
        {13, [] { return Players[1].StyleFontSize.get() * 100 + Players[1].StyleBold.get(); },
         1000, ""},
        {14, [] { return Players[1].StyleFontSize.get() * 100LL; }, 1400, "font"},
        {17, [] { return Players[1].StyleFontSize.get() * 100LL; }, 1400, "font"},
        {24, [] { return Players[1].FadeInLogo.get() + 0LL; }, 0, ""},
        {30, [] { return Players[1].FirstName.trimmed() == "Zed"; }, 1, "text"},
        {31, [] { return Players[1].LastName.trimmed() == "Zed"; }, 1, "text"},
        {32, [] { return Players[1].StudioName.trimmed() == "Zed"; }, 1, "text"},
        {34, [] { return PlayerOptionsShowAll + 0LL; }, 0, ""},
        {36, [] { return Players[1].FinanceMode + 0LL; }, 0, ""},
        {38, [] { return Players[1].StudioCash == Money(44000000); }, 1, ""},
        {39, [] { return Players[1].CreditLimit == Money(44000000); }, 1, ""},
        {40, [] { return Players[1].LoanStep == Money(44000000); }, 1, ""},
        {41, [] { return Players[1].PersonalCash == Money(44000000); }, 1, ""},
        {42, [] { return Players[1].BonusPercent + 0LL; }, 7, "popup 72 place0", false},
        {46, [] { return Players[1].ContractAgePlus + 0LL; }, 2, "popup 50 place1", false},
        {47, [] { return Players[1].ContractAgeMinus + 0LL; }, 3, "popup 51 place1", false},
        {60, colour(3), RGB(0, 1, 0), ""},
        {61, colour(3), RGB(99, 0, 0), "colour fore"},
        {63, colour(4), RGB(0, 2, 0), ""},
        {64, colour(4), RGB(99, 0, 0), "colour head"},
        {66, colour(1), RGB(0, 3, 0), ""},
        {67, colour(1), RGB(99, 0, 0), "colour mark"},
        {69, colour(5), RGB(0, 4, 0), ""},
        {70, colour(5), RGB(99, 0, 0), "colour dim"},
        {72, colour(2), RGB(0, 5, 0), ""},
        {73, colour(2), RGB(99, 0, 0), "colour alt"},
        {75, [] { return Players[1].StyleShadow.get() + 0LL; }, 0, ""},
        {76, [] { return Players[1].StyleOutline.get() + 0LL; }, 0, ""},
        {77, colour(6), RGB(0, 6, 0), ""},
        {78, colour(6), RGB(99, 0, 0), "colour shadow"},
        {80, [] { return Players[1].StyleColors[7] * 1000LL + Players[1].StyleColors[8]; },
         RGB(0, 70, 0) * 1000LL + RGB(183, 183, 0), ""},
        {81, colour(8), RGB(99, 0, 0), "colour boxtext"},
        {82, colour(7), RGB(99, 0, 0), "colour box"},
        {3, [] { return OptPlayer + CurPlayer * 100LL; }, 202, ""},
        {4, [] { return OptPlayer + CurPlayer * 100LL; }, 303, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Base();
        // Makes item 3 selectable. Were studio 2 computer-run, the redraw after the click would
        // move the panel back to the first human studio. It has to follow Base, which clears this
        // flag.
        CurGame.HumanFlags[2] = true;
        DrawAdvancedOptionsPanel();
        calls.clear();
        CurItem = static_cast<std::int16_t>(c.item);
        // Shown before each click so that the last check proves the click hides it, whichever item
        // was clicked.
        AmtLabel(0).Visible = true;
        AdvancedOptionsClick();
        EXPECT_EQ(c.field(), c.want);
        std::string want = c.call.empty() ? "" : c.call;
        // The order counts too: a window has to open before the redraw, as in "colour fore, draw".
        if (c.redraws) want += want.empty() ? "draw" : ", draw";
        std::string got;
        for (const std::string& e : calls) got += (got.empty() ? "" : ", ") + e;
        EXPECT_EQ(got, want);
        EXPECT_FALSE(AmtLabel(0).Visible);
    }
}

TEST_F(PlayerOptions, ItemsWithoutAnActionSayTheyDoNotWorkYet) {
    Record();
    // Two headings, 1 and 59, and two rows that stay blank, 18 and 33.
    for (const int item : {1, 18, 33, 59}) {
        SCOPED_TRACE(item);
        calls.clear();
        const std::size_t before = test::ShownMessages().size();
        // The answer has to be arranged before the click, which brings up the message box.
        test::ExpectMessage(AnsOk);
        CurItem = static_cast<std::int16_t>(item);
        AdvancedOptionsClick();
        const auto& shown = test::ShownMessages();
        ASSERT_EQ(shown.size(), before + 1);
        EXPECT_EQ(shown.back().text, "This function does not yet work.");
        EXPECT_EQ(shown.back().title, "Velmora");
        EXPECT_TRUE(calls.empty());
    }
}

TEST_F(PlayerOptions, PictureChoicesKeepAPlainNameAndTheOldOneWhenNothingIsChosen) {
    Record();
    struct Case {
        int item;
        std::string chosen;  // what the window leaves in ImgFileName ("" leaves it alone)
        std::string want;
        std::string call;
    };
    // 64 characters, of which the record keeps the first 50; the extension is therefore lost and
    // the stored name is all n.
    const std::string longName = std::string(60, 'n') + ".jpg";
    const Case cases[] = {
        {21, "a2.jpg", "a2.jpg", "pick 2 350x450 T1866"},
        {22, "", "love.jpg", "pick 3 350x450 T1868"},
        {23, "l2.bmp", "l2.bmp", "pick 6 560x315 T1867"},
        {21, "..\\escape.jpg", "asst.jpg", "pick 2 350x450 T1866"},
        {22, longName, longName.substr(0, 50), "pick 3 350x450 T1868"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        Base();
        DrawAdvancedOptionsPanel();
        calls.clear();
        // Replaces the fake from Record because this one must also answer. It logs the same text
        // and hands back its choice through the globals ImgFileName and ImgLogoShowsName.
        ShowImgFormModal = [&] {
            calls.push_back("pick " + std::to_string(ImgCategory) + " " +
                            std::to_string(ImgTargetWidth) + "x" +
                            std::to_string(ImgTargetHeight) + " " + ImgTitle);
            EXPECT_EQ(ImagePickMode, -1);
            // Leaving the name untouched stands for closing the window without a choice, after
            // which the record must keep its old picture. A name with a folder part, like the one
            // starting with two dots, also leaves the old picture in place.
            if (!c.chosen.empty()) ImgFileName = c.chosen;
            ImgLogoShowsName = 0;
        };
        CurItem = static_cast<std::int16_t>(c.item);
        AdvancedOptionsClick();
        const PlayerRec& p = Players[1];
        const std::string got = c.item == 21   ? p.AssistantPicture.trimmed()
                                : c.item == 22 ? p.LovePicture.trimmed()
                                               : p.LogoPicture.trimmed();
        EXPECT_EQ(got, c.want);
        // Stops here if nothing was logged, as the next check reads the first entry. That entry is
        // the chooser; a redraw may follow it.
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls[0], c.call);
        if (c.item == 23) {
            EXPECT_EQ(p.LogoNameFlag, 0);
        }
    }
}

TEST_F(PlayerOptions, OfficeChoiceRebuildsOnlyThatPlayersDimmedPicture) {
    Record();
    // Not a real picture, just a marker: if player 1's dimmed picture were rebuilt, these three
    // letters would be gone.
    test::WriteDataFile("PicDim/OffcD01.bmp", "old");
    // Studio 2 must be human, or drawing would switch the panel to studio 1 and the choice would
    // no longer concern player 2.
    CurGame.HumanFlags[2] = true;
    Players[2] = Players[1];
    OptPlayer = 2;
    struct Case {
        std::string chosen;
        std::string office;
    };
    // A missing office picture falls back to the default picture, still dimmed and kept (the
    // home office drawn afterwards puts the player's default office picture in the record).
    for (const Case& c : {Case{"new.jpg", "new.jpg"}, Case{"gone.jpg", "office02.jpg"}}) {
        SCOPED_TRACE(c.chosen);
        // With the old file gone, its presence after the click can only come from a rebuild.
        std::filesystem::remove(test::DataDir() / "PicDim" / "OffcD02.bmp");
        ShowImgFormModal = [&] { ImgFileName = c.chosen; };
        CurItem = 20;
        AdvancedOptionsClick();
        EXPECT_EQ(Players[2].OfficePicture.trimmed(), c.office);
        EXPECT_TRUE(std::filesystem::exists(test::DataDir() / "PicDim" / "OffcD02.bmp"));
        EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "PicDim" / "OffcD01.bmp"), "old");
    }
}

TEST_F(PlayerOptions, BackgroundIsTheDimmedOfficeMadeOnceOrTheDefault) {
    const std::string dimmed = DimmedOfficePath(1);
    EXPECT_FALSE(FileExists(dimmed));
    // The first request both makes the file and returns its path.
    EXPECT_EQ(AdvancedOptionsBackground(), dimmed);
    EXPECT_TRUE(FileExists(dimmed));
    // Found again in any letter case, and not made anew.
    std::filesystem::rename(test::DataDir() / "PicDim" / "OffcD01.bmp",
                            test::DataDir() / "PicDim" / "offcd01.BMP");
    EXPECT_NE(AdvancedOptionsBackground(), DataPath + "\\MstPics\\defaultD.jpg");
    // The exact spelling must still be absent, which shows that the renamed file was used and no
    // second one was made. The check needs a file system that tells letter case apart, since
    // otherwise the renamed file itself would answer to this name.
    EXPECT_FALSE(std::filesystem::exists(test::DataDir() / "PicDim" / "OffcD01.bmp"));
    // A blank office picture shows the default and writes nothing.
    Players[3].OfficePicture = "";
    OptPlayer = 3;
    EXPECT_EQ(AdvancedOptionsBackground(), DataPath + "\\MstPics\\defaultD.jpg");
    EXPECT_FALSE(FileExists(DimmedOfficePath(3)));
}

TEST_F(PlayerOptions, FanfareIsStoredAndPlayedThroughTheMusicWindow) {
    Record();
    test::WriteDataFile("StudioFanfare/trumpets.wav", test::SilentWav(2000));
    struct Case {
        bool click;
        std::string want;
    };
    for (const Case& c : {Case{true, "trumpets.wav"}, Case{false, "fan.wav"}}) {
        SCOPED_TRACE(c.click);
        Base();
        std::string label;
        long long marker = 0;
        // Stands in for running the window: it works the form directly and copies out what it
        // sees, for the checks made once the click has returned.
        ShowMusicFormModal = [&](MusicForm& form) {
            // The marker in ScratchCyC tells the window that it was opened to pick a fanfare. It
            // must be in place while the window is open and back at zero afterwards, whether or
            // not a fanfare was chosen.
            marker = ScratchCyC == Money(kFanfareMarker);
            label = form.MusicLabel->text().toStdString();
            EXPECT_TRUE(form.MusicAction[1]->isVisibleTo(&form));
            EXPECT_FALSE(form.MusicAction[0]->isVisibleTo(&form));
            if (c.click) {
                // Clicking a file only selects it as the current sound; the press and release on
                // button 1 that follow are what store it in the player's record.
                form.File1_Click("trumpets.wav");
                EXPECT_EQ(SoundFile, SafeJoin(form.FolderPath(), "trumpets.wav"));
                form.MusicAction_MouseDown(1, 100, 100);
                form.MusicAction_MouseUp(1, 101, 101);
            } else {
                // Closes the window without a choice, so the record keeps the fan.wav that Base
                // put there.
                form.reject();
            }
        };
        CurItem = 25;
        AdvancedOptionsClick();
        EXPECT_EQ(marker, 1);
        EXPECT_EQ(TargetPlayer, 1);
        EXPECT_EQ(Players[1].FanfareFile.trimmed(), c.want);
        EXPECT_EQ(ScratchCyC, Money(0));
        EXPECT_NE(label.find("Pick a fanfare from"), std::string::npos);
    }
}

TEST_F(PlayerOptions, RendersShortAndFullOverTheDimmedOffice) {
    // The pictures go to the build folder to be looked at; nothing compares their pixels, and the
    // test fails only if one cannot be saved.
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    // Base's style colours are all nearly black, good for telling slots apart but not for reading,
    // so the rendered panel gets bright text on a green box.
    Players[1].StyleColors[3] = RGB(234, 234, 0);
    Players[1].StyleColors[4] = RGB(255, 255, 255);
    Players[1].StyleColors[7] = RGB(0, 70, 0);
    Players[1].StyleColors[8] = RGB(183, 183, 0);
    Players[1].StyleFontName = "Verdana";
    Players[1].StyleFontSize = 8.0f;
    for (const int all : {0, -1}) {
        PlayerOptionsShowAll = static_cast<std::int16_t>(all);
        DrawAdvancedOptionsPanel();
        const std::string name = all ? "player_options_full.png" : "player_options_short.png";
        ASSERT_TRUE(Panel(0)->SaveShownPng((dir / name).string()));
    }
}

}  // namespace
}  // namespace velmora
