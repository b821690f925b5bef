// Registering a new game in the game list, and the game's and projects' identifiers.
#include "setup/game_list.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/project_file.h"
#include "core/project_ids.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "projects/record_id.h"

namespace velmora {

namespace {

constexpr const char* kMovieListPath = "\\MstFiles\\QVRg.dat";

// True when a released movie of the movie list carries the id (its project has left the
// project file, but the list still names it by the id).
bool ReleasedMovieHasId(const Money& id) {
    std::string path = DataPath + kMovieListPath;
    path = GetShortPath(path);
    if (!FileExists(path)) return false;
    const int no = FreeFile();
    OpenRandomFile(no, path, kMovieListRecLen);
    bool taken = false;
    try {
        // The list grows with every film released in every game: it is read in blocks.
        constexpr long long kBlock = 512;
        std::vector<MovieListRec> movies(kBlock);
        const long long count = RecordCount(no);
        for (long long r = 1; r <= count && !taken; r += kBlock) {
            const long long n = std::min(kBlock, count - r + 1);
            GetRecords(no, r, n, movies.data());
            taken = std::any_of(movies.begin(), movies.begin() + n,
                                [&](const MovieListRec& m) { return m.ProjectId == id; });
        }
    } catch (...) {
        CloseFile(no);
        throw;
    }
    CloseFile(no);
    return taken;
}

// True when the game, a project in the open project file or a released movie already
// carries the id.
bool RecordIdTaken(const Money& id) {
    if (id == CurGame.GameId) return true;
    if (ReleasedMovieHasId(id)) return true;
    if (CurGame.ProjectFileOpen != Flag::True) return false;
    const int no = CurGame.ProjectFileNo;
    if (!IsFileOpen(no)) return false;
    return ProjectFileHoldsId(id);
}

// A new identifier no record of the running game carries yet. Two records with one id
// would be taken for one another wherever the id identifies them, so a collision (about
// one chance in 900 billion per record) is drawn again.
Money DrawUnusedRecordId() {
    Money id;
    do {
        id = MakeRandomRecordId();
    } while (RecordIdTaken(id));
    return id;
}

}  // namespace

void RegisterGameOrProjectId(int mode) {
    if (mode == 1) {
        std::string path = DataPath + kGameListPath;
        const int no = FreeFile();
        OpenRandomFile(no, GetShortPath(path), kGameListRecLen);
        try {
            const long long length = FileLength(no);
            GameListRec rec;
            GetRecord(no, 1, rec);
            const long long recNo = rec.StartDate.Day != 0 ? length / kGameListRecLen + 1 : 1;
            for (int p = 1; p <= 10; ++p) {
                if (CurGame.HumanFlags[p] == Flag::True) {
                    rec.FirstName[p] = Players[p].FirstName;
                    rec.LastName[p] = Players[p].LastName;
                    rec.MiddleName[p] = Players[p].MiddleName;
                    rec.StudioName[p] = Players[p].StudioName;
                } else {
                    rec.FirstName[p] = "";
                    rec.LastName[p] = "";
                    rec.MiddleName[p] = "";
                    rec.StudioName[p] = "";
                }
            }
            const ClockDateTime today = Now();
            rec.StartDate.Day = today.day;
            rec.StartDate.Month = today.month;
            rec.StartDate.Year = today.year;
            rec.LastPlayedDate = rec.StartDate;
            rec.EndDate.Day = 0;
            rec.EndDate.Month = 0;
            rec.EndDate.Year = 0;
            PutRecord(no, recNo, rec);
            CloseFile(no);
            CurGame.GameListIndex = recNo;
        } catch (...) {
            CloseFile(no);
            throw;
        }
        // A new game's id only has to differ from projects of the game, which come later.
        CurGame.GameId = Money();
        CurGame.GameId = DrawUnusedRecordId();
    } else if (mode == 2) {
        CurProject.ProjectId = DrawUnusedRecordId();
    }
}

}  // namespace velmora
