// The main window's key preview: commands act once per key release; auto-repeat releases and
// presses do nothing; the size boxes take only digits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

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

TEST_F(Form1Keys, ARunTimeErrorFromAHandlerIsReportedAndEndsTheProgram) {
    // The window's handlers dropped a run-time error in an empty catch: no report, no end.
    Form1 form;
    CurGame.GameRunning = Flag::True;
    KeyHost.ShowWorkSchedules = [] { RaiseError(5, "Invalid procedure call"); };
    test::ExpectMessage(AnsOk);
    int status = -1;
    try {
        Send(&form, QEvent::KeyRelease, Qt::Key_F2, false);
    } catch (const ProgramEnded& e) {
        status = e.status;
    }
    EXPECT_EQ(status, kExitFatal);
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_NE(test::ShownMessages()[0].text.find("Invalid procedure call"), std::string::npos);
    EXPECT_NE(test::ShownMessages()[0].text.find("Error in Routine: "), std::string::npos);
}

}  // namespace
}  // namespace velmora
