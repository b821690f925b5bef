// The monthly new talent: the months and kinds of the order, the first free record of a kind,
// a full kind's victim and replacement, and the newcomer's name.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/talent_tables.h"
#include "events/news_file.h"
#include "platform/files.h"
#include "platform/random.h"
#include "support/money_print.h"
#include "turn/deal_world.h"
#include "turn/new_talent.h"

namespace velmora {
namespace {

// Tests the monthly newcomer with a scripted random source, small data files and the talent
// tables, from the month that brings him to the name he gets. Gives turns a wanted whole number
// into the draw that yields it, taken from the middle of its share so that rounding cannot move
// it: 75 out of 1 to 100 is 74.5 / 100 = 0.745. StartNewTalent reads the month, the order and the
// count of a kind, then takes a free record or, in a full kind, the record of a talent who dies.
// PickNewTalentName is tested alone on a buffer filled by hand. The results are read from the
// tables, the records on disk, the agenda and the obituaries, which must agree.
float Gives(int v, int lo, int hi) {
    return (static_cast<float>(v - lo) + 0.5f) / static_cast<float>(hi - lo + 1);
}
// The victim draw of the id at `offset` (100-499) from the kind's first id.
float Victim(int offset) {
    // Offset 100 is the lowest of 400 values, so the draw is made over 0 to 399: offset 149 gives
    // 49.5 / 400 = 0.12375.
    return Gives(offset - 100, 0, 399);
}

// A name file of `records` records: last names "Last<n>", male first names "Male<n>", female
// "Fem<n>", unless a name function says otherwise.
std::string NameFile(int records, std::string (*name)(int) = nullptr) {
    std::string out;
    for (int n = 1; n <= records; ++n) {
        // The layout the name draws rely on: records 1 to 2400 are last names, 2401 to 2900 male
        // and 2901 to 3400 female first names, 500 of each.
        std::string s = name ? name(n)
                        : n <= 2400 ? "Last" + std::to_string(n)
                        : n <= 2900 ? "Male" + std::to_string(n)
                                    : "Fem" + std::to_string(n);
        // Pads with blanks to 15 characters and would cut a longer name; with the two zero bytes
        // after it each record has 17 bytes, so a record's place follows from its number.
        s.resize(15, ' ');
        out += s + std::string(2, '\0');
    }
    return out;
}

// Writes the files the newcomer code reads and puts the counters in a known state. Tests with a
// table of cases call Fresh again for each row, because the tables and the agenda are globals.
class NewTalent : public ::testing::Test {
  protected:
    void SetUp() override {
        test::OpenDealWorld();
        std::map<int, std::string> texts;
        for (int n = 1502; n <= 1541; ++n) texts[n] = "Cause " + std::to_string(n);
        // The only cause with a plus sign, where the obituary puts the word for the dead talent's
        // kind.
        texts[1502] = "a fall on set while working as  +";
        test::WriteDataFile("MstFiles/plyrdict.dat", test::DictionaryBytes(texts, 1541));
        // Opened only after the dictionary has been written, so the texts above are the ones it
        // finds.
        OpenPlayerDict();
        test::WriteDataFile("MstFiles/mfName.dat", NameFile(3400));
        Fresh();
    }

    // The second game year, order 1, 2, 3, 4, 500 of each kind, no talent in play.
    void Fresh() {
        ResetTalentTables();
        ResetAgenda();
        // One year played is the second game year; in the first nobody new comes.
        CurGame.YearsPlayed = 1;
        for (int k = 1; k <= 4; ++k) {
            // 500 is below the full 600, so a newcomer takes a free record and the count goes to
            // 501.
            CurGame.NextTalentCounters[k] = 500;
            CurGame.NewTalentOrder[k] = k;
        }
        EventFlag = 0;
    }

