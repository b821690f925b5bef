// The consideration table: the entry's stored layout, a table that is never empty, and its
// gathering from a small film vault.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assistant/assistant_help.h"
#include "base/runtime_error.h"
#include "core/project_record.h"
#include "turn/award_considerations.h"
#include "turn/turn_fixture.h"

namespace velmora {
namespace {

// Checks the award table from the bytes of a single entry up to a full gathering run. The layout
// and resize tests work on local records and tables. The gathering tests go through shared state:
// the fixture resets the studios, the table, the help and the agenda, the film builders make
// project records, and the vault writer saves them as a file. GetAwardsForConsiderations then
// fills AwardCon, and the tests read that table, the studio counts, the help shown and the agenda.
// Premiere counts and the vault have to be set after SetUp and before that call, because SetUp
// puts its own values back.
template <typename T>
T At(const AwardConRec& e, int offset) {
    T v;
    // Copied rather than read through a cast pointer because fields sit at odd offsets such as 5,
    // 13 and 29. Nothing checks the range, so offset plus sizeof(T) must stay within the record.
    std::memcpy(&v, RecordBytes(e) + offset, sizeof(T));
    return v;
}

TEST(AwardConsiderations, AnEntryStoresItsFieldsAtTheirOffsets) {
    AwardConRec e;
    e.FilmNo = 321;
    e.Consider = true;
    e.Genre = 44;
    e.Ancillary = Money(7);
    e.Domestic = Money(8);
    e.Foreign = Money(9);
    e.Gathered = true;
    e.Studio = 10;
    e.ReleaseMonth = 12;
    e.StudioName = "Bright Lot";
    e.SlotCategory[13] = 8;
    e.SlotDifficulty[1] = 61;
    e.SlotGender[10] = 2;
    e.SlotPerformance[0] = 77;
    e.SlotTalentId[12] = 1300;
    e.SlotHolderName[13] = "A. Writer";
    e.SlotNumber[10] = 10;

    EXPECT_EQ(At<std::int16_t>(e, 0), 321);
    // A set flag is stored as a 16-bit -1, not 1.
    EXPECT_EQ(At<std::int16_t>(e, 2), -1);
    EXPECT_EQ(At<std::uint8_t>(e, 4), 44);
    // Money is stored as a whole number of ten-thousandths, so Money(7) reads back as 70000.
    EXPECT_EQ(At<std::int64_t>(e, 5), 70000);
    EXPECT_EQ(At<std::int64_t>(e, 13), 80000);
    EXPECT_EQ(At<std::int64_t>(e, 21), 90000);
    EXPECT_EQ(At<std::int16_t>(e, 29), -1);
    EXPECT_EQ(At<std::int16_t>(e, 31), 10);
    EXPECT_EQ(At<std::uint8_t>(e, 33), 12);
    // Compares just the ten letters of the name. The field runs from 34 up to 84, and what fills
    // its other 40 bytes is not checked here.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordBytes(e)) + 34, 10), "Bright Lot");
    // The one-byte slot arrays hold 14 slots counted from 0, so slot 13 lands on 97, the last byte
    // before the next array at 98.
    EXPECT_EQ(At<std::uint8_t>(e, 84 + 13), 8);
    EXPECT_EQ(At<std::uint8_t>(e, 98 + 1), 61);
    EXPECT_EQ(At<std::uint8_t>(e, 112 + 10), 2);
    EXPECT_EQ(At<std::uint8_t>(e, 126), 77);
    // Talent ids take two bytes each: slot 12 is at 140 + 24 = 164, and the 14 ids end at 168,
    // where the names begin.
    EXPECT_EQ(At<std::int16_t>(e, 140 + 2 * 12), 1300);
    // Names are 50 bytes wide: slot 13 starts at 168 + 650 = 818 and ends at 868, where the slot
    // numbers begin.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(RecordBytes(e)) + 168 + 50 * 13, 9),
              "A. Writer");
    EXPECT_EQ(At<std::uint8_t>(e, 868 + 10), 10);
}

TEST(AwardConsiderations, TheTableGrowsAndEmptiesToOneZeroEntry) {
    AwardConTable table;
    EXPECT_EQ(table.Count(), 1);
    table.Resize(130);
    EXPECT_EQ(table.Count(), 130);
    // Entries are numbered from 1, so the count itself is a valid subscript.
    table[130].FilmNo = 5;
    table[1].FilmNo = 6;
    table.Resize(2);
    EXPECT_EQ(table[1].FilmNo, 6) << "kept";
    table.Resize(0);
    EXPECT_EQ(table.Count(), 1) << "never fewer than one";
    // With one entry left, 1 is the sole valid subscript. These values are just below it, just
    // above it and negative.
    for (long long n : {0LL, 2LL, -1LL}) {
        try {
            table[n];
            ADD_FAILURE() << n;
        } catch (const RuntimeError& e) {
            EXPECT_EQ(e.number(), ErrSubscriptOutOfRange);
        }
    }
    table.Resize(3);
    table[3].Gathered = true;
    table.Empty();
    EXPECT_EQ(table.Count(), 1);
    const AwardConRec zero;
    // Compares the whole stored record with a fresh one, so a leftover in any field would show.
    EXPECT_EQ(std::memcmp(RecordBytes(table[1]), RecordBytes(zero), kAwardConRecLen), 0);
}

// ---- Gathering last year's films ----

constexpr int kLastYear = 2004;  // the fixture's January of year 6 is in 2005

// A released film of last year: owner, screens and story type 1 unless changed.
ProjectRec Film(const char* title, int owner, int sourceKind = 1) {
    ProjectRec f;
    f.Title = title;
    f.OwnerStudio = owner;
    f.ReleaseYear = kLastYear;
    f.ReleaseMonth = 7;
    f.Screens = 12;
    f.StoryType = 1;
    f.Genre = 9;
    f.SourceKind = sourceKind;
    f.WritingCredit = "W. Quill";
    f.RevenueA[1] = Money(3000000);
    f.RevenueB[1] = Money(2000000);
    // The two values differ but add up to the 500000 expected as the entry's Ancillary.
    f.FranchiseValue1 = Money(400000);
    f.FranchiseValue2 = Money(100000);
    // Each rating tells which one was copied: 52 in a slot means rating 12, and 53 means rating
    // 13.
    for (int r = 1; r <= 13; ++r) f.Ratings[r] = 40 + r;
    // Names and ids are filled in for all twelve roles, in use or not, so an entry that ignored
    // RoleActive would show a talent it should leave out.
    for (int r = 1; r <= 12; ++r) {
        f.RoleTalentName[r] = std::string("Talent ") + std::to_string(r);
        f.RoleTalentId[r] = 100 + r;
        f.RoleDesc6[r] = 60 + r;  // character arc
    }
    return f;
}

// Cast role r in use with a role kind and a gender.
void Cast(ProjectRec& f, int role, int kind, int gender) {
    // Sets no name or id, since Film has already given them. Roles 11 and 12 are not cast in these
    // tests, yet their people are still expected in the entries.
    f.RoleActive[role] = true;
    f.RoleKind[role] = kind;
    f.RoleTalentKind[role] = gender;
}

// Records are written back to back at a fixed length, so a film's place in the list, counted from
// 1, is the FilmNo its entry must carry. An empty list writes no bytes.
void WriteVault(const std::vector<ProjectRec>& films) {
    std::string bytes;
    for (const ProjectRec& f : films)
        bytes.append(reinterpret_cast<const char*>(RecordBytes(f)), kProjectRecLen);
    test::WriteDataFile("SavedGames/SG000/FilmVault.dat", bytes);
}

struct Gathering : test::TurnFixture {
    void SetUp() override {
        TurnFixture::SetUp();
        Month(1, 6);
        Game(4, {2}, 2);
        for (int s = 1; s <= 10; ++s) {
            Players[s].PremiereCount = 0;
            // Starts at 9 so that a count reset to 0 can be told from one that was not touched.
            Players[s].AwardEntriesThisYear = 9;
        }
        // This name is also expected on the film whose owner number is 11.
        Players[1].StudioName = "First Light";
        Players[2].PremiereCount = 3;
        CurGame.YearReleaseCounts[2] = 3;
        ResetAwardConState();
        AwardCon[1].FilmNo = 77;  // last year's table, to see whether it is replaced
        ResetAssistantHelp();
        ResetAgenda();
    }
    static std::vector<int> AgendaKinds() {
        std::vector<int> kinds;
        for (int i = 1; i <= AgendaCount; ++i) kinds.push_back(Agenda[i].Kind);
        return kinds;
    }
};

TEST_F(Gathering, NothingIsGatheredWithoutFilmsVaultOrPremieres) {
    struct Case {
        const char* name;
        int ownPremieres, otherPremieres, lastYearPremieres;
        bool vault;
        std::vector<int> agenda, help;
        int entriesAfter;  // AwardEntriesThisYear of every studio afterwards
    } cases[] = {
        {"no studio has released a film", 0, 0, 3, true, {257}, {}, 9},
        {"an empty vault", 3, 0, 3, false, {}, {58}, 0},
        {"no premieres last year", 3, 0, 0, true, {}, {}, 0},
        // The studio is told it has no film, but another studio's films are gathered.
        {"only another studio released", 0, 2, 0, true, {257}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each case, since the marker entry, help, agenda and counts carry over from
        // the one before. It must come before the overrides below.
        SetUp();
        Players[2].PremiereCount = c.ownPremieres;
        Players[3].PremiereCount = c.otherPremieres;
        CurGame.YearReleaseCounts[2] = c.lastYearPremieres;
        WriteVault(c.vault ? std::vector<ProjectRec>{Film("Kept", 2)} : std::vector<ProjectRec>{});
        GetAwardsForConsiderations();
        EXPECT_EQ(AgendaKinds(), c.agenda);
        EXPECT_EQ(AsstHelpShown, c.help);
        EXPECT_EQ(AwardCon.Count(), 1);
        EXPECT_EQ(AwardCon[1].FilmNo, 77) << "the table is left as it was";
        // A 9 here means the run ended before the studio counts were reset; a 0 means they were
        // reset although no entry was made.
        for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].AwardEntriesThisYear, c.entriesAfter);
    }
}

