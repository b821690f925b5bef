// The music file chooser: what its three modes store, its folders and its label buttons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QStyle>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/music_chooser.h"
#include "gfx/sound.h"
#include "platform/audio.h"
#include "platform/paths.h"
#include "core/dictionary_fixture.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"
#include "support/silent_wav.h"
#include "support/test_support.h"

namespace velmora {
namespace {

std::string Native(const std::string& relative) {
    return (test::DataDir() / relative).string();
}

class MusicChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenStandardGameDict(
            {{325, "Close"}, {985, "Default Folder"}, {986, "Use This File"}});
        test::WriteDataFile("Music/theme.wav", test::SilentWav(2000));
        test::WriteDataFile("Music/notes.txt", "not music");
        test::WriteDataFile("StudioFanfare/fanfare.wav", test::SilentWav(2000));
        test::WriteDataFile("SoundFiles/second.wav", test::SilentWav(2000));
        StoreProjectThemeMusic("old.mp3", "/old/folder");
        StoreProjectSecondSound("old2.mp3", "/old/folder2");
    }

    // Opens the chooser as the release display does, in mode 1 or 3.
    std::unique_ptr<MusicForm> OpenForRelease(int mode) {
        UserChoice = mode;
        WorkText.clear();
        auto form = std::make_unique<MusicForm>();
        form->PrepareForRelease(mode);
        return form;
    }
    // Opens the chooser as the options do for a fanfare.
    std::unique_ptr<MusicForm> OpenForFanfare() {
        UserChoice = MusicForFanfare;
        ScratchCyC = Money(kFanfareMarker);
        auto form = std::make_unique<MusicForm>();
        form->PrepareForFanfare();
        return form;
    }
    // How the window closed: -1 while open, else QDialog::Accepted or QDialog::Rejected.
    static std::shared_ptr<int> Closing(MusicForm& form) {
        auto code = std::make_shared<int>(-1);
        QObject::connect(&form, &QDialog::finished, [code](int r) { *code = r; });
        return code;
    }
    // A press and a release on a label button that counts.
    static void Press(MusicForm& form, int index) {
        form.MusicAction_MouseDown(index, 100, 100);
        form.MusicAction_MouseUp(index, 101, 101);
    }
};

