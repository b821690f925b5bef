// A new game on the real road, saved through the saved-game window, left for the main menu,
// loaded back, saved again, loaded again, played on and saved over: every state file comes out
// the same, the working folder holds the slot's live files, and a slot opens as often as the
// player likes.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "agenda/agenda.h"
#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "casting/casting_screen.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/sound.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/program.h"
#include "schedules/production_schedule.h"
#include "schedules/schedule_window.h"
#include "setup/calendar_tables.h"
#include "setup/game_options.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/player_options.h"
#include "setup/save_form.h"
#include "setup/saved_games_fixture.h"
#include "setup/studio_one_road.h"
#include "support/obey_permissions.h"
#include "ui/menu_router.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {
namespace {

using namespace test;

// A slot folder held read-only, its files and itself, while the object lives; the rights come
// back when it goes, however the test ends. A process with every right (root) writes through
// permissions, so the object also makes this thread obey them. Holds() tells whether a write
// into the slot is refused.
class ReadOnlySlot {
  public:
    explicit ReadOnlySlot(const fs::path& dir) : dir_(dir) {
        for (const auto& e : fs::directory_iterator(dir_)) paths_.push_back(e.path().string());
        paths_.push_back(dir_.string());
        std::error_code ignored;
        for (const std::string& p : paths_) {
            const fs::perms folder =
                fs::is_directory(p, ignored) ? fs::perms::owner_exec : fs::perms::none;
            fs::permissions(p, fs::perms::owner_read | folder, ignored);
        }
    }
    ~ReadOnlySlot() {
        std::error_code ignored;
        for (const std::string& p : paths_)
            fs::permissions(p, fs::perms::owner_all, fs::perm_options::add, ignored);
    }
    ReadOnlySlot(const ReadOnlySlot&) = delete;
    ReadOnlySlot& operator=(const ReadOnlySlot&) = delete;

    bool Holds() const {
        const int fd = ::open((dir_ / "Game.dat").c_str(), O_WRONLY | O_CLOEXEC);
        if (fd < 0) return true;
        ::close(fd);
        return false;
    }

  private:
    ObeyPermissions obey_;
    fs::path dir_;
    std::vector<std::string> paths_;
};

struct SavedGameRoad : StudioOneRoad {
    // Picks a row of the window in open mode and opens it, as the main menu's load does before
    // the game starts.
    static void ChooseSlotToOpen(int row) {
        WorkText = "Open";
        LoadSaveForm();
        ASSERT_LT(row, static_cast<int>(SaveForm.Rows.size()));
        const SaveRow& listed = SaveForm.Rows[static_cast<std::size_t>(row)];
        EXPECT_FALSE(listed.Damaged) << listed.Problem;
        SaveListClick(row);
        SaveFormOpenGameAct();
        UnloadSaveForm();
        ASSERT_EQ(UserChoice, 2004);
    }
    // The game start of the chosen slot, which loads it without a word.
    static void StartChosenGame() {
        StartGame();
        ASSERT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
        ASSERT_TRUE(CurGame.GameRunning.isSet());
    }
    // Saves through the window in save mode over the slot of a row.
    static void SaveOverSlot(int row, const std::string& desc) {
        WorkText.clear();
        LoadSaveForm();
        SaveListClick(row);
        SaveFormOpenGameAct();
        SaveFormTextChanged(desc);
        ASSERT_TRUE(SaveFormKeyPress(13));
        ASSERT_TRUE(SaveFormCloseRequested);
        UnloadSaveForm();
    }
    // Saves through the window in save mode into the first free slot.
    static void SaveIntoNewSlot(const std::string& desc) {
        WorkText.clear();
        LoadSaveForm();
        SaveFormCreateNewAct();
        SaveFormTextChanged(desc);
        ASSERT_TRUE(SaveFormKeyPress(13));
        ASSERT_TRUE(SaveFormCloseRequested);
        UnloadSaveForm();
    }
};

// Game.dat bytes that may differ between two saves of one game: the slot stamp (LoadingGame,
// SlotNumText, SlotName) and the numbers and flags of the open files.
std::string MaskGameRecord(std::string bytes) {
    auto blank = [&](std::size_t at, std::size_t n) { bytes.replace(at, n, n, '\0'); };
    blank(6706, 2);
    blank(6712, 3);
    blank(6825, 5);
    blank(15311, 15379 - 15311);
    return bytes;
}

// Player.dat without the talent-list settings, which a load returns to their defaults for
// every studio (ResetPlayerCounters).
std::string MaskListSettings(std::string bytes) {
    for (std::size_t r = 0; r + kPlayerRecLength <= bytes.size(); r += kPlayerRecLength) {
        bytes.replace(r + 818, 240, 240, '\0');
        bytes.replace(r + 1424, 6, 6, '\0');
    }
    return bytes;
}

// The offset of the first byte that differs, -1 when none does.
long long FirstDifference(const std::string& a, const std::string& b) {
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i)
        if (a[i] != b[i]) return static_cast<long long>(i);
    return a.size() == b.size() ? -1 : static_cast<long long>(n);
}

