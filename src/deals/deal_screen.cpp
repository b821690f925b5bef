// The production deal screen's items and layout.
#include "deals/deal_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "base/text_utils.h"
#include "casting/agent_picture.h"
#include "casting/candidate_list.h"
#include "casting/casting_items.h"
#include "casting/talent_picture.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/talent_file.h"
#include "deals/deal_list.h"
#include "deals/deal_offer.h"
#include "deals/deal_terms.h"
#include "deals/pool_panel.h"
#include "deals/pool_screen.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "ui/popup_panel.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"

namespace velmora {

namespace {

constexpr int kPickedSentinel = 6543219;
constexpr int kOfferColumn = 1;
constexpr int kAskedColumn = 2;
constexpr int kInForceColumn = 3;
constexpr int kChooserButton = 18;
constexpr int kAmountArrows = 22;
constexpr int kSubsidySource = 44;
// The answer's text box: its top and height where the kind rows leave room for it.
constexpr int kAnswerBoxTop = 118;
constexpr int kAnswerBoxHeight = 275 - 118;
constexpr const char* kDealInPlaceText = "We already have a deal. Wanna do lunch?";

ScreenItem& Item(int n) {
    return ScreenItems[n];
}

void EmptyRow(int n) {
    Item(n).Caption1 = "";
    Item(n).IsShown = 0;
}

void EmptyRows(int from, int to) {
    for (int n = from; n <= to; ++n) EmptyRow(n);
}

void Help(ScreenItem& it, int help) {
    it.HasHelp = -1;
    it.HelpNo = static_cast<std::int16_t>(help);
}

void Heading(ScreenItem& it, const std::string& text) {
    it.Caption1 = text;
    it.Heading = -1;
    it.Caption1Colour = HeadingColour();
}

std::string YearsText(int n) {
    return std::to_string(n) + (n == 1 ? " Year" : " Years");
}

void SearchItems() {
    const bool dealsOnly = DealsOnlyFilter == -1;
    const int fresh = DealActorFilter()[16];
    SearchColumnItems({{"Production Deals Only", "New Talent Only", "Search The List"},
                       {dealsOnly, fresh == 1 && !dealsOnly, fresh == 0 && !dealsOnly},
                       "Display By",
                       DealListByName() != 0 ? "Name" : "Salary",
                       ListMode == 1 || ListMode == 2 ? "Reset" : "Reset To 1*",
                       "Talent List Symbols"},
                      true);
}

void KindItems() {
    ScreenItem& back = Item(63);
    back.Caption1 = "Return";
    back.Sprite1Type = kPushButton23;
    const int slot = DealSlot >= 1 && DealSlot <= 18 ? DealSlot : 0;
    Heading(Item(64), slot ? UpperCaseText(TrimBlanks(ItemText(CurGame.DealSlotNames[slot]))) : "");
    Heading(Item(65), "Talent Production Deal");
    KindButtons({"Actors", "Actresses", "Producers", "Directors"}, " Records");
    EmptyRows(70, 78);
}

// A terms row: the studio's column (value) beside the talent's (caption 2).
ScreenItem& Terms(int n, const char* caption, const std::string& studio, const std::string& asked,
                  int button) {
    ScreenItem& it = Item(n);
    it.Caption1 = caption;
    it.ValueText = studio;
    it.Caption2 = asked;
    it.Caption2Align = 1;
    it.Sprite1Type = static_cast<std::int16_t>(button);
    return it;
}

void TermsItems(int col) {
    TalentRec& t = CurTalent;
    Heading(Item(79), "Agent: " + GetTalentAgentName());

    ScreenItem& head = Terms(80, "Studio Terms", "Contract Cost", "Agent Terms", kPushButton23);
    head.Caption2Colour = HeadingColour();
    head.Caption1Colour = HeadingColour();
    Help(head, 401);
    Help(Terms(81, "Deal Type", "Greenlight", "Greenlight", -1), 291);
    Terms(82, "Deal Length", YearsText(t.DealYears[col]), YearsText(t.DealYears[kAskedColumn]),
          kChooserButton);
    ScreenItem& subsidy =
        Terms(83, "Annual Subsidy", FormatMoney(t.DealAnnualSubsidy[col]),
              FormatMoney(t.DealAnnualSubsidy[kAskedColumn]), kAmountArrows);
    subsidy.IsAmount = -1;
    subsidy.AmountSource = kSubsidySource;
    subsidy.AmountPrefix = DictMark461;
    subsidy.MinAmount = Money(1000000);
    subsidy.MaxAmount = Money(100000000);
    subsidy.AmountStep = Money(100000);
    subsidy.AmountBigStep = Money(1000000);
    subsidy.BigStepTicks = 25;
    Help(subsidy, 292);
    Help(Terms(84, "Final Cut", YesNoText(t.DealFinalCut[col]),
               YesNoText(t.DealFinalCut[kAskedColumn]), kCyclerButton),
         293);
    Terms(85, "Act", YesNoText(t.DealAct[col]), YesNoText(t.DealAct[kAskedColumn]), kCyclerButton);
    // Directors direct under every deal: no button for it.
    Terms(86, "Direct", YesNoText(t.DealDirect[col]), YesNoText(t.DealDirect[kAskedColumn]),
          ListMode == 4 ? -1 : kCyclerButton);
    Terms(87, "Write", YesNoText(t.DealWrite[col]), YesNoText(t.DealWrite[kAskedColumn]),
          kCyclerButton);
    // Every offer includes producing.
    t.DealProduce[kOfferColumn] = Flag::True;
    Terms(88, "Produce", YesNoText(t.DealProduce[col]), YesNoText(t.DealProduce[kAskedColumn]), -1);
    EmptyRow(89);
    ScreenItem& offer = Item(90);
    offer.Caption1 = "Make Offer";
    offer.Sprite1Type = kPushButton23;
    Help(offer, 294);
    EmptyRow(91);
    ScreenItem& accept = Item(92);
    accept.ValueText = "Accept Deal";
    accept.Sprite1Type = kPushButton23;
    Help(accept, 295);
    EmptyRows(93, 103);
}

// The deal in force replaces the offer: the rows show it alone and take no clicks.
void DealInForceItems() {
    for (int n = 81; n <= 92; ++n) {
        Item(n).Sprite1Type = -1;
        Item(n).Caption2 = "";
    }
    for (int n = 90; n <= 92; ++n) Item(n).HasHelp = 0;
    ScreenItem& head = Item(80);
    head.Caption1 = "";
    head.Caption2 = "";
    head.Heading = 0;
    const int studio = CurTalent.DealStudio;
    Heading(Item(90), studio >= 1 && studio <= 10 ? TrimBlanks(ItemText(Players[studio].StudioName))
                                                  : std::string());
    ScreenItem& placed = Item(92);
    Heading(placed, "Deal In Place");
    placed.ValueText = "";
    placed.Caption2 = "";
}

// Columns 5 (search), 6 (title and kinds) and 7 (agent and terms), the seven rules and the
// answer's text box.
void LayOutDealColumns(bool inForce) {
    ScreenLayoutRec& L = ScreenLayout;
    const double w = ScrWidth;
    const int lh = LineHeight;
    const int m = ColumnMargin;
    const PictureBox* panel = Panel(ActivePanel);
    const std::int16_t p = static_cast<std::int16_t>((panel ? panel->Height() : ScrHeight) - 2);

    // Line 2 starts 65 pixels into column 3 and line 3 stands 6 left of column 5 at every
    // screen width.
    LayOutTalentListColumns(65, 6);
    L.ColRows[6] = 7;
    L.ColRows[7] = 24;

    L.ColTop[7] = static_cast<std::int16_t>(8 * lh);
    L.ColBottom[7] = p;
    L.HelpLeft[7] = 5;
    L.HelpRight[7] = static_cast<std::int16_t>(5 + m);
    // The captions start after the help marks ("Annual Subsidy" ran under its "?").
    L.Cap1Left[7] = L.HelpRight[7];
    L.Cap1Right[7] = Px(5 + w * 120 / 1024);
    L.Sprite1X[7] = L.Cap1Right[7];
    L.Sprite1End[7] = static_cast<std::int16_t>(L.Sprite1X[7] + m);
    L.ValueLeft[7] = L.Sprite1End[7];
    L.ValueRight[7] = Px(L.ValueLeft[7] + w * 100 / 1024);
    L.Cap2Left[7] = Px(L.ValueRight[7] + w * 8 / 1024);
    L.Cap2Right[7] = Px(L.Cap2Left[7] + w * 100 / 1024);

    auto line = [&L](int c, double x1, int y1, double x2, int y2) {
        L.LineX1[c] = Px(x1);
        L.LineY1[c] = static_cast<std::int16_t>(y1);
        L.LineX2[c] = Px(x2);
        L.LineY2[c] = static_cast<std::int16_t>(y2);
    };
    const int split = L.ValueRight[7];
    line(5, split, 19 * lh, split, 29 * lh + 9);
    line(6, m, 30 * lh - 8, split + 1, 30 * lh - 8);
    line(7, m, 30 * lh - 7, split + 1, 30 * lh - 7);
    if (inForce) {
        for (int c = 5; c <= 7; ++c) L.LineX1[c] = 0;
        // The deal's studio and "Deal In Place" are centred left of the talent list, which
        // stands over the rest of the column: a long studio name steps the font down, or gives
        // up its end with the cut mark, rather than running under the list.
        for (int n : {90, 92})
            Item(n).HeadingWidth = static_cast<std::int16_t>(split - L.ColLeft[7]);
    }
    L.ColumnCount = 7;

    // The answer's box stands beside the agent's portrait, under the kind rows of column 6.
    // Its place is fixed while those rows end above it; on taller lines it moves down with them,
    // keeping its 6 pixels below their last row and its height.
    const int kindRowsEnd = L.ColTop[6] + L.ColRows[6] * lh;
    const int boxTop = std::max(kAnswerBoxTop, kindRowsEnd + 6);
    L.BlockLeft = 165;
    L.BlockTop = static_cast<std::int16_t>(boxTop);
    L.BlockRight = 350;
    L.BlockBottom = static_cast<std::int16_t>(boxTop + kAnswerBoxHeight);
    L.BlockFormat = 16;  // word wrap
    L.BlockColour = 1;   // the heading colour
    L.BlockText = inForce ? kDealInPlaceText : "";
}

}  // namespace

bool DealTalentShown() {
    return ProjectPanelUp == -1;
}

void DrawProductionDealScreen() {
    ReadListedTalent();
    if (CurTalent.DealAnnualSubsidy[kOfferColumn] == Money()) {
        // The default terms name this studio; a deal in force keeps naming its own.
        const std::uint8_t holder = CurTalent.DealStudio;
        SetUpProductionDeal();
        if (CurTalent.DealAnnualSubsidy[kInForceColumn] > Money()) CurTalent.DealStudio = holder;
    }
    if (ScratchCyC == Money(kPickedSentinel)) DealAnswerText.clear();
    ScratchCyC = Money();
    const bool inForce = CurTalent.DealAnnualSubsidy[kInForceColumn] > Money();
    const int col = inForce ? kInForceColumn : kOfferColumn;

    ResetTalentScreenItems();
    if (ProjectPanelUp == -1) {
        std::int16_t item = 0;
        DrawDealTalentPanel(item);
    } else {
        EmptyRows(1, 31);
        LayOutDealTalentColumns();
    }
    SearchItems();
    KindItems();
    TermsItems(col);
    LayOutDealColumns(inForce);
    if (inForce) DealInForceItems();
    // Without a talent on show the terms rows are the last talent read: nothing to act on.
    if (ProjectPanelUp != -1)
        for (int n = 80; n <= 92; ++n) Item(n).Sprite1Type = -1;
    if (!TrimBlanks(DealAnswerText).empty()) ScreenLayout.BlockText = DealAnswerText;

    DrawScreenWithTalentPanel();
    LoadTalentPicture();
    ShowListedAgent();
    TalList.Enabled = true;
    TalList.Visible = true;
    Run(Hooks.DrawTalentListHeaders);
}

}  // namespace velmora
