// A small running game for the inspector tests: dictionaries with readable words, six studios
// (studio 1 played by a person), an open project file of 310 blank records and an open game
// talent file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "../core/converter_fixture.h"
#include "../core/data_files_fixture.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/talent_file.h"
#include "platform/files.h"
#include "platform/picture_box.h"
#include "support/test_support.h"

namespace velmora::test {

// A project record as the game stores an empty slot: every text blank.
inline ProjectRec BlankProject() {
    ProjectRec p;
    p.BoxOfficeStamp = "";
    p.AttachedName = "";
    p.sqOrigTitle = "";
    for (int k = 1; k <= 3; ++k) p.SiblingTitles[k] = "";
    p.SourceAuthor = "";
    p.Storyline = "";
    p.Title = "";
    p.WritingCredit = "";
    for (int r = 1; r <= kRoles; ++r) p.RoleTalentName[r] = "";
    return p;
}

// A project in development: a source, a director, two cast roles, the writing under way.
inline ProjectRec FullProject() {
    ProjectRec p = BlankProject();
    p.Title = "Night Harbor";
    p.FileVersion = 1234;
    p.ProjectIdx = 7;
    p.Genre = 1;
    p.SubGenre = 0;
    p.StoryType = 2;
    p.SourceIdx = 44;
    p.SourceKind = 1;
    p.SourceCost = Money(250000);
    p.SourceAuthor = "Ann Lee";
    p.ProductionDeal = Flag::True;
    p.ScriptDone = Flag::True;
    p.Status = 1;
    p.CostToDate = Money(1234567);
    p.BuzzFactor = 42;
    p.PhaseMonths[1] = 3;
    p.PhaseStartMonth[1] = 3;
    p.PhaseStartYear[1] = 2003;
    p.PhaseEndMonth[1] = 6;
    p.PhaseEndYear[1] = 2003;
    p.RoleTalentName[11] = "Dana Cole";
    p.RoleSalary[11] = Money(2000000);
    p.RoleActive[1] = Flag::True;
    p.RoleKind[1] = 1;
    p.RoleTalentName[1] = "Rob Sax";
    p.RoleSalary[1] = Money(500000);
    p.RoleActive[2] = Flag::True;
    p.RoleKind[2] = 99;  // a kind the converter does not know
    p.WritingToBeDone = 1;
    p.WritingMonthsDone = 2;
    p.WritingMonths = 6;
    p.WritingFromMonth = 1;
    p.WritingFromYear = 2003;
    p.WritingToMonth = 7;
    p.WritingToYear = 2003;
    p.WritingCredit = "Pat Quill";
    p.sqAnchor = -1;
    p.sqOrigVDX = 5;
    p.sqSequelsMade = 2;
    p.Storyline = "A harbour town keeps a secret.";
    return p;
}

// A talent with blank-padded names and texts.
inline TalentRec NamedTalent(const std::string& first, const std::string& middle,
                             const std::string& last) {
    TalentRec t;
    t.FirstName = first;
    t.MiddleName = middle;
    t.LastName = last;
    t.UniqueIdx = "";
    t.Biography = "";
    t.PicFile = "";
    t.ProductionCo = "";
    for (int k = 1; k <= 3; ++k) t.LastMovie[k] = "";
    return t;
}

struct InspectorGame : ::testing::Test {
    void SetUp() override {
        std::map<int, std::string> words = {
            {267, "Yes"}, {268, "No"}, {251, "Male"}, {252, "Female"}};
        const char* months[12] = {"January",   "February", "March",    "April",
                                  "May",       "June",     "July",     "August",
                                  "September", "October",  "November", "December"};
        for (int m = 1; m <= 12; ++m) words[331 + m] = months[m - 1];
        const char* ratings[5] = {"Poor", "Fair", "Good", "Great", "Superb"};
        for (int k = 1; k <= 5; ++k) words[506 + k] = ratings[k - 1];
        OpenConverterDicts(words);
        MakeWorkingFolder();
        OpenProjectFile();
        const ProjectRec blank = BlankProject();
        for (int rec = 1; rec <= kProjectFileRecords; ++rec)
            PutRecord(CurGame.ProjectFileNo, rec, blank);
        OpenTalentFile();
        CurGame.GameRunning = Flag::True;
        CurGame.NumStudios = 6;
        CurGame.TextColor = RGB(10, 20, 30);
        for (int k = 1; k <= 10; ++k) {
            Players[k].StudioName = "Studio " + std::to_string(k);
            CurGame.HumanFlags[k] = k == 1 ? Flag::True : Flag::False;
        }
        CurPlayer = 1;
    }
    static void PutProject(int rec, const ProjectRec& p) {
        PutRecord(CurGame.ProjectFileNo, rec, p);
    }
    static void PutTalent(int id, const TalentRec& t) { PutRecord(CurGame.TalentFileNo, id, t); }
    // The whole project file as bytes, to prove nothing was written.
    static std::string ProjectFileBytes() {
        return ReadNativeFile(DataDir() / "SavedGames" / "SG000" / "qvr_proj.dat");
    }
};

}  // namespace velmora::test
