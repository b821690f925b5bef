// The project list's and the read-only pages' entries of the routers and the pop-up owners.
#include "production/project_page_hooks.h"

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "production/cost_to_date_page.h"
#include "production/offer_meetings.h"
#include "production/project_bids.h"
#include "production/project_list.h"
#include "production/project_sheet_checks.h"
#include "production/project_summary.h"
#include "production/sequel_page.h"
#include "production/talent_list_headers.h"
#include "production/turnaround.h"
#include "production/writer_page.h"
#include "ui/screen_modes.h"

namespace velmora {

// Connects the project list, cost-to-date, summary and sequel pages to the shared Hooks table and
// adds two steps to its owner-step handler. Most entries are plain assignments that replace what
// was there, while RunOwnerStep is wrapped so that earlier steps keep working. The writer page is
// installed before that wrapping, and the offer, bid and turnaround installers run last, with
// these entries already in place.
void InstallProjectPageHooks() {
    InstallWriterPageHooks();
    // previous takes the handler as it stands before the assignment; a step not named here goes on
    // to it with its arguments unchanged.
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::SetProjectListView) {
            // Outside the player table nothing is stored, and the step still ends here without
            // reaching previous. The new position is b; a is not used.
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
