// The awards' results: the nominees' and winners' talent records with the pay rule, and the
// award texts of the winning films in the top-ten lists, with damaged award records.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "core/hooks.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "events/award_fixture.h"
#include "events/award_results.h"
#include "platform/files.h"
#include "platform/picture_box.h"
#include "records/top_ten.h"
#include "ui/screen_items.h"

namespace velmora {
namespace {

constexpr const char* kTopTenPath = "MstFiles/TopTen.dat";

// Places talent `id` of studio `studio` and vault film `film` in place p of category c.
void Nominee(int c, int p, int id, int studio = 1, int film = 1) {
    CurAward.NomTalentId(c, p) = id;
    CurAward.NomStudio(c, p) = studio;
    CurAward.NomFilmNo(c, p) = film;
    CurAward.NomGenre(c, p) = 3;
    CurAward.NomCredit(c, p) = "Person " + std::to_string(id);
}

TalentRec Talent(int id) {
    TalentRec t;
    GetRecord(CurGame.TalentFileNo, id, t);
    return t;
}

void PutTalent(int id, const TalentRec& t) {
    PutRecord(CurGame.TalentFileNo, id, t);
}

bool SameBytes(const TalentRec& a, const TalentRec& b) {
    return std::memcmp(RecordBytes(a), RecordBytes(b), kTalentRecLen) == 0;
}

class AwardTally : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartAwardYear(3);
        test::WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb",
                            std::string(2400LL * kTalentRecLen, '\0'));
        OpenTalentFile();
    }
};

TEST_F(AwardTally, WinnersArePaidByTheirCategorysRule) {
    // category, salary, points before; salary, points after (salary in ten-thousandths)
    struct Case {
        int c;
        long long salary;
        int points;
        long long salaryAfter;
        int pointsAfter;
    } cases[] = {
        {2, 149999990000, 0, 187499987500, 0},    // director below 15,000,000: + 25 %
        {2, 150000000000, 0, 150000000000, 5},    // exactly 15,000,000: points instead
        {2, 200000000000, 28, 220000000000, 30},  // points above 30: held, + 10 %
        {2, 200000000000, 24, 200000000000, 29},
        {1, 149999990000, 7, 187499987500, 7},   // producer
        {1, 150000000000, 7, 150000000000, 10},  // + 3 where a director gets + 5
        {1, 150000000000, 28, 165000000000, 30},
        {3, 299999990000, 0, 374999987500, 0},  // performers: the line is 30,000,000
        {6, 300000000000, 25, 300000000000, 30},
        {4, 300000000000, 26, 330000000000, 30},
        {5, 100000000001, 0, 125000000001, 0},  // the raise is rounded to four decimals
    };
    const int id = 1900;
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << "category " << k.c << " salary " << k.salary);
        ClearAwardRec();
        Nominee(k.c, 1, id);
        CurAward.Winner[k.c] = 1;
        TalentRec t;
        Money TalentRec::*salary = k.c == 1   ? &TalentRec::SalaryAsProducer
                                   : k.c == 2 ? &TalentRec::SalaryAsDirector
                                              : &TalentRec::SalaryAsTalent;
        Byte TalentRec::*points = k.c == 1   ? &TalentRec::PointsAsProducer
                                  : k.c == 2 ? &TalentRec::PointsAsDirector
                                             : &TalentRec::PointsAsTalent;
        t.*salary = Money::FromRaw(k.salary);
        t.*points = k.points;
        PutTalent(id, t);
        TalentMarks.Salary[id] = Money(1);

        TallyWinners();
        const TalentRec after = Talent(id);
        EXPECT_EQ((after.*salary).raw(), k.salaryAfter);
        EXPECT_EQ(after.*points, k.pointsAfter);
        EXPECT_EQ(TalentMarks.Salary[id].raw(),
                  k.salaryAfter == k.salary ? Money(1).raw() : k.salaryAfter)
            << "the salary column follows a changed salary only";
    }
}

