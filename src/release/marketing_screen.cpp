// The marketing screen: its 90 items in three columns, the locks of each project state and
// screen, and the presses on it.
#include "release/marketing_screen.h"

#include <algorithm>
#include <string>

#include "assistant/assistant_window.h"
#include "base/text_utils.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/literal_texts.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/source_texts.h"
#include "events/news_project_writers.h"
#include "finance/ledger.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "projects/project_costs.h"
#include "projects/project_status.h"
#include "projects/sheet_locks.h"
#include "release/marketing_costs.h"
#include "release/minimum_bid.h"
#include "release/release_calendar.h"
#include "ui/player_style.h"
#include "ui/popup_panel.h"
#include "ui/project_list_state.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/text_fit.h"

namespace velmora {

namespace {

// Button pictures of the screen.
constexpr int kChooserButton = 18;
constexpr int kSellButton = 20;
constexpr int kAmountButtons = 22;
constexpr int kRequestButton = 23;
constexpr int kLockedLook = 12;

// Items of the three columns.
constexpr int kDomesticItem = 5;
constexpr int kForeignItem = 8;
constexpr int kFirstTerritoryItem = 9;  // territory k is item 8 + k
constexpr int kLastTerritoryItem = 28;
constexpr int kFirstBudgetItem = 80;  // advertising budget k is item 79 + k
constexpr int kLastBudgetItem = 84;

// Pop-up kinds the screen opens.
constexpr int kFocusChooser = 25;
constexpr int kSecondFocusChooser = 26;
constexpr int kStyleChooser = 27;
constexpr int kAllStylesChooser = 28;
constexpr int kDomesticBidders = 29;
constexpr int kScreensChooser = 43;
constexpr int kForeignBidders = 55;
constexpr int kExtraChooser = 64;

// Upper limit and step of the five advertising budget fields, in whole dollars.
const Money kBudgetLimit(500000000);
const Money kBudgetStep(1000000);

// Returns a reference into the shared item array, so the fill, lock and pass functions below all
// edit the same rows and the last writer wins.
ScreenItem& Item(int k) {
    return ScreenItems[k];
}

std::string Dict(int n) {
    return GetDictText(n);
}

void Help(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

ScreenItem& Line(int k, const std::string& caption) {
    ScreenItem& it = Item(k);
    it.Caption1 = caption;
    return it;
}

// A `help` of 0 leaves the row without a help mark.
void Heading(int k, const std::string& caption, Colour colour, int help = 0) {
    ScreenItem& it = Line(k, caption);
    it.Heading = -1;
    it.Caption1Colour = colour;
    if (help != 0) Help(it, help);
}

void Blank(int k) {
    Item(k).Caption1 = "";
    Item(k).IsShown = 0;
}

void Button(ScreenItem& it, int picture) {
    it.Sprite1Type = static_cast<std::int16_t>(picture);
    it.Sprite1Size = 0;
}

// Takes away the picture only. Where a row must also be marked as not pressable, the caller sets
// Inactive itself.
void NoButton(ScreenItem& it) {
    it.Sprite1Type = -1;
}

void Grey(ScreenItem& it) {
    it.Caption1Colour = DimTextColor();
    it.Caption2Colour = DimTextColor();
    it.ValueColour = DimTextColor();
}

// A caption and value pair in one colour (the totals).
void Coloured(ScreenItem& it, Colour colour) {
    it.Caption1Colour = colour;
    it.ValueColour = colour;
}

void RightValue(ScreenItem& it, Money amount) {
    it.ValueText = FormatMoney(amount);
    it.ValueAlign = 1;
}

bool AnyTerritorySold(const ProjectRec& p) {
    for (int k = 1; k <= kTerritories; ++k)
        if (p.RegionalPartners[k] != 0) return true;
    return false;
}

// The request flag of the studio's slot: plane 1 domestic, plane 2 foreign.
Flag& RequestFlag(bool foreign) {
    return foreign ? CurGame.ProjectBids2(CurPlayer, CurSlot)
                   : CurGame.ProjectBids(CurPlayer, CurSlot);
}

// A studio number outside 1-10, such as 0 for no partner, gives an empty name instead of indexing
// Players.
std::string StudioNameOf(int studio) {
    if (studio < 1 || studio > 10) return {};
    return TrimBlanks(Players[studio].StudioName.str());
}

// Item 5 (domestic) or 8 (foreign): the state of a distribution deal.
void DealItem(bool foreign) {
    ProjectRec& p = CurProject;
    ScreenItem& it = Item(foreign ? kForeignItem : kDomesticItem);
    const int bidsIn = foreign ? p.BidFlag4 : p.BidFlag3;
    const Money deal = foreign ? p.ForeignPartnerAmount : p.DomesticPartnerAmount;
    const Money minimum = foreign ? p.MarketBid2 : p.MarketBid1;
    // The state is written in layers, later ones replacing earlier ones: first request or bids in,
    // then a standing minimum, and last a closed deal, which needs no button any more.
    if (bidsIn == 0) {
        it.Caption1 = Dict(704);
        Button(it, kRequestButton);
        it.Caption2 = Dict(706);
        it.Caption2Colour = BrightTextColor();
        // The request flags belong to the studio's project slot, so they are read on the project
        // sheet alone; on other screens the row shows No.
        const bool asked = CurScreen == kProjectSheetScreen && RequestFlag(foreign) != 0;
        it.ValueText = YesNoText(asked ? -1 : 0);
        Help(it, foreign ? 372 : 371);
    } else if (bidsIn == -1) {
        Button(it, kChooserButton);
        it.Caption2 = FormatMoney(deal);
        it.Caption2Colour = ItemTextColor();
    }
    // With a minimum set and no deal yet, the minimum replaces both captions, while the button
    // chosen above stays.
    if (deal == Money() && minimum > Money()) {
        it.Caption1 = Dict(705);
        it.Caption2 = FormatMoney(minimum);
    }
    if (deal > Money()) {
        it.Caption1 = StudioNameOf(foreign ? p.ForeignPartner : p.DomesticPartner);
        NoButton(it);
        it.Inactive = -1;
        if (!foreign) Help(it, 222);
    }
}

// What the foreign side's deals bring in: the foreign partner's price and the sales of the
// territories sold.
Money ForeignDeals(const ProjectRec& p) {
    // SoldTerritoriesTotal uses the amounts the sales posted, so this sum agrees with the ledger
    // entries SellTerritory makes.
    return p.ForeignPartnerAmount + SoldTerritoriesTotal(p);
}

// Column 1: the deals, the territories and the foreign and total deal amounts.
void FillDealColumn() {
    ProjectRec& p = CurProject;
    Heading(1, UpperCaseText(Dict(594)), BrightTextColor(), 300);
    Heading(2, Dict(595) + DictMark315 + " " + FormatMoney(p.ProductionBudget), AccentTextColor(),
            301);
    Blank(3);
    Heading(4, Dict(596), ItemTextColor());
    DealItem(false);
    Blank(6);
    Heading(7, Dict(598), ItemTextColor());
    DealItem(true);
    // This has to follow DealItem(true), which may set the foreign row's help number itself.
    if (p.DomesticPartnerAmount > Money()) Help(Item(kForeignItem), 223);

    int offers = 0;
    for (int k = 1; k <= kTerritories; ++k) {
        ScreenItem& it = Item(kFirstTerritoryItem + k - 1);
        std::string name;
        TerritoryText(k, name);
        it.Caption1 = name;
        // SellTerritory reads the territory number back from here: item 9 carries 1 and item 28
        // carries 20.
        it.ActionNo = static_cast<std::int16_t>(k);
        if (p.MarketBudget[k] != Money()) {
            ++offers;
            it.Caption2 = FormatMoney(TerritorySaleAmount(p, k));
            Button(it, kSellButton);
        } else {
            it.Caption2 = Dict(643);
            NoButton(it);
            it.ValueText = "";
        }
        std::string yesNo;
        // Runs after the offer branch, so the sell button given to a territory with an offer is
        // taken away again once it is sold.
        if (p.RegionalPartners[k] == 1) {
            it.Caption1Colour = ItemTextColor();
            it.Caption2Colour = ItemTextColor();
            it.ValueColour = ItemTextColor();
            YesNoVarText(1, yesNo);
            NoButton(it);
            it.Inactive = -1;
            // One sold territory is enough to dim the whole-foreign deal, since the rights can no
            // longer be sold in one piece. ApplyMarketingLocks removes its button.
            ScreenItem& foreign = Item(kForeignItem);
            foreign.Caption1Colour = DimTextColor();
            foreign.ValueColour = DimTextColor();
            foreign.Caption2 = "";
        } else {
            YesNoVarText(0, yesNo);
            it.Caption2Colour = MainTextColor();
            it.ValueColour = MainTextColor();
        }
        it.ValueText = yesNo;
    }
    Help(Item(kFirstTerritoryItem), 373);
    // With no offer in any territory, as before CalcTerritoryOffers has run for a greenlit
    // project, the foreign deal row loses its caption and button.
    if (offers == 0) {
        Item(kForeignItem).Caption1 = "";
        NoButton(Item(kForeignItem));
    }

    const Money foreignDeals = ForeignDeals(p);
    // Settled figures are shown but not stored anew, so opening the screen leaves the recorded
    // total alone.
    if (!ShownFiguresSettled()) p.MarketBudgetTotal = foreignDeals;
    ScreenItem& foreignLine = Line(29, Dict(599));
    foreignLine.Caption2 = FormatMoney(foreignDeals);
    foreignLine.Caption1Colour = ItemTextColor();
    foreignLine.Caption2Colour = ItemTextColor();
    ScreenItem& dealsLine = Line(30, Dict(600));
    dealsLine.Caption2 = FormatMoney(foreignDeals + p.DomesticPartnerAmount);
    dealsLine.Caption1Colour = ItemTextColor();
    dealsLine.Caption2Colour = ItemTextColor();
}

// Column 2: advance revenue and the sound track.
void FillRevenueColumn() {
    ProjectRec& p = CurProject;
    Heading(31, UpperCaseText(Dict(644)), BrightTextColor(), 316);
    Blank(32);
    Heading(33, Dict(645), BrightTextColor(), 302);
    for (int j = 1; j <= 8; ++j)
        Line(33 + j, Dict(600 + j)).ValueText = FormatMoney(p.AdCostsByGenre[j]);
    ScreenItem& advance = Line(42, Dict(609));
    advance.ValueText = FormatMoney(p.AdvancedRevenue);
    Coloured(advance, ItemTextColor());
    Help(advance, 303);
    Blank(43);

    Heading(44, Dict(610), BrightTextColor(), 304);
    ScreenItem& on = Line(45, Dict(611));
    on.ValueText = YesNoText(p.SoundtrackOn);
    // Without screens the sound track's own switch gets no button.
    if (p.Screens >= 1) Button(on, kSellButton);
    ScreenItem& first = Line(46, Dict(612));
    first.ValueText = Dict(p.SoundtrackFactorB != 0 ? 614 : 613);
    ScreenItem& second = Line(47, Dict(615));
    second.ValueText = Dict(p.SoundtrackFactorC != 0 ? 617 : 616);
    // These limits drive StepOption, which wraps on reaching MaxAmount. With 0 and 2 the options
    // alternate between 0 and 1, matching the two texts each one has above.
    for (ScreenItem* option : {&first, &second}) {
        Button(*option, kSellButton);
        option->MinAmount = Money(0);
        option->MaxAmount = Money(2);
        option->AmountStep = Money(1);
    }
    ScreenItem& stars = Line(48, Dict(618));
    // The option's value is itself the picture number here, so the row shows the chosen star count
    // without any text.
    stars.Sprite1Type = p.SoundtrackFactorA;
    stars.Sprite1Size = 0;
    Button(Line(49, Dict(534)), kChooserButton);
    for (int k = 1; k <= 10; ++k) {
        ScreenItem& title = Line(49 + k, Dict(619) + " " + std::to_string(k));
        std::string style;
        MusicStyleText(p.SoundtrackItems[k], style);
        title.ValueText = style;
        // The title number 1-10 travels with items 50-59, since all ten open the same chooser.
        title.ActionNo = static_cast<std::int16_t>(k);
        Button(title, kChooserButton);
    }
    ScreenItem& cost = Line(60, Dict(620));
    cost.ValueText = FormatMoney(p.SoundtrackCost);
    Coloured(cost, AccentTextColor());
    Help(cost, 305);
}

// Column 3: the release, audiences, focuses, extras, budgets and the totals.
void FillReleaseColumn() {
    ProjectRec& p = CurProject;
    Heading(61, UpperCaseText(Dict(621)), BrightTextColor(), 306);
    Blank(62);
    ScreenItem& screens = Line(63, Dict(622));
    std::string screensText;
    int screenCount = 0;
    ScreenCountText(p.Screens, screensText, screenCount);
    screens.ValueText = screensText;
    Button(screens, kChooserButton);
    Help(screens, 307);
    ScreenItem& prints = Line(64, Dict(623));
    RightValue(prints, p.ReleaseCostD);
    Coloured(prints, AccentTextColor());
    Help(prints, 308);
    Blank(65);

    Heading(66, Dict(624), BrightTextColor(), 309);
    std::string audience;
    TargetAudienceText(p.TargetAudience, audience);
    Line(67, Dict(61)).ValueText = audience;
    audience.clear();
    TargetAudienceText(p.TargetAudience2, audience);
    Line(68, Dict(125)).ValueText = audience;
    Blank(69);

    Heading(70, Dict(625), BrightTextColor(), 310);
    std::string focus;
    SourceFocusText(p.MarketingFocus, focus);
    ScreenItem& focus1 = Line(71, Dict(626));
    focus1.ValueText = focus;
    Button(focus1, kChooserButton);
    // Drawing changes the project here: a second focus equal to the first is reset to 0, so
    // choosing the second's value as the first focus empties the second.
    if (p.SecondaryFocus == p.MarketingFocus) p.SecondaryFocus = 0;
    focus.clear();
    SourceFocusText(p.SecondaryFocus, focus);
    ScreenItem& focus2 = Line(72, Dict(627));
    focus2.ValueText = focus;
    Button(focus2, kChooserButton);
    Blank(73);

    Heading(74, Dict(628), BrightTextColor(), 311);
    // The first extra is kept in the second add-on byte and the second in the first.
    const int extras[2] = {p.ReleaseByte2, p.ReleaseByte1};
    for (int tag = 1; tag <= 2; ++tag) {
        ScreenItem& extra = Line(74 + tag, Dict(628 + tag));
        std::string text;
        CodeText224(extras[tag - 1], text);
        extra.ValueText = text;
        extra.ActionNo = static_cast<std::int16_t>(tag);
        Button(extra, kChooserButton);
    }
    ScreenItem& extrasCost = Line(77, Dict(631));
    RightValue(extrasCost, p.ReleaseCostE);
    Coloured(extrasCost, AccentTextColor());
    Blank(78);

    Heading(79, Dict(632), BrightTextColor(), 312);
    const std::string prefix = DictMark461;
    for (int k = 1; k <= 5; ++k) {
        ScreenItem& budget = Line(79 + k, Dict(632 + k));
        RightValue(budget, p.ReleaseCostItems[k]);
        Button(budget, kAmountButtons);
        budget.IsAmount = -1;
        // This number must match kAdBudgetSource in marketing_hooks.cpp, whose function supplies
        // the field's starting amount by way of ActionNo.
        budget.AmountSource = 4;
        budget.MinAmount = Money(0);
        budget.MaxAmount = kBudgetLimit;
        budget.AmountStep = kBudgetStep;
        budget.AmountPrefix = prefix;
        budget.ActionNo = static_cast<std::int16_t>(k);
    }
    ScreenItem& adTotal = Line(85, Dict(640));
    RightValue(adTotal, p.ReleaseCostA);
    Coloured(adTotal, AccentTextColor());
    Blank(86);
    Blank(87);

    const Money releaseCost = p.ReleaseCostA + p.ReleaseCostE + p.ReleaseCostD;
    ScreenItem& cost = Line(88, Dict(640));
    RightValue(cost, releaseCost);
    Coloured(cost, AccentTextColor());
    Help(cost, 313);
    const Money income = p.DomesticPartnerAmount + ForeignDeals(p) + p.AdvancedRevenue;
    ScreenItem& incomeLine = Line(89, Dict(641));
    RightValue(incomeLine, income);
    Coloured(incomeLine, ItemTextColor());
    Help(incomeLine, 314);
    // The net is cost less income, so a positive figure is money still to be found: a cost of
    // 12,000,000 against an income of 9,000,000 gives 3,000,000 in the accent colour. Zero or less
    // uses the ordinary item colour.
    const Money net = releaseCost - income;
    ScreenItem& netLine = Line(90, Dict(642));
    RightValue(netLine, net);
    Coloured(netLine, net > Money() ? AccentTextColor() : ItemTextColor());
    Help(netLine, 315);
}

// A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Three columns of 30 rows with separator lines 5 pixels left of columns 2 and 3.
void LayOut() {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int m = ColumnMargin;
    PictureBox* panel = Panel(ActivePanel);
    // The panel pointer may be null; the screen height then stands in for the panel's height.
    const int height = panel ? panel->Height() : ScrHeight;
    L.ColumnCount = 3;
    for (int c = 1; c <= 3; ++c) {
        L.ColRows[c] = 30;
        L.ColTop[c] = 16;
        L.ColBottom[c] = ToInt16(height - 2);
    }

    const int left1 = 5;
    // Widths are fractions of the screen width, and each later column starts from the right edge
    // before it. At 1,024 pixels column 1 runs from 5 to 5 + 320 = 325 and column 2 from 330 to
    // 670, so changing one fraction shifts everything to its right.
    const int right1 = left1 + Nearest(w * 0.3125);
    L.ColLeft[1] = ToInt16(left1);
    L.ColRight[1] = ToInt16(right1);
    L.Cap1Left[1] = ToInt16(left1 + m);
    L.Cap1Right[1] = ToInt16(left1 + m + Nearest(w * 0.1171875));
    // The places in a row are chained: caption 1, a gap of 10, caption 2, the button, then the
    // value one margin further right.
    L.Cap2Left[1] = ToInt16(L.Cap1Right[1] + 10);
    L.Cap2Right[1] = ToInt16(L.Cap2Left[1] + Nearest(w * 0.087890625));
    L.Sprite1X[1] = L.Cap2Right[1];
    L.ValueLeft[1] = ToInt16(L.Sprite1X[1] + m);
    // The value's width is cut at the column's right edge, so a wide margin cannot push it into
    // column 2.
    L.ValueRight[1] = ToInt16(std::min(L.ValueLeft[1] + Nearest(w * 0.1171875), right1));

    const int left2 = right1 + 5;
    const int right2 = left2 + Nearest(w * 0.33203125);
    const int middle2 = left2 + (right2 - left2) / 2;
    L.ColLeft[2] = ToInt16(left2);
    L.ColRight[2] = ToInt16(right2);
    L.Cap1Left[2] = ToInt16(left2 + m);
    L.Cap1Right[2] = ToInt16(middle2);
    L.Sprite1X[2] = ToInt16(middle2);
    L.ValueLeft[2] = ToInt16(middle2 + m);
    L.ValueRight[2] = ToInt16(std::min(middle2 + m + Nearest(w * 0.13671875), right2));

    // Column 3 starts right at the end of column 2, without the gap of 5 left between columns 1
    // and 2.
    const int left3 = right2;
    const int right3 = left3 + Nearest(w * 0.3515625);
    const int middle3 = left3 + (right3 - left3) / 2;
    L.ColLeft[3] = ToInt16(left3);
    L.ColRight[3] = ToInt16(right3);
    L.Cap1Left[3] = ToInt16(left3);
    L.Cap1Right[3] = ToInt16(middle3 - m);
    L.Sprite1X[3] = ToInt16(middle3 - m);
    L.ValueLeft[3] = ToInt16(middle3);
    L.ValueRight[3] = ToInt16(middle3 - m + Nearest(w * 0.1611328125));
    L.ColAmountInset[3] = -1;

    for (int c = 1; c <= 3; ++c) {
        L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + m);
        L.HelpLeft[c] = L.ColLeft[c];
        L.HelpRight[c] = ToInt16(L.ColLeft[c] + m);
    }
    // Line c - 1 stands before column c, and equal X values make it vertical. At 1,024 pixels the
    // lines fall at 325 and 665.
    for (int c = 2; c <= 3; ++c) {
        L.LineX1[c - 1] = ToInt16(L.ColLeft[c] - 5);
        L.LineX2[c - 1] = L.LineX1[c - 1];
        L.LineY1[c - 1] = 10;
        L.LineY2[c - 1] = ToInt16(height - 10);
    }
}

// The pass of the screen shown: the vault locks every item, the department heads' sheet hides
// the deals and totals, the offer sheets keep only the locked star picture.
void ScreenPass() {
    if (CurScreen == kFilmVaultScreen) {
        LockSubPageItems();
    } else if (CurScreen == kDeptHeadSheet) {
        // Items 1-43 cover the whole deal column and the advance revenue, leaving the sound track
        // and most of the release column visible.
        for (int k = 1; k <= 43; ++k) Item(k).IsShown = 0;
        for (int k : {66, 67, 68, 87, 88, 89, 90}) Item(k).IsShown = 0;
    } else if (CurScreen == kBidSheet || CurScreen == kPitchSheet || CurScreen == kPackageSheet) {
        LockOfferSheetItems();
    }
}

void Rebuild() {
    DrawMarketingScreen();
}

void OpenPopUp(int kind) {
    // BuildPopUpPanel takes no argument, so the kind must be stored before the call.
    PopUpKind = static_cast<std::int16_t>(kind);
    BuildPopUpPanel();
}

// A press on item 5 or 8: the bidders' list once bids are in, else withdrawing a standing
// request or asking for bids with a minimum from the "Minimum Bid" window.
void DealPress(bool foreign) {
    // The whole press depends on the bid flag: -1 opens the bidders, 0 handles the request, and
    // other values do nothing.
    ProjectRec& p = CurProject;
    const int bidsIn = foreign ? p.BidFlag4 : p.BidFlag3;
    if (bidsIn == -1) {
        OpenPopUp(foreign ? kForeignBidders : kDomesticBidders);
        return;
    }
    if (bidsIn != 0) return;
    Flag& request = RequestFlag(foreign);
    Money& minimum = foreign ? p.MarketBid2 : p.MarketBid1;
    Flag& requested = foreign ? p.BidFlag2 : p.BidFlag1;
    // A second press on a standing request takes it back and clears all three traces of it: the
    // slot's flag, the minimum and the project's own flag.
    if (request != 0) {
        request = false;
        minimum = Money();
        requested = false;
    } else {
        request = true;
        // The window hands its answer back through ScratchCyA. Clearing it first means that a
        // window left without an amount reads as zero and not as some earlier value.
        ScratchCyA = Money();
        HideAssistantWindow();
        ShowMinimumBidWindow();
        minimum = ScratchCyA;
        requested = true;
        if (foreign) {
            // Asking for foreign bids withdraws a domestic request.
            p.BidFlag1 = false;
            p.MarketBid1 = Money();
            RequestFlag(false) = false;
        }
        // A minimum of zero counts as no request, so the two flags set above are taken back before
        // the screen is redrawn.
        if (ScratchCyA == Money()) {
            request = false;
            requested = false;
        }
    }
    Rebuild();
}

void SellTerritory() {
    ProjectRec& p = CurProject;
    const int k = Item(CurItem).ActionNo;
    // The number comes from the pressed item and is checked before it indexes the territory
    // arrays.
    if (k < 1 || k > kTerritories) return;
    ItemAction = k;
    // The territory keeps, as its offer, the amount shown and posted.
    p.MarketBudget[k] = TerritorySaleAmount(p, k);
    // The flag must be set after the amount is taken, because TerritorySaleAmount rounds an open
    // offer but cuts a sold one. An offer of 500,000.75 is shown and posted as 500,001; with the
    // flag set first it would become 500,000.
    p.RegionalPartners[k] = 1;
    Money sale = p.MarketBudget[k];
    PostLedgerEntry(Ledger::ForeignTerritorySale, sale);
    WriteNewsMarketBid(3, k, sale);
    Rebuild();
}

// A sound-track option steps on by one and wraps from the item's upper limit to its lower one.
void StepOption(Byte& option) {
    const ScreenItem& it = Item(CurItem);
    int value = option + 1;
    // The wrap happens on reaching the upper limit, so that limit is never stored: with 0 and 2,
    // an option at 0 goes to 1, and at 1 it reaches 2 and returns to 0. Dividing by kScale turns
    // the raw amount into a whole number.
    if (Money(value) == it.MaxAmount) value = static_cast<int>(it.MinAmount.raw() / Money::kScale);
    option = value;
    Rebuild();
}

void SetAdBudget() {
    ProjectRec& p = CurProject;
    const int k = Item(CurItem).ActionNo;
    if (k < 1 || k > 5) return;
    ItemAction = k;
    p.ReleaseCostItems[k] = EditAmount;
    // The entered amount has been used up; clearing the shared field keeps it from serving as the
    // next entry.
    EditAmount = Money();
    if (CurScreen == kProjectSheetScreen) {
        // The new budget's ceiling first, so the lowering it brings is the one told of.
        p.ScreenCeiling = ToInt16(CalcMaxScreenCount());
        CapScreensByAdBudget();
        // The status follows the new budget: worked out from the costs of before the change, a
        // film with screens kept "No Advertising Budget" in the strip until it was booked.
        RecalcProjectReleaseCosts();
        ComputeProjectStatus();
        // The record is written once the ceiling, costs and status are all up to date, and before
        // the project list is refreshed.
        WriteProjectRec(p.ProjectIdx);
        RunOwnerStep(OwnerStep::RefreshProjectList);
    } else if (CurScreen == kDeptHeadSheet) {
        // The department heads' sheet saves the budget at once but works out no ceiling, costs or
        // status in this branch.
        WriteProjectRec(p.ProjectIdx);
    }
    Rebuild();
}

}  // namespace

void RedrawMarketingScreen() {
    DrawMarketingScreen();
}

// Rebuilds the screen from CurProject in fixed stages: reset the items, refresh the figures unless
// they are settled, fill the columns, lay out, lock, draw and save. It also changes the project
// and writes it on two screens, so calling it is more than a repaint.
void DrawMarketingScreen() {
    ProjectRec& p = CurProject;
    ResetScreenItems();
    // The default colours go in before the columns are filled, so a fill function sets only the
    // colours that differ.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        Item(k).Caption1Colour = MainTextColor();
        Item(k).ValueColour = MainTextColor();
    }
    if (!ShownFiguresSettled()) {
        // Once the domestic rights are sold, both extras are overwritten before the costs are
        // worked out below.
        if (p.DomesticPartnerAmount > Money()) {
            p.ReleaseByte1 = 255;
            p.ReleaseByte2 = 255;
        }
        // Building the screen changes no advertising budget (a change lowers the count with
        // its message as it is made): a count above the ceiling is lowered without a word.
        p.ScreenCeiling = CalcMaxScreenCount();
        // Needs the ceiling stored just above. After a budget change SetAdBudget has already
        // lowered the count with its message, so this call normally finds nothing left to lower.
        FitScreensToCeiling();
        CalcTerritoryOffers();
        CalcAdvanceRevenue();
        CalcSoundtrackCost();
        RecalcProjectReleaseCosts();
    }

