// The project file: opening, creating, and reading and writing records by slot.
#include "core/project_file.h"

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <string>
#include <vector>

#include "base/runtime_error.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/project_ids.h"
#include "core/progress_state.h"
#include "core/registers.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

ProjectRec CurProject;
ProjectRec ProjectCopy;
ProjectRec OtherProject;
bool VaultFilmShown = false;
int CurSlot = 0;
int CurRole = 0;

namespace {

// True while CurProject holds what is left of a failed read: such a buffer is zeros, and
// writing it would wipe a valid record.
bool gCurProjectReadFailed = false;

constexpr int kStatusPreProduction = 132;  // status codes from here on have a credits design

// The ids of records 1 to the file's length in whole records, as read or last written, while
// gIdsKnown holds for the file open under gIdsFileNo.
std::vector<Money> gIds;
bool gIdsKnown = false;
int gIdsFileNo = 0;

// Reads the id of every record of the open file: only the leading part of each record, up to
// and including its ProjectId.
void ReadProjectIds(int no) {
    constexpr std::size_t kIdEnd = offsetof(ProjectRec, ProjectId) + sizeof(Money);
    char head[kIdEnd];
    const long long count = RecordCount(no);
    gIds.assign(static_cast<std::size_t>(count), Money());
    for (long long r = 1; r <= count; ++r) {
        GetRecord(no, r, head, kIdEnd);
        std::memcpy(&gIds[static_cast<std::size_t>(r - 1)], head + offsetof(ProjectRec, ProjectId),
                    sizeof(Money));
    }
    gIdsKnown = true;
    gIdsFileNo = no;
}

bool IsScratchRecord(int n) {
    return n > kProjectSlotRecords && n <= kProjectFileRecords;
}

// The record of slot n of CurPlayer; a slot or player outside the numbering is a run-time
// error, never another studio's record.
int SlotRecord(int n, const char* operation) {
    if (n < 1 || n > kProjectSlots || CurPlayer < 1 || CurPlayer > 10)
        RaiseError(ErrBadRecordNumber, std::string(operation) + ": project slot " +
                                           std::to_string(n) + " of studio " +
                                           std::to_string(CurPlayer) + " does not exist.");
    return CurPlayer * kProjectSlots + n - kProjectSlots;
}

// Reads record rec into the buffer, zero-filled first; a failed read leaves the buffer
// marked so that it is never written back.
void ReadInto(int rec, ProjectRec& buffer, bool markCurrent) {
    try {
        // The read zero-fills the whole buffer before it reads, so a record set up afresh is
        // needed only when the read fails.
        GetRecord(CurGame.ProjectFileNo, rec, buffer);
    } catch (...) {
        buffer = ProjectRec();
        if (markCurrent) gCurProjectReadFailed = true;
        throw;
    }
    if (markCurrent) gCurProjectReadFailed = false;
}

}  // namespace

bool ProjectFileHoldsId(const Money& id) {
    const int no = CurGame.ProjectFileNo;
    if (!gIdsKnown || gIdsFileNo != no) ReadProjectIds(no);
    return std::find(gIds.begin(), gIds.end(), id) != gIds.end();
}

void PutProjectRecord(int rec, const ProjectRec& project) {
    try {
        PutRecord(CurGame.ProjectFileNo, rec, project);
    } catch (...) {
        ForgetProjectIds();  // a record the write stopped in is read again
        throw;
    }
    if (!gIdsKnown) return;
    // A record written past the known ones makes the file longer: the ids are read again.
    if (rec < 1 || rec > static_cast<int>(gIds.size())) {
        ForgetProjectIds();
        return;
    }
    gIds[static_cast<std::size_t>(rec - 1)] = project.ProjectId;
}

void ForgetProjectIds() {
    gIds.clear();
    gIdsKnown = false;
    gIdsFileNo = 0;
}

void OpenProjectFile() {
    if (CurGame.ProjectFileOpen.isSet()) return;
    ForgetProjectIds();
    CurProject = ProjectRec();
    gCurProjectReadFailed = false;
    std::string path = DataPath + "\\savedgames\\" + "SG000" + "\\qvr_proj.dat";
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kProjectRecLen);
    // A file that holds anything holds all 310 records (a new game's is filled at once).
    if (FileLength(no) > 0) DeclareRecordCount(no, kProjectFileRecords);
    CurGame.ProjectFileNo = no;
    CurGame.ProjectFileOpen = true;
}