// A load cut its own slot: the stamp wrote the game record without the slot's padding, so the
// second load found "Game.dat is 15,379 bytes long instead of 15,479" and refused the game.
TEST_F(SavedGameRoad, ANewGameSavedLoadedAgainAndAgainAndSavedOverKeepsEveryStateFile) {
    StartGameOfStudioOne();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    Calendar[31].BookedTitle(2, 2) = "Booked Far Ahead";
    Calendar[31].BookedStudio(2, 2) = 1;

    SaveIntoNewSlot("Road trip");
    ASSERT_TRUE(ShownMessages().empty());
    const auto first = FolderBytes(SavesDir() / "SG001");
    ASSERT_TRUE(first.count("Westerns.sdb"));
    ASSERT_TRUE(first.count("Game.dat"));

    ToMainMenu();
    ASSERT_TRUE(FolderBytes(SavesDir() / "SG000").empty());
    ChooseSlotToOpen(0);
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == first) << "opening wrote nothing";
    StartChosenGame();
    EXPECT_EQ(CurGame.SlotName.str(), "SG001");
    EXPECT_EQ(CurGame.LoadingGame, 1);
    EXPECT_EQ(CurPlayer, CurGame.TurnIndex);
    EXPECT_EQ(Calendar[31].BookedTitle(2, 2).trimmed(), "Booked Far Ahead");
    EXPECT_TRUE(CurGame.PlayerSourceOpen[1].isSet());
    EXPECT_TRUE(IsFileOpen(CurGame.PlayerSourceFileNo[1]));
    EXPECT_EQ(CurGame.PlayerSourceCount[1], 2);
    EXPECT_TRUE(fs::exists(DataDir() / "PicDim" / "OffcD01.bmp"));
    // The slot took the stamp of the load at its whole length; nothing else of it changed.
    const auto stamped = FolderBytes(SavesDir() / "SG001");
    EXPECT_EQ(stamped.at("Game.dat").size(), static_cast<std::size_t>(kGameRecLength));
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        if (name == "Game.dat")
            EXPECT_EQ(FirstDifference(MaskGameRecord(stamped.at(name)), MaskGameRecord(bytes)), -1);
        else
            EXPECT_TRUE(stamped.at(name) == bytes);
    }

    // The working folder holds the slot's live files.
    const auto working = FolderBytes(SavesDir() / "SG000");
    for (const char* live : {"GameSource.sdb", "qvr_proj.dat", "QVRGameTalent.tdb", "Westerns.sdb",
                             "award.dat", "as.dat", "ag.dat", "agw.dat"}) {
        ASSERT_TRUE(working.count(live)) << live;
        EXPECT_TRUE(working.at(live) == first.at(live)) << live;
    }

    SaveIntoNewSlot("Road trip");
    ASSERT_TRUE(ShownMessages().empty());
    const auto second = FolderBytes(SavesDir() / "SG002");
    EXPECT_EQ(second.size(), first.size());
    for (const auto& [name, bytes] : first) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(second.count(name));
        if (name == "Player.dat")
            EXPECT_EQ(FirstDifference(MaskListSettings(second.at(name)), MaskListSettings(bytes)),
                      -1);
        else if (name == "Game.dat")
            EXPECT_EQ(FirstDifference(MaskGameRecord(second.at(name)), MaskGameRecord(bytes)), -1);
        else
            EXPECT_EQ(FirstDifference(second.at(name), bytes), -1);
    }

    // The same slot again, as often as the player likes: listed whole, opened, played a month
    // further, saved over and opened once more.
    ToMainMenu();
    ChooseSlotToOpen(0);
    StartChosenGame();
    const int month = CurGame.GameMonth[2];
    ASSERT_EQ(EndStatus([] { RunGuardedEntry("Menu Bar Press", [] { RouteMenuBarEntry(22); }); }),
              -1);
    ASSERT_EQ(CurGame.GameMonth[2], month + 1);
    const auto agenda = FolderBytes(SavesDir() / "SG000").at("ag.dat");
    SaveOverSlot(0, "Road trip, a month on");
    ASSERT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
    ToMainMenu();
    ChooseSlotToOpen(0);
    StartChosenGame();
    EXPECT_EQ(CurGame.GameMonth[2], month + 1);
    EXPECT_EQ(CurGame.GameDesc.trimmed(), "Road trip, a month on");
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG000").at("ag.dat") == agenda);
    EXPECT_EQ(FolderBytes(SavesDir() / "SG001").at("Game.dat").size(),
              static_cast<std::size_t>(kGameRecLength));

    // A slot that is damaged after the window's check: the start tells so and leaves the
    // main menu as it was, its records those it had, and every slot as it was.
    ToMainMenu();
    const GameRec menuGame = CurGame;
    const auto menuPlayers = Players;
    const auto slot1 = FolderBytes(SavesDir() / "SG001");
    auto slot2 = FolderBytes(SavesDir() / "SG002");
    slot2.erase("tf.dat");
    ChooseSlotToOpen(1);
    fs::remove(SavesDir() / "SG002" / "tf.dat");
    ExpectMessage();
    StartGame();
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_NE(ShownMessages()[0].text.find("The saved game could not be loaded."),
              std::string::npos);
    EXPECT_NE(ShownMessages()[0].text.find("tf.dat is missing"), std::string::npos);
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_EQ(CurGame.LoadingGame, 0);
    EXPECT_EQ(CurScreen, 1) << "back at the main menu";
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG000").empty());
    // A refused load gave the main menu the slot's game record and changed the slot.
    GameRec game = CurGame;
    game.GameDictFileNo = menuGame.GameDictFileNo;
    game.GameDictOpen = menuGame.GameDictOpen;
    EXPECT_EQ(std::memcmp(&game, &menuGame, sizeof game), 0) << "the main menu's game record";
    EXPECT_EQ(std::memcmp(&Players, &menuPlayers, sizeof Players), 0);
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == slot1);
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG002") == slot2);
}

