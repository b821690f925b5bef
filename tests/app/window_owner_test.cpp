// Every window, question and message stands over the window it was opened from (its transient
// parent is that window), so no window manager can stack it under another of the game's
// windows; a window that stays on top never covers its own question; a close held down acts
// once.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/shown_main_window_fixture.h"
#include "assistant/assistant_form.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "credits/opening_credits_designer.h"
#include "editors/database_chooser.h"
#include "images/background_designer.h"
#include "images/image_categories.h"
#include "images/image_portraits.h"
#include "images/picture_folder_chooser.h"
#include "images/talent_picture_picker.h"
#include "platform/held_close.h"
#include "platform/message_box.h"
#include "platform/window_owner.h"
#include "projects/setting_picker.h"
#include "records/filmography.h"
#include "release/minimum_bid.h"
#include "schedules/work_schedules.h"
#include "setup/main_menu.h"
#include "support/held_close.h"
#include "support/held_key.h"
#include "support/item_clicks.h"
#include "support/mouse_clicks.h"
#include "support/test_support.h"
#include "ui/custom_file_picker.h"
#include "ui/menu_router.h"
#include "ui/player_wait.h"
#include "ui/text_entry_form.h"

namespace velmora {
namespace {

std::string Named(const QWidget* w) {
    if (!w) return "no window";
    const std::string title = w->windowTitle().toStdString();
    const std::string name = w->objectName().toStdString();
    return "\"" + (title.empty() ? name : title) + "\"";
}

std::set<QWidget*> WindowsUp() {
    std::set<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown.insert(w);
    return shown;
}

// A window shown now that was not shown before (the assistant's notes aside).
QWidget* WindowOpenedSince(const std::set<QWidget*>& before) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !before.count(w) && w->objectName() != "AsstForm" &&
            w->windowType() != Qt::Popup)
            return w;
    return nullptr;
}

// The window the toolkit names as the one `w` stands over.
QWidget* Under(QWidget* w) {
    const QWindow* parent = w->windowHandle() ? w->windowHandle()->transientParent() : nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (parent && top->windowHandle() == parent) return top;
    return nullptr;
}

// The player's hand on the window: a key that does nothing there.
void Use(QWidget* w) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent key(type, Qt::Key_Shift, Qt::NoModifier);
        QApplication::sendEvent(w->windowHandle(), &key);
    }
}

// A person's pause: the next close by the window system is no repeat of the one before.
void Pause() {
    test::AdvanceFixedClock(static_cast<int>(kHeldCloseRepeatMs) + 200);
}

// Runs `open` and, once it has put a new window on the screen, `inside(window)` from within the
// window's own loop (or after `open` returns, for a window that holds none); then `leave`, or
// the window system's close after a pause. A window still up after that is hidden.
void WithNewWindow(const std::string& what, const std::function<void()>& open,
                   const std::function<void(QWidget*)>& inside,
                   const std::function<void(QWidget*)>& leave) {
    const std::set<QWidget*> before = WindowsUp();
    bool seen = false;
    QTimer finder;
    finder.setInterval(0);
    int tries = 0;
    QObject::connect(&finder, &QTimer::timeout, [&] {
        QWidget* w = WindowOpenedSince(before);
        if (!w) {
            if (++tries > 200) finder.stop();
            return;
        }
        finder.stop();
        seen = true;
        QPointer<QWidget> window(w);
        Use(w);
        inside(w);
        if (!window || !window->isVisible()) return;
        if (leave) {
            leave(w);
        } else {
            Pause();
            test::CloseByWindowSystem(w);
        }
        if (window && window->isVisible()) window->hide();  // ends a modal window's loop
    });
    finder.start();
    open();
    for (int k = 0; k < 5 && finder.isActive(); ++k) QApplication::processEvents();
    finder.stop();
    QApplication::processEvents();
    EXPECT_TRUE(seen) << what << " opened";
}

