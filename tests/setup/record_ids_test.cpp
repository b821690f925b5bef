// Record ids and the game list: the id's digit groups, the game list record of a new game,
// and ids drawn again on a collision.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <set>
#include <vector>

#include "core/game_records.h"
#include "core/history_files.h"
#include "core/project_file.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/random.h"
#include "projects/record_id.h"
#include "setup/game_list.h"
#include "support/test_support.h"

namespace velmora {
namespace {

using namespace test;

// The draw that gives group value v (1-999) of an id.
float GroupDraw(int v) {
    return static_cast<float>((v - 1 + 0.5) / 999);
}

Money IdOf(long long n) {
    return Money(n);
}

TEST(RecordIds, FirstGroupIsDrawnAgainBelowOneHundredAndGroupsKeepLeadingZeros) {
    // draws (group values), the id
    struct Case {
        std::vector<int> groups;
        long long id;
    } cases[] = {
        {{1, 99, 100, 1, 1, 1}, 100001001001LL},
        {{999, 999, 999, 999}, 999999999999LL},
        {{123, 45, 6, 789}, 123045006789LL},
    };
    for (const auto& c : cases) {
        std::vector<float> draws;
        for (int g : c.groups) draws.push_back(GroupDraw(g));
        ScriptRandomDraws(draws);
        const long long before = RandomDrawCount();
        EXPECT_EQ(MakeRandomRecordId(), IdOf(c.id));
        EXPECT_EQ(RandomDrawCount() - before, static_cast<long long>(c.groups.size()));
    }
    const float top = std::nextafter(1.0f, 0.0f);
    ScriptRandomDraws({top, top, top, top});
    EXPECT_EQ(MakeRandomRecordId(), IdOf(999999999999LL));
}

class GameList : public ::testing::Test {
  protected:
    void SetUp() override {
        // The empty game list of a first start: one placeholder record.
        WriteDataFile("MstFiles/QVRpg.dat", std::string(kGameListRecLen, '\0'));
        for (int p = 1; p <= 10; ++p) {
            Players[p].FirstName = "First" + std::to_string(p);
            Players[p].LastName = "Last" + std::to_string(p);
            Players[p].MiddleName = "";
            Players[p].StudioName = "Studio " + std::to_string(p);
        }
        CurGame.HumanFlags[3] = true;
    }
    GameListRec Record(int n) {
        const std::string bytes = ReadNativeFile(DataDir() / "MstFiles/QVRpg.dat");
        GameListRec rec;
        std::memcpy(static_cast<void*>(&rec), bytes.data() + (n - 1) * kGameListRecLen,
                    kGameListRecLen);
        return rec;
    }
};

TEST_F(GameList, FirstGameTakesThePlaceholderAndTheSecondComesAfterIt) {
    RegisterGameOrProjectId(1);
    EXPECT_EQ(CurGame.GameListIndex, 1);
    EXPECT_EQ(std::filesystem::file_size(DataDir() / "MstFiles/QVRpg.dat"), 1262u);
    const GameListRec first = Record(1);
    const ClockDateTime today = Now();
    EXPECT_EQ(first.StartDate.Day, today.day);
    EXPECT_EQ(first.StartDate.Month, today.month);
    EXPECT_EQ(first.StartDate.Year, today.year);
    EXPECT_EQ(first.LastPlayedDate.Day, today.day);
    EXPECT_EQ(first.EndDate.Day, 0);
    // Only the human studio's names are kept.
    EXPECT_EQ(first.FirstName[3].trimmed(), "First3");
    EXPECT_EQ(first.StudioName[3].trimmed(), "Studio 3");
    EXPECT_EQ(first.FirstName[1].trimmed(), "");
    EXPECT_EQ(first.StudioName[10].trimmed(), "");
    EXPECT_GE(CurGame.GameId, IdOf(100001001001LL));
    EXPECT_LE(CurGame.GameId, IdOf(999999999999LL));

    RegisterGameOrProjectId(1);
    EXPECT_EQ(CurGame.GameListIndex, 2);
    EXPECT_EQ(std::filesystem::file_size(DataDir() / "MstFiles/QVRpg.dat"), 2u * 1262);
    // A file with a broken tail: the new record comes after the last whole one.
    WriteDataFile("MstFiles/QVRpg.dat",
                  ReadNativeFile(DataDir() / "MstFiles/QVRpg.dat") + std::string(100, 'x'));
    RegisterGameOrProjectId(1);
    EXPECT_EQ(CurGame.GameListIndex, 3);
    // Other modes do nothing.
    const Money id = CurGame.GameId;
    RegisterGameOrProjectId(0);
    RegisterGameOrProjectId(3);
    EXPECT_EQ(CurGame.GameId, id);
    EXPECT_EQ(CurGame.GameListIndex, 3);
}

// Fault: ids were never checked, so a project could draw the game's id, another project's
// or a released movie's; a taken id is now drawn again.
TEST_F(GameList, ProjectIdTakenByTheGameOrAProjectIsDrawnAgain) {
    // A project file with project id 222,002,002,002 in record 17.
    std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    const int no = FreeFile();
    OpenRandomFile(no, DataPath + "\\SavedGames\\SG000\\qvr_proj.dat", kProjectRecLen);
    ProjectRec rec;
    rec.ProjectId = IdOf(222002002002LL);
    PutRecord(no, 17, rec);
    PutRecord(no, 310, ProjectRec());
    CurGame.ProjectFileNo = no;
    CurGame.ProjectFileOpen = true;
    CurGame.GameId = IdOf(111001001001LL);

    // A released movie with id 333,003,003,003 in a movie list of 700, past the list's first
    // block of reading.
    std::vector<MovieListRec> movies(700);
    movies[599].ProjectId = IdOf(333003003003LL);
    WriteDataFile("MstFiles/QVRg.dat", std::string(reinterpret_cast<const char*>(movies.data()),
                                                   movies.size() * sizeof(MovieListRec)));

    // The game's id, then the project's, then the movie's, then a free one.
    ScriptRandomDraws({GroupDraw(111), GroupDraw(1), GroupDraw(1), GroupDraw(1), GroupDraw(222),
                       GroupDraw(2), GroupDraw(2), GroupDraw(2), GroupDraw(333), GroupDraw(3),
                       GroupDraw(3), GroupDraw(3), GroupDraw(444), GroupDraw(4), GroupDraw(4),
                       GroupDraw(4)});
    CurProject.ProjectId = Money();
    RegisterGameOrProjectId(2);
    EXPECT_EQ(CurProject.ProjectId, IdOf(444004004004LL));

    // Ids of a whole game stay apart: the game and 300 projects written one by one.
    SeedRandom(5);
    std::set<long long> ids = {CurGame.GameId.raw()};
    for (int r = 1; r <= 300; ++r) {
        RegisterGameOrProjectId(2);
        PutRecord(no, r, CurProject);
        EXPECT_TRUE(ids.insert(CurProject.ProjectId.raw()).second);
    }
}

}  // namespace
}  // namespace velmora
