// The finance entries of the pop-up owners and the routers.
#include "finance/finance_hooks.h"

#include "core/hooks.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/bank.h"
#include "finance/house_design.h"
#include "finance/ledger.h"
#include "finance/personal_wealth.h"
#include "finance/wealth_pages.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"

namespace velmora {

namespace {

// Keys under which the two amount functions are registered below; they must differ, so that each
// keeps its own source.
constexpr int kArtOfferAmountSource = 5;
constexpr int kHouseAmountSource = 6;

}  // namespace

// The step handler found at the time of the call is captured and wrapped, so a handler assigned to
// RunOwnerStep later replaces this whole chain.
void InstallFinanceHooks() {
    Hooks.RunOwnerStep = [previous = Hooks.RunOwnerStep](OwnerStep step, int a, int b,
                                                         Money amount) {
        if (step == OwnerStep::PostLedgerEntry) {
            // PostLedgerEntry cuts its argument to whole units; here that is the lambda's own
            // copy, so 12.5 posts as 12 and the caller's amount stays 12.5.
            PostLedgerEntry(a, amount);
        } else if (step == OwnerStep::DrawBankScreen) {
            DrawBankScreen();
        } else if (step == OwnerStep::SetHouseStyle) {
            // Only the grade changes; the record's computed prices keep their old values here.
            HouseDesign.Location = ToInt16(b);
        } else if (step == OwnerStep::SetHouseDesign) {
            HouseDesign.Decor = ToInt16(b);
        } else if (step == OwnerStep::DrawHouseScreen) {
            DrawHouseScreen();
        } else if (previous) {
            // Without an earlier handler, an unknown step does nothing.
            previous(step, a, b, amount);
        }
    };
    Hooks.WriteBonusNews = WriteNewsOwnerBonus;
    Hooks.OpenBankScreen = OpenBankScreen;
    Hooks.BankScreenClick = BankScreenClick;
    Hooks.OpenFreewayMap = OpenFreewayMap;
    Hooks.SetNewHouseDefaults = SetNewHouseDefaults;
    Hooks.DrawHouseScreen = DrawHouseScreen;
    Hooks.DrawShipScreen = DrawShipScreen;
    Hooks.DrawAircraftScreen = DrawAircraftScreen;
    Hooks.HouseScreenAction = HouseScreenAction;
    Hooks.BuyOrSellShip = BuyOrSellShip;
    Hooks.BuyOrSellAircraft = BuyOrSellAircraft;
    Hooks.DrawArtGallery = DrawArtGallery;
    Hooks.ArtGalleryAction = ArtGalleryAction;
    // Evaluated at each request, so it follows the current selection.
    SetAmountSource(kArtOfferAmountSource, [] { return WealthTable.Offer[SelectedArtWork()]; });
    SetAmountSource(kHouseAmountSource, [] { return HouseItemValue(CurItem, EditAmount); });
}

// Also clears the ledger's recorders, so set those afterwards; the installed hooks stay.
void ResetFinanceState() {
    ResetLedgerState();
    ResetBankState();
    ResetHouseDesignState();
}

}  // namespace velmora