// A window or message opened over another, and what opens over it in turn.
struct Opened {
    const char* what;
    std::function<void(QWidget* under)> open;       // the player's act, from the window under
    std::function<void(QWidget* self)> leave = {};  // its own way out; empty: its close
    std::vector<Opened> over = {};
    bool message = false;  // a message (a question, a refusal), answered with `answer`
    int answer = AnsOk;
    const char* says = nullptr;  // the message's text, where it matters
};

// Opens `o` over `under` and checks that it stands over it, that a message shown while it is
// up stands over it, and so on for what opens over it.
void CheckOver(QWidget* under, const Opened& o, const std::string& trail) {
    const std::string what = std::string(o.what) + " (over " + trail + ")";
    SCOPED_TRACE(what);
    if (o.message) {
        const std::size_t shown = test::ShownMessages().size();
        const QWidget* expected = under->window();  // the answer may let it go
        const std::string expectedName = Named(expected);
        test::ExpectMessage(o.answer);
        o.open(under);
        ASSERT_GT(test::ShownMessages().size(), shown) << "the message was shown";
        const void* owner = test::ShownMessages()[shown].owner;
        EXPECT_EQ(owner, expected) << "stands over another window than " << expectedName;
        if (o.says) {
            EXPECT_EQ(test::ShownMessages()[shown].text, o.says);
        }
        return;
    }
    WithNewWindow(
        what, [&] { o.open(under); },
        [&](QWidget* w) {
            EXPECT_EQ(Under(w), under->window()) << "it stands over " << Named(Under(w));
            const std::size_t shown = test::ShownMessages().size();
            test::ExpectMessage();
            MsgBox("A message while the window is up.");
            ASSERT_GT(test::ShownMessages().size(), shown) << "the message was shown";
            EXPECT_EQ(test::ShownMessages()[shown].owner, w) << "a message stands over it";
            for (const Opened& next : o.over) CheckOver(w, next, o.what);
        },
        o.leave);
}

// The refusal of a window that closes only by its own ways out, shown over it.
Opened Refusal(const char* says = nullptr) {
    return {"its refusal of the close",
            [](QWidget* w) {
                Pause();
                test::CloseByWindowSystem(w);
            },
            {},
            {},
            true,
            AnsOk,
            says};
}

// The main window at the main menu, as the program shows it after start-up.
class WindowOwners : public test::MainMenuShown {
  protected:
    void SetUp() override {
        MainMenuShown::SetUp();
        for (const char* folder : {"TalentDB", "SourceDB", "PicTalent", "PicOther"})
            std::filesystem::create_directories(test::DataDir() / folder);
    }
};

