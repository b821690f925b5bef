// The February nominations: scoring, the five best per category, the ordering by name, the
// winners, the studio counters and vault flags, genre exclusion, large and damaged tables.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "events/award_fixture.h"
#include "events/award_nominations.h"
#include "platform/files.h"

namespace velmora {
namespace {

using test::ConEntry;
using test::PutUp;

void Load(const std::vector<AwardConRec>& entries) {
    AwardCon.Resize(static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) AwardCon[static_cast<int>(i) + 1] = entries[i];
}

std::vector<std::string> Credits(int c) {
    std::vector<std::string> names;
    for (int p = 1; p <= kAwardPlaces; ++p) names.push_back(CurAward.NomCredit(c, p).trimmed());
    return names;
}

bool SameBytes(const AwardRec& a, const AwardRec& b) {
    return std::memcmp(RecordBytes(a), RecordBytes(b), kAwardRecLen) == 0;
}

class AwardNominations : public ::testing::Test {
  protected:
    void SetUp() override { test::StartAwardYear(9); }
};

// One table holding a case for every category: films 1-9 of studios 1-9.
std::vector<AwardConRec> EveryCategoryTable() {
    std::vector<AwardConRec> t;
    for (int film = 1; film <= 9; ++film) t.push_back(ConEntry(film, film));
    // Best Movie: credited to the producer of slot 12.
    PutUp(t[0], 0, 1, 80, 0, test::FilmTitle(1));
    t[0].SlotHolderName[12] = "Prod One";
    t[0].SlotTalentId[12] = 1300;
    // Director: 70 + 61 = 131 beats 100, while 70 + 60 = 70 is the sixth and drops out.
    const char* directors[] = {"Ana", "Bea", "Cy", "Dov", "Eli", "Fay"};
    const int perf[] = {70, 70, 100, 90, 80, 75};
    const int diff[] = {61, 60, 0, 20, 0, 0};
    for (int i = 0; i < 6; ++i) PutUp(t[i], 11, 2, perf[i], diff[i], directors[i], 1801 + i);
    // Actress: three nominees, so two empty places come first.
    PutUp(t[0], 1, 4, 50, 0, "zoe", 601, 1);
    PutUp(t[1], 2, 4, 60, 0, "Amy", 602, 2);
    PutUp(t[2], 1, 4, 40, 0, "bob", 603, 1);
    // Supporting actress: every performance 0, best score 0 + 70 for "Cara".
    PutUp(t[3], 6, 6, 0, 70, "Cara", 604, 6);
    PutUp(t[4], 7, 6, 0, 65, "Abe", 605, 7);
    PutUp(t[5], 8, 6, 0, 61, "Bo", 606, 8);
    // Supporting actor: six equal scores; the lowest entry's lowest slot drops out.
    for (int film = 7; film <= 9; ++film)
        for (int k = 3; k <= 4; ++k)
            PutUp(t[film - 1], k, 5, 50, 0, "E" + std::to_string(film) + "S" + std::to_string(k),
                  10 * film + k, k);
    // Original screenplay: a talent id in the writer's slot is not carried.
    PutUp(t[1], 13, 7, 66, 0, "Wri Ter", 9);
    return t;
}

TEST_F(AwardNominations, EachCategoryGetsItsBestFiveOrderedByNameAndItsWinner) {
    Load(EveryCategoryTable());
    TransferConToNom();

    // category, credited names in place order, winner place, winner studio
    struct Case {
        int c;
        std::vector<std::string> names;
        int winner, studio;
    } cases[] = {
        {1, {"", "", "", "", "Prod One"}, 5, 1},
        {2, {"Ana", "Cy", "Dov", "Eli", "Fay"}, 2, 3},  // best score (Ana) need not win
        {4, {"", "", "Amy", "bob", "zoe"}, 3, 2},
        {5, {"E7S4", "E8S3", "E8S4", "E9S3", "E9S4"}, 1, 7},
        // Regression: with every performance 0 the winner was place 1, an empty place.
        {6, {"", "", "Abe", "Bo", "Cara"}, 5, 4},
        {7, {"", "", "", "", "Wri Ter"}, 5, 2},
        {8, {"", "", "", "", ""}, 0, 0},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.c);
        EXPECT_EQ(Credits(k.c), k.names);
        EXPECT_EQ(CurAward.Winner[k.c], k.winner);
        EXPECT_EQ(CurAward.WinnerStudio[k.c], k.studio);
        for (int p = 1; p <= kAwardPlaces; ++p)
            EXPECT_EQ(CurAward.NomGenre(k.c, p) != 0, !k.names[p - 1].empty()) << p;
    }
    EXPECT_EQ(CurAward.AwardYear, 1991);

