// The manual and tutorial window: its sizes on two screens, folding, switching pages, a
// tutorial number outside 1-4, the flags and the manual's menu-bar entry, the studio label,
// the links that must stay in the Manual folder, and the shipped pages themselves.
#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextDocument>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <utility>

#include "../core/dictionary_fixture.h"
#include "assistant/manual_form_window.h"
#include "assistant/manual_window.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "gfx/menu_bar.h"
#include "gfx/sprites.h"
#include "platform/mouse_pointer.h"
#include "platform/paths.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "support/test_support.h"
#include "ui/screen_modes.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

void OpenTutorial(int n) {
    ScratchCyA = Money(n);
    ShowTutorialPage();
}

// Sizes of the window in twips for each screen and page (the 1,280 x 1,024 row is the
// screen that grows the window in proportion).
TEST(ManualWindow, SizesFollowTheScreen) {
    test::OpenStandardGameDict();
    struct Case {
        int w, h;
        bool tutorial;
        int width, height;  // twips
    };
    const Case cases[] = {
        // screen       page      width  height
        {1024, 768, false, 6060, 8430},
        {1024, 768, true, 6060, 3600},
        {1280, 1024, false, 7575, 11240},
        {1280, 1024, true, 7575, 4800},
    };
    for (const Case& c : cases) {
        ScrWidth = static_cast<std::int16_t>(c.w);
        ScrHeight = static_cast<std::int16_t>(c.h);
        if (c.tutorial)
            OpenTutorial(2);
        else
            ShowManual();
        SCOPED_TRACE(std::to_string(c.w) + (c.tutorial ? " tutorial" : " manual"));
        EXPECT_EQ(ManualForm.Width, c.width);
        EXPECT_EQ(ManualForm.Height, c.height);
        EXPECT_EQ(ManualForm.HideCaption, c.tutorial ? "Hide Tutorial" : "Hide Manual");
        EXPECT_EQ(ManualForm.CloseCaption, "Close");
        // The browser fills the inner width and leaves 30 pixels for the buttons.
        EXPECT_EQ(ManualForm.BrowserWidth, ManualInnerWidth(c.width));
        EXPECT_EQ(ManualForm.BrowserHeight, ManualInnerHeight(c.height) - 30);
        EXPECT_EQ(ManualForm.ButtonTop, ManualForm.BrowserHeight + 5);
        EXPECT_EQ(ManualForm.CloseLeft, ManualForm.BrowserWidth - 10 - kManualButtonWidthPx);
        EXPECT_EQ(ManualForm.Page,
                  c.tutorial ? "\\Manual\\QVRtutorial02.htm" : "\\Manual\\QVRManual.htm");
        EXPECT_EQ(ManualUp, c.tutorial ? -1 : 0);
        UnloadManual();
    }
    // At 1,024 x 768 and 15 twips a pixel: 404 x 562 pixels, the tutorial 404 x 240.
    EXPECT_EQ(6060 / kTwipsPerPixel, 404);
    EXPECT_EQ(8430 / kTwipsPerPixel, 562);
}

// The menu-bar entries as the menu-bar redraw reads and sets them.
void UseMenuItemsForTheBar() {
    Hooks.MenuEntry = [](int n) {
        MenuEntrySprite e;
        e.enabled = MenuItems(n).Enabled != 0;
        return e;
    };
    Hooks.SetMenuEntryEnabled = [](int n, bool on) {
        MenuItems(n).Enabled = static_cast<std::int16_t>(on ? -1 : 0);
    };
}

