// The marketing entries of the routers and the pop-up owners.
#include "production/marketing_hooks.h"

#include "production/marketing_costs.h"
#include "ui/popup_owner_redraws.h"

namespace velmora {

void InstallMarketingHooks() {
    PopUpOwners.CalcMaxScreenCount = CalcMaxScreenCount;
}

}  // namespace velmora
