// The saved-game window's list, buttons and description box, and its offscreen renders
// (build/renders/save_form_open.png and save_form_save.png, to look at).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QWindow>

#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/startup_fixture.h"
#include "core/registers.h"
#include "platform/disk_files.h"
#include "setup/save_form.h"
#include "setup/save_form_window.h"
#include "setup/saved_games_fixture.h"
#include "support/held_key.h"
#include "support/shipped_data.h"

namespace velmora {
namespace {

using namespace test;

// A slot folder holding just a game record with a description.
void WriteSlot(int n, const std::string& desc, bool single = true) {
    GameRec g;
    SetPlayedValues(g);
    g.GameDesc = desc;
    g.SingleHuman = single;
    WriteDataFile("SavedGames/" + SlotNameOf(n) + "/Game.dat", GameRecBytes(g, kGameRecLength));
}

std::string Fit10(std::string s) {
    s.resize(10, ' ');
    return s;
}

std::string RowName(int row) {
    return SaveForm.Rows[static_cast<std::size_t>(row)].Text.substr(0, 5);
}

struct SaveWindow : SmallGame {
    void SetUp() override {
        SmallGame::SetUp();
        OpenDictionaries();
        LoadDictMarks();
    }
    static void OpenIn(bool openMode) {
        WorkText = openMode ? "Open" : "";
        LoadSaveForm();
    }
};

TEST_F(SaveWindow, TheListShowsSlotsInOrderWithTheFreeNumberAndDamagedRows) {
    WriteSlot(3, "Third game", false);
    WriteSlot(1, std::string(90, 'D'));
    WriteDataFile("SavedGames/SG004/Game.dat", "");  // empty: damaged, but kept
    WriteDataFile("SavedGames/SG006", "a file, not a folder");
    OpenIn(false);
    EXPECT_EQ(WorkText, "Red Canyon Pictures") << "save mode starts from the studio's name";
    EXPECT_EQ(SaveForm.InfoCaption, "Current Game: SG001");
    ASSERT_EQ(SaveForm.Rows.size(), 3u);
    EXPECT_EQ(RowName(0), "SG001");
    EXPECT_EQ(RowName(1), "SG003");
    EXPECT_EQ(RowName(2), "SG004");
    for (const SaveRow& r : SaveForm.Rows) EXPECT_EQ(r.Text.size(), 102u);
    EXPECT_EQ(SaveForm.Rows[0].Text.substr(7, 85), std::string(85, 'D'))
        << "a 90-character description shows its first 85";
    EXPECT_EQ(SaveForm.Rows[0].Text.substr(92), Fit10(GetDictText(1139)));
    EXPECT_EQ(SaveForm.Rows[1].Text.substr(92), Fit10(GetDictText(1140)));
    EXPECT_TRUE(SaveForm.Rows[2].Damaged);
    EXPECT_NE(SaveForm.Rows[2].Text.find("Damaged"), std::string::npos);
    EXPECT_TRUE(fs::exists(SavesDir() / "SG004")) << "a damaged slot is never deleted unasked";
    EXPECT_EQ(SaveForm.FreeSlotName, "SG002");
    EXPECT_EQ(SaveForm.CreateNew.Caption, GetDictText(1142) + DictMark315 + " SG002");
    EXPECT_TRUE(SaveForm.CreateNew.Visible && SaveForm.CreateNew.Enabled);

    // A damaged row opens nothing and, in save mode, offers nothing.
    SaveListClick(2);
    EXPECT_FALSE(SaveForm.OpenGame.Visible);
    EXPECT_FALSE(SaveForm.DeleteGame.Visible);
    // A good row in open mode: open and delete; the damaged one: delete only.
    OpenIn(true);
    EXPECT_EQ(SaveForm.InfoCaption, "Current Game: SG001");
    EXPECT_FALSE(SaveForm.CreateNew.Visible);
    SaveListClick(1);
    EXPECT_EQ(SaveForm.ChosenSlot, "SG003");
    EXPECT_EQ(SaveForm.OpenGame.Caption, GetDictText(1134));
    EXPECT_EQ(SaveForm.DeleteGame.Caption, GetDictText(1135));
    EXPECT_EQ(WorkText, "Third game");
    SaveListClick(2);
    EXPECT_FALSE(SaveForm.OpenGame.Visible);
    EXPECT_TRUE(SaveForm.DeleteGame.Visible);
    SaveFormOpenGameAct();
    EXPECT_FALSE(SaveFormCloseRequested);
    EXPECT_EQ(UserChoice, 0);
}

// A link named like a slot was offered by Create New, and every save into it failed.
TEST_F(SaveWindow, CreateNewOffersOnlyASlotNameNothingOccupies) {
    WriteSlot(1, "First game");
    WriteDataFile("Elsewhere/Game.dat", "not a saved game");
    // what stands at SG002, which is then no free slot
    const struct {
        const char* what;
        std::function<void()> make;
    } occupants[] = {
        {"a link to a folder",
         [] { fs::create_directory_symlink(DataDir() / "Elsewhere", SavesDir() / "SG002"); }},
        {"a link to a file",
         [] { fs::create_symlink(DataDir() / "Elsewhere" / "Game.dat", SavesDir() / "SG002"); }},
        {"a link to nothing",
         [] { fs::create_symlink(DataDir() / "Nowhere", SavesDir() / "SG002"); }},
        {"a link spelt in small letters",
         [] { fs::create_directory_symlink(DataDir() / "Elsewhere", SavesDir() / "sg002"); }},
        {"a file", [] { WriteDataFile("SavedGames/SG002", "a file"); }},
    };
    for (const auto& o : occupants) {
        SCOPED_TRACE(o.what);
        fs::remove(SavesDir() / "SG002");
        fs::remove(SavesDir() / "sg002");
        o.make();
        OpenIn(false);
        EXPECT_EQ(SaveForm.Rows.size(), 1u);
        EXPECT_EQ(SaveForm.FreeSlotName, "SG003");
    }
    // The slot offered takes the save.
    SaveFormCreateNewAct();
    SaveFormTextChanged("Next door");
    ASSERT_TRUE(SaveFormKeyPress(13));
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_TRUE(fs::is_regular_file(SavesDir() / "SG003" / "Game.dat"));
    EXPECT_EQ(ReadNativeFile(DataDir() / "Elsewhere" / "Game.dat"), "not a saved game");
}

// Create New offered a name whose building or swapping name a link or a file took, and every
// save into it failed.
TEST_F(SaveWindow, CreateNewPassesOverANameASaveCouldNotBuildOrSwapUnder) {
    WriteSlot(1, "First game");
    // what stands beside the free name SG002, and the name then offered
    const struct {
        const char* what;
        std::function<void()> make;
        const char* offered;
    } cases[] = {
        {"a link to nothing where the save builds",
         [] { fs::create_symlink(DataDir() / "Nowhere", SavesDir() / "SG002.saving"); }, "SG003"},
        {"a link to a folder where the previous save goes",
         [] { fs::create_directory_symlink(DataDir(), SavesDir() / "SG002.previous"); }, "SG003"},
        {"a file where the previous save goes",
         [] { WriteDataFile("SavedGames/SG002.previous", "a file"); }, "SG003"},
        // A folder a save cut short left is its own to remove.
        {"a half-built folder", [] { WriteDataFile("SavedGames/SG002.saving/Game.dat", "half"); },
         "SG002"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* name : {"SG002.saving", "SG002.previous"})
            fs::remove_all(SavesDir() / name);  // a link itself, never what it leads to
        c.make();
        OpenIn(false);
        EXPECT_EQ(SaveForm.FreeSlotName, c.offered);
    }
}

TEST_F(SaveWindow, OpenModeWithNoSaveShowsTheDisabledOpenLabel) {
    CurGame.SlotName = "SG000";
    OpenIn(true);
    EXPECT_EQ(SaveForm.InfoCaption, "Select A Saved Game");
    EXPECT_EQ(SaveForm.Close.Caption, GetDictText(325));
    EXPECT_TRUE(SaveForm.Rows.empty());
    EXPECT_EQ(SaveForm.OpenGame.Caption, GetDictText(1141));
    EXPECT_TRUE(SaveForm.OpenGame.Visible);
    EXPECT_FALSE(SaveForm.OpenGame.Enabled);
    EXPECT_FALSE(SaveForm.ListEnabled);
}

TEST_F(SaveWindow, WithAllNineHundredNinetyNineSlotsTakenCreateIsDisabled) {
    for (int n = 1; n <= kSlotCount; ++n) WriteSlot(n, "Game " + std::to_string(n));
    OpenIn(false);
    EXPECT_EQ(SaveForm.Rows.size(), 999u);
    EXPECT_EQ(RowName(998), "SG999");
    EXPECT_TRUE(SaveForm.FreeSlotName.empty());
    EXPECT_TRUE(SaveForm.CreateNew.Visible);
    EXPECT_FALSE(SaveForm.CreateNew.Enabled);
    SaveFormCreateNewAct();
    EXPECT_FALSE(SaveForm.Describing);
}

TEST_F(SaveWindow, DeleteAsksRemovesTheWholeSlotAndHidesOpenUntilARowIsClicked) {
    WriteSlot(1, "Keep");
    WriteSlot(2, "Go");
    WriteDataFile("SavedGames/SG002/sub/inner.dat", "y");
    OpenIn(true);
    SaveListClick(1);
    ExpectMessage(AnsNo);
    SaveFormDeleteAct();
    EXPECT_TRUE(fs::exists(SavesDir() / "SG002"));
    const MessageRequest& ask = ShownMessages().back();
    EXPECT_EQ(ask.text, GetDictText(1138) + " SG002?");
    EXPECT_EQ(ask.buttons(), MbYesNo);
    EXPECT_EQ(ask.defaultButton(), MbDefaultButton2);
    EXPECT_EQ(ask.icon(), MbCritical);
    ExpectMessage(AnsYes);
    SaveFormDeleteAct();
    EXPECT_FALSE(fs::exists(SavesDir() / "SG002"));
    ASSERT_EQ(SaveForm.Rows.size(), 1u);
    EXPECT_FALSE(SaveForm.OpenGame.Visible);
    EXPECT_FALSE(SaveForm.DeleteGame.Visible);
    SaveFormOpenGameAct();
    EXPECT_EQ(UserChoice, 0) << "nothing is opened with no row chosen";
}

TEST_F(SaveWindow, OpeningADamagedSlotIsRefusedBeforeTheStamp) {
    ASSERT_TRUE(SaveTheGame());
    fs::remove(SavesDir() / "SG001" / "Stage.dat");
    const auto before = FolderBytes(SavesDir() / "SG001");
    CurGame.SlotName = "SG000";
    OpenIn(true);
    ASSERT_EQ(SaveForm.Rows.size(), 1u);
    EXPECT_FALSE(SaveForm.Rows[0].Damaged) << "its game record is sound";
    SaveListClick(0);
    ExpectMessage();
    SaveFormOpenGameAct();
    EXPECT_NE(ShownMessages().back().text.find("Stage.dat is missing"), std::string::npos);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_FALSE(SaveFormCloseRequested);
    EXPECT_EQ(CurGame.SlotName.str(), "SG000");
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "nothing stamped";
    LoadSaveList();
    EXPECT_EQ(SaveForm.Rows.size(), 1u) << "still listed";
}

// The optional news and vault files, missing, empty or cut, were dropped without a word; and
// opening a slot wrote its Game.dat before the load was known to succeed.
TEST_F(SaveWindow, OpeningASlotThatLostOptionalFilesAsksFirstAndWritesNothing) {
    ASSERT_TRUE(SaveTheGame());
    {
        const fs::path file = SavesDir() / "SG001" / "Game.dat";
        std::string bytes = ReadNativeFile(file);
        ASSERT_GE(bytes.size(), sizeof(GameRec));
        auto saved = std::make_unique<GameRec>();
        std::memcpy(static_cast<void*>(saved.get()), bytes.data(), sizeof(GameRec));
        saved->MonthNewsStart[3] = 5;   // the trade paper had at least five headlines
        saved->NewsWrittenFlag = true;  // and an obituary
        saved->TotalReleases = 2;       // and the vault two films
        std::memcpy(bytes.data(), static_cast<const void*>(saved.get()), sizeof(GameRec));
        WriteDataFile("SavedGames/SG001/Game.dat", bytes);
    }
    const auto before = FolderBytes(SavesDir() / "SG001");
    ASSERT_FALSE(before.count("FilmVault.dat"));
    const GameRec menu = CurGame;
    CurGame.SlotName = "SG000";
    for (const int answer : {AnsNo, AnsYes}) {
        SCOPED_TRACE(answer);
        OpenIn(true);
        SaveListClick(0);
        ExpectMessage(answer);
        SaveFormOpenGameAct();
        const MessageRequest& asked = ShownMessages().back();
        EXPECT_EQ(asked.buttons(), MbYesNo);
        EXPECT_EQ(asked.defaultButton(), MbDefaultButton2);
        EXPECT_EQ(asked.text,
                  "Part of the saved game SG001 is lost:\r\n"
                  "\r\nDailyFlix.dat (the trade paper's headlines) holds no whole record."
                  "\r\nDailyFlixObit.dat (the trade paper's obituaries) is missing."
                  "\r\nFilmVault.dat (the films released) is missing."
                  "\r\n\r\nOpen the game without what is lost?");
        EXPECT_EQ(UserChoice, answer == AnsYes ? 2004 : 0);
        EXPECT_EQ(CurGame.SlotName.str(), answer == AnsYes ? "SG001" : "SG000");
        EXPECT_EQ(CurGame.LoadingGame, answer == AnsYes ? 1 : int(menu.LoadingGame));
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "nothing is written";
        UnloadSaveForm();
    }
}

TEST_F(SaveWindow, TheDescriptionBoxCollapsesBlanksRefusesEmptyAndSavesOnEnter) {
    OpenIn(false);
    SaveFormCreateNewAct();
    EXPECT_TRUE(SaveForm.Describing);
    EXPECT_FALSE(SaveForm.ListEnabled);
    EXPECT_EQ(CurGame.SlotName.str(), "SG001");
    EXPECT_EQ(SaveForm.OpenGame.Caption, "Save SG001");
    EXPECT_EQ(SaveForm.DescText, "Red Canyon Pictures");
    EXPECT_EQ(SaveForm.CreateNew.Caption, GetDictText(1139)) << "the kind tag beside the box";
    EXPECT_FALSE(SaveForm.CreateNew.Enabled);

    SaveFormTextChanged(std::string(75, 'x'));
    EXPECT_EQ(SaveForm.DescText.size(), 70u);
    SaveFormTextChanged("  Gold \r\n  rush   years ");
    EXPECT_EQ(CurGame.GameDesc.trimmed(), "Gold rush years");
    EXPECT_FALSE(SaveFormKeyPress('a'));
    SaveFormTextChanged("   ");
    ExpectMessage();
    EXPECT_TRUE(SaveFormKeyPress(13));
    EXPECT_EQ(ShownMessages().back().text, GetDictText(1144));
    EXPECT_EQ(ShownMessages().back().icon(), MbCritical);
    EXPECT_TRUE(SaveForm.Describing) << "the box stays open";
    EXPECT_FALSE(fs::exists(SavesDir() / "SG001"));

    SaveFormTextChanged("Gold rush years");
    EXPECT_TRUE(SaveFormKeyPress(13));
    EXPECT_TRUE(SaveFormCloseRequested);
    EXPECT_TRUE(fs::exists(SavesDir() / "SG001" / "Game.dat"));
    UnloadSaveForm();
    EXPECT_EQ(LastGameDesc, "Gold rush years");
    OpenIn(false);
    ASSERT_EQ(SaveForm.Rows.size(), 1u);
    EXPECT_EQ(SaveForm.Rows[0].Text.substr(7, 15), "Gold rush years");
    EXPECT_EQ(SaveForm.FreeSlotName, "SG002");
}

TEST_F(SaveWindow, TheLabelBesideTheBoxSavesAsEnterDoes) {
    // Regression: the label beside the description box was disabled, so a click did nothing.
    WriteSlot(1, "The western years");
    OpenIn(false);
    SaveListClick(0);
    SaveFormOpenGameAct();
    ASSERT_TRUE(SaveForm.Describing);
    EXPECT_EQ(SaveForm.OpenGame.Caption, "Save SG001");
    EXPECT_TRUE(SaveForm.OpenGame.Enabled);

    SaveFormTextChanged("  ");
    ExpectMessage();
    SaveFormOpenGameAct();
    EXPECT_EQ(ShownMessages().back().text, GetDictText(1144));
    EXPECT_TRUE(SaveForm.Describing) << "an empty description is refused as on Enter";

    SaveFormTextChanged("The eastern years");
    SaveFormOpenGameAct();
    EXPECT_TRUE(SaveFormCloseRequested);
    EXPECT_FALSE(SaveForm.OpenGame.Enabled) << "the label reads Saving... and rests";
    UnloadSaveForm();
    OpenIn(false);
    ASSERT_EQ(SaveForm.Rows.size(), 1u);
    EXPECT_EQ(SaveForm.Rows[0].Text.substr(7, 17), "The eastern years");
}

TEST_F(SaveWindow, ABlankDescriptionIsRestoredOnCloseWhileAutoSaveRuns) {
    LastGameDesc = "Remembered";
    CurGame.GameDesc = "";
    CurGame.AutoSave = true;
    OpenIn(false);
    SaveFormCloseAct();
    UnloadSaveForm();
    EXPECT_EQ(CurGame.GameDesc.trimmed(), "Remembered");
}

// Save Over This Game or Create New, then Close, left the game's slot the one chosen: the quit
// question named SG001 for a game loaded from SG010, and the next auto-save wrote SG001 over
// another game. The typed description stayed the game's too. A save declined at the lost-files
// question or failing on the disk did the same.
TEST_F(SaveWindow, ASaveThatDoesNotHappenLeavesTheGamesSlotAndDescription) {
    CurGame.SlotName = "SG010";
    CurGame.GameDesc = "Loaded from ten";
    ASSERT_TRUE(SaveTheGame());
    WriteSlot(1, "Another game");
    const auto other = FolderBytes(SavesDir() / "SG001");
    const auto loaded = FolderBytes(SavesDir() / "SG010");
    const Flag copyLive = CurGame.CopyLiveFiles;
    // How the save is left; the slot chosen is SG001 or the new SG002.
    const struct {
        const char* road;
        bool createNew;
        std::function<void()> leave;
    } roads[] = {
        {"Save Over This Game, then Close", false, [] { SaveFormCloseAct(); }},
        {"Create New, then Close", true, [] { SaveFormCloseAct(); }},
        {"Create New, then No to the lost-files question", true,
         [] {
             CurGame.MonthNewsStart[3] = 5;  // headlines the working file lost
             ExpectMessage(AnsNo);
             EXPECT_TRUE(SaveFormKeyPress(13));
             CurGame.MonthNewsStart[3] = 0;
         }},
        {"Save Over, the disk failing", false,
         [] {
             FailNthDiskChange(1);
             ExpectMessage();
             EXPECT_TRUE(SaveFormKeyPress(13));
         }},
        {"Create New, the disk full", true,
         [] {
             FillDiskAtNthWrite(1);
             ExpectMessage(AnsCancel);  // no space is freed
             ExpectMessage();
             SaveFormOpenGameAct();
         }},
    };
    for (const auto& r : roads) {
        SCOPED_TRACE(r.road);
        OpenIn(false);
        ASSERT_EQ(SaveForm.Rows.size(), 2u);
        if (r.createNew) {
            SaveFormCreateNewAct();
        } else {
            SaveListClick(0);
            SaveFormOpenGameAct();
        }
        ASSERT_TRUE(SaveForm.Describing);
        EXPECT_EQ(SaveForm.OpenGame.Caption, r.createNew ? "Save SG002" : "Save SG001");
        SaveFormTextChanged("Typed and never saved");
        r.leave();
        EXPECT_EQ(PendingAnswers(), 0u) << "the question or the failure was told";
        FailNthDiskChange(0);
        FillDiskAtNthWrite(0);
        UnloadSaveForm();
        EXPECT_EQ(CurGame.SlotName.str(), "SG010");
        EXPECT_EQ(CurGame.GameDesc.trimmed(), "Loaded from ten");
        EXPECT_EQ(LastGameDesc, "Loaded from ten");
        EXPECT_EQ(CurGame.CopyLiveFiles.get(), copyLive.get());
        EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001", "SG010"}));
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == other);
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG010") == loaded);
        // The next auto-save goes where the game came from.
        OpenIn(false);
        EXPECT_EQ(SaveForm.InfoCaption, "Current Game: SG010");
        UnloadSaveForm();
        EXPECT_TRUE(SaveTheGame());
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == other);
        EXPECT_FALSE(fs::exists(SavesDir() / "SG002"));
    }
    // A save that went through makes the chosen slot the game's, with the typed description.
    OpenIn(false);
    SaveFormCreateNewAct();
    SaveFormTextChanged("Saved in two");
    EXPECT_TRUE(SaveFormKeyPress(13));
    UnloadSaveForm();
    EXPECT_EQ(CurGame.SlotName.str(), "SG002");
    EXPECT_EQ(CurGame.GameDesc.trimmed(), "Saved in two");
    EXPECT_EQ(LastGameDesc, "Saved in two");
}

