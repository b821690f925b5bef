// Saved-game slots: the state files written and read back as twins, the save that keeps the
// previous one through injected failures, refused slot names, damaged slots refused before
// anything changes, and the start-up repair of a save cut short.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "events/news_file.h"
#include "platform/disk_files.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "schedules/work_schedule_files.h"
#include "setup/saved_games_fixture.h"
#include "support/file_size_limit.h"
#include "support/obey_permissions.h"

namespace velmora {
namespace {

using namespace test;

template <typename T>
std::string Bytes(const T& v) {
    return std::string(reinterpret_cast<const char*>(&v), sizeof(T));
}

// The bytes of every table a slot keeps (the game record without the game dictionary's
// number and flag, which stay those of the live dictionary).
std::string TablesImage() {
    GameRec g = CurGame;
    g.GameDictFileNo = 0;
    g.GameDictOpen = false;
    std::string all = Bytes(WealthTable) + Bytes(Calendar) + Bytes(g) + Bytes(HouseDesign) +
                      Bytes(Players) + Bytes(Studios) + Bytes(StageTable) + Bytes(WriterNames) +
                      Bytes(AgentSystem) + Bytes(AgendaCount) + Bytes(TalentMarks) +
                      Bytes(TalentStatus) + Bytes(TalentStatus2) + Bytes(AuditionList) +
                      Bytes(AuditionResults) + Bytes(WorkBanks);
    for (int n = 1; n <= AgendaCount; ++n) all += Bytes(Agenda[n]);
    for (int n = 1; n <= AwardCon.Count(); ++n) all += Bytes(AwardCon[n]);
    return all;
}

void ClearTables() {
    ResetArtGalleryState();
    ResetCalendarTables();
    ResetHouseDesignState();
    ResetTalentTables();
    ResetAwardConState();
    ResetAgendaState();
    ResetWorkScheduleState();
    std::memset(static_cast<void*>(&Players), 0, sizeof Players);
    std::memset(static_cast<void*>(&Studios), 0, sizeof Studios);
    WriterNames = WriterNamesRec();
    AgentSystem = AgentSystemRec();
    const std::string slot = CurGame.SlotName.str();
    std::memset(static_cast<void*>(&CurGame), 0, sizeof CurGame);
    CurGame.SlotName = slot;
}

using SavedGames = SmallGame;

TEST_F(SavedGames, StateFilesAreWrittenInTheirLayoutsAndReadBackAsTheyWere) {
    ASSERT_TRUE(SaveTheGame());
    EXPECT_TRUE(ShownMessages().empty());
    EXPECT_EQ(CurGame.CopyLiveFiles.get(), 0);
    EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));

    const auto slot = FolderBytes(SavesDir() / "SG001");
    const std::pair<const char*, std::size_t> lengths[] = {
        {"Art.dat", 13600},
        {"cal.dat", 31 * 1825},
        {"Game.dat", 15479},
        {"House.dat", 128},
        {"Player.dat", 10 * 21036},
        {"Studio.dat", 10 * 22708},
        {"Stage.dat", 1080},
        {"zt_wrt.dat", 15600},
        {"as.dat", 29539},
        {"agw.dat", 2},
        {"ag.dat", 2 * 1106},
        {"tf.dat", 28800},
        {"tac1.dat", 31200},
        {"tac2.dat", 26400},
        {"tInt.dat", 10 * 10800},
        {"tAud.dat", 10 * 21624},
        {"AwardCon.dat", 3 * 882},
        {"wDmnth.dat", 18000},
        // The live files of the working folder, the human studio's own ideas by their name.
        {"GameSource.sdb", 1800 * 1000},
        {"qvr_proj.dat", 310 * 12215},
        {"QVRGameTalent.tdb", 2400 * 1471},
        {"Westerns.sdb", 2000},
        {"DailyFlix.dat", 4},
        {"award.dat", 101 * 8338},
    };
    for (const auto& [name, length] : lengths) {
        ASSERT_TRUE(slot.count(name)) << name;
        EXPECT_EQ(slot.at(name).size(), length) << name;
    }
    EXPECT_EQ(slot.size(), 33u + 6u) << "33 state files and six live files, nothing else";
    EXPECT_FALSE(slot.count("MyDB02.sdb")) << "a computer studio's own ideas stay behind";
    EXPECT_FALSE(slot.count("contract.dat"));
    // A few fields at their offsets.
    const std::string& game = slot.at("Game.dat");
    EXPECT_EQ(game.substr(6825, 5), "SG001");
    EXPECT_EQ(game.substr(9592, 12), "Westerns.sdb");
    EXPECT_EQ(game.substr(6823, 2), std::string("\0\0", 2)) << "CopyLiveFiles is 0 in a slot";
    EXPECT_EQ(slot.at("agw.dat"), std::string("\2\0", 2));
    EXPECT_EQ(slot.at("cal.dat").substr(30 * 1825 + 250, 18), "Last Month Booking");
    EXPECT_EQ(slot.at("AwardCon.dat").substr(2 * 882 + 34, 19), "Red Canyon Pictures");

    // Read back over cleared tables: everything as it was, the month-31 booking included
    // (the game record's values carry their type tags once written).
    for (int i = 1; i <= 10; ++i) CurGame.TypedAmounts[i].set(CurGame.TypedAmounts[i].get());
    const std::string before = TablesImage();
    ClearTables();
    ReadOtherFiles();
    EXPECT_TRUE(TablesImage() == before);
    EXPECT_EQ(Calendar[31].BookedTitle(1, 1).trimmed(), "Last Month Booking");
    EXPECT_EQ(CurGame.OwnIdeaDBFiles[1].trimmed(), "Westerns.sdb");
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == slot) << "reading creates or changes no file";
}

