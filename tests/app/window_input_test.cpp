// The main window's drags, label buttons, list clicks, a press on it under a modal window and
// its share of a panel press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QWindow>

#include <cstdint>
#include <string>
#include <vector>

#include "agenda/bonus_cheque.h"
#include "app/form1.h"
#include "app/window_input.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "events/award_screens.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sound.h"
#include "gfx/window_close.h"
#include "gfx/window_labels.h"
#include "images/background_designer_services.h"
#include "main_window_fixture.h"
#include "platform/blocked_press.h"
#include "platform/system.h"
#include "records/film_vault_file.h"
#include "support/test_support.h"
#include "ui/popup_panel.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

struct WindowInput : test::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenTestGameDict({{1183, "Keep the frame inside the window, then try again."},
                                {1491, "Help 1"},
                                {1492, "Help 2"},
                                {1493, "Help 3"},
                                {1494, "Help 4"}});
        for (auto& b : WindowBoxes().mb) b.Move(0, 0, 400, 300);
        InstallPanelPressHandler();
    }
    PictureBox& Mb(int n) { return WindowBoxes().mb[static_cast<std::size_t>(n)]; }
};

TEST_F(WindowInput, OnlyTheTopOfANarrowWindowDragsIt) {
    int moves = 0;
    WindowHost.StartWindowMove = [&] { ++moves; };
    // window width, monitor width, button, y, moves
    struct Case {
        int width, monitor, button, y;
        bool moves;
    } cases[] = {
        {1024, 1024, 1, 5, false},  {1024, 1280, 1, 5, true},  {1024, 1280, 1, 39, true},
        {1024, 1280, 1, 40, false}, {1024, 1280, 2, 5, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.y);
        ScrWidth = static_cast<std::int16_t>(c.width);
        SetMonitorSizeOverride(ScreenSize{c.monitor, 1024});
        const int before = moves;
        DragMainWindow(c.button, c.y);
        EXPECT_EQ(moves - before, c.moves ? 1 : 0);
    }
    int panelDrags = 0;
    WindowHost.StartPanelDrag = [&](int panel) {
        EXPECT_EQ(panel, 2);
        ++panelDrags;
        return true;
    };
    DragPanel2(2);
    DragPanel2(1);
    EXPECT_EQ(panelDrags, 1);
}

// A burst of clicks is the presses on one menu-bar entry, each within the double-click time of
// the press before it: a press on another entry, or off the bar, ends the burst, so a quick
// click on End Turn right after a click on another icon ends the turn.
TEST_F(WindowInput, APressOnAnotherEntryOrOffTheBarEndsAClickBurst) {
    constexpr int kDoubleClick = 400;
    constexpr int kEndTurn = 22;
    constexpr int kVault = 17;
    struct Press {
        int entry;  // -1: off the menu bar
        std::uint64_t at;
        bool continues;
    };
    const struct {
        const char* what;
        std::vector<Press> presses;
    } cases[] = {
        {"a second and a third click on End Turn",
         {{kEndTurn, 1000, false}, {kEndTurn, 1150, true}, {kEndTurn, 1500, true}}},
        {"End Turn after a pause", {{kEndTurn, 1000, false}, {kEndTurn, 1400, false}}},
        {"End Turn right after the vault",
         {{kVault, 1000, false}, {kEndTurn, 1150, false}, {kEndTurn, 1300, true}}},
        {"the vault right after End Turn", {{kEndTurn, 1000, false}, {kVault, 1100, false}}},
        {"End Turn, a press off the bar, End Turn",
         {{kEndTurn, 1000, false}, {-1, 1100, false}, {kEndTurn, 1200, false}}},
        {"presses off the bar", {{-1, 1000, false}, {-1, 1100, false}}},
        {"the clock wrapped", {{kEndTurn, 5000, false}, {kEndTurn, 100, false}}},
    };
    std::uint64_t start = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        start += 100000;  // each case after a long pause
        for (const Press& p : c.presses)
            EXPECT_EQ(PressContinuesMenuBarBurst(p.entry, start + p.at, kDoubleClick), p.continues)
                << "entry " << p.entry << " at " << p.at;
    }
}

TEST_F(WindowInput, CornerLabels) {
    std::vector<std::pair<int, int>> moved;
    int minimised = 0;
    bool maximised = true;
    WindowHost.MoveWindow = [&](int l, int t) { moved.emplace_back(l, t); };
    WindowHost.WindowMaximised = [&] { return maximised; };
    WindowHost.MinimiseWindow = [&] { ++minimised; };
    ResetLabelClick(0);  // maximised: stays
    maximised = false;
    ResetLabelClick(0);
    ResetLabelClick(1);
    EXPECT_EQ(moved, (std::vector<std::pair<int, int>>{{0, 0}}));
    EXPECT_EQ(minimised, 1);
}

