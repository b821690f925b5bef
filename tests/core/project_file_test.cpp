// The project file: record numbering of slots and scratch projects, the record-0 path, the
// role-kind rule on write, credits loaded from status 132, the new file, and the faults
// mended (slots outside the numbering, a failed read written back).
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "base/runtime_error.h"
#include "core/data_files_fixture.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/project_ids.h"
#include "core/registers.h"
#include "credits/opening_credits.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "support/test_support.h"
#include "ui/progress_form.h"

namespace velmora {
namespace {

// Reads record rec of the project file straight from the file.
ProjectRec RecordOnDisk(int rec) {
    // Going through GetRecord shows the index as stored. ReadProjectRec would replace a wrong
    // index with the slot number and so hide what is really in the file.
    ProjectRec p;
    GetRecord(CurGame.ProjectFileNo, rec, p);
    return p;
}

// Every test starts in a working folder with the project file open and studio 1 current. The tests
// work on shared globals (CurGame, CurPlayer, CurSlot, CurProject), so a test that needs another
// studio or an empty buffer sets it itself.
class ProjectFile : public ::testing::Test {
  protected:
    void SetUp() override {
        test::MakeWorkingFolder();
        OpenProjectFile();
        CurPlayer = 1;
    }
    // Writes a marked record straight into the file.
    void PutMarked(int rec, int mark) {
        // The mark goes in without WriteProjectRec, so a test can store indexes that function
        // would refuse, and CurProject is left alone.
        ProjectRec p;
        p.ProjectIdx = mark;
        PutRecord(CurGame.ProjectFileNo, rec, p);
    }
};

// Slots 1 to 30 map to (studio - 1) * 30 + slot, so studio 2, slot 5 is record 35 and studio 10,
// slot 30 is record 300. Scratch numbers 301 to 310 are record numbers already and are the same
// for every studio.
TEST_F(ProjectFile, SlotsAndScratchProjectsMapToTheirRecords) {
    // studio, slot or scratch number, record
    struct Case {
        int player, n, rec;
    } cases[] = {{1, 1, 1},     {1, 30, 30},   {2, 1, 31},    {2, 5, 35},
                 {10, 30, 300}, {4, 304, 304}, {1, 310, 310}, {7, 301, 301}};
    for (const auto& c : cases) {
        CurPlayer = c.player;
        CurProject = ProjectRec();
        CurProject.ProjectIdx = c.n;
        CurProject.Title = "n" + std::to_string(c.n);
        WriteProjectRec(c.n);
        EXPECT_EQ(RecordOnDisk(c.rec).ProjectIdx, c.n) << c.player << "/" << c.n;
        // The buffer is emptied first, so the index compared below can come only from the read and
        // not from the write before it.
        CurProject = ProjectRec();
        ReadProjectRec(c.n);
        EXPECT_EQ(CurProject.ProjectIdx, c.n) << c.player << "/" << c.n;
        if (c.n <= 30) {
            ReadProjectRecCopy(c.n);
            EXPECT_EQ(ProjectCopy.ProjectIdx, c.n);
        }
    }
    // GetProjectRecNum takes the current studio and CurSlot instead of an argument: 30 + 5 = 35.
    CurPlayer = 2;
    CurSlot = 5;
    EXPECT_EQ(GetProjectRecNum(), 35);
}

// CurSlot follows writes to slots only. The last write, studio 3 slot 7, lands in record 67,
// inside the file already stretched to 305 records by the scratch write, so the length stays at
// 305 records.
TEST_F(ProjectFile, WritingAScratchRecordLeavesTheSlotAndASlotSetsIt) {
    CurSlot = 12;
    CurPlayer = 9;
    WriteProjectRec(305);
    EXPECT_EQ(CurSlot, 12);
    CurPlayer = 3;
    WriteProjectRec(305);
    EXPECT_EQ(CurSlot, 12);
    WriteProjectRec(7);
    EXPECT_EQ(CurSlot, 7);
    EXPECT_EQ(FileLength(CurGame.ProjectFileNo), 305LL * kProjectRecLen);
}

// Regression: a slot outside 1-30 used to reach another studio's record (or vanish).
TEST_F(ProjectFile, SlotsOutsideTheNumberingRaiseAndTouchNothing) {
    // Record 31 is where the slot formula would take slot 31 of studio 1. Record 310 is the last
    // one, so a write to number 311 or 400 used as a record number would show up as a longer file.
    PutMarked(31, 99);  // studio 2, slot 1
    PutMarked(310, 98);
    CurPlayer = 1;
    for (int n : {31, -1, 300, 311, 400}) {
        CurProject = ProjectRec();
        EXPECT_THROW(WriteProjectRec(n), RuntimeError) << n;
        EXPECT_THROW(ReadProjectRec(n), RuntimeError) << n;
        EXPECT_THROW(ReadProjectRecCopy(n), RuntimeError) << n;
    }
    EXPECT_THROW(ReadProjectRecCopy(305), RuntimeError) << "the copy reads slots only";
    // For studio 11, slot 1, the formula would give 10 * 30 + 1 = 301, the first scratch record,
    // so the studio has to be checked as well as the slot.
    CurPlayer = 11;
    EXPECT_THROW(WriteProjectRec(1), RuntimeError) << "no studio 11";
    EXPECT_THROW(ReadProjectRec(1), RuntimeError) << "no studio 11";
    EXPECT_EQ(RecordOnDisk(31).ProjectIdx, 99);
    EXPECT_EQ(RecordOnDisk(310).ProjectIdx, 98);
    EXPECT_EQ(FileLength(CurGame.ProjectFileNo), 310LL * kProjectRecLen);
}

// Fault: a saved game whose project names another slot (31-300, past the studio's own) was
// written back under that index by the next caller, which ended the game.
TEST_F(ProjectFile, AProjectReadFromASlotIsThatSlotsWhateverItsStoredIndex) {
    // stored index, index after the read
    struct Case {
        // Stored index 9 is a valid slot of the same studio, so no range check would catch it, yet
        // writing back under it would overwrite record 39. Zero is kept as it is and isn't turned
        // into the slot number.
        int stored, read;
    } cases[] = {{150, 4}, {31, 4}, {-3, 4}, {9, 4}, {4, 4}, {0, 0}};
    CurPlayer = 2;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PutMarked(34, c.stored);  // studio 2, slot 4
        PutMarked(39, 77);        // studio 2, slot 9
        ReadProjectRec(4);
        EXPECT_EQ(CurProject.ProjectIdx, c.read);
        // An index of 0 can't be written back: WriteProjectRec(0) takes the record-zero path and
        // only shows a message.
        if (c.read == 0) continue;
        WriteProjectRec(CurProject.ProjectIdx);
        EXPECT_EQ(RecordOnDisk(34).ProjectIdx, 4);
        EXPECT_EQ(RecordOnDisk(39).ProjectIdx, 77) << "slot 9 untouched";
    }
}

TEST_F(ProjectFile, RecordZeroOutsideAGuardedOperationOnlySaysSo) {
    PutMarked(1, 5);
    CurProject.ProjectIdx = 17;
    // A message is announced before the call that shows it, once per message; the counts below
    // then prove that the copy read adds none.
    test::ExpectMessage();
    ReadProjectRec(0);
    test::ExpectMessage();
    WriteProjectRec(0);
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    EXPECT_EQ(test::ShownMessages()[0].text, "RecNum = ZERO in ReadProject");
    // Searching from position 0 with rfind makes this a prefix check: the fixed line and a blank
    // line must open the text, and whatever follows is left open.
    EXPECT_EQ(test::ShownMessages()[1].text.rfind("RecNum = ZERO in WriteProject\r\n\r\n", 0), 0u);
    EXPECT_EQ(CurProject.ProjectIdx, 17) << "the buffer is untouched";
    EXPECT_EQ(RecordOnDisk(1).ProjectIdx, 5) << "the file is untouched";
    ReadProjectRecCopy(0);  // silently nothing
    EXPECT_EQ(test::ShownMessages().size(), 2u);
}

// With an ErrorGuard alive, the same call shows two messages in a fixed order: first the error
// report naming the routine, then the plain text. No exception leaves ReadProjectRec, so play
// continues after the call.
TEST_F(ProjectFile, RecordZeroInAGuardedOperationShowsTheReportAndPlayGoesOn) {
    ErrorGuard guard("Rank The Talent");
    test::ExpectMessage();  // the report
    test::ExpectMessage();  // the message
    ReadProjectRec(0);
    ASSERT_EQ(test::ShownMessages().size(), 2u);
    const std::string& report = test::ShownMessages()[0].text;
    EXPECT_NE(report.find("Error in Routine: Read Project"), std::string::npos) << report;
    EXPECT_NE(report.find("Record 0 In Read/Write Project"), std::string::npos) << report;
    EXPECT_EQ(test::ShownMessages()[1].text, "RecNum = ZERO in ReadProject");
    EXPECT_NE(report.find("| Is it? | False"), std::string::npos) << report;
    // The report is built from the current state at each call, so changing ProductionDeal turns
    // the answer from False to True in the next report.
    CurProject.ProductionDeal = true;
    EXPECT_NE(BuildErrorReport().find("| Is it? | True"), std::string::npos);
}

TEST_F(ProjectFile, ReadingWithNoStudioOrAClosedFile) {
    PutMarked(1, 3);
    // Studio 0 means no game is being played: the read returns without a message and keeps the
    // buffer, unlike the closed file below, which is reported.
    CurPlayer = 0;
    CurProject.ProjectIdx = 9;
    ReadProjectRec(1);
    EXPECT_EQ(CurProject.ProjectIdx, 9) << "no current studio: nothing";
    CurPlayer = 1;
    CloseFile(CurGame.ProjectFileNo);
    // Closing the number doesn't clear this flag, so the test sets both to get a consistent closed
    // state.
    CurGame.ProjectFileOpen = false;
    WorkText = "kept";
    test::ExpectMessage();
    test::ExpectMessage();
    ReadProjectRec(1);
    ReadProjectRecCopy(1);
    EXPECT_EQ(test::ShownMessages()[0].text, "Project File Is Not Open");
    EXPECT_EQ(test::ShownMessages()[1].text, "Project File Is Not Open");
    EXPECT_EQ(CurProject.ProjectIdx, 9);
    OpenProjectFile();
    ReadProjectRecCopy(1);
    EXPECT_EQ(ProjectCopy.ProjectIdx, 3);
    EXPECT_EQ(WorkText, "") << "the copy read empties WorkText";
}

// Roles 1 to 10 that are active may hold only kind 1 or 2 on disk; other kinds become 1, as with
// role 1 (3 to 1) and role 10 (7 to 1). The inactive role 4 and the roles 11 and 12 keep their
// kinds.
TEST_F(ProjectFile, ActiveCastRolesAreStoredAsActorsOrActresses) {
    // role, active, stored talent kind, kind on disk
    struct Case {
        int role;
        bool active;
        int kind, expected;
    } cases[] = {{1, true, 3, 1},  {2, true, 2, 2},  {4, false, 3, 3},
                 {10, true, 7, 1}, {11, true, 3, 3}, {12, true, 4, 4}};
    for (const auto& c : cases) {
        CurProject.RoleActive[c.role] = c.active;
        CurProject.RoleTalentKind[c.role] = c.kind;
    }
    WriteProjectRec(2);
    const ProjectRec disk = RecordOnDisk(2);
    for (const auto& c : cases) EXPECT_EQ(disk.RoleTalentKind[c.role], c.expected) << c.role;
}

// The limit is a minimum and not a single status: 131 loads nothing, while 132 and 200 do. A
// scratch project at 132 loads nothing either, so reading one leaves the credits buffers alone.
TEST_F(ProjectFile, OpeningCreditsAreLoadedFromStatus132InSlotsOnly) {
    // status, slot or scratch number, credits buffers re-created
    struct Case {
        int status, n;
        bool loaded;
    } cases[] = {{131, 1, false}, {132, 1, true}, {200, 2, true}, {132, 301, false}};
    for (const auto& c : cases) {
        ProjectRec p;
        p.Status = c.status;
        // Studio 1 is current, so its slot number is also the record number and the project can be
        // put straight into the file.
        PutRecord(CurGame.ProjectFileNo, c.n, p);
        // The state is reset in every pass; otherwise RandomizeImages set by an earlier case would
        // make a later one look loaded.
        ResetOpeningCreditsState();
        ReadProjectRec(c.n);
        EXPECT_EQ(CreditsDesign.RandomizeImages.isSet(), c.loaded) << c.status << "/" << c.n;
    }
}

// The design is looked up by id and not by slot: the project sits in slot 4, its design in record
// 2, and RecNo keeps that place. Status 140 lies above the limit for loading credits.
TEST_F(ProjectFile, CreditsDesignIsFoundByTheProjectId) {
    CurGame.SlotName = "SG004";  // the design files stay in the working folder
    CreditsRec a, b;
    a.ProjectId = Money(111);
    b.ProjectId = Money(222);
    const int no = FreeFile();
    OpenRandomFile(no, "\\SavedGames\\SG000\\oc1.dat", sizeof(CreditsRec));
    PutRecord(no, 1, a);
    PutRecord(no, 2, b);
    CloseFile(no);
    ProjectRec p;
    p.Status = 140;
    p.ProjectId = Money(222);
    PutRecord(CurGame.ProjectFileNo, 4, p);
    ReadProjectRec(4);
    EXPECT_EQ(CreditsDesign.ProjectId, Money(222));
    EXPECT_EQ(CreditsDesign.RecNo, 2);
}

// Regression: a read that failed left a zero-filled buffer that the next write put over
// the valid record.
TEST_F(ProjectFile, AFailedReadIsNeverWrittenBack) {
    PutMarked(3, 3);
    const int no = CurGame.ProjectFileNo;
    // ProjectFileOpen stays true, so the read gets past the "Project File Is Not Open" check and
    // fails in the file access itself.
    CloseFile(no);  // the number still says open, but the read fails
    EXPECT_THROW(ReadProjectRec(3), RuntimeError);
    // Reopening under the same number makes the file usable again, so the throw from the write
    // below comes from the buffer's failed read and not from the file.
    OpenRandomFile(no, "\\SavedGames\\SG000\\qvr_proj.dat", kProjectRecLen);
    EXPECT_THROW(WriteProjectRec(3), RuntimeError);
    EXPECT_EQ(RecordOnDisk(3).ProjectIdx, 3);
    ReadProjectRec(3);
    EXPECT_NO_THROW(WriteProjectRec(3)) << "a good read makes the buffer writable again";
}

// The id check holds the ids in memory: after every kind of write it answers as a read of
// every record would.
TEST_F(ProjectFile, TheIdCheckFollowsEveryRecordWritten) {
    // The buffer is rebuilt for every write so nothing carries over from the step before. Scratch
    // projects get index 0, as their numbers lie outside the slots.
    auto write = [](int player, int n, long long id) {
        CurPlayer = player;
        CurProject = ProjectRec();
        CurProject.ProjectIdx = n <= kProjectSlots ? n : 0;
        CurProject.ProjectId = Money(id);
        WriteProjectRec(n);
    };
    // The steps build on one another and must run in this order; the lists give the ids after a
    // step, not the ids it adds. The second step, for example, must also forget 111, because 222
    // took over its record.
    const struct {
        const char* what;
        std::function<void()> step;
        std::vector<long long> held, notHeld;
    } steps[] = {
        {"a slot of a new file", [&] { write(1, 5, 111); }, {111}, {222}},
        {"the slot written again", [&] { write(1, 5, 222); }, {222}, {111}},
        {"a slot past the known records", [&] { write(2, 3, 333); }, {222, 333}, {111}},
        {"a scratch record", [&] { write(1, 302, 444); }, {222, 333, 444}, {}},
        {"a slot emptied", [&] { write(2, 3, 0); }, {222, 444}, {333}},
        {"a record written straight into the file, then the file opened anew",
         [&] {
             // PutRecord doesn't pass through the project file's own write, so the ids in memory
             // can't learn of 555 from it. Closing and opening the file makes them follow the file
             // again.
             ProjectRec p;
             p.ProjectId = Money(555);
             PutRecord(CurGame.ProjectFileNo, 9, p);
             CloseFile(CurGame.ProjectFileNo);
             CurGame.ProjectFileOpen = false;
             OpenProjectFile();
         },
         {222, 444, 555},
         {333}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.step();
        for (long long id : s.held) EXPECT_TRUE(ProjectFileHoldsId(Money(id))) << id;
        for (long long id : s.notHeld) EXPECT_FALSE(ProjectFileHoldsId(Money(id))) << id;
    }
}

TEST_F(ProjectFile, ANewFileHolds310EmptyRecords) {
    test::OpenTestGameDict({{305, "Untitled"},
                            {306, "No storyline yet."},
                            {396, "Unnamed"},
                            {1486, "Creating project file"}});
    // A marked record is put in beforehand, so the loop below also proves that creating the file
    // replaces old contents.
    PutMarked(5, 5);
    CreateProjectFile();
    // The size is 310 records of 12,215 bytes each, which ties both the record count and the
    // record length to a fixed number.
    EXPECT_EQ(test::FileSize("SavedGames/SG000/qvr_proj.dat"), 3786650);
    EXPECT_EQ(ProgForm.LabelCaption, "Creating project file");
    EXPECT_EQ(ProgForm.FrameWidth, 310);
    EXPECT_EQ(ProgForm.BarWidth, 311);
    // The ASSERT forms stop at the first bad record instead of repeating one fault 310 times.
    // Values drawn at random are checked against their range, such as 1 to 100 for RandomFactor,
    // since no exact value can be expected.
    for (int rec = 1; rec <= kProjectFileRecords; ++rec) {
        const ProjectRec p = RecordOnDisk(rec);
        ASSERT_EQ(p.ProjectIdx, 0) << rec;
        ASSERT_EQ(p.sqAnchor, -1) << rec;
        ASSERT_GE(p.StoryNumbers[1], 501) << rec;
        ASSERT_GE(p.StoryNumbers[2], 501) << rec;
        ASSERT_TRUE(p.OnLocation.isSet()) << rec;
        ASSERT_EQ(p.ProjectId, Money()) << rec;
        ASSERT_EQ(p.Title.trimmed(), "") << rec;
        ASSERT_EQ(p.SubGenre, 9) << rec;
        ASSERT_GE(p.RandomFactor, 1) << rec;
        ASSERT_LE(p.RandomFactor, 100) << rec;
        ASSERT_EQ(p.EditRunningTime[0], 100) << rec;
        ASSERT_EQ(p.EditMark, -1) << rec;
        ASSERT_GE(p.SoundtrackItems[10], 1) << rec;
        ASSERT_LE(p.SoundtrackItems[10], 60) << rec;
    }
    CurGame.ProjectFileOpen = false;
    // A fresh form starts with BarWidth 0, so a value still at 0 proves that the second call
    // returned before it touched the progress display.
    ProgForm = ProgressForm();
    CreateProjectFile();
    EXPECT_EQ(ProgForm.BarWidth, 0) << "a closed file: nothing";
}

}  // namespace
}  // namespace velmora