TEST(ManualWindow, FlagsEntry19AndClosing) {
    test::OpenStandardGameDict();
    UseMenuItemsForTheBar();
    MenuItems(19).Enabled = -1;
    OpenTutorial(1);
    EXPECT_EQ(ManualLoaded, -1);
    EXPECT_TRUE(ManualForm.Loaded && ManualForm.Visible && ManualForm.BrowserVisible);
    EXPECT_EQ(MenuItems(19).Enabled, 0);
    EXPECT_TRUE(Hooks.ManualWindowOpen());
    EXPECT_EQ(ManualForm.TutorialCaptions[3], TutorialTopicText(4));
    EXPECT_EQ(ManualForm.TutorialCaptions[0], "Making Your First Movie");

    // Closing while a game runs gives the entry back, and the menu bar's redraw takes it away
    // again while the game stays in tutorial mode.
    CurGame.GameRunning = true;
    CloseQVmanual();
    EXPECT_FALSE(ManualForm.Loaded);
    EXPECT_FALSE(Hooks.ManualWindowOpen());
    EXPECT_TRUE(Hooks.TutorialInProgress());
    EXPECT_EQ(ManualUp, -1);
    EXPECT_EQ(ManualLoaded, -1);
    EXPECT_EQ(MenuItems(19).Enabled, 0);

    // The manual: closing brings the entry back for good.
    ShowManual();
    EXPECT_FALSE(Hooks.TutorialInProgress());
    CloseQVmanual();
    EXPECT_EQ(MenuItems(19).Enabled, -1);

    // Without a game the entry stays off after closing (StartGame turns it on again).
    CurGame.GameRunning = false;
    ShowManual();
    CloseQVmanual();
    EXPECT_EQ(MenuItems(19).Enabled, 0);
    EXPECT_EQ(ManualLoaded, -1);  // only a new game clears it
}

TEST(ManualWindow, FoldingAndTheManualsOwnCaptions) {
    // The shipped words of texts 1145 and 1146 are the manual's own captions, so one click folds.
    test::OpenStandardGameDict({{1145, "Hide Manual"}, {1146, "Show Manual"}});
    ShowManual();
    ManualHideClick();
    EXPECT_EQ(ManualForm.Height, kFoldedHeightTwips);
    EXPECT_EQ(ManualForm.HideCaption, "Show Manual");
    ManualHideClick();
    EXPECT_EQ(ManualForm.Height, 8430);
    EXPECT_EQ(ManualForm.HideCaption, "Hide Manual");

    // A tutorial folds and unfolds with its own pair.
    OpenTutorial(3);
    ManualHideClick();
    EXPECT_EQ(ManualForm.Height, kFoldedHeightTwips);
    EXPECT_EQ(ManualForm.HideCaption, "Show Tutorial");
    // Opening a page while folded restores the full height.
    OpenTutorial(4);
    EXPECT_EQ(ManualForm.Height, 3600);
    EXPECT_EQ(ManualForm.HideCaption, "Hide Tutorial");
    ManualHideClick();
    ManualHideClick();
    EXPECT_EQ(ManualForm.Height, 3600);
}

TEST(ManualWindow, AFoldCaptionOtherThanHideManualTakesTwoClicks) {
    test::OpenStandardGameDict({{1145, "Fold The Manual"}, {1146, "Unfold The Manual"}});
    ShowManual();
    ManualHideClick();  // the caption "Hide Manual" is not text 1145: only the caption changes
    EXPECT_EQ(ManualForm.Height, 8430);
    EXPECT_EQ(ManualForm.HideCaption, "Fold The Manual");
    ManualHideClick();
    EXPECT_EQ(ManualForm.Height, kFoldedHeightTwips);
    EXPECT_EQ(ManualForm.HideCaption, "Unfold The Manual");
}

TEST(ManualWindow, ManualFromATutorialAndANumberOutsideOneToFour) {
    test::OpenStandardGameDict();
    // F4 with an unset number on first use: the tutorial-sized window with nothing loaded.
    OpenTutorial(0);
    EXPECT_EQ(ManualForm.Height, 3600);
    EXPECT_EQ(ManualForm.Page, "");
    EXPECT_EQ(ManualForm.Navigations, 0);
    EXPECT_EQ(ManualUp, -1);

    OpenTutorial(2);
    OpenTutorial(5);  // keeps the page it showed
    EXPECT_EQ(ManualForm.Page, "\\Manual\\QVRtutorial02.htm");
    EXPECT_EQ(ManualForm.Navigations, 1);
    ScratchCyA = Money::FromDouble(1.5);  // not a tutorial number either
    ShowTutorialPage();
    EXPECT_EQ(ManualForm.Navigations, 1);

    ManualHideClick();
    ShowManual();  // the manual from the tutorial: page, height, caption and mode change
    EXPECT_EQ(ManualForm.Page, "\\Manual\\QVRManual.htm");
    EXPECT_EQ(ManualForm.Height, 8430);
    EXPECT_EQ(ManualForm.HideCaption, "Hide Manual");
    EXPECT_EQ(ManualUp, 0);
    EXPECT_EQ(ManualForm.Showings, 5);  // the same window each time

    // The window's own tutorial menu and its "Load Velmora Manual" entry.
    ManualTutorialClick(3);
    EXPECT_EQ(ManualForm.Page, "\\Manual\\QVRtutorial04.htm");
    EXPECT_EQ(ManualUp, -1);
    ManualLoadManualClick();
    EXPECT_EQ(ManualForm.Page, "\\Manual\\QVRManual.htm");
    EXPECT_EQ(ManualUp, -1);  // the tutorial flag, captions and size stay
    EXPECT_EQ(ManualForm.Height, 3600);
    EXPECT_TRUE(ManualForm.BrowserVisible);
    EXPECT_EQ(MousePointer(), PointerShape::Arrow);
}

