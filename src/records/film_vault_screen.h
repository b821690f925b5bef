// The film vault screen: the released films as rows of the sorted source list, chosen by
// studio and year, and an opened film's pages behind ten tabs.
#pragma once

#include "core/project_record.h"

namespace velmora {

struct HookTable;

// Whether the vault screen lists a film for the current player, its studio switch and the
// year filter in ActionCode.
bool VaultFilmListed(const ProjectRec& film);

// Builds the screen (entry 17 of the menu bar).
void OpenVaultScreen();
// Rebuilds the list and the strip from the player's settings and the year filter; an empty
// list gets one row saying why.
void DrawVaultScreen();
// Opens vault film n below the list, on its revenue breakdown. A film that cannot be read
// leaves CurProject and the tabs as they were; n 0 (the row of an empty list) opens nothing.
void OpenVaultFilmBreakdown(int n);

// The vault screen's slots of the routers and pop-up owners.
void FillVaultSlots(HookTable& h);

}  // namespace velmora
