// The film vault's display-only pages of a released film's sheets.
#pragma once

namespace velmora {

// Makes the items of vault page CurPage display-only: every item outside the page's own set
// (page 2: 34-44, the role tabs; page 3: 92; page 4: 2-13, 72-74 and 85-94; pages 5 and 6:
// none; any other page: every item) keeps its button picture in the locked look when it has a
// button column above 0, and loses its button otherwise. On page 4 items 101-104 are hidden.
void LockSubPageItems();
// The offer sheets' read-only look (bidding offers, pitch meetings, agent packages): every
// item in the locked look, every button above the star rows taken away.
void LockOfferSheetItems();

}  // namespace velmora
