// The role panel of the casting screen: the twelve roles with their costs, and under them the
// requirements of the cast role being cast or the project facts a director or producer weighs.
#pragma once

namespace velmora {

// Fills items 63-95 and the layout of columns 6 and 7 for CurProject, CurRole and CurScreen.
// openRole: the screen still counts a role as open (the Auto-Cast item is usable). Stores the
// trimmed names of the cast roles' talent and the current role's trimmed text back into
// CurProject.
void DrawRolePanel(bool openRole);

}  // namespace velmora