// The turn's copy of the hired flags follows the loaded game's hired flags: it kept what the
// game played before the load had left, so talent hired in the loaded game was taken for free
// (a pitch meeting, a death) and talent of the other game for hired, until the turn ended.
TEST_F(SavedGames, ALoadCopiesTheLoadedHiredFlags) {
    TalentStatus.TalentWorking[11] = true;
    ASSERT_TRUE(SaveTheGame());
    TalentStatus.TalentWorking[11] = false;
    TalentStatus.TalentWorking[12] = true;
    TalentFlags2 = TalentStatus.TalentWorking;  // the game played before the load
    ReadOtherFiles();
    EXPECT_TRUE(TalentStatus.TalentWorking[11].isSet());
    EXPECT_TRUE(TalentFlags2[11].isSet());
    EXPECT_FALSE(TalentFlags2[12].isSet());
}

TEST_F(SavedGames, AnEmptyAgendaAndOneConsiderationKeepTheirCounts) {
    ResetAgendaState();
    ResetAwardConState();
    ASSERT_TRUE(SaveTheGame());
    const auto slot = FolderBytes(SavesDir() / "SG001");
    EXPECT_EQ(slot.at("agw.dat"), std::string("\0\0", 2));
    EXPECT_TRUE(slot.at("ag.dat") == Bytes(Agenda[1])) << "one cleared record";
    EXPECT_EQ(slot.at("AwardCon.dat").size(), 882u);
    AgendaCount = 5;
    ReadOtherFiles();
    EXPECT_EQ(AgendaCount, 0) << "an empty agenda stays empty";
    EXPECT_EQ(AwardCon.Count(), 1);
}

TEST_F(SavedGames, ASaveWithoutTheCopyKeepsTheSlotsLiveFiles) {
    ASSERT_TRUE(SaveTheGame());
    WriteDataFile("SavedGames/SG000/qvr_proj.dat", std::string(3 * 12215, 'q'));
    Players[2].StudioCash = Money(5);
    ASSERT_EQ(CurGame.CopyLiveFiles.get(), 0);
    ASSERT_TRUE(SaveTheGame());
    const auto slot = FolderBytes(SavesDir() / "SG001");
    EXPECT_EQ(slot.at("qvr_proj.dat"), std::string(310 * 12215, 'p')) << "the slot's own copy";
    ClearTables();
    ReadOtherFiles();
    EXPECT_EQ(Players[2].StudioCash, Money(5)) << "the state files were written again";
}

// Where a save is made to fail, by the count of disk changes it makes: 9 live-file copies,
// 17 state files and 16 work-schedule files, then the two renames of the swap.
TEST_F(SavedGames, AFailedSaveLeavesThePreviousSaveAndPlayGoesOn) {
    ASSERT_TRUE(SaveTheGame());
    const auto saved = FolderBytes(SavesDir() / "SG001");
    const auto entries = SavesEntries();
    struct Case {
        const char* where;
        int change;
    };
    const Case cases[] = {
        {"the first live-file copy", 1},
        {"a live-file copy", 5},
        {"a state file", 12},
        {"a work-schedule file", 35},
        {"the rename of the previous save", 43},
        {"between the renames", 44},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        const std::size_t shown = ShownMessages().size();
        Players[2].StudioCash = Money(c.change);
        CurGame.CopyLiveFiles = true;
        FailNthDiskChange(c.change);
        ExpectMessage();
        EXPECT_FALSE(SaveTheGame());
        FailNthDiskChange(0);
        ASSERT_EQ(ShownMessages().size(), shown + 1);
        EXPECT_NE(ShownMessages().back().text.find("could not be saved into SG001"),
                  std::string::npos);
        EXPECT_NE(ShownMessages().back().text.find("injected"), std::string::npos);
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved);
        EXPECT_EQ(SavesEntries(), entries) << "no half-built or previous folder is left";
        EXPECT_EQ(CurGame.CopyLiveFiles.get(), -1) << "the next save copies again";
        EXPECT_TRUE(CurGame.GameSourceOpen.isSet()) << "the live files are open again";
        EXPECT_TRUE(CurGame.PlayerSourceOpen[1].isSet());
    }
    // The disk works again: the next save goes through.
    ASSERT_TRUE(SaveTheGame());
    EXPECT_FALSE(FolderBytes(SavesDir() / "SG001") == saved);
}

// A saved-games folder that may be written but not listed cannot be opened to flush its list
// of names: a save already whole and renamed into its slot was reported as failed ("Any
// earlier save in SG001 is unchanged") though it had replaced that save. It is a save, with a
// warning once in a run; a failure before the rename still changes nothing.
TEST_F(SavedGames, AFolderThatCannotBeListedTakesTheSaveWithOneWarning) {
    ASSERT_TRUE(SaveTheGame());
    {
        UnlistableSavesFolder unlistable;
        ASSERT_TRUE(UnlistableSavesFolder::Holds());
        for (const int cash : {1, 2}) {
            SCOPED_TRACE(cash);
            Players[2].StudioCash = Money(cash);
            CurGame.CopyLiveFiles = true;
            GameChangedSinceSave = true;
            if (cash == 1) ExpectMessage();
            EXPECT_TRUE(SaveTheGame());
            ASSERT_EQ(ShownMessages().size(), 1u) << "told once";
            EXPECT_EQ(ShownMessages()[0].icon(), MbExclamation);
            EXPECT_EQ(ShownMessages()[0].text,
                      "The game was saved into SG001.\r\n\r\nThe saved-games folder's list of "
                      "names could not be flushed to the disk (Permission denied (" +
                          SavesDir().string() +
                          ")). Should the computer stop before the disk has caught up, SG001 "
                          "may hold its earlier save again. Saves go on; Velmora flushes them "
                          "once it may read the folder " +
                          ShownPath(DataPath + "\\SavedGames") + ".");
            EXPECT_EQ(CurGame.CopyLiveFiles.get(), 0) << "the copy was made";
            EXPECT_FALSE(GameChangedSinceSave);
        }
        const auto saved = FolderBytes(SavesDir() / "SG001");
        Players[2].StudioCash = Money(3);
        CurGame.CopyLiveFiles = true;
        FailNthDiskChange(12);  // a state file
        ExpectMessage();
        EXPECT_FALSE(SaveTheGame());
        FailNthDiskChange(0);
        EXPECT_NE(ShownMessages().back().text.find("could not be saved into SG001"),
                  std::string::npos);
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved);
    }
    EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
    ClearTables();
    ReadOtherFiles();
    EXPECT_EQ(Players[2].StudioCash, Money(2)) << "the last save that went through stands";
}

