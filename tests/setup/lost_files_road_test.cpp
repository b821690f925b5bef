// A saved game that lost part of its film vault or its headlines, opened on the real road with
// the player's Yes to "Open the game without what is lost?", played, saved, loaded, played and
// saved again: the game's counts follow what the files hold, so every save writes and loads
// back whole, and new films and headlines follow on from what is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/main_menu_actions.h"
#include "app/startup_fixture.h"
#include "app/startup_sequence.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "events/news_file.h"
#include "gfx/main_window_boxes.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "records/film_vault_file.h"
#include "setup/game_start.h"
#include "setup/main_menu.h"
#include "setup/save_form.h"
#include "setup/saved_games_fixture.h"
#include "setup/studio_one_road.h"
#include "ui/menu_router.h"

namespace velmora {
namespace {

using namespace test;

constexpr int kFilms = 6;  // films released before the first save

// The text of the last message shown, or empty when none was.
std::string LastMessage() {
    return ShownMessages().empty() ? std::string() : ShownMessages().back().text;
}

struct LostFilesRoad : StudioOneRoad {
    // A new game of studio 1 alone that has released kFilms films, each with its headline,
    // half of them in its first month and half in its second, and has an obituary in the
    // trade paper, saved into SG001.
    static void StartGameWithFilmsInSlotOne() {
        StartGameOfStudioOne();
        ASSERT_TRUE(CurGame.GameRunning.isSet());
        for (int n = 1; n <= kFilms; ++n) {
            if (n == kFilms / 2 + 1) EndTurn();
            Release("Film " + std::to_string(n));
        }
        ASSERT_GT(CurGame.MonthNewsStart[2], 1)
            << "the second month's headlines follow the first's";
        ClearNewsRec();
        CurNews.Headline = "A Farewell";
        CurNews.NewsType = kObituaryNewsType;
        WriteNewsRec();
        ASSERT_TRUE(CurGame.NewsWrittenFlag.isSet()) << "the game has an obituary";
        const std::size_t told = ShownMessages().size();
        fs::remove_all(SavesDir() / "SG001");
        WorkText.clear();
        LoadSaveForm();
        SaveFormCreateNewAct();
        ASSERT_EQ(CurGame.SlotName.str(), "SG001");
        SaveFormTextChanged("Six films");
        ASSERT_TRUE(SaveFormKeyPress(13));
        UnloadSaveForm();
        ASSERT_EQ(ShownMessages().size(), told) << LastMessage();
        ASSERT_TRUE(CheckSavedSlot("SG001").Ok()) << "the save stands whole";
        ASSERT_TRUE(LostSlotFiles("SG001").empty());
    }

    // A premiere as the release step keeps its counts: the count of releases, the film in the
    // vault and its box-office headline.
    static void Release(const std::string& title) {
        CurProject = ProjectRec();
        CurProject.Title = title;
        CurProject.sqAnchor = -1;
        CurGame.TotalReleases = ToInt16(CurGame.TotalReleases + 1);
        AddFilmToVault();
        ClearNewsRec();
        CurNews.Headline = title;
        CurNews.NewsType = 74;
        WriteNewsRec();
    }

    static void EndTurn() {
        ASSERT_EQ(
            EndStatus([] { RunGuardedEntry("Menu Bar Press", [] { RouteMenuBarEntry(22); }); }),
            -1);
    }

