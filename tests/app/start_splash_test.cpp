// The start splash's notice and buttons, and the data-path window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QWindow>

#include "app/start_splash.h"
#include "platform/paths.h"
#include "support/held_close.h"
#include "support/test_support.h"

namespace velmora::test {
namespace {

TEST(StartSplash, TheNoticeAndThePlayButton) {
    EXPECT_EQ(SplashNotice(),
              "Velmora\r\nis a free game.\r\n\r\nMade by the Velmora developers.\r\n\r\n"
              "Thank you for playing.");
    splashQVR splash([] {});
    EXPECT_EQ(splash.windowTitle(), "Play Velmora");
    EXPECT_EQ(splash.size(), QSize(731, 402));
    EXPECT_EQ(splash.Command1->text(), "Play Velmora");
    EXPECT_EQ(splash.Command1->geometry(), QRect(322, 301, 360, 54));
    EXPECT_EQ(splash.Label2->text().count('\n'), 5);
}

// The splash asked for a donation and offered a button for a donation page that does not
// exist: it now says only what is true, and its one button starts the game.
TEST(StartSplash, NothingAsksForADonation) {
    splashQVR splash([] {});
    EXPECT_FALSE(splash.windowTitle().contains("Donation"));
    EXPECT_FALSE(splash.Label2->text().contains("donation"));
    const QList<QPushButton*> buttons = splash.findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0], splash.Command1);
}

TEST(StartSplash, PlayHidesTheSplashAndThenStartsTheGame) {
    int played = 0;
    splashQVR splash([&played] { ++played; });
    splash.show();
    splash.Command1->click();
    EXPECT_FALSE(splash.isVisible());
    EXPECT_EQ(played, 0) << "the game starts after the click has been handled";
    QCoreApplication::processEvents();
    EXPECT_EQ(played, 1);
}

// The splash refused a close by the window system without a word: it still stays, as it has
// no close box, and now names the one button that leads on. Escape does nothing.
TEST(StartSplash, ACloseIsRefusedNamingThePlayButtonAndEscapeDoesNothing) {
    int played = 0;
    splashQVR splash([&played] { ++played; });
    splash.show();
    QCoreApplication::processEvents();
    ExpectMessage();
    CloseByWindowSystem(&splash);
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text, "Leave this window by \"Play Velmora\".");

    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent escape(type, Qt::Key_Escape, Qt::NoModifier);
        QCoreApplication::sendEvent(&splash, &escape);
    }
    QCoreApplication::processEvents();
    EXPECT_TRUE(splash.isVisible());
    EXPECT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(played, 0);
}

TEST(PathWindow, ShowsTheDataFolderInLinuxTerms) {
    DataPath = "/home/player/Documents/Velmora";
    PathForm form;
    EXPECT_EQ(form.windowTitle(), "Velmora Data Path");
    EXPECT_EQ(form.Text1->text(), "/home/player/Documents/Velmora");
    EXPECT_TRUE(form.Label1->text().contains("into your file manager to go directly"));
    EXPECT_FALSE(form.Label1->text().contains("Windows"));
    EXPECT_EQ(form.size(), QSize(856, 145));
}

}  // namespace
}  // namespace velmora::test
