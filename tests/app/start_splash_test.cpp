// The start splash's notice and buttons, and the data-path window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/start_splash.h"
#include "platform/message_box.h"
#include "platform/paths.h"
#include "support/test_support.h"

namespace velmora::test {
namespace {

TEST(StartSplash, TheNoticeHasNineLinesWithItsTwoKindsOfLineBreak) {
    const std::string n = SplashNotice();
    EXPECT_EQ(n,
              "Velmora\r\nis a free game.\r\n\r\nI'm an independent game developer.\r\n\r\n"
              "If you would like to support me and\nVelmora\nplease make a donation.\nThank you.");
    int played = 0;
    splashQVR splash([&played] { ++played; });
    EXPECT_EQ(splash.windowTitle(), "Make A Donation ... Play Velmora");
    EXPECT_EQ(splash.size(), QSize(731, 402));
    EXPECT_EQ(splash.Command1->text(), "Play Velmora");
    EXPECT_EQ(splash.Command2->text(), "Make A Donation");
    EXPECT_EQ(splash.Command1->geometry(), QRect(322, 301, 360, 54));
    EXPECT_EQ(splash.Label2->text().count('\n'), 8);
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

// The donation button opened a web page that does not exist.
TEST(StartSplash, TheDonationButtonSaysWhereToAsk) {
    splashQVR splash([] {});
    ExpectMessage(AnsOk);
    splash.Command2->click();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages().back().text,
              "Velmora has no donation page of its own. If you would like to support Velmora, "
              "please ask whoever gave you this copy of Velmora.");
    EXPECT_EQ(splash.DonationRequests, 1);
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