    FillDealColumn();
    FillRevenueColumn();
    FillReleaseColumn();
    // Has to precede the locks, which read ValueRight and Cap2Right to place the greenlight
    // notices.
    LayOut();
    // The locks follow all three fills because they take back buttons, captions and values that
    // the fills set without regard to the project's state.
    ApplyMarketingLocks();
    ScreenPass();
    // A partner's studio name ("Paragon Reel Company" in the bold font at 1,024 pixels) is wider
    // than its caption's place: a deal's row has no value after its amount, so the amount runs
    // to the value's right edge and the name ends as much further right.
    for (const int k : {kDomesticItem, kForeignItem}) {
        const Money deal = k == kForeignItem ? p.ForeignPartnerAmount : p.DomesticPartnerAmount;
        ScreenItem& it = Item(k);
        // A row that still has a value keeps its normal widths, as the widened amount would run
        // over it.
        if (deal <= Money() || !ItemText(it.ValueText).empty()) continue;
        // At 1,024 pixels the value ends at 325 and the second caption at 225 plus the margin, so
        // both places grow by 100 less the margin.
        it.Caption1Extra = ToInt16(ScreenLayout.ValueRight[1] - ScreenLayout.Cap2Right[1]);
        it.Caption2Extra = it.Caption1Extra;
    }
    // A bid's state and the audiences, in a bold font, are wider than their places.
    DrawScreenItemsFitting({{kDomesticItem, ItemPlace::Caption1},
                            {kDomesticItem, ItemPlace::Caption2},
                            {kForeignItem, ItemPlace::Caption1},
                            {kForeignItem, ItemPlace::Caption2},
                            {67, ItemPlace::Value},
                            {68, ItemPlace::Value},
                            {14, ItemPlace::Caption2},
                            {15, ItemPlace::Caption2}});