TEST(ManualWindow, TheStudioLabelAfterATurnAndANewGame) {
    test::OpenStandardGameDict();
    CurPlayer = 2;
    Players[2].StudioName = "Marsh & Daughters";
    CurGame.GameRunning = true;
    ShowManual();
    EXPECT_EQ(ManualForm.StudioName, "Marsh & Daughters");
    // A person's turn start writes the next studio into the label while the flag is on.
    Hooks.ShowManualStudioName("Harbour Light Films");
    EXPECT_EQ(ManualForm.StudioName, "Harbour Light Films");
    // Without a game the label is 35 blanks.
    CurGame.GameRunning = false;
    ShowManual();
    EXPECT_EQ(ManualForm.StudioName, std::string(35, ' '));
    // Once a new game has cleared the flag, the turn start leaves the label alone.
    ManualLoaded = 0;
    Hooks.ShowManualStudioName("Another Studio");
    EXPECT_EQ(ManualForm.StudioName, std::string(35, ' '));
}

// Links from a page of the Manual folder: which lead to a page and which are refused.
TEST(ManualLinks, OnlyFilesInsideTheManualFolder) {
    const fs::path manual = test::DataDir() / "Manual";
    fs::create_directories(manual / "pics");
    fs::create_directories(test::DataDir() / "MstFiles");
    for (const char* name : {"QVRManual.htm", "QVRtutorial01.htm", "pics/a.jpg"})
        std::ofstream(manual / name) << "x";
    std::ofstream(test::DataDir() / "MstFiles" / "gamedict.dat") << "x";
    fs::create_symlink(test::DataDir() / "MstFiles" / "gamedict.dat", manual / "link.htm");
    const std::string from = (manual / "QVRManual.htm").string();
    const std::string canonicalManual = fs::weakly_canonical(manual).string();

    struct Case {
        const char* href;
        const char* page;  // "" refused; otherwise the page under the folder
        const char* fragment;
    };
    const Case cases[] = {
        // href                                     page                  fragment
        {"QVRtutorial01.htm", "QVRtutorial01.htm", ""},
        {"QVRtutorial01.htm#step2", "QVRtutorial01.htm", "step2"},
        {"qvrtutorial01.HTM", "QVRtutorial01.htm", ""},  // any letter case
        {"#keys", "QVRManual.htm", "keys"},
        {"pics/../QVRtutorial01.htm", "QVRtutorial01.htm", ""},
        {"pics/a.jpg", "pics/a.jpg", ""},
        {"missing.htm", "missing.htm", ""},  // inside: the "page not found" text
        {"http://example.org/page.htm", "", ""},
        {"https://example.org/", "", ""},
        {"mailto:someone@example.org", "", ""},
        {"file:///etc/passwd", "", ""},
        {"/etc/passwd", "", ""},
        {"../MstFiles/gamedict.dat", "", ""},
        {"..\\MstFiles\\gamedict.dat", "", ""},
        {"C:\\Windows\\win.ini", "", ""},
        {"link.htm", "", ""},  // a link in the folder that points out of it
        {"QVRtutorial01.htm?x=1", "", ""},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.href);
        std::string fragment;
        const std::string target = ManualLinkTarget(from, c.href, fragment);
        if (std::string(c.page).empty()) {
            EXPECT_EQ(target, "");
        } else {
            EXPECT_EQ(target, (fs::path(canonicalManual) / c.page).lexically_normal().string());
            EXPECT_EQ(fragment, c.fragment);
        }
    }
    // A page outside the folder gives no links at all.
    std::string fragment;
    EXPECT_EQ(ManualLinkTarget((test::DataDir() / "MstFiles" / "x.htm").string(),
                               "QVRtutorial01.htm", fragment),
              "");
}

