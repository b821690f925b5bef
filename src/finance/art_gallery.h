// The art gallery's table of 100 works (Art.dat of a saved game), shared by all studios of
// a game.
#pragma once

#include <cstddef>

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

}  // namespace velmora
