// Connects the marketing screen and its rules to the routers and the pop-up choices.
#pragma once

namespace velmora {

// Installs the marketing entries of the routers and the pop-up owners (after InstallPopUpKinds,
// which empties them): the screen's redraw and click handler, the screen ceiling the
// screen-count chooser offers, the redraw after a choice, the trade-paper item of a
// distribution deal, and the advertising budgets as the start amounts of their fields.
void InstallMarketingHooks();

}  // namespace velmora
