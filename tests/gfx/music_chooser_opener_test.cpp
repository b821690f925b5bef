// Opening the music chooser for the release display: the folder of each purpose, a purpose
// outside the three keeping the folder, the label buttons under the file list, the list
// colours, the skin picture, the assistant hidden; and a render of the window
// (build/renders/music_chooser.png, to look at).
#include <gtest/gtest.h>

#include <QColor>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>

#include <filesystem>
#include <string>
#include <vector>

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/music_chooser.h"
#include "gfx/music_chooser_opener.h"
#include "platform/paths.h"
#include "gfx/picture_box_widget.h"
#include "core/dictionary_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

struct Seen {
    std::string folder;
    std::vector<std::string> files;
    QRect list;
    std::vector<QRect> buttons;
    std::vector<std::string> captions;
    QColor listBack, listText;
    // Starts as true, so the check for a hidden confirm button passes only if the real state was
    // recorded.
    bool confirmShown = true;
};

class MusicChooserOpener : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenStandardGameDict(
            {{325, "Close"}, {985, "Default Folder"}, {986, "Use This File"}});
        test::WriteDataFile("Music/theme.mp3", "x");
        // Lies beside theme.mp3 so that the exact file list expected for the Music folder shows it
        // filtered out.
        test::WriteDataFile("Music/notes.txt", "not music");
        test::WriteDataFile("SoundFiles/intro.wav", "x");
        test::WriteDataFile("StudioFanfare/fanfare.mid", "x");
        FrameLightColor = 0x42CFCB;  // RGB(203, 207, 66)
        Hooks.HideAssistantWindow = [this] { ++hidden; };
        // Takes the place of the modal show: no event loop runs. It records the window as the
        // opener left it, then rejects it, so each call adds one entry to `seen`.
        ShowMusicFormModal = [this](MusicForm& form) {
            Seen s;
            s.folder = form.FolderPath();
            s.files = form.FileNames();
            s.list = form.File1->geometry();
            for (QLabel* label : form.MusicAction) {
                s.buttons.push_back(label->geometry());
                s.captions.push_back(label->text().toStdString());
            }
            s.listBack = form.File1->palette().color(QPalette::Base);
            s.listText = form.File1->palette().color(QPalette::Text);
            // isHidden reports the label's own state; isVisible would also be false merely because
            // the window is not on screen.
            s.confirmShown = !form.MusicAction[1]->isHidden();
            seen.push_back(s);
            // Comes after the state is recorded, so showing the first button for the picture
            // cannot change what the tests check.
            if (render) {
                form.MusicAction[0]->show();
                const QImage shot = form.grab().toImage();
                const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
                std::filesystem::create_directories(dir);
                shot.save(QString::fromStdString((dir / "music_chooser.png").string()));
            }
            form.reject();
        };
    }
    int hidden = 0;
    bool render = false;
    std::vector<Seen> seen;
};

TEST_F(MusicChooserOpener, EachPurposeOpensItsFolderAndAnyOtherKeepsTheLast) {
    // UserChoice; folder shown
    const std::pair<int, const char*> cases[] = {
        {1, "Music"},         {3, "SoundFiles"},    {0, "SoundFiles"},
        {2, "StudioFanfare"}, {7, "StudioFanfare"},
    };
    // The order of the rows matters, since the folder must last from one opening to the next: 0
    // follows 3 and keeps SoundFiles, 7 follows 2 and keeps StudioFanfare.
    for (const auto& [choice, folder] : cases) {
        SCOPED_TRACE(choice);
        UserChoice = choice;
        OpenMusicChooser();
        ASSERT_FALSE(seen.empty());
        EXPECT_EQ(seen.back().folder, (test::DataDir() / folder).string());
    }
    // The first entry belongs to choice 1, the Music folder.
    EXPECT_EQ(seen[0].files, std::vector<std::string>{"theme.mp3"});
    // One hiding for each of the five openings, including those with a purpose outside the three.
    EXPECT_EQ(hidden, 5);
}

TEST_F(MusicChooserOpener, TheWindowsLooks) {
    UserChoice = 1;
    render = true;
    OpenMusicChooser();
    ASSERT_EQ(seen.size(), 1u);
    const Seen& s = seen[0];
    // The buttons stack 10 pixels below the list, each 25 high with a gap of 10, hence the step of
    // 35: a list ending at 200 puts them at 210, 245 and 280. The hidden confirm button keeps its
    // place in the stack.
    int top = s.list.y() + s.list.height() + 10;
    for (const QRect& b : s.buttons) {
        EXPECT_EQ(b.x(), s.list.x());
        EXPECT_EQ(b.width(), s.list.width());
        EXPECT_EQ(b.height(), 25);
        EXPECT_EQ(b.y(), top);
        top += 35;
    }
    EXPECT_EQ(s.captions.size(), 3u);
    EXPECT_FALSE(s.confirmShown);
    EXPECT_EQ(s.listBack, QColor(Qt::black));
    EXPECT_EQ(s.listText, QtColour(FrameLightColor));
}

TEST_F(MusicChooserOpener, ASkinNameThatIsNoPlainFileNameLoadsNothing) {
    CurGame.SkinBGFile = "../skin.bmp";
    UserChoice = 1;
    OpenMusicChooser();  // no error, no message: the window stays black
    // One entry shows that the refused skin name did not stop the window from opening.
    EXPECT_EQ(seen.size(), 1u);
    EXPECT_TRUE(test::ShownMessages().empty());
}

}  // namespace
}  // namespace velmora
