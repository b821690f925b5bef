// The project rules' entries of the pop-up owners.
#include "projects/project_rule_hooks.h"

#include "core/hooks.h"
#include "projects/project_budget.h"
#include "projects/project_defaults.h"
#include "projects/project_status.h"

namespace velmora {

// Puts a handler for three project steps in front of whatever RunOwnerStep held; other steps go on
// to that earlier handler, or do nothing when there was none.
void InstallProjectRuleHooks() {
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::ComputeProjectStatus) {
            // Changes Status in CurProject only; the record is not written here.
            ComputeProjectStatus();
        } else if (step == OwnerStep::RecalcProjectBudget) {
            RecalcProjectBudget();
        } else if (step == OwnerStep::ClearStageEntry) {
            ClearStageEntry(a);
        } else if (previous) {
            previous(step, a, b, amount);
        }
    };
}

}  // namespace velmora