TEST_F(WindowInput, LabelButtonsActOnlyOnAReleaseInsideTheirRectangle) {
    CurScreen = 17;
    SrcAmtLabel.Left = 300;
    SrcAmtLabel.Top = 4;
    SrcAmtLabel.Width = 60;
    // release offset from the press point, acts
    struct Case {
        int dx, dy;
        bool acts;
    } cases[] = {{0, 0, true},   {60, 21, true}, {0, 22, false},
                 {61, 0, false}, {-1, 0, false}, {0, -1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dx * 100 + c.dy);
        PopUpKind = 0;
        WindowBoxes().PopBack.SetVisible(false);
        SourceLabelDown(1, 500, 400);
        EXPECT_EQ(SrcAmtLabel.Left, 303);  // pressed: 3 right and 3 down
        EXPECT_EQ(SrcAmtLabel.Top, 7);
        SourceLabelUp(1, 500 + c.dx, 400 + c.dy);
        EXPECT_EQ(SrcAmtLabel.Left, 300);
        EXPECT_EQ(SrcAmtLabel.Top, 4);
        EXPECT_EQ(PopUpKind, c.acts ? 75 : 0);  // the vault's year filter
    }
}

TEST_F(WindowInput, LabelButtonsWhileAPopUpIsOpen) {
    CurScreen = 5;
    WindowBoxes().PopBack.SetVisible(true);
    SrcGenreLabel.Left = 100;
    SourceLabelDown(2, 10, 10);  // the genre label ignores the press
    EXPECT_EQ(SrcGenreLabel.Left, 100);
    SourceLabelUp(2, 10, 10);
    EXPECT_EQ(BeepCount, 1);
    SourceLabelDown(3, 10, 10);  // the sort label beeps on the press
    EXPECT_EQ(BeepCount, 2);
    SrcTypeLabel.Left = 10;
    SourceLabelDown(0, 10, 10);  // the type label moves and beeps on the release
    SourceLabelUp(0, 10, 10);
    EXPECT_EQ(SrcTypeLabel.Left, 10);
    EXPECT_EQ(BeepCount, 3);
}

