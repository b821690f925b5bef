// The casting code's hook-table entries.
#include "talent/casting_hooks.h"

#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "gfx/main_window_boxes.h"
#include "talent/agent_picture.h"
#include "talent/auditions.h"
#include "talent/casting_clicks.h"
#include "talent/casting_screen.h"
#include "talent/deal_hooks.h"
#include "talent/discover.h"
#include "talent/negotiation_screen.h"
#include "talent/pool_clicks.h"
#include "talent/production_schedule.h"
#include "talent/talent_picture.h"

namespace velmora {

// Fills the shared Hooks table so that other code can reach the casting code without including it.
// Functions with a matching signature go in directly, while global state is wrapped in small
// lambdas that read or set it at call time, so callers see current values. AuditionResult answers
// 0 for a role outside 1-12, and otherwise runs FindTalentAuditionResult before it indexes
// CurrentResults. The calls at the end let the neighbouring screens add their own entries to the
// same table.
void InstallCastingHooks() {
    Hooks.LoadTalentPicture = LoadTalentPicture;
    Hooks.ProjectPanelUp = [] { return ProjectPanelUp == -1; };
    Hooks.ClearProjectPanelUp = [] { ProjectPanelUp = 0; };
    Hooks.LoadAgentPicture = LoadAgentPicture;
    Hooks.PicFile = [] { return PicFile; };
    Hooks.SetTalListEnabled = [](bool enabled) { TalList.Enabled = enabled; };
    Hooks.AuditionResult = [](int role) -> int {
        if (role < 1 || role > 12) return 0;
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