// The window on screen with the shipped pages.
class ManualWindowShown : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());
        InstallManualFormWindow(nullptr);
    }
    void TearDown() override { UnloadManual(); }
};

std::string BrowserPage() {
    return fs::path(ManualWindowNow()->browser()->source().toLocalFile().toStdString())
        .filename()
        .string();
}

TEST_F(ManualWindowShown, LinksHistoryAndRefusedAddresses) {
    ShowManual();
    ManualFormWindow* w = ManualWindowNow();
    ASSERT_NE(w, nullptr);
    ManualBrowser* b = w->browser();
    EXPECT_TRUE(w->isVisible());
    EXPECT_TRUE(b->isVisible());
    EXPECT_EQ(BrowserPage(), "QVRmanual.htm");
    EXPECT_EQ(w->size(), QSize(ManualInnerWidth(6060), kManualMenuPx + ManualInnerHeight(8430)));

    // A link between pages, then Back and Forward through the browser's history.
    EXPECT_TRUE(b->FollowLink(QUrl("QVRtutorial03.htm")));
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");
    ManualBackClick();
    // A click hands the link over resolved against the page shown (a file address), which the
    // window refused, so no link of the manual could be followed.
    EXPECT_TRUE(b->FollowLink(b->source().resolved(QUrl("QVRtutorial03.htm"))));
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");
    ManualBackClick();
    EXPECT_EQ(BrowserPage(), "QVRmanual.htm");
    ManualForwardClick();
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");
    ManualForwardClick();  // no later page: nothing happens
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");

    // Addresses outside the folder change nothing: same page, same history, nothing loaded.
    const QString shown = b->toPlainText();
    const int back = b->backwardHistoryCount();
    for (const char* href : {"http://example.org/", "mailto:a@example.org",
                             "../MstFiles/gamedict.dat", "file:///etc/hostname"}) {
        EXPECT_FALSE(b->FollowLink(QUrl(href))) << href;
    }
    EXPECT_EQ(b->refusedLinks, 4);
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");
    EXPECT_EQ(b->toPlainText(), shown);
    EXPECT_EQ(b->backwardHistoryCount(), back);
    EXPECT_FALSE(b->loadResource(QTextDocument::ImageResource,
                                 QUrl::fromLocalFile(QString::fromStdString(
                                     (test::DataDir() / "MstPics" / "OscarBuzz.jpg").string())))
                     .isValid());
    EXPECT_FALSE(
        b->loadResource(QTextDocument::HtmlResource, QUrl("http://example.org/")).isValid());

    // A page of the folder that is missing shows our short text.
    EXPECT_TRUE(b->FollowLink(QUrl("NoSuchPage.htm")));
    EXPECT_TRUE(b->toPlainText().contains("Page not found"));
    EXPECT_TRUE(b->toPlainText().contains("NoSuchPage.htm"));
}

