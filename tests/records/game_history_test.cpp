// The all-time history: the title and game rows, the player panel of a game with several
// human players, the game information, the movie list in each sort order with its header,
// the genre box, the player boxes, a movie click, and damaged history records left out.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "core/data_files_fixture.h"
#include "records/game_history.h"
#include "records/history_fixture.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using Texts = std::vector<std::string>;
using test::Bytes;
using test::Game;
using test::Movie;

class GameHistoryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict(
            {{165, "Action"}, {166, "Adventure"}, {336, "May"}, {337, "June"}, {400, "Any Genre"}});
    }
    // Writes the two history files; `tail` is appended to the movie file as it is.
    static void Write(const std::vector<GameListRec>& games,
                      const std::vector<MovieListRec>& movies, const std::string& tail = {}) {
        test::WriteDataFile("MstFiles/QVRpg.dat", Bytes(games));
        test::WriteDataFile("MstFiles/QVRg.dat", Bytes(movies) + tail);
    }
    // Ten one-player games; player 1 of game n is "Owner n" of "Studio n".
    static std::vector<GameListRec> TenGames() {
        std::vector<GameListRec> games;
        for (int n = 1; n <= 10; ++n)
            games.push_back(
                Game({{1, "Owner", "", std::to_string(n), "Studio " + std::to_string(n)}}));
        return games;
    }
    // The item numbers of the movie list, in order.
    static std::vector<int> Listed(const GameHistory& h) {
        std::vector<int> items;
        for (int i = 0; i < h.List1.ListCount(); ++i) items.push_back(h.List1.ItemData(i));
        return items;
    }
    static Texts Rows(const PopUpListBox& list) {
        Texts rows;
        for (int i = 0; i < list.ListCount(); ++i) rows.push_back(list.List(i));
        return rows;
    }
};

std::string Padded(std::string text, std::size_t width) {
    text.resize(width, ' ');
    return text;
}

// The title read "1 Releases In 1 Game Started." after the first release.
TEST_F(GameHistoryTest, TheTitleCountsReleasesAndGamesAndEachHumanPlayerHasAGameRow) {
    // games, releases, second line of the title
    struct Case {
        int games;
        std::size_t movies;
        const char* counts;
    } cases[] = {{1, 1, "1 Release In 1 Game Started."}, {2, 2, "2 Releases In 2 Games Started."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.games);
        std::vector<GameListRec> games(static_cast<std::size_t>(c.games),
                                       Game({{1, "Ann", "", "Lee", "Lee Films"},
                                             {3, "Bo", "T.", "Ray", "Ray Studio"},
                                             {4, "", "", "Nameless", "Ghost Studio"}}));
        std::vector<MovieListRec> movies = {Movie("One", 1, 1, 1, 10, 5),
                                            Movie("Two", 3, 1, 1, 10, 5)};
        movies.resize(c.movies);
        Write(games, movies);
        GameHistory h(1024, 768);
        h.Load();
        EXPECT_EQ(h.topLabel,
                  std::string("Every Movie Ever Released On This Computer.\r\n") + c.counts);
        const Texts rows = Rows(h.pCodeList);
        ASSERT_EQ(rows.size(), 1u + 2u * c.games);
        EXPECT_EQ(rows[0], "Game # | Include All Games In List Below - Or Select A Specific Game");
        EXPECT_EQ(rows[1], "000001 | " + Padded("Ann Lee", 40) + " | " + Padded("May 05 2024", 17) +
                               " | " + Padded("Lee Films", 50));
        EXPECT_EQ(rows[2].substr(0, 49), "000001 | " + Padded("Bo T. Ray", 40));
        h.Unload();
    }
}

// A title of 50 letters lost its last ten in the movie list with no mark, a long owner's name
// likewise in the game list, and a start date kept 11 letters ("September 05 2024" read
// "September 0"): names and titles end with the cut mark, and the date shows whole.
TEST_F(GameHistoryTest, LongTitlesAndNamesEndWithTheCutMarkAndTheDateShowsWhole) {
    test::OpenTestGameDict({{165, "Action"}, {340, "September"}, {400, "Any Genre"}});
    const std::string title50 = "The Extraordinary Tale of the Brightwater Quay Men";
    const std::string title40 = "The Extraordinary Tale of the Brightwate";
    Write({Game({{1, "Annabellerose", "Marguerite", "Leighton-Smythesons", "Lee Films"}}, 5, 9)},
          {Movie(title50, 1, 1, 1, 20, 1), Movie(title40, 1, 1, 1, 10, 1)});
    GameHistory h(1024, 768);
    h.Load();
    ASSERT_EQ(h.List1.ListCount(), 2);  // by title
    EXPECT_EQ(h.List1.List(0).substr(0, 43), title40 + " | ");
    EXPECT_EQ(h.List1.List(1).substr(0, 43), title50.substr(0, 39) + "\x85 | ");
    const Texts rows = Rows(h.pCodeList);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1],
              "000001 | Annabellerose Marguerite Leighton-Smyth\x85 | September 05 2024 | " +
                  Padded("Lee Films", 50));
    h.Unload();
}

