// The film vault file: appending, reading, writing and copying films, numbers the vault does
// not hold, the count kept over a close, series links, and damaged files from saved games.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "core/data_files_fixture.h"
#include "core/project_file.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "records/film_vault_file.h"
#include "support/test_support.h"

namespace velmora {
namespace {

constexpr const char* kVaultFile = "SavedGames/SG000/FilmVault.dat";
constexpr const char* kNotInVault = "That film is not in the film vault.";

class FilmVault : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        test::OpenTestGameDict({{946, kNotInVault}});
        AppTitle = "Velmora";
    }

    // Premieres a film named title: a first film, or a follow-up of vault film `first`.
    static int Premiere(const std::string& title, int first = 0) {
        CurProject = ProjectRec();
        CurProject.Title = title;
        CurProject.sqAnchor = first == 0 ? -1 : 0;
        CurProject.sqOrigVDX = first;
        AddFilmToVault();
        return CurProject.VaultNo;
    }

    // Every record of the file as its bytes, read straight from the disk.
    static std::vector<std::string> Records() {
        const std::string bytes = test::ReadNativeFile(test::DataDir() / kVaultFile);
        std::vector<std::string> records;
        for (std::size_t at = 0; at + kVaultRecLen <= bytes.size(); at += kVaultRecLen)
            records.push_back(bytes.substr(at, kVaultRecLen));
        return records;
    }

    static ProjectRec Film(int n) {
        ProjectRec p;
        const std::string bytes = Records().at(static_cast<std::size_t>(n - 1));
        std::memcpy(RecordBytes(p), bytes.data(), kVaultRecLen);
        return p;
    }

    static void ExpectVaultMessage() {
        ASSERT_FALSE(test::ShownMessages().empty());
        const MessageRequest& m = test::ShownMessages().back();
        EXPECT_EQ(m.text, kNotInVault);
        EXPECT_EQ(m.icon(), MbCritical);
        EXPECT_EQ(m.title, "Velmora");
    }
};

bool SameBytes(const ProjectRec& a, const ProjectRec& b) {
    return std::memcmp(RecordBytes(a), RecordBytes(b), kVaultRecLen) == 0;
}

TEST_F(FilmVault, FilmsAreAppendedReadWrittenAndCopied) {
    OpenFilmVaultFile();  // a missing file: no films, an empty buffer
    EXPECT_EQ(VaultCount, 0);
    EXPECT_TRUE(SameBytes(OtherProject, ProjectRec()));
    CloseFilmVaultFile();

    EXPECT_EQ(Premiere("First"), 1);
    EXPECT_EQ(test::FileSize(kVaultFile), kVaultRecLen);
    EXPECT_EQ(VaultCount, 1);
    EXPECT_EQ(VaultFileNo, 0);
    EXPECT_EQ(Film(1).VaultNo, 1);
    EXPECT_TRUE(SameBytes(CurProject, Film(1)));
    EXPECT_TRUE(SameBytes(OtherProject, Film(1)));

    const std::string firstBytes = Records()[0];
    EXPECT_EQ(Premiere("Second"), 2);
    EXPECT_EQ(Records()[0], firstBytes);  // a first film touches no other record
    EXPECT_EQ(Film(2).Title.trimmed(), "Second");

    EXPECT_TRUE(ReadVaultFilm(1));
    EXPECT_GT(VaultFileNo, 0);
    EXPECT_EQ(OtherProject.Title.trimmed(), "First");
    OtherProject.AwardFlagsA[1] = true;
    EXPECT_TRUE(WriteVaultFilm(1));
    EXPECT_TRUE(Film(1).AwardFlagsA[1].isSet());

    CurProject = ProjectRec();
    CopyVaultFilmToProject();
    EXPECT_TRUE(SameBytes(CurProject, Film(1)));

    // A write with the vault closed opens it and keeps the buffer.
    CloseFilmVaultFile();
    OtherProject = Film(2);
    OtherProject.AwardFlagsB[8] = true;
    EXPECT_TRUE(WriteVaultFilm(2));
    EXPECT_TRUE(Film(2).AwardFlagsB[8].isSet());
    EXPECT_TRUE(test::ShownMessages().empty());
}

// Fault: a failed read left the previous film in the buffer without telling its caller, who
// then wrote that film back under the requested number.
TEST_F(FilmVault, ANumberTheVaultDoesNotHoldIsRefusedAndChangesNothing) {
    for (const char* title : {"One", "Two", "Three"}) Premiere(title);
    const std::vector<std::string> before = Records();
    for (int n : {4, 0, -1, 32767}) {
        SCOPED_TRACE(n);
        ASSERT_TRUE(ReadVaultFilm(2));
        test::ExpectMessage(AnsOk);
        EXPECT_FALSE(ReadVaultFilm(n));
        ExpectVaultMessage();
        EXPECT_TRUE(SameBytes(OtherProject, Film(2)));  // the buffer keeps its film
        test::ExpectMessage(AnsOk);
        EXPECT_FALSE(WriteVaultFilm(n));
        ExpectVaultMessage();
    }
    EXPECT_EQ(Records(), before);
    EXPECT_EQ(test::PendingAnswers(), 0u);
}