TEST_F(ManualWindowShown, MenuCaptionsFoldAndStudioLabel) {
    CurGame.GameRunning = true;
    CurPlayer = 1;
    Players[1].StudioName = "Smith & Sons";
    OpenTutorial(1);
    ManualFormWindow* w = ManualWindowNow();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->size().height(), kManualMenuPx + ManualInnerHeight(3600));
    EXPECT_EQ(w->hideEntry()->text(), "Hide Tutorial");
    EXPECT_EQ(w->studioEntry()->text(), "Smith && Sons");  // shown as "Smith & Sons"
    const QList<QAction*> tutorials = w->tutorialMenu()->actions();
    ASSERT_EQ(tutorials.size(), 4);
    EXPECT_EQ(tutorials[1]->text(), "Making A Sequel");
    QStringList file;
    for (QAction* a : w->menu()->actions()[0]->menu()->actions()) file << a->text();
    EXPECT_EQ(file.front(), "Load Velmora Manual");

    w->hideEntry()->trigger();
    EXPECT_EQ(ManualForm.Height, kFoldedHeightTwips);
    EXPECT_EQ(w->size().height(), kManualMenuPx);  // the menu stays, to unfold again
    EXPECT_FALSE(w->browser()->isVisible());
    w->hideEntry()->trigger();
    EXPECT_TRUE(w->browser()->isVisible());

    tutorials[2]->trigger();
    EXPECT_EQ(BrowserPage(), "QVRtutorial03.htm");
    w->closeButton()->click();
    QCoreApplication::processEvents();  // the close runs once the click is done
    EXPECT_EQ(ManualWindowNow(), nullptr);
    EXPECT_FALSE(ManualForm.Loaded);
}

// A studio's name of 50 letters pushed itself and Close off the manual's bar, behind the bar's
// extension button, at 1,024 and at 1,280 pixels: every entry stands on the bar, the name
// ending with the cut mark where it gives way; a short name shows whole.
TEST_F(ManualWindowShown, EveryBarEntryStandsOnTheBarWithTheStudioNameCutToFit) {
    CurGame.GameRunning = true;
    CurPlayer = 1;
    const std::string longName = "Wow Mammoth Worldwide Movie Works of Warm Memories";
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        for (const std::string& name : {longName, std::string("Harbour Light Films")}) {
            SCOPED_TRACE(testing::Message() << w << " " << name);
            ScrWidth = static_cast<std::int16_t>(w);
            ScrHeight = static_cast<std::int16_t>(h);
            Players[1].StudioName = name;
            ShowManual();
            ManualFormWindow* win = ManualWindowNow();
            ASSERT_NE(win, nullptr);
            QMenuBar* bar = win->menu();
            for (QAction* a : bar->actions()) {
                const QRect at = bar->actionGeometry(a);
                EXPECT_TRUE(!at.isEmpty() && at.right() < bar->width())
                    << a->text().toStdString() << " is off the bar";
            }
            const std::string shown = win->studioEntry()->text().toStdString();
            if (name == longName) {
                EXPECT_TRUE(shown.ends_with("\u2026")) << shown;
                EXPECT_EQ(shown.substr(0, 11), name.substr(0, 11)) << "its start stays";
                // To look at: build/renders/manual_long_studio_<width>.png.
                const fs::path renders = fs::path(VELMORA_BINARY_DIR) / "renders";
                fs::create_directories(renders);
                EXPECT_TRUE(RenderManualForm().save(QString::fromStdString(
                    (renders / ("manual_long_studio_" + std::to_string(w) + ".png")).string())));
            } else {
                EXPECT_EQ(shown, name);
            }
            UnloadManual();
        }
    }
}

// The manual stood at the main window's top: at 1,280 x 1,024 it covered the tab strip's Quit To
// Main Menu, and folded it covered the studio's name on the top bar. It stands below the tab
// strip, centred, as tall as the screen's share but no taller than the room below the strip.
TEST(ManualWindowPlace, TheWindowStandsBelowTheTabStripAndFitsTheRoomThere) {
    ASSERT_TRUE(test::UseShippedData());
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1280, 1024}}) {
        SCOPED_TRACE(w);
        ScrWidth = static_cast<std::int16_t>(w);
        ScrHeight = static_cast<std::int16_t>(h);
        QWidget main;
        main.setGeometry(0, 0, w, h);
        InstallManualFormWindow(&main);
        for (const bool tutorial : {false, true}) {
            if (tutorial)
                OpenTutorial(1);
            else
                ShowManual();
            ManualFormWindow* win = ManualWindowNow();
            ASSERT_NE(win, nullptr);
            constexpr int kStripBottom = 267;  // the tab strip's last row is 266
            EXPECT_EQ(win->pos().y(), kStripBottom);
            EXPECT_EQ(win->pos().x(),
                      (w * kTwipsPerPixel / 2 - ManualForm.Width / 2) / kTwipsPerPixel);
            const int share =
                static_cast<int>((tutorial ? 3600 : 8430) * static_cast<double>(h) / 768 + 0.5);
            EXPECT_EQ(ManualForm.Height, std::min(share, (h - kStripBottom) * kTwipsPerPixel));
            // Folded, it stays there, clear of the top bar; unfolded, it takes its height back.
            const int open = ManualForm.Height;
            ManualHideClick();
            EXPECT_EQ(win->pos().y(), kStripBottom);
            ManualHideClick();
            EXPECT_EQ(ManualForm.Height, open);
            UnloadManual();
        }
    }
    InstallManualFormWindow(nullptr);
}

