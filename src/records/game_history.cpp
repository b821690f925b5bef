// The all-time history window's plain side: the game list, the player panel, the game
// information, and the movie list with its filters, sort orders and column header.
#include "records/game_history.h"

#include <algorithm>
#include <utility>

#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/record_file.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/text_cut.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

namespace {

constexpr const char* kCrLf = "\r\n";
constexpr const char* kSeparator = " | ";
// Indexed by MovieColumn. The widths add up to 110, and five separators of three characters make
// the row of 125.
constexpr int kColumnWidths[6] = {40, 19, 15, 15, 15, 6};
constexpr int kNameWidth = 40;  // a game row's owner
constexpr int kDateWidth = 17;  // a game row's start date, "September 09 2024" whole
// The blanks before the two shorter gross labels bring them to 15 characters by hand, because the
// header pads on the right while the amounts below are right-aligned.
const std::array<std::string, 6> kColumnLabels = {
    "Title", "Genre", " Domestic Gross", "  Foreign Gross", "Worldwide Gross", "Game #"};
const std::array<std::string, 6> kSortCaptions = {"Display By Title", "Genre",
                                                  "Domestic Gross",   "Foreign Gross",
                                                  "Worldwide Gross",  "Game Number"};
// Row n starts with column n, and that first column is the sort key: the list is sorted by the
// whole row text, so changing an order here also changes the sorting and how ties are broken.
const std::array<std::array<int, 6>, 6> kSortColumns = {{
    {ColTitle, ColGenre, ColDomestic, ColForeign, ColWorldwide, ColGame},
    {ColGenre, ColTitle, ColDomestic, ColForeign, ColWorldwide, ColGame},
    {ColDomestic, ColForeign, ColWorldwide, ColTitle, ColGenre, ColGame},
    {ColForeign, ColDomestic, ColWorldwide, ColTitle, ColGenre, ColGame},
    {ColWorldwide, ColDomestic, ColForeign, ColTitle, ColGenre, ColGame},
    {ColGame, ColTitle, ColGenre, ColDomestic, ColForeign, ColWorldwide},
}};

// The text blank-padded on the right to the width.
std::string Cell(std::string text, int width) {
    // resize also cuts a text that is longer than the width, so the columns stay in line.
    text.resize(static_cast<std::size_t>(width), ' ');
    return text;
}

// A name or title blank-padded to the width, or cut to it ending with the cut mark: a title of
// 50 letters lost its last ten with no sign that it had.
std::string NameCell(const std::string& text, int width) {
    return Cell(CutTextToLength(text, static_cast<std::size_t>(width)), width);
}

// The text with blanks before it to make the width, cut to the width when longer.
std::string RightCell(const std::string& text, int width) {
    // Filling from the left also makes sorting by text work for numbers: in a width of 6, "    42"
    // comes before "   100" because a blank sorts before a digit.
    const std::size_t w = static_cast<std::size_t>(width);
    if (text.size() >= w) return text.substr(0, w);
    return std::string(w - text.size(), ' ') + text;
}

std::string Month(int code) {
    std::string text;
    MonthText(code, text);
    return text;
}

// The sign is put on after the padding, so 7 gives "07" and -5 gives "-05"; longer numbers are
// left whole.
std::string TwoDigits(int n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 2) s.insert(0, 2 - s.size(), '0');
    return (n < 0 ? "-" : "") + s;
}

// Pads as TwoDigits does: 42 gives "000042". Game numbers stop at 32767, so they fit.
std::string SixDigits(long long n) {
    std::string s = std::to_string(n < 0 ? -n : n);
    if (s.size() < 6) s.insert(0, 6 - s.size(), '0');
    return (n < 0 ? "-" : "") + s;
}

// Only the overflow result matters; the sum is thrown away. MovieIsSound uses it to keep out
// records whose worldwide gross could not be held in 64 bits.
bool GrossesAddUp(const MovieListRec& m) {
    std::int64_t sum = 0;
    return !__builtin_add_overflow(m.RevenueA[0].raw(), m.RevenueB[0].raw(), &sum);
}

