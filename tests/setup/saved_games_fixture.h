// A running game small enough to save quickly: the working folder's live files, one human
// studio whose own ideas are "Westerns.sdb", and a value in every state table.
#pragma once

#include <gtest/gtest.h>
#include <dirent.h>

#include <filesystem>
#include <map>
#include <string>

#include "agenda/agenda.h"
#include "core/award_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/project_record.h"
#include "core/source_files.h"
#include "core/source_record.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "finance/art_gallery.h"
#include "finance/house_design.h"
#include "schedules/work_schedule.h"
#include "setup/calendar_tables.h"
#include "setup/saved_games.h"
#include "support/obey_permissions.h"
#include "support/test_support.h"
#include "turn/award_considerations.h"

namespace velmora::test {

namespace fs = std::filesystem;

inline fs::path SavesDir() {
    return DataDir() / "SavedGames";
}

// Every plain file of a folder with its bytes.
inline std::map<std::string, std::string> FolderBytes(const fs::path& folder) {
    std::map<std::string, std::string> files;
    if (!fs::exists(folder)) return files;
    for (const auto& e : fs::directory_iterator(folder))
        if (fs::is_regular_file(e.symlink_status()))
            files[e.path().filename().string()] = ReadNativeFile(e.path());
    return files;
}

// The entries of \SavedGames, names only.
inline std::vector<std::string> SavesEntries() {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(SavesDir()))
        names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// While it lives, the saved-games folder may be written and entered but not listed, and its
// permissions hold even for a test run as root.
class UnlistableSavesFolder {
  public:
    UnlistableSavesFolder() {
        fs::permissions(SavesDir(), fs::perms::owner_write | fs::perms::owner_exec);
    }
    ~UnlistableSavesFolder() { fs::permissions(SavesDir(), fs::perms::owner_all); }
    UnlistableSavesFolder(const UnlistableSavesFolder&) = delete;
    UnlistableSavesFolder& operator=(const UnlistableSavesFolder&) = delete;
    // True when a listing is refused, so the test proves something.
    static bool Holds() {
        DIR* dir = ::opendir(SavesDir().c_str());
        if (dir != nullptr) ::closedir(dir);
        return dir == nullptr;
    }

  private:
    ObeyPermissions obey_;
};

// The values of a game record that index its tables, set as a game in play holds them.
inline void SetPlayedValues(GameRec& g) {
    g.NumStudios = 6;
    g.TurnIndex = 1;
    g.GameMonth[1] = 3;
    g.GameMonth[2] = 15;
    g.YearsPlayed = 1;
    g.GameYear = 2031;
    g.Difficulty = 2;
    g.HumanFlags[1] = true;
    g.OwnIdeaDBFiles[1] = "MyDB01.sdb";
}

struct SmallGame : ::testing::Test {
    void SetUp() override {
        const std::string sg = "SavedGames/SG000/";
        auto records = [](int count, int length, char fill) {
            return std::string(static_cast<std::size_t>(count) * length, fill);
        };
        // The files of fixed length at their full length.
        WriteDataFile(sg + "GameSource.sdb", records(kTurnaroundLastRecord, kSourceRecLen, 's'));
        WriteDataFile(sg + "qvr_proj.dat", records(kProjectFileRecords, kProjectRecLen, 'p'));
        WriteDataFile(sg + "QVRGameTalent.tdb", records(kTalentIdCount, kTalentRecLen, 't'));
        WriteDataFile(sg + "award.dat", records(kAwardFileRecords, kAwardRecLen, 'a'));
        WriteDataFile(sg + "as.dat", records(1, kAgentSystemLength, 'm'));
        WriteDataFile(sg + "ag.dat", records(1, kAgendaRecLen, 'g'));
        WriteDataFile(sg + "agw.dat", std::string("\1\0", 2));
        WriteDataFile(sg + "Westerns.sdb", records(2, kSourceRecLen, 'w'));
        WriteDataFile(sg + "DailyFlix.dat", "news");
        WriteDataFile(sg + "MyDB02.sdb", records(1, kSourceRecLen, 'x'));  // a computer studio's
        WriteDataFile(sg + "contract.dat", "kept in the working folder only");

        GameRec& g = CurGame;
        SetPlayedValues(g);
        g.OwnIdeaDBFiles[1] = "Westerns.sdb";
        g.OwnIdeaDBFiles[2] = "MyDB02.sdb";
        g.SingleHuman = true;
        g.GameRunning = true;
        g.SlotName = "SG001";
        g.GameDesc = "The western years";
        g.CopyLiveFiles = true;
        g.TypedAmounts[4].set(77);
        FillTables();
    }

    // A value in every table the state files keep.
    static void FillTables() {
        WealthTable.Title[3] = "Sunflowers";
        WealthTable.Owner[3] = 1;
        Calendar[5].BookedTitle(2, 3) = "High Noon Again";
        Calendar[5].BookedStudio(2, 3) = 1;
        Calendar[31].BookedTitle(1, 1) = "Last Month Booking";
        Calendar[31].BookedStudio(1, 1) = 1;
        HouseDesign.SquareFeet = 5000;
        HouseDesign.LocationDecorFactor = Money(6);
        Players[1].StudioName = "Red Canyon Pictures";
        Players[2].StudioCash = Money(123456789);
        Studios[4].TotalAwards = 9;
        StageTable.StageTitle[2] = "High Noon Again";
        StageTable.StageProjectSlot[2] = 4;
        WriterNames.Names[7] = "Wanda Writer";
        WriterNames.Available[7] = true;
        AgentSystem.AddInterval[2] = 5;
        Agenda.Resize(2);
        AgendaCount = 2;
        Agenda[2].Kind = 257;
        Agenda[2].Headline = "Award season";
        TalentMarks.Rank[9] = 14;
        TalentStatus2.TalentRatings(3, 10) = 3;
        TalentStatus.TalentPoints[11] = 40;
        AuditionList[3].TalentIds[100] = 1200;
        AuditionResults[10].Ratings[5] = 88;
        AwardCon.Resize(3);
        AwardCon[3].FilmNo = 12;
        AwardCon[3].Gathered = true;
        AwardCon[3].StudioName = "Red Canyon Pictures";
        WorkBanks[2].WorkJobs(5, 7) = JobAct;
        WorkBanks[4].WorkMonths(600, 30) = 3;
    }
};

}  // namespace velmora::test
