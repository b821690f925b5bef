// The monthly writing check.
#include "turn/writing_status.h"

#include <cstdint>
#include <string>

#include "agenda/agenda.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "events/news_project_writers.h"
#include "projects/project_status.h"
#include "setup/random_whole.h"
#include "sources/source_rating.h"

namespace velmora {

namespace {

// Once a month the current studio's project slots are loaded one by one into the shared record
// CurProject, and each running writing job is either handed in or counted one month further.
// CheckWritingStatus drives the loop and HandIn does the closing work. ScanSet borrows CurProject
// for the other members of a set and reloads the slot afterwards, so it must run before HandIn
// changes the record. The written values wait in AttrTarget until ApplyWriterChanges moves them
// into a draft, and WritingToBeDone keeps the job's kind until the last step that needs it.
constexpr const char* kCrLf = "\r\n";
constexpr int kWriters = 300;
constexpr int kFirstDraft = 1;
constexpr int kExceptionalArc = 85;
constexpr int kScriptAgendaKind = 4;

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

// A running job whose end month is the current one or already past.
bool JobDue(const ProjectRec& p, int month, int year) {
    if (p.WritingToBeDone == 0) return false;
    const int endYear = p.WritingToYear;
    // A job ending in month 12 of last year is due by its year alone; one ending in month 3 of
    // this year is due from month 3 on.
    return endYear < year || (endYear == year && p.WritingToMonth <= month);
}

// Scans the other members of CurProject's set (slot `slot`); CurProject holds the project
// again afterwards with its SequelScriptsFlag set. Returns the completion flag: whether the last
// member found in slot order is written.
bool ScanSet(int slot, int month, int year) {
    // The set's id and size are copied out first, because ReadProjectRec below replaces the
    // contents of CurProject.
    const Money setId = CurProject.SequelScheduleAmount;
    const int size = CurProject.SequelScheduleByte;
    bool complete = false;
    // Both counts start at 1 for the project being handed in, which the loop skips.
    int found = 1;
    int done = 1;
    for (int k = 1; k <= kProjectSlots && found != size; ++k) {
        if (k == slot) continue;
        ErrLoop2 = k;
        ReadProjectRec(k);
        ProjectRec& other = CurProject;
        if (other.SequelScheduleAmount != setId) continue;
        ++found;
        const bool finished = other.WritingToBeDone == 0 && IsSet(other.ScriptDone);
        // A member whose own job is due this month already counts as written, even if the monthly
        // loop reaches its slot only later. Its job fields stay untouched here, so it still gets
        // its own hand-in.
        if (finished || JobDue(other, month, year)) {
            ++done;
            other.Greenlight = false;
            other.Status = 30;
            other.SequelScriptsFlag = false;
            complete = true;
        } else {
            other.SequelScriptsFlag = true;
            complete = false;
        }
        WriteProjectRec(k);
    }
    // Rereading drops any unsaved change to this slot, so nothing may be edited in CurProject
    // before the scan. The flag is set after the reread for the same reason: with 2 of 3 scripts
    // done it becomes true.
    ReadProjectRec(slot);
    CurProject.SequelScriptsFlag = done != size;
    return complete;
}

// Holds the character arcs above 85 to the studio's allowance of exceptional values.
void HoldExceptionalArcs(int allowance) {
    PlayerRec& studio = Players[CurPlayer];
    for (int r = 1; r <= kCastRoles; ++r) {
        // Each role's arc sits ten elements after the last: role 1 at 26, role 2 at 36.
        Int16& arc = CurProject.AttrTarget[10 * r + 16];
        if (arc <= kExceptionalArc) continue;
        // WritingStatusValue counts the high arcs let through so far. While it is below the
        // allowance the arc stands and uses up one place; after that the arc is drawn anew.
        if (studio.WritingStatusValue < allowance) {
            studio.WritingStatusValue = ToByte(studio.WritingStatusValue + 1);
            continue;
        }
        int value = 22 + RandomWholeBelow(80);
        if (value < kExceptionalArc) value = 87;
        if (value > 100) value = 100;
        arc = static_cast<std::int16_t>(value);
    }
}

void PostScriptAgenda(bool firstDraft, bool complete) {
    const ProjectRec& p = CurProject;
    std::string text = GetDictText(firstDraft ? 1766 : 1767);
    text += std::string(kCrLf) + kCrLf + GetDictText(1768) + kCrLf + p.Title.trimmed() + DotMark;
    // Only a first draft names the kind of source it was written from.
    if (firstDraft) {
        std::string kind;
        SourceKindText(p.SourceKind, kind);
        text += std::string(kCrLf) + kCrLf + GetDictText(1769) + " " + kind + DotMark;
    }
    if (IsSet(p.ShootingTwoSequels)) {
        text += std::string(kCrLf) + kCrLf;
        text += complete ? "The other sequel screenplay is also complete. This project can move "
                           "forward to Production as all screenplays are now complete."
                         : "The other sequel screenplay is not yet complete. This project cannot "
                           "move into Production until all screenplays are complete.";
    }
    if (IsSet(p.ShootingTrilogy)) {
        text += std::string(kCrLf) + kCrLf;
        text += complete ? "The other trilogy screenplay(s) is also complete. This project can "
                           "move forward to Production as all screenplays are now complete."
                         : "The other trilogy screenplay(s) is not yet complete. This project "
                           "cannot move into Production until all screenplays are complete.";
    }
    WorkText = text;
    SetAgendaItem(kScriptAgendaKind);
}

// The screenplay of CurProject (slot `slot`) is handed in.
void HandIn(int slot, int month, int year, int allowance) {
    ErrCallLine = 3;
    bool complete = true;
    const bool set = IsSet(CurProject.ShootingTwoSequels) || IsSet(CurProject.ShootingTrilogy);
    // A project outside a set skips the scan and keeps complete at true, so it takes the finished
    // path at the end.
    if (set) complete = ScanSet(slot, month, year);
    ProjectRec& p = CurProject;

    ErrCallLine = 4;
    const int writer = p.WritingValue2;
    // The range test also guards the array index; a value outside 1-300 frees nobody.
    if (writer >= 1 && writer <= kWriters) WriterNames.Available[writer] = true;
    WriteNewsScriptFinished();

    ErrCallLine = 5;
    p.PrevWriterName = p.WriterName;
    // A credit already present is kept. Both copies of the name must be taken before WriterName is
    // blanked below.
    if (p.WritingCredit.trimmed().empty()) p.WritingCredit = p.WriterName;
    p.WritingToMonth = 0;
    p.WritingToYear = 0;
    p.WriterMonthlyFee = Money();
    p.WritingMonthsDone = 0;
    p.WritingMonths = 0;
    p.WritingFromMonth = 0;
    p.WritingFromYear = 0;
    p.ScriptDone = true;
    p.WriterName = "";

    ErrCallLine = 6;
    // The arcs must be limited before ApplyWriterChanges, which copies AttrTarget into the drafts
    // and then zeroes it.
    HoldExceptionalArcs(allowance);
    const bool firstDraft = p.WritingToBeDone == kFirstDraft;
    ApplyWriterChanges();

    ErrCallLine = 7;
    PostScriptAgenda(firstDraft, complete);

    ErrCallLine = 8;
    // ScratchCyE holds 1 only for the RateSource call and is put back to zero straight after.
    ScratchCyE = Money(1);
    RateSource();
    ScratchCyE = Money();
    p.ScriptRating = p.ScriptRatingCalc;

    ErrCallLine = 9;
    // Cleared this late because ApplyWriterChanges and the firstDraft test both read the job's
    // kind from it.
    p.WritingToBeDone = 0;
    p.WritingDoneMark = true;
    if (complete) {
        p.Greenlight = false;
        p.Status = 30;
        ComputeProjectStatus();
    } else {
        // Status 25 marks a waiting pair of sequels, 26 a waiting trilogy.
        p.Status = IsSet(p.ShootingTwoSequels) ? 25 : 26;
    }
}

}  // namespace

void ApplyWriterChanges() {
    ProjectRec& p = CurProject;
    // An attribute the writer left at 0 falls back to the source: target 0 with source 40 gives
    // 40, target 60 gives 60.
    if (p.WritingToBeDone == kFirstDraft) {
        for (int i = 1; i <= kStoryAttributes; ++i)
            p.AttrDraft1[i] = p.AttrTarget[i] > 0 ? p.AttrTarget[i] : p.AttrSource[i];
    }
    if (p.WriterValue >= 1) {
        for (int i = 1; i <= kStoryAttributes; ++i)
            if (p.AttrTarget[i] > 0) p.AttrDraft2[i] = p.AttrTarget[i];
    }
    // Clearing comes last since both branches above read AttrTarget; otherwise these values would
    // be applied again with the next job.
    for (int i = 1; i <= kStoryAttributes; ++i) {
        p.AttrDraft3[i] = 0;
        p.AttrTarget[i] = 0;
    }
}

void CheckWritingStatus() try {
    ErrorGuard guard("Check Writing Status");
    ErrPlayer = CurPlayer;
    const int allowance = 25 - CurGame.Difficulty;
    const int month = CurGame.GameMonth[1];
    const int year = CurGame.GameYear;
    for (int slot = 1; slot <= kProjectSlots; ++slot) {
        ErrCallLine = 1;
        ErrLoop1 = slot;
        ReadProjectRec(slot);
        // An empty slot is neither processed nor written back.
        if (CurProject.ProjectIdx == 0) continue;
        ErrCallLine = 2;
        if (JobDue(CurProject, month, year))
            HandIn(slot, month, year, allowance);
        else if (CurProject.WritingToBeDone > 0)
            CurProject.WritingMonthsDone = ToInt16(CurProject.WritingMonthsDone + 1);
        ErrCallLine = 10;
        // This relies on CurProject holding this slot again, which ScanSet ensures by its final
        // reread.
        WriteProjectRec(slot);
    }
} catch (...) {
    // An exception in one slot ends the loop, so the slots after it are not handled in this call.
    GuardedProcedureFailed();
}

}  // namespace velmora