// A save copied a damaged working file (or an impossible value) into the slot, reported
// success, and the slot then failed its own load check: the good save was gone.
TEST_F(SavedGames, ASaveOfADamagedGameIsRefusedAndThePreviousSaveStays) {
    ASSERT_TRUE(SaveTheGame());
    const auto saved = FolderBytes(SavesDir() / "SG001");
    const auto entries = SavesEntries();
    const auto working = FolderBytes(SavesDir() / "SG000");
    const std::string sg = "SavedGames/SG000/";
    const struct {
        const char* damage;
        std::function<void()> apply;
        const char* named;
    } cases[] = {
        {"award.dat cut mid-record",
         [&] { WriteDataFile(sg + "award.dat", std::string(100 * kAwardRecLen + 4000, 'a')); },
         "award.dat is 837,800 bytes long instead of 842,138"},
        {"the project file at half length",
         [&] { WriteDataFile(sg + "qvr_proj.dat", std::string(155 * kProjectRecLen, 'p')); },
         "qvr_proj.dat is 1,893,325 bytes long"},
        {"an own-idea copy in part records",
         [&] { WriteDataFile(sg + "Westerns.sdb", std::string(1500, 'w')); },
         "Westerns.sdb is 1,500 bytes long, not whole records"},
        {"a value past its table", [] { CurGame.Difficulty = 9; },
         "Game.dat holds Difficulty 9, outside 1 to 5"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        for (const auto& [name, bytes] : working) WriteDataFile(sg + name, bytes);
        CurGame.Difficulty = 2;
        c.apply();
        CurGame.CopyLiveFiles = true;
        ExpectMessage();
        EXPECT_FALSE(SaveTheGame());
        const std::string& told = ShownMessages().back().text;
        EXPECT_NE(told.find("could not be saved into SG001"), std::string::npos) << told;
        EXPECT_NE(told.find(c.named), std::string::npos) << told;
        EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved) << "the previous save stays";
        EXPECT_EQ(SavesEntries(), entries);
        EXPECT_TRUE(CurGame.GameSourceOpen.isSet()) << "the live files are open again";
    }
}

// A save whose copy of a live file stopped short (a disk that filled) said "Path/File access
// error" with no Retry and saved nothing.
TEST_F(SavedGames, ASaveWhoseCopyStopsShortAsksToRetryAndSaves) {
    FileSizeLimit room(1000000);  // the large live files are copied short
    int asked = 0;
    SetMessageResponder([&](const MessageRequest& m) {
        ++asked;
        EXPECT_EQ(m.text.rfind("The disk is full: ", 0), 0u) << m.text;
        room.Lift();
        return AnsRetry;
    });
    EXPECT_TRUE(SaveTheGame());
    EXPECT_EQ(asked, 1);
    EXPECT_TRUE(CheckSavedSlot("SG001").Ok());
}

TEST_F(SavedGames, AFailedSaveIntoANewSlotAddsNoSlot) {
    CurGame.SlotName = "SG002";
    FailNthDiskChange(20);
    ExpectMessage();
    EXPECT_FALSE(SaveTheGame());
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text.rfind("The game could not be saved into SG002:\r\n", 0), 0u)
        << ShownMessages()[0].text;
    EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000"}));
}

TEST_F(SavedGames, OnlySlotNamesSG001ToSG999AreSavedInto) {
    for (const char* name : {"", "SG000", "sg001", "SG01", "SG0A1", "..\\SG", "SG 01", "S G01"}) {
        SCOPED_TRACE(std::string("slot \"") + name + "\"");
        const std::size_t shown = ShownMessages().size();
        CurGame.SlotName = name;
        ExpectMessage();
        EXPECT_FALSE(SaveTheGame());
        EXPECT_EQ(ShownMessages().size(), shown + 1);
        EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000"}));
        EXPECT_FALSE(CurGame.GameSourceOpen.isSet()) << "the live files were not touched";
    }
    for (const char* name : {"SG001", "SG999", "SG010"}) EXPECT_TRUE(IsSlotName(name)) << name;
}