// The database chooser opened over the full-screen image manager stood over the main window;
// its refusal of a close stood over the whole program; the window manager put the chooser
// under the image manager, and the game was dead.
TEST_F(WindowOwners, EveryWindowAndMessageOpenedFromTheMainMenuStandsOverTheWindowUnderIt) {
    const auto item = [](int k) { return [k](QWidget*) { test::ClickItemRow(k); }; };
    const Opened textEntry{"the text-entry window",
                           [](QWidget*) { CreatePortraitFolder(); },
                           [](QWidget*) {
                               UnloadTextEntryWindow();
                               ResetTextEntryState();
                           },
                           {Refusal()}};
    const std::vector<Opened> rows = {
        {"the image manager",
         item(14),
         {},
         {{"the database chooser",
           [](QWidget*) { ImgOpenTalentDatabase(); },
           [](QWidget*) { QvCloseAct(); },
           {Refusal()}},
          textEntry}},
        {"the background designer",
         item(16),
         {},
         {{"its question on a close after Hide",
           [](QWidget* designer) {
               BgHideClick();
               Pause();
               test::CloseByWindowSystem(designer);
           },
           {},
           {},
           true,
           AnsNo}}},
        {"the talent picture picker",
         [](QWidget*) { OpenTalentPicturePicker(); },
         [](QWidget*) {
             NewImageCancel();
             ResetTalentPicturePicker();
         },
         {Refusal()}},
        {"the picture folder chooser",
         [](QWidget*) { ShowDirForm(); },
         [](QWidget*) {
             DirFormExit();
             ResetPictureFolderChooser();
         },
         {Refusal()}},
        {"the database chooser",
         [](QWidget*) { ShowQvForm(); },
         [](QWidget*) {
             QvCloseAct();
             ResetDatabaseChooser();
         },
         {Refusal()}},
        textEntry,
        // A picture the game needs, the window's Close hidden: its close was refused without a
        // word.
        {"the picture chooser",
         [](QWidget*) {
             UserChoice = 20;
             ActionCode = 6;
             PickCustomFile();
         },
         [](QWidget* w) { w->hide(); },
         {Refusal("Leave this window by \"Use This File\".")}},
        {"the saved games window", item(5)},
        {"the manual", item(8)},
        {"the companion lines editor", item(10)},
        {"the all-time history", item(12)},
        {"the story source background editor", item(27)},
        {"the data folder window", item(30)},
    };
    for (const Opened& row : rows) {
        CheckOver(form_.get(), row, "the main window");
        CurScreen = 1;
        ShowMainMenuItems();
        ShowMainMenuPanel();
        QApplication::processEvents();
    }
}

// Escape on a picker that leaves only by its own labels did nothing, without a word.
TEST_F(WindowOwners, EscapeOnAPickerNamesItsWaysOutAsItsCloseDoes) {
    const std::size_t shown = test::ShownMessages().size();
    WithNewWindow(
        "the database chooser", [] { ShowQvForm(); },
        [&](QWidget* chooser) {
            test::ExpectMessage();
            test::TapKey(chooser, Qt::Key_Escape);
            ASSERT_GT(test::ShownMessages().size(), shown) << "Escape was answered";
            EXPECT_EQ(test::ShownMessages()[shown].text,
                      "Leave this window by \"Use This Database\" or \"Close\".");
            EXPECT_EQ(test::ShownMessages()[shown].owner, chooser);
            EXPECT_TRUE(chooser->isVisible()) << "the chooser stays";
        },
        [](QWidget*) {
            QvCloseAct();
            ResetDatabaseChooser();
        });
}

// The real message box, shown by the toolkit while `inside(box)` answers it: the same owner
// as the scripted answer sees.
class RealMessageBoxes {
  public:
    explicit RealMessageBoxes(std::function<void(QMessageBox*)> inside)
        : saved_(CurrentMessageResponder()), inside_(std::move(inside)) {
        SetMessageResponder({});
        finder_.setInterval(0);
        QObject::connect(&finder_, &QTimer::timeout, [this] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) {
                    ++seen;
                    inside_(box);
                    return;
                }
        });
        finder_.start();
    }
    ~RealMessageBoxes() { SetMessageResponder(saved_); }
    int seen = 0;

  private:
    MessageResponder saved_;
    std::function<void(QMessageBox*)> inside_;
    QTimer finder_;
};

// Clicks the box's button for `button`, the mouse held as a person holds it.
void Answer(QMessageBox* box, QMessageBox::StandardButton button) {
    QAbstractButton* b = box->button(button);
    ASSERT_NE(b, nullptr);
    test::ClickWidget(b, QPointF(b->width() / 2.0, b->height() / 2.0));
}

