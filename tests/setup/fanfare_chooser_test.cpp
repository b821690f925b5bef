// The studio fanfare chooser as the player meets it: the window shown modally over the game,
// every row of its file list taking a click through the window's own input, "Use This File"
// keeping the clicked file, and the info label standing whole above the list; and renders of
// the window (build/renders/fanfare_chooser*.png, to look at).
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QScopeGuard>
#include <QTimer>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/registers.h"
#include "gfx/music_chooser.h"
#include "gfx/music_chooser_opener.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "setup/fanfare_chooser.h"
#include "support/held_close.h"
#include "support/held_key.h"
#include "support/mouse_clicks.h"
#include "support/shipped_data.h"
#include "support/silent_wav.h"
#include "support/test_support.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

constexpr int kFanfares = 10;

std::string FanfareName(int n) {
    char name[32];
    std::snprintf(name, sizeof name, "qvr_fanfare%02d.wav", n);
    return name;
}

// The middle of a widget, in its window's pixels.
QPoint Middle(const QWidget* w, const QRect& inside) {
    return w->mapTo(w->window(), inside.center());
}

class FanfareChooser : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(test::UseShippedData());  // the dictionary's words and the skin picture
        UseDataFolder(test::DataDir() / "home" / "player" / "Documents" / "Velmora");
        TargetPlayer = 1;
        UserChoice = MusicForFanfare;
        StorePlayerFanfare(1, "earlier.wav");
    }

    // Shows the chooser modally as in the game (ChooseFanfareMusic) and runs `play` on it once
    // it is up (a window that never opens leaves no timer to run after the case). However `play`
    // ends, the window closes, so the modal loop returns.
    static void ChooseWhileUp(const std::function<void(MusicForm*)>& play) {
        QObject scope;
        QTimer::singleShot(0, &scope, [&] {
            auto* form = qobject_cast<MusicForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            const auto close = qScopeGuard([form] {
                if (form->isVisible()) form->reject();
            });
            play(form);
        });
        ChooseFanfareMusic();
    }

    // A data folder at `folder` holding ten silent fanfares and the skin picture.
    static void UseDataFolder(const fs::path& folder) {
        fs::create_directories(folder / "StudioFanfare");
        fs::copy(test::DataDir() / "PicBG", folder / "PicBG",
                 fs::copy_options::recursive | fs::copy_options::skip_existing);
        for (int n = 1; n <= kFanfares; ++n) {
            std::FILE* f = std::fopen((folder / "StudioFanfare" / FanfareName(n)).c_str(), "wb");
            ASSERT_NE(f, nullptr);
            const std::string wav = test::SilentWav(50);
            std::fwrite(wav.data(), 1, wav.size(), f);
            std::fclose(f);
        }
        DataPath = folder.string();
    }
};

// Regression: the info label lay over the top of the file list and took the clicks of its first
// seven rows (no highlight, nothing chosen), and "Use This File" only listed the folder again.
TEST_F(FanfareChooser, EveryRowTakesAClickAndUseThisFileKeepsItAndCloses) {
    for (const int row : {0, kFanfares - 1}) {
        SCOPED_TRACE(row);
        StorePlayerFanfare(1, "earlier.wav");
        bool looked = false;
        ChooseWhileUp([&](MusicForm* form) {
            QListWidget* list = form->File1;
            ASSERT_EQ(list->count(), kFanfares);
            for (const int clicked : {kFanfares - 1 - row, row}) {  // the other end first
                const QRect place = list->visualItemRect(list->item(clicked));
                test::ClickThroughWindow(form, Middle(list->viewport(), place));
                EXPECT_EQ(list->currentRow(), clicked) << "the row is highlighted";
                EXPECT_EQ(SoundFile, SafeJoin(form->FolderPath(), FanfareName(clicked + 1)))
                    << "and played";
            }
            QLabel* use = form->MusicAction[0];
            ASSERT_TRUE(use->isVisible());
            EXPECT_EQ(use->text(), "Use This File");
            test::ClickThroughWindow(form, Middle(use, use->rect()));
            EXPECT_FALSE(form->isVisible()) << "Use This File closed the window";
            looked = true;
        });
        ASSERT_TRUE(looked);
        EXPECT_EQ(PlayerFanfareFile(1), FanfareName(row + 1));
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "Use This File closed the window";
    }
}

