// The main window on screen: offscreen renders at 1024 x 768 to look at (build/renders), and the
// widgets following the boxes and labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QMouseEvent>
#include <QLabel>

#include <filesystem>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/title_logo.h"
#include "core/project_file.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "main_window_fixture.h"
#include "ui/tab_sets.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

Colour At(const QImage& img, int x, int y) {
    const QRgb p = img.pixel(x, y);
    return RGB(qRed(p), qGreen(p), qBlue(p));
}

struct Form1Test : test::MainWindowFixture {
    void SetUp() override {
        MainWindowFixture::SetUp();
        test::OpenMainWindowDict();
        test::WriteSkinPictures();
    }
};

TEST_F(Form1Test, StartLayoutRender) {
    Form1 form;
    SetUpMainWindow();
    const QImage shot = form.Render();
    ASSERT_EQ(shot.width(), 1024);
    ASSERT_EQ(shot.height(), 768);
    EXPECT_TRUE(shot.save(QString::fromStdString(RenderPath("main_window_start.png"))));
    // mb(0) shows the default screen picture from 267 down (a dark blue-green gradient).
    const Colour c = At(shot, 500, 600);
    EXPECT_GT(BlueOf(c), RedOf(c));
}

TEST_F(Form1Test, OfficeScreenRender) {
    test::WriteSolidPicture("PicOffice/office01.bmp", 320, 160, RGB(150, 110, 70));
    std::filesystem::rename(test::DataDir() / "PicOffice/office01.bmp",
                            test::DataDir() / "PicOffice/office01.jpg");
    test::WriteSolidPicture("PicLogo/Studio01.bmp", 120, 60, RGB(230, 230, 230));
    Players[1].LogoPicture = "Studio01.bmp";
    Players[1].FadeInLogo = Flag::False;
    Form1 form;
    SetUpMainWindow();
    MainWindowBoxes& b = WindowBoxes();

    // The furniture of a game in progress: title, menu bar, project list, tabs, name bar.
    b.mb[4].SetVisible(false);
    for (int n : {0, 1, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 19, 20, 21, 22})
        MenuItems(n).Enabled = -1;
    CurScreen = 3;
    b.MenuBar.SetVisible(true);
    DrawScreenMenuBar();
    b.ProjList.SetVisible(true);
    DrawDimmedLogo();
    b.SubMenu.SetVisible(true);
    CurProject.Greenlight = Flag::True;
    SetFinanceSubMenu();
    SelectSubMenuItem(2);
    DateLabel.Caption = "January, Year 1";
    MoneyLabel.Caption = "$25,000,000";
    Players[1].OfficePicture = "missing.jpg";
    DrawOfficePicture();
    b.mb[5].Move(700, 300, 200, 100);
    b.mb[5].SetAutoRedraw(true);
    b.mb[5].Cls();
    b.mb[5].SetVisible(true);
    b.mb[5].ZOrder();
    WaitActive = -1;
    FadeInStudioLogo(2);

    const QImage shot = form.Render();
    EXPECT_TRUE(shot.save(QString::fromStdString(RenderPath("main_window_office.png"))));
    const Colour office = At(shot, 200, 700);
    EXPECT_NEAR(RedOf(office), 150, 6);
    EXPECT_NEAR(GreenOf(office), 110, 6);
    // The open screen's entry (3) is marked on the bar, which starts at x 4.
    EXPECT_EQ(At(shot, 4 + MenuItems(3).Left + 10, 28 + 10), RGB(255, 200, 0));
    // The logo at full strength on mb(5).
    EXPECT_EQ(At(shot, 710, 310), RGB(230, 230, 230));

    // The labels follow their state.
    const auto labels = form.findChildren<QLabel*>();
    int shownTabs = 0;
    for (const QLabel* l : labels)
        if (l->isVisibleTo(&form) && l->parentWidget() && l->text() == "Overview") {
            ++shownTabs;
            EXPECT_EQ(l->geometry().left(), 160);
        }
    EXPECT_EQ(shownTabs, 1);
}

// Entry 2 (game over) lies on entry 0's place and is inactive during a game: a click there is
// entry 0's (the file set), not swallowed by the inactive label lying on top of it.
TEST_F(Form1Test, AClickOnASharedMenuPlaceGoesToTheActiveEntry) {
    Form1 form;
    SetUpMainWindow();
    int clicked = -1;
    form.MenuBarLabelClicked = [&](int entry) { clicked = entry; };
    WindowBoxes().MenuBar.SetVisible(true);
    const auto clickEntryPlace = [&](int left) {
        const QPoint at(WindowBoxes().MenuBar.Left() + left + 17,
                        WindowBoxes().MenuBar.Top() + 17);
        QWidget* target = form.childAt(at);
        ASSERT_NE(target, nullptr);
        const QPointF local = target->mapFrom(&form, at);
        const QPointF global = form.mapToGlobal(at);
        QMouseEvent press(QEvent::MouseButtonPress, local, global, Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QMouseEvent release(QEvent::MouseButtonRelease, local, global, Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &release);
    };
    struct Case {
        bool gameOver;
        int expected;
    };
    for (const Case c : {Case{false, 0}, Case{true, 2}}) {
        for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;
        MenuItems(c.gameOver ? 0 : 2).Enabled = 0;
        if (c.gameOver) MenuItems(1).Enabled = 0;
        BlitMenuBar();
        form.SyncLabels();
        clicked = -1;
        clickEntryPlace(MenuEntryLeft(0));
        EXPECT_EQ(clicked, c.expected) << "game over " << c.gameOver;
    }
}

// PopBack lies inside the screen panel mb(0): a pop-up placed at (10, 3) stands 10 and 3
// pixels from the panel's corner, below the menu bar and the tabs, not at the window's top.
TEST_F(Form1Test, APopUpIsPlacedInTheScreenPanel) {
    Form1 form;
    SetUpMainWindow();
    MainWindowBoxes& b = WindowBoxes();
    b.mb[0].SetVisible(true);
    b.PopBack.Move(10, 3, 200, 120);
    b.PopBack.SetVisible(true);
    form.SyncLabels();
    QApplication::processEvents();
    const QWidget* back = form.findChild<QWidget*>("PopBack");
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->mapTo(&form, QPoint(0, 0)), QPoint(b.mb[0].Left() + 10, b.mb[0].Top() + 3));
    EXPECT_GT(b.mb[0].Top(), 200);
}

TEST_F(Form1Test, WiderWindowFollowsTheFormulas) {
    ScrWidth = 1280;
    ScrHeight = 1024;
    Form1 form;
    SetUpMainWindow();
    WindowBoxes().MenuBar.SetVisible(true);
    WindowBoxes().SubMenu.SetVisible(true);
    const QImage shot = form.Render();
    EXPECT_EQ(shot.size(), QSize(1280, 1024));
    EXPECT_TRUE(shot.save(QString::fromStdString(RenderPath("main_window_1280.png"))));
    // The widgets stand where the boxes are: the bar centred, the strip and panel widened.
    int matches = 0;
    for (const QWidget* w : form.findChildren<QWidget*>()) {
        const QRect g = w->geometry();
        if (g == QRect(132, 28, 1273, 34) || g == QRect(1, 237, 1278, 29) ||
            g == QRect(0, 267, 1280, 757))
            ++matches;
    }
    EXPECT_EQ(matches, 3);
}

}  // namespace
}  // namespace velmora