    // Opens SG001 (or the slot given) through the window in open mode and starts it. When the
    // slot lost part of its files the window asks first, and the player says Yes; the question
    // is returned.
    static std::string OpenSlotOne(bool asks, int slot = 1) {
        WorkText = "Open";
        LoadSaveForm();
        const auto row = std::find_if(SaveForm.Rows.begin(), SaveForm.Rows.end(),
                                      [&](const SaveRow& r) { return r.Slot == slot; });
        EXPECT_NE(row, SaveForm.Rows.end()) << "slot " << slot << " is listed";
        if (row == SaveForm.Rows.end()) return {};
        EXPECT_FALSE(row->Damaged) << row->Problem;
        SaveListClick(static_cast<int>(row - SaveForm.Rows.begin()));
        const std::size_t before = ShownMessages().size();
        if (asks) ExpectMessage(AnsYes);
        SaveFormOpenGameAct();
        UnloadSaveForm();
        std::string question;
        if (ShownMessages().size() > before) question = ShownMessages()[before].text;
        if (UserChoice != 2004) {
            ADD_FAILURE() << "the slot was not opened: " << question;
            return question;
        }
        StartGame();
        EXPECT_EQ(ShownMessages().size(), before + (asks ? 1 : 0)) << LastMessage();
        EXPECT_TRUE(CurGame.GameRunning.isSet());
        return question;
    }

    // Saves over SG001 through the window, which shows `asked` messages (the answers queued by
    // the caller); true when the slot then loads back whole.
    static bool SaveOverSlotOne(const std::string& desc, std::size_t asked = 0) {
        const std::size_t before = ShownMessages().size();
        WorkText.clear();
        LoadSaveForm();
        SaveListClick(0);
        SaveFormOpenGameAct();
        SaveFormTextChanged(desc);
        EXPECT_TRUE(SaveFormKeyPress(13));
        UnloadSaveForm();
        EXPECT_EQ(ShownMessages().size(), before + asked) << LastMessage();
        return ShownMessages().size() == before + asked && CheckSavedSlot("SG001").Ok() &&
               LostSlotFiles("SG001").empty();
    }

    // Saves into a new slot through the window's Create New, which shows `asked` messages (the
    // answers queued by the caller); the slot's name, empty when the save failed.
    static std::string SaveIntoNewSlot(const std::string& desc, std::size_t asked = 0) {
        const std::size_t before = ShownMessages().size();
        WorkText.clear();
        LoadSaveForm();
        SaveFormCreateNewAct();
        const std::string slot = CurGame.SlotName.trimmed();
        SaveFormTextChanged(desc);
        EXPECT_TRUE(SaveFormKeyPress(13));
        UnloadSaveForm();
        EXPECT_EQ(ShownMessages().size(), before + asked) << LastMessage();
        const bool whole = ShownMessages().size() == before + asked && CheckSavedSlot(slot).Ok() &&
                           LostSlotFiles(slot).empty();
        return whole ? slot : std::string();
    }

    // The roads of a save: the window over SG001, the window's Create New, the end of a turn.
    enum class Road { OverTheSlot, CreateNew, TurnEnd };
    // Saves by `how` with description `desc` (a turn's end saves with auto-save on), the save
    // asking one question whose answer the caller queued.
    static void SaveBy(Road how, const std::string& desc) {
        switch (how) {
            case Road::OverTheSlot:
                SaveOverSlotOne(desc, 1);
                break;
            case Road::CreateNew:
                SaveIntoNewSlot(desc, 1);
                break;
            case Road::TurnEnd:
                CurGame.AutoSave = true;
                EndTurn();
                CurGame.AutoSave = false;
                break;
        }
    }

    // After a save that asked: the next save by `how`'s window asks nothing (Create New makes a
    // new whole slot, a save over SG001 goes through); then back to the main menu, the slots
    // the case made gone.
    static void SaveAgainAskingNothingAndLeave(Road how) {
        if (how == Road::CreateNew) {
            EXPECT_FALSE(SaveIntoNewSlot("Played on").empty()) << "the game's slot is whole";
        } else {
            EXPECT_TRUE(SaveOverSlotOne("Played on")) << "the next save asks nothing";
        }
        ToMainMenu();
        for (const std::string& slot : {std::string("SG002"), std::string("SG003")})
            fs::remove_all(SavesDir() / slot);
    }

