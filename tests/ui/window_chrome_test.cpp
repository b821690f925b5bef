// The main window's chrome: tab marking, the studio name bar, the office picture, the dimmed
// logo, the panel hiders and the orderly end.
#include <gtest/gtest.h>

#include <vector>

#include "app/main_window_fixture.h"
#include "assistant/assistant_form.h"
#include "core/error_trace.h"
#include "core/hooks.h"
#include "gfx/menu_bar.h"
#include "gfx/window_labels.h"
#include "platform/audio.h"
#include "platform/files.h"
#include "platform/program.h"
#include "ui/main_window_layout.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

// Checks the routines that draw and clear the main window's surroundings by calling them and
// reading what they leave in shared state: the window boxes, the labels, the current screen and
// page, and the player records. SetUp opens the dictionary, lays out the window and loads the menu
// labels before a test body runs, so the tests start from a complete window. Drawn text is caught
// through the text recorder, while pictures and markings are checked by reading single pixels.
// Calls that would leave the window, such as routing a tab or unloading, are replaced by small
// lambdas that only note they were reached.
struct ChromeTest : test::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenMainWindowDict();
        LayoutMainWindow();
        LoadMenuLabels();
    }
};

TEST_F(ChromeTest, StudioNameBarCentresTheNameInYellow) {
    std::vector<TextDrawCall> calls;
    // The recorder holds a reference to the local vector, so it has to be taken off again before
    // the vector goes out of scope.
    SetTextRecorder([&](const TextDrawCall& c) { calls.push_back(c); });
    DrawStudioNameBar();
    SetTextRecorder({});
    const PictureBox& bar = WindowBoxes().StudioBack;
    // The bar is 400 wide and centred in 1024 pixels, so it runs from 312 to 712.
    EXPECT_EQ(bar.Left(), 1024 / 2 - 200);
    EXPECT_EQ(bar.Top(), 1);
    EXPECT_EQ(bar.Width(), 400);
    EXPECT_EQ(bar.Height(), 26);
    EXPECT_TRUE(bar.Visible());
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].text, "Silver Lantern Pictures");
    EXPECT_EQ(calls[0].colour, RGB(255, 255, 0));
    EXPECT_EQ(calls[0].font.name, "Times New Roman");
    EXPECT_FALSE(calls[0].font.bold);
    const int w = calls[0].rect.Width();
    // The text's place is relative to the bar, not the window: 200 is the middle of the bar, and a
    // name 150 wide starts at 125.
    EXPECT_EQ(calls[0].rect.left, 200 - w / 2);
    EXPECT_EQ(calls[0].rect.top, 0);
    EXPECT_LT(calls[0].rect.Height(), 26);

    // A long name shrinks in quarter points until it fits; an empty one draws nothing.
    Players[1].StudioName = "The Extraordinarily Long Named Motion Picture Co";
    calls.clear();
    SetTextRecorder([&](const TextDrawCall& c) { calls.push_back(c); });
    DrawStudioNameBar();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_LT(calls[0].font.size, 20);
    EXPECT_LT(calls[0].rect.Width(), 400);
    // A size on the quarter-point grid gives a whole number when multiplied by four: 17.25 gives
    // 69, while 17.3 would give 69.2 and fail.
    const double quarters = calls[0].font.size * 4;
    EXPECT_DOUBLE_EQ(quarters, static_cast<int>(quarters));
    Players[1].StudioName = "";
    calls.clear();
    // The recorder is still on from the long name, so an empty list shows that nothing was drawn
    // rather than that nothing was listening.
    DrawStudioNameBar();
    SetTextRecorder({});
    EXPECT_TRUE(calls.empty());
}

TEST_F(ChromeTest, OfficePictureFillsTheMainPanel) {
    // The picture is much smaller than the panel, so the far pixel checked below gets its colour
    // only if the picture was enlarged.
    test::WriteSolidPicture("PicOffice/corner.bmp", 100, 50, RGB(0, 128, 255));
    Players[1].OfficePicture = "corner.bmp";
    PrevScreen = 5;
    // The state is set to the opposite of what is expected afterwards, so each check on these
    // items needs a change made by the call.
    SrcList.Visible = true;
    SrcList.Items = {"a"};
    SrcAmtLabel.Visible = true;
    WindowBoxes().mb[4].SetVisible(true);
    WindowBoxes().mb[0].SetVisible(false);
    DimOfficeLoaded = true;
    CurScreen = 12;
    DrawOfficePicture();
    const PictureBox& mb0 = WindowBoxes().mb[0];
    EXPECT_TRUE(mb0.Visible());
    EXPECT_EQ(mb0.Point(0, 0), RGB(0, 128, 255));
    EXPECT_EQ(mb0.Point(1023, 500), RGB(0, 128, 255));  // stretched over the panel
    EXPECT_FALSE(SrcList.Visible);
    EXPECT_TRUE(SrcList.Items.empty());
    EXPECT_FALSE(SrcAmtLabel.Visible);
    EXPECT_FALSE(WindowBoxes().mb[4].Visible());
    EXPECT_EQ(CurScreen, -1);
    EXPECT_FALSE(DimOfficeLoaded);
    EXPECT_EQ(ActivePanel, 0);
    EXPECT_TRUE(WindowBoxes().StudioBack.Visible());
}