TEST_F(Gathering, LastYearsReleasedFilmsBecomeEntriesWithTheirPeople) {
    ProjectRec drama = Film("Harbor Nights", 2, 1);
    Cast(drama, 1, 1, 1);         // lead actor
    Cast(drama, 2, 2, 2);         // role 2 of kind 2: a lead actress
    Cast(drama, 3, 4, 2);         // supporting actress
    drama.RoleTalentKind[4] = 1;  // a role not in use stays out
    Cast(drama, 10, 4, 3);        // a gender that is neither: no category
    // Source kind 7 gives the writer's slot category 8, while kinds 1 and 40 in the other films
    // give 7.
    ProjectRec adapted = Film("Paper Crowns", 3, 7);
    Cast(adapted, 1, 1, 2);
    Cast(adapted, 2, 3, 1);  // role 2 of kind 3: supporting actor
    ProjectRec own = Film("Own Idea", 2, 40);
    // The role number 2 is still expected in the entry, though its category is 0.
    Cast(own, 2, 5, 1);  // role 2 of another kind: no category
    ProjectRec documentary = Film("Tide Tables", 4, 1);
    documentary.StoryType = 2;  // only the film takes part
    Cast(documentary, 1, 1, 1);
    ProjectRec noScreens = Film("Straight To Disc", 2);
    noScreens.Screens = 0;
    ProjectRec earlier = Film("Last Decade", 2);
    earlier.ReleaseYear = kLastYear - 1;
    ProjectRec unowned = Film("Nobody's", 0);
    ProjectRec lost = Film("Out Of Range", 11);  // a studio number past 10
    // The rejected films sit between the accepted ones, so entries 1 to 5 carry vault numbers 1,
    // 3, 5, 7 and 8. An entry that stored its own table position as FilmNo would fail.
    WriteVault({drama, noScreens, adapted, earlier, own, unowned, documentary, lost});
    // Fault: a vault holding more of last year's films than premieres ran past the table's end.
    CurGame.YearReleaseCounts[2] = 3;  // fewer premieres than films found: the table grows

    GetAwardsForConsiderations();

    EXPECT_TRUE(AsstHelpShown.empty());
    // Stops the test on a wrong count, because the loop below reads entries 1 to 5 and a subscript
    // past the end throws.
    ASSERT_EQ(AwardCon.Count(), 5);
    // vault number, studio, studio name, categories of slots 0-13, role numbers 1-10
    struct Want {
        int film, studio;
        const char* studioName;
        std::vector<int> categories, roles;
    } wants[] = {
        {1,
         2,
         "Harbor Lights",
         {1, 3, 4, 6, 0, 0, 0, 0, 0, 0, 0, 2, 0, 7},
         {1, 2, 3, 0, 0, 0, 0, 0, 0, 10}},
        {3,
         3,
         "Northway Films",
         {1, 4, 5, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 8},
         {1, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {5,
         2,
         "Harbor Lights",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 7},
         {0, 2, 0, 0, 0, 0, 0, 0, 0, 0}},
        {7, 4, "", {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
        {8,
         11,
         "First Light",
         {1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 7},
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (int i = 1; i <= 5; ++i) {
        const Want& w = wants[i - 1];
        const AwardConRec& e = AwardCon[i];
        SCOPED_TRACE(w.film);
        EXPECT_EQ(e.FilmNo, w.film);
        EXPECT_EQ(e.Studio, w.studio);
        EXPECT_EQ(test::Shown(e.StudioName), w.studioName);
        EXPECT_TRUE(e.Consider.isSet());
        EXPECT_TRUE(e.Gathered.isSet());
        EXPECT_EQ(e.Genre, 9);
        EXPECT_EQ(e.ReleaseMonth, 7);
        EXPECT_EQ(e.Domestic, Money(3000000));
        EXPECT_EQ(e.Foreign, Money(2000000));
        EXPECT_EQ(e.Ancillary, Money(500000));
        std::vector<int> categories, roles;
        for (int k = 0; k <= 13; ++k) categories.push_back(e.SlotCategory[k]);
        for (int k = 1; k <= 10; ++k) roles.push_back(e.SlotNumber[k]);
        EXPECT_EQ(categories, w.categories);
        EXPECT_EQ(roles, w.roles);
        // The film is rated as its producer's entry and carries no talent.
        EXPECT_EQ(e.SlotPerformance[0], 52);
        EXPECT_EQ(e.SlotTalentId[0], 0);
    }
    // The people of a story-type-1 film, each with the values of its role.
    const AwardConRec& d = AwardCon[1];
    EXPECT_EQ(d.SlotHolderName[0].trimmed(), "Harbor Nights");
    for (int k : {1, 2, 3, 10, 11, 12}) {
        SCOPED_TRACE(k);
        EXPECT_EQ(d.SlotHolderName[k].trimmed(), "Talent " + std::to_string(k));
        EXPECT_EQ(d.SlotTalentId[k], 100 + k);
        EXPECT_EQ(d.SlotPerformance[k], 40 + k);
        EXPECT_EQ(d.SlotDifficulty[k], 60 + k);
    }
    EXPECT_EQ(d.SlotGender[2], 2);
    EXPECT_EQ(d.SlotGender[11], 0);
    EXPECT_EQ(test::Shown(d.SlotHolderName[4]), "") << "a role not in use";
    EXPECT_EQ(d.SlotHolderName[13].trimmed(), "W. Quill");
    EXPECT_EQ(d.SlotPerformance[13], 53);
    // The writer comes from the film's credit text rather than from a role, so there is no talent
    // id or difficulty to go with the name.
    EXPECT_EQ(d.SlotTalentId[13], 0);
    EXPECT_EQ(d.SlotDifficulty[13], 0);
    EXPECT_EQ(test::Shown(AwardCon[4].SlotHolderName[11]), "") << "story type 2: no people";
    // Each studio counts its films in consideration, rebuilt from 0.
    const int entries[] = {0, 2, 1, 1, 0, 0, 0, 0, 0, 0};
    // Studio 2 owns two of the five entries, studios 3 and 4 one each. The film of studio 11 is
    // counted for nobody, so the total is 4.
    for (int s = 1; s <= 10; ++s) EXPECT_EQ(Players[s].AwardEntriesThisYear, entries[s - 1]) << s;
    EXPECT_TRUE(AgendaKinds().empty());
}

TEST_F(Gathering, MorePremieresThanFilmsLeaveEmptyEntriesAndNoFilmShowsHelp257) {
    WriteVault({Film("Harbor Nights", 2)});
    // The larger number sets the table's size: 3 premieres with one film give 3 entries, while 3
    // premieres with five films gave 5 in the test above.
    CurGame.YearReleaseCounts[2] = 3;
    GetAwardsForConsiderations();
    ASSERT_EQ(AwardCon.Count(), 3);
    EXPECT_EQ(AwardCon[1].FilmNo, 1);
    EXPECT_EQ(AwardCon[2].FilmNo, 0);
    EXPECT_FALSE(AwardCon[3].Gathered.isSet());

    // Puts back the one-entry table marked 77 and clears the help shown, so the checks below see
    // the second run alone.
    SetUp();
    ProjectRec old = Film("Last Decade", 2);
    old.ReleaseYear = kLastYear - 1;
    WriteVault({old});
    GetAwardsForConsiderations();
    // Here 257 is expected as assistant help, whereas with no release by the studio it is expected
    // as an agenda item.
    EXPECT_EQ(AsstHelpShown, std::vector<int>{257});
    EXPECT_EQ(AwardCon.Count(), 3) << "an empty table of last year's premieres";
    // A 0 instead of the marker 77 shows that the old table was replaced even though no film
    // qualified.
    EXPECT_EQ(AwardCon[1].FilmNo, 0);
}

}  // namespace
}  // namespace velmora