    // Writes `count` headlines in the month being played, as the game's writers do.
    static void WriteHeadlines(int count) {
        for (int k = 0; k < count; ++k) {
            ClearNewsRec();
            CurNews.Headline = "Item " + std::to_string(k);
            CurNews.NewsType = 58;
            WriteNewsRec();
        }
    }

    // The month index names, for every month played, the first headline the working file
    // holds of that month, and 0 for a month of which it holds none.
    static void ExpectIndexMatchesTheHeadlines() {
        const long long records = NewsRecordCount(NewsFile::Headlines);
        const int now = CurGame.GameMonth[2];
        const int nowKey = CurGame.GameYear * 12 + CurGame.GameMonth[1];
        std::vector<long long> firsts(static_cast<std::size_t>(now) + 1, 0);
        for (long long n = 1; n <= records; ++n) {
            ASSERT_TRUE(ReadNewsRec(NewsFile::Headlines, n));
            const int m = now - (nowKey - (CurNews.Year * 12 + CurNews.Month));
            ASSERT_GE(m, 1) << "record " << n;
            ASSERT_LE(m, now) << "record " << n;
            if (firsts[m] == 0) firsts[m] = n;
        }
        for (int m = 1; m <= now; ++m)
            EXPECT_EQ(CurGame.MonthNewsStart[m], firsts[m]) << "month " << m;
    }

    static fs::path SlotFile(const char* name) { return SavesDir() / "SG001" / name; }
    static long long Records(const fs::path& file, int length) {
        return fs::exists(file) ? static_cast<long long>(fs::file_size(file)) / length : 0;
    }
    static void CutTo(const fs::path& file, long long bytes) {
        fs::resize_file(file, static_cast<std::uintmax_t>(bytes));
    }
};

// A game opened without what it lost could never be saved again: the save's own check found
// Game.dat's TotalReleases (or its month index) asking for records the files had lost, and
// refused every save, however long the game was played on. A vault that lost whole films was
// refused outright, blamed on Game.dat.
TEST_F(LostFilesRoad, AGameOpenedWithoutWhatIsLostIsSavedLoadedAndSavedAgain) {
    const long long film = kVaultRecLen;
    const struct {
        const char* damage;
        std::function<void()> make;
        long long filmsKept;   // whole films the slot still holds
        bool headlinesLost;    // the headline file is gone
        const char* question;  // part of the question the window asks
        bool obituariesLost = false;
    } cases[] = {
        {"the vault cut within its last film",
         [&] { CutTo(SlotFile("FilmVault.dat"), kFilms * film - 1); }, kFilms - 1, false,
         "FilmVault.dat (the films released) holds 5 of at least 6 records"},
        {"the vault cut on a film's boundary", [&] { CutTo(SlotFile("FilmVault.dat"), 3 * film); },
         3, false,
         "FilmVault.dat (the films released) holds 3 whole records, where Game.dat's "
         "TotalReleases 6 needs at least 6"},
        {"the vault missing", [&] { fs::remove(SlotFile("FilmVault.dat")); }, 0, false,
         "FilmVault.dat (the films released) is missing"},
        {"the headlines missing", [&] { fs::remove(SlotFile("DailyFlix.dat")); }, kFilms, true,
         "DailyFlix.dat (the trade paper's headlines) is missing"},
        {"the obituaries missing", [&] { fs::remove(SlotFile("DailyFlixObit.dat")); }, kFilms,
         false, "DailyFlixObit.dat (the trade paper's obituaries) is missing", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        StartGameWithFilmsInSlotOne();
        ToMainMenu();

        c.make();
        const std::string question = OpenSlotOne(true);
        if (!CurGame.GameRunning.isSet()) continue;
        EXPECT_NE(question.find(c.question), std::string::npos) << question;
        EXPECT_NE(question.find("Open the game without what is lost?"), std::string::npos);
        // The counts follow what the files hold.
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept);
        const fs::path working = SavesDir() / "SG000";
        EXPECT_EQ(
            fs::exists(working / "FilmVault.dat") ? fs::file_size(working / "FilmVault.dat") : 0u,
            static_cast<std::uintmax_t>(c.filmsKept * film))
            << "the part of a film left over is gone from the working vault";
        const long long headlines = NewsRecordCount(NewsFile::Headlines);
        for (int m = 1; m <= kNewsMonths; ++m)
            ASSERT_LE(CurGame.MonthNewsStart[m], headlines) << "month " << m;
        if (c.headlinesLost) {
            EXPECT_EQ(headlines, 0);
        }
        EXPECT_EQ(CurGame.NewsWrittenFlag.isSet(), !c.obituariesLost)
            << "the trade paper offers obituaries only while it has them";

        // A month played, saved, loaded, played on and saved again.
        EndTurn();
        if (!SaveOverSlotOne("A month on")) {
            ADD_FAILURE() << "the first save after the open was refused";
            ToMainMenu();
            continue;
        }
        ToMainMenu();
        EXPECT_EQ(OpenSlotOne(false), "");
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept);
        // A new film follows on from the films that are there.
        Release("The New One");
        EXPECT_EQ(CurProject.VaultNo, c.filmsKept + 1);
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept + 1);
        EndTurn();
        EXPECT_TRUE(SaveOverSlotOne("Two months on"));
        EXPECT_EQ(Records(SlotFile("FilmVault.dat"), kVaultRecLen), c.filmsKept + 1);
        ReadVaultFilm(static_cast<int>(c.filmsKept + 1));
        EXPECT_EQ(OtherProject.Title.trimmed(), "The New One");
        const int month = CurGame.GameMonth[2];
        EXPECT_GT(CurGame.MonthNewsStart[month - 1], 0) << "last month's headlines are indexed";
        ToMainMenu();
        EXPECT_EQ(OpenSlotOne(false), "");
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept + 1);
        ToMainMenu();
    }
}