TEST_F(ChromeTest, MissingOfficePictureFallsBackToThePlayersDefault) {
    // Player 3 is used because the default's file name carries the player's number; the record is
    // copied from player 1 so that it is filled in.
    CurPlayer = 3;
    Players[3] = Players[1];
    test::WriteSolidPicture("PicOffice/office03.bmp", 64, 64, RGB(90, 0, 90));
    std::filesystem::rename(test::DataDir() / "PicOffice/office03.bmp",
                            test::DataDir() / "PicOffice/office03.jpg");
    // One name has no file behind it and the other steps out of the picture folder; both must end
    // at the default. The name is set anew in each round because the call replaces it in the
    // record.
    for (const char* name : {"gone.jpg", "..\\secret.jpg"}) {
        Players[3].OfficePicture = name;
        DrawOfficePicture();
        EXPECT_EQ(Players[3].OfficePicture.trimmed(), "office03.jpg");
        EXPECT_EQ(WindowBoxes().mb[0].Point(500, 300), RGB(90, 0, 90));
    }
}

TEST_F(ChromeTest, DimmedLogoDarkensTheBackgroundBehindTheList) {
    // The dimmed picture is expected as a file in this folder, so the folder is made before the
    // call.
    std::filesystem::create_directories(test::DataDir() / "MstPics");
    PictureBox& back = WindowBoxes().GameBack;
    back.SetAutoRedraw(true);
    back.FilledBox(0, 0, 1023, 767, RGB(200, 200, 200));
    back.SetAutoRedraw(false);
    DrawDimmedLogo();
    const PictureBox& list = WindowBoxes().ProjList;
    const Colour c = list.Point(100, 100);
    // The background is an even grey of 200, so red alone is enough: it must be darker than before
    // but not close to black.
    EXPECT_LT(RedOf(c), 200);
    EXPECT_GT(RedOf(c), 32);
    EXPECT_TRUE(FileExists(DataPath + "\\MstPics\\LogoDim.bmp"));
    EXPECT_EQ(CurGame.LogoDimFile.trimmed(), "LogoDim.bmp");
    EXPECT_FALSE(list.AutoRedraw());
    EXPECT_FALSE(list.GetPicture().Empty());  // clearing the list brings the dim picture back
}

TEST_F(ChromeTest, SelectingATabMarksItAndRoutesIt) {
    CurScreen = 1;
    SetMainMenuSubMenu();
    int routed = 0;
    // Routing is replaced by a counter, which shows that one selection routes exactly once without
    // opening a page.
    RouteSubMenuChoice = [&] { ++routed; };
    SelectSubMenuItem(3);
    EXPECT_EQ(CurPage, 3);
    EXPECT_EQ(routed, 1);
    const WindowLabel& tab = SubMenuText(3);
    EXPECT_EQ(tab.ForeColor, CurGame.SubMenuColor.get());
    // The other tabs show that marking one leaves their own states alone: an ordinary tab, two
    // with colours of their own and a disabled one.
    EXPECT_EQ(SubMenuText(2).ForeColor, CurGame.TextColor.get());
    EXPECT_EQ(SubMenuText(5).ForeColor, CurGame.SubMenuHiColor.get());
    EXPECT_FALSE(SubMenuText(6).Enabled);
    EXPECT_EQ(SubMenuText(7).ForeColor, CurGame.HiliteColor.get());
    const PictureBox& strip = WindowBoxes().SubMenu;
    // These are opposite corners of the frame round the tab. For a label at left 100 and 60 wide,
    // the frame runs from 95 to 163.
    EXPECT_EQ(strip.Point(tab.Left - 5, tab.Top - 3), CurGame.MenuTextColor.get());
    EXPECT_EQ(strip.Point(tab.Left - 5 + tab.Width + 8, tab.Top - 3 + tab.Height + 6),
              CurGame.MenuTextColor.get());
    EXPECT_FALSE(strip.AutoRedraw());
}