// Slots the stamp of a load had already cut stayed lost: they are read whole and get their
// length back on the next load.
TEST_F(SavedGameRoad, ASlotCutByAnEarlierLoadOpensAndIsMadeWholeAgain) {
    StartGameOfStudioOne();
    SaveIntoNewSlot("Cut short");
    ToMainMenu();
    const fs::path game = SavesDir() / "SG001" / "Game.dat";
    std::string cut = ReadNativeFile(game);
    ASSERT_EQ(cut.size(), static_cast<std::size_t>(kGameRecLength));
    cut.resize(kGameRecFilled);
    WriteDataFile("SavedGames/SG001/Game.dat", cut);

    ChooseSlotToOpen(0);
    StartChosenGame();
    const std::string whole = ReadNativeFile(game);
    ASSERT_EQ(whole.size(), static_cast<std::size_t>(kGameRecLength));
    EXPECT_EQ(FirstDifference(MaskGameRecord(whole.substr(0, kGameRecFilled)), MaskGameRecord(cut)),
              -1);
    EXPECT_EQ(whole.substr(kGameRecFilled), std::string(kGameRecLength - kGameRecFilled, '\0'));

    // Any other length is still refused.
    ToMainMenu();
    WriteDataFile("SavedGames/SG001/Game.dat", whole.substr(0, kGameRecFilled + 1));
    EXPECT_FALSE(CheckSavedSlot("SG001").Ok());
    WriteDataFile("SavedGames/SG001/Game.dat", whole.substr(0, kGameRecFilled - 1));
    EXPECT_FALSE(CheckSavedSlot("SG001").Ok());
}

