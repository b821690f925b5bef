// The game talent file built from four generated talent databases, and the per-talent tables
// filled beside it.
#include <gtest/gtest.h>

#include <array>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "core/game_records.h"
#include "core/talent_record.h"
#include "core/talent_tables.h"
#include "generator_fixture.h"
#include "platform/files.h"
#include "platform/random.h"
#include "setup/game_talent_file.h"
#include "setup/talent_db_generator.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

using namespace test;

// Builds the game's talent file from four generated databases and checks both the written records
// and the in-memory tables filled along with them. The fixture creates the databases and names
// them in CurGame; a test then alters single records or names on disk and calls
// BuildGameTalentFile. The first test compares the output, TalentMarks, TalentStatus and
// TalentStatus2 with a copy of the databases taken just before the build. The second expects an
// error and no output file. Kinds run from 1 to 4, so entry 0 is blank and a kind indexes its path
// directly.
constexpr const char* kDatabases[5] = {"", "TalentDB/QVR_Actor.tdb", "TalentDB/QVR_Actress.tdb",
                                       "TalentDB/QVR_Producer.tdb", "TalentDB/QVR_Director.tdb"};

// Overwrites record r in place, counting from 1, so record 8 starts at 7 * sizeof(TalentRec).
// Opening for both reading and writing keeps the other records; output mode alone would empty the
// file. The file must already exist, because this mode does not create one and the result is not
// checked.
void WriteRecordAt(const std::string& relative, int r, const TalentRec& rec) {
    std::fstream f(DataDir() / relative, std::ios::binary | std::ios::in | std::ios::out);
    f.seekp(std::streamoff(r - 1) * std::streamoff(sizeof(TalentRec)));
    f.write(reinterpret_cast<const char*>(&rec), sizeof rec);
}

// A record of kind k's database the player made, whose values the game keeps.
TalentRec PlayerMade(int kind, int r) {
    // Only a copy in memory is changed here; the build sees it once the caller has put it back
    // with WriteRecordAt.
    TalentRec t = ReadAllRecords<TalentRec>(kDatabases[kind])[std::size_t(r - 1)];
    t.PlayerDefined = true;
    return t;
}

class GameTalentFile : public ::testing::Test {
  protected:
    void SetUp() override {
        PrepareGeneratorData();
        // The fixed seed is set before the databases are drawn, so each test starts from a
        // repeatable sequence.
        SeedRandom(2027);
        for (int kind = 1; kind <= 4; ++kind) CreateTalentDatabases(kind);
        CurGame.ActorDBFile = "QVR_Actor.tdb";
        CurGame.ActressDBFile = "QVR_Actress.tdb";
        CurGame.ProducerDBFile = "QVR_Producer.tdb";
        CurGame.DirectorDBFile = "QVR_Director.tdb";
        // Every attribute drawn anew, but player-made records keep theirs.
        for (int s = 1; s <= 16; ++s) CurGame.TalentGenerationFlags[s] = s <= 15;
        // The folder that receives QVRGameTalent.tdb, where the tests look for the result.
        std::filesystem::create_directories(DataDir() / "SavedGames" / "SG000");
    }
};

