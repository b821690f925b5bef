// The catalogue of pop-up kinds: for each kind 1-91 the step that adds its entries (texts and
// values from the dictionaries, the converters and the records) and makes its panel settings.
#pragma once

namespace velmora {

// Installs the step of every kind with SetPopUpKindStep and ApplyPopUpChoice as the pop-up
// host's choice hook, and returns the owner hooks to their start values. ResetAllState calls
// it after the pop-up reset; the program calls it once at start-up.
void InstallPopUpKinds();

}  // namespace velmora
