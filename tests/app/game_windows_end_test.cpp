// Leaving a game ends every window the game left up, before the main menu takes a click: by
// File > Quit To Main Menu, by the game's end and by a write given up for want of disk space;
// and the next game, new or loaded from the main menu, opens on its own pages.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/main_menu_actions.h"
#include "app/shown_main_window_fixture.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_form_window.h"
#include "assistant/assistant_window.h"
#include "assistant/manual_window.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "devtools/viewer_openers.h"
#include "gfx/row_list_widget.h"
#include "platform/message_box.h"
#include "platform/program.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/saved_games.h"
#include "support/game_hashes.h"
#include "support/mouse_clicks.h"
#include "support/test_support.h"
#include "turn/game_over.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/screen_input.h"
#include "ui/tab_router.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// The agenda's "New Assistant" and the game-over screen's "Exit Game".
constexpr int kNewAssistantItem = 31;
constexpr int kExitGameItem = 28;
// A help page that only closes: the development sheet's.
constexpr int kSheetHelp = 38;

QWidget* TopWindowNamed(const char* name) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == name) return w;
    return nullptr;
}

// Tab i of the strip under the menu bar, pressed and released where the person clicks it.
void ClickTab(int i) {
    TabLabelPress(i, 10, 10);
    TabLabelRelease(i, 10, 10);
}

// The assistant's picture list as the agenda opens it, a picture chosen and neither hired nor
// cancelled; `narrow`: in the window a page's "Hide Picture" narrowed before.
void OpenPictureList(bool narrow, const std::function<void(int)>& clickItem) {
    if (narrow) {
        Hooks.ShowAsstHelp(kSheetHelp);
        AsstLabelDown(AsstLabelKind::Exit, 0, 10, 10);
        AsstLabelUp(AsstLabelKind::Exit, 0, 10, 10);
    }
    MenuBarPress(21);
    clickItem(kNewAssistantItem);
    RenderAssistantForm();
    QWidget* window = TopWindowNamed("AsstForm");
    ASSERT_NE(window, nullptr);
    auto* list = window->findChild<RowListWidget*>();
    ASSERT_NE(list, nullptr);
    ASSERT_GT(list->count(), 2);
    list->ChooseRow(2);
    RenderAssistantForm();
    ASSERT_EQ(AsstForm.Form.width, narrow ? 372 : 724);
    ASSERT_TRUE(AsstForm.Picture1Visible);
}

// The main window in a game of one person, whose windows are opened and left by each way out.
class LeavingAGame : public test::GameShown {
  protected:
    // The next game, of the options the main menu holds, started from it.
    static void StartTheNextGame() {
        CurItem = 3;  // Start A New Game
        MainMenuPanelClick();
        StartOrResumeGame();
        ASSERT_TRUE(CurGame.GameRunning.isSet());
        QApplication::processEvents();
    }
};