// A good slot SG001, damaged one way; the check names the file (and the field or the
// reason), and nothing changes. Values of Game.dat that index a table or the calendar passed
// the check and then ended the program; files of fixed length loaded at half their length;
// a link in place of a file was called missing; a huge Game.dat was read whole before its
// length was looked at.
TEST_F(SavedGames, ADamagedSlotIsRefusedNamingTheFile) {
    ASSERT_TRUE(SaveTheGame());
    const fs::path dir = SavesDir() / "SG001";
    const auto good = FolderBytes(dir);
    auto poke = [&](const char* file, std::size_t at, const std::string& bytes) {
        std::string all = good.at(file);
        all.replace(at, bytes.size(), bytes);
        WriteDataFile(std::string("SavedGames/SG001/") + file, all);
    };
    auto int16 = [](int v) {
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(v));
        return std::string{static_cast<char>(u & 0xFF), static_cast<char>(u >> 8)};
    };
    auto half = [&](const char* file) {
        WriteDataFile(std::string("SavedGames/SG001/") + file,
                      good.at(file).substr(0, good.at(file).size() / 2));
    };
    struct Case {
        const char* damage;
        std::function<void()> apply;
        const char* file;
        bool listedAsDamaged;
        const char* says;  // part of the reason
    };
    const Case cases[] = {
        {"a missing state file", [&] { fs::remove(dir / "Stage.dat"); }, "Stage.dat", false,
         "is missing"},
        {"a short state file",
         [&] { WriteDataFile("SavedGames/SG001/tf.dat", std::string(100, '\0')); }, "tf.dat", false,
         "100 bytes long"},
        {"a huge agenda count", [&] { poke("agw.dat", 0, std::string("\x40\x9c", 2)); }, "agw.dat",
         false, ""},
        {"an agenda shorter than its count", [&] { poke("agw.dat", 0, std::string("\3\0", 2)); },
         "ag.dat", false, ""},
        {"considerations not in whole records",
         [&] { WriteDataFile("SavedGames/SG001/AwardCon.dat", std::string(900, '\0')); },
         "AwardCon.dat", false, ""},
        {"no consideration at all", [&] { WriteDataFile("SavedGames/SG001/AwardCon.dat", ""); },
         "AwardCon.dat", false, ""},
        {"a bad value tag", [&] { poke("Game.dat", 5252 + 6, std::string("\5\0", 2)); }, "Game.dat",
         true, "unknown type"},
        {"an unsafe own-idea name", [&] { poke("Game.dat", 9592, "..\\evil.sdb "); }, "Game.dat",
         true, "own-idea"},
        {"a missing own-idea copy", [&] { fs::remove(dir / "Westerns.sdb"); }, "Westerns.sdb",
         false, "is missing"},
        {"a live file in part records",
         [&] { WriteDataFile("SavedGames/SG001/Westerns.sdb", std::string(100, 'p')); },
         "Westerns.sdb", false, "not whole records"},
        {"a short game record", [&] { WriteDataFile("SavedGames/SG001/Game.dat", "x"); },
         "Game.dat", true, "1 bytes long"},
        {"no game record", [&] { fs::remove(dir / "Game.dat"); }, "Game.dat", true, "is missing"},
        {"a huge game record", [&] { fs::resize_file(dir / "Game.dat", 1LL << 26); }, "Game.dat",
         true, "67,108,864 bytes long instead of 15,479"},
        {"random bytes for a database's name",
         [&] { poke("Game.dat", 10166 + 4 * 54, std::string("\x9d\x03\x7f\x15 kq\x01\x02")); },
         "Game.dat", true, "names a database that is not a plain file name"},
        // The values of the game record that index a table or the calendar.
        {"TurnIndex 0", [&] { poke("Game.dat", 3627, std::string(1, '\0')); }, "Game.dat", true,
         "TurnIndex 0, outside 1 to 6"},
        {"TurnIndex 200", [&] { poke("Game.dat", 3627, std::string(1, '\xC8')); }, "Game.dat", true,
         "TurnIndex 200"},
        {"GameYear 32767", [&] { poke("Game.dat", 2772, int16(32767)); }, "Game.dat", true,
         "GameYear 32,767, outside 1 to 9,999"},
        {"NumStudios 99", [&] { poke("Game.dat", 3723, std::string(1, '\x63')); }, "Game.dat", true,
         "NumStudios 99, outside 1 to 10"},
        {"GameMonth -5", [&] { poke("Game.dat", 2518, int16(-5)); }, "Game.dat", true,
         "GameMonth(1) -5, outside 1 to 12"},
        {"months played 1,251", [&] { poke("Game.dat", 2520, int16(1251)); }, "Game.dat", true,
         "GameMonth(2) 1,251, outside"},
        // Months played that run past the month index before the game's 100 years are up.
        {"months played 1,250", [&] { poke("Game.dat", 2520, int16(1250)); }, "Game.dat", true,
         "GameMonth(2) 1,250, outside 1 to 65"},
        {"YearsPlayed -1", [&] { poke("Game.dat", 2768, int16(-1)); }, "Game.dat", true,
         "YearsPlayed -1"},
        {"YearsPlayed 101, past the game's 100 years", [&] { poke("Game.dat", 2768, int16(101)); },
         "Game.dat", true, "YearsPlayed 101, outside 0 to 100"},
        // A damaged month index or release count was taken for a lost headline or vault file.
        {"a headline index for a month not played yet",
         [&] { poke("Game.dat", 4 + 2 * (900 - 1), int16(17)); }, "Game.dat", true,
         "MonthNewsStart(900) 17 for a month not played yet"},
        {"a headline index below -1", [&] { poke("Game.dat", 4 + 2 * (3 - 1), int16(-300)); },
         "Game.dat", true, "MonthNewsStart(3) -300, outside -1 to 32,767"},
        {"more releases than the calendar holds", [&] { poke("Game.dat", 2766, int16(30000)); },
         "Game.dat", true, "TotalReleases 30,000, outside 0 to 375"},
        {"TotalReleases -1", [&] { poke("Game.dat", 2766, int16(-1)); }, "Game.dat", true,
         "TotalReleases -1"},
        {"Difficulty 6", [&] { poke("Game.dat", 3642, int16(6)); }, "Game.dat", true,
         "Difficulty 6"},
        {"MaintenanceRiseCount 255", [&] { poke("Game.dat", 15072, std::string(1, '\xFF')); },
         "Game.dat", true, "MaintenanceRiseCount 255"},
        {"RetireAge 255", [&] { poke("Game.dat", 4978, std::string(1, '\xFF')); }, "Game.dat", true,
         "RetireAge 255"},
        {"YearsSinceAgeing 255", [&] { poke("Game.dat", 4986, std::string(1, '\xFF')); },
         "Game.dat", true, "YearsSinceAgeing 255"},
        {"a master source count past the market's table",
         [&] { poke("Game.dat", 11054, int16(32767)); }, "Game.dat", true,
         "SourceDBRecCount(1) 32,767, outside 0 to 5,000"},
        // The files of fixed length, and links and folders in place of files.
        {"the talent file at half length", [&] { half("QVRGameTalent.tdb"); }, "QVRGameTalent.tdb",
         false, "instead of 3,530,400"},
        {"the project file at half length", [&] { half("qvr_proj.dat"); }, "qvr_proj.dat", false,
         "instead of 3,786,650"},
        {"the story-source file at half length", [&] { half("GameSource.sdb"); }, "GameSource.sdb",
         false, "instead of 1,800,000"},
        {"the award file a year short",
         [&] {
             WriteDataFile("SavedGames/SG001/award.dat",
                           good.at("award.dat").substr(0, 100 * kAwardRecLen));
         },
         "award.dat", false, "instead of 842,138"},
        {"a link in place of a state file",
         [&] {
             fs::remove(dir / "House.dat");
             fs::create_symlink(dir / "Art.dat", dir / "House.dat");
         },
         "House.dat", false, "is a link"},
        {"a folder in place of a state file",
         [&] {
             fs::remove(dir / "Stage.dat");
             fs::create_directory(dir / "Stage.dat");
         },
         "Stage.dat", false, "is a folder"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.damage);
        fs::remove_all(dir);
        fs::create_directory(dir);
        for (const auto& [name, bytes] : good) WriteDataFile("SavedGames/SG001/" + name, bytes);
        c.apply();
        const auto damaged = FolderBytes(dir);
        const std::string before = TablesImage();
        const SlotCheck check = CheckSavedSlot("SG001");
        EXPECT_FALSE(check.Ok());
        EXPECT_EQ(check.File, c.file) << check.Reason;
        EXPECT_NE(check.Reason.find(c.says), std::string::npos) << check.Reason;
        EXPECT_EQ(CheckSlotGameRecord("SG001").Ok(), !c.listedAsDamaged);
        CurGame.SlotName = "SG001";
        EXPECT_THROW(ReadOtherFiles(), RuntimeError);
        EXPECT_TRUE(TablesImage() == before) << "no table changed";
        EXPECT_TRUE(FolderBytes(dir) == damaged) << "the slot is unchanged";
    }
}

