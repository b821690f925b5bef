// The project list's and the read-only pages' entries of the routers and the pop-up owners.
#include "projects/project_page_hooks.h"

#include "casting/talent_list_headers.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "projects/cost_to_date_page.h"
#include "projects/project_list.h"
#include "projects/project_sheet_checks.h"
#include "projects/project_summary.h"
#include "projects/sequel_page.h"
#include "projects/writer_page.h"
#include "release/project_bids.h"
#include "sources/offer_meetings.h"
#include "sources/turnaround.h"
#include "ui/screen_modes.h"

namespace velmora {

// Fills slots of the shared Hooks table with the project pages' functions, so that callers reach
// them through the table. RunOwnerStep is not simply replaced: the handler found there is kept and
// gets the steps this one does not take. Code that later assigns that slot without wrapping it
// cuts this handler off, so the order of the installers matters.
void InstallProjectPageHooks() {
    InstallWriterPageHooks();
    // `previous` is copied before the assignment takes effect, so the new handler calls the old
    // one and not itself.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::SetProjectListView) {
            // With CurPlayer outside 1 to Players.high() the view is dropped, yet the step counts
            // as handled and does not reach `previous`.
            if (CurPlayer >= 1 && CurPlayer <= Players.high())
                Players[CurPlayer].ListPositions[1] = b;
        } else if (step == OwnerStep::EditCustomLocationName) {
            EditCustomLocationName(a);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
    Hooks.RefreshProjectList = RefreshProjectList;
    Hooks.DrawProjectListRows = DrawProjectListRows;
    Hooks.SelectProjectInList = SelectProjectInList;
    Hooks.HighlightProjectCostToDate = HighlightProjectCostToDate;
    Hooks.ResetMainScreenSelection = ResetMainScreenSelection;
    Hooks.DrawCostToDatePage = DrawCostToDatePage;
    Hooks.CostToDateClick = CostToDateClick;
    Hooks.RefreshProjectSummary = RefreshProjectSummary;
    Hooks.DrawProjectSummary = DrawProjectSummary;
    Hooks.ProjectSummaryClick = ProjectSummaryClick;
    Hooks.DrawTalentListHeaders = DrawTalentListHeaders;
    Hooks.DrawSequelPage = DrawSequelPage;
    Hooks.SequelPageClick = SequelPageClick;
    InstallOfferMeetingHooks();
    InstallProjectBidHooks();
    InstallTurnaroundHooks();
}

}  // namespace velmora