TEST_F(MusicChooser, ReleaseOpenerListsTheModesFolderWithThePattern) {
    const struct {
        int mode;
        const char* folder;
        const char* file;
    } cases[] = {{1, "Music", "theme.wav"},
                 {2, "StudioFanfare", "fanfare.wav"},
                 {3, "SoundFiles", "second.wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        auto form = OpenForRelease(c.mode);
        EXPECT_EQ(form->FolderPath(), Native(c.folder));
        EXPECT_EQ(form->FileNames(), std::vector<std::string>{c.file});
        EXPECT_EQ(form->Drive1->currentIndex(), 1);  // the data folder's place
        EXPECT_TRUE(form->MusicAction[1]->isHidden());
        EXPECT_EQ(form->MusicAction[0]->text(), "Default Folder");
        EXPECT_EQ(form->MusicAction[2]->text(), "Close");
    }
}

TEST_F(MusicChooser, CaptionsComeFromTheDictionaryAndLabelsTakeTheTextColour) {
    CurGame.TextColor = 0x0080FF;  // orange as 0x00BBGGRR
    auto form = OpenForRelease(MusicForTheme);
    EXPECT_EQ(form->MusicAction[1]->text().toStdString(), TrimBlanks(GetDictText(986)));
    EXPECT_EQ(form->MusicAction[2]->text().toStdString(), TrimBlanks(GetDictText(325)));
    for (const QLabel* label : form->MusicAction)
        EXPECT_EQ(label->styleSheet(), "color: #ff8000;");
    EXPECT_EQ(form->MusicLabel->styleSheet(), "color: #ff8000;");
}

TEST_F(MusicChooser, ThemeMusicIsPreviewedAtTheClickAndStoredOnlyWhenConfirmed) {
    auto form = OpenForRelease(MusicForTheme);
    auto closed = Closing(*form);
    form->File1_Click("theme.wav");
    EXPECT_EQ(SoundFile, Native("Music") + "\\theme.wav");
    EXPECT_TRUE(Media.IsPlaying());
    EXPECT_FALSE(form->MusicAction[1]->isHidden());
    // Fixed: the click used to store the file name at once.
    EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");

    Press(*form, 1);
    EXPECT_EQ(*closed, QDialog::Accepted);
    EXPECT_EQ(ProjectThemeMusicFile(), "theme.wav");
    EXPECT_EQ(ProjectThemeMusicFolder(), Native("Music"));
    EXPECT_EQ(SoundStopped, -1);
    EXPECT_FALSE(Media.IsPlaying());
    EXPECT_EQ(ProjectSecondSoundFile(), "old2.mp3");
}

TEST_F(MusicChooser, CancelAfterAClickKeepsTheProjectAsItWas) {
    // Fixed: cancelling after a click in mode 1 used to keep the clicked file.
    for (int mode : {int(MusicForTheme), int(MusicForSecondSound)}) {
        SCOPED_TRACE(mode);
        auto form = OpenForRelease(mode);
        auto closed = Closing(*form);
        WorkText = "something";
        form->File1_Click(form->FileNames().at(0));
        Press(*form, 2);
        EXPECT_EQ(*closed, QDialog::Rejected);
        EXPECT_EQ(WorkText, "");
        EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");
        EXPECT_EQ(ProjectThemeMusicFolder(), "/old/folder");
        EXPECT_EQ(ProjectSecondSoundFile(), "old2.mp3");
        EXPECT_EQ(SoundStopped, -1);
    }
}

TEST_F(MusicChooser, SecondSoundIsStoredWhenConfirmed) {
    auto form = OpenForRelease(MusicForSecondSound);
    form->File1_Click("second.wav");
    EXPECT_EQ(ProjectSecondSoundFile(), "old2.mp3");
    Press(*form, 1);
    EXPECT_EQ(ProjectSecondSoundFile(), "second.wav");
    EXPECT_EQ(ProjectSecondSoundFolder(), Native("SoundFiles"));
    EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");
}

TEST_F(MusicChooser, ConfirmWithoutAClickStoresNothing) {
    auto form = OpenForRelease(MusicForTheme);
    auto closed = Closing(*form);
    Press(*form, 1);
    EXPECT_EQ(*closed, QDialog::Accepted);
    EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");
}

TEST_F(MusicChooser, FanfareGoesToTheChosenPlayerAndLeavesTheProjectMusicAlone) {
    SetPlayerNumbers(0, 4);
    StorePlayerFanfare(4, "earlier.wav");
    auto form = OpenForFanfare();
    EXPECT_FALSE(form->MusicAction[1]->isHidden());  // shown at once for a fanfare
    EXPECT_TRUE(form->MusicAction[0]->isHidden());
    EXPECT_TRUE(form->MusicAction[2]->isHidden());
    EXPECT_TRUE(form->Drive1->isHidden());
    EXPECT_TRUE(form->Dir1->isHidden());
    EXPECT_EQ(form->FolderPath(), Native("StudioFanfare"));
    form->File1_Click("fanfare.wav");
    EXPECT_EQ(PlayerFanfareFile(4), "fanfare.wav") << "a click stores the fanfare at once";
    StorePlayerFanfare(4, "earlier.wav");
    Press(*form, 1);
    EXPECT_EQ(PlayerFanfareFile(4), "fanfare.wav");
    EXPECT_EQ(TargetPlayer, 4);
    // Fixed: confirming a fanfare used to empty the current project's theme music.
    EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");
    EXPECT_EQ(ProjectThemeMusicFolder(), "/old/folder");
}

TEST_F(MusicChooser, FanfarePlayerFallsBackFromTargetToCurrentToOptionsToOne) {
    const struct {
        int target, current, options, chosen;
    } cases[] = {
        // target | current | options | chosen
        {3, 5, 6, 3},
        {0, 5, 6, 5},
        {0, 0, 6, 6},
        {0, 0, 0, 1},
    };
    for (const auto& c : cases) {
        TargetPlayer = c.target;
        SetPlayerNumbers(c.current, c.options);
        EXPECT_EQ(ChooseFanfarePlayer(), c.chosen);
        EXPECT_EQ(TargetPlayer, c.chosen);
    }
}

TEST_F(MusicChooser, APathTooLongToKeepShowsHelpAndIsNeitherPlayedNorStored) {
    const std::string deep = "Music/" + std::string(200, 'a') + "/" + std::string(150, 'b');
    test::WriteDataFile(deep + "/far.wav", test::SilentWav(100));
    const std::string longName(51, 'n');
    test::WriteDataFile("Music/" + longName + ".wav", test::SilentWav(100));

    auto form = OpenForRelease(MusicForTheme);
    form->File1_Click("theme.wav");  // a good file first: a refused click must not confirm it
    const std::size_t commands = MediaCommandLog().size();
    std::vector<int> help;
    Hooks.ShowAsstHelp = [&help](int n) { help.push_back(n); };
    ASSERT_TRUE(form->SetFolder(Native(deep)));
    form->File1_Click("far.wav");  // full path longer than the folder field
    ASSERT_TRUE(form->SetFolder(Native("Music")));
    form->File1_Click(longName + ".wav");  // name longer than the field
    EXPECT_EQ(help, (std::vector<int>{kHelpMusicPathTooLong, kHelpMusicPathTooLong}));
    EXPECT_EQ(MediaCommandLog().size(), commands);  // nothing more was played
    Press(*form, 1);
    EXPECT_EQ(ProjectThemeMusicFile(), "old.mp3");
    EXPECT_EQ(ProjectThemeMusicFolder(), "/old/folder");
}

// The fanfare marker in ScratchCyC sends the folder list back to the fanfare folder instead.
TEST_F(MusicChooser, TheDefaultFolderButtonOpensTheMusicFolderOrWithTheMarkerTheFanfares) {
    const struct {
        bool marker;
        const char* folder;
    } cases[] = {{false, "Music"}, {true, "StudioFanfare"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        ScratchCyC = c.marker ? Money(kFanfareMarker) : Money();
        auto form = OpenForRelease(MusicForSecondSound);
        auto closed = Closing(*form);
        ASSERT_EQ(form->FolderPath(), Native("SoundFiles"));
        Press(*form, 0);
        EXPECT_EQ(form->FolderPath(), Native(c.folder));
        EXPECT_EQ(*closed, -1);  // the window stays open
    }
}

// Regression: the fanfare window's first button reads "Use This File" but only listed the
// fanfare folder again; the choice was kept only by Close.
TEST_F(MusicChooser, BothFanfareButtonsKeepTheClickedFileAndClose) {
    for (const int button : {0, 1}) {
        SCOPED_TRACE(button);
        StorePlayerFanfare(1, "earlier.wav");
        auto form = OpenForFanfare();
        auto closed = Closing(*form);
        form->File1_Click("fanfare.wav");
        EXPECT_EQ(form->MusicAction[0]->text(), "Use This File");
        EXPECT_EQ(form->MusicAction[1]->text(), "Close");
        Press(*form, button);
        EXPECT_EQ(*closed, QDialog::Accepted);
        EXPECT_EQ(PlayerFanfareFile(1), "fanfare.wav");
    }
}

TEST_F(MusicChooser, DriveListOffersHomeDataFolderAndRoot) {
    auto form = OpenForRelease(MusicForTheme);
    ASSERT_EQ(form->Roots().size(), 3u);
    form->Drive1_Change(2);
    EXPECT_EQ(form->FolderPath(), "/");
    EXPECT_EQ(form->Drive1->currentIndex(), 2);
    EXPECT_GT(form->Dir1->count(), 1);  // the root's own folders, not the data folder's
    form->Drive1_Change(1);
    EXPECT_EQ(form->FolderPath(), test::DataDir().string());
    EXPECT_EQ(form->Drive1->currentIndex(), 1);

    // An unreadable place leaves both lists where they were.
    const auto moved = test::DataDir().string() + "-away";
    std::filesystem::rename(test::DataDir(), moved);
    test::ExpectMessage();
    form->Drive1_Change(1);
    std::filesystem::rename(moved, test::DataDir());
    ASSERT_EQ(test::ShownMessages().size(), 1u);
    EXPECT_EQ(test::ShownMessages()[0].text, "Drive is unavailable.");
    EXPECT_EQ(test::ShownMessages()[0].icon(), MbInformation);
    EXPECT_EQ(form->FolderPath(), test::DataDir().string());
}

// A folder path wider than the folder list or the drive box ran out of sight at its edge with
// no mark: each is cut with the mark, whole within its place, the path as its tip; the folder
// keeps the path's end, the drive box a place's start
// (build/renders/music_chooser_long_folder.png).
TEST_F(MusicChooser, ALongFolderPathIsCutWithTheMarkAndWholeInItsTip) {
    const std::string deep =
        (test::DataDir() / "A Folder Of Theme Music With A Long Name" / "And Another Below It")
            .string();
    std::filesystem::create_directories(deep);
    DataPath = deep;  // the drive box names the data folder
    auto form = std::make_unique<MusicForm>();
    form->show();
    ASSERT_TRUE(form->SetFolder(deep));
    const QChar mark(0x2026);

    QListWidgetItem* folder = form->Dir1->item(0);
    const int margin =
        form->Dir1->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, form->Dir1) + 1;
    // The folder keeps its path's end, the folder's own name, after the mark.
    EXPECT_TRUE(folder->text().startsWith(mark) &&
                QString::fromStdString(deep).endsWith(folder->text().mid(1)))
        << folder->text().toStdString();
    EXPECT_LE(QFontMetrics(folder->font()).horizontalAdvance(folder->text()) + 2 * margin,
              form->Dir1->viewport()->width());
    EXPECT_EQ(folder->toolTip().toStdString(), deep);
    EXPECT_EQ(form->Dir1->item(1)->text(), "..");  // a short row stays whole

    const QString place = form->Drive1->itemText(1);
    EXPECT_TRUE(place.startsWith("Data folder (") && place.endsWith(mark)) << place.toStdString();
    EXPECT_LT(QFontMetrics(form->Drive1->font()).horizontalAdvance(place),
              form->Drive1->width() - form->Drive1->height());  // clear of the drop arrow
    EXPECT_EQ(form->Drive1->itemData(1, Qt::ToolTipRole).toString().toStdString(),
              "Data folder (" + deep + ")");
    EXPECT_EQ(form->Drive1->itemText(2), "/");

    const std::filesystem::path renders = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(renders);
    EXPECT_TRUE(form->grab().save(
        QString::fromStdString((renders / "music_chooser_long_folder.png").string())));
}

TEST_F(MusicChooser, ALabelButtonCountsOnlyAReleaseRightOfAndJustBelowThePress) {
    const struct {
        int dx, dy;
        bool counts;
    } cases[] = {
        // release minus press: x | y | counts
        {0, 0, true},   {137, 21, true}, {138, 0, false},
        {-1, 0, false}, {0, 22, false},  {0, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dx << "," << c.dy);
        auto form = OpenForRelease(MusicForTheme);
        auto closed = Closing(*form);
        QLabel* cancel = form->MusicAction[2];
        const QPoint home = cancel->pos();
        form->MusicAction_MouseDown(2, 500, 300);
        EXPECT_EQ(cancel->pos(), home + QPoint(3, 3));
        form->MusicAction_MouseUp(2, 500 + c.dx, 300 + c.dy);
        EXPECT_EQ(cancel->pos(), home);
        EXPECT_EQ(*closed == QDialog::Rejected, c.counts);
    }
}

// Regression: an arrow pressed while the button was still held on a file row moved nothing,
// taken for the window's own move of the highlight, and the release then chose the pressed
// row; only the next arrow moved. An arrow moves the highlight at once, with the button held
// or after the click, and previews the file it lands on; the release keeps the key's row.
TEST_F(MusicChooser, AnArrowOnAFileRowMovesTheHighlightWithTheButtonHeldOrUp) {
    for (const char* name : {"a.wav", "b.wav", "c.wav"})
        test::WriteDataFile(std::string("Music/") + name, test::SilentWav(2000));
    auto form = OpenForRelease(MusicForTheme);
    form->show();
    QApplication::setActiveWindow(form.get());
    QCoreApplication::processEvents();
    RowListWidget* files = form->File1;
    ASSERT_EQ(form->FileNames(),
              (std::vector<std::string>{"a.wav", "b.wav", "c.wav", "theme.wav"}));
    // row pressed, the arrow, pressed while the button is held (else after the click), the row
    // highlighted after it
    const struct {
        int row;
        int key;
        bool held;
        int after;
    } cases[] = {
        {1, Qt::Key_Down, true, 2},  {1, Qt::Key_Up, true, 0},  {3, Qt::Key_Up, true, 2},
        {1, Qt::Key_Down, false, 2}, {1, Qt::Key_Up, false, 0}, {0, Qt::Key_Down, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.row << " " << c.key << (c.held ? " held" : ""));
        const QPoint at = files->visualItemRect(files->item(c.row)).center();
        const auto arrow = [&] { test::TapKey(files, c.key); };
        test::ClickThroughWindow(files->viewport(), at, c.held ? arrow : std::function<void()>());
        ASSERT_EQ(QApplication::focusWidget(), files);
        if (!c.held) {
            ASSERT_EQ(files->HighlightedRow(), c.row);
            arrow();
        }
        EXPECT_EQ(files->HighlightedRow(), c.after);
        EXPECT_EQ(SoundFile, Native("Music") + "\\" + form->FileNames()[c.after]);
        // The next arrow goes on from there.
        test::TapKey(files, c.key);
        const int next = c.after + (c.key == Qt::Key_Down ? 1 : -1);
        EXPECT_EQ(files->HighlightedRow(), std::clamp(next, 0, 3));
    }
}

TEST_F(MusicChooser, MouseEventsOnTheLabelsReachTheButtons) {
    auto form = OpenForRelease(MusicForTheme);
    auto closed = Closing(*form);
    QLabel* cancel = form->MusicAction[2];
    const QPointF local(5, 5);
    QMouseEvent press(QEvent::MouseButtonPress, local, cancel->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cancel, &press);
    const QPointF globalRelease = cancel->mapToGlobal(local);  // the label has moved 3 pixels
    QMouseEvent release(QEvent::MouseButtonRelease, local, globalRelease, Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(cancel, &release);
    EXPECT_EQ(*closed, QDialog::Rejected);  // 3 pixels right and down still counts
}

}  // namespace
}  // namespace velmora