TEST_F(SavedGames, StartUpRemovesAHalfBuiltSaveAndUndoesAnInterruptedSwap) {
    WriteDataFile("SavedGames/SG003.saving/Game.dat", "half");
    WriteDataFile("SavedGames/SG004.previous/Game.dat", "the save before");
    WriteDataFile("SavedGames/SG005.previous/Game.dat", "old");
    WriteDataFile("SavedGames/SG005/Game.dat", "new");
    WriteDataFile("SavedGames/Notes.previous/keep.txt", "not a slot");
    RecoverSavedGameFolders();
    EXPECT_EQ(SavesEntries(),
              (std::vector<std::string>{"Notes.previous", "SG000", "SG004", "SG005"}));
    EXPECT_EQ(ReadNativeFile(SavesDir() / "SG004" / "Game.dat"), "the save before");
    EXPECT_EQ(ReadNativeFile(SavesDir() / "SG005" / "Game.dat"), "new");
}

// A count of the game record that a whole optional file disagreed with was taken for a lost
// file: TotalReleases 375 with a whole vault of 32 films read "FilmVault.dat (the films
// released) holds 32 of at least 375 records", and a month index of -1 or 32,767 with a whole
// headline file a lost DailyFlix.dat. Then such a slot was refused outright, blamed on
// Game.dat, though a file that lost whole records is as lost as one cut within a record. Both
// sides are named now, and the player may open the game with what the files hold; a value
// past what the months played allow is refused by name.
TEST_F(SavedGames, ACountAWholeFileDisagreesWithNamesBothSides) {
    ASSERT_TRUE(SaveTheGame());
    const std::string game = ReadNativeFile(SavesDir() / "SG001" / "Game.dat");
    auto records = [](int count, int length) {
        return std::string(static_cast<std::size_t>(count) * length, 'r');
    };
    constexpr int kReleases = 2766;
    constexpr int kMonth1Index = 4;
    constexpr int kMonth3Index = 4 + 2 * (3 - 1);
    constexpr int kMonth16Index = 4 + 2 * (16 - 1);
    const struct {
        const char* damage;
        int at;  // the 16-bit value of Game.dat set
        int value;
        const char* file;  // the optional file written, in place of the saved one
        std::string bytes;
        const char* refused;  // part of the refusal, or empty when the slot passes
        const char* lost;     // the lost-file line when it passes, or empty for none
    } cases[] = {
        {"more releases than a whole vault holds", kReleases, 375, "FilmVault.dat",
         records(32, kVaultRecLen), "",
         "FilmVault.dat (the films released) holds 32 whole records, where Game.dat's "
         "TotalReleases 375 needs at least 375"},
        {"more releases than 15 months allow", kReleases, 376, "FilmVault.dat",
         records(32, kVaultRecLen), "holds TotalReleases 376, outside 0 to 375", ""},
        {"a month index past a whole headline file", kMonth3Index, 32767, "DailyFlix.dat",
         records(3, kNewsRecLen), "",
         "DailyFlix.dat (the trade paper's headlines) holds 3 whole records, where Game.dat's "
         "MonthNewsStart(3) 32,767 needs at least 32,767"},
        {"a month index beyond its reach over a whole headline file", kMonth3Index, -1,
         "DailyFlix.dat", records(3, kNewsRecLen), "",
         "DailyFlix.dat (the trade paper's headlines) holds 3 whole records, where Game.dat's "
         "MonthNewsStart(3) -1 needs at least 32,768"},
        // The first month's headlines are the paper's first: any other start is the index's
        // fault, not the headline file's.
        {"a first month's index at 32,767", kMonth1Index, 32767, "DailyFlix.dat",
         records(1623, kNewsRecLen),
         "holds MonthNewsStart(1) 32,767, where the first month's first headline can only be the "
         "trade paper's record 1 (or 0 for none)",
         ""},
        {"a first month's index beyond its reach", kMonth1Index, -1, "DailyFlix.dat",
         records(1623, kNewsRecLen), "holds MonthNewsStart(1) -1, where the first month's", ""},
        {"a first month's index at 2", kMonth1Index, 2, "DailyFlix.dat", records(3, kNewsRecLen),
         "holds MonthNewsStart(1) 2, where", ""},
        {"a first month's index at record 1", kMonth1Index, 1, "DailyFlix.dat",
         records(3, kNewsRecLen), "", ""},
        {"a month index for a month not played", kMonth16Index, 2, "DailyFlix.dat",
         records(3, kNewsRecLen), "holds MonthNewsStart(16) 2 for a month not played yet", ""},
        // Files cut short are named as lost.
        {"a vault cut within a film", kReleases, 5, "FilmVault.dat",
         records(2, kVaultRecLen) + "part", "",
         "FilmVault.dat (the films released) holds 2 of at least 5 records"},
        {"a headline file cut within an item", kMonth3Index, 4, "DailyFlix.dat",
         records(3, kNewsRecLen) + "part", "",
         "DailyFlix.dat (the trade paper's headlines) holds 3 of at least 4 records"},
        {"an empty vault", kReleases, 5, "FilmVault.dat", "", "",
         "FilmVault.dat (the films released) is empty"},
        {"a vault that holds the films released", kReleases, 32, "FilmVault.dat",
         records(32, kVaultRecLen), "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        std::string poked = game;
        const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(c.value));
        poked[static_cast<std::size_t>(c.at)] = static_cast<char>(u & 0xFF);
        poked[static_cast<std::size_t>(c.at) + 1] = static_cast<char>(u >> 8);
        WriteDataFile("SavedGames/SG001/Game.dat", poked);
        fs::remove(SavesDir() / "SG001" / "FilmVault.dat");
        WriteDataFile("SavedGames/SG001/DailyFlix.dat", "");
        WriteDataFile(std::string("SavedGames/SG001/") + c.file, c.bytes);
        const SlotCheck check = CheckSavedSlot("SG001");
        if (*c.refused) {
            EXPECT_EQ(check.File, "Game.dat") << check.Reason;
            EXPECT_NE(check.Reason.find(c.refused), std::string::npos) << check.Reason;
            continue;
        }
        EXPECT_TRUE(check.Ok()) << check.File << " " << check.Reason;
        const std::vector<std::string> lost = LostSlotFiles("SG001");
        if (!*c.lost) {
            EXPECT_TRUE(lost.empty()) << lost.front();
            continue;
        }
        ASSERT_EQ(lost.size(), 1u);
        EXPECT_EQ(lost[0], c.lost);
    }
}

