// The table of news types.
#include "events/news_types.h"

#include <algorithm>
#include <iterator>

#include "events/news_file.h"

namespace velmora {

namespace {

using enum NewsPage;

// clang-format off
constexpr NewsTypeInfo kNewsTypes[] = {
    // type, prominence, finance flag, page, writer
    {1,   1,  false, Ordinary,  "WriteNewsGameStart"},              // a new game starts
    {10,  1,  false, Ordinary,  "WriteNewsHomeSold"},               // the owner's home is sold
    {11,  1,  false, Ordinary,  "WriteNewsHomeBought"},             // the owner buys a home
    {12,  1,  false, Ordinary,  "WriteNewsAircraftDeal"},           // an aircraft is bought
    {13,  1,  false, Ordinary,  "WriteNewsAircraftDeal"},           // an aircraft is sold
    {14,  1,  false, Ordinary,  "WriteNewsArtSold"},                // a work of art is sold
    {15,  1,  false, Ordinary,  "WriteNewsArtBought"},              // a work of art is bought
    {16,  1,  false, Ordinary,  "WriteNewsShipDeal"},               // a ship is bought
    {17,  1,  false, Ordinary,  "WriteNewsShipDeal"},               // a ship is sold
    {50,  1,  false, Ordinary,  "WriteNewsBuysTurnaroundProject"},  // a studio takes on a project
    {51,  1,  false, Ordinary,  ""},                                // sequels created
    {52,  1,  false, Ordinary,  "WriteNewsTurnaroundBought"},       // a turnaround project bought
    {53,  1,  false, Ordinary,  "WriteNewsSequelsShooting"},        // two sequels or a trilogy
    {54,  1,  false, Ordinary,  "WriteNewsCastInPlace"},            // a film's budget
    {55,  1,  false, Ordinary,  "WriteNewsReleaseDateSet"},         // a release date is set
    {56,  1,  false, Ordinary,  "WriteNewsReleaseDateCleared"},     // a release date is withdrawn
    {57,  1,  false, Ordinary,  "WriteNewsWriterReplaced"},         // a writer is put on a project
    {58,  1,  false, Ordinary,  "WriteNewsTalentDeal"},             // a talent signs for a role
    {59,  1,  false, Ordinary,  "WriteNewsProductionStarted"},      // shooting starts
    {60,  1,  false, Ordinary,  "WriteNewsFilmingWrapped"},         // shooting ends
    {61,  1,  false, Ordinary,  "WriteNewsPostProductionDone"},     // post-production ends
    {62,  1,  false, Ordinary,  "WriteNewsScriptFinished"},         // a screenplay is finished
    {63,  1,  false, Ordinary,  ""},                                // a production deal
    {64,  4,  true,  Ordinary,  ""},                                // the owner's salary raised
    {65,  4,  true,  Ordinary,  ""},                                // the owner's salary lowered
    {66,  4,  true,  Ordinary,  ""},                                // the bonus percent raised
    {67,  4,  true,  Ordinary,  ""},                                // the bonus percent lowered
    {68,  4,  true,  Ordinary,  ""},                                // studio cash to the owner
    {69,  4,  true,  Ordinary,  "WriteNewsTransferToStudio"},       // owner money to the studio
    {70,  4,  true,  Ordinary,  ""},                                // the studio is mortgaged
    {71,  4,  true,  Ordinary,  ""},                                // the whole loan repaid
    {72,  4,  true,  Ordinary,  ""},                                // part of the loan repaid
    {73,  1,  true,  Ordinary,  ""},                                // the owner's personal debt
    {74,  1,  false, Ordinary,  ""},                                // a talent is fired
    {75,  1,  false, Ordinary,  ""},                                // a schedule withdrawal
    {76,  76, false, Ordinary,  ""},                                // a deal holder hired
    {77,  77, false, Ordinary,  ""},                                // breach of contract
    {78,  78, false, Ordinary,  ""},                                // a talent walks off
    {79,  1,  false, Ordinary,  ""},                                // game over, a studio wins
    {80,  1,  false, Ordinary,  "WriteNewsMarketBid"},              // a market deal
    {81,  4,  true,  Ordinary,  ""},                                // a further debt stage
    {82,  4,  true,  Ordinary,  ""},                                // ruin or bankruptcy
    {83,  6,  false, BoxOffice, ""},                                // a premiere's box office
    {84,  5,  false, TopTen,    ""},                                // top-ten entries
    {85,  7,  false, Awards,    ""},                                // the year's awards
    {86,  1,  false, Cast,      "WriteNewsCastInPlace"},            // a film's cast
    {87,  1,  false, Ordinary,  ""},                                // game over, nobody wins
    {88,  1,  false, Ordinary,  "WriteNewsPitchDeal"},              // a pitch deal
    {89,  1,  false, Sensation, ""},                                // the sensation page
    {90,  1,  false, Ordinary,  "WriteNewsPackageDeal"},            // a package deal
    {91,  1,  false, Ordinary,  ""},                                // a project's new title
    {250, 2,  false, Ordinary,  ""},                                // an obituary
    {251, 3,  false, Ordinary,  ""},                                // a talent retires or dies
};
// clang-format on

constexpr bool InTypeOrder() {
    for (std::size_t i = 1; i < std::size(kNewsTypes); ++i)
        if (kNewsTypes[i - 1].Type >= kNewsTypes[i].Type) return false;
    return true;
}
static_assert(InTypeOrder(), "news types are listed once each, in type order");

}  // namespace

const NewsTypeInfo* FindNewsType(int type) {
    const auto* it = std::lower_bound(std::begin(kNewsTypes), std::end(kNewsTypes), type,
                                      [](const NewsTypeInfo& e, int t) { return e.Type < t; });
    return it != std::end(kNewsTypes) && it->Type == type ? it : nullptr;
}

void SetNewsType(int type) {
    CurNews.NewsType = type;
    if (const NewsTypeInfo* info = FindNewsType(type)) {
        CurNews.Prominence = info->Prominence;
        CurNews.FinanceFlag = info->FinanceFlag;
    }
}

}  // namespace velmora