    // A film without screens needs some other release: if none of the listed DVD settings is on,
    // the third format is switched on. Settled projects are left as they are.
    if (!ShownFiguresSettled() && p.Screens == 0 && p.DvdFormats[1] == 0 && p.DvdFormats[2] == 0 &&
        p.DvdFormats[3] == 0 && p.DvdFlagsC[1] == 0 && p.DvdFlagsC[2] == 0)
        p.DvdFormats[3] = Flag::True;
    // Other screens, the vault and offer sheets among them, show the project without writing it
    // back. The project sheet also renews CurProjectCopy, so the copy matches what was just saved.
    if (CurScreen == kProjectSheetScreen || CurScreen == kDeptHeadSheet) {
        WriteProjectRec(p.ProjectIdx);
        if (CurScreen == kProjectSheetScreen) CurProjectCopy = CurProject;
    }
}

// Applies the rules from top to bottom, each overriding the ones before. A block that gives
// buttons back, such as the one for a film with screens, must therefore stay above the blocks that
// remove them.
void ApplyMarketingLocks() {
    const ProjectRec& p = CurProject;
    const auto strip = [](int k) { NoButton(Item(k)); };

    // The foreign rights are sold or on offer as a whole, so neither a domestic deal nor a sale of
    // single territories can be started.
    if (p.ForeignPartner > 0 || p.BidFlag2 == Flag::True) {
        strip(kDomesticItem);
        Grey(Item(kDomesticItem));
        for (int k = kFirstTerritoryItem; k <= kLastTerritoryItem; ++k) strip(k);
    }
    // The reverse case: after a single territory sale the foreign rights can no longer go to one
    // partner.
    if (AnyTerritorySold(p)) strip(kForeignItem);

    // Covers the options, the stars, the all-styles row and the ten titles. The switch in item 45
    // is left out so that the sound track can be turned on again.
    for (int k = 46; k <= 59; ++k) {
        ScreenItem& it = Item(k);
        if (p.SoundtrackOn != 0) {
            it.Caption1Colour = MainTextColor();
            it.ValueColour = MainTextColor();
        } else {
            it.Caption1Colour = DimTextColor();
            it.ValueColour = DimTextColor();
            NoButton(it);
            it.HasHelp = 0;
            it.Inactive = -1;
        }
    }
    // Must come after the loop, whose NoButton has just set the star picture to -1; here it gets
    // picture 0 in the locked look instead.
    if (p.SoundtrackOn == 0) {
        Item(48).Sprite1Size = kLockedLook;
        Item(48).Sprite1Type = 0;
    }

    if (p.Screens != 0) {
        for (int k : {71, 72, 75, 76}) Button(Item(k), kChooserButton);
        for (int k = kFirstBudgetItem; k <= kLastBudgetItem; ++k) Button(Item(k), kAmountButtons);
    } else {
        // Zero screens means a release without cinemas, so the deal and territory rows are locked
        // and the focus, extra and budget rows show the DVD notice in place of their values.
        for (int k = 4; k <= 30; ++k) {
            strip(k);
            Grey(Item(k));
        }
        for (int k : {71, 72, 75, 76, 77, 80, 81, 82, 83, 84}) {
            strip(k);
            Item(k).ValueText = "Straight To DVD";
        }
    }

    // Stands after the screens block, which has just given the focus, extra and budget rows their
    // buttons; a sold domestic release takes them away again.
    if (p.DomesticPartnerAmount > Money()) {
        strip(kForeignItem);
        Item(kForeignItem).Caption2 = "";
        Grey(Item(kForeignItem));
        for (int k : {63, 71, 72, 75, 76, 80, 81, 82, 83, 84}) {
            strip(k);
            Item(k).Caption1Colour = DimTextColor();
            Item(k).ValueColour = DimTextColor();
        }
    }

    if (CurScreen == kProjectSheetScreen && p.Greenlight == 0) {
        for (int k = 5; k <= 30; ++k) {
            // Item 7 is the foreign heading and keeps its text.
            if (k == 7) continue;
            ScreenItem& it = Item(k);
            it.Caption2 = "";
            strip(k);
            it.ValueText = "";
            it.Caption1Colour = DimTextColor();
        }
        // The loop has just emptied every second caption in this range, so the two notices can be
        // written only now.
        Item(14).Caption2 = Dict(706);
        Item(15).Caption2 = Dict(707);
        // The two notices run from the amounts' left edge over the button and value they no
        // longer have: the amounts' own box is too narrow for "Needs A Greenlight", which ran
        // left over the territory's name.
        for (int k : {14, 15}) {
            ScreenItem& it = Item(k);
            it.Caption2Colour = BrightTextColor();
            it.Caption2Align = 1;
            it.Caption2Extra = ToInt16(ScreenLayout.ValueRight[1] - ScreenLayout.Cap2Right[1]);
        }
    }

    // In the month of release it is too late for either deal, so both buttons go, even where bids
    // are already in.
    if (p.ReleaseMonth == CurGame.GameMonth[1] && p.ReleaseYear == CurGame.GameYear) {
        strip(kDomesticItem);
        strip(kForeignItem);
    }

    // With a single studio there is nobody to bid. This comes last so that its text replaces
    // whatever state the deal rows held.
    if (CurGame.NumStudios == 1) {
        for (int k : {kDomesticItem, kForeignItem}) {
            ScreenItem& it = Item(k);
            strip(k);
            it.Caption1 = kOneStudioBidsText;
            it.Caption2 = "";
            it.ValueText = "";
            it.Heading = -1;
        }
    }
}

