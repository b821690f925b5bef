// The art gallery's table of 100 works (Art.dat of a saved game), shared by all studios of
// a game.
#pragma once

#include <cstddef>
#include <string>

#include "base/fields.h"
#include "base/money.h"

namespace velmora {

constexpr int kArtWorks = 100;

// The gallery: one array per column, element n = work n (1-100).
struct ArtGalleryRec {
    Array1<Money, kArtWorks> StartPrice;           // 0: the work's price at a new game
    Array1<FixedText<40>, kArtWorks> Title;        // 800
    Array1<FixedText<50>, kArtWorks> PictureFile;  // 4800: only work 100 names one
    Array1<Int32, kArtWorks> Owner;                // 9800: 0 = the gallery, else a studio 1-10
    Array1<Money, kArtWorks> PurchasePaid;         // 10200: what the owner paid
    Array1<Money, kArtWorks> Price;                // 11000: current asking and sale price
    Array1<Money, kArtWorks> Offer;                // 11800: the offer panel's amount
    Array1<Money, kArtWorks> MinimumOffer;         // 12600: 1.5 x Price at the last offer
    Array1<Flag, kArtWorks> NoBuyer;               // 13400: -1 = no buyer this year
};
constexpr int kArtGalleryRecLen = 13600;
static_assert(sizeof(ArtGalleryRec) == kArtGalleryRecLen && alignof(ArtGalleryRec) == 1);
#define VELMORA_AT(field, offset) static_assert(offsetof(ArtGalleryRec, field) == (offset), #field)
VELMORA_AT(StartPrice, 0);
VELMORA_AT(Title, 800);
VELMORA_AT(PictureFile, 4800);
VELMORA_AT(Owner, 9800);
VELMORA_AT(PurchasePaid, 10200);
VELMORA_AT(Price, 11000);
VELMORA_AT(Offer, 11800);
VELMORA_AT(MinimumOffer, 12600);
VELMORA_AT(NoBuyer, 13400);
#undef VELMORA_AT

// The gallery of the running game.
extern ArtGalleryRec WealthTable;

// Returns the gallery to its start state (test support).
void ResetArtGalleryState();

// The work a gallery selection names: ScratchInt, or work 1 when it names none (0 or out of
// range).
int SelectedArtWork();

// What the action item does with a work for CurPlayer: buy it from the gallery, sell it back,
// or make its owner an offer.
enum class ArtDeal { Purchase, Sale, Offer };
ArtDeal ArtDealFor(int work);
// Why the action item takes no click, or "" when it does: "No Buyer" in a year without a
// buyer; "Not Enough Cash" when the owner's personal cash is below the price of a work he does
// not own.
std::string ArtActionRefusal(int work);

// CurPlayer buys the work from the gallery at its price (ledger 8), owns it, and the trade
// paper tells. Only a work the gallery owns, with a buyer this year, is bought.
bool BuyArtFromGallery(int work);
// CurPlayer sells his work back to the gallery at its current price (ledger 9), and the trade
// paper tells. Only a work CurPlayer owns, with a buyer this year, is sold.
bool SellArtToGallery(int work);
// Work ScratchInt's MinimumOffer becomes 1.5 x its price; accepted is -1 when its Offer is at
// least 1.5 x that (2.25 x the price), else 0.
void CheckArtOffer(int& accepted);
// CurPlayer takes the work from another studio for its Offer: the buyer pays it (ledger 8)
// and the former owner receives it as an art sale (ledger 9); one work moves between their
// counts. No trade-paper item.
bool TakeArtOnOffer(int work);

// The picture of a work in \PicGallery\: work 100 first by its own PictureFile, then "Art"
// with the work's three-digit number, ".jpg" before ".bmp". The whole path, or "" when none is
// there.
std::string ArtPicturePath(int work);

}  // namespace velmora