// Escape over the manual did nothing: it says how the window is left, and leaves it open.
TEST_F(ManualWindowShown, EscapeSaysHowTheWindowIsLeft) {
    ShowManual();
    ManualFormWindow* w = ManualWindowNow();
    ASSERT_NE(w, nullptr);
    test::ExpectMessage(AnsOk);
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QCoreApplication::sendEvent(w->browser(), &escape);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Leave this window by \"Close\".");
    EXPECT_TRUE(ManualForm.Loaded);
    EXPECT_EQ(ManualWindowNow(), w);
}

// Regression: the window system's close only hid the manual's window, the red book staying off
// the menu bar. Every way of closing the window brings the book back, unless a tutorial is in
// progress: then the book stays off, the window closed or not, until the tutorial ends (the
// main menu's "Exit The Tutorial", or the manual itself opened and closed).
TEST_F(ManualWindowShown, EveryWayOfClosingBringsTheRedBookBackOnceNoTutorialIsInProgress) {
    enum class Way { Button, MenuEntry, WindowSystem };
    enum class Page { Manual, Tutorial, ManualInATutorialWindow };
    UseMenuItemsForTheBar();
    CurGame.GameRunning = true;
    for (const Page page : {Page::Manual, Page::Tutorial, Page::ManualInATutorialWindow}) {
        for (const Way way : {Way::Button, Way::MenuEntry, Way::WindowSystem}) {
            SCOPED_TRACE(testing::Message() << "page " << static_cast<int>(page) << ", way "
                                            << static_cast<int>(way));
            ManualUp = 0;
            MenuItems(19).Enabled = -1;
            if (page == Page::Manual) {
                ShowManual();
            } else {
                OpenTutorial(2);
            }
            ManualFormWindow* w = ManualWindowNow();
            ASSERT_NE(w, nullptr);
            if (page == Page::ManualInATutorialWindow)
                w->menu()->actions()[0]->menu()->actions()[0]->trigger();  // "Load Velmora Manual"
            BlitMenuBar();
            EXPECT_EQ(MenuItems(19).Enabled, 0) << "off while the window is open";

            switch (way) {
                case Way::Button:
                    test::ClickThroughWindow(w->closeButton(), w->closeButton()->rect().center());
                    break;
                case Way::MenuEntry:
                    test::ClickThroughWindow(w->menu(),
                                             w->menu()->actionGeometry(w->closeEntry()).center());
                    break;
                case Way::WindowSystem:
                    w->windowHandle()->close();
                    break;
            }
            QCoreApplication::processEvents();
            EXPECT_EQ(ManualWindowNow(), nullptr);
            EXPECT_FALSE(ManualForm.Loaded);
            const bool tutorial = page != Page::Manual;
            EXPECT_EQ(ManualUp, tutorial ? -1 : 0) << "the tutorial mode outlives the window";
            EXPECT_EQ(MenuItems(19).Enabled, tutorial ? 0 : -1);
            MenuItems(19).Enabled = -1;  // a screen that gives every entry back
            BlitMenuBar();               // redraws the bar
            EXPECT_EQ(MenuItems(19).Enabled, tutorial ? 0 : -1);
        }
    }

    // The manual opened from the tutorial mode ends it: once closed, the book is back.
    ASSERT_EQ(ManualUp, -1);
    ShowManual();
    EXPECT_EQ(ManualUp, 0);
    test::ClickThroughWindow(ManualWindowNow()->closeButton(),
                             ManualWindowNow()->closeButton()->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(MenuItems(19).Enabled, -1);
    BlitMenuBar();
    EXPECT_EQ(MenuItems(19).Enabled, -1);

    // Without a game the flag stays off after closing, and a new game turns it on, the bar
    // taking it off again while the tutorial is in progress.
    CurGame.GameRunning = false;
    MenuItems(19).Enabled = -1;
    OpenTutorial(1);
    test::ClickThroughWindow(ManualWindowNow()->closeButton(),
                             ManualWindowNow()->closeButton()->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(MenuItems(19).Enabled, 0);
    for (int n = 0; n < kMenuEntries; ++n) MenuItems(n).Enabled = -1;  // the game's start
    BlitMenuBar();
    EXPECT_EQ(MenuItems(19).Enabled, 0);
    EXPECT_EQ(ManualUp, -1);
}

// Renders of the manual and of each tutorial, written for a person to look at.
TEST_F(ManualWindowShown, RendersOfEveryPage) {
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    CurGame.GameRunning = true;
    CurPlayer = 1;
    Players[1].StudioName = "Harbour Light Films";
    ShowManual();
    QImage shot = RenderManualForm();
    EXPECT_EQ(shot.width(), ManualInnerWidth(6060));
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / "manual_window.png").string())));
    for (int n = 1; n <= 4; ++n) {
        OpenTutorial(n);
        shot = RenderManualForm();
        EXPECT_TRUE(shot.save(QString::fromStdString(
            (dir / ("manual_tutorial" + std::to_string(n) + ".png")).string())));
    }
    // A tall window of the manual page for reading the page itself.
    ShowManual();
    ManualForm.Height = 8430 * 3;
    ManualForm.BrowserHeight = ManualInnerHeight(ManualForm.Height) - 30;
    ManualView.Sync();
    EXPECT_TRUE(RenderManualForm().save(
        QString::fromStdString((dir / "manual_window_tall.png").string())));
}