// A game id is (kind - 1) * 600 + record: actress record 8 is 600 + 8 = 608, and director record
// 600 is 1800 + 600 = 2400. The four altered records have to be on disk before the build runs.
TEST_F(GameTalentFile, EveryKindsBoundaryIdsFillTheFourTables) {
    // Id 7: an actor without an agent who does nudity but no small roles.
    TalentRec actor = PlayerMade(1, 7);
    actor.AgentIdx = 0;
    actor.DoesNudity = true;
    actor.TakesSmallRoles = false;
    WriteRecordAt(kDatabases[1], 7, actor);
    // Id 608: an actress whose agent number is out of range.
    TalentRec actress = PlayerMade(2, 8);
    actress.AgentIdx = 150;
    WriteRecordAt(kDatabases[2], 8, actress);
    // Id 1209 and id 2400: a producer and a director with ratings 11-19 and 21-29 in the
    // record's order (authority fourth, visionary fifth), flags set that only performers use.
    TalentRec producer = PlayerMade(3, 9);
    TalentRec director = PlayerMade(4, 600);
    for (int a = 1; a <= 9; ++a) {
        producer.ProducerAttrs[a] = 10 + a;
        director.DirectorAttrs[a] = 20 + a;
    }
    producer.DoesNudity = true;
    producer.TakesSmallRoles = true;
    director.TakesSmallRoles = true;
    WriteRecordAt(kDatabases[3], 9, producer);
    WriteRecordAt(kDatabases[4], 600, director);
    // Read after the four edits, so the expected values include them.
    std::array<std::vector<TalentRec>, 5> databases;
    for (int kind = 1; kind <= 4; ++kind)
        databases[kind] = ReadAllRecords<TalentRec>(kDatabases[kind]);
    const std::string actorBytes = ReadNativeFile(DataDir() / kDatabases[1]);
    // Cleared first, so the 400 checked later has to come from the build.
    ProgForm.BarWidth = 0;

    BuildGameTalentFile();

    const auto game = ReadAllRecords<TalentRec>("SavedGames/SG000/QVRGameTalent.tdb");
    ASSERT_EQ(game.size(), 2400u);
    EXPECT_EQ(ProgForm.BarWidth, 400);
    EXPECT_EQ(ReadNativeFile(DataDir() / kDatabases[1]), actorBytes)
        << "the database is not changed";

    struct Row {
        int id;
        int kind;
        int record;  // in the kind's database
        bool active;
    };
    // Each kind is sampled at records 1, 500, 501 and 600, the edges of its active and inactive
    // ranges, plus the altered records.
    const Row rows[] = {
        {1, 1, 1, true},       {7, 1, 7, true},       {500, 1, 500, true},   {501, 1, 501, false},
        {600, 1, 600, false},  {601, 2, 1, true},     {608, 2, 8, true},     {1100, 2, 500, true},
        {1101, 2, 501, false}, {1200, 2, 600, false}, {1201, 3, 1, true},    {1209, 3, 9, true},
        {1700, 3, 500, true},  {1701, 3, 501, false}, {1800, 3, 600, false}, {1801, 4, 1, true},
        {2300, 4, 500, true},  {2301, 4, 501, false}, {2400, 4, 600, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE("id " + std::to_string(row.id));
        const TalentRec& t = game[std::size_t(row.id - 1)];
        const int id = row.id;
        const bool performer = row.kind <= 2;
        // Record r of kind k's database, in its stored order.
        EXPECT_EQ(t.UniqueIdx, databases[row.kind][std::size_t(row.record - 1)].UniqueIdx);
        EXPECT_EQ(t.GameDbIndex, id);
        EXPECT_EQ(t.Active.get(), row.active ? -1 : 0);
        EXPECT_EQ(t.NewTalent.get(), row.active ? 0 : -1);
        EXPECT_GT(t.Age, 0);
        // An active talent's mark is its age, while records 501 to 600 of each kind get 0.
        EXPECT_EQ(TalentMarks.Mark[id], row.active ? int(t.Age) : 0);
        const Money salary = row.kind == 3   ? t.SalaryAsProducer
                             : row.kind == 4 ? t.SalaryAsDirector
                                             : t.SalaryAsTalent;
        const int points = row.kind == 3   ? t.PointsAsProducer
                           : row.kind == 4 ? t.PointsAsDirector
                                           : t.PointsAsTalent;
        EXPECT_EQ(TalentMarks.Salary[id], salary);
        EXPECT_EQ(TalentStatus.TalentPoints[id], points);
        EXPECT_GE(t.AgentIdx, 1);
        EXPECT_LE(t.AgentIdx, 100);
        // These two ids had agent numbers 0 and 150, which the build replaces in the file, so
        // table and file differ for them and are checked after the loop.
        if (id != 7 && id != 608) {
            EXPECT_EQ(TalentMarks.FirstAgentIdx[id], t.AgentIdx);
        }

        EXPECT_EQ(TalentStatus.TalentActive[id].get(), row.active ? -1 : 0);
        EXPECT_EQ(TalentStatus.StatusByteA[id], 0);
        EXPECT_EQ(TalentStatus.StatusByteB[id], 0);
        EXPECT_EQ(TalentStatus.TalentDealStudio[id], 0);
        EXPECT_EQ(TalentStatus.TalentRating[id], t.TalentRating);
        EXPECT_EQ(TalentStatus.TalentInPool[id].get(), -1);
        EXPECT_EQ(TalentStatus.TalentWorking[id].get(), 0);
        EXPECT_EQ(TalentFlags2[id].get(), 0);
        // The two flags are compared for performers only, since the producer and director records
        // set them on purpose.
        if (performer) {
            EXPECT_EQ(TalentStatus.TalentNudity[id].get(), t.DoesNudity.get());
            EXPECT_EQ(TalentStatus.TalentSmallRoles[id].get(), t.TakesSmallRoles.get());
        }

        // The expected profile counts from 0 and TalentRatings from 1, so profile[k - 1] pairs
        // with rating k.
        std::array<int, 11> profile{};
        if (performer) {
            profile = {t.ActionRating,
                       t.ComedyRating,
                       t.DramaRating,
                       t.HumilityRating,
                       t.SexAppealRating,
                       t.ScreenPresenceRating,
                       t.WorkEthicRating,
                       t.ComposureRating,
                       t.TakesDirectionRating,
                       t.TakesSmallRoles.get() == -1 ? 1 : 0,
                       t.DoesNudity.get() == -1 ? 1 : 0};
        } else {
            const auto& a = row.kind == 3 ? t.ProducerAttrs : t.DirectorAttrs;
            // Attributes 5 and 4 change places: the producer's 14 and 15 are expected as 15, then
            // 14. The closing zeros hold although that producer has both performer flags set.
            profile = {a[1], a[2], a[3], a[5], a[4], a[6], a[7], a[8], a[9], 0, 0};
        }
        for (int k = 1; k <= 11; ++k) {
            SCOPED_TRACE("profile byte " + std::to_string(k - 1));
            EXPECT_EQ(TalentStatus2.TalentRatings(k, id), profile[std::size_t(k - 1)]);
        }
    }

    // The agent fix-up is written to the file; TalentMarks keeps the agent from before it.
    EXPECT_GE(game[6].AgentIdx, 11);
    // The list counts from 0, so game[6] is id 7. Its missing agent becomes one from 11 to 90,
    // whereas 150 on id 608 comes down to exactly 90.
    EXPECT_LE(game[6].AgentIdx, 90);
    EXPECT_EQ(TalentMarks.FirstAgentIdx[7], 0);
    EXPECT_EQ(game[607].AgentIdx, 90);
    EXPECT_EQ(TalentMarks.FirstAgentIdx[608], 150);
    // Nudity without small roles reads 0 and 1 in bytes 9 and 10.
    EXPECT_EQ(TalentStatus2.TalentRatings(10, 7), 0);
    EXPECT_EQ(TalentStatus2.TalentRatings(11, 7), 1);
    // Producers and directors: visionary, then authority; bytes 9 and 10 stay 0.
    const int producerBytes[11] = {11, 12, 13, 15, 14, 16, 17, 18, 19, 0, 0};
    // Literal values show that the planted ratings survived the build; the loop above compares the
    // table only with the written record, so a change made to both would pass there.
    const int directorBytes[11] = {21, 22, 23, 25, 24, 26, 27, 28, 29, 0, 0};
    for (int k = 1; k <= 11; ++k) {
        EXPECT_EQ(TalentStatus2.TalentRatings(k, 1209), producerBytes[k - 1]) << "byte " << k - 1;
        EXPECT_EQ(TalentStatus2.TalentRatings(k, 2400), directorBytes[k - 1]) << "byte " << k - 1;
    }
}

TEST_F(GameTalentFile, AShortOrUnsafeDatabaseStopsTheBuildBeforeAnythingIsWritten) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        int error;
    };
    const Case cases[] = {
        // Regression: a database of fewer than 600 records was read past its end, and the
        // game got empty talent.
        {"599 directors",
         [] { std::filesystem::resize_file(DataDir() / kDatabases[4], 599 * sizeof(TalentRec)); },
         ErrBadRecordNumber},
        {"a name that leaves the folder", [] { CurGame.ActressDBFile = "..\\MstFiles\\game.mst"; },
         ErrUnsafeName},
        {"a missing database", [] { CurGame.ProducerDBFile = "Gone.tdb"; }, ErrFileNotFound},
    };
    // Taken before any build, so a file number left in use by a failed one would show up as a
    // different next free number.
    const int firstFree = FreeFile();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Undoes the name changed by the previous case. The director database stays at 599
        // records, so the later cases also show that a bad actress or producer name is reported
        // ahead of the short director file.
        CurGame.ActressDBFile = "QVR_Actress.tdb";
        CurGame.ProducerDBFile = "QVR_Producer.tdb";
        c.arrange();
        try {
            BuildGameTalentFile();
            // Records the failure without leaving the test, so the file checks below still run for
            // this case.
            ADD_FAILURE() << "the build went on";
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), c.error);
        }
        // The short database is the last kind, so its length has to be found out before the first
        // three kinds are written.
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "SavedGames/SG000/QVRGameTalent.tdb"));
        // Opening a missing database in a mode that creates files would leave an empty Gone.tdb
        // behind.
        EXPECT_FALSE(std::filesystem::exists(DataDir() / "TalentDB/Gone.tdb")) << "nothing created";
        EXPECT_EQ(FreeFile(), firstFree) << "no file left open";
    }
}

}  // namespace
}  // namespace velmora
