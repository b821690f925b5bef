// The empty slot and the new project, set in CurProject.
#include "projects/project_defaults.h"

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/startup_files.h"
#include "setup/calendar_tables.h"
#include "setup/dice.h"
#include "ui/project_list_state.h"

namespace velmora {

namespace {

// The default cast of a new project, roles 1-10: kind, nature, talent kind, age, genre,
// number, trait, type, three content levels, two option codes.
struct DefaultRole {
    // One value, desc9to11, feeds three record fields: InitNewProjectRecord copies it to
    // RoleDesc9, RoleDesc10 and RoleDesc11.
    int kind, desc2, talentKind, age, desc5, desc6, desc7, desc8, desc9to11, desc12, desc13;
};
// Rows follow the member order of DefaultRole and start at index 0, so role r is row r - 1. If
// kCastRoles grew without new rows here, the table would still compile and the extra roles would
// get zeros.
constexpr DefaultRole kDefaultCast[kCastRoles] = {
    {1, 1, 1, 35, 1, 5, 5, 5, 0, 1, 1}, {2, 1, 2, 30, 1, 4, 4, 4, 0, 1, 1},
    {4, 1, 1, 50, 1, 3, 9, 1, 0, 1, 2}, {5, 1, 1, 30, 1, 3, 3, 3, 0, 1, 1},
    {5, 1, 1, 40, 1, 2, 3, 2, 0, 1, 2}, {5, 1, 1, 30, 1, 2, 3, 3, 0, 1, 1},
    {5, 1, 1, 30, 1, 2, 3, 3, 0, 1, 1}, {8, 1, 1, 30, 1, 2, 3, 3, 0, 1, 1},
    {8, 1, 1, 30, 1, 2, 3, 3, 0, 1, 1}, {8, 1, 1, 30, 1, 2, 3, 3, 0, 1, 1},
};

// Clears the edits, the re-edit, the test screenings and the release notice: every version's
// edit values and ratings and the story endings of the edits (the original cut's running
// time and story ending stay); the test results from version `firstTest` on. The new cut
// is due (EditMark -1).
void ClearEditAndTestFields(ProjectRec& p, int firstTest) {
    p.EditTable1 = {};
    // Index 0 is the original cut. The two v > 0 tests spare its running time and story ending,
    // which ClearProjectReleaseFields must leave in the record; its other edit values are cleared
    // with the rest.
    for (int v = 0; v <= 8; ++v) {
        if (v > 0) p.EditRunningTime[v] = 0;
        p.EditPace[v] = 0;
        p.EditAction[v] = 0;
        p.EditComedy[v] = 0;
        p.EditDrama[v] = 0;
        p.EditLoveScenes[v] = 0;
        p.EditLanguage[v] = 0;
        p.EditViolence[v] = 0;
        p.EditFilmRating[v] = 0;
        if (v > 0) p.EditStoryEnding[v] = 0;
    }
    p.ReleaseDelay = 0;
    p.EditValueA = 0;
    p.EditValueB = 0;
    p.EditByte1 = 0;
    p.EditVersion = 0;
    p.EditByte3 = 0;
    // The one field this helper raises instead of clearing.
    p.EditMark = Flag::True;
    // These three tables are emptied whole whatever firstTest is; the argument limits just
    // TestTable4 and the two test result fields below.
    p.TestTable1 = {};
    p.TestTable2 = {};
    p.TestTable3 = {};
    // With firstTest 1 the loop clears versions 1-8, 80 cells of TestTable4; with 0 it takes in
    // the original cut as well, 90 cells.
    for (int v = firstTest; v <= 8; ++v) {
        for (int c = 1; c <= 10; ++c) p.TestTable4(c, v) = 0;
        p.TestResultByte[v] = 0;
        p.TestResultValue[v] = 0;
    }
    p.ReleaseStep = 0;
}

}  // namespace

// Assigns field by field in CurProject instead of starting from a blank ProjectRec, so a field
// added to the record needs its own starting value here. The order with ClearProjectRecord matters
// because both write the title, storyline and character names: whichever runs last decides them.
void InitNewProjectRecord() {
    ProjectRec& p = CurProject;
    MarkCurProjectFresh();
    p.FileVersion = kProgramRevision;
    int roll = Roll1To100();
    // The two tests hold RandomFactor to 1-100 whatever the roll returns: 101 would become 100 and
    // 0 would become 1.
    if (roll > 100) roll = 100;
    if (roll < 1) roll = 1;
    p.RandomFactor = roll;
    p.AssistCode = 0;
    p.AttachedFlag = 0;
    p.AttachedName = "";
    // Not one of a set of films made together.
    p.Reserved613 = 0;
    p.ShootingTwoSequels = false;
    p.ShootingTrilogy = false;
    p.SequelScriptsFlag = false;
    p.SequelScheduleByte = 0;
    p.SequelScheduleAmount = Money();
    p.TalentHiredFlag = false;
    p.HireStep = 0;
    p.AutoCastDone = false;
    p.ProjectId = Money();
    p.SourceStoryCode = 1;
    p.Storyline = GetDictText(306);  // default storyline
    p.Title = GetDictText(305);      // default title
    p.WritingToBeDone = 0;
    p.StoryType = 1;
    p.Genre = 1;
    p.SubGenre = 9;
    p.Era = 1;
    p.Locale = 1;
    p.Setting = 1;
    p.CustomSetting = "";
    p.StoryCode3 = 1;
    p.StoryCode4 = 1;
    for (auto& v : p.StoryLevels) v = 3;
    for (auto& v : p.StoryLevelsB) v = 3;
    for (auto& v : p.StoryLevelsC) v = 1;
    for (auto& v : p.StoryNumbers) v = 501;
    p.TargetAudience = 5;
    p.TargetAudience2 = 4;

    // The ten cast roles share this one name. Roles above kCastRoles get none here; their names
    // are blank because ClearProjectRecord ran before.
    const std::string character = GetDictText(396);  // default character name
    for (int r = 1; r <= kCastRoles; ++r) {
        // Role 3, for example, reads row 2: kind 4, age 50.
        const DefaultRole& d = kDefaultCast[r - 1];
        p.RoleKind[r] = d.kind;
        p.RoleDesc2[r] = d.desc2;
        p.RoleTalentKind[r] = d.talentKind;
        p.RoleAge[r] = d.age;
        p.RoleDesc6[r] = d.desc6;
        p.RoleDesc7[r] = d.desc7;
        p.RoleDesc8[r] = d.desc8;
        p.RoleDesc9[r] = d.desc9to11;
        p.RoleDesc10[r] = d.desc9to11;
        p.RoleDesc11[r] = d.desc9to11;
        p.RoleDesc12[r] = d.desc12;
        p.RoleDesc13[r] = d.desc13;
        p.CharacterName[r] = character;
    }
    for (int r = 1; r <= kRoles; ++r) {
        p.RoleDesc5[r] = 1;
        // With ten cast roles, 1-5 start active, 6-10 start inactive, and the minor roles from 11
        // on are active.
        p.RoleActive[r] = r <= 5 || r > kCastRoles;
        p.RoleFromDealSource[r] = false;
        p.RoleNoFire[r] = false;
        p.RoleIntroducing[r] = false;
        p.RoleDiscovered[r] = 0;
    }
    p.RightsCount1 = 8;  // minor roles of the first kind
    p.RightsCount2 = 5;  // and of the second
    p.StoryCode7 = 0;
    p.StoryCode9 = 0;
    p.StoryCode10 = 0;
    p.StoryCode11 = 0;

    // Release and marketing starting values.
    const long long marketing[5] = {15000000, 2000000, 1000000, 1000000, 1000000};
    // The items count from 1 and the array from 0: item 1 gets 15,000,000, and the five together
    // come to 20,000,000.
    for (int k = 1; k <= 5; ++k) p.ReleaseCostItems[k] = Money(marketing[k - 1]);
    p.MarketingFocus = 0;
    p.SecondaryFocus = 2;
    p.Screens = 8;
    p.ScreensValue2 = 8;
    p.ScreenCeiling = 50;
    // A separate roll for each item, with no check for repeats, so two items can hold the same
    // number.
    for (auto& item : p.SoundtrackItems) item = Roll1To60();
    p.SoundtrackFactorA = 3;
    p.SoundtrackFactorB = 1;
    p.SoundtrackFactorC = 1;
    p.ReleaseByte1 = 4;
    p.ReleaseByte2 = 0;

    // Production sheet.
    p.BudgetFactor = 1.0f;
    for (auto& v : p.BudgetLevels) v = 3;
    p.SheetByte1 = 1;
    p.SheetByte2 = 1;
    p.SheetByte4 = 1;
    p.SheetLevelsA[1] = 11;
    for (auto& v : p.SheetLevelsB) v = 31;
    p.SheetByte5 = 3;
    for (auto& v : p.SheetLevelsC) v = 3;
    p.BudgetFactor2 = 1.0f;
    for (auto& v : p.SheetLevelsD) v = 3;
    p.SheetByte6 = 14;
    p.SheetByte7 = 3;
    p.SheetByte8 = 1;
    for (auto& v : p.SheetLevelsE) v = 3;

    // Edits: the original cut runs 100 minutes with story ending 1; no edits, re-edit or test
    // screening yet. The original cut's row of the last test table and its test result are
    // left as they stand.
    ClearEditAndTestFields(p, 1);
    // The helper above skips these two at index 0, so without these lines a new project would keep
    // the values of the record before it.
    p.EditRunningTime[0] = 100;
    p.EditStoryEnding[0] = 1;

    // Release display and DVD release.
    for (int k = 1; k <= 10; ++k) {
        p.DvdFlagsB[k] = 0;
        p.DvdCostsB[k] = Money();
    }
    p.DvdFormats[1] = Flag::True;
    p.DvdFormats[2] = Flag::True;
    p.DvdFormats[3] = Flag::False;
    p.DvdChoice = 1;
    p.DvdFlagsC[1] = Flag::True;
    p.DvdFlagsC[2] = Flag::True;
    p.MusicFile = "";
    p.MusicFolder = "";

    // End-credits design.
    const int styles[6] = {1, 1, 2, 2, 2, 2};
    for (int k = 1; k <= 2; ++k) {
        // The six styles are three pairs, one entry of each pair per pass: k = 1 takes indexes 0,
        // 2 and 4, k = 2 takes 1, 3 and 5. Style A thus becomes 1 and styles B and C become 2 in
        // both designs.
        p.CreditsStyleA[k] = styles[k - 1];
        p.CreditsStyleB[k] = styles[k + 1];
        p.CreditsStyleC[k] = styles[k + 3];
        p.CreditsTexts[k] = MainFontName;
        p.CreditsColour[k] = 0xFFFFFF;  // white
        p.CreditsSwitchA[k] = false;
        p.CreditsSwitchB[k] = false;
        p.CreditsSwitchC[k] = false;
    }
    p.CreditsSize[1] = 15.0f;
    p.CreditsSize[2] = 12.0f;
    p.CreditsByte = 0;
    p.CreditsBgImage = "";
    p.CreditsBgDesign = "";
    // One byte per colour channel, 64 in each: 4210752, or 0x404040, a dark grey.
    p.CreditsDimColour = 64 + 64 * 256 + 64 * 65536;
    p.CreditsDim = false;
    p.CreditsDimValue = 155;
}

void ClearProjectRecord() {
    ProjectRec& p = CurProject;
    // This and sqAnchor are the two fields here whose empty value is not blank, zero or false.
    p.OnLocation = true;
    p.sqAnchor = -1;
    p.Title = "";
    p.Storyline = "";
    p.SourceAuthor = "";
    p.PrevWriterName = "";
    p.WriterName = "";
    p.AttachedName = "";
    p.CustomSetting = "";
    p.WritingCredit = "";
    p.sqOrigTitle = "";
    p.MusicFile = "";
    p.MusicFolder = "";
    p.SecondSoundFile = "";
    p.SecondSoundFolder = "";
    p.CreditsBgImage = "";
    for (auto& t : p.ReservedTexts) t = "";
    // A ProjectIdx of 0 is what marks the slot as empty: RefreshProjectList passes over stored
    // records whose index is not above 0.
    p.ProjectIdx = 0;
    p.VaultNo = 0;
    p.ProjectId = Money();
    p.sqOrigVDX = 0;
    p.sqSequelsMade = 0;
    for (auto& v : p.SequelVaultNos) v = 0;
    p.Reserved605 = 0;
    p.sqIsSequelNum = 0;
    p.sqIsSequel = false;
    // Runs over all roles, not just the cast, so that no name or hire of a minor role survives in
    // the emptied record.
    for (int r = 1; r <= kRoles; ++r) {
        p.CharacterName[r] = "";
        p.RoleTalentName[r] = "";
        p.RoleStarFlag[r] = 0;
        p.RoleHireByte[r] = 0;
        p.RoleHireByte2[r] = 0;
        // The snapshot value comes first and the role second; the other role fields have the role
        // as their sole index.
        for (int j = 1; j <= 9; ++j) p.RoleTalentSnapshot[j][r] = 0;
    }
    for (int k = 1; k <= 12; ++k) p.Ratings[k] = 0;
    for (int c = 1; c <= 8; ++c) {
        p.AwardFlagsA[c] = false;
        p.AwardFlagsB[c] = false;
    }
}

void ClearSavedProjectCopy() {
    // Must come first, since it replaces the whole copy, texts included. The lines after it turn
    // the zero-filled texts into blank ones.
    CurProjectCopy = ProjectRec();
    CurProjectCopy.Title = "";
    CurProjectCopy.Storyline = "";
    CurProjectCopy.SourceAuthor = "";
    for (int r = 1; r <= kCastRoles; ++r) CurProjectCopy.CharacterName[r] = "";
    for (auto& t : CurProjectCopy.ReservedTexts) t = "";
}

// Takes the lowest free entry, so a gap is reused before the end of the list: with 1-3 in use and
// 4 free, n is 4. Nothing is reserved, so a second call before HireCodes[n] is filled gives the
// same n. Callers must test for 0 before using n as an index.
void FindFreeProjectHireSlot(int& n) {
    n = 0;
    for (int k = 1; k <= 60; ++k) {
        if (CurProject.HireCodes[k] == 0) {
            n = k;
            return;
        }
    }
}

void ClearProjectReleaseFields() {
    // Starting at version 0 drops the original cut's test results too, which InitNewProjectRecord
    // leaves alone by passing 1.
    ClearEditAndTestFields(CurProject, 0);
}

void ClearStageEntry(int n) {
    // Keeps the writes below inside the table, so a caller holding stage number 0 need not test it
    // first.
    if (n < 1 || n > kStages) return;
    StageTable.StageTitle[n] = "";
    StageTable.StageByteA[n] = 0;
    StageTable.StageByteB[n] = 0;
    StageTable.StageWordA[n] = 0;
    // Unlinks the stage on the table's side; no project record is changed here.
    StageTable.StageProjectSlot[n] = 0;
}

}  // namespace velmora