// The window shown and active, driven by keys as a player's keyboard drives it.
struct KeyedSaveWindow {
    std::unique_ptr<QDialog> dialog = MakeSaveFormDialog(nullptr);
    KeyedSaveWindow() {
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
    }
    void Key(QEvent::Type type, int key, bool held = false) {
        const QString text = key == Qt::Key_Return ? QStringLiteral("\r") : QString();
        test::SendKeyByWindowSystem(dialog->windowHandle(), type, key, Qt::NoModifier, text, held);
        QCoreApplication::processEvents();
    }
    // A stroke after a person's pause: a press right after a release is a held key's repeat.
    void Stroke(int key) {
        AdvanceFixedClock(300);
        Key(QEvent::KeyPress, key);
        Key(QEvent::KeyRelease, key);
    }
};

// The label buttons took no focus, and Enter in the list did nothing: a player without a mouse
// could neither open nor save a game. Enter on the highlighted row now acts as the open label
// (Open, Save Over This Game) does on it, with its questions and refusals; on an empty slot's
// row, or in open mode with no row highlighted, it does nothing.
TEST_F(SaveWindow, EnterOnTheHighlightedRowActsAsTheOpenLabel) {
    ASSERT_TRUE(SaveTheGame());                    // SG001, a save that opens
    fs::create_directories(SavesDir() / "SG002");  // an empty slot, listed damaged
    const auto saved = FolderBytes(SavesDir() / "SG001");
    struct Road {
        const char* name;
        bool openMode;
        int downs;  // Down keys before Enter: 1 highlights SG001, 2 the empty SG002
    } roads[] = {
        {"load, no row highlighted", true, 0},   {"load SG001", true, 1},
        {"load the empty SG002", true, 2},       {"save over SG001", false, 1},
        {"save over the empty SG002", false, 2},
    };
    for (const Road& r : roads) {
        SCOPED_TRACE(r.name);
        CurGame.SlotName = r.openMode ? "SG000" : "SG001";
        UserChoice = 0;
        OpenIn(r.openMode);
        ASSERT_EQ(SaveForm.Rows.size(), 2u);
        KeyedSaveWindow w;
        ASSERT_NE(QApplication::focusWidget(), nullptr) << "the list takes the focus";
        for (int d = 0; d < r.downs; ++d) w.Stroke(Qt::Key_Down);
        EXPECT_EQ(SaveForm.ChosenRow, r.downs - 1);
        const bool acts = r.downs == 1;
        // Its questions too: the working files' cut headline file, saved with SG001, is named
        // before the game opens.
        const std::size_t shown = ShownMessages().size();
        const bool asked = r.openMode && acts;
        if (asked) ExpectMessage(AnsYes);
        w.Stroke(Qt::Key_Return);
        ASSERT_EQ(ShownMessages().size(), shown + (asked ? 1 : 0));
        if (asked) {
            EXPECT_EQ(ShownMessages().back().text.rfind("Part of the saved game SG001 is lost:", 0),
                      0u);
        }
        if (r.openMode) {
            EXPECT_EQ(UserChoice, acts ? 2004 : 0);
            EXPECT_EQ(CurGame.SlotName.str(), acts ? "SG001" : "SG000");
            EXPECT_EQ(w.dialog->isVisible(), !acts) << "the window closes on the game opened";
            UnloadSaveForm();
            continue;
        }
        EXPECT_EQ(SaveForm.Describing, acts);
        if (!acts) {
            EXPECT_TRUE(w.dialog->isVisible());
            UnloadSaveForm();
            continue;
        }
        // The description box takes the focus with the slot's description. The Enter that
        // opened it, held, saves nothing; a fresh one saves.
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "The western years");
        Players[2].StudioCash = Money(4321);
        w.Key(QEvent::KeyPress, Qt::Key_Return, true);
        w.Key(QEvent::KeyPress, Qt::Key_Return, true);
        w.Key(QEvent::KeyRelease, Qt::Key_Return);
        EXPECT_FALSE(SaveForm.Saved);
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved);
        w.Stroke(Qt::Key_Return);
        EXPECT_TRUE(SaveForm.Saved);
        EXPECT_FALSE(w.dialog->isVisible());
        EXPECT_FALSE(FolderBytes(SavesDir() / "SG001") == saved);
        UnloadSaveForm();
        EXPECT_EQ(CurGame.SlotName.str(), "SG001");
    }
    // Its refusals too: a slot that cannot be opened is named, and the window stays.
    fs::remove(SavesDir() / "SG001" / "Stage.dat");
    CurGame.SlotName = "SG000";
    UserChoice = 0;
    OpenIn(true);
    KeyedSaveWindow w;
    w.Stroke(Qt::Key_Down);
    ExpectMessage();
    w.Stroke(Qt::Key_Return);
    EXPECT_NE(ShownMessages().back().text.find("Stage.dat is missing"), std::string::npos);
    EXPECT_EQ(UserChoice, 0);
    EXPECT_TRUE(w.dialog->isVisible());
    UnloadSaveForm();
}

