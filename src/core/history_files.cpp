// The movie and game histories and the hall-of-fame reader.
#include "core/history_files.h"

#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/record_file.h"
#include "platform/clock.h"
#include "platform/files.h"

namespace velmora {

namespace {
// Keeps the movie list and the game list in files of fixed-length records and loads the hall of
// fame into memory. Each operation opens the file it needs through its own local RecordFileScope
// and reaches records by numbers that start at 1. New movie entries are copied from CurProject and
// CurGame. A movie list without films may hold one start record with ProjectId 0, so both the
// append and the test for entries inspect a sole record before trusting the count.
constexpr const char* kMovieListFile = "\\MstFiles\\QVRg.dat";
constexpr const char* kGameListFile = "\\MstFiles\\QVRpg.dat";
constexpr const char* kFameHallFile = "\\MstFiles\\famehall.dat";

// The movie list keeps a performance or rating value in one byte: values beyond 0-255 are
// held at the nearest end rather than ending the premiere with an overflow.
int ToListByte(int v) {
    return v < 0 ? 0 : (v > 255 ? 255 : v);
}
}  // namespace

void AppendMovieListRec() {
    // The range test comes first because CurPlayer then indexes HumanFlags.
    if (CurPlayer < 1 || CurPlayer > 10 || CurGame.HumanFlags[CurPlayer] != Flag::True) return;
    RecordFileScope file(kMovieListFile, kMovieListRecLen);
    const long long count = RecordCount(file.number());
    long long target = count + 1;
    // Only a sole record can be the start record: it is overwritten when its ProjectId is 0,
    // otherwise the film becomes record 2. With 7 records the film becomes number 8.
    if (count == 1) {
        MovieListRec first;
        GetRecord(file.number(), 1, first);
        target = first.ProjectId == Money() ? 1 : 2;
    }
    const ProjectRec& p = CurProject;
    MovieListRec rec;
    rec.Title = p.Title;
    for (int k = 0; k <= 8; ++k) {
        // The list counts periods from 0 and the project from 1, so element 0 takes period 1 and
        // element 8 takes period 9.
        rec.RevenueA[k] = p.RevenueA[k + 1];
        rec.RevenueB[k] = p.RevenueB[k + 1];
    }
    for (int k = 1; k <= 10; ++k) rec.Performance[k] = ToListByte(p.Performance[k]);
    for (int k = 1; k <= 13; ++k) rec.Ratings[k] = ToListByte(p.Ratings[k]);
    rec.Studio = CurPlayer;
    rec.Genre = p.Genre;
    rec.ProjectId = p.ProjectId;
    rec.GameListIndex = CurGame.GameListIndex;
    rec.sqOrigVDX = p.sqOrigVDX;
    rec.sqAnchor = p.sqAnchor;
    PutRecord(file.number(), target, rec);
}

void HasMovieListEntries(std::int16_t& result) {
    // This answer also stands for a file with no records, since only a sole start record changes
    // it to 0.
    result = -1;
    RecordFileScope file(kMovieListFile, kMovieListRecLen);
    if (RecordCount(file.number()) == 1) {
        MovieListRec first;
        GetRecord(file.number(), 1, first);
        if (first.ProjectId == Money()) result = 0;
    }
}

void StampGameListStart() {
    // Records are numbered from 1, so index 0 refers to none and the file is not opened.
    if (CurGame.GameListIndex == 0) return;
    RecordFileScope file(kGameListFile, kGameListRecLen);
    // A game list that has lost the running game's record gets no made-up record.
    if (CurGame.GameListIndex > RecordCount(file.number())) return;
    GameListRec rec;
    // The whole record is read first because the whole record is written back; the names and other
    // dates must survive the change.
    GetRecord(file.number(), CurGame.GameListIndex, rec);
    if (rec.EndDate.Day == 0) {
        const ClockDateTime today = Now();
        rec.LastPlayedDate.Day = today.day;
        rec.LastPlayedDate.Month = today.month;
        rec.LastPlayedDate.Year = today.year;
        PutRecord(file.number(), CurGame.GameListIndex, rec);
    }
}

void ReadFameHallFile() {
    {
        RecordFileScope file(kFameHallFile, kFameHallRecLen);
        for (int k = 1; k <= 10; ++k) GetRecord(file.number(), k, FameHall[k]);
    }
    // Entry 0 does not come from the file. It is reset field by field, so a field not assigned
    // below would keep its earlier value.
    FameHallRec& e = FameHall[0];
    e.PlayerName = "";
    e.StudioName = "";
    e.GameDifficulty = 0;
    e.GameLengthCode = 0;
    e.GoalWinFlag = 0;
    e.GameId = Money();
    e.StudioFinalCash = Money();
    e.StartingCash = Money();
    e.PersonalCash = Money();
    e.StartingPersonalCash = Money();
    e.FilmsReleased = 0;
    e.BestDomestic = Money();
    e.BestForeign = Money();
    e.BestWorldwide = Money();
    e.TotalRevenue = Money();
    e.TotalExpenses = Money();
    e.StudioNet = Money();
    e.StandingPoints = 0;
    for (int c = 1; c <= 8; ++c) {
        e.Nominations[c] = 0;
        e.Statues[c] = 0;
    }
}

}  // namespace velmora
