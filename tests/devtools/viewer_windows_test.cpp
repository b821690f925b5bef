// The two inspector windows: the developer keys that open them, their controls and clicks, the
// closing with the game's files, and offscreen renders to look at (build/renders).
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTimer>

#include <cstring>
#include <filesystem>

#include "../data/data_image.h"
#include "app/viewer_keys.h"
#include "app/key_commands.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "core/talent_tables.h"
#include "devtools/viewer_openers.h"
#include "devtools/project_viewer_window.h"
#include "devtools/talent_viewer_window.h"
#include "viewer_fixture.h"
#include "platform/paths.h"
#include "setup/game_files.h"

namespace velmora {
namespace {

// Makes the folder on first use; an existing one is no error.
std::string RenderPath(const std::string& name) {
    const auto dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    return (dir / name).string();
}

// A full project with its own title and slot number, so two records or buffers can be told apart.
ProjectRec Listed(const std::string& title, int slot) {
    ProjectRec p = test::FullProject();
    p.Title = title;
    p.ProjectIdx = slot;
    return p;
}

struct InspectorWindows : test::InspectorGame {
    void SetUp() override {
        InspectorGame::SetUp();
        // Studio 2 owns records 31-60, so these are its slots 1 and 3, with an empty slot between
        // them.
        PutProject(31, Listed("Night Harbor", 1));
        PutProject(33, Listed("Deep Water", 3));
        TalentRec t = test::NamedTalent("Ann", "", "Rivers");
        t.Active = Flag::True;
        t.Age = 30;
        t.Category = 1;
        t.Biography = "Born by the sea.";
        // All 600 records are alike, so a filter lists either every talent or none.
        for (int id = 1; id <= 600; ++id) PutTalent(id, t);
        for (int id = 1; id <= 600; ++id) TalentMarks.Mark[id] = 30;
    }
    // A closed window is deleted later, through a posted event. Sending those events here keeps a
    // window from outliving its test.
    void TearDown() override {
        CloseProjectInspector();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The game's project buffers and file, to prove a click changed none of them.
    struct Snapshot {
        ProjectRec cur, copy;
        std::string file;
    };
    Snapshot Take() { return {CurProject, ProjectCopy, ProjectFileBytes()}; }
    // The buffers are compared byte by byte and the file as a whole, so a change to any field
    // shows.
    void ExpectUnchanged(const Snapshot& s) {
        EXPECT_EQ(std::memcmp(&CurProject, &s.cur, sizeof s.cur), 0);
        EXPECT_EQ(std::memcmp(&ProjectCopy, &s.copy, sizeof s.copy), 0);
        EXPECT_EQ(ProjectFileBytes(), s.file);
    }
};

TEST_F(InspectorWindows, DeveloperKeysOpenTheInspectors) {
    InstallInspectorKeys(nullptr);
    // Without the setting F6 and F7 do nothing.
    HandleMainKeys(KeyF7);
    HandleMainKeys(KeyF6);
    EXPECT_EQ(DebugFormInstance(), nullptr);
    EXPECT_TRUE(test::ShownMessages().empty());

    // The file is written after the keys were installed and still takes effect, so the setting is
    // read when a key is pressed.
    test::WriteDataFile("MstFiles/developer.ini", "DeveloperMode=1\r\n");
    // game running, key, message shown
    struct Case {
        // The last case sets the flag to 1, and F6 still answers with the message. It opens
        // further down, where the flag is Flag::True.
        int running, key;
        bool message;
    } cases[] = {{0, KeyF6, true}, {0, KeyF7, true}, {1, KeyF6, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        CurGame.GameRunning = c.running;
        if (c.message) test::ExpectMessage(AnsOk);
        HandleMainKeys(c.key);
        EXPECT_EQ(test::ShownMessages().back().text, "Must be playing a game.");
        EXPECT_EQ(DebugFormInstance(), nullptr);
    }

    CurGame.GameRunning = Flag::True;
    HandleMainKeys(KeyF7);
    DebugForm* form = DebugFormInstance();
    ASSERT_NE(form, nullptr);
    EXPECT_TRUE(form->isVisible());
    // Not modal and without a parent, so the game stays playable beside it.
    EXPECT_FALSE(form->isModal());
    EXPECT_EQ(form->parentWidget(), nullptr);
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    HandleMainKeys(KeyF7);  // one instance at a time
    EXPECT_EQ(DebugFormInstance(), form);

    // F6: modal, owned by the main window, the assistant hidden first.
    QWidget owner;
    InstallInspectorKeys(&owner);
    bool seen = false;
    // F6 does not return until its modal window closes. The timer is therefore set first: it fires
    // inside that window's event loop, makes its checks and closes the window, which lets the key
    // call return. Without the closing click the test would hang.
    QTimer::singleShot(0, &owner, [&] {
        talDebug* tal = TalDebugInstance();
        ASSERT_NE(tal, nullptr);
        seen = true;
        EXPECT_TRUE(tal->isModal());
        EXPECT_EQ(tal->parentWidget(), &owner);
        EXPECT_EQ(tal->windowTitle().toStdString(), "600 Available Talent");
        tal->Command1Click();
    });
    HandleMainKeys(KeyF6);
    // The flag is set inside the timer call after the window was found, so this fails if the
    // checks there were never reached.
    EXPECT_TRUE(seen);
    EXPECT_EQ(TalDebugInstance(), nullptr);
}

TEST_F(InspectorWindows, ProjectInspectorLoadsAndAnswersClicks) {
    // Both buffers and UserChoice get values that loading a listed record would not produce, so
    // any overwriting shows in the later checks.
    CurProject = Listed("Current", 4);
    ProjectCopy = Listed("Copy", 5);
    UserChoice = -100;
    const Snapshot before = Take();
    DebugForm form;
    EXPECT_EQ(form.windowTitle().toStdString(),
              "Debug Only - Project Records By Studio - You CAN Play The Game While Using This "
              "Form");
    for (int n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(form.PlayerNum(n)->text().toStdString(),
                  "Studio " + std::to_string(n) + " (" + std::to_string(n) + ")");
        // All ten names are shown, but just the six studios in the game can be chosen.
        EXPECT_EQ(form.PlayerNum(n)->isEnabled(), n <= 6);
    }
    for (int k = 0; k < 3; ++k) EXPECT_TRUE(form.InfoLabel(k)->text().isEmpty());
    EXPECT_TRUE(form.Command2()->isHidden());

    form.PlayerNumClick(2);
    ExpectUnchanged(before);
    ASSERT_EQ(form.List1()->count(), 30);
    // Row 2 is slot 3, since rows count from 0, and its record number is 30 + 3 = 033. The title
    // keeps its blank padding.
    EXPECT_EQ(form.List1()->item(2)->text().toStdString(),
              "03| 03| 033|  Deep Water" + std::string(40, ' '));
    EXPECT_EQ(form.InfoLabel(0)->text().toStdString(), "Player Number 2");
    EXPECT_EQ(form.InfoLabel(2)->text().toStdString(), "Human Player = False");
    for (int row = 0; row < 30; ++row) {
        form.List1Click(row);
        ExpectUnchanged(before);
        // Rows 0 and 2 hold the two stored projects and list 88 lines; an empty slot lists 6.
        EXPECT_EQ(form.List2()->count(), row == 0 || row == 2 ? 88 : 6) << row;
    }
    // The empty slot listed last keeps the button, which shows that record's storyline.
    EXPECT_TRUE(form.Command2()->isVisibleTo(&form));
    // Goes back to a filled slot, since the last row clicked was an empty one with a blank
    // storyline.
    form.List1Click(2);
    test::ExpectMessage(AnsOk);
    form.Command2Click();
    EXPECT_EQ(TrimBlanks(test::ShownMessages().back().text), "A harbour town keeps a secret.");
    EXPECT_EQ(test::ShownMessages().back().title, AppTitle);

    const int designed = form.height();
    // The button works as a switch: the first click shrinks the form to 50 and changes its own
    // text, and the second brings back 600.
    form.DHideClick();
    EXPECT_EQ(form.height(), 50);
    EXPECT_EQ(form.DHide()->text().toStdString(), "Show");
    form.DHideClick();
    EXPECT_EQ(form.height(), 600);
    EXPECT_EQ(form.DHide()->text().toStdString(), "Hide");
    EXPECT_GT(designed, 133);

    // Choosing another studio drops the record on show, so its lines and the storyline button go
    // too.
    form.PlayerNumClick(1);
    EXPECT_TRUE(form.Command2()->isHidden());
    EXPECT_EQ(form.List2()->count(), 0);
    ExpectUnchanged(before);
    EXPECT_EQ(UserChoice, -100);
}

// The window could outlive the game and read a closed file: it closes with the game's files.
TEST_F(InspectorWindows, ProjectInspectorClosesWithTheGameFilesAndOnExit) {
    OpenProjectInspector();
    ASSERT_NE(DebugFormInstance(), nullptr);
    ResetToNoGame();  // back to the main menu: the game's files close
    EXPECT_EQ(DebugFormInstance(), nullptr);

    // The reset closed the project file, so it must be opened again before a new inspector can
    // read it.
    CurGame.GameRunning = Flag::True;  // the next game
    OpenProjectFile();
    OpenProjectInspector();
    DebugForm* form = DebugFormInstance();
    ASSERT_NE(form, nullptr);
    form->PlayerNumClick(1);
    form->Command1Click();
    // The closed form can still be asked here because its deletion is pending, although it no
    // longer counts as the open instance. The events sent below delete it, so the pointer must not
    // be used after them.
    EXPECT_EQ(form->List1()->count(), 0);
    EXPECT_EQ(DebugFormInstance(), nullptr);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    OpenProjectInspector();  // a new instance, loaded afresh
    ASSERT_NE(DebugFormInstance(), nullptr);
    EXPECT_EQ(DebugFormInstance()->List1()->count(), 0);
}

TEST_F(InspectorWindows, TalentInspectorControls) {
    talDebug form(nullptr);
    EXPECT_EQ(form.windowTitle().toStdString(), "600 Available Talent");
    EXPECT_EQ(form.Header().toStdString(), "Middle Name  First Name   Last Name      Age");
    EXPECT_EQ(form.List1()->count(), 600);
    EXPECT_FALSE(form.LimitBack().Visible());
    EXPECT_TRUE(form.Command2()->isHidden());

    form.SortByClick(4);
    EXPECT_EQ(form.Header().toStdString(), "Age First Name   Middle Name  Last Name");
    form.LimitOptClick(1);
    EXPECT_TRUE(form.LimitBack().Visible());
    EXPECT_EQ(form.List1()->count(), 600);  // every talent is 30 with one star everywhere

    // A scroll bar changes its label and the state, not the list.
    form.AgeScroll(0)->setValue(-45);
    EXPECT_EQ(form.AgeLabel(0)->text().toStdString(), "45");
    EXPECT_EQ(form.State().DebugStartAge, 45);
    EXPECT_EQ(form.List1()->count(), 600);
    // This button reloads the list with the new start age. Nobody is 45, so none remain until the
    // age is set back to 30.
    form.Command4Click();
    EXPECT_EQ(form.windowTitle().toStdString(), "0 Available Talent");
    form.AgeScroll(0)->setValue(-30);
    form.Command4Click();

    // Stars: a hit lights the row up to the star; yellow shows where stars were lit.
    auto yellowInRow = [&form](int row) {
        int n = 0;
        const StarBox first = StarCell(row, 1), last = StarCell(row, 5);
        for (int y = first.top; y <= first.bottom; ++y)
            for (int x = first.left; x <= last.right + 10; ++x)
                if (const Colour c = form.LimitBack().Point(x, y);
                    RedOf(c) > 200 && GreenOf(c) > 200 && BlueOf(c) < 80)
                    ++n;
        return n;
    };
    // The minimum starts at one star, so a row already shows some yellow. This is the base for the
    // comparison after the click.
    const int oneStar = yellowInRow(2);
    EXPECT_GT(oneStar, 0);
    // Mouse positions come as fractions; 184.4 and 25.4 fall in the cell of star 3 on row 2, which
    // is StarMin[1].
    form.LimitBackMouseUp(184.4, 25.4);
    EXPECT_EQ(form.State().StarMin[1], 3);
    EXPECT_GT(yellowInRow(2), oneStar);
    EXPECT_EQ(form.List1()->count(), 0);  // no comedy of 41 or more
    form.LimitBackMouseUp(10, 25);        // on a label: nothing
    EXPECT_EQ(form.State().StarMin[1], 3);
    // Turning the limits off also refills the list, which the three-star minimum had emptied. The
    // click on row 0 below needs that.
    form.LimitOptClick(0);
    EXPECT_FALSE(form.LimitBack().Visible());

    form.List1Click(0);
    EXPECT_EQ(form.List2()->count(), 155);
    EXPECT_TRUE(form.Command2()->isVisibleTo(&form));
    form.List2Click(16);
    form.List1Click(1);
    EXPECT_EQ(form.List2()->currentRow(), 16);
    test::ExpectMessage(AnsOk);
    form.Command2Click();
    EXPECT_EQ(test::ShownMessages().back().text, "Born by the sea.");
    test::ExpectMessage(AnsOk);
    form.Command3Click();
    // Compares the first 65 characters: a sentence of 60, two line ends and the first letter of
    // the next paragraph.
    EXPECT_EQ(test::ShownMessages().back().text.substr(0, 65),
              "Select a Database (Actors, Actresses, Producers, Directors).\r\n\r\nS");
    test::ExpectMessage(AnsOk);
    // Both stored projects name the same people, but no talent ids are set in them. The check goes
    // by id, so it finds no repeat.
    form.Command5Click();
    EXPECT_EQ(test::ShownMessages().back().text, "No duplicate work schedules.");

    form.TalHideClick();
    EXPECT_EQ(form.height(), 50);
    EXPECT_EQ(form.TalHide()->text().toStdString(), "Show");
    form.TalHideClick();
    EXPECT_EQ(form.height(), 700);
    EXPECT_EQ(form.TalHide()->text().toStdString(), "Hide");
    form.DbTypeClick(2);
    EXPECT_EQ(form.List2()->count(), 0);
}

TEST_F(InspectorWindows, Renders) {
    // The shipped dictionary and skin picture, so the renders show the game's own words.
    CloseFile(CurGame.GameDictFileNo);
    // The fixture has already set up a small dictionary, so the copy must be allowed to replace
    // it.
    std::filesystem::copy_file(test::ImageDir() / "MstFiles" / "gamedict.dat",
                               test::DataDir() / "MstFiles" / "gamedict.dat",
                               std::filesystem::copy_options::overwrite_existing);
    // The file has changed on disk, so it is opened again and the marks are loaded from the new
    // one before any window is built.
    OpenGameDict();
    LoadDictMarks();
    std::filesystem::create_directories(test::DataDir() / "PicBG");
    std::filesystem::copy_file(test::ImageDir() / "PicBG" / "DefaultGold.jpg",
                               test::DataDir() / "PicBG" / "DefaultGold.jpg");
    CurGame.SkinBGFile = "DefaultGold.jpg";
    CurGame.TextColor = RGB(234, 234, 0);
    const char* names[][3] = {{"Ann", "May", "Rivers"}, {"Bo", "", "Dean"},
                              {"Cara", "Lyn", "Holt"},  {"Dev", "", "Amari"},
                              {"Eli", "J", "Storm"},    {"Faye", "", "Quill"}};
    for (int k = 0; k < 6; ++k) {
        TalentRec t = test::NamedTalent(names[k][0], names[k][1], names[k][2]);
        t.Active = Flag::True;
        t.Category = 1;
        t.Age = 30;
        // A comedy rating of 70 passes the three-star minimum of 41 set below. The other records
        // have no such rating, so the filtered list is not empty but short.
        t.ComedyRating = 70;
        t.DramaRating = 35;
        t.DealStudio = k == 0 ? 2 : 0;
        t.DealCategory = 1;
        PutTalent(k + 1, t);
        TalentMarks.Mark[k + 1] = static_cast<std::uint8_t>(31 + k);
    }

    DebugForm debug;
    debug.PlayerNumClick(2);
    // Row 0 is record 31, the filled slot from SetUp, so the picture shows a full listing.
    debug.List1Click(0);
    EXPECT_TRUE(debug.grab().save(QString::fromStdString(RenderPath("debug_form.png"))));

    talDebug tal(nullptr);
    tal.LimitOptClick(1);
    tal.LimitBackMouseUp(184, 25);
    // Star 2 of row 3 starts at 150 + 17 = 167 and 7 + 2 * 18 = 43, so this click sets two stars
    // there.
    tal.LimitBackMouseUp(167, 43);
    tal.List1Click(0);
    // The window is drawn without being shown. The check proves that the picture was written, not
    // what it looks like, which is left to the eye.
    EXPECT_TRUE(tal.grab().save(QString::fromStdString(RenderPath("tal_debug.png"))));
}

}  // namespace
}  // namespace velmora