// The trade paper writes its headlines in month order, so a month's first headline comes after
// the first of every earlier month that has one. A later month indexed before an earlier one
// loaded without a word and the news rule then broke; MonthNewsStart(2) at 32,767 with later
// months after it was offered as a lost headline file. Both are Game.dat's values, refused by
// name, and the load changes nothing; an index in month order passes.
TEST_F(SavedGames, AMonthIndexedBeforeAnEarlierMonthIsGameDatsFault) {
    ASSERT_TRUE(SaveTheGame());
    const fs::path dir = SavesDir() / "SG001";
    const std::string game = ReadNativeFile(dir / "Game.dat");
    const std::string headlines(static_cast<std::size_t>(120) * kNewsRecLen, 'n');
    constexpr std::size_t kMonth1Index = 4;  // MonthNewsStart(m) at 4 + 2 * (m - 1)
    const struct {
        const char* damage;
        std::vector<int> months;  // MonthNewsStart(1), (2) ...
        const char* refused;      // part of the refusal, or empty when the slot passes
    } cases[] = {
        {"a month's index at 32,767 with a later month after it", {1, 32767, 85},
         "holds MonthNewsStart(3) 85, before MonthNewsStart(2) 32,767 of an earlier month, "
         "where the trade paper writes its headlines in month order"},
        {"a month before the month before it", {1, 40, 12},
         "holds MonthNewsStart(3) 12, before MonthNewsStart(2) 40 of an earlier month"},
        {"months without headlines between", {1, 0, 0, 9, 0, 5},
         "holds MonthNewsStart(6) 5, before MonthNewsStart(4) 9 of an earlier month"},
        {"a month after one past the index's reach", {1, -1, 40},
         "holds MonthNewsStart(3) 40, before MonthNewsStart(2) -1 of an earlier month"},
        {"the months in order", {1, 40, 0, 85}, ""},
        {"a month without headlines first", {0, 0, 7, 30}, ""},
    };
    bool loaded = false;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        std::string poked = game;
        for (std::size_t m = 0; m < c.months.size(); ++m) {
            const auto u = static_cast<std::uint16_t>(static_cast<std::int16_t>(c.months[m]));
            poked[kMonth1Index + 2 * m] = static_cast<char>(u & 0xFF);
            poked[kMonth1Index + 2 * m + 1] = static_cast<char>(u >> 8);
        }
        WriteDataFile("SavedGames/SG001/Game.dat", poked);
        WriteDataFile("SavedGames/SG001/DailyFlix.dat", headlines);
        const SlotCheck check = CheckSavedSlot("SG001");
        if (!*c.refused) {
            EXPECT_TRUE(check.Ok()) << check.File << " " << check.Reason;
            EXPECT_TRUE(LostSlotFiles("SG001").empty());
            continue;
        }
        EXPECT_EQ(check.File, "Game.dat") << check.Reason;
        EXPECT_NE(check.Reason.find(c.refused), std::string::npos) << check.Reason;
        EXPECT_FALSE(CheckSlotGameRecord("SG001").Ok());
        if (loaded) continue;
        // The load is refused on the road of every damaged slot (once is enough; it takes a
        // second): nothing of the game or the slot changes.
        loaded = true;
        const auto damaged = FolderBytes(dir);
        const std::string before = TablesImage();
        CurGame.SlotName = "SG001";
        EXPECT_THROW(ReadOtherFiles(), RuntimeError);
        EXPECT_TRUE(TablesImage() == before) << "no table changed";
        EXPECT_TRUE(FolderBytes(dir) == damaged) << "the slot is unchanged";
    }
}