// Every page of the shipped Manual folder: it renders text, names no web or mail address,
// shows no leftover of another product's name, and every link and picture reaches a file
// (and an anchor) inside the folder.
TEST(ManualPages, EveryLinkAndPictureReachesTheFolder) {
    ASSERT_TRUE(test::UseShippedData());
    const fs::path manual = test::DataDir() / "Manual";
    const std::regex href(R"re((href|src)\s*=\s*"([^"]*)")re", std::regex::icase);
    int pages = 0;
    for (const auto& entry : fs::directory_iterator(manual)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".htm") continue;
        ++pages;
        SCOPED_TRACE(name);
        const std::string html = test::ReadNativeFile(entry.path());
        for (const char* remote : {"http:", "https:", "mailto:", "www.", "ftp:"})
            EXPECT_EQ(html.find(remote), std::string::npos) << remote;
        QTextDocument doc;
        doc.setHtml(QString::fromStdString(html));
        const QString text = doc.toPlainText();
        EXPECT_GT(text.simplified().size(), 100);
        EXPECT_FALSE(text.contains("QVR", Qt::CaseInsensitive));
        for (auto it = std::sregex_iterator(html.begin(), html.end(), href);
             it != std::sregex_iterator(); ++it) {
            const std::string link = (*it)[2];
            std::string fragment;
            const std::string target = ManualLinkTarget(entry.path().string(), link, fragment);
            ASSERT_NE(target, "") << link;
            ASSERT_TRUE(fs::is_regular_file(target)) << link;
            if (!fragment.empty()) {
                const std::string page = test::ReadNativeFile(target);
                const bool found =
                    page.find("name=\"" + fragment + "\"") != std::string::npos ||
                    page.find("id=\"" + fragment + "\"") != std::string::npos;
                EXPECT_TRUE(found) << link;
            }
        }
    }
    EXPECT_GE(pages, 5);
    // The four tutorials carry the titles the tutorial menu shows.
    for (int n = 1; n <= 4; ++n) {
        const std::string page = test::ReadNativeFile(
            ResolvePath(DataPath + "\\Manual\\QVRtutorial0" + std::to_string(n) + ".htm"));
        EXPECT_NE(page.find(TutorialTopicText(n)), std::string::npos) << n;
    }
}

}  // namespace
}  // namespace velmora
