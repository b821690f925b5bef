// A small game for the talent pool's tests: a talent file with a few talent of every kind
// (ages, salaries, attributes and flags chosen for the filter tables), studio 2 in play and
// the main panel to draw on.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/money.h"
#include "casting/candidate_list.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "deals/pool_list.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "schedules/work_schedule.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora::test {

// One row of the cast below. The salary is used for acting, directing and producing alike, the
// points for acting only, and the age goes to the talent marks instead of the record.
struct PoolPerson {
    int id;
    const char* first;
    const char* last;
    long long salary;
    int age;
    int points;
};

// Actors 1-8, actresses 601-602, producers 1201-1203, directors 1801-1803.
inline const PoolPerson kPoolPeople[] = {
    {1, "Ann", "Lee", 5000000, 30, 10},  {2, "Bob", "Ray", 3000000, 29, 10},
    {3, "Cid", "Fox", 5000000, 32, 12},  {4, "Dee", "Moe", 5000000, 28, 10},
    {5, "Eve", "Ng", 900000, 33, 10},    {6, "Gus", "Tan", 800000, 30, 10},  // retired
    {7, "Hal", "Vo", 700000, 30, 10},    {8, "Ian", "Wu", 600000, 31, 10},  // dead
    {601, "Ada", "Roe", 2000000, 30, 8}, {602, "Bea", "Sim", 3000000, 45, 8},
    {1201, "Pia", "Prod", 1500000, 45, 4}, {1202, "Pem", "Lowe", 2500000, 45, 4},
    {1203, "Pat", "Nye", 500000, 40, 4},   {1801, "Dia", "One", 2000000, 50, 3},
    {1802, "Dov", "Two", 3000000, 50, 3},  {1803, "Dun", "Three", 1000000, 50, 3},
};

// Writes the fixture's talent records; id 5 is new, 2 does nudity, 3 takes small roles, 4 has
// Action 85 and 5 has Action 65 (the others 50), 1202 is new, 1802 has Visionary 90.
inline void WritePoolPeople() {
    // Each category owns 600 ids, so the first ids come out as 1, 601, 1201 and 1801. The category
    // test in the loop below relies on the same bands.
    for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = (k - 1) * 600 + 1;
    for (int k = 1; k <= 4; ++k) CurGame.NextTalentCounters[k] = 500;
    CurGame.NextTalentCounters[2] = 512;
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    // Reset before the loop, which then fills in the age and rank of the listed people.
    ResetTalentTables();
    for (const PoolPerson& p : kPoolPeople) {
        TalentRec t;
        t.GameDbIndex = p.id;
        t.Category = p.id <= 600 ? 1 : p.id <= 1200 ? 2 : p.id <= 1800 ? 3 : 4;
        t.Active = true;
        t.Retired = p.id == 6;
        t.Dead = p.id == 8;
        t.FirstName = p.first;
        t.MiddleName = "";
        t.LastName = p.last;
        t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = Money(p.salary);
        // The three kinds of points differ (the table's value, 6 and 7), so a test can tell which
        // one a list or panel has used.
        t.PointsAsTalent = p.points;
        t.PointsAsProducer = 6;
        t.PointsAsDirector = 7;
        // Everything starts at an even 50, and the exceptions follow. They have to stay below
        // these two loops or they would be overwritten.
        for (Byte* b : {&t.ActionRating, &t.ComedyRating, &t.DramaRating, &t.HumilityRating,
                        &t.SexAppealRating, &t.ScreenPresenceRating, &t.WorkEthicRating,
                        &t.ComposureRating, &t.TakesDirectionRating})
            *b = 50;
        for (int k = 1; k <= 9; ++k) t.DirectorAttrs[k] = t.ProducerAttrs[k] = 50;
        if (p.id == 4) t.ActionRating = 85;
        if (p.id == 5) t.ActionRating = 65;
        t.NewTalent = p.id == 5 || p.id == 1202;
        t.DoesNudity = p.id == 2;
        t.TakesSmallRoles = p.id == 3;
        if (p.id == 1802) t.DirectorAttrs[5] = 90;  // visionary
        t.AgentIdx = 1;
        if (p.id == 3) t.Biography = "Grew up backstage.";
        // The record is written through the shared CurTalentId and CurTalent, so whatever a caller
        // kept there is lost.
        CurTalentId = p.id;
        CurTalent = t;
        WriteTalentRec();
        TalentMarks.Mark[p.id] = static_cast<std::uint8_t>(p.age);
        // Ranks start again in each category: 601 gets 1 and 1803 gets 3. An id that is a multiple
        // of 600 would get 0; the table has none.
        TalentMarks.Rank[p.id] = static_cast<std::int16_t>(p.id % 600);
    }
}

