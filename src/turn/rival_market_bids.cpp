// A computer studio's market bids.
#include "turn/rival_market_bids.h"

namespace velmora {

void PlaceAIMarketBids() {}
void AcceptAIMarketBids() {}

}  // namespace velmora