// Fault pinned: the assistant's picture list ("New Assistant") stayed over the main menu after
// File > Quit To Main Menu, covering its first items, and took a pick with no game that wrote
// the pick into player.mst and PicDim; a help page, the chooser of a page left open and the
// manual's studio name stayed the same way.
TEST_F(LeavingAGame, EveryWindowTheGameLeftUpEndsBeforeTheMainMenuTakesAClick) {
    const auto clickItem = [](int k) { ClickItem(k); };
    // Whether the window can stand on the game-over screen: opened there (a records screen's
    // "?", a developer key), or opened before the end and kept through it (the manual); the
    // turn whose end ends the game closes the assistant's page and its picture list first.
    enum class AtTheEnd { OpenedThere, OpenedBefore, NotUp };
    struct Window {
        const char* name;
        std::function<void()> open;  // as the person opens it, in the game
        AtTheEnd atTheEnd;
        const char* outlives = "";  // the window that stays when the game is left
        bool holdsTheMenuBar = false;  // no menu-bar way out finds it up
    };
    const Window windows[] = {
        {"a help page (a line's \"?\")", [] { Hooks.ShowAsstHelp(kSheetHelp); },
         AtTheEnd::OpenedThere},
        {"the assistant's picture list (Agenda > New Assistant)",
         [&] { OpenPictureList(false, clickItem); }, AtTheEnd::NotUp},
        {"the picture list of the window narrowed by Hide Picture",
         [&] { OpenPictureList(true, clickItem); }, AtTheEnd::NotUp},
        {"the companion's picture list (the heart over a help page, then its New)",
         [] {
             Hooks.ShowAsstHelp(kSheetHelp);
             MenuBarPress(20);
             AsstLabelDown(AsstLabelKind::Exit, 1, 10, 10);
             AsstLabelUp(AsstLabelKind::Exit, 1, 10, 10);
             ASSERT_EQ(AsstMode, 0);
             ASSERT_TRUE(AsstForm.Visible && AsstForm.Picture1Visible && !AsstForm.Modal);
         },
         AtTheEnd::NotUp},
        // The menu bar takes no entry as it opens, and an entry or a tab (Return To Game) takes
        // it away with the page it belongs to: no menu-bar way out finds it up.
        {"a chooser left open on the options page (the ageing list)",
         [&] {
             MenuBarPress(1);
             ClickTab(4);   // Advanced Game Options
             ClickItem(5);  // Talent Ages 1 Year
             ASSERT_TRUE(PopBackVisible());
         },
         AtTheEnd::NotUp, "", true},
        {"the manual (the red book), which outlives the game", [] { MenuBarPress(19); },
         AtTheEnd::OpenedBefore, "Manual"},
        {"the project inspector (F7)", [] { OpenProjectInspector(); }, AtTheEnd::OpenedThere},
    };
    const auto endTheGame = [] {
        // The closing news is the trade paper's, a window of its own.
        const auto paper = Hooks.OpenDailyFlixPaper;
        Hooks.OpenDailyFlixPaper = [] {};
        DeclareGameOver();
        Hooks.OpenDailyFlixPaper = paper;
    };
    struct Way {
        const char* name;
        bool endsTheGame;
        std::function<void()> leave;
        bool byTheMenuBar = false;
    };
    const Way ways[] = {
        {"File > Quit To Main Menu", false,
         [] {
             MenuBarPress(0);
             if (!PlayLostByLeaving().empty()) test::ExpectMessage(AnsYes);
             ClickTab(4);
         },
         true},
        {"the game's end: Exit Game", true,
         [] {
             CurItem = kExitGameItem;
             GameOverScreenClick();
         }},
        {"a write given up for want of disk space", false,
         [] {
             test::ExpectMessage(AnsOk);
             RunGuardedEntry("Write", [] { throw OperationAbandoned{"Disk full"}; });
         }},
    };
    bool first = true;
    for (const Way& way : ways) {
        for (const Window& window : windows) {
            if (way.endsTheGame && window.atTheEnd == AtTheEnd::NotUp) continue;
            if (way.byTheMenuBar && window.holdsTheMenuBar) continue;
            SCOPED_TRACE(std::string(window.name) + ", left by " + way.name);
            if (!first) StartTheNextGame();
            first = false;
            if (way.endsTheGame && window.atTheEnd == AtTheEnd::OpenedThere) endTheGame();
            window.open();
            ASSERT_FALSE(HasFatalFailure());
            if (way.endsTheGame && window.atTheEnd == AtTheEnd::OpenedBefore) endTheGame();
            test::LetTimersTick(100);  // the windows show themselves on their timers
            const std::string master =
                test::ReadNativeFile(test::DataDir() / "MstFiles/player.mst");

            way.leave();
            ASSERT_FALSE(CurGame.GameRunning.isSet());
            ASSERT_EQ(CurScreen, 1);
            // At once, before the main window takes another event: nothing of the game stands.
            const auto ended = [&] {
                for (QWidget* w : QApplication::topLevelWidgets())
                    EXPECT_FALSE(w->isVisible() && w != form_.get() &&
                                 w->objectName() != window.outlives)
                        << w->objectName().toStdString() << " stands over the main menu";
                EXPECT_FALSE(AsstForm.Visible || AsstForm.Picture1Visible);
                EXPECT_FALSE(PopBackVisible()) << "the chooser stands over the main menu";
            };
            ended();
            if (*window.outlives) {
                const QWidget* kept = TopWindowNamed(window.outlives);
                EXPECT_TRUE(kept && kept->isVisible());
                EXPECT_EQ(TrimBlanks(ManualForm.StudioName), "") << "it names no studio";
            }
            // Nor afterwards, and no window of the ended game writes anything.
            test::LetTimersTick(200);
            ended();
            EXPECT_EQ(test::ReadNativeFile(test::DataDir() / "MstFiles/player.mst"), master);
            for (const auto& e : fs::directory_iterator(test::DataDir() / "PicDim"))
                EXPECT_NE(e.path().filename().string().rfind("AsstDim", 0), 0u)
                    << e.path().filename();
            if (*window.outlives) velmora::Run(Hooks.CloseManual);
        }
    }
}