// Fault: right after a load the Work (F2) page of a film without greenlight offered no start
// month, though the greenlight's refusal sends the player there to choose one; after an End
// Turn it did. A game loaded on the person's turn now stands on the screen the start of his
// turn leaves (his agenda, which holds an item), so the pages opened from there are the same.
TEST_F(SavedGameRoad, RightAfterALoadAFilmsStartCanBeChosenOnTheWorkPage) {
    StartGameOfStudioOne();
    CurPlayer = 1;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 1;
    CurProject.Title = "Far Meadow";
    CurProject.ScriptDone = true;
    CurProject.Status = 30;  // no greenlight
    for (int phase = 1; phase <= 3; ++phase) CurProject.PhaseMonths[phase] = 2;
    WriteProjectRec(1);
    SetAgendaItem(19);  // an item of the person's turn
    SaveIntoNewSlot("Before the greenlight");
    ToMainMenu();
    ChooseSlotToOpen(0);
    StartChosenGame();

    RouteMenuBarEntry(3);  // Projects, then the film's casting and its lead's Work (F2) page
    ReadProjectRec(1);
    CurRole = 1;
    RoleToOpen = 1;
    CurTalentId = 1;
    ReadTalentRec();
    ComputeScheduleWindow();
    OpenProductionSchedule();
    for (int month = 2; month <= 24; ++month)
        EXPECT_EQ(ScreenItems[month].Sprite1Type, 23) << "month " << month << " can be chosen";
}

// Fault: a saved game could hold a booking of a film never started (the calendar asked only for
// a greenlight), and the film premiered in its week without having been made. The load gives up
// such a booking and tells the person why.
TEST_F(SavedGameRoad, ALoadGivesUpABookingItsFilmCannotBeReadyBy) {
    StartGameOfStudioOne();
    std::int16_t month = static_cast<std::int16_t>(CurGame.GameMonth[1] + 1);
    std::int16_t year = CurGame.GameYear;
    NormaliseMonthYear(month, year);
    CurPlayer = 1;
    CurProject = ProjectRec();
    CurProject.ProjectIdx = 1;
    CurProject.Title = "Early Bird";
    CurProject.ScriptDone = true;
    CurProject.Greenlight = true;
    CurProject.ReleaseMonth = month;
    CurProject.ReleaseWeek = 1;
    CurProject.ReleaseYear = year;
    WriteProjectRec(1);
    CalendarMonthRec& next = Calendar[2];
    next.BookedStudio(1, 1) = 1;
    next.BookedSlot(1, 1) = 1;
    next.BookedYear(1, 1) = year;
    next.BookedTitle(1, 1) = "Early Bird";
    SaveIntoNewSlot("Booked too soon");
    ToMainMenu();
    ChooseSlotToOpen(0);
    ExpectMessage();
    StartGame();

    ASSERT_TRUE(CurGame.GameRunning.isSet());
    EXPECT_EQ(Calendar[2].BookedStudio(1, 1), 0);
    CurPlayer = 1;
    ReadProjectRec(1);
    EXPECT_EQ(CurProject.ReleaseMonth, 0);
    EXPECT_EQ(CurProject.ReleaseYear, 0);
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].title, "Release Date Given Up");
    EXPECT_EQ(
        ShownMessages()[0].text.rfind("Early Bird cannot be ready for release by Week 1, ", 0), 0u)
        << ShownMessages()[0].text;
    EXPECT_NE(ShownMessages()[0].text.find("It can be booked once it is in production."),
              std::string::npos);
}