TEST_F(WindowInput, CreditsPicturesAreCheckedForSize) {
    test::WritePicture("PicCreditsBG/wide.jpg", 560, 100, [](int, int) { return 255; });
    test::WritePicture("PicCreditsBG/big.jpg", 600, 400, [](int, int) { return 255; });
    test::WritePicture("PicCreditsBG/Fyrandel/fits.bmp", 560, 315, [](int, int) { return 9; });
    test::WritePicture("PicCreditsBG/Fyrandel/over.bmp", 561, 315, [](int, int) { return 9; });
    int rebuilds = 0;
    WindowHost.BuildCreditsDesigner = [&] { ++rebuilds; };
    // list, file, accepted
    struct Case {
        int list;
        const char* file;
        bool accepted;
    } cases[] = {{20201, "wide.jpg", true},
                 {20201, "big.jpg", false},
                 {20801, "fits.bmp", true},
                 {20801, "over.bmp", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        CurProject.CreditsBgImage = "keep.jpg";
        CurProject.CreditsBgDesign = "";
        ScratchCyC = Money(c.list);
        if (!c.accepted) test::ExpectMessage(AnsOk);
        ClickChangeList(0, std::string(" ") + c.file + " ", 0);
        EXPECT_EQ(EventFlag, c.accepted ? -1 : 0);
        const std::string stored = c.list == 20201 ? CurProject.CreditsBgImage.trimmed()
                                                   : CurProject.CreditsBgDesign.trimmed();
        EXPECT_EQ(stored, c.accepted ? c.file : "");
        if (!c.accepted) {
            EXPECT_EQ(test::ShownMessages().back().text, "Illegal Image Size.");
        }
    }
    EXPECT_EQ(rebuilds, 4);
}

TEST_F(WindowInput, ListClicksHandTheRowToTheirScreens) {
    int loaded = 0, casting = 0, pool = 0, deal = 0, panelUp = 0, panelDown = 0, listCode = 0;
    WindowHost.LoadSourceIntoProject = [&] { ++loaded; };
    WindowHost.DrawCastingScreen = [&] { ++casting; };
    WindowHost.BuildTalentPoolList = [&] { ++pool; };
    WindowHost.SetProjectPanelUp = [&] { ++panelUp; };
    Hooks.ClearProjectPanelUp = [&] { ++panelDown; };
    Hooks.DrawProductionDealScreen = [&] { ++deal; };
    Hooks.SetListCode = [&](int code) { listCode = code; };
    int reloaded = 0;
    WindowHost.ReloadSourceDBRecord = [&] { ++reloaded; };

    ScreenLayout.ClicksBlocked = -1;
    CurScreen = 5;
    ClickSourceList(-1, 0);  // no row: only the screen opens to input again
    EXPECT_EQ(ScreenLayout.ClicksBlocked, 0);
    EXPECT_EQ(loaded, 0);
    ClickSourceList(2, 44);
    EXPECT_EQ(CurSourceId, 44);
    EXPECT_EQ(loaded, 1);
    CurScreen = 104;
    ClickSourceList(3, 812);
    EXPECT_EQ(listCode, 812);
    EXPECT_EQ(ActionCode, 3);
    EXPECT_EQ(reloaded, 1);

    CurScreen = 3;
    CurPage = 5;
    ClickTalentList(1, 0);  // a row without talent lowers the panel
    EXPECT_EQ(panelDown, 1);
    EXPECT_EQ(casting, 0);
    CurScreen = 105;
    CurPage = 1;
    CurTalentId = 0;
    ClickTalentList(4, -3);
    EXPECT_EQ(SortLimit, 4);
    EXPECT_EQ(pool, 0);
    EXPECT_EQ(ScratchCyC, Money(6543219));  // the deal screen knows a new talent was picked
    EXPECT_EQ(deal, 1);
}

// Fault: a film the vault does not hold left the previous film in the buffer, and the award
// consideration copied the vault film into the current project, which the player's own
// project then lost.
TEST_F(WindowInput, TheAwardConsiderationTakesOnlyAFilmTheVaultHolds) {
    test::MakeWorkingFolder();
    for (const char* title : {"Kept", "Chosen"}) {
        CurProject = ProjectRec();
        CurProject.Title = title;
        AddFilmToVault();
    }
    CurProject.Title = "Current";
    Hooks.GameBack = nullptr;  // the page's rows are measured against the whole screen
    CurScreen = 100;
    ClickChangeList(1, "", 2);
    EXPECT_EQ(ConsideredFilm.Title.trimmed(), "Chosen");
    EXPECT_EQ(CurProject.Title.trimmed(), "Current");
    EXPECT_EQ(UserChoice, 2);
    EXPECT_EQ(VaultFileNo, 0);

    test::ExpectMessage(AnsOk);
    ClickChangeList(2, "", 3);
    ASSERT_EQ(test::ShownMessages().size(), 1u);  // the film is not in the vault
    EXPECT_EQ(test::ShownMessages()[0].text, GetDictText(946));
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbCritical);
    EXPECT_EQ(ConsideredFilm.Title.trimmed(), "Chosen");
    EXPECT_EQ(CurProject.Title.trimmed(), "Current");
    EXPECT_EQ(UserChoice, 2);
    EXPECT_EQ(VaultFileNo, 0);
}

// Regression: a click on the main window under the trade paper said nothing: only the
// assistant's question was asked how it goes on. A press there is told to the modal window over
// it, which names its way on where it has one (a message has none).
TEST_F(WindowInput, APressOnTheMainWindowUnderAModalWindowSaysHowThatWindowGoesOn) {
    Form1 form;
    form.show();
    QApplication::processEvents();
    for (const bool named : {true, false}) {
        SCOPED_TRACE(named ? "a window that names its way on" : "a window that names none");
        QDialog window(&form);
        if (named) SayHowToGoOnWhenBlocking(&window, [] { return std::string("Leave by Done."); });
        window.setWindowModality(Qt::ApplicationModal);
        window.show();
        QApplication::processEvents();
        if (named) test::ExpectMessage(AnsOk);
        const std::size_t before = test::ShownMessages().size();
        EXPECT_TRUE(JudgeWindowSystemPress(form.windowHandle()->winId()));
        QApplication::processEvents();  // the press is told once it is done
        ASSERT_EQ(test::ShownMessages().size(), before + (named ? 1 : 0));
        if (named) {
            EXPECT_EQ(test::ShownMessages().back().text, "Leave by Done.");
        }
        window.hide();
    }
}

