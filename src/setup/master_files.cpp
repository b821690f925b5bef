// Empty history files and the start-up steps of the master settings files.
#include "setup/master_files.h"

#include <string>

#include "core/award_files.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/record_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "setup/default_records.h"

namespace velmora {

namespace {

constexpr const char* kGameMasterFile = "\\MstFiles\\game.mst";
constexpr const char* kPlayerMasterFile = "\\MstFiles\\player.mst";
constexpr const char* kTopTenFile = "\\MstFiles\\TopTen.dat";
constexpr const char* kFameHallFile = "\\MstFiles\\famehall.dat";
constexpr const char* kGameListFile = "\\MstFiles\\QVRpg.dat";
constexpr const char* kMovieListFile = "\\MstFiles\\QVRg.dat";

bool MasterFileExists(const char* relative) {
    return FileExists(DataPath + relative);
}

// True when the file is missing or too short to hold one record.
bool HoldsNoRecord(const char* relative, int recordLength) {
    return FileLen(DataPath + relative) < recordLength;
}

template <typename A>
void BlankTexts(A& texts) {
    for (auto& t : texts) t = "";
}

}  // namespace

// An empty top-ten list: every text blank, every number 0.
TopTenRec EmptyTopTenList() {
    TopTenRec rec;
    BlankTexts(rec.PremiereStamp);
    BlankTexts(rec.AwardText);
    BlankTexts(rec.ReleaseDate);
    BlankTexts(rec.StudioName);
    BlankTexts(rec.TalentNames);
    BlankTexts(rec.FilmTitle);
    BlankTexts(rec.WriterName);
    return rec;
}

// An empty place of the hall of fame: texts blank, numbers 0, the game identity included.
FameHallRec EmptyFameHallPlace() {
    FameHallRec rec;
    rec.SpareText = "";
    rec.PlayerName = "";
    rec.StudioName = "";
    return rec;
}

void CreateEmptyTopTenFile() {
    RecordFileScope file(kTopTenFile, kTopTenRecLen);
    const TopTenRec empty = EmptyTopTenList();
    for (int t = 1; t <= kTopTenLists; ++t) {
        TopTen[t] = empty;
        PutRecord(file.number(), t, TopTen[t]);
    }
}

void CreateEmptyFameHallFile() {
    RecordFileScope file(kFameHallFile, kFameHallRecLen);
    const FameHallRec empty = EmptyFameHallPlace();
    for (int place = 1; place <= 10; ++place) {
        FameHall[place] = empty;
        PutRecord(file.number(), place, FameHall[place]);
    }
}

void CreateEmptyGameListFiles() {
    if (HoldsNoRecord(kGameListFile, kGameListRecLen)) {
        GameListRec rec;
        for (int i = 1; i <= 10; ++i) {
            rec.FirstName[i] = "0";
            rec.LastName[i] = "0";
            rec.MiddleName[i] = "0";
            rec.StudioName[i] = "0";
        }
        RecordFileScope file(kGameListFile, kGameListRecLen);
        PutRecord(file.number(), 1, rec);
    }
    // The movie list's placeholder goes only where it destroys nothing: written over a
    // released movie it would lose the first film of the history.
    if (HoldsNoRecord(kMovieListFile, kMovieListRecLen)) {
        MovieListRec rec;
        rec.Title = "";
        RecordFileScope file(kMovieListFile, kMovieListRecLen);
        PutRecord(file.number(), 1, rec);
    }
}

void PrepareGameMaster() {
    if (!MasterFileExists(kGameMasterFile)) SetDefaultGameRecord();
    ReadGameMaster();
    ResetNewGameGlobals();
}

void CreateMissingHistoryFiles() {
    if (!MasterFileExists(kGameListFile) || !MasterFileExists(kMovieListFile))
        CreateEmptyGameListFiles();
    if (!MasterFileExists(kFameHallFile)) CreateEmptyFameHallFile();
    if (!MasterFileExists(kTopTenFile)) CreateEmptyTopTenFile();
}

void PreparePlayerMasters() {
    if (MasterFileExists(kPlayerMasterFile))
        ReadPlayerMaster();
    else
        SetDefaultPlayerRecords();
}

}  // namespace velmora