std::string MovieCell(const MovieListRec& m, int column) {
    const int width = kColumnWidths[column];
    switch (column) {
        case ColTitle:
            return NameCell(m.Title.trimmed(), width);
        case ColGenre: {
            std::string genre;
            GenreText(m.Genre, genre);
            return Cell(genre, width);
        }
        case ColDomestic:
            return RightCell(FormatMoney(m.RevenueA[0]), width);
        case ColForeign:
            return RightCell(FormatMoney(m.RevenueB[0]), width);
        case ColWorldwide:
            // This addition relies on GrossesAddUp having passed for the movie, which
            // LoadMovieList ensures before it builds a row.
            return RightCell(FormatMoney(m.RevenueA[0] + m.RevenueB[0]), width);
        default:
            return RightCell(std::to_string(static_cast<std::int32_t>(m.GameListIndex)), width);
    }
}

}  // namespace

// Button 0 to 5; at() throws for any other number.
const std::string& SortButtonCaption(int button) {
    return kSortCaptions.at(static_cast<std::size_t>(button));
}

const std::array<int, 6>& SortColumns(int sortChoice) {
    return kSortColumns.at(static_cast<std::size_t>(sortChoice));
}

std::string MovieListHeader(int sortChoice) {
    std::string header;
    for (const int column : SortColumns(sortChoice))
        header += Cell(kColumnLabels[static_cast<std::size_t>(column)], kColumnWidths[column]) +
                  kSeparator;
    // Takes off the last two characters of the closing separator, which leaves one blank after the
    // last label.
    header.resize(header.size() - 2);
    return header;
}

std::string MovieListRow(const MovieListRec& movie, int sortChoice) {
    std::string row;
    for (const int column : SortColumns(sortChoice)) {
        // The first cell is padded to its width and so is not empty, which makes this test true
        // from the second column on.
        if (!row.empty()) row += kSeparator;
        row += MovieCell(movie, column);
    }
    if (sortChoice == 5) row += kSeparator;
    return row;
}

// The blank for a positive number doubles as the gap after the word before it: "Game" and 12 give
// "Game 12".
std::string SignedNumberText(long long n) {
    return (n < 0 ? "-" : " ") + std::to_string(n < 0 ? -n : n);
}

GameHistory::GameHistory(int width, int height) : face("gForm", width, height) {}

// Covers a window that goes away without Unload. The hook is cleared only if it still points at
// this face, so a later window's hook is left alone.
GameHistory::~GameHistory() {
    if (Hooks.gForm == &face) Hooks.gForm = nullptr;
    if (GameListFile > 0 && IsFileOpen(GameListFile)) CloseFile(GameListFile);
}

// Movie numbers start at 1 and the vector at 0. The reference holds until LoadQVGarrays or Unload
// replaces the vector.
const MovieListRec& GameHistory::Movie(int i) const {
    if (i < 1 || i > MovieCount) RaiseError(ErrSubscriptOutOfRange);
    return Movies[static_cast<std::size_t>(i - 1)];
}

void GameHistory::Load() {
    MovieListReady = false;
    LoadQVGarrays();
    GameFilter = 0;
    // On a fresh object GameCount is still 0, so no movie passes the game check and the list comes
    // out empty. GameRowClick(0) at the end fills it.
    LoadMovieList();

    const std::string picture = DataPath + "\\PicGameBG\\GameBG_DefaultGold.jpg";
    Hooks.gForm = &face;
    face.SetAutoRedraw(true);
    face.LoadPicture(picture);
    StretchPictureToHistory(picture);
    SortClick(0);  // quiet while the window is not shown: the title order stays

    LoadGameList();
    gameInfoLabel.clear();
    sqLabel.clear();
    sqLabelVisible = true;
    // Must follow LoadGameList: it needs row 0 in the game list, and the movie check needs
    // GameCount.
    GameRowClick(0);
}

