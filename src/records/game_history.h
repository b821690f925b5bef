// The all-time history window's plain side: every game started on this computer (QVRpg.dat)
// with its players and dates, and every movie a human studio released (QVRg.dat), listed by
// game, player and genre in six sortable columns. The window (history_window) shows this
// state and hands clicks in.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "base/fields.h"
#include "core/history_files.h"
#include "core/popup_lists.h"
#include "platform/picture_box.h"

namespace velmora {

constexpr int kMaxHistoryCount = 32767;  // games and movies the window lists at most
constexpr int kMaxGenreCode = 82;

// The six columns of the movie list.
enum MovieColumn : int {
    ColTitle = 0,
    ColGenre = 1,
    ColDomestic = 2,
    ColForeign = 3,
    ColWorldwide = 4,
    ColGame = 5
};
// The captions of the six sort buttons.
const std::string& SortButtonCaption(int button);
// The column order of a sort choice 0-5, left to right.
const std::array<int, 6>& SortColumns(int sortChoice);
// The column header of a sort choice: each label blank-padded to its column, " | " between.
std::string MovieListHeader(int sortChoice);
// The row of a movie in the column order of a sort choice (125 characters; 128 under sort 5,
// whose row ends with a separator too).
std::string MovieListRow(const MovieListRec& movie, int sortChoice);
// A number as the history writes it: one blank, or a minus sign, before its digits.
std::string SignedNumberText(long long n);

// One player box of the player panel.
struct PlayerBox {
    std::string Caption;
    bool Visible = false;
    bool Ticked = false;
};

// One opening of the history window: its records, state and controls.
class GameHistory {
  public:
    GameHistory(int width, int height);
    ~GameHistory();
    GameHistory(const GameHistory&) = delete;
    GameHistory& operator=(const GameHistory&) = delete;

    // The window's load: the movies, the background picture, the game list, then the first
    // game row chosen (every movie of every game).
    void Load();
    // Opens the game history (kept open until the unload), fills the game list and the title
    // and finds the games with several human players.
    void LoadGameList();
    // Reads game n into GameListBuf (an empty record for a number outside the history).
    void ReadGameListRec(int n);
    // The name of player p (1-10) of the game in GameListBuf.
    std::string gReadPlayerName(int p) const;
    // Describes the chosen game (or the game of the movie clicked last) in GameInfoText and
    // the game-information label.
    void DisplayGameInfo();
    // Reads every movie of the movie history into Movies.
    void LoadQVGarrays();
    // Rebuilds the movie list, the genre box and the column header from the state.
    void LoadMovieList();
    // The window's unload: closes the game history and lets the movies go.
    void Unload();

    // Clicks: a game row, player box p (now ticked or not), a genre box entry, sort button i,
    // a movie row.
    void GameRowClick(int row);
    void PlayerBoxClick(int p, bool ticked);
    void GenreComboClick(int row);
    void SortClick(int button);
    void MovieRowClick(int row);

    // Movie record i (1 to MovieCount).
    const MovieListRec& Movie(int i) const;

    int GameChoice = 0;  // item of the chosen game row: 0 all games, else the game number
    int GameFilter = 0;  // the game whose movies are listed; 0 every game
    int GenreChoice = 0;
    Array1<std::uint8_t, 10> PlayerIncluded;  // 1: player p's movies are listed
    int SortChoice = 0;
    int GameListFile = 0;  // file number of the open QVRpg.dat; 0 closed
    int GameCount = 0;
    std::vector<bool> MultiHumanGame;  // by game number (element 0 unused)
    std::string GameInfoText;
    GameListRec GameListBuf;
    int MovieCount = 0;
    std::vector<MovieListRec> Movies;  // movie i at [i - 1]
    int MovieChoice = 0;
    std::array<bool, kMaxGenreCode + 1> GenrePresent{};
    bool MovieListReady = false;

    // The controls as the window shows them.
    PopUpListBox pCodeList{false};   // the game list, item = game number
    PopUpListBox genreCombo{false};  // item = genre code
    PopUpListBox List1{false};       // the movie list, item = movie record number
    Array1<PlayerBox, 10> gPCheck;
    bool pBoxVisible = false;
    std::string topLabel;
    std::string gameInfoLabel;
    std::string sqLabel;
    bool sqLabelVisible = false;
    std::string hdLabel;
    bool Visible = false;  // the window is shown (set by the window once it is up)
    PictureBox face;

  private:
    // True when movie i is sound enough to list: player 1-10, genre 0-82, a game of the
    // history.
    bool MovieIsSound(const MovieListRec& m) const;
    bool MovieIsListed(const MovieListRec& m) const;
};

}  // namespace velmora
