// Revenue posting.
#include "release/revenue_posting.h"

#include <array>
#include <cstdint>

#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "finance/ledger.h"
#include "records/film_revenue_totals.h"
#include "release/marketing_costs.h"

namespace velmora {

namespace {

namespace R = RevenueAccount;

// Accounts of revenue elements 3-8 (Cable TV, Broadcast TV, DVD, Pay-Per-View, M & L, Sound
// Track), at home and abroad.
constexpr std::array<int, 6> kDomesticAncillary = {
    R::CableTv, R::BroadcastTv, R::Dvd, R::PayPerView, R::MerchandiseAndLicensing, R::SoundTrack};
constexpr std::array<int, 6> kForeignAncillary = {R::ForeignCableTv,
                                                  R::ForeignBroadcastTv,
                                                  R::ForeignDvd,
                                                  R::ForeignPayPerView,
                                                  R::ForeignMerchandiseAndLicensing,
                                                  R::ForeignSoundTrack};

// Element e (0-10) of a revenue block, which the record numbers from 1.
Money& Element(Array1<Money, 11>& block, int e) {
    return block[e + 1];
}

// Adds x to the account's cell of year y and to its running total.
void PostRevenue(int studio, int account, int y, Money x) {
    LedgerAccount& a = Players[studio].RevenueLedger[account];
    a.Years[y] += x;
    a.Total += x;
}

// A partner's part: its cash, its rentals line, the total of that side and its total revenue,
// so that the partner's statement adds up as the producing studio's does; then its net result.
void PayPartner(int partner, int account, int sideTotal, int y, Money x) {
    Players[partner].StudioCash += x;
    if (StudioCashRecorder) StudioCashRecorder(partner, x);
    PostRevenue(partner, account, y, x);
    PostRevenue(partner, sideTotal, y, x);
    PostRevenue(partner, R::Total, y, x);
    const KeepCurPlayer asPartner(partner);
    UpdateYearNetTotals(y);
}

}  // namespace

Money HalfOfAmount(Money amount) {
    const std::int64_t raw = amount.raw();
    std::int64_t whole = raw / Money::kScale;
    const std::int64_t rest = raw % Money::kScale;
    const std::int64_t half = Money::kScale / 2;
    const std::int64_t step = raw < 0 ? -1 : 1;
    const std::int64_t restAbs = rest < 0 ? -rest : rest;
    if (restAbs > half || (restAbs == half && whole % 2 != 0)) whole += step;
    return Money(whole / 2);
}

void UpdateRevenueFields() try {
    ErrorGuard guard("Update Revenue Fields");
    ProjectRec& p = CurProject;
    auto& dom = p.RevenueA;
    auto& fgn = p.RevenueB;
    const int studio = CurPlayer;
    const int y = CurGame.YearsPlayed + 1;
    const Money none;

    // The foreign split: regional partners hold markets, or one studio bought the foreign side.
    ErrCallLine = 1;
    if (p.RevenueAmountA > none) {
        const float percent = static_cast<float>(p.RevenueStep.get()) / 100.0f;
        Element(fgn, 9) = Element(fgn, 0) * static_cast<double>(percent);
        Element(fgn, 10) = HalfOfAmount(Element(fgn, 9));
        Element(fgn, 1) = HalfOfAmount(Element(fgn, 0)) - Element(fgn, 10);
    } else if (p.ForeignPartnerAmount > none) {
        Element(fgn, 1) = none;
        Element(fgn, 9) = Element(fgn, 0);
        Element(fgn, 10) = HalfOfAmount(Element(fgn, 0));
    }

    // Domestic: the partner takes the rentals and the studio counts the partner's fee, as its
    // "Partner" line got it at the sale. The producing studio's own rentals reach its cash with
    // the rest of the film's revenue, in the premiere's film-revenue posting, so they are only
    // booked here.
    ErrCallLine = 2;
    Money domesticTotal;
    if (p.DomesticPartnerAmount > none) {
        PayPartner(p.DomesticPartner, R::Rental, R::TotalDomestic, y, Element(dom, 1));
        domesticTotal = TruncateMoney(p.DomesticPartnerAmount);
    } else {
        PostRevenue(studio, R::Rental, y, Element(dom, 1));
        domesticTotal = Element(dom, 1);
    }
    for (std::size_t k = 0; k < kDomesticAncillary.size(); ++k) {
        const Money x = Element(dom, static_cast<int>(k) + 3);
        PostRevenue(studio, kDomesticAncillary[k], y, x);
        domesticTotal += x;
    }
    PostRevenue(studio, R::TotalDomestic, y, domesticTotal);

    // Foreign: a foreign partner is paid its share and the studio counts the partner's fee, as
    // on the domestic side (the partner's share is no revenue of the studio's); otherwise the
    // studio books its rentals and the partners' revenue without cash. The territories sold to
    // regional partners count with the foreign total as their offers reached the "Partner" line.
    ErrCallLine = 3;
    Money foreignTotal = SoldTerritoriesTotal(p);
    if (p.ForeignPartnerAmount > none) {
        PayPartner(p.ForeignPartner, R::ForeignRental, R::TotalForeign, y, Element(fgn, 10));
        foreignTotal += TruncateMoney(p.ForeignPartnerAmount);
    } else {
        PostRevenue(studio, R::ForeignRental, y, Element(fgn, 1));
        PostRevenue(studio, R::ForeignPartner, y, Element(fgn, 2));
        foreignTotal += Element(fgn, 1) + Element(fgn, 2);
    }
    for (std::size_t k = 0; k < kForeignAncillary.size(); ++k) {
        const Money x = Element(fgn, static_cast<int>(k) + 3);
        PostRevenue(studio, kForeignAncillary[k], y, x);
        foreignTotal += x;
    }
    PostRevenue(studio, R::TotalForeign, y, foreignTotal);
} catch (...) {
    GuardedProcedureFailed();
}

}  // namespace velmora