TEST_F(ChromeTest, PanelHidersReleaseTheirPanels) {
    for (PictureBox& p : WindowBoxes().mb) {
        p.Move(5, 300, 200, 100);
        p.SetPicture(Picture::Solid(20, 20, RGB(1, 2, 3)));
        p.SetAutoRedraw(true);
        p.SetVisible(true);
    }
    // All five hiders run before the checks, so the test shows that these controls are cleared but
    // not by which hider.
    Combo1.Visible = true;
    AmtLabel(4).Visible = true;
    AmtLabel(4).Caption = "$5";
    HidePopUpPanel1();
    HidePanel2();
    HidePanel3();
    HidePanel4();
    HidePanel5();
    for (int n = 1; n <= 5; ++n) {
        const PictureBox& p = WindowBoxes().mb[static_cast<std::size_t>(n)];
        EXPECT_FALSE(p.Visible()) << n;
        EXPECT_TRUE(p.GetPicture().Empty()) << n;
        EXPECT_FALSE(p.AutoRedraw()) << n;
        // A hidden panel shrinks from 200 by 100 to 10 by 10 but keeps its left edge.
        EXPECT_EQ(p.Width(), 10) << n;
        EXPECT_EQ(p.Height(), 10) << n;
        EXPECT_EQ(p.Left(), 5) << n;
    }
    EXPECT_FALSE(Combo1.Visible);
    EXPECT_FALSE(AmtLabel(4).Visible);
    EXPECT_EQ(AmtLabel(4).Caption, "");

    DisableSourceControls();
    EXPECT_FALSE(MainControlsEnabled.MenuBar);
    EXPECT_FALSE(SrcGenreLabel.Enabled);
    EnableSourceControls();
    EXPECT_TRUE(MainControlsEnabled.SubMenu);
    EXPECT_TRUE(SrcTypeLabel.Enabled);
}

TEST_F(ChromeTest, HelpLinesOnPanelFour) {
    // Switched on first, so that finding it off at the end proves the routine did it.
    WindowBoxes().mb[4].SetAutoRedraw(true);
    std::vector<TextDrawCall> calls;
    SetTextRecorder([&](const TextDrawCall& c) { calls.push_back(c); });
    PrintPanel4HelpLines();
    SetTextRecorder({});
    ASSERT_EQ(calls.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].text, "Help line " + std::to_string(i + 1));
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].rect.left, 10);
        // The lines stand 25 pixels apart, at 50, 75, 100 and 125.
        EXPECT_EQ(calls[static_cast<std::size_t>(i)].rect.top, 50 + 25 * i);
    }
    EXPECT_FALSE(WindowBoxes().mb[4].AutoRedraw());
}

TEST_F(ChromeTest, CloseAllAndExitClosesEverythingAndEnds) {
    // The scratch file gives the exit a second open file to close besides the dictionary from
    // SetUp.
    const int no = FreeFile();
    OpenRandomFile(no, DataPath + "\\MstFiles\\scratch.dat", 10);
    bool assistant = false, window = false;
    Hooks.UnloadAssistantWindow = [&] { assistant = true; };
    Hooks.UnloadMainWindow = [&] { window = true; };
    // The end of the program arrives as an exception here, which lets the test go on and look at
    // what was closed.
    EXPECT_THROW(CloseAllAndExit(), ProgramEnded);
    EXPECT_EQ(FreeFile(), 1);  // every file closed, the dictionary's too
    EXPECT_TRUE(assistant);
    EXPECT_TRUE(window);
    EXPECT_EQ(MediaCommandLog().back(), "Close");
}

TEST_F(ChromeTest, AssistantWindowLaidOutAtStartUp) {
    Players[1].AssistantSettings[1] = Flag::True;
    LoadAssistantWindow();
    const AssistantWindowState& w = AsstForm;
    EXPECT_TRUE(w.Loaded);
    EXPECT_FALSE(w.Visible);
    EXPECT_EQ(w.Form.width, 724);
    EXPECT_EQ(w.Form.height, 484);
    // The bar ends at 32 + 450 = 482, two pixels above the bottom of the form.
    EXPECT_EQ(w.AsstVS, (PixelRect{352, 32, 20, 450}));
    EXPECT_EQ(w.AsstExit[0].Caption, "T319");
    EXPECT_EQ(w.AsstExit[0].Left, 5);
    for (int n = 1; n < 3; ++n)
        EXPECT_EQ(w.AsstExit[n].Left, w.AsstExit[n - 1].Left + w.AsstExit[n - 1].Width + 20);
    // The two labels work out at 284 and 334, 50 pixels apart.
    EXPECT_EQ(w.Label1[0].Top, 117 + 162 + 5);
    EXPECT_EQ(w.Label1[1].Top, 117 + 162 + 55);
    EXPECT_FALSE(w.Label1[0].Visible);
    EXPECT_TRUE(w.Label1[1].Visible);
    EXPECT_EQ(w.AsstHireLabel.Caption,
              "T326\r\nThe Velmora Game Folder#\r\nT498\r\n\r\nT387 T388 T389");
    EXPECT_EQ(w.File1.BackColor, RGB(20, 20, 60));

    // Without the assistant's picture the first button reads text 323 (the window keeps its
    // width).
    Players[1].AssistantSettings[1] = Flag::False;
    // The window is loaded again without being unloaded, so a second load must set the caption
    // afresh from the changed setting.
    LoadAssistantWindow();
    EXPECT_EQ(AsstForm.AsstExit[0].Caption, "T323");
    EXPECT_EQ(AsstForm.Form.width, 724);
}

}  // namespace
}  // namespace velmora