// A vault or headline file of the working folder damaged during play left the game unsaveable:
// the save's own check refused every save into every slot ("Game.dat holds TotalReleases 6,
// which needs at least 6 records in FilmVault.dat ..."), however long the game went on. The
// save now names what is lost and asks: No saves nothing, Yes saves what the files hold.
TEST_F(LostFilesRoad, AWorkingFileDamagedDuringPlayIsNamedAndWhatIsThereIsSaved) {
    const fs::path working = SavesDir() / "SG000";
    const struct {
        const char* damage;
        std::function<void()> make;
        long long filmsKept;
        const char* lost;  // the line naming what is lost
        bool obituariesLost = false;
    } cases[] = {
        {"the vault cut within a film",
         [&] { CutTo(working / "FilmVault.dat", 4 * kVaultRecLen + 100); }, 4,
         "FilmVault.dat (the films released) holds 4 of at least 6 records."},
        {"the vault cut on a film's boundary",
         [&] { CutTo(working / "FilmVault.dat", 2 * kVaultRecLen); }, 2,
         "FilmVault.dat (the films released) holds 2 whole records, where Game.dat's "
         "TotalReleases 6 needs at least 6."},
        {"the headlines deleted", [&] { fs::remove(working / "DailyFlix.dat"); }, kFilms,
         "DailyFlix.dat (the trade paper's headlines) is missing."},
        {"the obituaries deleted", [&] { fs::remove(working / "DailyFlixObit.dat"); }, kFilms,
         "DailyFlixObit.dat (the trade paper's obituaries) is missing.", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        StartGameWithFilmsInSlotOne();
        const auto saved = FolderBytes(SavesDir() / "SG001");
        ASSERT_TRUE(saved.count("Game.dat")) << "the earlier save is there";
        c.make();
        // No: nothing is saved and nothing more is said; the game goes on as it was.
        const std::size_t before = ShownMessages().size();
        ExpectMessage(AnsNo);
        SaveOverSlotOne("Damaged", 1);
        ASSERT_EQ(ShownMessages().size(), before + 1);
        const MessageRequest asked = ShownMessages().back();
        EXPECT_EQ(asked.buttons(), MbYesNo);
        EXPECT_EQ(asked.defaultButton(), MbDefaultButton2);
        EXPECT_EQ(asked.text, std::string("Part of the running game's files is lost:\r\n\r\n") +
                                  c.lost +
                                  "\r\n\r\nSave the game into SG001 without what is lost? The "
                                  "game goes on with what its files hold.");
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved) << "the earlier save stands";
        EXPECT_EQ(CurGame.TotalReleases, kFilms);
        EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
        // Yes: what the files hold is saved, and loads back whole.
        ExpectMessage(AnsYes);
        EXPECT_TRUE(SaveOverSlotOne("Damaged, and saved", 1));
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept);
        EXPECT_EQ(CurGame.NewsWrittenFlag.isSet(), !c.obituariesLost);
        EXPECT_TRUE(CheckSavedSlot("SG001").Ok());
        EXPECT_TRUE(LostSlotFiles("SG001").empty());
        EXPECT_EQ(Records(SlotFile("FilmVault.dat"), kVaultRecLen), c.filmsKept);
        EndTurn();
        Release("After The Damage");
        EXPECT_EQ(CurProject.VaultNo, c.filmsKept + 1);
        EXPECT_TRUE(SaveOverSlotOne("Played on")) << "the next save asks nothing";
        ToMainMenu();
        EXPECT_EQ(OpenSlotOne(false), "");
        EXPECT_EQ(CurGame.TotalReleases, c.filmsKept + 1);
        ToMainMenu();
    }
}