// The next game's first note, for its first person of two, where a help page of the game before
// stood: the window on the screen at the note's wait is the note's, held modal.
class TheNextGame : public ::testing::Test {
  protected:
    void SetUp() override {
        form_ = std::make_unique<Form1>();
        test::StartTenStudioComputerGame(2);
        ASSERT_FALSE(HasFatalFailure());
        form_->show();
        QApplication::processEvents();
    }
    void TearDown() override {
        SetPlayerWaitScript(nullptr);
        form_.reset();
    }
    std::unique_ptr<Form1> form_;
};

// Fault pinned: a help page left up by the game before came into the next game, whose first
// "It's your turn" note then showed in it without the modal mark.
TEST_F(TheNextGame, OpensOnItsOwnFirstNoteWhateverTheGameBeforeLeftUp) {
    CurGame.SlotName = "SG001";
    CurGame.CopyLiveFiles = true;
    ASSERT_TRUE(SaveTheGame());
    const struct {
        const char* name;
        std::function<void()> start;
    } starts[] = {
        {"a new game of two people",
         [] {
             CurItem = 3;  // Start A New Game
             MainMenuPanelClick();
             for (int s = 1; s <= 10; ++s) CurGame.HumanFlags[s] = s <= 2;
             StartOrResumeGame();
         }},
        {"the saved game of two people loaded from the main menu",
         [] {
             KeepMenuRecordsBeforeLoad();
             StampSavedGameSlot("SG001");
             StartGame();
         }},
    };
    QWidget* window = TopWindowNamed("AsstForm");
    ASSERT_NE(window, nullptr);
    for (const auto& start : starts) {
        SCOPED_TRACE(start.name);
        Hooks.ShowAsstHelp(kSheetHelp);
        test::LetTimersTick(100);
        ASSERT_TRUE(window->isVisible());
        MenuBarPress(0);
        if (!PlayLostByLeaving().empty()) test::ExpectMessage(AnsYes);
        ClickTab(4);
        ASSERT_FALSE(CurGame.GameRunning.isSet());

        struct Seen {
            bool waited = false, shownOpen = false, modal = false;
            std::string text;
        } seen;
        SetPlayerWaitScript([&](std::string_view) {
            if (seen.waited) return;
            seen.waited = true;
            // What stands on the screen as the wait begins, before any tick.
            seen.shownOpen = window->isVisible() && !window->isModal();
            test::LetTimersTick(100);
            seen.modal = window->isVisible() && window->isModal();
            seen.text = AsstForm.AsstLabel.Caption;
            CloseAssistantWindow();
        });
        start.start();
        SetPlayerWaitScript(nullptr);
        ASSERT_TRUE(CurGame.GameRunning.isSet());
        EXPECT_TRUE(seen.waited);
        EXPECT_FALSE(seen.shownOpen) << "a window stood unheld at the note's wait";
        EXPECT_TRUE(seen.modal);
        EXPECT_NE(seen.text.find("It's your turn"), std::string::npos) << seen.text;
    }
}

}  // namespace
}  // namespace velmora
