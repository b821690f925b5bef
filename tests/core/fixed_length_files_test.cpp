// The working files of fixed length (talent, projects, story sources, awards): a file cut
// short is a damaged file when a record it lacks is read, never a record of zeros.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/runtime_error.h"
#include "core/award_files.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/source_files.h"
#include "core/talent_file.h"
#include "platform/program.h"

namespace velmora {
namespace {

// The error a read ends in: its number, or 0 when it read.
int ReadError(const std::function<void()>& read) {
    try {
        read();
    } catch (const RuntimeError& e) {
        return e.number();
    } catch (const OperationAbandoned& a) {  // a guarded reader gives the operation up
        return a.reason.rfind("Damaged file", 0) == 0 ? int(ErrDamagedFile) : -1;
    }
    return 0;
}

// Reads past the end of the talent, project and award files gave zeroed records without a
// word, and the game went on with them.
TEST(FixedLengthFiles, ACutFileIsDamagedWhereItLacksARecord) {
    test::MakeWorkingFolder();
    CurPlayer = 7;
    // file, record length, records, how it is opened and record `read` of it read
    const struct {
        const char* file;
        int length, records, record;
        std::function<void()> read;
    } cases[] = {
        {"QVRGameTalent.tdb", kTalentRecLen, 2400, 2000,
         [] {
             CloseAllFiles();
             CurGame.TalentFileOpen = false;
             OpenTalentFile();
             CurTalentId = 2000;
             ReadTalentRec();
         }},
        {"qvr_proj.dat", kProjectRecLen, 310, 205,
         [] {
             CloseAllFiles();
             CurGame.ProjectFileOpen = false;
             OpenProjectFile();
             ReadProjectRec(25);  // studio 7's slot 25: record 205
         }},
        {"GameSource.sdb", kSourceRecLen, 1800, 1500,
         [] {
             CloseAllFiles();
             CurGame.GameSourceOpen = false;
             OpenGameSourceFile();
             ReadGameSourceRec(1500);
         }},
        {"award.dat", kAwardRecLen, 101, 60,
         [] {
             std::int16_t year = 60;
             ReadAwardDB(year);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        const std::string path = std::string("SavedGames/SG000/") + c.file;
        // cut to, the error the read ends in
        const struct {
            long long bytes;
            int error;
        } sizes[] = {
            {static_cast<long long>(c.records) * c.length, 0},  // whole
            {0, 0},                                             // a new, empty file
            {static_cast<long long>(c.records / 2) * c.length + 7, ErrDamagedFile},  // cut
            {static_cast<long long>(c.record) * c.length - 1, ErrDamagedFile},       // within it
            {static_cast<long long>(c.record) * c.length, 0},  // short, but not of this one
        };
        for (const auto& size : sizes) {
            SCOPED_TRACE(size.bytes);
            test::WriteDataFile(path, std::string(static_cast<std::size_t>(size.bytes), '\0'));
            EXPECT_EQ(ReadError(c.read), size.error);
            EXPECT_TRUE(test::ShownMessages().empty()) << "no message for each record";
            EXPECT_EQ(test::FileSize(path), size.bytes) << "nothing is written";
        }
    }
    CloseAllFiles();
}

}  // namespace
}  // namespace velmora