// Regression: a game whose working headline file lost records during play could never be saved
// again: the next month's first headline was written after what the file held, below an
// earlier month's first that the index still named, and the save's own month-order check then
// refused every save, at the end of a turn, by the window and by Create New alike, with or
// without the question.
TEST_F(LostFilesRoad, AGameWhoseHeadlinesWereCutDuringPlayIsSavedAndLoadsAtItsMonth) {
    const fs::path working = SavesDir() / "SG000";
    const struct {
        int cut;            // headlines cut below the first of the month being played
        int months;         // months then played, a film released in each
        bool asks = false;  // the save finds the index naming lost headlines, and asks
    } cases[] = {
        {1, 1}, {2, 2}, {31, 3}, {151, 4}, {31, 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "cut " << c.cut << ", " << c.months << " months");
        StartGameWithFilmsInSlotOne();
        // Headlines over two more months, so the deepest cut reaches back past the first of
        // the month before the one being played.
        WriteHeadlines(120);
        EndTurn();
        WriteHeadlines(60);
        EndTurn();
        WriteHeadlines(20);
        const int month = CurGame.GameMonth[2];
        const long long first = CurGame.MonthNewsStart[month];
        ASSERT_LT(first - 151, CurGame.MonthNewsStart[month - 1]);
        ASSERT_GT(first - 151, 0);
        CutTo(working / "DailyFlix.dat", (first - c.cut) * kNewsRecLen);
        for (int k = 1; k <= c.months; ++k) {
            EndTurn();
            Release("Played On " + std::to_string(k));
        }
        if (!c.asks) {
            ExpectIndexMatchesTheHeadlines();
            // The end of the turn saves into the game's slot, and says nothing.
            const std::size_t told = ShownMessages().size();
            CurGame.AutoSave = true;
            const int ending = CurGame.GameMonth[2];
            EndTurn();
            EXPECT_EQ(ShownMessages().size(), told) << LastMessage();
            auto slotGame = std::make_unique<GameRec>();
            EXPECT_TRUE(CheckSlotGameRecord("SG001", slotGame.get()).Ok());
            EXPECT_EQ(slotGame->GameMonth[2], ending) << "the turn's end saved";
            EXPECT_TRUE(CheckSavedSlot("SG001").Ok());
            EXPECT_TRUE(LostSlotFiles("SG001").empty());
        }
        const int saved = CurGame.GameMonth[2];

        if (c.asks) ExpectMessage(AnsYes);
        EXPECT_TRUE(SaveOverSlotOne("Saved after the cut", c.asks ? 1 : 0));
        ExpectIndexMatchesTheHeadlines();
        const std::string created = SaveIntoNewSlot("Created after the cut");
        ASSERT_FALSE(created.empty());
        ASSERT_NE(created, "SG001");
        for (const int slot : {std::stoi(created.substr(2)), 1}) {
            SCOPED_TRACE(slot);
            ToMainMenu();
            EXPECT_EQ(OpenSlotOne(false, slot), "");
            EXPECT_EQ(CurGame.GameMonth[2], saved) << "the game goes on at the month saved";
            ExpectIndexMatchesTheHeadlines();
        }
        // Played on from the load, the next month's headlines follow on and save again.
        EndTurn();
        Release("After The Load");
        EXPECT_TRUE(SaveOverSlotOne("Played on"));
        ToMainMenu();
        fs::remove_all(SavesDir() / created);
    }
}

