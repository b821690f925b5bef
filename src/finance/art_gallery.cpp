// The art gallery's table and its deals: buying from the gallery, selling back, offers to
// another owner, and where a work's picture is found.
#include "finance/art_gallery.h"

#include <cstdio>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/registers.h"
#include "events/news_owner_writers.h"
#include "finance/ledger.h"
#include "platform/paths.h"

namespace velmora {

// The table behind the deals and the picture search below. A caller selects a work through
// ScratchInt, ArtDealFor sorts it by its Owner, and the deal functions repeat that test before
// they post money and change the owner. Element n is work n, so a work number must lie within 1 to
// 100.
ArtGalleryRec WealthTable;

void ResetArtGalleryState() {
    WealthTable = {};
}

namespace {

constexpr double kMinimumOfferFactor = 1.5;

bool HasBuyer(int work) {
    return WealthTable.NoBuyer[work] != Flag::True;
}

// The name found in the gallery folder, as a whole path, or "".
std::string FoundInGallery(std::string name) {
    // The variable goes in as the directory to search and is read back as the result.
    std::string folder = DataPath + "\\PicGallery";
    FileExistsInFolder(name, folder);
    return folder;
}

}  // namespace

// ScratchInt 100 gives 100, while 0 and 101 both give work 1, so the result can index the table.
int SelectedArtWork() {
    return ScratchInt >= 1 && ScratchInt <= kArtWorks ? ScratchInt : 1;
}

ArtDeal ArtDealFor(int work) {
    const int owner = WealthTable.Owner[work];
    if (owner == 0) return ArtDeal::Purchase;
    return owner == CurPlayer ? ArtDeal::Sale : ArtDeal::Offer;
}

// A missing buyer outranks missing cash. The cash test leaves out a work CurPlayer owns, since a
// sale brings money in. FillAction compares the cash text word for word, so both places must
// change together.
std::string ArtActionRefusal(int work) {
    if (!HasBuyer(work)) return "No Buyer";
    if (ArtDealFor(work) != ArtDeal::Sale &&
        Players[CurPlayer].PersonalCash < WealthTable.Price[work])
        return "Not Enough Cash";
    return {};
}

bool BuyArtFromGallery(int work) {
    if (ArtDealFor(work) != ArtDeal::Purchase || !HasBuyer(work)) return false;
    Money price = WealthTable.Price[work];
    PostLedgerEntry(Ledger::ArtPurchase, price);
    WealthTable.PurchasePaid[work] = price;
    WealthTable.Owner[work] = CurPlayer;
    Players[CurPlayer].ArtworksOwned += Money(1);
    // The news writer takes the price as its argument; the work is put in ScratchInt before the
    // call.
    ScratchInt = work;
    WriteNewsArtBought(price);
    return true;
}

bool SellArtToGallery(int work) {
    if (ArtDealFor(work) != ArtDeal::Sale || !HasBuyer(work)) return false;
    Money price = WealthTable.Price[work];
    PostLedgerEntry(Ledger::ArtSale, price);
    WealthTable.PurchasePaid[work] = Money();
    WealthTable.Owner[work] = 0;
    Players[CurPlayer].ArtworksOwned -= Money(1);
    ScratchInt = work;
    WriteNewsArtSold(price);
    return true;
}

// For a price of 2,000,000 the stored minimum is 3,000,000 and the threshold 4,500,000; an offer
// equal to the threshold is accepted.
void CheckArtOffer(int& accepted) {
    const int work = SelectedArtWork();
    WealthTable.MinimumOffer[work] = WealthTable.Price[work] * kMinimumOfferFactor;
    const Money threshold = WealthTable.MinimumOffer[work] * kMinimumOfferFactor;
    accepted = WealthTable.Offer[work] >= threshold ? Flag::True : Flag::False;
}

bool TakeArtOnOffer(int work) {
    if (ArtDealFor(work) != ArtDeal::Offer || !HasBuyer(work)) return false;
    // Both studios are noted before the Owner column changes, because the counts and the new owner
    // are set from these copies.
    const int buyer = CurPlayer;
    const int seller = WealthTable.Owner[work];
    Money paid = WealthTable.Offer[work];
    PostLedgerEntry(Ledger::ArtPurchase, paid);
    // The former owner is paid what the buyer gave: the money does not vanish.
    {
        const KeepCurPlayer asSeller(seller);
        Money received = paid;
        PostLedgerEntry(Ledger::ArtSale, received);
    }
    Players[seller].ArtworksOwned -= Money(1);
    Players[buyer].ArtworksOwned += Money(1);
    WealthTable.PurchasePaid[work] = paid;
    WealthTable.Owner[work] = buyer;
    return true;
}

std::string ArtPicturePath(int work) {
    if (work == kArtWorks) {
        const std::string own = FoundInGallery(TrimBlanks(WealthTable.PictureFile[work].str()));
        if (!own.empty()) return own;
    }
    // Work 7 gives the stem Art007, tried as Art007.jpg and then as Art007.bmp.
    char stem[16];
    std::snprintf(stem, sizeof stem, "Art%03d", work);
    for (const char* extension : {".jpg", ".bmp"}) {
        const std::string found = FoundInGallery(stem + std::string(extension));
        if (!found.empty()) return found;
    }
    return {};
}

}  // namespace velmora