    // The places carry the film's and the slot's fields.
    EXPECT_EQ(CurAward.NomTalentId(1, 5), 1300) << "the producer's";
    EXPECT_EQ(CurAward.NomTitle(1, 5).trimmed(), "Film 1");
    EXPECT_EQ(CurAward.NomTalentId(7, 5), 0);
    EXPECT_EQ(CurAward.NomTalentId(2, 2), 1803);
    EXPECT_EQ(CurAward.NomPerformance(2, 2), 100);
    EXPECT_EQ(CurAward.NomTitle(2, 2).trimmed(), "Film 3");
    EXPECT_EQ(CurAward.NomStudioName(2, 2).trimmed(), "Studio 3");
    EXPECT_EQ(CurAward.NomStudio(2, 2), 3);
    EXPECT_EQ(CurAward.NomFilmNo(2, 2), 3);
    EXPECT_EQ(CurAward.NomGenre(2, 2), 3);
    EXPECT_EQ(CurAward.NomSlot(2, 2), 0);
    EXPECT_EQ(CurAward.NomDomestic(2, 2), Money(3000));
    EXPECT_EQ(CurAward.NomForeign(2, 2), Money(6000));
    EXPECT_EQ(CurAward.NomAncillary(2, 2), Money(9000));
    EXPECT_EQ(CurAward.NomSlot(4, 3), 2);
    EXPECT_EQ(CurAward.NomStudioName(8, 1).trimmed(), "0") << "an empty place stays cleared";

    // Studio counters: studio 1 has Best Movie (won), Ana and zoe; studio 8 two of category 5.
    // studio, nominations in category, category, total nominations, total wins
    struct Count {
        int studio, c, noms, wins, total, totalWins;
    } counts[] = {{1, 1, 1, 1, 3, 1}, {1, 2, 1, 0, 3, 1}, {2, 7, 1, 1, 2, 2},
                  {3, 2, 1, 1, 2, 1}, {7, 5, 1, 1, 1, 1}, {8, 5, 2, 0, 2, 0},
                  {4, 6, 1, 1, 2, 1}, {5, 6, 1, 0, 2, 0}, {10, 1, 0, 0, 0, 0}};
    for (const Count& k : counts) {
        SCOPED_TRACE(testing::Message() << "studio " << k.studio << " category " << k.c);
        const StudioRec& s = Studios[k.studio];
        EXPECT_EQ(s.Nominations(2, k.c), k.noms);
        EXPECT_EQ(s.NominationsByCategory[k.c], k.noms);
        EXPECT_EQ(s.AwardsWon(2, k.c), k.wins);
        EXPECT_EQ(s.AwardsByCategory[k.c], k.wins);
        EXPECT_EQ(s.TotalNominations, k.total);
        EXPECT_EQ(s.TotalAwards, k.totalWins);
        EXPECT_EQ(s.Nominations(1, k.c), 0) << "only the year played";
    }

    // Vault flags: categories on the film, the performer categories on the cast role too.
    // film, category, nominated, won, role, role nominated, role won
    struct Mark {
        int film, c;
        bool nom, won;
        int role;
        bool roleNom, roleWon;
    } marks[] = {{2, 4, true, true, 2, true, true},    {1, 4, true, false, 1, true, false},
                 {1, 2, true, false, 1, true, false},  {2, 2, false, false, 2, true, true},
                 {4, 6, true, true, 6, true, true},    {7, 5, true, true, 4, true, true},
                 {7, 5, true, true, 3, false, false},  {1, 1, true, true, 1, true, false},
                 {3, 8, false, false, 3, false, false}};
    for (const Mark& m : marks) {
        SCOPED_TRACE(testing::Message() << "film " << m.film << " category " << m.c);
        const ProjectRec film = test::VaultFilmOnDisk(m.film);
        EXPECT_EQ(film.AwardFlagsA[m.c].isSet(), m.nom);
        EXPECT_EQ(film.AwardFlagsB[m.c].isSet(), m.won);
        EXPECT_EQ(film.RoleAwardFlagsA[m.role].isSet(), m.roleNom);
        EXPECT_EQ(film.RoleAwardFlagsB[m.role].isSet(), m.roleWon);
    }

