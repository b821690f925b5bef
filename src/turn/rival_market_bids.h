// A computer studio trades distribution rights: it bids on the other studios' open requests
// and accepts the best bids on its own films.
#pragma once

namespace velmora {

// CurPlayer's bids on the other studios' open bid requests. Does nothing yet.
void PlaceAIMarketBids();
// CurPlayer's acceptance of the bids on its own films. Does nothing yet.
void AcceptAIMarketBids();

}  // namespace velmora