// A slot made read-only could not be opened ("Permission denied"): reading its game record
// asked for write access, and the working copies kept the slot's permissions.
TEST_F(SavedGameRoad, ASlotMadeReadOnlyOpensAndItsWorkingCopiesCanBeWritten) {
    StartGameOfStudioOne();
    SaveIntoNewSlot("Kept safe");
    ToMainMenu();
    const auto saved = FolderBytes(SavesDir() / "SG001");
    {
        ReadOnlySlot readOnly(SavesDir() / "SG001");
        ASSERT_TRUE(readOnly.Holds()) << "a write into the slot goes through";
        ChooseSlotToOpen(0);
        StartChosenGame();
        EXPECT_EQ(CurGame.SlotName.str(), "SG001");
        for (const auto& e : fs::directory_iterator(SavesDir() / "SG000"))
            EXPECT_NE(fs::status(e.path()).permissions() & fs::perms::owner_write, fs::perms::none)
                << e.path().filename();
    }
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved) << "the slot is as it was";
    // The game plays on from its working copies.
    SaveIntoNewSlot("Kept safe, and on");
    EXPECT_TRUE(ShownMessages().empty()) << ShownMessages().front().text;
}

// Regression: the file menu's quit to the main menu dropped the game without a word, losing
// the play since its last save, or the whole game when it had never been saved.
TEST_F(SavedGameRoad, TheQuitToTheMainMenuAsksFirstWhenPlayWouldBeLost) {
    std::vector<MessageRequest> asked;
    int answer = AnsYes;
    SetMessageResponder([&](const MessageRequest& m) {
        asked.push_back(m);
        return answer;
    });
    // The file menu's quit; the question it asked, if any.
    auto quit = [&] {
        asked.clear();
        ShowFileSubMenu();
        CurPage = 4;
        FileMenuClick();
        return asked.empty() ? std::string() : asked.front().text;
    };
    auto endTurn = [] {
        ASSERT_EQ(
            EndStatus([] { RunGuardedEntry("Menu Bar Press", [] { RouteMenuBarEntry(22); }); }),
            -1);
    };

    // A game never saved is lost whole, just started or a month played: the quit asks alike.
    const std::string neverSaved =
        "Quit to the main menu without saving?\r\n\r\nThis game has never been saved, so the "
        "whole game will be lost.";
    StartGameOfStudioOne();
    EXPECT_EQ(quit(), neverSaved) << "a game just started";
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    StartGameOfStudioOne();
    endTurn();
    answer = AnsNo;
    EXPECT_EQ(quit(), neverSaved);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].buttons(), MbYesNo);
    EXPECT_EQ(asked[0].icon(), MbQuestion);
    EXPECT_EQ(asked[0].defaultButton(), MbDefaultButton2);
    EXPECT_EQ(asked[0].title, AppTitle);
    EXPECT_TRUE(CurGame.GameRunning.isSet()) << "No keeps the game";
    EXPECT_EQ(CurScreen, 0) << "on the file menu";
    EXPECT_FALSE(FolderBytes(SavesDir() / "SG000").empty());
    answer = AnsYes;
    EXPECT_NE(quit(), "");
    EXPECT_FALSE(CurGame.GameRunning.isSet()) << "Yes drops it";
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG000").empty());

    // Just saved: nothing to lose.
    StartGameOfStudioOne();
    endTurn();
    SaveIntoNewSlot("Quit test");
    EXPECT_EQ(quit(), "");
    EXPECT_FALSE(CurGame.GameRunning.isSet());

    // After a load, by what the player did before quitting.
    struct Case {
        const char* done;
        std::function<void()> act;
        bool asks;
    };
    const Case cases[] = {
        // done                  act                                                  asks
        {"nothing", [] {}, false},
        {"a month played", endTurn, true},
        {"a project changed",
         [] {
             ReadProjectRec(1);
             CurProject.Title = "Renamed";
             WriteProjectRec(1);
         },
         true},
        {"a painting bought",
         [] {
             Money price(250000);
             PostLedgerEntry(Ledger::ArtPurchase, price);
         },
         true},
        // A studio's option travels with the saved game, but changing it writes no record: it
        // was dropped without a word.
        {"the studio's fanfare chosen", [] { StorePlayerFanfare(1, "Trumpets.mp3"); }, true},
        {"the option pages looked at",
         [] {
             RouteMenuBarEntry(1);
             DrawGameOptionsPanel();
             DrawAdvancedOptionsPanel();
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.done);
        ChooseSlotToOpen(0);
        StartChosenGame();
        c.act();
        const std::string question = quit();
        if (c.asks)
            EXPECT_EQ(question,
                      "Quit to the main menu without saving?\r\n\r\nEverything played since the "
                      "game was last saved or loaded (SG001) will be lost.");
        else
            EXPECT_EQ(question, "");
        EXPECT_FALSE(CurGame.GameRunning.isSet());
    }
}

