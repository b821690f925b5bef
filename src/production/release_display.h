// The release display of a project (tab 7 of the project sheets, tab 6 of the film vault): the
// booked date, the film's running time, rating and edit with its test scores, the opening
// credits and music of a cinema release, the DVD formats and extras with their costs, the
// further disc formats and the film's cost lines with the grand total.
#pragma once

namespace velmora {

// Installs the page's entries in the routers and the pop-up owners' running-time text.
void InstallReleaseDisplayHooks();

}  // namespace velmora