// The fixture's talent file, opened, with its records.
inline void MakePoolGame() {
    // Zeroed records for all 2400 ids have to exist before the file is opened, so that ids without
    // a person can be read too.
    WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb", std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    WritePoolPeople();
}

// The pool's standard state: studio 2, pool settings at their defaults, actors, no age search.
inline void PoolDefaults() {
    // Sets the globals that steer the list, so a test need change only the one it is about. Call
    // it again to undo a test's filters.
    CurPlayer = 2;
    ResetPlayerCounters(2);
    ListMode = 1;
    TalentSearchAge = 0;
    PoolDealsOnlyFilter = 0;
    SortLimit = -1;
    CurScreen = 18;
    CurPage = 0;
}

// The listed ids in order, "3,1,4".
inline std::string PoolListed() {
    // The list is rebuilt on each call, so the result follows the filters set just before. An
    // empty list gives an empty string, and SortCount must agree with the number of items.
    FillTalentPoolList();
    std::string s;
    for (const long long id : TalList.ItemData) s += (s.empty() ? "" : ",") + std::to_string(id);
    EXPECT_EQ(SortCount, static_cast<int>(TalList.Items.size()));
    return s;
}

// Puts a deal in force for talent id with studio `studio` (subsidy 0: only the studio mark).
inline void GiveDeal(int id, int studio, long long subsidy) {
    // Reads the record first so that only the deal fields change. The talent must already be on
    // file, and CurTalentId and CurTalent are left pointing at him.
    CurTalentId = id;
    ReadTalentRec();
    CurTalent.DealStudio = static_cast<std::uint8_t>(studio);
    // Column 3 is the deal in force; columns 1 and 2 hold the offer and the asking terms.
    CurTalent.DealAnnualSubsidy[3] = Money(subsidy);
    WriteTalentRec();
}

// The standard test dictionary with `texts` added, long enough for the pool's texts.
inline void OpenPoolDict(std::initializer_list<std::pair<int, std::string>> texts) {
    // Works on a copy of the standard texts, where an added text replaces a standard one with the
    // same number. The file must be written before the dictionary is opened and its marks are
    // loaded.
    auto all = StandardGameTexts();
    for (const auto& [n, text] : texts) all[n] = text;
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(all, 2200));
    OpenGameDict();
    LoadDictMarks();
}

// Base for the pool's screen tests: it builds the world once per test and reads the drawn items
// back by their number.
struct PoolFixture : ScreenFixture {
    void SetUp() override {
        ScreenFixture::SetUp();
        MakeSpriteSheet();
        ScrWidth = 1024;
        ScrHeight = 768;
        LineHeight = 15;
        // The folder comes before the dictionary and talent files that are written next.
        MakeWorkingFolder();
        OpenPoolDict({{137, "Composure"},  {165, "Action"},        {171, "Comedy"},
                          {176, "Drama"},      {224, "None"},          {235, "Age"},
                          {267, "Yes"},        {268, "No"},            {386, ","},
                          {441, "("},          {559, "First-Look"},    {442, ")"},
                          {461, "$"},
                          {889, "Years"},      {949, "Year"},          {1571, "Actors"},
                          {1575, "Producers"}, {1577, "Actresses"},    {1578, "Directors"},
                          {1580, "Salary"},    {1590, "Does Nudity"},  {1591, "Takes Small Roles"},
                          {2003, "Deal With Your Studio"},             {2004, "Under Deal"},
                          {2005, "New Talent"}, {2072, "Deals Only"},  {2073, "New Talent Only"},
                          {2074, "All Talent"}, {2075, "Sort List By"}, {2076, "Reset Search"},
                          {2077, "List Symbols"}, {2078, "Talent Pool"}, {2079, "On File"},
                          {2080, "Agent"},     {2094, "Action Sense"}, {2101, "Story Sense"},
                          {2103, "Search Age"}, {2104, "Age Range - Plus"},
                          {2105, "Exact Age"}, {2106, "Age Range - Minus"}, {2107, "With SFX"}});
        MakePoolGame();
        PoolDefaults();
    }

    static std::string Cap(int n) { return ItemText(ScreenItems[n].Caption1); }
    static std::string Cap2(int n) { return ItemText(ScreenItems[n].Caption2); }
    static std::string Value(int n) { return ItemText(ScreenItems[n].ValueText); }
    static int Button(int n) { return ScreenItems[n].Sprite1Type; }
    // Shown means exactly -1; any other value, 1 included, counts as hidden.
    static bool Shown(int n) { return ScreenItems[n].IsShown == -1; }
};

}  // namespace velmora::test