// Regression: "Exit Velmora..." ended a game changed since its save with only "Are you sure you
// want to quit Velmora?", and the play since the save was gone. It now names what goes, as the
// quit to the main menu and the window's close do, from the file menu and from the main menu;
// with nothing to lose it asks as before. No keeps the game, Yes still ends the program.
TEST_F(SavedGameRoad, TheExitNamesThePlayItWouldLose) {
    std::vector<MessageRequest> asked;
    int answer = AnsNo;
    SetMessageResponder([&](const MessageRequest& m) {
        asked.push_back(m);
        return answer;
    });
    // The exit of the file menu (tab 6) and of the main menu (tab 7) answered No: the
    // questions they asked, which must be one and the same.
    auto exitQuestion = [&] {
        asked.clear();
        ShowFileSubMenu();
        SelectSubMenuItem(6);
        EXPECT_EQ(CurScreen, 0) << "No leaves the file menu as it was";
        RouteMenuBarEntry(1);  // the main menu, over the game
        SelectSubMenuItem(7);
        EXPECT_TRUE(CurGame.GameRunning.isSet()) << "No keeps the game";
        EXPECT_EQ(asked.size(), 2u);
        for (const MessageRequest& m : asked) {
            EXPECT_EQ(m.buttons(), MbYesNo);
            EXPECT_EQ(m.icon(), MbQuestion);
            EXPECT_EQ(m.defaultButton(), MbDefaultButton2);
            EXPECT_EQ(m.title, AppTitle);
        }
        if (asked.size() == 2u) {
            EXPECT_EQ(asked[0].text, asked[1].text);
        }
        return asked.empty() ? std::string() : asked[0].text;
    };
    auto endTurn = [] {
        ASSERT_EQ(
            EndStatus([] { RunGuardedEntry("Menu Bar Press", [] { RouteMenuBarEntry(22); }); }),
            -1);
    };
    const std::string nothingLost = "Are you sure you want to quit Velmora?";

    const std::string neverSaved =
        "Exit Velmora without saving?\r\n\r\nThis game has never been saved, so the whole game "
        "will be lost.";
    StartGameOfStudioOne();
    EXPECT_EQ(exitQuestion(), neverSaved) << "a game just started";
    endTurn();
    EXPECT_EQ(exitQuestion(), neverSaved);
    SaveIntoNewSlot("Exit test");
    EXPECT_EQ(exitQuestion(), nothingLost) << "just saved";
    endTurn();
    const std::string sinceTheSave =
        "Exit Velmora without saving?\r\n\r\nEverything played since the game was last saved "
        "or loaded (SG001) will be lost.";
    EXPECT_EQ(exitQuestion(), sinceTheSave);

    answer = AnsYes;
    asked.clear();
    ShowFileSubMenu();
    CurPage = 6;
    EXPECT_THROW(FileMenuClick(), ProgramEnded) << "Yes ends the program";
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].text, sinceTheSave);
}