TEST_F(AwardTally, NomineesAndWinnersGainTheirAttributesAndCounts) {
    // Actor 5 nominated and winning Best Actor; actor 6 nominated for Best Actor and Best
    // Supporting Actor; producer 1300 winning Best Movie; director 1850 nominated.
    struct Start {
        int id, rating, presence, acclaim, popularity, humility;
    } starts[] = {{5, 99, 50, 98, 97, 1},
                  {6, 100, 100, 100, 100, 5},
                  {1300, 10, 20, 30, 40, 5},
                  {1850, 60, 60, 60, 60, 0}};
    for (const Start& s : starts) {
        TalentRec t;
        t.TalentRating = s.rating;
        t.ScreenPresenceRating = s.presence;
        t.CriticalAcclaim = s.acclaim;
        t.Popularity = s.popularity;
        t.HumilityRating = s.humility;
        t.AwardNoms[3] = 255;
        PutTalent(s.id, t);
    }
    Nominee(3, 2, 5);
    Nominee(3, 4, 6);
    Nominee(5, 1, 6);
    Nominee(1, 3, 1300);
    Nominee(2, 5, 1850);
    CurAward.Winner[3] = 2;
    CurAward.Winner[1] = 3;
    CurAward.Winner[5] = 0;
    TallyWinners();

    // id, rating, presence, acclaim, popularity, humility, nominations (3, 5, 1, 2), wins (3,
    // 1), winner flag, pay-or-play talent, producer, director
    struct Expect {
        int id, rating, presence, acclaim, popularity, humility, noms3, noms5, noms1, noms2, wins3,
            wins1;
        bool winner, popTalent, popProducer, popDirector;
    } expects[] = {
        {5, 100, 53, 100, 100, 4, 255, 0, 0, 0, 1, 0, true, true, false, false},
        {6, 100, 100, 100, 100, 5, 255, 1, 0, 0, 0, 0, false, false, false, false},
        {1300, 14, 21, 33, 43, 4, 255, 0, 1, 0, 0, 1, true, false, true, false},
        {1850, 61, 61, 61, 61, 0, 255, 0, 0, 1, 0, 0, false, false, false, false},
    };
    for (const Expect& e : expects) {
        SCOPED_TRACE(e.id);
        const TalentRec t = Talent(e.id);
        EXPECT_EQ(t.TalentRating, e.rating);
        EXPECT_EQ(t.ScreenPresenceRating, e.presence);
        EXPECT_EQ(t.CriticalAcclaim, e.acclaim);
        EXPECT_EQ(t.Popularity, e.popularity);
        EXPECT_EQ(t.HumilityRating, e.humility);
        EXPECT_EQ(t.AwardNoms[3], e.noms3) << "held at 255";
        EXPECT_EQ(t.AwardNoms[5], e.noms5);
        EXPECT_EQ(t.AwardNoms[1], e.noms1);
        EXPECT_EQ(t.AwardNoms[2], e.noms2);
        EXPECT_EQ(t.AwardWins[3], e.wins3);
        EXPECT_EQ(t.AwardWins[1], e.wins1);
        EXPECT_EQ(t.AwardWinner.isSet(), e.winner);
        EXPECT_EQ(t.PayOrPlayTalent.isSet(), e.popTalent);
        EXPECT_EQ(t.PayOrPlayProducer.isSet(), e.popProducer);
        EXPECT_EQ(t.PayOrPlayDirector.isSet(), e.popDirector);
    }
}

