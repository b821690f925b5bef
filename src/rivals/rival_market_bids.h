// A computer studio trades distribution rights: it bids on the other studios' open requests
// and accepts the best bids on its own films.
#pragma once

#include <optional>

#include "base/money.h"
#include "core/project_record.h"

namespace velmora {

// CurPlayer's bids on the other studios' open bid requests; CurPlayer is the bidder again
// afterwards. Guarded ("AI Market Bid Requests").
void PlaceAIMarketBids();
// CurPlayer's acceptance of the best bid of at least 80 % of the asking price on each of its
// films' open requests. Guarded ("AI Market Bid Received").
void AcceptAIMarketBids();

// The bidding rules, each tested on its own.
enum class BidMarket { Domestic = 1, Foreign = 2 };
// A cast role 1-4 is filled by a talent whose rank is below 20.
bool FilmHasStar(const ProjectRec& film);
// The genres that draw bids in the domestic market without a star.
bool IsFavouredGenre(int genre);
// Genres 14 and 56: the full asking price at home, never a bid abroad.
bool IsHomeMarketGenre(int genre);
// What one look at a film decides: the bid (0: none) and whether the bidder leaves the
// owner's other films alone this month.
struct BidDecision {
    Money bid;
    bool stopOwner = false;
};
// The decision for a film whose asking price is within its budget, with the d100 already
// drawn; a percent is drawn (Roll1To60) only where a bid is made by percent.
BidDecision DecideBid(BidMarket market, int genre, bool star, Money asking, int d100);
// The asking price x percent / 100, in whole dollars; the percent is at most 100.
Money BidAtPercent(Money asking, int percent);
// The best bid: the highest entry above 0, a tie to the lower studio; 0 when there is none.
int BestBidder(const Array1<Money, 10>& bids);
// The best bid takes the rights from 80 % of the asking price on, counted in whole dollars; a
// request asking 0 or less is never settled.
bool BidAccepted(Money best, Money asking);

}  // namespace velmora
