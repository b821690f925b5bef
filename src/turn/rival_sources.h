// A computer studio buys a story source from the month's market and makes it a film.
#pragma once

namespace velmora {

// One purchase for CurPlayer, run by the studio's monthly turn while it holds fewer than 28
// projects, with no screen shown. Does nothing yet: the computer studios do not buy sources.
void AIBuySource();

}  // namespace velmora