TEST_F(AwardTally, ScreenplaysEmptyYearsAndDamagedPlacesChangeNoTalent) {
    TalentRec start;
    start.TalentRating = 50;
    start.SalaryAsTalent = Money(1000);
    for (int id : {5, 2400}) PutTalent(id, start);

    // what the award record holds
    struct Case {
        const char* what;
        void (*fill)();
    } cases[] = {
        {"screenplay nominees and winners",
         [] {
             Nominee(7, 1, 5);
             Nominee(8, 2, 2400);
             CurAward.Winner[7] = 1;
             CurAward.Winner[8] = 2;
         }},
        {"no premieres last year",
         [] {
             Nominee(3, 1, 5);
             CurAward.Winner[3] = 1;
             CurGame.YearReleaseCounts[2] = 0;
         }},
        {"talent ids 0, negative or past 2400, studios outside 1-10",
         [] {
             Nominee(3, 1, 0);
             Nominee(3, 2, -5);
             Nominee(3, 3, 2401);
             Nominee(4, 1, 5, 0);
             Nominee(4, 2, 5, 11);
             CurAward.Winner[3] = 3;
             CurAward.Winner[4] = 2;
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        ClearAwardRec();
        CurGame.YearReleaseCounts[2] = 5;
        k.fill();
        TallyWinners();
        for (int id : {5, 2400}) EXPECT_TRUE(SameBytes(Talent(id), start)) << id;
    }
    EXPECT_TRUE(test::ShownMessages().empty());

    // A winner place outside 1-5 counts as no winner: the nominee gains only a nomination.
    ClearAwardRec();
    Nominee(3, 1, 5);
    CurAward.Winner[3] = 6;
    TallyWinners();
    EXPECT_EQ(Talent(5).TalentRating, 51);
    EXPECT_EQ(Talent(5).AwardWins[3], 0);
}

// Fault: a nominee's record that could not be read ended the program while the winners were
// tallied (the failed read's buffer was written back).
TEST_F(AwardTally, AnUnreadableRecordIsNamedAndTheTallyGoesOn) {
    test::OpenTestGameDict({{1489, "Cannot read talent record"}, {1490, "of this game."}});
    const std::string talentPath = "SavedGames/SG000/QVRGameTalent.tdb";
    const std::string before = test::ReadNativeFile(test::DataDir() / talentPath);
    ClearAwardRec();
    Nominee(3, 1, 5);
    Nominee(4, 2, 6);
    CurAward.Winner[3] = 1;
    CurAward.Winner[4] = 2;
    CloseFile(CurGame.TalentFileNo);
    CurGame.TalentFileOpen = false;
    for (int i = 0; i < 4; ++i) test::ExpectMessage();
    TallyWinners();
    // Each category's nominee read, then its winner read, naming the talent; no error report.
    std::vector<std::string> shown;
    for (const MessageRequest& m : test::ShownMessages()) shown.push_back(m.text);
    const std::string five = "Cannot read talent record 5 of this game.";
    const std::string six = "Cannot read talent record 6 of this game.";
    EXPECT_EQ(shown, (std::vector<std::string>{five, five, six, six}));
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / talentPath), before)
        << "no record written back";
}

class TopTenMarks : public ::testing::Test {
  protected:
    void SetUp() override {
        test::StartAwardYear(3);
        TopTen = {};
        // List 5, entry 2: film 1; list 23, entry 10: film 2; list 1, entry 1: film 1's title
        // with another project id; list 7, entry 4: film 3, which wins nothing.
        Place(5, 2, 1, test::FilmProjectId(1));
        Place(23, 10, 2, test::FilmProjectId(2));
        Place(1, 1, 1, 123);
        Place(7, 4, 3, test::FilmProjectId(3));
        WriteTopTenFile();
        TopTen = {};
    }
    static void Place(int list, int entry, int film, long long projectId) {
        TopTen[list].FilmTitle[entry] = test::FilmTitle(film);
        TopTen[list].ProjectId[entry] = Money(projectId);
    }
    // The award text, without the blanks or zero bytes that pad it.
    static std::string Mark(int list, int entry, int c) {
        std::string text = TopTen[list].AwardText(entry, c).str();
        text.erase(text.find_last_not_of(std::string(" \0", 2)) + 1);
        return text;
    }
};