void CreateProjectFile() {
    if (!CurGame.ProjectFileOpen.isSet()) return;
    ProgForm.FrameWidth = kProjectFileRecords;
    ProgForm.BarWidth = 0;
    ProgForm.LabelCaption = GetDictText(1486);  // progress label: creating the project file
    ProgForm.Refresh();
    DoEvents();
    Sleep(2000);
    for (int k = 1; k <= kProjectFileRecords; ++k) {
        CurProject = ProjectRec();
        gCurProjectReadFailed = false;
        Hooks.InitNewProjectRecord();
        Hooks.ClearProjectRecord();
        for (auto& number : CurProject.StoryNumbers)
            if (number <= 500) number = 501;
        PutProjectRecord(k, CurProject);
        ProgForm.BarWidth += 1;
        ProgForm.Refresh();
        DoEvents();
    }
    ProgForm.BarWidth += 1;
    ProgForm.Refresh();
    DeclareRecordCount(CurGame.ProjectFileNo, kProjectFileRecords);
}

void WriteProjectRec(int n) {
    if (VaultFilmShown) return;
    if (n == 0) {
        ReportProjectRecordZero(
            "Write Project", std::string("RecNum = ZERO in WriteProject\r\n\r\nPlease report this "
                                         "fault to ") +
                                 WhereToAsk + ".");
        return;
    }
    if (gCurProjectReadFailed)
        RaiseError(ErrBadRecordNumber,
                   "Write Project: the project was not read, so it is not written back.");
    for (int r = 1; r <= kCastRoles; ++r)
        if (CurProject.RoleActive[r] == Flag::True && CurProject.RoleTalentKind[r] > 2)
            CurProject.RoleTalentKind[r] = 1;
    GameChangedSinceSave = true;
    if (IsScratchRecord(n)) {
        PutProjectRecord(n, CurProject);
        return;
    }
    const int rec = SlotRecord(n, "Write Project");
    CurSlot = n;
    PutProjectRecord(rec, CurProject);
}

void ReadProjectRec(int n) {
    if (CurPlayer == 0) return;
    if (!CurGame.ProjectFileOpen.isSet()) {
        MsgBox("Project File Is Not Open", MbOkOnly);
        return;
    }
    if (n == 0) {
        ReportProjectRecordZero("Read Project", "RecNum = ZERO in ReadProject");
        return;
    }
    if (IsScratchRecord(n)) {
        ReadInto(n, CurProject, true);
        return;
    }
    const int rec = SlotRecord(n, "Read Project");
    ReadInto(rec, CurProject, true);
    // The project of slot n is stored back under its own index. An index naming another slot
    // (a damaged saved game) would send it over another project, or past the studio's 30
    // slots: the slot it was read from is its own.
    if (CurProject.ProjectIdx != 0 && CurProject.ProjectIdx != n) CurProject.ProjectIdx = n;
    if (CurProject.Status >= kStatusPreProduction) {
        Hooks.LoadOpeningCredits();
    }
}

void ReadProjectRecCopy(int n) {
    if (!CurGame.ProjectFileOpen.isSet()) {
        MsgBox("Project File Is Not Open", MbOkOnly);
        return;
    }
    if (n == 0) return;
    const int rec = SlotRecord(n, "Read Project Copy");
    ReadInto(rec, ProjectCopy, false);
    WorkText.clear();
}

void MarkCurProjectFresh() {
    gCurProjectReadFailed = false;
}

int GetProjectRecNum() {
    return CurPlayer * kProjectSlots + CurSlot - kProjectSlots;
}

void ResetProjectFileState() {
    CurProject = ProjectRec();
    ProjectCopy = ProjectRec();
    OtherProject = ProjectRec();
    CurSlot = 0;
    CurRole = 0;
    gCurProjectReadFailed = false;
    VaultFilmShown = false;
    // The fatal-error report names the current project's production-deal flag.
    ReportProductionDealFlag = [] { return CurProject.ProductionDeal.isSet(); };
}

}  // namespace velmora
