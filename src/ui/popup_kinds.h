// The catalogue of pop-up kinds: for each kind 1-91 the step that adds its entries (texts and
// values from the dictionaries, the converters and the records) and makes its panel settings.
#pragma once

namespace velmora {

// Installs the step of every kind with SetPopUpKindStep and ApplyPopUpChoice as the pop-up
// host's choice hook; the owner hooks start empty.
void InstallPopUpKinds();

}  // namespace velmora