// Enter held over the highlighted row of a saved game, the repeats reported as release and press
// pairs, saved over the slot at once under its old description: the description box it opened
// took a repeat for a fresh press. However the repeats come, the box waits for a fresh Enter.
TEST_F(SaveWindow, AHeldEnterOpensTheDescriptionBoxAndSavesOnlyOnAFreshStroke) {
    ASSERT_TRUE(SaveTheGame());  // SG001
    const struct {
        RepeatStyle style;
        const char* name;
    } styles[] = {{RepeatStyle::Flagged, "flagged repeats"},
                  {RepeatStyle::FlaggedPairs, "flagged pairs"},
                  {RepeatStyle::Pairs, "release and press pairs"}};
    int hold = 0;
    for (const auto& s : styles) {
        for (const int ms : {1000, 1500, 3000}) {
            SCOPED_TRACE(std::string(s.name) + ", held " + std::to_string(ms) + " ms");
            const auto before = FolderBytes(SavesDir() / "SG001");
            Players[2].StudioCash = Money(4321 + ++hold);  // a save changes the slot
            CurGame.SlotName = "SG001";
            OpenIn(false);
            KeyedSaveWindow w;
            w.Stroke(Qt::Key_Down);
            ASSERT_EQ(SaveForm.ChosenRow, 0);
            HoldKey(w.dialog.get(), Qt::Key_Return, ms, s.style);
            EXPECT_TRUE(SaveForm.Describing);
            EXPECT_FALSE(SaveForm.Saved);
            EXPECT_TRUE(w.dialog->isVisible());
            EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "the slot was written";
            TapKey(w.dialog.get(), Qt::Key_Return);
            EXPECT_TRUE(SaveForm.Saved);
            EXPECT_FALSE(w.dialog->isVisible());
            EXPECT_FALSE(FolderBytes(SavesDir() / "SG001") == before);
            UnloadSaveForm();
        }
    }
}