TEST_F(WindowInput, PanelPressesServeTheWaitsFirst) {
    CurScreen = 50;
    ActivePanel = 0;
    ActionCode = 98493;  // the premiere waits for a click
    PanelMouseDown(0, 1, 10, 10);
    EXPECT_EQ(ActionCode, 98491);
    EXPECT_EQ(BeepCount, 0);

    ActionCode = 393929;
    CreditsPreviewOn = -1;
    PanelMouseDown(0, 1, 10, 10);
    EXPECT_EQ(CreditsStopRequest, -1);
    EXPECT_EQ(CreditsPreviewOn, 0);
    EXPECT_EQ(ActionCode, 0);

    int agenda = 0;
    WindowHost.ShowAgendaItem = [&] { ++agenda; };
    UserChoice = 114;
    Mb(1).SetVisible(true);
    PanelMouseDown(1, 1, 10, 10);
    EXPECT_EQ(agenda, 1);
    EXPECT_FALSE(Mb(1).Visible());

    UserChoice = 0;
    CurGame.SchedulePageFlag = Flag::False;
    PanelMouseDown(0, 1, 10, 10);  // a page over the main panel: only a beep
    EXPECT_EQ(BeepCount, 1);
}

// The press that closes the year-end cheque closes it once: a panel shown later on mb(1) (an
// own-idea sheet, a negotiation) takes its presses itself and is not swapped for the agenda.
TEST_F(WindowInput, TheChequeClosesOnceAndLeavesLaterPanelsAlone) {
    int agenda = 0;
    WindowHost.ShowAgendaItem = [&] { ++agenda; };
    UserChoice = kChequeOpen;
    Mb(1).SetVisible(true);
    EXPECT_TRUE(HandlePanelPress(1, 1, 10, 10));
    EXPECT_EQ(agenda, 1);
    EXPECT_FALSE(Mb(1).Visible());

    Mb(1).SetVisible(true);
    EXPECT_FALSE(HandlePanelPress(1, 1, 10, 10));
    EXPECT_EQ(agenda, 1);
    EXPECT_TRUE(Mb(1).Visible());
}

// The cheque hidden another way (Escape hides mb(1)) left its code behind, and the next panel
// on mb(1) was thrown away on its first press as if it were the cheque.
TEST_F(WindowInput, AChequeHiddenByEscapeLeavesTheNextPanelItsPresses) {
    int agenda = 0;
    WindowHost.ShowAgendaItem = [&] { ++agenda; };
    UserChoice = kChequeOpen;
    Mb(1).SetVisible(true);
    HidePopUpPanel1();
    EXPECT_FALSE(Mb(1).Visible());
    Mb(1).SetVisible(true);
    EXPECT_FALSE(HandlePanelPress(1, 1, 10, 10));
    EXPECT_EQ(agenda, 0);
    EXPECT_TRUE(Mb(1).Visible());
}

TEST_F(WindowInput, TheCutOutFrameMustStayInsideTheWindow) {
    CurScreen = 110;
    Mb(4).SetVisible(true);
    BgDesignerHost.FormVisible = [] { return true; };
    std::vector<std::pair<int, int>> formMoves;
    BgDesignerHost.MoveForm = [&](int l, int t) { formMoves.emplace_back(l, t); };
    int useButton = 0;
    BgDesignerHost.ShowUseAssistantButton = [&] { ++useButton; };

    Mb(4).Move(900, 600, 200, 200);  // partly outside 1024 x 768
    test::ExpectMessage(AnsOk);
    EXPECT_TRUE(HandlePanelPress(4, 2, 0, 0));
    EXPECT_EQ(test::ShownMessages().back().text,
              "Keep the frame inside the window, then try again.");
    EXPECT_EQ(formMoves.size(), 1u);
    EXPECT_EQ(useButton, 0);

    Mb(5).Move(0, 0, 1024, 768);
    Mb(5).SetPicture(Picture::Solid(1024, 768, RGB(10, 200, 30)));
    Mb(4).Move(100, 100, 50, 40);
    bool dragging = true;
    WindowHost.StartPanelDrag = [&](int) { return dragging; };
    EXPECT_TRUE(HandlePanelPress(4, 1, 0, 0));  // composed when the drag ends
    EXPECT_EQ(useButton, 0);
    PanelDragEnded(4);
    EXPECT_EQ(useButton, 1);
    EXPECT_EQ(Mb(4).GetPicture().Pixel(5, 5), RGB(10, 200, 30));

    BgDesignerHost.FormVisible = [] { return false; };
    dragging = false;
    EXPECT_FALSE(HandlePanelPress(4, 1, 0, 0));  // the press goes on to the screen
}

}  // namespace
}  // namespace velmora