TEST_F(GameHistoryTest, AGameWithSeveralHumansShowsTheirTickedBoxes) {
    std::vector<GameListRec> games = {Game({{1, "Ann", "", "Lee", "Lee Films"}}),
                                      Game({{2, "Cy", "", "Moe", "Moe Pictures"},
                                            {5, "Di", "", "Fay", "Fay Studio"},
                                            {9, "Ed", "J", "Orr", "Orr Films"}})};
    Write(games, {Movie("Solo", 1, 1, 1, 10, 1), Movie("Cy's", 2, 1, 2, 30, 1),
                  Movie("Di's", 5, 1, 2, 20, 1), Movie("Ed's", 9, 1, 2, 10, 1)});
    GameHistory h(1024, 768);
    h.Load();
    h.Visible = true;
    // The first row: every movie, no panel, no information.
    EXPECT_EQ(Listed(h), (std::vector<int>{2, 3, 4, 1}));
    EXPECT_FALSE(h.pBoxVisible);
    EXPECT_EQ(h.gameInfoLabel, "");
    EXPECT_EQ(h.pCodeList.List(3).substr(0, 6), "000002");
    EXPECT_EQ(h.pCodeList.List(4).substr(0, 6), "000002");

    h.GameRowClick(3);
    EXPECT_TRUE(h.pBoxVisible);
    for (int p = 1; p <= 10; ++p) {
        SCOPED_TRACE(p);
        const bool shown = p == 2 || p == 5 || p == 9;
        EXPECT_EQ(h.gPCheck[p].Visible, shown);
        EXPECT_TRUE(h.gPCheck[p].Ticked);
    }
    EXPECT_EQ(h.gPCheck[9].Caption, "Ed J Orr");
    EXPECT_EQ(Listed(h), (std::vector<int>{2, 3, 4}));

    // Unticking a player leaves out his movies; ticking brings them back.
    h.PlayerBoxClick(5, false);
    EXPECT_EQ(Listed(h), (std::vector<int>{2, 4}));
    h.PlayerBoxClick(5, true);
    EXPECT_EQ(Listed(h), (std::vector<int>{2, 3, 4}));

    h.GameRowClick(1);  // one human player: no panel
    EXPECT_FALSE(h.pBoxVisible);
    EXPECT_EQ(Listed(h), (std::vector<int>{1}));
    h.GameRowClick(0);
    EXPECT_FALSE(h.pBoxVisible);
    EXPECT_EQ(h.gameInfoLabel, "");
    EXPECT_EQ(Listed(h).size(), 4u);
}

TEST_F(GameHistoryTest, TheGameInformationTellsTheDatesOrThatTheGameIsIncomplete) {
    GameListRec ended = Game({{1, "Ann", "", "Lee", "Lee Films"}});
    ended.EndDate.Month = 6;
    ended.EndDate.Year = 2025;
    ended.EndDate.Day = 30;
    Write({Game({{1, "Ann", "", "Lee", "Lee Films"}}), ended},
          {Movie("One", 1, 1, 1, 10, 5, 4), Movie("Two", 1, 1, 2, 10, 5)});
    GameHistory h(1024, 768);
    h.Load();
    // game row, information
    struct Case {
        int row;
        std::string info;
    } cases[] = {
        {1,
         "Game 1\r\nGame Start Date: May 5 2024      *** Game Incomplete ***      Last Played: "
         "June 7 2024"},
        {2,
         "Game 2\r\nGame Start Date: May 5 2024 Game End Date: June 30 2025 Last Played: June 7 "
         "2024"},
    };
    for (const Case& c : cases) {
        h.GameRowClick(c.row);
        EXPECT_EQ(h.gameInfoLabel, c.info);
        EXPECT_EQ(h.GameInfoText, c.info);
    }

    // A movie clicked under all games tells its game, player and studio, and its sequel line.
    h.GameRowClick(0);
    h.MovieRowClick(0);  // "One", a sequel
    EXPECT_EQ(h.gameInfoLabel, cases[0].info + "\r\nAnn Lee\r\nLee Films");
    EXPECT_TRUE(h.sqLabelVisible);
    EXPECT_EQ(h.sqLabel, "This Movie Is A Sequel To");
    h.MovieRowClick(1);
    EXPECT_FALSE(h.sqLabelVisible);
    h.Visible = true;
    h.MovieRowClick(0);
    h.SortClick(2);  // a new order hides the sequel line until the next movie click
    EXPECT_FALSE(h.sqLabelVisible);
}