// Regression: once a month had been played after the working headline file lost records, the
// index followed the file and the save asked nothing: saving over the game's slot replaced its
// whole headline history with what was left, and Create New and the end of a turn saved it too,
// without a word; a lost vault's question no longer named the headlines. The save compares with
// what the game's own saved game holds and asks; No keeps the slot as it was.
TEST_F(LostFilesRoad, ASaveThatWouldHoldFewerHeadlinesThanTheGamesSlotAsks) {
    const fs::path working = SavesDir() / "SG000";
    const struct {
        const char* road;
        Road how;
        bool vaultCut = false;  // the vault lost films too
    } cases[] = {
        {"saved over the slot", Road::OverTheSlot},
        {"saved by Create New, the vault cut too", Road::CreateNew, true},
        {"saved at the end of a turn", Road::TurnEnd},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        StartGameWithFilmsInSlotOne();
        WriteHeadlines(40);
        EndTurn();
        WriteHeadlines(20);
        ASSERT_TRUE(SaveOverSlotOne("Before the cut"));
        const long long held = Records(SlotFile("DailyFlix.dat"), kNewsRecLen);
        ASSERT_GT(held, 60);
        CutTo(working / "DailyFlix.dat", 20 * kNewsRecLen);
        if (c.vaultCut) CutTo(working / "FilmVault.dat", 2 * kVaultRecLen);
        // A month played since the cut: its headlines follow on, and the index with them.
        EndTurn();
        WriteHeadlines(3);
        ExpectIndexMatchesTheHeadlines();
        ASSERT_LT(NewsRecordCount(NewsFile::Headlines), held);
        const auto before = FolderBytes(SavesDir() / "SG001");
        const std::string target = c.how == Road::CreateNew ? "SG002" : "SG001";
        // The question, while the working file holds `kept` headlines.
        auto question = [&](long long kept) {
            std::string lost =
                "DailyFlix.dat (the trade paper's headlines) holds " + std::to_string(kept) +
                " whole records, where the saved game SG001 holds " + std::to_string(held) + ".";
            if (c.vaultCut)
                lost +=
                    "\r\nFilmVault.dat (the films released) holds 2 whole records, where "
                    "Game.dat's TotalReleases 6 needs at least 6.";
            return "Part of the running game's files is lost:\r\n\r\n" + lost +
                   "\r\n\r\nSave the game into " + target +
                   " without what is lost? The game goes on with what its files hold.";
        };
        // The save by the road of the case, answered `answer`: true when the slot saved into
        // then holds the headlines the working file held.
        auto save = [&](int answer) {
            ExpectMessage(answer);
            const std::size_t asked = ShownMessages().size();
            const long long kept = NewsRecordCount(NewsFile::Headlines);
            SaveBy(c.how, "After the cut");
            const bool saved = Records(SavesDir() / target / "DailyFlix.dat", kNewsRecLen) == kept;
            EXPECT_EQ(ShownMessages().size(), asked + 1) << "the save asks";
            if (ShownMessages().size() == asked + 1) {
                const MessageRequest& q = ShownMessages().back();
                EXPECT_EQ(q.text, question(kept));
                EXPECT_EQ(q.buttons(), MbYesNo);
                EXPECT_EQ(q.defaultButton(), MbDefaultButton2);
            }
            return saved;
        };
        // No: the slot stays as it was and no other is made.
        EXPECT_FALSE(save(AnsNo));
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "the slot is kept";
        EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
        EXPECT_EQ(CurGame.SlotName.trimmed(), "SG001");
        // Yes: what the files hold is saved, loads back whole, and the next save asks nothing.
        EXPECT_TRUE(save(AnsYes));
        if (c.how == Road::TurnEnd) {
            auto slotGame = std::make_unique<GameRec>();
            EXPECT_TRUE(CheckSlotGameRecord(target, slotGame.get()).Ok());
            EXPECT_EQ(slotGame->GameMonth[2], CurGame.GameMonth[2] - 1) << "the turn's end saved";
        }
        EXPECT_TRUE(CheckSavedSlot(target).Ok());
        EXPECT_TRUE(LostSlotFiles(target).empty());
        EXPECT_EQ(CurGame.SlotName.trimmed(), target);
        EXPECT_EQ(Records(SavesDir() / target / "DailyFlix.dat", kNewsRecLen),
                  NewsRecordCount(NewsFile::Headlines));
        EXPECT_EQ(CurGame.TotalReleases, c.vaultCut ? 2 : kFilms);
        WriteHeadlines(2);
        SaveAgainAskingNothingAndLeave(c.how);
    }
}