// A full disk at the end of a turn showed the fatal report, ended the program and lost the
// month. Now the player frees space and retries, and the month goes on whole; or gives up,
// and the game goes back to the main menu with its last save as it was.
TEST_F(SavedGameRoad, AFullDiskAtTheEndOfATurnRetriesOrGoesBackToTheMainMenu) {
    StartGameOfStudioOne();
    ASSERT_TRUE(CurGame.GameRunning.isSet());
    SaveIntoNewSlot("Before the drought");
    ASSERT_TRUE(ShownMessages().empty());

    std::vector<std::string> fullDisk, told;
    int answer = AnsRetry;
    SetMessageResponder([&](const MessageRequest& m) {
        if (m.text.rfind("The disk is full: ", 0) == 0) {
            fullDisk.push_back(m.text);
            return answer;
        }
        told.push_back(m.text);
        return m.buttons() == MbYesNo ? int(AnsYes) : int(AnsOk);
    });
    auto endTurn = [] {
        return EndStatus([] { RunGuardedEntry("Menu Bar Press", [] { RouteMenuBarEntry(22); }); });
    };
    // the write that finds the disk full, and how often it is tried before space is freed
    for (const int nth : {1, 10, 60}) {
        SCOPED_TRACE(nth);
        fullDisk.clear();
        const int month = CurGame.GameMonth[2];
        FillDiskAtNthWrite(nth, 2);
        ASSERT_EQ(endTurn(), -1) << "the program goes on";
        FillDiskAtNthWrite(0);
        ASSERT_EQ(fullDisk.size(), 2u) << "asked each time the disk was full";
        EXPECT_NE(fullDisk[0].find("SavedGames"), std::string::npos) << fullDisk[0];
        EXPECT_EQ(CurGame.GameMonth[2], month + 1) << "the month went on";
        EXPECT_TRUE(CurGame.GameRunning.isSet());
        EXPECT_EQ(CurPlayer, 1);
    }
    // The working folder holds no part of a record: the save's own check passes.
    SaveIntoNewSlot("After the rain");
    const auto saved = FolderBytes(SavesDir() / "SG002");
    ASSERT_FALSE(saved.empty());

    // Giving up: back to the main menu, the working folder emptied, the saves as they were.
    fullDisk.clear();
    told.clear();
    answer = AnsCancel;
    FillDiskAtNthWrite(10, 1000);
    const auto slot1 = FolderBytes(SavesDir() / "SG001");
    ASSERT_EQ(endTurn(), -1) << "no fatal report, no end of the program";
    FillDiskAtNthWrite(0);
    ASSERT_EQ(fullDisk.size(), 1u);
    ASSERT_FALSE(told.empty());
    EXPECT_NE(told.back().find("has gone back to the main menu. The game saved in SG002 is as "
                               "it was saved."),
              std::string::npos)
        << told.back();
    EXPECT_EQ(told.back().rfind("Disk full (", 0), 0u) << told.back();
    EXPECT_FALSE(CurGame.GameRunning.isSet());
    EXPECT_EQ(CurScreen, 1);
    EXPECT_FALSE(TurnInProgress);
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG000").empty());
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == slot1);
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG002") == saved);
}

}  // namespace
}  // namespace velmora
