// Connects the marketing screen and its rules to the routers and the pop-up choices.
#pragma once

namespace velmora {

// Installs the marketing entries of the routers and the pop-up owners (after InstallPopUpKinds,
// which empties them): the screen ceiling the screen-count chooser offers.
void InstallMarketingHooks();

}  // namespace velmora
