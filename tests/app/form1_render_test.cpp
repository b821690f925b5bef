// The main window on screen: offscreen renders at 1024 x 768 to look at (build/renders), and the
// widgets following the boxes and labels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>

#include <filesystem>
#include <functional>
#include <string>

#include "../ui/screen_fixture.h"
#include "app/form1.h"
#include "app/main_menu_actions.h"
#include "app/main_window_setup.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "app/title_logo.h"
#include "core/hooks.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/picture_box_widget.h"
#include "gfx/sprites.h"
#include "gfx/window_labels.h"
#include "main_window_fixture.h"
#include "platform/system.h"
#include "projects/development_sheet.h"
#include "projects/production_sheet.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"
#include "release/marketing_screen.h"
#include "setup/main_menu.h"
#include "support/render_window.h"
#include "ui/amount_field.h"
#include "ui/panel_styles.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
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

// Sends a press or a release of the left button to a widget, at a point of the window.
void SendMouse(QWidget& form, QWidget* target, QPoint at, bool press) {
    const QPointF local = target->mapFrom(&form, at);
    const QPointF global = form.mapToGlobal(at);
    QMouseEvent e(press ? QEvent::MouseButtonPress : QEvent::MouseButtonRelease, local, global,
                  Qt::LeftButton, press ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &e);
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
        const QPoint at(WindowBoxes().MenuBar.Left() + left + 17, WindowBoxes().MenuBar.Top() + 17);
        QWidget* target = form.childAt(at);
        ASSERT_NE(target, nullptr);
        SendMouse(form, target, at, true);
        SendMouse(form, target, at, false);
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

// The amount label as it should stand on the window: its caption from its top left corner, in
// its font and colour on its own back colour.
QImage LabelPicture(const AmountLabel& l) {
    QImage img(l.Width, l.Height, QImage::Format_RGB32);
    img.fill(QtColour(l.BackColor));
    QPainter p(&img);
    p.setFont(MakeFont(l.Font));
    p.setPen(QtColour(l.ForeColor));
    p.drawText(img.rect(), Qt::AlignLeft | Qt::AlignTop, QString::fromStdString(l.Caption));
    return img;
}

// The window's label showing a caption, or null when none is shown.
const QLabel* ShownLabel(const Form1& form, const std::string& caption) {
    for (const QLabel* l : form.findChildren<QLabel*>())
        if (l->isVisibleTo(&form) && l->text() == QString::fromStdString(caption)) return l;
    return nullptr;
}

// A hold on the up button of an amount item of the active panel, by mouse events sent to the
// window's panel, and what the window shows of the amount label meanwhile.
struct AmountHold {
    AmountHold(Form1& window, int item) : form(window), itemNo(item) {
        const PictureBox* box = &WindowBoxes().mb[static_cast<std::size_t>(ActivePanel)];
        // PictureBoxWidget declares no meta-object of its own, so a search by its type would
        // match every widget: each child is checked by its dynamic type instead.
        for (QWidget* child : form.findChildren<QWidget*>())
            if (auto* w = dynamic_cast<PictureBoxWidget*>(child); w && &w->box() == box) panel = w;
        if (panel) origin = panel->mapTo(&form, QPoint(0, 0));
    }
    const ScreenItem& Item() const { return ScreenItems[itemNo]; }
    const AmountLabel& Label() const { return AmtLabel(ActivePanel); }
    QPoint UpButton() const {
        const SpriteBoxes& b = Item().SpriteBox;
        return origin + QPoint((b.Left[0] + b.Right[0]) / 2, (b.Top[0] + b.Bottom[0]) / 2);
    }
    void Press() { SendMouse(form, panel, UpButton(), true); }
    void Release() { SendMouse(form, panel, UpButton(), false); }
    // The label's place in the window: right of the down button, as wide as the column's values.
    QRect Place() const {
        const AmountLabel& l = Label();
        return QRect(origin + QPoint(l.Left, l.Top), QSize(l.Width, l.Height));
    }
    // The label's caption stands on the window at its place, drawn in the label's font and
    // colours; the window is rendered to build/renders/<name>.
    QImage ExpectShown(const std::string& name) const {
        SCOPED_TRACE(Label().Caption);
        EXPECT_TRUE(Label().Visible);
        EXPECT_EQ(Label().Left, Item().SpriteBox.Right[1] + 1);
        EXPECT_EQ(Label().Width, ScreenLayout.ValueRight[Item().ColumnNo] -
                                     ScreenLayout.ValueLeft[Item().ColumnNo]);
        const QLabel* shown = ShownLabel(form, Label().Caption);
        EXPECT_NE(shown, nullptr);
        if (shown) {
            EXPECT_EQ(shown->parentWidget(), panel);
            EXPECT_EQ(QRect(shown->mapTo(&form, QPoint(0, 0)), shown->size()), Place());
        }
        const QImage shot = form.Render();
        EXPECT_TRUE(shot.save(QString::fromStdString(RenderPath(name))));
        EXPECT_EQ(shot.copy(Place()).convertToFormat(QImage::Format_RGB32), LabelPicture(Label()));
        return shot;
    }

    Form1& form;
    int itemNo;
    QWidget* panel = nullptr;
    QPoint origin;
};

struct HeldAmountCase {
    int width, height;
    int panel;  // the panel mb(n) the amount item stands on
};

struct HeldAmountRender : Form1Test, ::testing::WithParamInterface<HeldAmountCase> {};

// A held amount showed nothing until the release: the amount label was filled but never drawn.
TEST_P(HeldAmountRender, TheAmountBeingSetShowsBesideItsButtonsWhileHeld) {
    const HeldAmountCase c = GetParam();
    test::RenderWindow form({c.width, c.height});
    // Screen 10 is only a place for the field here: the bank's clicks stay out.
    Hooks.BankScreenClick = nullptr;
    CurScreen = 10;
    CurGame.SchedulePageFlag = Flag::True;  // presses on mb(0) are taken
    PictureBox& panel = WindowBoxes().mb[static_cast<std::size_t>(c.panel)];
    if (c.panel != 0) {
        panel.Move(60, 40, 600, 300);
        panel.SetVisible(true);
    }
    panel.ZOrder();
    ActivePanel = c.panel;
    ApplyPlayerStyleToPanel();
    ResetScreenItems();
    test::LayOutColumn(1, 5, 400, 4);
    ScreenLayout.ColumnCount = 1;
    ScreenItem& item = ScreenItems[3];
    // Built from a fresh item, as the production and development sheets build theirs: the
    // suffix left as it comes is a blank, shown after the amount.
    item = ScreenItem{};
    item.Sprite1Type = 22;
    item.IsAmount = -1;
    item.AmountSource = 25;  // from ScratchCyA
    item.AmountPrefix = "$";
    item.ValueColour = RGB(255, 255, 255);
    item.MaxAmount = Money(10000000);
    item.AmountStep = Money(250);
    ScratchCyA = Money(1000);
    DrawScreenItems();
    const QImage blank = form.Render();  // the row without its value
    item.ValueText = "$1,000";
    DrawScreenItems();
    const QImage before = form.Render();

    AmountHold hold(form, 3);
    ASSERT_NE(hold.panel, nullptr);
    // Where the row shows its value: the value span over the row's height.
    const QRect valueBand(hold.origin + QPoint(ScreenLayout.ValueLeft[1], item.RowBox.Top),
                          QSize(ScreenLayout.ValueRight[1] - ScreenLayout.ValueLeft[1],
                                item.RowBox.Bottom - item.RowBox.Top));
    ASSERT_NE(before.copy(valueBand), blank.copy(valueBand));
    // At 1280 x 1024 the old amount showed below the label: the label covers the old value.
    const auto expectOldValueCovered = [&](const QImage& shot) {
        int peeking = 0;
        for (int y = valueBand.top(); y <= valueBand.bottom(); ++y)
            for (int x = valueBand.left(); x <= valueBand.right(); ++x)
                if (!hold.Place().contains(x, y) && shot.pixel(x, y) != blank.pixel(x, y))
                    ++peeking;
        EXPECT_EQ(peeking, 0) << "pixels of the old value beside the label";
    };

    // Held, before the first tick: the start amount, drawn on the window at once.
    hold.Press();
    const std::string size = std::to_string(c.width) + "_mb" + std::to_string(c.panel);
    ASSERT_EQ(hold.Label().Caption, "$1,000 ");
    expectOldValueCovered(hold.ExpectShown("amount_held_" + size + ".png"));

    // Each tick shows the new amount.
    for (int tick = 0; tick < 3; ++tick) AmtTimerTick();
    ASSERT_EQ(hold.Label().Caption, "$1,750 ");
    expectOldValueCovered(hold.ExpectShown("amount_ticked_" + size + ".png"));

    // The release takes the label away at once and leaves the panel as it was.
    const QRect place = hold.Place();
    hold.Release();
    EXPECT_FALSE(AmtTimer.Enabled);
    EXPECT_EQ(ShownLabel(form, "$1,750 "), nullptr);
    EXPECT_EQ(form.Render().copy(place), before.copy(place));
}

INSTANTIATE_TEST_SUITE_P(
    PanelsAndScreenSizes, HeldAmountRender,
    ::testing::Values(HeldAmountCase{1024, 768, 0}, HeldAmountCase{1024, 768, 1},
                      HeldAmountCase{1024, 768, 4}, HeldAmountCase{1280, 1024, 0},
                      HeldAmountCase{1280, 1024, 1}, HeldAmountCase{1280, 1024, 4}),
    [](const auto& info) {
        return std::to_string(info.param.width) + "_mb" + std::to_string(info.param.panel);
    });

class HeldAmountOnGameScreens : public ::testing::TestWithParam<ScreenSize> {};

// The game's own amounts in a new game: the welcome page's "An Amount To Set", the bank's
// amount to borrow, a marketing budget, a typed-in production budget and the development
// sheet's bit parts and extras show the amount being set while the arrow is held.
TEST_P(HeldAmountOnGameScreens, EachShowsTheAmountWhileHeldAndNothingAfter) {
    SetMonitorSizeOverride(GetParam());
    test::SetScreenSize(GetParam());
    Form1 form;
    DataImageFolder = test::ImageDir();
    test::WriteFullSizeDatabases();
    PrepareDataFolders();
    CurItem = 3;  // the main menu's new game, then the options' start
    MainMenuPanelClick();
    StartOrResumeGame();
    ASSERT_EQ(CurScreen, 24);
    ASSERT_EQ(ScrWidth, GetParam().width);

    const auto openMarketing = [] {
        CurProject.ProjectIdx = 1;
        CurSlot = 1;
        CurProject.Title = "Night Shift";
        CurProject.Greenlight = true;
        CurProject.ScriptDone = true;
        CurProject.ProductionBudget = Money(62000000);
        CurProject.Screens = 12;  // a cinema release: the budgets can be set
        for (int k = 1; k <= 5; ++k) CurProject.ReleaseCostItems[k] = Money(2000000);
        CurScreen = 3;
        CurPage = 6;
        DrawMarketingScreen();
    };
    // A project of the studio with a typed-in budget, on its production sheet or its
    // development sheet; both sheets rebuild every item whenever they are drawn.
    const auto openSheet = [](int page) {
        return [page] {
            CurProject = ProjectRec();
            InitNewProjectRecord();
            ProjectRec& p = CurProject;
            p.ProjectIdx = 1;
            p.OwnerStudio = 1;
            p.Title = "Night Shift";
            p.ScriptDone = true;
            p.Status = ProjectStatus::NoGreenlight;
            p.OnLocation = false;
            p.BudgetItem4 = Money(6000000);
            p.StudioShare1 = 3;   // bit parts
            p.StudioShare2 = 12;  // extras
            CurProjectCopy = p;
            CurSlot = 1;
            CurScreen = 3;
            CurPage = page;
            if (page == 4)
                OpenProductionSheet();
            else
                OpenDevelopmentSheet();
        };
    };
    struct Screen {
        const char* name;
        std::function<void()> open;  // none: the screen shown now
        int item;
        const char* shown;  // the start amount as drawn; none: as the item gives it
    };
    const Screen screens[] = {
        {"welcome", nullptr, 7, nullptr},
        {"bank", [] { Hooks.OpenBankScreen(); }, 11, nullptr},
        {"marketing", openMarketing, 80, nullptr},
        {"budget", openSheet(4), kSheetPreProductionLine, "$6,000,000"},
        {"bit_parts", openSheet(3), 52, "3"},
        {"extras", openSheet(3), 53, "12"},
    };
    for (const Screen& s : screens) {
        SCOPED_TRACE(s.name);
        if (s.open) s.open();
        form.SyncLabels();
        AmountHold hold(form, s.item);
        ASSERT_NE(hold.panel, nullptr);
        ASSERT_EQ(hold.Item().IsAmount, -1);
        const std::string name =
            std::string("amount_") + s.name + "_" + std::to_string(ScrWidth) + ".png";
        hold.Press();
        const std::string start = hold.Label().Caption;
        EXPECT_EQ(start, ItemText(hold.Item().AmountPrefix) + WholeAmountText(EditAmount) +
                             hold.Item().AmountSuffix.str());
        // The amount shows as it reads, and nothing after it: a zero byte left in the suffix
        // was drawn as an empty box after the amount ("$6,000,000" and a box).
        const auto expectPlainAmount = [&](const QImage& shot) {
            for (const char ch : hold.Label().Caption)
                EXPECT_GE(static_cast<unsigned char>(ch), 0x20) << "a control byte in the amount";
            AmountLabel plain = hold.Label();
            plain.Caption = ItemText(hold.Item().AmountPrefix) + WholeAmountText(EditAmount);
            EXPECT_EQ(shot.copy(hold.Place()).convertToFormat(QImage::Format_RGB32),
                      LabelPicture(plain));
            return plain.Caption;
        };
        const std::string shown = expectPlainAmount(hold.ExpectShown("held_" + name));
        if (s.shown) {
            EXPECT_EQ(shown, s.shown);
        }
        for (int tick = 0; tick < 3; ++tick) AmtTimerTick();
        EXPECT_NE(hold.Label().Caption, start);
        expectPlainAmount(hold.ExpectShown("ticked_" + name));
        const std::string last = hold.Label().Caption;
        hold.Release();
        EXPECT_EQ(ShownLabel(form, last), nullptr);
    }
}

INSTANTIATE_TEST_SUITE_P(BothScreenSizes, HeldAmountOnGameScreens,
                         ::testing::ValuesIn(test::kRenderSizes), test::RenderSizeName);

TEST_F(Form1Test, WiderWindowFollowsTheFormulas) {
    test::RenderWindow form({1280, 1024});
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