// A read-only slot, once saved over, could never be saved into again: its old folder stayed as
// SG001.previous, its removal failed without a word, every later save stopped at "Permission
// denied", and the start-up repair could not remove it either.
TEST_F(SavedGames, ASlotMadeReadOnlyIsSavedOverAgainAndItsOldFoldersGo) {
    ASSERT_TRUE(SaveTheGame());
    ObeyPermissions obey;
    // Read-only files in read-only folders, one of them inside.
    auto makeReadOnly = [](const fs::path& dir) {
        fs::create_directories(dir / "inner");
        for (const auto& e : fs::recursive_directory_iterator(dir))
            if (!fs::is_directory(e.path())) fs::permissions(e.path(), fs::perms::owner_read);
        for (const fs::path& d : {dir / "inner", dir})
            fs::permissions(d, fs::perms::owner_read | fs::perms::owner_exec);
    };
    const fs::path slot = SavesDir() / "SG001";
    makeReadOnly(slot);
    // The slot must refuse a write, or the saves below would prove nothing.
    const int probe = ::open((slot / "probe").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (probe >= 0) ::close(probe);
    ASSERT_LT(probe, 0) << "a write went into the read-only slot: its permissions do not hold";
    for (const bool copyLive : {false, true}) {
        SCOPED_TRACE(copyLive ? "copying the working files" : "copying the slot's own files");
        Players[2].StudioCash = Money(copyLive ? 2 : 1);
        CurGame.CopyLiveFiles = copyLive;
        EXPECT_TRUE(SaveTheGame()) << ShownMessages().back().text;
        EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
        makeReadOnly(slot);
    }
    // Read-only leftovers of saves cut short go at the next start.
    for (const char* leftover : {"SG001.previous", "SG002.saving"}) {
        WriteDataFile(std::string("SavedGames/") + leftover + "/Game.dat", "old");
        makeReadOnly(SavesDir() / leftover);
    }
    RecoverSavedGameFolders();
    EXPECT_EQ(SavesEntries(), (std::vector<std::string>{"SG000", "SG001"}));
    ClearTables();
    ReadOtherFiles();
    EXPECT_EQ(Players[2].StudioCash, Money(2)) << "the last save stands";
    for (const fs::path& d : {slot, slot / "inner"})
        fs::permissions(d, fs::perms::owner_all, fs::perm_options::add);
}

// A slot saved by another user (a run as root) was saved over once, its old folder left as
// SG001.previous, which the player may not remove; then every save into the slot stopped at
// "Permission denied (.../SG001.previous)", and the start-up repair could not clear it. A
// half-built save of that user's stopped every save the same way.
TEST_F(SavedGames, AFolderOfAnotherUserBesideTheSlotNeverBlocksItsSaves) {
    ASSERT_TRUE(SaveTheGame());
    constexpr unsigned kOther = 4242;
    auto giveAway = [](const fs::path& dir) {
        ASSERT_EQ(::lchown(dir.c_str(), kOther, kOther), 0);
        for (const auto& e : fs::recursive_directory_iterator(dir))
            ASSERT_EQ(::lchown(e.path().c_str(), kOther, kOther), 0);
    };
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder away";
    giveAway(SavesDir() / "SG001");
    WriteDataFile("SavedGames/SG001.saving/Game.dat", "half built");
    giveAway(SavesDir() / "SG001.saving");
    ObeyPermissions obey;
    const int probe =
        ::open((SavesDir() / "SG001" / "probe").c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
    if (probe >= 0) ::close(probe);
    ASSERT_LT(probe, 0) << "a write went into the other user's slot: its permissions do not hold";
    const std::vector<std::string> leftovers = {"SG000", "SG001", "SG001.previous", "SG001.saving"};
    for (int round = 1; round <= 3; ++round) {
        SCOPED_TRACE(round);
        Players[2].StudioCash = Money(round);
        CurGame.CopyLiveFiles = true;
        // The first save names both leftovers, why they stay and what to do; later saves go on
        // beside them without a word.
        if (round == 1) ExpectMessage();
        const std::size_t told = ShownMessages().size();
        EXPECT_TRUE(SaveTheGame());
        ASSERT_EQ(ShownMessages().size(), told + (round == 1 ? 1 : 0));
        if (round == 1) {
            const std::string& text = ShownMessages().back().text;
            EXPECT_EQ(text.find("The game was saved into SG001."), 0u) << text;
            for (const char* name : {"SG001.saving", "SG001.previous"}) {
                EXPECT_NE(text.find(std::string(name) +
                                    " in the saved-games folder, left by an earlier save, belongs "
                                    "to another user (user 4242), so Velmora may not remove it. "
                                    "Saves go on beside it. To clear it, delete the folder " +
                                    (SavesDir() / name).string() +
                                    " as that user or as the computer's administrator."),
                          std::string::npos)
                    << text;
            }
        }
        EXPECT_EQ(SavesEntries(), leftovers) << "the save's own folders are gone";
        ClearTables();
        ReadOtherFiles();
        EXPECT_EQ(Players[2].StudioCash, Money(round)) << "the last save stands";
    }
    // The start-up repair leaves the leftovers and the slot as they are; and a swap cut short
    // between its renames gets the last save back, not another user's older one.
    RecoverSavedGameFolders();
    EXPECT_EQ(SavesEntries(), leftovers);
    fs::rename(SavesDir() / "SG001", SavesDir() / "SG001.previous2");
    RecoverSavedGameFolders();
    EXPECT_EQ(SavesEntries(), leftovers);
    ClearTables();
    ReadOtherFiles();
    EXPECT_EQ(Players[2].StudioCash, Money(3));
}

// With every name a save puts the previous one aside under held by another user's folder, the
// refusal still said of each "Saves go on beside it", while no save into the slot could.
TEST_F(SavedGames, WithEveryAsideNameTakenTheRefusalSaysHowSavesGoOnAgain) {
    if (::geteuid() != 0) GTEST_SKIP() << "only the administrator can give a folder away";
    ASSERT_TRUE(SaveTheGame());
    const auto saved = FolderBytes(SavesDir() / "SG001");
    std::vector<std::string> asides;
    for (int n = 1; n <= 9; ++n) {
        const std::string name = "SG001.previous" + (n == 1 ? std::string() : std::to_string(n));
        WriteDataFile("SavedGames/" + name + "/Game.dat", "another user's");
        const fs::path dir = SavesDir() / name;
        ASSERT_EQ(::lchown(dir.c_str(), 4242, 4242), 0);
        ASSERT_EQ(::lchown((dir / "Game.dat").c_str(), 4242, 4242), 0);
        asides.push_back(name);
    }
    const auto listed = SavesEntries();
    ObeyPermissions obey;
    Players[2].StudioCash = Money(5);
    CurGame.CopyLiveFiles = true;
    ExpectMessage();
    EXPECT_FALSE(SaveTheGame());
    ASSERT_EQ(ShownMessages().size(), 1u);
    const std::string& told = ShownMessages().back().text;
    EXPECT_EQ(told.find("The game could not be saved into SG001:\r\nevery name beside SG001 that "
                        "a save builds or swaps under (.previous to .previous9) holds a folder "
                        "that cannot be removed. Saves into SG001 can go on once one of them is "
                        "cleared\r\n\r\nAny earlier save in SG001 is unchanged."),
              0u)
        << told;
    EXPECT_EQ(told.find("Saves go on beside it"), std::string::npos) << told;
    for (const std::string& name : asides)
        EXPECT_NE(told.find(name +
                            " in the saved-games folder, left by an earlier save, belongs to "
                            "another user (user 4242), so Velmora may not remove it. To "
                            "clear it, delete the folder " +
                            (SavesDir() / name).string()),
                  std::string::npos)
            << name;
    EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved) << "the earlier save stands";
    EXPECT_EQ(SavesEntries(), listed) << "nothing removed, nothing left behind";
}

// A link, a link to nothing or a file named where a save builds the slot or puts the previous
// one aside blocked every save into the slot with "Path/File access error".
TEST_F(SavedGames, AnEntryWhereTheSaveBuildsOrSwapsIsNamedAndLeftAlone) {
    ASSERT_TRUE(SaveTheGame());
    const auto saved = FolderBytes(SavesDir() / "SG001");
    WriteDataFile("Elsewhere/keep.dat", "mine");
    // what stands there, and what the message calls it
    const struct {
        const char* what;
        const char* is;
        std::function<void(const fs::path&)> make;
    } entries[] = {
        {"a link to a folder", "is a link",
         [](const fs::path& p) { fs::create_directory_symlink(DataDir() / "Elsewhere", p); }},
        {"a link to nothing", "is a link",
         [](const fs::path& p) { fs::create_symlink(DataDir() / "Nowhere", p); }},
        {"a file", "is a file",
         [](const fs::path& p) { WriteDataFile("SavedGames/" + p.filename().string(), "x"); }},
    };
    for (const char* name : {"SG001.previous", "SG001.saving"}) {
        for (const auto& e : entries) {
            SCOPED_TRACE(std::string(name) + ", " + e.what);
            const fs::path at = SavesDir() / name;
            e.make(at);
            const auto listed = SavesEntries();
            CurGame.CopyLiveFiles = true;
            ExpectMessage();
            EXPECT_FALSE(SaveTheGame());
            const std::string& told = ShownMessages().back().text;
            EXPECT_NE(told.find(std::string(name) + " in the saved-games folder " + e.is),
                      std::string::npos)
                << told;
            EXPECT_NE(told.find("Any earlier save in SG001 is unchanged"), std::string::npos);
            EXPECT_TRUE(FolderBytes(SavesDir() / "SG001") == saved);
            EXPECT_EQ(SavesEntries(), listed) << "nothing removed, nothing left behind";
            EXPECT_TRUE(fs::is_symlink(at) || fs::is_regular_file(fs::symlink_status(at)));
            EXPECT_EQ(ReadNativeFile(DataDir() / "Elsewhere" / "keep.dat"), "mine");
            EXPECT_FALSE(SlotEntryInTheWay("SG001").empty());
            fs::remove(at);
        }
    }
    // Nothing in the way: the save goes through.
    EXPECT_TRUE(SaveTheGame());
}

TEST_F(SavedGames, DeletingASlotRemovesItWholeWithoutFollowingLinks) {
    WriteDataFile("Outside/keep.dat", "mine");
    WriteDataFile("SavedGames/SG002/Game.dat", "x");
    WriteDataFile("SavedGames/SG002/sub/inner.dat", "y");
    fs::create_directory_symlink(DataDir() / "Outside", SavesDir() / "SG002" / "link");
    EXPECT_TRUE(DeleteSlotFolder("SG002"));
    EXPECT_FALSE(fs::exists(SavesDir() / "SG002"));
    EXPECT_EQ(ReadNativeFile(DataDir() / "Outside" / "keep.dat"), "mine");
    // A slot folder that is itself a link is refused with a message.
    fs::create_directory_symlink(DataDir() / "Outside", SavesDir() / "SG003");
    ExpectMessage();
    EXPECT_FALSE(DeleteSlotFolder("SG003"));
    ASSERT_EQ(ShownMessages().size(), 1u);
    EXPECT_EQ(ShownMessages()[0].text,
              "The saved game SG003 could not be deleted:\r\nthe folder is a link");
    EXPECT_TRUE(fs::exists(DataDir() / "Outside" / "keep.dat"));
}

}  // namespace
}  // namespace velmora