// The background designer after Hide is a bar that stays on top of the other windows: its
// question on a close stood under it, the bar over the question's Yes and No.
TEST_F(WindowOwners, TheStayOnTopDesignersQuestionStandsOnTopOverIt) {
    const std::set<QWidget*> before = WindowsUp();
    test::ClickItemRow(16);
    QApplication::processEvents();
    QPointer<QWidget> designer = WindowOpenedSince(before);
    ASSERT_TRUE(designer && designer->isVisible());
    ASSERT_TRUE(designer->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    BgHideClick();
    const QWindow* designerHandle = designer->windowHandle();
    bool over = false, onTop = false;
    {
        RealMessageBoxes boxes([&](QMessageBox* box) {
            over = box->windowHandle()->transientParent() == designerHandle;
            onTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
            Answer(box, QMessageBox::No);
        });
        Pause();
        test::CloseByWindowSystem(designer);
        EXPECT_EQ(boxes.seen, 1) << "the question was asked";
    }
    EXPECT_TRUE(over) << "the question stands over the designer";
    EXPECT_TRUE(onTop) << "and stays on top, as the designer does";
    EXPECT_FALSE(BgForm.Loaded) << "No closed the designer";
}

// A ten-studio game with one person, in the shown main window.
using WindowOwnersInAGame = test::GameShown;

TEST_F(WindowOwnersInAGame, EveryWindowAndMessageOpenedInAGameStandsOverTheWindowUnderIt) {
    // Opened from the screen of menu-bar entry `screen`.
    const auto from = [](int screen, std::function<void()> open) {
        return [screen, open](QWidget*) {
            if (CurScreen != screen) MenuBarPress(screen);
            open();
        };
    };
    const std::vector<Opened> rows = {
        {"the talent's work schedules", from(18, [] { ShowWorkForm(); })},
        {"the talent's filmography", from(18, [] { ShowFilmForm(); })},
        {"the trade paper", from(18, [] { MenuBarPress(11); })},
        {"the saved-game window", from(18,
                                       [] {
                                           MenuBarPress(0);
                                           CurPage = 1;
                                           FileMenuClick();
                                       })},
        {"the setting picker", from(9, [] { ShowSettingPicker(); })},
        {"the minimum bid window", from(9,
                                        [] {
                                            ScratchCyA = Money(1000000);
                                            ShowMinimumBidWindow();
                                        })},
        // Its close asks as its Done does.
        {"the opening credits designer", from(9, [] { OpenOpeningCreditsDesigner(); }),
         [](QWidget* w) {
             test::ExpectMessage(AnsYes);
             Pause();
             test::CloseByWindowSystem(w);
         }},
    };
    for (const Opened& row : rows) {
        CheckOver(form_.get(), row, "the main window");
        QApplication::processEvents();
    }
}

// Alt+F4 held 1.5 s showed the quit question, and the window manager's repeated close answered
// it No at once: a person saw nothing happen.
TEST_F(WindowOwnersInAGame, AltF4HeldOnTheMainWindowLeavesItsQuestionForThePerson) {
    GameChangedSinceSave = true;  // the close asks before it drops the game
    int asked = 0;
    bool over = false;
    RealMessageBoxes boxes([&](QMessageBox*) { ++asked; });
    test::HoldClose(form_.get(), 1500, {.afterRelease = [&] {
                        QMessageBox* box = nullptr;
                        for (QWidget* w : QApplication::topLevelWidgets())
                            if (auto* b = qobject_cast<QMessageBox*>(w); b && b->isVisible())
                                box = b;
                        ASSERT_NE(box, nullptr) << "the question is up";
                        over = box->windowHandle()->transientParent() == form_->windowHandle();
                        Answer(box, QMessageBox::No);
                    }});
    EXPECT_TRUE(over) << "the question stands over the main window";
    EXPECT_GE(asked, 1);
    EXPECT_TRUE(form_->isVisible()) << "No keeps the game";
    EXPECT_EQ(CurGame.GameRunning.get(), -1);
}

// The assistant's question (a pitch meeting) refused Alt+F4, the window manager's close and
// Escape without a word.
TEST_F(WindowOwnersInAGame, TheAssistantsQuestionSaysHowToLeaveItWhenItRefusesAClose) {
    struct Road {
        const char* name;
        std::function<void(QWidget* question)> refuse;
    };
    const Road roads[] = {
        {"the window system's close",
         [](QWidget* w) {
             Pause();
             test::CloseByWindowSystem(w);
         }},
        {"Escape",
         [](QWidget* w) {
             for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                 QKeyEvent key(type, Qt::Key_Escape, Qt::NoModifier);
                 QApplication::sendEvent(w->windowHandle(), &key);
             }
         }},
    };
    for (const Road& road : roads) {
        SCOPED_TRACE(road.name);
        std::string expected;
        const void* question = nullptr;
        std::size_t shown = 0;
        SetPlayerWaitScript([&](std::string_view) {
            test::LetTimersTick(100);  // the window shows itself on its timer
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->objectName() == "AsstForm" && w->isVisible()) question = w;
            ASSERT_NE(question, nullptr) << "the question is up";
            expected = "Leave this window by \"" + TrimBlanks(AsstForm.AsstAction[0].Caption) +
                       "\" or \"" + TrimBlanks(AsstForm.AsstAction[1].Caption) + "\".";
            shown = test::ShownMessages().size();
            test::ExpectMessage();
            road.refuse(static_cast<QWidget*>(const_cast<void*>(question)));
            EXPECT_TRUE(AsstForm.Visible) << "the question stays";
            UserChoice = 1;  // then the person answers it
        });
        WorkText = "Ada Pitching";
        UserChoice = 1;
        Hooks.ShowAsstHelp(476);
        SetPlayerWaitScript(nullptr);
        ASSERT_EQ(test::ShownMessages().size(), shown + 1) << "the refusal is told";
        EXPECT_EQ(test::ShownMessages()[shown].text, expected);
        EXPECT_EQ(test::ShownMessages()[shown].owner, question) << "over the question";
    }
}