// With no game saved yet the list had no row for Enter to open, and with games saved none was
// highlighted until an arrow key chose one: a new save could not be made without the mouse, and
// nothing said so. Enter on the list with no row highlighted makes it, a held Enter no more than
// opening the box; in open mode it does nothing.
TEST_F(SaveWindow, EnterWithNoRowHighlightedMakesANewSave) {
    struct Case {
        const char* name;
        bool openMode;
        bool saved;        // a game is saved already, in SG001
        const char* slot;  // the new save's slot; nullptr: none is made
    } cases[] = {
        {"open mode, nothing saved", true, false, nullptr},
        {"open mode, a game saved", true, true, nullptr},
        {"save mode, nothing saved", false, false, "SG001"},
        {"save mode, a game saved", false, true, "SG002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const char* slot : {"SG001", "SG002"}) fs::remove_all(SavesDir() / slot);
        CurGame.SlotName = "SG001";
        if (c.saved) {
            ASSERT_TRUE(SaveTheGame());
        }
        CurGame.SlotName = "";
        OpenIn(c.openMode);
        ASSERT_EQ(SaveForm.Rows.size(), c.saved ? 1u : 0u);
        KeyedSaveWindow w;
        HoldKey(w.dialog.get(), Qt::Key_Return, 1500, RepeatStyle::Pairs);
        EXPECT_FALSE(SaveForm.Saved);
        EXPECT_EQ(SaveForm.Describing, c.slot != nullptr);
        if (!c.slot) {
            // With nothing to open the list takes no keys: the focus stands on Close, and
            // Enter closes the window.
            EXPECT_EQ(w.dialog->isVisible(), c.saved);
            UnloadSaveForm();
            continue;
        }
        EXPECT_TRUE(w.dialog->isVisible());
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->text(), "Red Canyon Pictures");
        w.Stroke(Qt::Key_Return);
        EXPECT_TRUE(SaveForm.Saved);
        EXPECT_FALSE(w.dialog->isVisible());
        UnloadSaveForm();
        EXPECT_EQ(CurGame.SlotName.str(), c.slot);
        EXPECT_TRUE(fs::exists(SavesDir() / c.slot / "Game.dat"));
    }
}

