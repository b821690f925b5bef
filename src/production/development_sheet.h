// The development sheet of CurProject. This least form draws only the sources screen's view of
// a source (the story's facts, the budget line and the resale-price field); the project
// screen's sheet grows here.
#pragma once

namespace velmora {

// On the sources screen: builds the sheet's items for the source in CurProject and CurSource,
// lets the source sheet adapt them and draws them on mb(0). Other screens: nothing yet.
void OpenDevelopmentSheet();
// A click on the sheet; on the sources screen the resale-price field, then the price label.
void DevelopmentSheetClick();
// Fills the sheet's slots of the routers and the resale-price amount source.
void InstallDevelopmentSheetHooks();

}  // namespace velmora
