// The bid pop-up, the bid screen and the request flags of the project slots.
#include "release/project_bids.h"

#include <cstdint>
#include <string>

#include "base/money.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "platform/mouse_pointer.h"
#include "sources/offer_meetings.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

int BidSlot = 0;

namespace {

constexpr int kAmountButtons = 22;
constexpr int kDevelopmentTab = 3;
const Money kMostBid(100000000000LL);
const Money kBidStep(1000000);

// The items of the screen.
constexpr int kMeetDomestic = 3;
constexpr int kDomesticBid = 4;
constexpr int kMeetForeign = 8;
constexpr int kForeignBid = 9;
constexpr int kSubmit = 11;
constexpr int kLeave = 13;
constexpr int kLastItem = 13;

bool IsSet(const Flag& f) {
    return f == Flag::True;
}

void Empty(int k) {
    ScreenItems[k].Caption1 = "";
    ScreenItems[k].Inactive = -1;
}

void MoneyLine(int k, int text, Money amount) {
    ScreenItems[k].Caption1 = GetDictText(text);
    ScreenItems[k].ValueText = FormatMoney(amount);
    ScreenItems[k].ValueAlign = 1;
}

// The amount field of the studio's own bid; no buttons while the request is not open.
void BidField(int k, int source, Money bid, int help, bool open) {
    ScreenItem& it = ScreenItems[k];
    MoneyLine(k, 1127, bid);
    it.Sprite1Type = open ? kAmountButtons : -1;
    it.IsAmount = -1;
    it.AmountPrefix = DictMark461.substr(0, 1);
    it.MinAmount = Money();
    it.MaxAmount = kMostBid;
    it.AmountStep = kBidStep;
    it.AmountSource = static_cast<std::int16_t>(source);
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

bool AnyBidAbove0(const Array1<Money, 10>& bids) {
    for (const Money& bid : bids)
        if (bid > Money()) return true;
    return false;
}

// Leaving the bid screen: the turn start goes on under the hourglass.
void Leave() {
    UserChoice = kAnswerGiven;
    SetMousePointer(PointerShape::Hourglass);
}

// The project goes back into its owner's slot; nothing is written without an owner and a slot.
void WriteBackToOwner() {
    if (OtherStudio < 1 || OtherStudio > 10 || BidSlot < 1 || BidSlot > kProjectSlots) return;
    const KeepCurPlayer asOwner(OtherStudio);
    int slot = BidSlot;
    WriteProjectRec(slot);
}

}  // namespace

void ShowBidListPopup() {
    if (!IsSet(CurGame.FreewayUp)) OpenMeetingBackdrop();
    CurGame.FreewayUp = true;
    CurGame.MenuBarReady = false;
    CurGame.ListReady = false;
    CurGame.ScreenReady = true;
    std::string request;
    if (ActionCode == 1) request = GetDictText(1123);
    if (ActionCode == 2) request = GetDictText(1124);
    // With both requests open the heading names both.
    if (ActionCode == 3) request = GetDictText(1123) + " " + GetDictText(1124);
    PrintMeetingHeading(10, WorkText + " " + request, GetDictText(1125));
    OpenMeetingSheets(kBidScreen, kDevelopmentTab);
}

void BuildBidScreen() {
    StartOfferPage(kBidScreen);
    const ProjectRec& p = CurProject;
    const int me = CurPlayer;
    ScratchCyE = p.BidAmount[me];
    ScratchCyB = p.BidAmount2[me];

    OfferHeading(1, GetDictText(1094));
    MoneyLine(2, 1126, p.MarketBid1);
    OfferButton(kMeetDomestic, "Meet Bid Request");
    BidField(kDomesticBid, 28, p.BidAmount[me], 418, IsSet(p.BidFlag1));
    Empty(5);
    OfferHeading(6, GetDictText(1105));
    MoneyLine(7, 1126, p.MarketBid2);
    OfferButton(kMeetForeign, "Meet Bid Request");
    BidField(kForeignBid, 29, p.BidAmount2[me], 419, IsSet(p.BidFlag2));
    Empty(10);
    OfferButton(kSubmit, "Submit Bid");
    if (p.BidAmount[me] <= Money() && p.BidAmount2[me] <= Money())
        ScreenItems[kSubmit].Sprite1Type = -1;
    Empty(12);
    OfferButton(kLeave, GetDictText(1129));
    for (int k = kLastItem + 1; k <= kScreenItemCount; ++k) ScreenItems[k].IsShown = 0;

    ScreenLayout.ColumnCount = 1;
    LayOutOfferColumn(1, 5, 505, 16, kLastItem);
    DrawScreenItems();
}

void BidScreenClick() {
    ProjectRec& p = CurProject;
    const int me = CurPlayer;
    switch (CurItem) {
        case kMeetDomestic:
            p.BidAmount[me] = p.MarketBid1;
            BuildBidScreen();
            break;
        case kDomesticBid:
            p.BidAmount[me] = EditAmount;
            BuildBidScreen();
            break;
        case kMeetForeign:
            p.BidAmount2[me] = p.MarketBid2;
            BuildBidScreen();
            break;
        case kForeignBid:
            p.BidAmount2[me] = EditAmount;
            BuildBidScreen();
            break;
        case kSubmit:
            // A market counts as bid on while any studio's bid for it stands, so a later
            // submission does not hide the bids of another studio from the owner.
            p.BidFlag3 = AnyBidAbove0(p.BidAmount);
            p.BidFlag4 = AnyBidAbove0(p.BidAmount2);
            WriteBackToOwner();
            Leave();
            break;
        case kLeave:
            Leave();
            break;
        default:
            break;
    }
}

std::string BidRequestWayOn() {
    return OfferWayOn("the bid request", {kSubmit, kLeave});
}

void ClearSlotBids(int studio, int slot) {
    GameRec& g = CurGame;
    g.ProjectBids(studio, slot) = 0;
    g.ProjectBids2(studio, slot) = 0;
    g.BidChecks1(studio, slot) = 0;
    g.BidChecks2(studio, slot) = 0;
}

void InstallProjectBidHooks() {
    Hooks.BuildBidScreen = BuildBidScreen;
    Hooks.BidScreenClick = BidScreenClick;
}

void ResetProjectBidState() {
    BidSlot = 0;
}

}  // namespace velmora