// The label buttons took no focus: with a row chosen, a new save or a delete could not be
// reached by the keys. Tab takes the focus to each label the window shows, in turn, and Enter
// or Space acts on it as a click does.
TEST_F(SaveWindow, TabReachesEveryLabelAndEnterOrSpaceActsOnIt) {
    ASSERT_TRUE(SaveTheGame());  // SG001
    struct Case {
        const char* name;
        bool openMode;
        int tabs;    // Tab strokes after the row is highlighted
        int key;     // the key that acts on the label
        int answer;  // the answer to the question the act asks; 0: it asks none
        std::function<std::string()> label;              // the label the focus reaches
        std::function<void(const QDialog& window)> did;  // what its act did
    } cases[] = {
        {"save as a new game", false, 1, Qt::Key_Return, 0,
         [] { return SaveForm.CreateNew.Caption; },
         [](const QDialog&) {
             EXPECT_TRUE(SaveForm.Describing);
             EXPECT_TRUE(SaveForm.NewSlot);
         }},
        {"save over the game chosen", false, 2, Qt::Key_Space, 0,
         [] { return SaveForm.OpenGame.Caption; },
         [](const QDialog&) {
             EXPECT_TRUE(SaveForm.Describing);
             EXPECT_FALSE(SaveForm.NewSlot);
         }},
        // The game's working files are cut short: it is opened all the same.
        {"open the game chosen", true, 1, Qt::Key_Return, AnsYes,
         [] { return SaveForm.OpenGame.Caption; },
         [](const QDialog&) { EXPECT_EQ(UserChoice, 2004); }},
        {"delete the game chosen", true, 2, Qt::Key_Space, AnsNo,
         [] { return SaveForm.DeleteGame.Caption; },
         [](const QDialog&) {
             ASSERT_FALSE(ShownMessages().empty());
             EXPECT_NE(ShownMessages().back().text.find("SG001"), std::string::npos);
         }},
        {"close", true, 3, Qt::Key_Return, 0, [] { return SaveForm.Close.Caption; },
         [](const QDialog& window) { EXPECT_FALSE(window.isVisible()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CurGame.SlotName = "SG001";
        UserChoice = 0;
        OpenIn(c.openMode);
        KeyedSaveWindow w;
        w.Stroke(Qt::Key_Down);
        ASSERT_EQ(SaveForm.ChosenRow, 0);
        for (int t = 0; t < c.tabs; ++t) w.Stroke(Qt::Key_Tab);
        const auto* label = qobject_cast<QLabel*>(QApplication::focusWidget());
        ASSERT_NE(label, nullptr) << "a label has the focus";
        EXPECT_EQ(label->text().toStdString(), c.label());
        if (c.answer != 0) ExpectMessage(c.answer);
        w.Stroke(c.key);
        c.did(*w.dialog);
        UnloadSaveForm();
    }
}

// In a saved-games folder that may be written but not listed, Create New wrote the new slot,
// was told it failed, and the game's slot went back to the old one: the next auto-save went
// there. The save stands and the new slot is the game's.
TEST_F(SaveWindow, CreateNewInAFolderThatCannotBeListedMakesTheNewSlotTheGames) {
    CurGame.SlotName = "SG001";
    ASSERT_TRUE(SaveTheGame());
    UnlistableSavesFolder unlistable;
    ASSERT_TRUE(UnlistableSavesFolder::Holds());
    OpenIn(false);
    SaveFormCreateNewAct();
    ASSERT_EQ(CurGame.SlotName.str(), "SG002");
    SaveFormTextChanged("Second studio");
    ExpectMessage();
    EXPECT_TRUE(SaveFormKeyPress(13));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text.rfind("The game was saved into SG002.", 0), 0u);
    EXPECT_NE(ShownMessages()[0].text.find("SG002 may be missing."), std::string::npos);
    UnloadSaveForm();
    EXPECT_EQ(CurGame.SlotName.str(), "SG002");
    EXPECT_EQ(CurGame.GameDesc.trimmed(), "Second studio");
    EXPECT_TRUE(fs::exists(SavesDir() / "SG002" / "Game.dat"));
}

TEST(SaveLabelButtons, ActOnlyWhenReleasedWithinWidthAndTwentyTwoPixelsOfThePress) {
    struct Case {
        int x, y;
        bool acts;
    };
    const Case cases[] = {
        {100, 50, true}, {160, 50, true},  {161, 50, false}, {99, 50, false},
        {100, 71, true}, {100, 72, false}, {100, 49, false}, {130, 60, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LabelReleaseActs(100, 50, 60, c.x, c.y), c.acts) << c.x << "," << c.y;
}

// The description took Chinese letters and emoji as "?", and an emoji typed at its last
// place as "?" too.
TEST_F(SaveWindow, TheDescriptionBoxKeepsOnlyWhatASaveCanHold) {
    CurGame.SlotName = "SG001";
    OpenIn(false);
    SaveFormCreateNewAct();
    ASSERT_TRUE(SaveForm.Describing);
    auto dialog = MakeSaveFormDialog(nullptr);
    auto* box = dialog->findChild<QLineEdit*>();
    ASSERT_NE(box, nullptr);
    box->selectAll();
    box->insert("Gold");  // as typed
    EXPECT_EQ(SaveForm.DescText, "Gold");
    for (const char* typed : {"\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}) {
        ExpectMessage();
        box->insert(QString::fromUtf8(typed));
        EXPECT_EQ(box->text(), "Gold");
    }
    box->insert(QString(kSaveDescLength - 5, 'x'));
    ExpectMessage();
    box->insert(QString::fromUtf8("\xF0\x9F\x98\x80"));  // one place left, two halves
    ExpectMessage();
    box->insert("yz");
    const std::string full = "Gold" + std::string(kSaveDescLength - 5, 'x') + "y";
    EXPECT_EQ(box->text().toStdString(), full);
    EXPECT_EQ(SaveForm.DescText, full);
    EXPECT_EQ(CurGame.GameDesc.trimmed(), full);
    ASSERT_EQ(ShownMessages().size(), 4u);
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_EQ(ShownMessages()[i].text.rfind("This character can't be stored: ", 0), 0u)
            << ShownMessages()[i].text;
    EXPECT_EQ(ShownMessages().back().text, "This box holds at most " +
                                               std::to_string(kSaveDescLength) +
                                               " characters, so what went past them was left out.");
}

void SaveRender(QDialog& dialog, const char* name) {
    dialog.show();
    const QImage shot = dialog.grab().toImage();
    const fs::path dir = fs::path(VELMORA_BINARY_DIR) / "renders";
    fs::create_directories(dir);
    EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    EXPECT_EQ(shot.width(), kSaveFormWidth);
}

TEST(SaveFormRender, BothModes) {
    ASSERT_TRUE(UseShippedData());
    WriteSlot(1, "The western years");
    WriteSlot(3, "Studio wars with friends", false);
    WriteDataFile("SavedGames/SG004/Game.dat", "");
    CurGame.SlotName = "SG000";
    CurGame.HumanFlags[1] = true;
    CurGame.SingleHuman = true;
    Players[1].StudioName = "Red Canyon Pictures";
    WorkText = "Open";
    LoadSaveForm();
    SaveListClick(1);
    auto open = MakeSaveFormDialog(nullptr);
    SaveRender(*open, "save_form_open.png");
    open.reset();

    CurGame.SlotName = "SG001";
    CurGame.StudioNames[1] = "Red Canyon Pictures";
    WorkText = "";
    LoadSaveForm();
    SaveFormCreateNewAct();
    auto save = MakeSaveFormDialog(nullptr);
    SaveRender(*save, "save_form_save.png");
}

}  // namespace
}  // namespace velmora
