// The image manager's picture tools: resizing, the dim level and its preview, the logo text,
// the name box and the written bitmap.
#include <gtest/gtest.h>

#include <QImage>

#include <filesystem>

#include "assistant/assistant_help.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "image_manager_fixture.h"
#include "images/image_tools.h"
#include "ui/player_wait.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using test::ImageManagerTest;

TEST_F(ImageManagerTest, ResizesTakeTheFitAndStepsCompound) {
    Picture("PicAsst/a.jpg", 800, 600);
    Picture("PicAsst/b.jpg", 1000, 800);
    Picture("PicAsst/small.jpg", 300, 200);
    Browse([&] {
        Show(2, "a.jpg");
        EXPECT_NEAR(ImgResizeFraction, 0.25f, 0.0001f);
        ASSERT_TRUE(Press(ImgLabel::Resize));
        EXPECT_FALSE(ImgForm.ResizeLabel.Visible);
        EXPECT_EQ(ImgPicBox().Width(), 600);
        EXPECT_EQ(ImgPicBox().Height(), 450);
        EXPECT_TRUE(ImgForm.ImgHS.Visible);
        EXPECT_EQ(ImgForm.ImgHS.Max, 250);
        EXPECT_FALSE(ImgForm.ImgVS.Visible);
        EXPECT_EQ(ImgFrmBox().Width(), 350);
        EXPECT_EQ(ImgFrmBox().Height(), 450);
        // Steps: 10 percent of the present size each time; the fit's fraction stays.
        ASSERT_TRUE(Click("b.jpg"));
        const float fit = ImgResizeFraction;
        ASSERT_TRUE(Press(ImgLabel::ResizeStep, 1));
        EXPECT_EQ(ImgPicBox().Width(), 900);
        EXPECT_EQ(ImgPicBox().Height(), 720);
        ASSERT_TRUE(Press(ImgLabel::ResizeStep, 1));
        EXPECT_EQ(ImgPicBox().Width(), 810);
        EXPECT_EQ(ImgPicBox().Height(), 648);
        EXPECT_EQ(ImgResizeFraction, fit);
        EXPECT_EQ(ImgForm.ImgHS.Max, 810 - 350);
        EXPECT_EQ(ImgForm.ImgVS.Max, 648 - 450);
        // "Resize This File" after a step still takes the fit found at load time.
        ASSERT_TRUE(Press(ImgLabel::Resize));
        EXPECT_EQ(ImgPicBox().Width(), NearestWhole(810.0f * (1.0f - fit)));
        // 100 percent empties the preview; Start Over brings the file back.
        ASSERT_TRUE(Press(ImgLabel::ResizeStep, 10));
        EXPECT_TRUE(ImgPicBox().GetPicture().Empty());
        EXPECT_FALSE(ImgForm.ImgHS.Visible);
        ASSERT_TRUE(Press(ImgLabel::ResizeStep, 0));
        EXPECT_EQ(ImgPicBox().Width(), 1000);
        EXPECT_EQ(ImgPicBox().Height(), 800);
        // Enlarging covers the frame.
        ASSERT_TRUE(Click("small.jpg"));
        ASSERT_TRUE(Press(ImgLabel::Resize));
        EXPECT_GE(ImgPicBox().Width(), 350);
        EXPECT_GE(ImgPicBox().Height(), 450);
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TheDimLevelMovesOnlyForTheOfficeAndTheBlendDarkens) {
    Picture("PicOffice/o.bmp", 1022, 500, QColor(200, 100, 30));
    Picture("PicAsst/a.bmp", 350, 450);
    Browse([&] {
        Show(2, "a.bmp");
        ImgDimLevelChange(-50);
        EXPECT_EQ(Players[1].DimLevel, 170);  // not the office
        Press(ImgLabel::Category, 8);
        Show(1, "o.bmp");
        ASSERT_TRUE(ImgForm.AsstBlendIt.Visible);
        // level, the channel 200 afterwards
        struct Case {
            int level;
            int red;
        } cases[] = {{0, 200}, {170, 67}, {255, 0}};
        for (const Case& c : cases) {
            SCOPED_TRACE(c.level);
            ImgDimLevelChange(-c.level);
            EXPECT_EQ(Players[1].DimLevel, c.level);
            EXPECT_EQ(ImgForm.Label3.Caption, std::to_string(c.level));
            EXPECT_EQ(RedOf(ImgPicBox().Point(5, 5)), 200);  // not redrawn yet
            ASSERT_TRUE(Press(ImgLabel::DimImage));
            EXPECT_EQ(RedOf(ImgPicBox().Point(5, 5)), c.red);
            ASSERT_TRUE(Press(ImgLabel::Refresh));
            EXPECT_EQ(RedOf(ImgPicBox().Point(5, 5)), 200);
        }
        ASSERT_TRUE(Press(ImgLabel::UseDefault));
        EXPECT_EQ(Players[1].DimLevel, 170);
        EXPECT_EQ(ImgForm.AsstBlendVS.Value, -170);
        EXPECT_EQ(RedOf(ImgPicBox().Point(5, 5)), 67);
        // The file gone: the preview stays as it is.
        fs::remove(test::DataDir() / "PicOffice" / "o.bmp");
        ASSERT_TRUE(Press(ImgLabel::Refresh));
        EXPECT_EQ(RedOf(ImgPicBox().Point(5, 5)), 67);
        // Hidden panel: the bar changes nothing.
        ImgForm.AsstBlendIt.Visible = false;
        ImgDimLevelChange(-10);
        EXPECT_EQ(Players[1].DimLevel, 170);
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, LogoTextNudgesSizesAndDrops) {
    Picture("PicLogo/l.jpg", 900, 315);
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 6));
        ImgLogoTextChange("Bright Lake");
        ASSERT_TRUE(Click("l.jpg"));
        WindowLabel& logo = ImgForm.LogoLabel;
        logo.Left = 40;
        logo.Top = 30;
        // nudge, left, top afterwards
        struct Case {
            int nudge, left, top;
        } cases[] = {{0, 40, 29}, {0, 40, 28}, {1, 40, 29}, {2, 39, 29}, {3, 40, 29}};
        for (const Case& c : cases) {
            ImgForm.NudgeLabel[0].Left = 99;
            ASSERT_TRUE(Press(ImgLabel::Nudge, c.nudge));
            EXPECT_EQ(logo.Left, c.left);
            EXPECT_EQ(logo.Top, c.top);
            EXPECT_EQ(ImgForm.NudgeLabel[0].Left, 10);
            EXPECT_EQ(ImgForm.NudgeLabel[5].Top, 392);
        }
        logo.AutoSize = false;
        logo.Width = 101;
        logo.Height = 41;
        ASSERT_TRUE(Press(ImgLabel::Nudge, 4));
        EXPECT_EQ(logo.Left, 280 - 50);
        ASSERT_TRUE(Press(ImgLabel::Nudge, 5));
        EXPECT_EQ(logo.Top, 157 - 20);
        // Sizes: the bar's ends.
        ImgLogoSizeChange(0);
        EXPECT_EQ(logo.Font.size, 0);
        ImgLogoSizeChange(-255);
        EXPECT_EQ(logo.Font.size, 255);
        EXPECT_EQ(ImgForm.LogoFontSizeLabel.Caption, "255");
        // Drops: the grabbed point ends under the pointer, scrolled or not.
        ImgLogoGrab(7, 5);
        ImgLogoDropOnPicture(100, 60);
        EXPECT_EQ(logo.Left, 93);
        EXPECT_EQ(logo.Top, 55);
        ImgScrollChange(true, 200);
        ImgLogoDropOnPicture(300, 60);  // the picture's own pixels
        EXPECT_EQ(logo.Left, 293);
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, StampingPrintsTheTextEvenWhenTheLabelIsHidden) {
    Picture("PicLogo/l.bmp", 560, 315, QColor(0, 0, 0));
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 6));
        ImgLogoTextChange("WWW");
        ASSERT_TRUE(Click("l.bmp"));
        ImgForm.LogoLabel.ForeColor = RGB(255, 255, 255);
        ImgLogoSizeChange(-40);
        ImgPrintCheckClick(true);
        EXPECT_FALSE(ImgForm.LogoLabel.Visible);
        EXPECT_EQ(ImgLogoShowsName, 0);
        ImgForm.LogoLabel.Left = 10;
        ImgForm.LogoLabel.Top = 10;
        auto lit = [] {
            int n = 0;
            for (int y = 0; y < 315; y += 2)
                for (int x = 0; x < 560; x += 2) n += ImgPicBox().Point(x, y) != 0;
            return n;
        };
        ASSERT_TRUE(Press(ImgLabel::SaveLogo));
        EXPECT_GT(lit(), 0);
        EXPECT_EQ(SaveNameMode, 1);
        EXPECT_TRUE(ImgForm.SaveFileTextVisible);
        EXPECT_EQ(ImgForm.SaveFileText, "");
        EXPECT_EQ(ImgForm.File1.Pattern, "*.bmp");
        // A second stamp replaces the first: moved far right, nothing stays at the left.
        ImgForm.LogoLabel.Left = 400;
        ASSERT_TRUE(Press(ImgLabel::SaveLogo));
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 300; ++x) ASSERT_EQ(ImgPicBox().Point(x, y), 0) << x << "," << y;
        // Size 0 prints nothing and fails nowhere.
        ImgLogoSizeChange(0);
        ASSERT_TRUE(Press(ImgLabel::SaveLogo));
        EXPECT_EQ(lit(), 0);
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, TheNameBoxTakesLettersDigitsUnderscoreAndHyphen) {
    Picture("PicAsst/a.bmp", 350, 450);
    // keys typed (one character each; \x1b Esc, \b Backspace), box afterwards, help shown
    struct Case {
        const char* keys;
        const char* box;
        std::vector<int> help;
    } cases[] = {
        {"my logo", "mylogo", {47}}, {"a.b", "ab", {47}}, {"x!?", "x", {47, 47}},
        {"2a", "a", {46}},           {"ab\bc", "ac", {}}, {"Logo-2_x", "Logo-2_x", {}},
    };
    Browse([&] {
        Show(2, "a.bmp");
        for (const Case& c : cases) {
            SCOPED_TRACE(c.keys);
            ASSERT_TRUE(Press(ImgLabel::Save));
            AsstHelpShown.clear();
            ImgForm.SaveFileText.clear();
            for (const char* k = c.keys; *k; ++k) ImgSaveKey(*k == '\b' ? 8 : *k, *k);
            EXPECT_EQ(ImgForm.SaveFileText, c.box);
            EXPECT_EQ(AsstHelpShown, c.help);
            ImgSaveKey(27, 0);  // Esc: out of save mode, the preview emptied
            EXPECT_EQ(SaveNameMode, 0);
            EXPECT_FALSE(ImgForm.SaveFileTextVisible);
            EXPECT_EQ(ImgForm.File1.Pattern, "*.jpg;*.bmp");
            ASSERT_TRUE(Click("a.bmp"));
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, EnterWritesTheFramesWindowOnlyForAPlainNameAndTheFirstAnswer) {
    Picture("PicAsst/big.bmp", 800, 600, QColor(0, 0, 255));
    Picture("PicAsst/old.bmp", 10, 10);
    // what is in the box, answer to the overwrite question (-1 none), message (none when
    // empty), written file
    struct Case {
        const char* name;
        int answer;
        const char* message;
        const char* written;
    } cases[] = {
        {"", -1, "Please type a name for the picture.", ""},  // a hidden ".bmp" is refused
        {"2", -1, "", "2.bmp"},                              // a lone digit is a name
        {"../x", -1, "\"../x\" cannot be a file name. Use letters, digits, _ and - only.",
         ""},  // placed by code: not a plain name
        {"o'neil", -1, "", "o'neil.bmp"},
        {"old", 1, "", ""},         // the second answer keeps the file
        {"old", -1, "", ""},        // no answer keeps it
        {"old", 0, "", "old.bmp"},  // the first answer overwrites
    };
    Browse([&] {
        ASSERT_TRUE(Press(ImgLabel::Category, 2));
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.answer));
            ImgForm.File1.Refresh();
            ASSERT_TRUE(Click("big.bmp"));
            ImgScrollChange(true, 100);
            ImgScrollChange(false, 40);
            // A stamp and a dim on the picture go into the file.
            ImgPicBox().SetAutoRedraw(true);
            ImgPicBox().FilledBox(100, 40, 104, 44, RGB(255, 0, 0));
            ImgPicBox().SetAutoRedraw(false);
            ASSERT_TRUE(Press(ImgLabel::Save));
            ImgForm.SaveFileText = c.name;
            UserChoice = 0;  // stale
            SetPlayerWaitScript([&](std::string_view) {
                if (c.answer >= 0) UserChoice = c.answer;
            });
            const auto before = fs::exists(test::DataDir() / "PicAsst" / "old.bmp")
                                    ? fs::last_write_time(test::DataDir() / "PicAsst" / "old.bmp")
                                    : fs::file_time_type{};
            const std::size_t shown = test::ShownMessages().size();
            if (*c.message) test::ExpectMessage();
            ImgSaveKey(13, '\r');
            SetPlayerWaitScript(nullptr);
            if (*c.message) {
                ASSERT_EQ(test::ShownMessages().size(), shown + 1);
                EXPECT_EQ(test::ShownMessages().back().text, c.message);
                EXPECT_TRUE(ImgForm.SaveFileTextVisible);  // the box stays for a better name
                ImgSaveKey(27, 0);
                continue;
            }
            if (!*c.written) {
                if (std::string(c.name) == "old") {
                    EXPECT_EQ(fs::last_write_time(test::DataDir() / "PicAsst" / "old.bmp"), before);
                }
                continue;
            }
            const fs::path file = test::DataDir() / "PicAsst" / c.written;
            QImage shot(QString::fromStdString(file.string()));
            ASSERT_FALSE(shot.isNull());
            EXPECT_EQ(shot.width(), 350);
            EXPECT_EQ(shot.height(), 450);
            const std::string bytes = test::ReadNativeFile(file);
            ASSERT_GT(bytes.size(), 30u);
            EXPECT_EQ(bytes[28], 24);                             // 24 bits a pixel
            EXPECT_EQ(shot.pixelColor(0, 0), QColor(255, 0, 0));  // picture pixel (100, 40)
            EXPECT_EQ(shot.pixelColor(10, 10), QColor(0, 0, 255));
            EXPECT_TRUE(ImgPicBox().GetPicture().Empty());  // the preview is empty afterwards
            for (const auto& e : fs::directory_iterator(test::DataDir() / "PicAsst"))
                EXPECT_NE(e.path().filename().string().front(), '.');  // no temporary left
        }
        ExitImgForm();
    });
}

TEST_F(ImageManagerTest, AFailedWriteIsReportedAndChangesNothing) {
    Picture("PicAsst/a.bmp", 350, 450);
    Browse([&] {
        Show(2, "a.bmp");
        test::ExpectMessage();
        EXPECT_FALSE(SaveVisiblePicture(DataPath + "\\NoSuchFolder\\x.bmp"));
        EXPECT_NE(test::ShownMessages().back().text.find("x.bmp"), std::string::npos);
        EXPECT_FALSE(ImgPicBox().GetPicture().Empty());
        ExitImgForm();
    });
}

}  // namespace
}  // namespace velmora