    static void Month(int m) { CurGame.GameMonth[1] = m; }
};

// March, May, July and October bring somebody, the other months tried here nobody. In the rows
// that bring nobody the counts stay at 500 and the agenda stays empty.
TEST_F(NewTalent, TheMonthsBringTheOrdersKinds) {
    struct Case {
        const char* name;
        int yearsPlayed;
        int month;
        // The codes in here are not the kind numbers of the counters: code 4 in March brings a
        // producer, who is counted as kind 3, while a director is kind 4. March reads the first
        // entry, as the row with 0 there shows.
        std::array<int, 4> order;
        int kind;  // whose count rises; 0 nobody
        // The kinds' last ids 600, 1200, 1800 and 2400, less 199, give 401 for an actor, 1001 for
        // an actress, 1601 for a producer and 2201 for a director.
        int id;
        int role;
    };
    // With no talent in play the first free record is the kind's last id - 199.
    const Case cases[] = {
        {"first year: nobody", 0, 3, {1, 2, 3, 4}, 0, 0, 0},
        {"January: nobody", 1, 1, {1, 2, 3, 4}, 0, 0, 0},
        {"April: nobody", 1, 4, {1, 2, 3, 4}, 0, 0, 0},
        {"December: nobody", 1, 12, {1, 2, 3, 4}, 0, 0, 0},
        {"March: an actor", 1, 3, {1, 2, 3, 4}, 1, 401, 1},
        {"May: a director", 1, 5, {1, 2, 3, 4}, 4, 2201, 11},
        {"July: an actress", 2, 7, {1, 2, 3, 4}, 2, 1001, 2},
        {"October: a producer", 1, 10, {1, 2, 3, 4}, 3, 1601, 12},
        {"March of the order 4, 3, 2, 1: a producer", 1, 3, {4, 3, 2, 1}, 3, 1601, 12},
        {"a code outside 1-4: nobody", 1, 3, {0, 2, 3, 4}, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.YearsPlayed = c.yearsPlayed;
        for (int k = 1; k <= 4; ++k) CurGame.NewTalentOrder[k] = c.order[k - 1];
        Month(c.month);
        // Cleared so that the id and role of the row before cannot pass for this row's.
        CurTalentId = 0;
        CurRole = 0;

        StartNewTalent();

        for (int k = 1; k <= 4; ++k)
            EXPECT_EQ(CurGame.NextTalentCounters[k], k == c.kind ? 501 : 500) << k;
        if (c.kind == 0) {
            EXPECT_EQ(AgendaCount, 0);
            continue;
        }
        EXPECT_EQ(CurTalentId, c.id);
        EXPECT_EQ(CurRole, c.role);
        // The table in memory and the record on disk both have to say that the talent is in play.
        EXPECT_TRUE(TalentStatus.TalentActive[c.id].isSet());
        EXPECT_TRUE(test::TalentOnDisk(c.id).Active.isSet());
        ASSERT_EQ(AgendaCount, 1);
        EXPECT_EQ(Agenda[1].Kind, 16);
    }
    EXPECT_TRUE(test::ShownMessages().empty());
}

TEST_F(NewTalent, TheFirstNewActorIs501AtFiftyThousandEverywhere) {
    // The search for a free actor starts at 401; with 401 to 500 taken it ends at 501.
    for (int id = 1; id <= 500; ++id) TalentStatus.TalentActive[id] = true;
    test::PutTalent(501, "Dana", "Price");
    // PutTalent leaves the talent in this buffer. The fields below get values a newcomer must not
    // keep, and WriteTalentRec puts them on disk, where the newcomer code finds them.
    TalentRec& t = CurTalent;
    t.Age = 33;
    t.SalaryAsTalent = Money(999);
    t.SalaryAsWriter = Money(999);
    t.PointsAsTalent = 9;
    t.PayOrPlayDirector = true;
    t.PerDiemMonthly = Money(5);
    t.PicFile = "old.jpg";
    t.DealStudio = 2;
    t.DealAct[1] = true;
    t.DealYears[2] = 3;
    t.DealStudioMarks[4] = 7;
    WriteTalentRec();
    Month(3);

    StartNewTalent();

    EXPECT_EQ(CurTalentId, 501);
    const TalentRec n = test::TalentOnDisk(501);
    // Name and age come from the waiting record and stay; salaries, points, picture and deals are
    // set to a newcomer's terms.
    EXPECT_EQ(n.FirstName.trimmed(), "Dana");
    EXPECT_EQ(n.LastName.trimmed(), "Price");
    EXPECT_EQ(n.Age, 33);
    EXPECT_TRUE(n.Active.isSet());
    for (Money s : {n.SalaryAsTalent, n.SalaryAsDirector, n.SalaryAsProducer, n.SalaryAsWriter})
        EXPECT_EQ(s, Money(50000));
    EXPECT_EQ(n.PerDiemMonthly, Money(1000));
    EXPECT_EQ(n.PointsAsTalent, 0);
    EXPECT_FALSE(n.PayOrPlayDirector.isSet());
    EXPECT_EQ(n.PicFile.trimmed(), "");
    EXPECT_EQ(n.DealStudio, 0);
    EXPECT_FALSE(n.DealAct[1].isSet());
    EXPECT_EQ(n.DealYears[2], 0);
    EXPECT_EQ(n.DealStudioMarks[4], 0);
    // Mark holds the age, here the 33 from the record.
    EXPECT_EQ(TalentMarks.Mark[501], 33);
    EXPECT_EQ(TalentMarks.Salary[501], Money(50000));
    EXPECT_EQ(TalentMarks.Rank[501], 1) << "ranked at once";
    EXPECT_EQ(CurGame.NextTalentCounters[1], 501);
    ASSERT_EQ(AgendaCount, 1);
    EXPECT_EQ(Agenda[1].Headline.trimmed(), "Dana Price");
    EXPECT_EQ(Agenda[1].SecondLine.trimmed(), "New Actor!");
    EXPECT_NE(Agenda[1].Text.trimmed().find("33"), std::string::npos);
}

TEST_F(NewTalent, NoFreeRecordInTheLastTwoHundredCreatesNobody) {
    // Ids 1 to 400 are free but lie outside the searched 200. The count of 500 is not full either,
    // so nobody has to die to make room: the month passes without a newcomer.
    for (int id = 401; id <= 600; ++id) TalentStatus.TalentActive[id] = true;
    Month(3);
    StartNewTalent();
    EXPECT_EQ(CurGame.NextTalentCounters[1], 500);
    EXPECT_EQ(AgendaCount, 0);
    EXPECT_EQ(NewsRecordCount(NewsFile::Obituaries), 0);
}

// Regression: a talent the monthly death check took out of play left its id free, and the next
// newcomer of the kind was that talent again, under its own name and still marked dead.
TEST_F(NewTalent, ADeadTalentsRecordIsNotTakenForANewcomer) {
    // Leaves 501 as the first id that was never in use; 410 is set free further down and comes
    // before it in the search.
    for (int id = 1; id <= 500; ++id) TalentStatus.TalentActive[id] = true;
    test::PutTalent(410, "Late", "Star");
    // The death is noted only in the record. The table just says that the id is not in play, so
    // the search has to read the record to pass over it.
    CurTalent.Dead = true;
    WriteTalentRec();
    TalentStatus.TalentActive[410] = false;  // as the death check leaves it
    Month(3);

    StartNewTalent();

    EXPECT_EQ(CurTalentId, 501);
    EXPECT_FALSE(TalentStatus.TalentActive[410].isSet());
    EXPECT_EQ(test::TalentOnDisk(410).FirstName.trimmed(), "Late");
    EXPECT_FALSE(test::TalentOnDisk(410).Active.isSet());
}

// A full kind: a talent not hired at offset 100-499 dies and the newcomer takes the id.
TEST_F(NewTalent, AFullKindLosesATalentWhoseIdTheNewcomerTakes) {
    struct Case {
        const char* name;
        int month;
        int kind;
        int first;
        // The draws are used up in this order, so a row must list them as the code asks for them.
        // The actor row draws offset 149, id 150, who is hired; it draws again and gets offset
        // 300, id 301. A director's gender comes first: 74 is still male, 75 is female.
        std::vector<float> draws;  // gender (directors), victims, cause
        int victim;
        int gender;
        const char* kindWord;
    };
    const Case cases[] = {
        {"an actor: the hired one is drawn again", 3, 1, 1,
         {Victim(149), Victim(300), Gives(1502, 1502, 1541)}, 301, 1, "Actor"},
        {"a director drawn female on 75", 5, 4, 1801,
         {Gives(75, 1, 100), Victim(499), Gives(1502, 1502, 1541)}, 2300, 2, "Director"},
        {"a director drawn male on 74", 5, 4, 1801,
         {Gives(74, 1, 100), Victim(100), Gives(1502, 1502, 1541)}, 1901, 1, "Director"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        // 600 is a full kind, so the newcomer needs somebody else's id.
        CurGame.NextTalentCounters[c.kind] = 600;
        for (int id = c.first; id < c.first + 600; ++id) TalentStatus.TalentActive[id] = true;
        // Id 150 for the actors, the one the first draw hits. In the director rows it is 1950,
        // which no draw reaches.
        const int hired = c.first + 149;
        for (int id : {hired, c.victim}) {
            test::PutTalent(id, "Old", "Timer" + std::to_string(id));
            CurTalent.Active = true;
            CurTalent.HireMark = id == hired;
            CurTalent.Age = 80;
            // A trace of the old career, to see whether the record is emptied for the newcomer.
            CurTalent.LastGross[1] = Money(5);
            WriteTalentRec();
            TalentMarks.Mark[id] = 80;
        }
        Month(c.month);
        // Only the gender, victim and cause are scripted. Name and age come from draws beyond the
        // list, so they are checked by prefix and by range.
        ScriptRandomDraws(c.draws);
        // Obituaries pile up over the rows, so each row counts from here.
        const long long obituaries = NewsRecordCount(NewsFile::Obituaries);

        StartNewTalent();
        ScriptRandomDraws({});

        EXPECT_EQ(CurTalentId, c.victim);
        EXPECT_EQ(EventFlag, -1) << "the month's death check is skipped";
        // The death takes 1 from 600 and the newcomer adds nothing, so the kind has one place less
        // than full.
        EXPECT_EQ(CurGame.NextTalentCounters[c.kind], 599) << "the replacement is not counted";
        ASSERT_EQ(NewsRecordCount(NewsFile::Obituaries), obituaries + 1);
        const NewsRec obituary = test::ItemOnDisk(NewsFile::Obituaries, obituaries + 1);
        EXPECT_EQ(obituary.Headline.trimmed(), "Old Timer" + std::to_string(c.victim) + " DEAD!");
        EXPECT_EQ(obituary.Line3.trimmed(), "Dead At Age 80");
        if (c.draws.back() == Gives(1502, 1502, 1541)) {
            EXPECT_EQ(obituary.Line4.trimmed(),
                      std::string("a fall on set while working as ") + c.kindWord);
        }
        // The death is told before the newcomer who takes the place.
        ASSERT_EQ(test::AgendaKinds(), (std::vector<int>{15, 16}));

        const TalentRec n = test::TalentOnDisk(c.victim);
        EXPECT_NE(n.LastName.trimmed(), "Timer" + std::to_string(c.victim));
        // rfind with position 0 tests only the beginning, so this reads "starts with Male" or
        // "starts with Fem".
        EXPECT_EQ(n.FirstName.trimmed().rfind(c.gender == 1 ? "Male" : "Fem", 0), 0u);
        EXPECT_EQ(n.Gender, c.gender);
        EXPECT_TRUE(n.Active.isSet());
        EXPECT_FALSE(n.Dead.isSet());
        EXPECT_FALSE(n.HireMark.isSet());
        EXPECT_EQ(n.LastGross[1], Money()) << "the record is cleared";
        EXPECT_GE(n.Age, 26);
        EXPECT_LE(n.Age, 29);
        EXPECT_EQ(TalentMarks.Mark[c.victim], n.Age);
        EXPECT_EQ(n.Category, c.kind);
        EXPECT_EQ(n.GameDbIndex, c.victim);
        EXPECT_TRUE(n.NewTalent.isSet());
        EXPECT_TRUE(n.MovieStar.isSet());
        EXPECT_EQ(n.SalaryAsDirector, Money(50000));
        EXPECT_EQ(TalentMarks.Salary[c.victim], Money(50000));
        EXPECT_EQ(n.UniqueIdx.trimmed().size(), 12u);
        EXPECT_TRUE(TalentStatus.TalentActive[c.victim].isSet());
        EXPECT_EQ(test::AgendaKinds().size(), 2u);
        EXPECT_EQ(Agenda[2].SecondLine.trimmed(), std::string("New ") + c.kindWord + "!");
    }
}

// Fault: the 490th draw was taken whoever it was, so a talent hired onto a film died and the
// newcomer took over his record; a retired talent could die a second time.
TEST_F(NewTalent, AFullKindWhoseDrawsMayNotDieLosesNobody) {
    // Each of the three marks alone must protect a talent. The working mark stands in the table in
    // memory, the other two in the record, so both places have to be asked.
    struct Case {
        const char* name;
        bool hired, retired, working;
    };
    const Case cases[] = {
        {"hired onto a project", true, false, false},
        {"marked working in the tables", false, false, true},
        {"retired", false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh();
        CurGame.NextTalentCounters[1] = 600;
        for (int id = 1; id <= 600; ++id) TalentStatus.TalentActive[id] = true;
        test::PutTalent(150, "Old", "Timer");
        CurTalent.Active = true;
        CurTalent.HireMark = c.hired;
        CurTalent.Retired = c.retired;
        WriteTalentRec();
        TalentStatus.TalentWorking[150] = c.working;
        Month(3);
        // Every permitted draw hits offset 149, id 150, so the search uses up its kVictimDraws
        // tries and gives up instead of taking the last one drawn.
        ScriptRandomDraws(std::vector<float>(kVictimDraws, Victim(149)));

        StartNewTalent();
        ScriptRandomDraws({});

        EXPECT_EQ(NewsRecordCount(NewsFile::Obituaries), 0);
        EXPECT_TRUE(test::AgendaKinds().empty());
        // Nobody died and nobody came, so the kind stays full.
        EXPECT_EQ(CurGame.NextTalentCounters[1], 600);
        EXPECT_EQ(test::TalentOnDisk(150).LastName.trimmed(), "Timer");
        EXPECT_FALSE(test::TalentOnDisk(150).Dead.isSet());
    }
}

// --- The newcomer's name ---

std::string AllAdamSmith(int n) {
    return n <= 2400 ? "Smith" : "Adam";
}
std::string AdamSmithOrJones(int n) {
    // Record 2400 is the last of the last names, reached only by the highest draw, 2399.
    return n == 2400 ? "Jones" : AllAdamSmith(n);
}
std::string LongFirstNames(int n) {
    // Record 2401 is the first male name, so a draw of 0 finds the 14 letters and a draw of 1
    // finds Adam.
    return n <= 2400 ? "Smith" : n == 2401 ? "Maximilianusxy" : "Adam";
}

// Puts the newcomer straight into the buffer, so the name drawing runs without a month or a free
// record. Newcomer has to come after PutTalent, which uses the same buffer.
class NewTalentName : public NewTalent {
  protected:
    // The newcomer in the making: a male of 44 in the buffer of talent 55.
    void Newcomer() {
        CurTalentId = 55;
        CurTalent = TalentRec();
        CurTalent.Gender = 1;
        CurTalent.Age = 44;
    }
};

TEST_F(NewTalentName, APairInUseIsDrawnAgain) {
    struct Case {
        const char* name;
        std::string (*names)(int);
        const char* taken;  // talent 1's first name, beside last name Smith
        // Two draws make a pair, first name before last name. In the first row 0 and 0 give Adam
        // Smith, who is taken; then 3 and 2399 give record 2404, Adam, and record 2400, Jones.
        std::vector<float> draws;
        const char* first;
        const char* last;
    };
    const Case cases[] = {
        {"Adam Smith in use: Adam Jones", AdamSmithOrJones, "Adam",
         {Gives(0, 0, 499), Gives(0, 0, 2399), Gives(3, 0, 499), Gives(2399, 0, 2399)},
         "Adam", "Jones"},
        // A first name of 14 letters is stored in 13, and compared so.
        {"a long first name compared as stored", LongFirstNames, "Maximilianusx",
         {Gives(0, 0, 499), Gives(7, 0, 2399), Gives(1, 0, 499), Gives(7, 0, 2399)},
         "Adam", "Smith"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::WriteDataFile("MstFiles/mfName.dat", NameFile(3400, c.names));
        test::PutTalent(1, c.taken, "Smith");
        Newcomer();
        ScriptRandomDraws(c.draws);
        const long long before = RandomDrawCount();
        // The next free file number; if it is the same after the call, the name file has not been
        // left open.
        const int freeNumber = FreeFile();

        PickNewTalentName();

        // Two pairs of two draws: the taken name is found out after the whole pair, and both
        // halves are drawn anew.
        EXPECT_EQ(RandomDrawCount() - before, 4);
        ScriptRandomDraws({});
        EXPECT_EQ(CurTalent.FirstName.trimmed(), c.first);
        EXPECT_EQ(CurTalent.LastName.trimmed(), c.last);
        // Comparing with the other talents may not cost the newcomer his place: his id and age are
        // still in the buffer afterwards.
        EXPECT_EQ(CurTalentId, 55);
        EXPECT_EQ(CurTalent.Age, 44);
        EXPECT_EQ(FreeFile(), freeNumber) << "the name file is closed";
    }
}

// Regression: with every pair in use the draws went on for ever.
TEST_F(NewTalentName, EveryPairInUseEndsInAnErrorAfterTenThousandDraws) {
    // All last names are Smith and all first names Adam, so no pair can ever be free.
    test::WriteDataFile("MstFiles/mfName.dat", NameFile(3400, AllAdamSmith));
    test::PutTalent(1, "Adam", "Smith");
    Newcomer();
    const long long before = RandomDrawCount();
    const int freeNumber = FreeFile();
    try {
        PickNewTalentName();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_NE(e.text().find("10000 draws"), std::string::npos) << e.text();
    }
    // The limit counts pairs, and each pair takes two random numbers.
    EXPECT_EQ(RandomDrawCount() - before, 2 * kNameDrawLimit);
    // A new record's name is the blank one Newcomer left, so no rejected pair has been stored.
    EXPECT_TRUE(CurTalent.FirstName == TalentRec().FirstName) << "the buffer keeps its name";
    EXPECT_EQ(FreeFile(), freeNumber) << "the name file is closed";
}

// Regression: a short name file was read past its end, giving blank names.
TEST_F(NewTalentName, AShortNameFileIsRefusedByName) {
    // One record short of 2400 + 500 + 500. The missing one is a female name, which this male
    // newcomer would not draw, so the length is checked as a whole and not by the record drawn.
    test::WriteDataFile("MstFiles/mfName.dat", NameFile(3399));
    Newcomer();
    try {
        PickNewTalentName();
        ADD_FAILURE() << "no error";
    } catch (const RuntimeError& e) {
        EXPECT_NE(e.text().find("mfName.dat holds 3399 records"), std::string::npos) << e.text();
    }
}

}  // namespace
}  // namespace velmora
