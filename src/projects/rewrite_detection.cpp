// Rewrite detection and the revert of the development sheet's changes.
#include "projects/rewrite_detection.h"

#include "core/hooks.h"
#include "core/project_file.h"
#include "projects/development_sheet.h"
#include "projects/project_status.h"
#include "ui/project_list_state.h"

namespace velmora {

namespace {

// Compares the working project with its copy, records differences by element number and moves the
// project into or out of the rewrite status. Detection passes its comparisons through a small
// struct that writes straight into CurProject, and only then decides on the status. When a project
// awaiting a rewrite no longer differs, it hands over to the revert, which restores the whole
// copy. Both functions work on the globals CurProject and CurProjectCopy, so the copy must hold
// the wanted baseline beforehand.
constexpr int kVoiceOverGenre = 10;

// One element of the comparison: equal clears it, a change flags it, stores the new value
// and marks a rewrite.
struct Comparison {
    ProjectRec& now;
    bool rewrite = false;

    // A change to 0 stores 0 in AttrDraft3, which the later scan for positive values cannot see;
    // the rewrite member carries it, so 3 to 0 still counts.
    void Element(int e, int before, int after) {
        if (before == after) {
            now.AttrChangeA[e] = 0;
            now.AttrDraft3[e] = 0;
            return;
        }
        now.AttrChangeA[e] = -1;
        now.AttrDraft3[e] = after;
        rewrite = true;
    }
};

bool IsNarratorSwap(int before, int after) {
    return (before == 6 && after == 7) || (before == 7 && after == 6);
}

}  // namespace

void DetectProjectChanges() {
    ProjectRec& p = CurProject;
    const ProjectRec& c = CurProjectCopy;
    for (int e = 1; e <= kStoryAttributes; ++e) p.AttrChangeA[e] = 0;
    for (int r = 1; r <= kCastRoles; ++r) {
        const int e = 10 * r + 10;
        const bool same = p.RoleKind[r] == c.RoleKind[r];
        p.AttrChangeA[e] = same ? 0 : -1;
        p.AttrDraft3[e] = same ? 0 : int(p.RoleKind[r]);
    }

    Comparison cmp{p};
    // The position decides the element: the first row is element 1, so reordering rows would shift
    // the flags.
    const int story[10][2] = {
        {c.StoryType, p.StoryType},   {c.Genre, p.Genre},
        {c.SubGenre, p.SubGenre},     {c.Era, p.Era},
        {c.StoryCode4, p.StoryCode4}, {c.TargetAudience, p.TargetAudience},
        {c.TargetAudience2, p.TargetAudience2}, {c.Setting, p.Setting},
        {c.StoryCode3, p.StoryCode3}, {c.Locale, p.Locale},
    };
    for (int e = 1; e <= 10; ++e) cmp.Element(e, story[e - 1][0], story[e - 1][1]);
    // StoryLevels 3 to 7 land on elements 11 to 15, and level 2 on 19.
    for (int i = 3; i <= 7; ++i) cmp.Element(8 + i, c.StoryLevels[i], p.StoryLevels[i]);
    cmp.Element(17, c.StoryLevelsC[2], p.StoryLevelsC[2]);
    cmp.Element(18, c.StoryLevelsC[3], p.StoryLevelsC[3]);
    cmp.Element(19, c.StoryLevels[2], p.StoryLevels[2]);
    for (int r = 1; r <= kCastRoles; ++r) {
        const int e = 10 * r + 10;
        // Clears what the first role loop marked: a swap from 6 to 7 left 7 in AttrDraft3, which
        // the final scan would count as a rewrite.
        if (IsNarratorSwap(c.RoleKind[r], p.RoleKind[r])) {
            p.AttrChangeA[e] = 0;
            p.AttrDraft3[e] = 0;
        } else {
            cmp.Element(e, c.RoleKind[r], p.RoleKind[r]);
        }
        cmp.Element(e + 2, c.RoleDesc2[r], p.RoleDesc2[r]);
        cmp.Element(e + 3, c.RoleTalentKind[r], p.RoleTalentKind[r]);
        cmp.Element(e + 4, c.RoleAge[r], p.RoleAge[r]);
        // The role genre counts only when the role becomes a voice-over role.
        const int g0 = c.RoleDesc5[r], g1 = p.RoleDesc5[r];
        // Going from 4 to 12 counts, while 4 to 6 or 12 to 4 raises no flag.
        if (g0 == g1) {
            p.AttrChangeA[e + 5] = 0;
            p.AttrDraft3[e + 5] = 0;
        } else if (g0 < kVoiceOverGenre && g1 >= kVoiceOverGenre) {
            cmp.Element(e + 5, g0, g1);
        }
        cmp.Element(e + 6, c.RoleDesc6[r], p.RoleDesc6[r]);
        cmp.Element(e + 7, c.RoleDesc7[r], p.RoleDesc7[r]);
        cmp.Element(e + 8, c.RoleDesc8[r], p.RoleDesc8[r]);
        cmp.Element(e + 9, c.RoleDesc12[r], p.RoleDesc12[r]);
    }
    cmp.Element(120, c.StudioShare1, p.StudioShare1);
    cmp.Element(121, c.StudioShare2, p.StudioShare2);
    cmp.Element(122, c.StoryCode7, p.StoryCode7);
    cmp.Element(124, c.EditStoryEnding[0], p.EditStoryEnding[0]);

    bool rewrite = cmp.rewrite;
    for (int e = 1; e <= kStoryAttributes; ++e)
        if (p.AttrDraft3[e] > 0) rewrite = true;

    // While changes remain in RewriteRequired neither branch runs, so the refreshed flags stay in
    // memory without a write here.
    if (p.Status != ProjectStatus::RewriteRequired && p.Status != ProjectStatus::Writing &&
        rewrite) {
        p.Status = ProjectStatus::RewriteRequired;
        WriteProjectRec(p.ProjectIdx);
        DevSheetChanged = -1;
        ComputeProjectStatus();
        Run(Hooks.RefreshProjectList);
    } else if (p.Status == ProjectStatus::RewriteRequired && !rewrite) {
        RevertProjectChanges();
        WriteProjectRec(CurProject.ProjectIdx);
    }
}

void RevertProjectChanges() {
    DevSheetChanged = 0;
    const int slot = CurProject.ProjectIdx;
    CurProject = CurProjectCopy;
    // The assignment above also overwrote ProjectIdx, so the saved slot is put back before the
    // record is written.
    CurProject.ProjectIdx = slot;
    CurProject.Status = 0;
    ComputeProjectStatus();
    WriteProjectRec(slot);
    // Taken after the status is recomputed, so the new baseline carries that status too.
    CurProjectCopy = CurProject;
    Run(Hooks.RefreshProjectList);
    DrawDevelopmentSheet();
}

}  // namespace velmora
