// A computer studio's market bids.
#include "rivals/rival_market_bids.h"

#include <algorithm>
#include <array>

#include "agenda/agenda.h"
#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/talent_tables.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "gfx/sound.h"
#include "release/project_bids.h"
#include "release/release_bookings.h"
#include "setup/dice.h"
#include "ui/project_list_state.h"

namespace velmora {

namespace {

// Lets computer studios bid for the domestic and foreign markets of each other's films and settles
// the bids received. In PlaceAIMarketBids CurPlayer is the bidder, and its bids are stored in the
// film records of the other studios; in AcceptAIMarketBids CurPlayer is the owner, who sells a
// market to the highest bidder if the price is high enough. Both work on the shared CurProject, so
// a film must be read before it is changed and written back before the next one is read.
constexpr int kSlots = 30;
constexpr int kStudios = 10;
constexpr int kStarRoles = 4;
constexpr int kStarRank = 20;
constexpr int kPartnerAgenda = 434;
constexpr int kMostPercent = 100;

// Genres 14 and 56 are listed too, but DecideBid catches them earlier with a rule of their own.
constexpr std::array<int, 18> kFavouredGenres = {1,  2,  12, 14, 29, 35, 39, 42, 49,
                                                 56, 62, 65, 66, 67, 68, 69, 70, 72};
// The d100 draws that bid on a favoured genre.
constexpr std::array<int, 30> kFavouredDraws = {1,  7,  9,  13, 15, 18, 20, 22, 28, 30,
                                                34, 38, 40, 42, 47, 50, 56, 59, 61, 67,
                                                69, 73, 75, 77, 83, 85, 88, 93, 95, 98};

// A flag word holding -1.
bool IsTrue(const Flag& f) {
    return f == Flag::True;
}

template <std::size_t N>
bool Contains(const std::array<int, N>& list, int v) {
    return std::find(list.begin(), list.end(), v) != list.end();
}

// Genres 14 and 56 bid the full price at home on 10-20, 30-40, 50-60, 70-80 and 90-100.
bool FullPriceDraw(int d100) {
    // The remainder picks the upper half of each twenty and its closing number: 35 leaves 15 and
    // passes, 40 leaves 0 and passes, 45 leaves 5 and fails. In all 55 of the 100 draws pass.
    return d100 >= 10 && (d100 % 20 >= 10 || d100 % 20 == 0);
}

// One market's fields of a film.
struct MarketFields {
    // Pointers to members let bidding and settling be written once for both markets.
    Flag ProjectRec::*requestOpen;
    Flag ProjectRec::*bidPlaced;
    Money ProjectRec::*asking;
    // Indexed by the bidding studio, 1 to 10; zero means no bid.
    Array1<Money, 10> ProjectRec::*bids;
    Int16 ProjectRec::*partner;
    Money ProjectRec::*partnerPrice;
    Array1<Money, 11> ProjectRec::*revenue;
    // The game-wide table of open requests by owner and slot, which bidders scan without reading
    // film records.
    Array2<Flag, 10, 30> GameRec::*requests;
    std::int16_t category;
};

const MarketFields& Fields(BidMarket m) {
    // Filled by position. Several members share a type, so two swapped lines would still compile
    // and mix up, say, the asking price and the partner's price.
    static const MarketFields domestic{&ProjectRec::BidFlag1,
                                       &ProjectRec::BidFlag3,
                                       &ProjectRec::MarketBid1,
                                       &ProjectRec::BidAmount,
                                       &ProjectRec::DomesticPartner,
                                       &ProjectRec::DomesticPartnerAmount,
                                       &ProjectRec::RevenueA,
                                       &GameRec::ProjectBids,
                                       Ledger::DomesticPartnerPayment};
    static const MarketFields foreign{&ProjectRec::BidFlag2,
                                      &ProjectRec::BidFlag4,
                                      &ProjectRec::MarketBid2,
                                      &ProjectRec::BidAmount2,
                                      &ProjectRec::ForeignPartner,
                                      &ProjectRec::ForeignPartnerAmount,
                                      &ProjectRec::RevenueB,
                                      &GameRec::ProjectBids2,
                                      Ledger::ForeignPartnerPayment};
    return m == BidMarket::Foreign ? foreign : domestic;
}

// Writes CurProject back as the owner's film in its slot.
void WriteOwnersFilm(int owner, int slot) {
    // WriteProjectRec is given only the slot, so the owner has to stand in as the current player
    // while the bidder's turn runs.
    const KeepCurPlayer asOwner(owner);
    ErrAtPosition = 1;
    WriteProjectRec(slot);
}

// One look of the bidder at the film in slot N of the owner; returns whether the bidder
// leaves the owner's other films alone this month.
bool LookAtFilm(int bidder, int owner, int slot) {
    const GameRec& g = CurGame;
    const bool domestic = IsTrue(g.ProjectBids(owner, slot));
    const bool foreign = IsTrue(g.ProjectBids2(owner, slot));
    // With both requests open the bidder answers the domestic one.
    ActionCode = foreign && !domestic ? 2 : 1;
    const BidMarket market = static_cast<BidMarket>(ActionCode);
    const MarketFields& f = Fields(market);

    ErrCallLine = 3;
    OtherStudio = owner;
    TargetPlayer = owner;
    CurSlot = slot;
    BidSlot = slot;
    {
        const KeepCurPlayer asOwner(owner);
        CurProjectRecNo = GetProjectRecNum();
        ReadProjectRec(slot);
    }

    ErrCallLine = 4;
    ProjectRec& film = CurProject;
    (film.*f.bids)[bidder] = Money();
    film.*f.bidPlaced = false;
    // Stored before the decision, so the bidder's earlier bid is gone even if it now declines.
    WriteOwnersFilm(owner, slot);

    ErrCallLine = 5;
    ErrAtPosition = 2;
    const bool star = FilmHasStar(film);
    const Money asking = film.*f.asking;
    ErrValue1 = asking;
    ErrValue2 = film.ProductionBudget;
    // An asking price above the production budget ends the bidder's interest in this owner's
    // remaining films; an equal price still gets a decision.
    if (asking > film.ProductionBudget) return true;

    ErrCallLine = 6;
    const BidDecision d = DecideBid(market, film.Genre, star, asking, Roll1To100());
    if (d.bid > Money()) {
        ErrCallLine = 7;
        ErrValue3 = d.bid;
        (film.*f.bids)[bidder] = d.bid;
        film.*f.bidPlaced = true;
        WriteOwnersFilm(owner, slot);
    }
    return d.stopOwner;
}

// Settles one market of CurProject, the owner's film.
void SettleMarket(int owner, BidMarket market) {
    ProjectRec& film = CurProject;
    const MarketFields& f = Fields(market);
    // Goes on only with an open request, no partner yet and a bid placed, so a market already sold
    // is not sold again.
    if (!IsTrue(film.*f.requestOpen) || film.*f.partner >= 1 || !IsTrue(film.*f.bidPlaced)) return;
    const Money asking = TruncateMoney(film.*f.asking);
    const int buyer = BestBidder(film.*f.bids);
    OtherStudio = buyer;
    if (buyer == 0) return;
    Money price = (film.*f.bids)[buyer];
    ErrValue1 = price;
    ErrValue2 = asking;
    if (!BidAccepted(price, asking)) return;

    ErrCallLine = 3;
    film.*f.partnerPrice = price;
    film.*f.partner = ToInt16(buyer);
    (film.*f.revenue)[2] = price;
    PostLedgerEntry(f.category, price);
    ErrCallLine = 4;
    const int kind = static_cast<int>(market);
    WriteNewsMarketBid(kind, buyer, price);
    // The agenda item's studio, title, price and market go into shared registers, so they are
    // filled before SetAgendaItem.
    PicFile = TrimBlanks(Players[owner].StudioName.str());
    WorkText = TrimBlanks(film.Title.str());
    ScratchCyA = price;
    ScratchCyB = Money(kind);
    SetAgendaItem(kPartnerAgenda);
    ErrCallLine = 5;
    (CurGame.*f.requests)(owner, film.ProjectIdx) = false;
    film.*f.requestOpen = false;
    SetCalendarBookingStatus(buyer, film.ProjectIdx);
    ErrProcName = "AI Market Bid Received";
}

}  // namespace

bool FilmHasStar(const ProjectRec& film) {
    for (int role = 1; role <= kStarRoles; ++role) {
        // The range test keeps an empty or invalid role from indexing the rank table. Rank 19
        // counts as a star, rank 20 does not.
        const int id = film.RoleTalentId[role];
        if (id >= 1 && id <= kTalentIdCount && TalentMarks.Rank[id] < kStarRank) return true;
    }
    return false;
}

bool IsFavouredGenre(int genre) {
    return Contains(kFavouredGenres, genre);
}

bool IsHomeMarketGenre(int genre) {
    return genre == 14 || genre == 56;
}

Money BidAtPercent(Money asking, int percent) {
    // Capped at the full asking price, then cut to whole dollars: 55% of $10,000,001 bids
    // $5,500,000.
    return TruncateMoney(asking * (std::min(percent, kMostPercent) / 100.0));
}

BidDecision DecideBid(BidMarket market, int genre, bool star, Money asking, int d100) {
    const int starBonus = star ? 15 : 0;
    if (market == BidMarket::Foreign) {
        if (IsHomeMarketGenre(genre)) return {Money(), true};
        // The roll gives 51% to 110% before the cap, or 66% to 125% with a star. A roll of 35 bids
        // 85% without a star and the full price with one.
        return {BidAtPercent(asking, Roll1To60() + 50 + starBonus), true};
    }
    if (IsHomeMarketGenre(genre))
        return {FullPriceDraw(d100) ? TruncateMoney(asking) : Money(), false};
    if (IsFavouredGenre(genre)) {
        // Thirty draws in a hundred bid. A miss leaves the owner's other films open to the bidder,
        // while a bid closes them for this run.
        if (!Contains(kFavouredDraws, d100)) return {Money(), false};
        return {BidAtPercent(asking, Roll1To60() + 50 + starBonus), true};
    }
    // Other genres need a star. Without one the bidder also skips the rest of this owner's films.
    if (!star) return {Money(), true};
    return {BidAtPercent(asking, Roll1To60() + 60), false};
}

// Only a strictly higher bid replaces the best, so equal bids from studios 3 and 7 go to studio 3.
// Returns 0 when no bid is above zero.
int BestBidder(const Array1<Money, 10>& bids) {
    int best = 0;
    for (int s = 1; s <= kStudios; ++s)
        if (bids[s] > (best == 0 ? Money() : bids[best])) best = s;
    return best;
}

bool BidAccepted(Money best, Money asking) {
    const Money whole = TruncateMoney(asking);
    // Without this test an asking price of zero would accept a bid of zero.
    if (!(whole > Money())) return false;
    // Accepts from 80% of the asking price: for $10,000,000 a bid of $8,000,000 passes and
    // $7,999,999 does not.
    return TruncateMoney(best) * 100.0 >= whole * 80.0;
}

void PlaceAIMarketBids() try {
    ErrorGuard guard("AI Market Bid Requests");
    const int bidder = CurPlayer;
    const GameRec& g = CurGame;
    for (int owner = 1; owner <= g.NumStudios; ++owner) {
        ErrLoop1 = owner;
        if (owner == bidder) continue;
        for (int slot = 1; slot <= kSlots; ++slot) {
            ErrLoop2 = slot;
            ErrCallLine = 2;
            if (!IsTrue(g.ProjectBids(owner, slot)) && !IsTrue(g.ProjectBids2(owner, slot)))
                continue;
            // Leaves only this owner's slots; the outer loop goes on with the next studio.
            if (LookAtFilm(bidder, owner, slot)) break;
        }
    }
} catch (...) {
    GuardedProcedureFailed();
}

void AcceptAIMarketBids() try {
    ErrorGuard guard("AI Market Bid Received");
    const int owner = CurPlayer;
    for (int slot = 1; slot <= kSlots; ++slot) {
        ErrLoop1 = slot;
        ErrCallLine = 1;
        ReadProjectRec(slot);
        ErrCallLine = 2;
        ErrLoop4 = 1;
        SettleMarket(owner, BidMarket::Domestic);
        ErrLoop4 = 2;
        SettleMarket(owner, BidMarket::Foreign);
        ErrCallLine = 6;
        // SettleMarket changes the film only in CurProject, so this write keeps the sale. One
        // write covers both markets, which may both be sold in the same pass.
        WriteProjectRec(slot);
    }
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