TEST_F(GameHistoryTest, EachSortOrdersTheRowsAndTheColumns) {
    Write(TenGames(), {Movie("beta", 1, 1, 10, 100, 50), Movie("Alpha", 1, 2, 9, 300, 10),
                       Movie("gamma", 1, 1, 10, 300, 40), Movie("Alpha", 1, 1, 9, 50, 300)});
    GameHistory h(1024, 768);
    h.Load();
    h.Visible = true;
    // sort, movies in list order, row length, first cell of the first row
    struct Case {
        int sort;
        std::vector<int> order;
        std::size_t length;
        std::string first;
    } cases[] = {
        {0, {4, 2, 1, 3}, 125, Padded("Alpha", 40)}, {1, {4, 1, 3, 2}, 125, Padded("Action", 19)},
        {2, {3, 2, 1, 4}, 125, "           $300"},   {3, {4, 1, 3, 2}, 125, "           $300"},
        {4, {4, 3, 2, 1}, 125, "           $350"},   {5, {4, 2, 1, 3}, 128, "     9"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sort);
        h.SortClick(c.sort);
        EXPECT_EQ(Listed(h), c.order);
        for (const std::string& row : Rows(h.List1)) EXPECT_EQ(row.size(), c.length);
        EXPECT_EQ(h.List1.List(0).substr(0, c.first.size()), c.first);
        EXPECT_EQ(h.hdLabel.substr(h.hdLabel.size() - 1), " ");
    }
    EXPECT_EQ(h.List1.List(3).substr(125), " | ");  // sort 5 ends every row with a separator
    EXPECT_EQ(MovieListHeader(0), Padded("Title", 40) + " | " + Padded("Genre", 19) +
                                      " |  Domestic Gross |   Foreign "
                                      "Gross | Worldwide Gross | Game # ");
    EXPECT_EQ(MovieListHeader(0).size(), 126u);
    EXPECT_EQ(MovieListRow(Movie("beta", 1, 1, 10, 100, 50), 0),
              Padded("beta", 40) + " | " + Padded("Action", 19) +
                  " |            $100 |             $50 |            $150 |     10");
}

TEST_F(GameHistoryTest, TheGenreBoxOffersTheGenresListedAndGivesWayWhenTheyGo) {
    std::vector<GameListRec> games = {
        Game({{1, "Ann", "", "Lee", "Lee Films"}, {2, "Bo", "", "Ray", "Ray Studio"}})};
    Write(games, {Movie("Fist", 1, 1, 1, 10, 1), Movie("Quest", 2, 2, 1, 20, 1),
                  Movie("Kick", 1, 1, 1, 30, 1)});
    GameHistory h(1024, 768);
    h.Load();
    EXPECT_EQ(Rows(h.genreCombo), (Texts{" Any Genre", "Action", "Adventure"}));
    h.GameRowClick(1);
    h.GenreComboClick(2);  // Adventure
    EXPECT_EQ(Rows(h.genreCombo), (Texts{" Any Genre", "Adventure"}));
    EXPECT_EQ(h.genreCombo.ListIndex(), 1);
    EXPECT_EQ(Listed(h), (std::vector<int>{2}));
    // Leaving out the only player with an adventure film returns the box to every genre.
    h.PlayerBoxClick(2, false);
    EXPECT_EQ(h.GenreChoice, 0);
    EXPECT_EQ(h.genreCombo.ListIndex(), 0);
    EXPECT_EQ(Listed(h), (std::vector<int>{1, 3}));
    h.PlayerBoxClick(2, true);
    h.GenreComboClick(2);
    h.GenreComboClick(0);
    EXPECT_EQ(Listed(h).size(), 3u);
    // Choosing a game puts the genre back to every genre.
    h.GenreComboClick(1);
    h.GameRowClick(1);
    EXPECT_EQ(h.GenreChoice, 0);
    EXPECT_EQ(Listed(h).size(), 3u);
}

TEST_F(GameHistoryTest, DamagedMovieRecordsAreLeftOut) {
    std::vector<MovieListRec> movies = {
        Movie("Sound", 1, 1, 1, 10, 1),      Movie("No player", 0, 1, 1, 10, 1),
        Movie("Player 11", 11, 1, 1, 10, 1), Movie("Genre 83", 1, 83, 1, 10, 1),
        Movie("No game", 1, 1, 0, 10, 1),    Movie("Game 11", 1, 1, 11, 10, 1),
        Movie("Also sound", 1, 2, 10, 10, 1)};
    MovieListRec huge = Movie("Overflowing", 1, 1, 1, 0, 0);
    huge.RevenueA[0] = Money::FromRaw(INT64_MAX);
    huge.RevenueB[0] = Money::FromRaw(INT64_MAX);
    movies.push_back(huge);
    Write(TenGames(), movies, std::string(100, 'x'));  // a partial last record
    GameHistory h(1024, 768);
    h.Load();
    EXPECT_EQ(h.MovieCount, 8);
    EXPECT_EQ(Listed(h), (std::vector<int>{7, 1}));
    EXPECT_EQ(Rows(h.genreCombo), (Texts{" Any Genre", "Action", "Adventure"}));
}

}  // namespace
}  // namespace velmora