// Regression: the save compared counts only. Once play had written as many headlines (or
// obituaries) after a loss as were lost, the working file held as many records as the game's
// slot, and a save or the turn's auto-save replaced the slot and the records it held without a
// word, though the person had answered No to every save before.
TEST_F(LostFilesRoad, ASaveAsksWhileItWouldWriteOverTheSlotsRecords) {
    const fs::path working = SavesDir() / "SG000";
    const struct {
        const char* road;
        Road how;
        bool obituaries;  // the obituaries lost records, not the headlines
    } cases[] = {
        {"headlines, saved over the slot", Road::OverTheSlot, false},
        {"headlines, saved by Create New", Road::CreateNew, false},
        {"headlines, saved at the end of a turn", Road::TurnEnd, false},
        {"obituaries, saved over the slot", Road::OverTheSlot, true},
    };
    const auto writeObituaries = [](int count) {
        for (int k = 0; k < count; ++k) {
            ClearNewsRec();
            CurNews.Headline = "Farewell " + std::to_string(k);
            CurNews.NewsType = kObituaryNewsType;
            WriteNewsRec();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.road);
        StartGameWithFilmsInSlotOne();
        WriteHeadlines(40);
        writeObituaries(2);
        ASSERT_TRUE(SaveOverSlotOne("Before the loss"));
        const char* name = c.obituaries ? "DailyFlixObit.dat" : "DailyFlix.dat";
        const long long held = Records(SlotFile(name), kNewsRecLen);
        const long long kept = c.obituaries ? 1 : 20;
        ASSERT_GT(held, kept + 1);
        CutTo(working / name, kept * kNewsRecLen);
        // Played on: more records written after the loss than it took.
        EndTurn();
        if (c.obituaries)
            writeObituaries(static_cast<int>(held));
        else
            WriteHeadlines(static_cast<int>(held));
        ASSERT_GT(Records(working / name, kNewsRecLen), held);
        const auto before = FolderBytes(SavesDir() / "SG001");
        const std::string target = c.how == Road::CreateNew ? "SG002" : "SG001";
        const std::string question =
            std::string("Part of the running game's files is lost:\r\n\r\n") + name + " (the " +
            "trade paper's " + (c.obituaries ? "obituaries" : "headlines") +
            ") no longer holds records " + std::to_string(kept + 1) + " to " +
            std::to_string(held) + " of the saved game SG001: others were written in their " +
            "place.\r\n\r\nSave the game into " + target +
            " without what is lost? The game goes on with what its files hold.";
        // The save by the road of the case, answered `answer`: true when the slot saved into
        // then holds the records the working file holds.
        auto save = [&](int answer) {
            ExpectMessage(answer);
            const std::size_t asked = ShownMessages().size();
            const std::string records = ReadNativeFile(working / name);
            SaveBy(c.how, "After the loss");
            EXPECT_EQ(ShownMessages().size(), asked + 1) << "the save asks";
            if (ShownMessages().size() == asked + 1) {
                EXPECT_EQ(ShownMessages().back().text, question);
                EXPECT_EQ(ShownMessages().back().defaultButton(), MbDefaultButton2);
            }
            return ReadNativeFile(SavesDir() / target / name) == records;
        };
        // No, at every save: the slot stays as it was and no other is made.
        for (int month = 1; month <= 2; ++month) {
            EXPECT_FALSE(save(AnsNo));
            EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "the slot is kept";
            EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
        }
        // Yes: what the files hold is saved, and the next save asks nothing.
        EXPECT_TRUE(save(AnsYes));
        EXPECT_TRUE(CheckSavedSlot(target).Ok());
        EXPECT_TRUE(LostSlotFiles(target).empty());
        WriteHeadlines(2);
        writeObituaries(1);
        SaveAgainAskingNothingAndLeave(c.how);
    }
}

