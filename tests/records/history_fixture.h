// History records for the history window's tests: games with their human players, movies,
// and files made of records.
#pragma once

#include <string>
#include <vector>

#include "core/history_files.h"

namespace velmora::test {

// A human player of a game: his slot 1-10, names and studio.
struct Player {
    int slot;
    std::string first, middle, last, studio;
};

// A game started on the given day of May 2024 (or of another month), last played on 7 June
// 2024, with its human players; every other slot blank.
inline GameListRec Game(const std::vector<Player>& players, int startDay = 5, int startMonth = 5) {
    GameListRec g;
    for (int p = 1; p <= 10; ++p) {
        g.FirstName[p] = "";
        g.MiddleName[p] = "";
        g.LastName[p] = "";
        g.StudioName[p] = "";
    }
    for (const Player& p : players) {
        g.FirstName[p.slot] = p.first;
        g.MiddleName[p.slot] = p.middle;
        g.LastName[p.slot] = p.last;
        g.StudioName[p.slot] = p.studio;
    }
    g.StartDate.Month = startMonth;
    g.StartDate.Year = 2024;
    g.StartDate.Day = startDay;
    g.LastPlayedDate.Month = 6;
    g.LastPlayedDate.Year = 2024;
    g.LastPlayedDate.Day = 7;
    return g;
}

// A released movie.
inline MovieListRec Movie(const std::string& title, int player, int genre, int game, long long dom,
                          long long foreign, int sequelLink = 0) {
    MovieListRec m;
    m.Title = title;
    m.Studio = player;
    m.Genre = genre;
    m.GameListIndex = game;
    m.RevenueA[0] = Money(dom);
    m.RevenueB[0] = Money(foreign);
    m.ProjectId = Money(123456789);
    m.sqOrigVDX = sequelLink;
    return m;
}

// The records as the bytes of a record file.
template <typename R>
std::string Bytes(const std::vector<R>& records) {
    std::string bytes;
    for (const R& r : records)
        bytes.append(reinterpret_cast<const char*>(RecordBytes(r)), sizeof(R));
    return bytes;
}

}  // namespace velmora::test