TEST_F(FilmVault, ClosingKeepsTheCountAndOpeningRecountsIt) {
    Premiere("One");
    Premiere("Two");
    OpenFilmVaultFile();
    CloseFilmVaultFile();
    EXPECT_EQ(VaultFileNo, 0);
    EXPECT_EQ(VaultCount, 2);
    VaultCount = 0;  // as the menu bar leaves it on a change of screen
    OpenFilmVaultFile();
    EXPECT_EQ(VaultCount, 2);
    const int open = VaultFileNo;
    OpenFilmVaultFile();  // opening an open vault closes it first: no file number is lost
    EXPECT_EQ(VaultFileNo, open);
    EXPECT_EQ(VaultCount, 2);
}

TEST_F(FilmVault, FollowUpsAreListedInTheirSeriesFirstFilm) {
    for (int n = 1; n <= 3; ++n) Premiere("Film " + std::to_string(n));
    const int first = Premiere("The Original");
    for (int n = 5; n <= 8; ++n) Premiere("Film " + std::to_string(n));
    EXPECT_EQ(Premiere("Part Two", first), 9);
    EXPECT_EQ(CurProject.sqIsSequelNum, 1);
    Premiere("Film 10");
    Premiere("Film 11");
    // A follow-up made from the follow-up still names the series' first film.
    EXPECT_EQ(Premiere("Part Three", first), 12);
    EXPECT_EQ(CurProject.sqIsSequelNum, 2);
    EXPECT_TRUE(SameBytes(OtherProject, CurProject));

    const ProjectRec o = Film(first);
    EXPECT_EQ(o.sqSequelsMade, 2);
    EXPECT_EQ(o.SequelVaultNos[1], 9);
    EXPECT_EQ(o.SequelVaultNos[2], 12);
    EXPECT_EQ(o.SequelVaultNos[3], 0);
    // follow-up's vault number, its slot in the first film
    for (auto [n, slot] : {std::pair{9, 1}, std::pair{12, 2}}) {
        const ProjectRec f = Film(n);
        EXPECT_EQ(f.VaultNo, n);
        EXPECT_EQ(f.sqAnchor, 0);
        EXPECT_EQ(f.sqOrigVDX, first);
        EXPECT_EQ(f.sqIsSequelNum, slot);
    }

    // The slots run out at 200; later follow-ups are counted, not listed.
    int last = 0;
    for (int k = 3; k <= 201; ++k) last = Premiere("Part " + std::to_string(k), first);
    const ProjectRec full = Film(first);
    EXPECT_EQ(full.sqSequelsMade, 201);
    EXPECT_EQ(full.SequelVaultNos[1], 9);
    EXPECT_EQ(full.SequelVaultNos[200], last - 1);
    EXPECT_EQ(Film(last - 1).sqIsSequelNum, 200);
    EXPECT_EQ(Film(last).sqIsSequelNum, 1);
    EXPECT_EQ(VaultCount, last);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(FilmVault, ADamagedFileFromASavedGameLeavesGoodRecordsAlone) {
    // damage, then: a follow-up's link, the count stored in the first film (record 1)
    struct Case {
        const char* damage;
        int link;
        int storedCount;
        bool partialRecord;
        int countAfter;  // the first film's count after the follow-up; -1 = not linked
    } cases[] = {
        {"partial record at the end", 1, 1, true, 2},  {"link past the end", 99, 1, false, -1},
        {"link to the film itself", 4, 1, false, -1},  {"link below 1", -4, 1, false, -1},
        {"count past every film", 1, 32767, false, 2}, {"negative count", 1, -3, false, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.damage);
        std::filesystem::remove(test::DataDir() / kVaultFile);
        Premiere("Original");
        Premiere("Sequel", 1);
        Premiere("Other");
        OpenFilmVaultFile();
        ASSERT_TRUE(ReadVaultFilm(1));
        OtherProject.sqSequelsMade = static_cast<std::int16_t>(c.storedCount);
        ASSERT_TRUE(WriteVaultFilm(1));
        CloseFilmVaultFile();
        if (c.partialRecord) {
            std::string bytes = test::ReadNativeFile(test::DataDir() / kVaultFile);
            test::WriteDataFile(kVaultFile, bytes + std::string(100, '\x7f'));
            OpenFilmVaultFile();
            EXPECT_EQ(VaultCount, 3);
            test::ExpectMessage(AnsOk);
            EXPECT_FALSE(ReadVaultFilm(4));
            ASSERT_FALSE(test::ShownMessages().empty());
            EXPECT_EQ(test::ShownMessages().back().text, kNotInVault);
            CloseFilmVaultFile();
        }
        const std::vector<std::string> before = Records();

        EXPECT_EQ(Premiere("Follow-up", c.link), 4);
        EXPECT_EQ(test::FileSize(kVaultFile), 4 * kVaultRecLen);
        const std::vector<std::string> after = Records();
        EXPECT_EQ(after[1], before[1]);
        EXPECT_EQ(after[2], before[2]);
        if (c.countAfter < 0) {
            EXPECT_EQ(after[0], before[0]);
        } else {
            EXPECT_EQ(Film(1).sqSequelsMade, c.countAfter);
            EXPECT_EQ(Film(1).SequelVaultNos[2], 4);
            EXPECT_EQ(Film(4).sqIsSequelNum, 2);
        }
    }
}

}  // namespace
}  // namespace velmora