TEST_F(TopTenMarks, WinningFilmsAreMarkedWhereTitleAndProjectIdMatch) {
    Nominee(1, 4, 1300, 1, 1);  // Best Movie: film 1
    Nominee(2, 2, 1850, 2, 2);  // Best Director: film 2
    Nominee(3, 1, 5, 1, 1);     // Best Actor: film 1
    Nominee(4, 1, 605, 3, 3);   // nominated only
    CurAward.Winner[1] = 4;
    CurAward.Winner[2] = 2;
    CurAward.Winner[3] = 1;
    MarkTopTenAwards();
    EXPECT_EQ(VaultFileNo, 0);
    EXPECT_EQ(TopTen[5].FilmTitle[2].str(), std::string(50, '\0')) << "the lists are released";

    ReadTopTenFile();
    // list, entry, category, award text
    struct Case {
        int list, entry, c;
        const char* text;
    } cases[] = {{5, 2, 1, "Best Picture"},
                 {5, 2, 3, "Person 5"},
                 {5, 2, 2, ""},
                 {23, 10, 2, "Person 1850"},
                 {23, 10, 1, ""},
                 {1, 1, 1, ""},
                 {1, 1, 3, ""},
                 {7, 4, 4, ""},
                 {5, 1, 1, ""}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.list << "/" << k.entry << "/" << k.c);
        EXPECT_EQ(Mark(k.list, k.entry, k.c), k.text);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

// The Best Picture winner's entry read "Best Picture No" on the top-ten screen beside the
// names of its other awards: the marking wrote each winning category's text but never the
// won flag the screen shows for Best Picture (and the view's screenplay rows go by).
TEST_F(TopTenMarks, EveryWonCategoryIsFlaggedAndTheScreenShowsBestPictureWon) {
    ReadTopTenFile();
    Place(21, 1, 1, test::FilmProjectId(1));  // the Domestic list the screen opens on
    Place(21, 2, 2, test::FilmProjectId(2));
    WriteTopTenFile();
    TopTen = {};
    Nominee(1, 4, 1300, 1, 1);  // Best Movie: film 1
    Nominee(7, 1, 990, 1, 1);   // Best Original Screenplay: film 1
    Nominee(2, 2, 1850, 2, 2);  // Best Director: film 2
    Nominee(3, 1, 605, 3, 3);   // Best Actor: film 3, in no Domestic place
    CurAward.Winner[1] = 4;
    CurAward.Winner[7] = 1;
    CurAward.Winner[2] = 2;
    CurAward.Winner[3] = 1;
    MarkTopTenAwards();

    ReadTopTenFile();
    // list, entry, category, flagged won
    struct Case {
        int list, entry, c;
        bool won;
    } cases[] = {{21, 1, 1, true},  {21, 1, 7, true},  {21, 1, 2, false}, {21, 1, 8, false},
                 {5, 2, 1, true},   {21, 2, 2, true},  {21, 2, 1, false}, {23, 10, 2, true},
                 {1, 1, 1, false},  {7, 4, 3, true},   {7, 4, 1, false}};
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.list << "/" << k.entry << "/" << k.c);
        EXPECT_EQ(TopTen[k.list].AwardFlag(k.entry, k.c).get(), k.won ? -1 : 0);
    }

    // The view screen: the winner's Best Picture row reads Yes, the other film's No.
    PictureBox panel("mb0", 1024, 501);
    Hooks.mb[0] = &panel;
    CurPlayer = 1;
    CurScreen = 23;
    OpenTopTen();
    const auto row = [](int item) {
        return ItemText(ScreenItems[item].Caption1) + " " + ItemText(ScreenItems[item].ValueText);
    };
    EXPECT_EQ(row(82), "Best Picture Yes");
    EXPECT_EQ(row(88), "Best Original Screenplay Person 990");
    EXPECT_EQ(row(89), " ") << "the adaptation row gives way to the won screenplay award";
    TopTenEntry = 2;
    DrawTopTen();
    EXPECT_EQ(row(82), "Best Picture No");
    EXPECT_EQ(row(83), "Best Director Person 1850");
    Hooks.mb[0] = nullptr;
}

TEST_F(TopTenMarks, DamagedWinnersAndAnEmptyVaultMarkNothing) {
    const std::string before = test::ReadNativeFile(test::DataDir() / kTopTenPath);
    // Regression: a winner left on an empty place read vault film 0.
    Nominee(1, 1, 0, 0, 0);
    CurAward.NomGenre(1, 1) = 0;
    Nominee(2, 1, 1850, 1, 4);  // a film past the vault's end
    Nominee(3, 1, 5, 11, 1);    // a studio outside 1-10
    Nominee(4, 1, 605, 1, 1);
    CurAward.Winner[1] = 1;
    CurAward.Winner[2] = 1;
    CurAward.Winner[3] = 1;
    CurAward.Winner[4] = 9;  // not a place
    MarkTopTenAwards();
    EXPECT_EQ(test::ReadNativeFile(test::DataDir() / kTopTenPath), before);
    EXPECT_TRUE(test::ShownMessages().empty());

    // An empty vault: the lists are not touched.
    test::WriteVault(0);
    std::remove((test::DataDir() / kTopTenPath).c_str());
    CurAward.Winner[4] = 1;
    MarkTopTenAwards();
    EXPECT_EQ(test::FileSize(kTopTenPath), -1);
    EXPECT_EQ(VaultFileNo, 0);
}

}  // namespace
}  // namespace velmora
