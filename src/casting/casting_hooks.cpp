// The casting code's hook-table entries.
#include "casting/casting_hooks.h"

#include "casting/agent_picture.h"
#include "casting/auditions.h"
#include "casting/casting_clicks.h"
#include "casting/casting_screen.h"
#include "casting/discover.h"
#include "casting/talent_picture.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "deals/deal_hooks.h"
#include "deals/pool_clicks.h"
#include "gfx/main_window_boxes.h"
#include "negotiation/negotiation_screen.h"
#include "schedules/production_schedule.h"

namespace velmora {

// Points the casting entries of the hook table at functions and small lambdas over this module's
// globals, then runs the installers of the screens and deals that go with them. The lambdas read
// ProjectPanelUp, PicFile and TalList when they are called, so a caller gets the state of that
// moment.
void InstallCastingHooks() {
    Hooks.LoadTalentPicture = LoadTalentPicture;
    Hooks.ProjectPanelUp = [] { return ProjectPanelUp == -1; };
    Hooks.ClearProjectPanelUp = [] { ProjectPanelUp = 0; };
    Hooks.LoadAgentPicture = LoadAgentPicture;
    Hooks.PicFile = [] { return PicFile; };
    Hooks.SetTalListEnabled = [](bool enabled) { TalList.Enabled = enabled; };
    Hooks.AuditionResult = [](int role) -> int {
        if (role < 1 || role > 12) return 0;
        // The search comes before the read, as in the audition line of the talent sheet; a role
        // outside 1-12 has already answered 0.
        FindTalentAuditionResult();
        return AuditionResults[CurPlayer].CurrentResults[role];
    };
    InstallCastingScreenHooks();
    InstallCastingClickHooks();
    InstallNegotiationScreenHooks();
    InstallDiscoverHooks();
    InstallProductionScheduleHooks();
    InstallTalentPoolHooks();
    InstallDealHooks();
}

}  // namespace velmora