void MarketingScreenClick() {
    PopUpState.PopPlace = 1;
    // Hides the panel's amount label before any press is handled, so it does not stay over a
    // redrawn screen or a pop-up.
    AmtLabel(ActivePanel).Visible = false;
    ProjectRec& p = CurProject;
    switch (CurItem) {
        case kDomesticItem:
            DealPress(false);
            break;
        case kForeignItem:
            DealPress(true);
            break;
        case 45:
            p.SoundtrackOn = p.SoundtrackOn == Flag::True ? Flag::False : Flag::True;
            Rebuild();
            break;
        case 46:
            StepOption(p.SoundtrackFactorB);
            break;
        case 47:
            StepOption(p.SoundtrackFactorC);
            break;
        case 48:
            // The star row takes its value from the shared AmtStep instead of stepping by one as
            // items 46 and 47 do.
            p.SoundtrackFactorA = AmtStep;
            Rebuild();
            break;
        case 49:
            OpenPopUp(kAllStylesChooser);
            break;
        case 63:
            OpenPopUp(kScreensChooser);
            break;
        case 71:
            OpenPopUp(kFocusChooser);
            break;
        case 72:
            OpenPopUp(kSecondFocusChooser);
            break;
        // Both extras open the same chooser; the items differ by their ActionNo, 1 or 2.
        case 75:
        case 76:
            OpenPopUp(kExtraChooser);
            break;
        default:
            // The remaining rows are handled by range: 9-28 sell a territory, 50-59 choose a
            // title's style and 80-84 take an entered budget. A press on any other item does
            // nothing more.
            if (CurItem >= kFirstTerritoryItem && CurItem <= kLastTerritoryItem)
                SellTerritory();
            else if (CurItem >= 50 && CurItem <= 59)
                OpenPopUp(kStyleChooser);
            else if (CurItem >= kFirstBudgetItem && CurItem <= kLastBudgetItem)
                SetAdBudget();
            break;
    }
}

}  // namespace velmora
