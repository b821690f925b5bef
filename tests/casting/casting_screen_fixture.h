// A small game for the casting screen's tests: a talent file with a few actors, actresses,
// directors and producers, the project file open, studio 1's project in slot 4 with roles
// 1-3 and the director and producer to cast, and the main panel to draw on.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "base/money.h"
#include "casting/casting_screen.h"
#include "core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "projects/project_status.h"
#include "schedules/work_schedule.h"
#include "ui/screen_fixture.h"
#include "ui/screen_items.h"

namespace velmora::test {

// The small game of the casting tests, under a data folder with the working folder made and
// the game dictionary open: the talent file, the project file and studio 1's project.
inline void MakeCastingGame() {
    constexpr int kSlot = 4;
    WriteDataFile("SavedGames/SG000/QVRGameTalent.tdb", std::string(2400LL * kTalentRecLen, '\0'));
    OpenTalentFile();
    CurGame.TalentKindFirstId[1] = 1;
    CurGame.TalentKindFirstId[2] = 601;
    CurGame.TalentKindFirstId[3] = 1201;
    CurGame.TalentKindFirstId[4] = 1801;
    CurGame.GameMonth[1] = 5;
    CurGame.GameYear = 2004;
    SetMonthsOut();
    const struct {
        int id;
        const char* first;
        const char* last;
        long long salary;
    } people[] = {{1, "Ann", "Lee", 5000000},
                  {2, "Bob", "Ray", 3000000},
                  {601, "Ada", "Roe", 2000000},
                  {1201, "Pia", "Prod", 1500000},
                  {1801, "Dia", "One", 2000000}};
    for (const auto& p : people) {
        TalentRec t;
        t.GameDbIndex = p.id;
        t.Category = p.id <= 600 ? 1 : p.id <= 1200 ? 2 : p.id <= 1800 ? 3 : 4;
        t.Active = true;
        t.FirstName = p.first;
        t.MiddleName = "";
        t.LastName = p.last;
        t.SalaryAsTalent = t.SalaryAsDirector = t.SalaryAsProducer = Money(p.salary);
        t.PointsAsTalent = 2;
        t.PointsAsDirector = 3;
        t.PointsAsProducer = 4;
        t.ActionRating = 90;
        for (int k = 1; k <= 9; ++k) t.DirectorAttrs[k] = t.ProducerAttrs[k] = 10 * k;
        CurTalentId = p.id;
        CurTalent = t;
        WriteTalentRec();
        TalentMarks.Mark[p.id] = 30;
    }
    CurPlayer = 1;
    Players[1].ContractAgePlus = 5;
    Players[1].ContractAgeMinus = 5;
    OpenProjectFile();
    CurSlot = kSlot;
    CurScreen = 3;
    CurPage = 5;
    SortLimit = -1;
    ProjectRec& p = CurProject;
    p = ProjectRec();
    p.ProjectIdx = kSlot;
    p.OwnerStudio = 1;
    p.Title = "Night Shift";
    p.StoryType = 1;
    p.Greenlight = true;
    p.Status = ProjectStatus::CastingIncomplete;
    for (int r = 1; r <= 12; ++r) p.RoleActive[r] = r <= 3 || r >= 11;
    for (int r = 1; r <= 10; ++r) {
        p.RoleTalentKind[r] = 1;
        p.RoleAge[r] = 30;
        p.RoleKind[r] = 1;
    }
    const int starts[] = {5, 7, 10}, lengths[] = {2, 3, 1};
    for (int ph = 1; ph <= 3; ++ph) {
        p.PhaseStartMonth[ph] = starts[ph - 1];
        p.PhaseStartYear[ph] = 2004;
        p.PhaseMonths[ph] = lengths[ph - 1];
    }
}

struct CastingScreenFixture : ScreenFixture {
    static constexpr int kSlot = 4;

    void SetUp() override {
        ScreenFixture::SetUp();
        MakeSpriteSheet();
        ScrWidth = 1024;
        ScrHeight = 768;
        LineHeight = 15;
        MakeWorkingFolder();
        OpenTestGameDict({{77, "Stunts"},
                          {80, "Violence"},
                          {85, "Nudity"},
                          {137, "Composure"},
                          {233, "Category"},
                          {234, "Gender"},
                          {235, "Age"},
                          {236, "Role Type"},
                          {238, "Genre"},
                          {240, "Character Fate"},
                          {241, "Needed For Sequel"},
                          {267, "Yes"},
                          {268, "No"},
                          {280, "Trait"},
                          {392, "Character Name"},
                          {441, "("},
                          {442, ")"},
                          {461, "$"},
                          {1038, "Start"},
                          {1039, "Pre-Production"},
                          {1040, "Started"},
                          {1547, "No Talent Selected"}});
        MakeCastingGame();
    }

    // Attaches talent `id` to role r with a signed contract.
    static void Attach(int r, int id, long long salary) {
        ProjectRec& p = CurProject;
        p.RoleTalentId[r] = id;
        p.RoleHiredId[r] = id;
        p.RoleSalary[r] = Money(salary);
        p.RolePoints[r] = 5;
        CurTalentId = id;
        ReadTalentRec();
        p.RoleTalentName[r] = ItemText(CurTalent.FirstName) + " " + ItemText(CurTalent.LastName);
    }

    static std::string Cap(int n) { return ItemText(ScreenItems[n].Caption1); }
    static std::string Cap2(int n) { return ItemText(ScreenItems[n].Caption2); }
    static std::string Value(int n) { return ItemText(ScreenItems[n].ValueText); }
    static int Button(int n) { return ScreenItems[n].Sprite1Type; }
};

// Changes the record of Ann Lee (talent 1) in the game's talent file.
inline void ChangeFirstTalent(const std::function<void(TalentRec& t)>& change) {
    CurTalentId = 1;
    ReadTalentRec();
    change(CurTalent);
    WriteTalentRec();
}

// Opens the casting screen on the first row of its talent list, Ann Lee (talent 1).
inline void OpenCastingOnFirstRow() {
    SortLimit = 0;
    ActionCode = 0;
    OpenCastingScreen();
    ASSERT_EQ(DrawFailed, 0);
    ASSERT_EQ(CurTalentId, 1);
}

}  // namespace velmora::test
