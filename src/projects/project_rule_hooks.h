// Connects the project rules to the pop-up choices that ask for them.
#pragma once

namespace velmora {

// Installs the project rules' steps into the pop-up owners (after InstallPopUpKinds, which
// empties them): the status recomputation, the budget recalculation and freeing a stage.
void InstallProjectRuleHooks();

}  // namespace velmora