// Records the owner a window has each time it comes on the screen: the window manager learns a
// window's owner only then.
class OwnerAtShow : public QObject {
  public:
    explicit OwnerAtShow(QWidget* w) : window_(w) { w->installEventFilter(this); }
    std::vector<const QWindow*> owners;

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == window_ && e->type() == QEvent::Show && window_->windowHandle())
            owners.push_back(window_->windowHandle()->transientParent());
        return false;
    }

  private:
    QWidget* window_;
};

// A window left up that followed a modal window opened after it took that window as its owner
// behind the window manager's back, which went on stacking it under the modal window; and it
// followed a question too, so a switch between windows put the page over the quit question.
TEST(WindowOwnersFollowingTheInput, ALeftWindowGoesOverAModalWindowAtOnceAndStaysUnderAQuestion) {
    QWidget main;
    main.resize(400, 300);
    main.show();
    QWidget page(&main, Qt::Tool);
    page.resize(100, 100);
    page.show();
    ASSERT_EQ(Under(&page), &main);
    OwnerAtShow shows(&page);

    // A modal window opened after it: the page goes over it, and comes on the screen so.
    QDialog manager(&main);
    manager.setModal(true);
    manager.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &manager);
    FollowTheInput(&page);
    EXPECT_EQ(Under(&page), &manager);
    ASSERT_FALSE(shows.owners.empty()) << "the window manager was not told";
    EXPECT_EQ(shows.owners.back(), manager.windowHandle());
    EXPECT_TRUE(page.isVisible());
    const std::size_t told = shows.owners.size();
    FollowTheInput(&page);  // over it already: nothing more
    EXPECT_EQ(shows.owners.size(), told);
    manager.hide();

    // A question opened after it: the page stays under it.
    page.hide();
    page.show();
    ASSERT_EQ(Under(&page), &main);
    QMessageBox question(QMessageBox::Question, "Quit", "Quit the game?",
                         QMessageBox::Yes | QMessageBox::No, &main);
    question.setModal(true);
    question.show();
    ASSERT_EQ(QApplication::activeModalWidget(), &question);
    FollowTheInput(&page);
    EXPECT_EQ(Under(&page), &main) << "the page went over the question";
    question.hide();
}

}  // namespace
}  // namespace velmora
