// The main window's key preview: commands act once per key release; auto-repeat releases and
// presses do nothing; the size boxes take only digits; a failing key or click is reported.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

#include <functional>

#include "app/form1.h"
#include "app/key_commands.h"
#include "base/runtime_error.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "main_window_fixture.h"
#include "platform/program.h"
#include "setup/screen_size_entry.h"

namespace velmora {
namespace {

struct Form1Keys : test::MainWindowFixture {};

void Send(QWidget* to, QEvent::Type type, int key, bool autoRepeat, const QString& text = {}) {
    QKeyEvent e(type, key, Qt::NoModifier, text, autoRepeat);
    QApplication::sendEvent(to, &e);
}

TEST_F(Form1Keys, CommandsActOnReleaseOnlyAndIgnoreAutoRepeat) {
    Form1 form;
    CurGame.GameRunning = Flag::True;
    int schedules = 0;
    KeyHost.ShowWorkSchedules = [&] { ++schedules; };
    Send(&form, QEvent::KeyPress, Qt::Key_F2, false);
    EXPECT_EQ(schedules, 0);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, true);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, true);
    EXPECT_EQ(schedules, 0);
    Send(&form, QEvent::KeyRelease, Qt::Key_F2, false);
    EXPECT_EQ(schedules, 1);
    Send(&form, QEvent::KeyRelease, Qt::Key_Escape, false);
    EXPECT_EQ(EscapePressed, -1);
}

TEST_F(Form1Keys, SizeBoxesTakeDigitsOnly) {
    Form1 form;
    forceText[0].Visible = true;
    form.SyncLabels();
    auto boxes = form.findChildren<QLineEdit*>();
    boxes.removeIf([](QLineEdit* b) { return b->objectName() == "aText"; });  // the speech box
    ASSERT_EQ(boxes.size(), 2);
    // The width box is the one shown (shown boxes are raised, so the order of children moves).
    QLineEdit* width = boxes[0]->isVisibleTo(&form) ? boxes[0] : boxes[1];
    Send(width, QEvent::KeyPress, Qt::Key_1, false, "1");
    test::ExpectMessage(AnsOk);
    Send(width, QEvent::KeyPress, Qt::Key_A, false, "a");
    EXPECT_EQ(width->text(), "1");
    EXPECT_EQ(forceText[0].Text, "1");
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

TEST_F(Form1Keys, ARunTimeErrorFromAKeyOrAClickIsReportedAndEndsTheProgram) {
    // The window's handlers dropped a run-time error in an empty catch: no report, no end.
    struct Case {
        const char* name;
        const char* routine;  // the title the report names
        std::function<void(Form1&)> act;
    };
    const Case cases[] = {
        {"key release", "Main Window Input",
         [](Form1& form) { Send(&form, QEvent::KeyRelease, Qt::Key_F2, false); }},
        {"label click", "Label Click",
         [](Form1& form) {
             // Every label the window shows takes its click; the menu and tab labels fail.
             for (QLabel* label : form.findChildren<QLabel*>()) {
                 QMouseEvent release(QEvent::MouseButtonRelease, QPointF(1, 1), QPointF(1, 1),
                                     Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(label, &release);
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Form1 form;
        CurGame.GameRunning = Flag::True;
        KeyHost.ShowWorkSchedules = [] { RaiseError(5, "Invalid procedure call"); };
        form.MenuBarLabelClicked = [](int) { RaiseError(5, "Invalid procedure call"); };
        form.SubMenuLabelClicked = [](int) { RaiseError(5, "Invalid procedure call"); };
        const std::size_t shown = test::ShownMessages().size();
        test::ExpectMessage(AnsOk);
        int status = -1;
        try {
            c.act(form);
        } catch (const ProgramEnded& e) {
            status = e.status;
        }
        EXPECT_EQ(status, kExitFatal);
        ASSERT_EQ(test::ShownMessages().size(), shown + 1);
        const std::string& report = test::ShownMessages().back().text;
        EXPECT_NE(report.find("Invalid procedure call"), std::string::npos);
        EXPECT_NE(report.find(std::string("Error in Routine: ") + c.routine), std::string::npos)
            << report;
    }
}

}  // namespace
}  // namespace velmora
