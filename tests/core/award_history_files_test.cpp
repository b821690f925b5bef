// The award file, the top-ten lists, the movie and game histories and the hall-of-fame
// reader, including empty files.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/fame_hall.h"
#include "core/game_records.h"
#include "core/history_files.h"
#include "core/project_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/record_string.h"
#include "support/test_support.h"

namespace velmora {
namespace {

// Reads record n, counted from 1, as a plain R. The record length is sizeof(R), so R must have
// exactly the layout and size of the records in the file.
template <typename R>
R ReadAt(const std::string& path, int n) {
    const int no = FreeFile();
    OpenRandomFile(no, path, sizeof(R));
    R r;
    GetRecord(no, n, r);
    // The file is closed before returning, so the code under test can open the same path again.
    CloseFile(no);
    return r;
}

TEST(AwardFile, YearZeroReadsYearOneAndTheReadStartsFromAClearedRecord) {
    test::MakeWorkingFolder();
    // The 101 zeroed years a file holds before its years are judged.
    test::WriteDataFile("SavedGames/SG000/award.dat", std::string(101LL * kAwardRecLen, '\0'));
    ClearAwardRec();
    CurAward.AwardYear = 2030;
    CurAward.NomTitle(2, 4) = "Low Tide";
    WriteAwardDB(1);
    // Memory is replaced after the write, so the year and title checked below can only come from
    // the file. The stray speech shows whether the read also blanks fields left in memory.
    CurAward = AwardRec();
    CurAward.AcceptanceSpeech = "left over";
    // The variable is passed by reference and comes back as 1, so a caller goes on with the year
    // that was actually read.
    std::int16_t n = 0;
    ReadAwardDB(n);
    EXPECT_EQ(n, 1) << "the caller's variable too";
    EXPECT_EQ(CurAward.AwardYear, 2030);
    EXPECT_EQ(CurAward.NomTitle(2, 4).trimmed(), "Low Tide");
    EXPECT_EQ(CurAward.AcceptanceSpeech.trimmed(), "");

    EXPECT_EQ(CurAward.NomStudioName(8, 5).trimmed(), "0") << "as the clearing wrote it";

    std::int16_t year = 5;  // never written: reads as zeros, the file does not grow
    ReadAwardDB(year);
    EXPECT_EQ(year, 5);
    EXPECT_EQ(CurAward.AwardYear, 0);
    // The untrimmed field is compared, since a zeroed record gives 50 NUL characters here, not an
    // empty text.
    EXPECT_EQ(CurAward.NomTitle(2, 4).str(), std::string(50, '\0'));
    EXPECT_EQ(test::FileSize("SavedGames/SG000/award.dat"), 101LL * kAwardRecLen);
}

TEST(TopTenFile, TwentyThreeListsRoundTrip) {
    MakeDir("\\MstFiles");
    // Each list gets values made from its own number, so a list read from the wrong record shows
    // up: list 7, for example, must come back with a gross of 7000.
    for (int t = 1; t <= kTopTenLists; ++t) {
        TopTen[t].FilmTitle[1] = "List " + std::to_string(t);
        TopTen[t].ListGross[10] = Money(t * 1000);
    }
    WriteTopTenFile();
    EXPECT_EQ(test::FileSize("MstFiles/TopTen.dat"), 23 * kTopTenRecLen);
    // Emptying the tables first makes sure that the values checked below were read back and did
    // not just stay in memory.
    TopTen = {};
    ReadTopTenFile();
    EXPECT_EQ(TopTen[23].FilmTitle[1].trimmed(), "List 23");
    EXPECT_EQ(TopTen[7].ListGross[10], Money(7000));
}

TEST(TopTenFile, ListsTheFileDoesNotHoldReadEmptyOverWhatWasInMemory) {
    MakeDir("\\MstFiles");
    for (int t = 1; t <= kTopTenLists; ++t) TopTen[t].FilmTitle[1] = "List " + std::to_string(t);
    WriteTopTenFile();
    // Cutting the file to two records leaves lists 1 and 2 whole and removes lists 3 to 23.
    std::filesystem::resize_file(test::DataDir() / "MstFiles/TopTen.dat", 2 * kTopTenRecLen);
    for (int t = 1; t <= kTopTenLists; ++t) {
        TopTen[t].FilmTitle[1] = "In memory";
        TopTen[t].ListGross[3] = Money(99);
    }
    ReadTopTenFile();
    EXPECT_EQ(TopTen[2].FilmTitle[1].trimmed(), "List 2");
    // This slot was not set before the write, so the file's zero must replace the 99 put in
    // memory.
    EXPECT_EQ(TopTen[2].ListGross[3], Money());
    // These are the first and the last list missing from the file. Whole records are compared, so
    // a single field left over from memory would fail.
    for (int t : {3, 23})
        EXPECT_EQ(test::RecordString(TopTen[t]), test::RecordString(TopTenRec{})) << t;
}

class MovieList : public ::testing::Test {
  protected:
    // Studio 2 is marked as human because AppendMovieListRec adds nothing for a computer studio.
    // The project's values are chosen to show how they are carried into the list record: the
    // revenue arrays start at 1 here but at 0 there, and a performance of 300 is too large for the
    // byte that holds it.
    void SetUp() override {
        MakeDir("\\MstFiles");
        CurPlayer = 2;
        CurGame.HumanFlags[2] = true;
        CurGame.GameListIndex = 4;
        CurProject = ProjectRec();
        CurProject.Title = "Paper Moonrise";
        CurProject.ProjectId = Money(123456789);
        CurProject.RevenueA[1] = Money(50);
        CurProject.RevenueB[9] = Money(60);
        CurProject.Performance[10] = 300;
        CurProject.Ratings[1] = 7;
        CurProject.Genre = 12;
        CurProject.sqAnchor = -1;
    }
    // The division counts whole records only and would hide an incomplete tail, so the test with a
    // ragged file checks the size in bytes instead.
    long long Count() { return test::FileSize("MstFiles/QVRg.dat") / kMovieListRecLen; }
};

TEST_F(MovieList, TheFirstMovieReplacesTheEmptyStartRecord) {
    test::WriteDataFile("MstFiles/QVRg.dat", test::RecordString(MovieListRec()));
    // The start value 5 is neither of the two answers, 0 and -1, so the call must have set the
    // variable.
    std::int16_t has = 5;
    HasMovieListEntries(has);
    EXPECT_EQ(has, 0) << "only the empty start record";
    AppendMovieListRec();
    // The count stays at 1 because the film is written over the start record, not after it.
    EXPECT_EQ(Count(), 1);
    const MovieListRec m = ReadAt<MovieListRec>("\\MstFiles\\QVRg.dat", 1);
    EXPECT_EQ(m.Title.trimmed(), "Paper Moonrise");
    EXPECT_EQ(m.ProjectId, Money(123456789));
    EXPECT_EQ(m.RevenueA[0], Money(50));
    EXPECT_EQ(m.RevenueB[8], Money(60));
    EXPECT_EQ(m.Performance[10], 255) << "held in one byte";
    EXPECT_EQ(m.Ratings[1], 7);
    EXPECT_EQ(m.Studio, 2);
    EXPECT_EQ(m.Genre, 12);
    EXPECT_EQ(m.GameListIndex, 4);
    HasMovieListEntries(has);
    EXPECT_EQ(has, -1);
    AppendMovieListRec();
    EXPECT_EQ(Count(), 2) << "the second goes to record 2";
    AppendMovieListRec();
    EXPECT_EQ(Count(), 3);
    HasMovieListEntries(has);
    EXPECT_EQ(has, -1);
}

TEST_F(MovieList, EmptyOrRaggedFilesAndComputerStudios) {
    std::int16_t has = 0;
    HasMovieListEntries(has);
    EXPECT_EQ(has, -1) << "an empty (missing) file";
    CurGame.HumanFlags[2] = false;
    AppendMovieListRec();
    EXPECT_EQ(Count(), 0) << "a computer studio adds nothing";
    CurGame.HumanFlags[2] = true;
    AppendMovieListRec();
    EXPECT_EQ(Count(), 1) << "an empty file gets record 1";
    // The file now holds one whole record and four bytes more. The next film must go to record 2,
    // directly after the last whole record, which gives a size of exactly two records.
    test::WriteDataFile(
        "MstFiles/QVRg.dat",
        test::RecordString(ReadAt<MovieListRec>("\\MstFiles\\QVRg.dat", 1)) + "tail");
    AppendMovieListRec();
    EXPECT_EQ(test::FileSize("MstFiles/QVRg.dat"), 2 * kMovieListRecLen)
        << "the incomplete tail is written over";
}

TEST(GameList, TheLastPlayedDateIsStampedUntilTheGameHasEnded) {
    MakeDir("\\MstFiles");
    // The running game has no end date, while a day in the end date is enough to mark the other as
    // ended.
    GameListRec running, ended;
    running.StartDate = {3, 2020, 4};
    ended.EndDate.Day = 9;
    // The order matters because GameListIndex is the record number: 2 picks the running game and 3
    // the ended one.
    test::WriteDataFile("MstFiles/QVRpg.dat", test::RecordString(GameListRec()) +
                                                  test::RecordString(running) +
                                                  test::RecordString(ended));
    // game list index, last-played day afterwards
    struct Case {
        int index, day;
    } cases[] = {{2, 15}, {3, 0}};
    for (const auto& c : cases) {
        CurGame.GameListIndex = c.index;
        StampGameListStart();
        const GameListRec g = ReadAt<GameListRec>("\\MstFiles\\QVRpg.dat", c.index);
        EXPECT_EQ(g.LastPlayedDate.Day, c.day) << c.index;
        // A day of 0 means that no stamp is expected, so year and month are checked for the
        // running game only.
        if (c.day) {
            EXPECT_EQ(g.LastPlayedDate.Year, 2026);
        }
        if (c.day) {
            EXPECT_EQ(g.LastPlayedDate.Month, 1);
        }
    }
    // Index 0 names no record, as records count from 1. Neither this call nor the one with index 7
    // may change the size of three records.
    CurGame.GameListIndex = 0;
    StampGameListStart();
    CurGame.GameListIndex = 7;  // beyond the file: no record is made up
    StampGameListStart();
    EXPECT_EQ(test::FileSize("MstFiles/QVRpg.dat"), 3 * kGameListRecLen);
}

TEST(FameHall, PlacesAreReadAndTheWorkingEntryIsCleared) {
    MakeDir("\\MstFiles");
    std::string file;
    for (int k = 1; k <= 10; ++k) {
        FameHallRec r;
        r.PlayerName = "Owner " + std::to_string(k);
        r.FameTotal = Money(k);
        file += test::RecordString(r);
    }
    test::WriteDataFile("MstFiles/famehall.dat", file);
    // The reference points at entry 0 itself, so after the read it shows which fields were cleared
    // and which were kept. They are all filled first, because a field that was already empty would
    // prove nothing.
    FameHallRec& e = FameHall[0];
    e.SpareText = "spare";
    e.PlayerName = "Candidate";
    e.StudioName = "Studio";
    e.GameDifficulty = 3;
    e.GameId = Money(9);
    e.RevenuePerFilm = Money(8);
    e.TotalAssetValue = Money(7);
    e.PersonalNetWorth = Money(6);
    e.StandingPoints = 40;
    e.Statues[8] = 2;
    e.FameTotal = Money(5);
    e.ArtCount = 3;
    ReadFameHallFile();
    // Place k starts at byte (k - 1) times the record length, so place 1 is at 0 and place 10
    // follows nine whole records.
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(test::RecordString(FameHall[k]),
                  file.substr((k - 1) * kFameHallRecLen, kFameHallRecLen));
    EXPECT_EQ(e.PlayerName.trimmed(), "");
    EXPECT_EQ(e.StudioName.trimmed(), "");
    EXPECT_EQ(e.GameDifficulty, 0);
    EXPECT_EQ(e.GameId, Money());
    EXPECT_EQ(e.StandingPoints, 0);
    EXPECT_EQ(e.Statues[8], 0);
    // the fields not listed keep their values
    EXPECT_EQ(e.SpareText.trimmed(), "spare");
    EXPECT_EQ(e.RevenuePerFilm, Money(8));
    EXPECT_EQ(e.TotalAssetValue, Money(7));
    EXPECT_EQ(e.PersonalNetWorth, Money(6));
    EXPECT_EQ(e.FameTotal, Money(5));
    EXPECT_EQ(e.ArtCount, 3);
}

}  // namespace
}  // namespace velmora