void GameHistory::LoadGameList() {
    GameListFile = FreeFile();
    std::string path = DataPath + "\\MstFiles\\QVRpg.dat";
    OpenRandomFile(GameListFile, GetShortPath(path), kGameListRecLen);
    // Games past the limit are not listed, and movies that belong to them fail the check in
    // MovieIsSound.
    GameCount = static_cast<int>(std::min<long long>(RecordCount(GameListFile), kMaxHistoryCount));
    // One element more than there are games, so that the game number is the index.
    MultiHumanGame.assign(static_cast<std::size_t>(GameCount) + 1, false);

    pCodeList.Clear();
    // Row 0 carries item 0, which GameRowClick takes as all games.
    pCodeList.AddItem(std::string("Game #") + kSeparator +
                          "Include All Games In List Below - Or Select A Specific Game",
                      0);
    for (int n = 1; n <= GameCount; ++n) {
        ReadGameListRec(n);
        const std::string number = Cell(SixDigits(n), 6);
        int rows = 0;
        // A game gets one row for each named player, all with the same item n, so a game with
        // three named players can be chosen from any of its three rows. A slot without a first
        // name is skipped.
        for (int p = 1; p <= 10; ++p) {
            if (GameListBuf.FirstName[p].trimmed().empty()) continue;
            const ListDate& start = GameListBuf.StartDate;
            const std::string date =
                Month(start.Month) + " " + TwoDigits(start.Day) + SignedNumberText(start.Year);
            pCodeList.AddItem(number + kSeparator + NameCell(gReadPlayerName(p), kNameWidth) +
                                  kSeparator + Cell(date, kDateWidth) + kSeparator +
                                  GameListBuf.StudioName[p].str(),
                              n);
            ++rows;
        }
        // More than one row means there is a choice of players, and only then does GameRowClick
        // show the player panel.
        MultiHumanGame[static_cast<std::size_t>(n)] = rows > 1;
    }

    // Counts every movie record read, including those the list leaves out. Only a count of exactly
    // 1 takes the singular, so 0 gives "0 Releases In".
    topLabel = std::string("Every Movie Ever Released On This Computer.") + kCrLf +
               GroupThousands(MovieCount) + (MovieCount == 1 ? " Release In " : " Releases In ") +
               GroupThousands(GameCount) + " " +
               (GameCount == 1 ? "Game Started." : "Games Started.");
}

void GameHistory::ReadGameListRec(int n) {
    // Emptied first, so a number out of range does not leave the previous game in the buffer. The
    // buffer is shared: gReadPlayerName reads whichever game was loaded last.
    GameListBuf = GameListRec();
    if (GameListFile > 0 && n >= 1 && n <= GameCount) GetRecord(GameListFile, n, GameListBuf);
}

std::string GameHistory::gReadPlayerName(int p) const {
    std::string name = GameListBuf.FirstName[p].trimmed();
    const std::string middle = GameListBuf.MiddleName[p].trimmed();
    // Empty parts are skipped together with their blank, so "Ann", no middle name and "Lee" give
    // "Ann Lee".
    if (!middle.empty()) name = TrimBlanks(name) + " " + middle;
    const std::string last = GameListBuf.LastName[p].trimmed();
    if (!last.empty()) name = TrimBlanks(name) + " " + last;
    return name;
}