// The info label stands above the file list, its every line shown, whatever the depth of the
// data folder: a deep one makes the window taller rather than the list a sliver.
TEST_F(FanfareChooser, TheLabelStandsWholeAboveTheListAtAnyFolderDepth) {
    struct Case {
        const char* render;
        int extraFolders;  // folders between the usual documents folder and the data folder
    };
    for (const Case& c : {Case{"fanfare_chooser", 0}, Case{"fanfare_chooser_deep", 14}}) {
        SCOPED_TRACE(c.render);
        fs::path folder = DataPath;
        for (int n = 1; n <= c.extraFolders; ++n) folder /= "folder" + std::to_string(n);
        UseDataFolder(folder);
        bool looked = false;
        ShowMusicFormModal = [&](MusicForm& form) {
            looked = true;
            form.show();
            QLabel* label = form.MusicLabel;
            QListWidget* list = form.File1;
            const QRect text = label->geometry();
            const std::string caption = label->text().toStdString();
            EXPECT_NE(caption.find(fs::path(DataPath).filename().string()), std::string::npos);
            EXPECT_EQ(caption.find('\\'), std::string::npos) << "one kind of separator";
            EXPECT_TRUE(label->isVisible());
            EXPECT_FALSE(text.intersects(list->geometry())) << "the label covers no row";
            EXPECT_GE(text.height(), label->heightForWidth(text.width())) << "its lines all show";
            EXPECT_GE(text.top(), 0);
            EXPECT_GE(list->height(), 100) << "the list keeps room for rows";
            // Every row is the list's own under the pointer.
            for (int r = 0; r < list->count(); ++r) {
                const QPoint at = Middle(list->viewport(), list->visualItemRect(list->item(r)));
                if (at.y() >= list->geometry().bottom()) break;  // scrolled out of sight
                EXPECT_EQ(form.childAt(at), list->viewport()) << "row " << r;
            }
            for (const QLabel* button : form.MusicAction)
                EXPECT_LE(button->geometry().bottom(), form.height()) << "inside the window";
            // Shown as after a click, to look at.
            form.MusicAction[0]->show();
            const QImage shot = form.grab().toImage();
            const auto dir = fs::path(VELMORA_BINARY_DIR) / "renders";
            fs::create_directories(dir);
            shot.save(QString::fromStdString((dir / (std::string(c.render) + ".png")).string()));
            form.reject();
        };
        ChooseFanfareMusic();
        EXPECT_TRUE(looked);
    }
}

// Regression: Escape and a close by the window system dropped the file clicked in the window,
// which only its own Close kept; a click makes the file the player's fanfare at once.
TEST_F(FanfareChooser, AClickedFileIsKeptWhicheverWayTheWindowIsLeft) {
    const struct {
        const char* road;
        std::function<void(MusicForm*)> leave;
    } roads[] = {
        {"Close",
         [](MusicForm* form) {
             QLabel* close = form->MusicAction[1];
             test::ClickThroughWindow(form, Middle(close, close->rect()));
         }},
        {"Escape", [](MusicForm* form) { test::TapKey(form, Qt::Key_Escape); }},
        {"the window system's close", [](MusicForm* form) { test::CloseByWindowSystem(form); }},
    };
    for (const auto& road : roads) {
        SCOPED_TRACE(road.road);
        StorePlayerFanfare(1, "earlier.wav");
        bool left = false;
        ChooseWhileUp([&](MusicForm* form) {
            QListWidget* list = form->File1;
            ASSERT_GT(list->count(), 2);
            test::ClickThroughWindow(form,
                                     Middle(list->viewport(), list->visualItemRect(list->item(2))));
            road.leave(form);
            left = !form->isVisible();
        });
        EXPECT_TRUE(left) << "the window was left";
        EXPECT_EQ(PlayerFanfareFile(1), FanfareName(3));
    }
}

TEST_F(FanfareChooser, TheLabelWritesTheFolderAsTheSystemDoesOneFolderALine) {
    std::string lines;
    for (const fs::path& part : fs::path(DataPath) / "StudioFanfare")
        if (part != "/") lines += "\r\n/" + part.string();
    EXPECT_EQ(FanfareLabelCaption(DataPath + "\\StudioFanfare"),
              "Click a file to make it your fanfare. Folder:\r\n" + lines +
                  "\r\n*.mp3 *.mid *.wav *.cda");
}

}  // namespace
}  // namespace velmora