// Regression: one headline garbled in place made the question name every record from it to the
// last as written over ("records 8 to 46"), though all the others were there as saved.
TEST_F(LostFilesRoad, TheQuestionNamesOnlyTheRecordsChangedInPlace) {
    const struct {
        std::vector<long long> garbled;  // working headline records written over in place
        const char* lost;                // what the question names
    } cases[] = {
        {{8}, "record 8 of the saved game SG001: another was written in its place"},
        {{8, 9, 10}, "records 8 to 10 of the saved game SG001: others were written in their place"},
        {{3, 8, 9, 20},
         "records 3, 8 to 9 and 20 of the saved game SG001: others were written in their place"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lost);
        StartGameWithFilmsInSlotOne();
        WriteHeadlines(40);
        ASSERT_TRUE(SaveOverSlotOne("Before the damage"));
        {
            std::fstream file(SavesDir() / "SG000" / "DailyFlix.dat",
                              std::ios::in | std::ios::out | std::ios::binary);
            for (const long long n : c.garbled) {
                file.seekp((n - 1) * kNewsRecLen + 20);
                file.write("garbled", 7);
            }
            ASSERT_TRUE(file.good());
        }
        const auto before = FolderBytes(SavesDir() / "SG001");
        ExpectMessage(AnsNo);
        SaveOverSlotOne("After the damage", 1);
        EXPECT_EQ(LastMessage(),
                  "Part of the running game's files is lost:\r\n\r\nDailyFlix.dat (the trade "
                  "paper's headlines) no longer holds " +
                      std::string(c.lost) +
                      ".\r\n\r\nSave the game into SG001 without what is lost? The game goes "
                      "on with what its files hold.");
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == before) << "the slot is kept";
        ExpectMessage(AnsYes);
        EXPECT_TRUE(SaveOverSlotOne("Saved with the damage", 1));
        ToMainMenu();
    }
}

}  // namespace
}  // namespace velmora
