// The release display of a project (tab 7 of the project sheets, tab 6 of the film vault): the
// booked date, the film's running time, rating and edit with its test scores, the opening
// credits and music of a cinema release, the DVD formats and extras with their costs, the
// further disc formats and the film's cost lines with the grand total.
#pragma once

namespace velmora {

// Recomputes CurProject's release and DVD costs, builds items 1-100, dims them by the DVD
// formats and the project's progress, makes them read-only in the film vault (17) and on the
// offer sheets (-700, 121, 123), draws them and, on screens 3 and 8, writes the project back
// (screen 3 also renews CurProjectCopy).
void DrawReleaseDisplay();
// A press on item CurItem of the page.
void ReleaseDisplayClick();

// Installs the page's entries in the routers and the pop-up owners' running-time text, and
// the entries of the test-screen page its Release Edit and Test Screen items open.
void InstallReleaseDisplayHooks();

}  // namespace velmora
