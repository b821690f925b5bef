// Applying a pop-up choice: the value of the chosen entry (PopUpValue) goes into the field that
// belongs to the pop-up kind (PopUpKind), in the record the current screen decides, and the
// screen that owns the field is redrawn.
#pragma once

namespace velmora {

// Applies PopUpValue by PopUpKind; kinds without a field only redraw their owner. Nothing is
// applied on the production-schedule page (screen 117).
void ApplyPopUpChoice();

}  // namespace velmora