void GameHistory::DisplayGameInfo() {
    // With all games listed, the game comes from the movie clicked last, so MovieChoice must be
    // set first; with it still 0, Movie raises an error. The read below also replaces GameListBuf.
    const int n = GameChoice != 0 ? GameChoice : static_cast<int>(Movie(MovieChoice).GameListIndex);
    ReadGameListRec(n);
    const GameListRec& g = GameListBuf;
    auto date = [](const ListDate& d) {
        return Month(d.Month) + SignedNumberText(d.Day) + SignedNumberText(d.Year);
    };
    std::string text =
        "Game" + SignedNumberText(n) + kCrLf + "Game Start Date: " + date(g.StartDate) + " ";
    // An end day of 0 marks a game that has not ended.
    if (g.EndDate.Day != 0)
        text += "Game End Date: " + date(g.EndDate);
    else
        text += "     *** Game Incomplete ***     ";
    text += " Last Played: " + date(g.LastPlayedDate);
    // Kept apart from the label so that each movie click adds its player lines to the plain game
    // text and not to those of the click before.
    GameInfoText = text;
    gameInfoLabel = text;
}

void GameHistory::LoadQVGarrays() {
    // The file is needed only while this method runs, unlike the game history, which stays open
    // for later reads.
    RecordFileScope file("\\MstFiles\\QVRg.dat", kMovieListRecLen);
    MovieCount =
        static_cast<int>(std::min<long long>(RecordCount(file.number()), kMaxHistoryCount));
    Movies.assign(static_cast<std::size_t>(MovieCount), MovieListRec());
    for (int i = 1; i <= MovieCount; ++i)
        GetRecord(file.number(), i, Movies[static_cast<std::size_t>(i - 1)]);
}

// Guards the array accesses that follow: the studio indexes PlayerIncluded and the genre indexes
// GenrePresent. A damaged record is left out of the list instead of stopping it.
bool GameHistory::MovieIsSound(const MovieListRec& m) const {
    return m.Studio >= 1 && m.Studio <= 10 && m.Genre <= kMaxGenreCode && m.GameListIndex >= 1 &&
           m.GameListIndex <= GameCount && GrossesAddUp(m);
}

bool GameHistory::MovieIsListed(const MovieListRec& m) const {
    // The check for soundness comes first, because && stops there and PlayerIncluded is then not
    // read with a bad studio number.
    return MovieIsSound(m) && (GameFilter == 0 || GameFilter == m.GameListIndex) &&
           (GenreChoice == 0 || GenreChoice == m.Genre) && PlayerIncluded[m.Studio] == 1;
}

void GameHistory::LoadMovieList() {
    MovieListReady = false;
    List1.Clear();
    std::vector<std::pair<std::string, int>> rows;
    // The second pass runs only when the chosen genre has no movies left. If genre 12 is chosen
    // and the last player with such movies is unticked, the choice goes back to 0 and the rows are
    // collected again; genre 0 ends the loop.
    for (int pass = 0; pass < 2; ++pass) {
        GenrePresent.fill(false);
        GenrePresent[0] = true;
        rows.clear();
        for (int i = 1; i <= MovieCount; ++i) {
            const MovieListRec& m = Movie(i);
            if (!MovieIsListed(m)) continue;
            GenrePresent[m.Genre] = true;
            // The record number travels with the text through the sort and becomes the list item,
            // which is how a clicked row finds its movie.
            rows.emplace_back(MovieListRow(m, SortChoice), i);
        }
        // A chosen genre that the player boxes leave without movies gives way to every genre.
        if (GenreChoice == 0 || GenrePresent[static_cast<std::size_t>(GenreChoice)]) break;
        GenreChoice = 0;
    }
    // Text order, letter case ignored; equal rows keep the order they were found in.
    std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        return PopSortTextBefore(a.first, b.first);
    });

    genreCombo.Clear();
    for (int g = 0; g <= kMaxGenreCode; ++g) {
        if (!GenrePresent[static_cast<std::size_t>(g)]) continue;
        std::string text;
        GenreText(g, text);
        genreCombo.AddItem(text, g);
    }
    // With a genre chosen, only entry 0 and that genre were marked present, so the box has two
    // entries and the chosen one is at 1.
    genreCombo.SetListIndex(GenreChoice > 0 ? 1 : 0);

    // The three gross orders show the highest amount first. Reversing the sorted rows also turns
    // round rows with equal text.
    const bool descending = SortChoice >= 2 && SortChoice <= 4;
    if (descending) std::reverse(rows.begin(), rows.end());
    for (const auto& [text, i] : rows) List1.AddItem(text, i);
    hdLabel = MovieListHeader(SortChoice);
    // Set last: until then GenreComboClick only moves the selection, so filling the genre box
    // cannot start another rebuild.
    MovieListReady = true;
}