    // Written as record YearsPlayed, the table emptied, the vault closed, nothing shown.
    EXPECT_EQ(test::FileSize(test::kAwardPath), 2 * kAwardRecLen);
    EXPECT_TRUE(SameBytes(test::AwardOnDisk(2), CurAward));
    EXPECT_EQ(AwardCon.Count(), 1);
    const AwardConRec empty;
    EXPECT_EQ(std::memcmp(RecordBytes(AwardCon[1]), RecordBytes(empty), kAwardConRecLen), 0);
    EXPECT_EQ(VaultFileNo, 0);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(AwardNominations, ExcludedGenresCompeteOnlyWithTheFourthAdvancedFlag) {
    // genre, fourth advanced flag, nominated
    struct Case {
        int genre;
        bool allGenres, nominated;
    } cases[] = {{1, false, false}, {81, false, false}, {40, false, false}, {3, false, true},
                 {82, false, true}, {1, true, true},    {81, true, true}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "genre " << k.genre << " flag " << k.allGenres);
        ClearAwardRec();
        Studios = {};
        CurGame.AdvancedGameFlags[4] = k.allGenres;
        AwardConRec e = ConEntry(1, 1, k.genre);
        PutUp(e, 11, 2, 60, 0, "Dir");
        Load({e});
        TransferConToNom();
        EXPECT_EQ(CurAward.Winner[2], k.nominated ? 5 : 0);
        EXPECT_EQ(Studios[1].NominationsByCategory[2], k.nominated ? 1 : 0);
    }
}

// Regression: the key's two-digit entry number could not tell entry 100 from entry 0 (or from
// entries 10-19), so a table of over 99 films lost or mixed up its nominees.
TEST_F(AwardNominations, TablesOfMoreThanNinetyNineFilmsKeepTheirOrder) {
    test::WriteVault(120);
    std::vector<AwardConRec> t;
    for (int film = 1; film <= 120; ++film) {
        AwardConRec e = ConEntry(film, 1 + film % 10);
        PutUp(e, 11, 2, 50, 0, "Dir " + std::to_string(film));
        const int moviePerf = film == 100 ? 90 : film == 10 ? 85 : film == 1 ? 80 : 10;
        PutUp(e, 0, 1, moviePerf, 0, test::FilmTitle(film));
        e.SlotHolderName[12] = "Prod " + std::to_string(film);
        t.push_back(e);
    }
    Load(t);
    TransferConToNom();
    // Equal scores: the highest entries first.
    EXPECT_EQ(Credits(2),
              (std::vector<std::string>{"Dir 116", "Dir 117", "Dir 118", "Dir 119", "Dir 120"}));
    EXPECT_EQ(Credits(1),
              (std::vector<std::string>{"Prod 1", "Prod 10", "Prod 100", "Prod 119", "Prod 120"}));
    EXPECT_EQ(CurAward.Winner[1], 3);
    EXPECT_EQ(CurAward.NomFilmNo(1, 3), 100);
    EXPECT_TRUE(test::VaultFilmOnDisk(100).AwardFlagsB[1].isSet());
    EXPECT_FALSE(test::VaultFilmOnDisk(99).AwardFlagsA[1].isSet());
}

TEST_F(AwardNominations, DamagedEntriesAreLeftOutWithoutAMessage) {
    test::WriteVault(3);
    std::vector<AwardConRec> t;
    // film, studio, a slot category put in slot 5 (0 = none)
    struct Bad {
        int film, studio, category;
    } bad[] = {{0, 1, 0}, {4, 1, 0}, {-1, 1, 0}, {2, 0, 0}, {2, 11, 0}, {3, 2, 9}};
    for (const Bad& b : bad) {
        AwardConRec e = ConEntry(b.film, b.studio);
        PutUp(e, 11, 2, 99, 99, "Bad");
        e.SlotCategory[5] = b.category;
        t.push_back(e);
    }
    AwardConRec off = ConEntry(3, 3);
    PutUp(off, 11, 2, 99, 99, "Not Considered");
    off.Consider = false;
    t.push_back(off);
    AwardConRec good = ConEntry(1, 1);
    PutUp(good, 11, 2, 10, 0, "Good");
    PutUp(good, 1, 3, 10, 0, "Actor", 5, 12);  // a cast role number outside 1-10
    t.push_back(good);
    Load(t);
    TransferConToNom();

    EXPECT_EQ(Credits(2), (std::vector<std::string>{"", "", "", "", "Good"}));
    EXPECT_EQ(CurAward.Winner[3], 5);
    const ProjectRec film = test::VaultFilmOnDisk(1);
    EXPECT_TRUE(film.AwardFlagsB[3].isSet());
    for (int r = 1; r <= kCastRoles; ++r) EXPECT_FALSE(film.RoleAwardFlagsA[r].isSet()) << r;
    EXPECT_EQ(Studios[1].TotalNominations, 2);
    EXPECT_EQ(Studios[2].TotalNominations + Studios[3].TotalNominations, 0);
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(AwardNominations, NothingIsDecidedTwiceOrWithoutLastYearsPremieres) {
    AwardConRec e = ConEntry(1);
    PutUp(e, 11, 2, 60, 0, "Dir");

    // A year without premieres: nothing written, the table kept.
    CurGame.YearReleaseCounts[2] = 0;
    Load({e, e});
    TransferConToNom();
    EXPECT_EQ(test::FileSize(test::kAwardPath), -1);
    EXPECT_EQ(AwardCon.Count(), 2);
    EXPECT_EQ(CurAward.AwardYear, 0);
    EXPECT_EQ(Studios[1].TotalNominations, 0);

    // The February step runs once: a second call finds the year in the buffer.
    CurGame.YearReleaseCounts[2] = 3;
    TransferConToNom();
    const AwardRec written = test::AwardOnDisk(2);
    EXPECT_EQ(written.AwardYear, 1991);
    Load({e});
    TransferConToNom();
    EXPECT_TRUE(SameBytes(test::AwardOnDisk(2), written));
    EXPECT_EQ(AwardCon.Count(), 1);
    EXPECT_EQ(AwardCon[1].Gathered, Flag::True) << "the new table is kept";
    EXPECT_EQ(Studios[1].TotalNominations, 2) << "both entries of the first table";
}

}  // namespace
}  // namespace velmora
