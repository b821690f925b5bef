// The department heads' defaults of a studio: the scratch project whose sheets set what the
// heads choose for new projects.
#pragma once

namespace velmora {

// Opens the department heads' defaults (menu-bar entry 8): CurPlayer's scratch project (record
// 300 + CurPlayer) becomes CurProject and CurSlot, the dimmed office and the project tabs are
// shown, and tab 4 opens the production sheet on screen 8.
void StartDeptHeadOptions();

}  // namespace velmora