void GameHistory::Unload() {
    if (GameListFile > 0) {
        if (IsFileOpen(GameListFile)) CloseFile(GameListFile);
        // With the number at 0, ReadGameListRec gives empty records and the destructor does not
        // close the file again.
        GameListFile = 0;
    }
    // One blank record stays in the vector, but with MovieCount at 0 Movie refuses every number.
    Movies.assign(1, MovieListRec());
    MovieCount = 0;
    if (Hooks.gForm == &face) Hooks.gForm = nullptr;
}

void GameHistory::GameRowClick(int row) {
    pCodeList.SetListIndex(row);
    sqLabelVisible = false;
    GameChoice = pCodeList.ItemData(row);
    GenreChoice = 0;
    // Genre and players are reset before the list is rebuilt, so filters set for one game do not
    // hide movies of the next.
    for (std::uint8_t& included : PlayerIncluded) included = 1;
    GameFilter = GameChoice;
    LoadMovieList();
    if (GameChoice == 0) {
        pBoxVisible = false;
        gameInfoLabel.clear();
        return;
    }
    if (MultiHumanGame[static_cast<std::size_t>(GameChoice)]) {
        ReadGameListRec(GameChoice);
        for (int p = 1; p <= 10; ++p) {
            PlayerBox& box = gPCheck[p];
            box.Ticked = true;
            // A slot without a studio name gets no box; its caption is left as it was because it
            // is not shown.
            box.Visible = !GameListBuf.StudioName[p].trimmed().empty();
            if (box.Visible) box.Caption = gReadPlayerName(p);
        }
        pBoxVisible = true;
    } else {
        pBoxVisible = false;
    }
    DisplayGameInfo();
}

// Ticked is what the panel shows and PlayerIncluded is what the filter reads, so both change
// together. The rebuild may also drop the chosen genre.
void GameHistory::PlayerBoxClick(int p, bool ticked) {
    gPCheck[p].Ticked = ticked;
    PlayerIncluded[p] = ticked ? 1 : 0;
    LoadMovieList();
}

void GameHistory::GenreComboClick(int row) {
    genreCombo.SetListIndex(row);
    if (!MovieListReady) return;
    sqLabelVisible = false;
    GenreChoice = genreCombo.ItemData(row);
    LoadMovieList();
}

void GameHistory::SortClick(int button) {
    // Clicks before the window is shown are ignored, and SortChoice keeps its value.
    if (!Visible) return;
    sqLabelVisible = false;
    SortChoice = button;
    LoadMovieList();
}

void GameHistory::MovieRowClick(int row) {
    List1.SetListIndex(row);
    MovieChoice = List1.ItemData(row);
    const MovieListRec& m = Movie(MovieChoice);
    // Must come before the names are read, as gReadPlayerName and the studio name both take them
    // from GameListBuf.
    ReadGameListRec(m.GameListIndex);
    const std::string player =
        gReadPlayerName(m.Studio) + kCrLf + GameListBuf.StudioName[m.Studio].trimmed();
    // With one game chosen, GameInfoText already describes it from GameRowClick. With all games
    // listed, each movie may belong to another game, so the text is built anew.
    if (GameChoice == 0) DisplayGameInfo();
    gameInfoLabel = GameInfoText + kCrLf + player;
    // The history cannot name the film a sequel follows: its link is a vault number of its
    // own game's vault, which the history does not keep.
    sqLabelVisible = m.sqOrigVDX != 0;
    sqLabel = sqLabelVisible ? "This Movie Is A Sequel To" : "";
}

}  // namespace velmora
