// The wealth map's art gallery page: four pages of 25 works, the selected work's picture and
// action, and the offer panel for a work another studio owns.
#include <string>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/helpers.h"
#include "core/money_text.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "finance/art_gallery.h"
#include "finance/wealth_pages.h"
#include "gfx/alpha_panels.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "platform/paths.h"
#include "ui/panel_styles.h"
#include "ui/screen_drawing.h"
#include "ui/screen_input.h"
#include "ui/screen_items.h"
#include "ui/window_chrome.h"

namespace velmora {

namespace {

// Draws the gallery as numbered screen items and turns a click on an item into a new page, a new
// selection or a deal. UserChoice holds the page and ScratchInt the selected work; DrawArtGallery
// rebuilds the items from these two and from WealthTable. While ActivePanel is 1, clicks go to the
// offer panel, which uses the same item numbers for its own lines, so the page's items are saved
// when it opens and restored when it closes.
constexpr int kWorksPerPage = 25;
constexpr int kPages = 4;
// Items 1-25 are the works, 26-29 the page buttons, then come cash, action and price paid. The
// columns of LayOutGallery hold 25, four times 1, and 3 rows, 32 in all, in this same order.
constexpr int kFirstPageItem = 26;
constexpr int kCashItem = 30;
constexpr int kActionItem = 31;
constexpr int kPaidItem = 32;
constexpr int kPushButton = 23;
constexpr int kLitButton = 26;
constexpr int kAmountButtons = 22;
constexpr int kNoButton = -1;
constexpr int kCaptionLeft = 1;
constexpr int kCentred = 2;
constexpr int kValueRight = 1;

// The offer panel on mb(1): its items.
constexpr int kOfferHeight = 476;
constexpr int kOfferSource = 5;
constexpr long long kLargestOffer = 1000000000;
constexpr long long kOfferStep = 1000000;
constexpr int kOfferItem = 1;
constexpr int kMakeOfferItem = 2;
constexpr int kCloseItem = 4;
constexpr int kCloseText = 325;
constexpr int kCloseHelp = 115;
constexpr int kGalleryPictureTop = 45;
constexpr int kGalleryPictureSize = 450;

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The cast alone would cut the
// fraction off.
int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

ScreenItem& Item(int k) {
    return ScreenItems[k];
}

std::string OwnerName(int studio) {
    const PlayerRec& p = Players[studio];
    return JoinNameRecParts(p.FirstName.str(), "", p.LastName.str());
}

// A UserChoice outside 1-4, such as 0, counts as page 1.
int Page() {
    return UserChoice >= 1 && UserChoice <= kPages ? UserChoice : 1;
}

// One column: its box, the button at its left edge, then caption 1, caption 2 and the value.
struct ColumnPlan {
    int rows, left, right, top, bottom;
    int captionRight;   // caption 1 runs from the button's end to here
    int secondRight;    // caption 2 runs from captionRight to here; 0: no second caption
    bool buttonFirst;   // the button before the caption; otherwise between caption and value
};

// Turns a plan into the edges of column c. With a margin of 20, a plan with left 5, captionRight
// 175 and the button after the caption puts the caption at 25-175, the button at 175-195 and the
// value from 195 on.
void LayOutColumn(int c, const ColumnPlan& p) {
    ScreenLayoutRec& L = ScreenLayout;
    const int m = ColumnMargin;
    L.ColRows[c] = ToInt16(p.rows);
    L.ColLeft[c] = ToInt16(p.left);
    L.ColRight[c] = ToInt16(p.right);
    L.ColTop[c] = ToInt16(p.top);
    L.ColBottom[c] = ToInt16(p.bottom);
    L.HelpLeft[c] = ToInt16(p.left);
    L.HelpRight[c] = ToInt16(p.left + m);
    const int buttonLeft = p.buttonFirst ? p.left : p.captionRight;
    L.Sprite1X[c] = ToInt16(buttonLeft);
    L.Sprite1End[c] = ToInt16(buttonLeft + m);
    L.Cap1Left[c] = ToInt16(p.buttonFirst ? p.left + m + 2 : p.left + m);
    L.Cap1Right[c] = ToInt16(p.captionRight);
    // With a second caption the value starts where that caption ends. Without one it starts a
    // margin after caption 1, which leaves the room a button between caption and value needs.
    const int valueLeft = p.secondRight > 0 ? p.secondRight : p.captionRight + m;
    if (p.secondRight > 0) {
        L.Cap2Left[c] = ToInt16(p.captionRight);
        L.Cap2Right[c] = ToInt16(p.secondRight);
    }
    L.ValueLeft[c] = ToInt16(valueLeft);
    L.ValueRight[c] = ToInt16(p.right - 4);
}

void FillWorks(int selected) {
    // Page 3 starts after work 50, so its rows show works 51-75.
    const int first = (Page() - 1) * kWorksPerPage;
    for (int i = 1; i <= kWorksPerPage; ++i) {
        const int n = first + i;
        const int owner = WealthTable.Owner[n];
        ScreenItem& it = Item(i);
        it.Caption1 = WealthTable.Title[n].trimmed();
        it.Caption1Align = it.Caption2Align = kCentred;
        it.Caption2 = owner != 0 ? OwnerName(owner) : std::string("Hoity-Toity Art Gallery");
        it.Caption2Colour = owner == 0            ? WealthColour(3)
                            : owner == CurPlayer ? WealthColour(4)
                                                 : WealthColour(2);
        it.ValueText = FormatMoney(WealthTable.Price[n]);
        // The selection is a work number, not a row: after a page change no row is lit unless the
        // selected work is on the new page.
        it.Sprite1Type = static_cast<std::int16_t>(n == selected ? kLitButton : kPushButton);
    }
    for (int page = 1; page <= kPages; ++page) {
        ScreenItem& it = Item(kFirstPageItem + page - 1);
        it.Caption1 = "Page";
        it.ValueText = std::to_string(page);
        it.Sprite1Type = static_cast<std::int16_t>(page == Page() ? kLitButton : kPushButton);
    }
}

void FillAction(int s) {
    const PlayerRec& p = Players[CurPlayer];
    ScreenItem& cash = Item(kCashItem);
    cash.Caption1 = "Personal Cash Account";
    cash.ValueText = FormatMoney(p.PersonalCash);

    ScreenItem& action = Item(kActionItem);
    action.Sprite1Type = kPushButton;
    switch (ArtDealFor(s)) {
        case ArtDeal::Purchase:
            action.Caption1 = "Purchase This Artwork";
            action.Caption1Colour = WealthColour(1);
            break;
        case ArtDeal::Sale:
            action.Caption1 = "Sell This Artwork";
            action.Caption1Colour = WealthColour(4);
            break;
        case ArtDeal::Offer:
            action.Caption1 = "Make An Offer";
            action.Caption1Colour = WealthColour(2);
            break;
    }
    action.ValueText = FormatMoney(WealthTable.Price[s]);
    // A refusal replaces the price and takes the button away, in step with ArtGalleryAction, which
    // ignores the click for the same reason.
    const std::string refusal = ArtActionRefusal(s);
    if (!refusal.empty()) {
        action.ValueText = refusal;
        if (refusal == "Not Enough Cash") action.ValueColour = WealthColour(2);
        action.Sprite1Type = kNoButton;
    }

    // The price paid is shown for a work CurPlayer owns; the gallery's and other studios' works
    // leave the line unfilled.
    if (ArtDealFor(s) == ArtDeal::Sale) {
        ScreenItem& paid = Item(kPaidItem);
        paid.Caption1 = "Purchase Price";
        paid.ValueText = FormatMoney(WealthTable.PurchasePaid[s]);
    }
}

// Widths are shares of the window width. At 1024 pixels the list runs from 5 to 555, the four page
// buttons start at 5, 115, 225 and 335, and the cash and action box ends at 405.
void LayOutGallery() {
    const double w = ScrWidth;
    const int line = LineHeight;
    ScreenLayoutRec& L = ScreenLayout;
    L.ColumnCount = 6;
    const int listRight = Nearest(5 + 0.5372 * w);
    const int inner = listRight - (5 + ColumnMargin);
    LayOutColumn(1, {kWorksPerPage, 5, listRight, 5 * line, WealthPanelBottom(),
                     Nearest(5 + ColumnMargin + 0.38 * inner),
                     Nearest(5 + ColumnMargin + 0.75 * inner), true});
    const int pageWidth = Nearest(0.0977 * w);
    int left = 5;
    for (int c = 2; c <= 5; ++c) {
        LayOutColumn(c, {1, left, left + pageWidth, 4 * line, 5 * line,
                         left + ColumnMargin + 40, 0, true});
        left += pageWidth + 10;
    }
    const int panelRight = Nearest(5 + 0.3907 * w);
    LayOutColumn(6, {3, 5, panelRight, 15, 15 + 3 * line, Nearest(5 + 0.55 * (panelRight - 5)),
                     0, true});
}

// The selected work's picture beside the list, framed; nothing when none is found.
void ShowSelectedPicture(int work) {
    // The path is handed on in WorkText and the place in the Sprite registers, so all of them are
    // set before the blit.
    WorkText = ArtPicturePath(work);
    if (WorkText.empty()) return;
    // At a width of 1024 this is 560, five pixels right of the list's edge.
    SpriteX = ToInt16(Nearest(0.547 * ScrWidth));
    SpriteY = kGalleryPictureTop;
    SpriteW = kGalleryPictureSize;
    SpriteH = kGalleryPictureSize;
    BlitFramedPicture();
}

// The panel's picture: the gallery beneath it, dimmed, the owner's assistant over grey, then
// the wealth map's blend and frame; kept as the panel's picture so a redraw brings it back.
void PaintOfferPanel() {
    std::string name = TrimBlanks(Players[CurPlayer].AssistantPicture.str());
    std::string path = DataPath + "\\PicAsst";
    // The call turns the folder in path into the picture's whole path, which is what the panel is
    // opened with.
    FileExistsInFolder(name, path);
    PictureBox* panel = OpenSheetPanel(path);
    if (!panel) return;
    // The blend must come before the image is kept, or a redraw would bring back the panel without
    // it.
    BlendWealthMap();
    panel->PictureFromImage();
}

void LayOutOfferPanel() {
    ScreenLayoutRec& L = ScreenLayout;
    PictureBox* panel = Panel(1);
    L.ColumnCount = 1;
    // Four rows for three lines: item 3 stays empty as a gap above the close line. If no panel
    // could be opened, the designed height of 476 gives a bottom of 474.
    LayOutColumn(1, {4, 5, 335, 300, (panel ? panel->Height() : kOfferHeight) - 2, 175, 0,
                     false});
    // LayOutColumn has just set this to 331, four pixels inside the right edge; here the value
    // uses the full width.
    L.ValueRight[1] = 335;
}

void FillOfferPanel(int s) {
    ScreenItem& offer = Item(kOfferItem);
    offer.Caption1 = "What Is Your Offer?";
    offer.ValueText = FormatMoney(WealthTable.Offer[s]);
    offer.Sprite1Type = kAmountButtons;
    offer.IsAmount = -1;
    // The amount starts at the price and cannot be set lower. A work priced 4,000,000 is sold from
    // 9,000,000 on, which is five steps of a million higher.
    offer.MinAmount = WealthTable.Price[s];
    offer.MaxAmount = Money(kLargestOffer);
    offer.AmountStep = Money(kOfferStep);
    offer.AmountSource = kOfferSource;
    offer.AmountPrefix = DictMark461;

    ScreenItem& make = Item(kMakeOfferItem);
    make.Caption1 = "Make This Offer";
    make.Sprite1Type = kPushButton;

    ScreenItem& close = Item(kCloseItem);
    close.Caption1 = GetDictText(kCloseText);
    close.Sprite1Type = kPushButton;
    close.HasHelp = -1;
    close.HelpNo = kCloseHelp;

    for (int k : {kOfferItem, kMakeOfferItem, kCloseItem}) Item(k).Caption1Colour = WealthColour(3);
    Item(kOfferItem).ValueColour = Item(kMakeOfferItem).ValueColour = WealthColour(3);
}

// Undoes DrawArtOfferPanel: the controls work again, clicks reach the page because ActivePanel is
// 0, and the saved items replace the panel's. The table is not touched, so a caller that changed
// an owner must redraw the page.
void CloseOfferPanel() {
    EnableSourceControls();
    HidePopUpPanel1();
    ActivePanel = 0;
    RestoreScreenItems();
}

void OfferPanelAction() {
    const int s = SelectedArtWork();
    switch (CurItem) {
        case kOfferItem:
            // The offer is kept in the table because CheckArtOffer and TakeArtOnOffer read it
            // there, not from the panel's line.
            WealthTable.Offer[s] = EditAmount;
            Item(kOfferItem).ValueText = FormatMoney(EditAmount);
            AmtLabel(ActivePanel).Visible = false;
            DrawScreenItems();
            break;
        case kMakeOfferItem: {
            int accepted = 0;
            CheckArtOffer(accepted);
            if (accepted == Flag::True) {
                TakeArtOnOffer(s);
                // The panel closes first, since the restored items still show the former owner;
                // the redraw then fills them from the changed table.
                CloseOfferPanel();
                DrawArtGallery();
            } else {
                // The panel stays open after a refusal, so a higher amount can be tried.
                Item(kMakeOfferItem).ValueText = "Offer Is Unacceptable";
                DrawScreenItems();
            }
            break;
        }
        case kCloseItem:
            CloseOfferPanel();
            break;
        default:
            break;
    }
}

}  // namespace

void DrawArtGallery() {
    StartWealthPage();
    // Writing the checked number back makes a selection of 0 or out of range become work 1 for the
    // code that reads ScratchInt later.
    ScratchInt = SelectedArtWork();
    const int s = ScratchInt;
    // These defaults come before FillWorks, which centres the captions of the work rows; the other
    // order would undo that.
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Align = it.Caption2Align = kCaptionLeft;
        it.ValueAlign = kValueRight;
    }
    FillWorks(s);
    FillAction(s);
    LayOutGallery();
    DrawScreenItems();
}

// Deals, page changes and selections end in a full redraw. A refused action returns before it, and
// so does an offer, because a redraw would run over the panel just opened.
void ArtGalleryAction() {
    if (ActivePanel == 1) {
        OfferPanelAction();
        return;
    }
    // The clicked item is kept in a local, as it is needed again after the redraw.
    const int item = CurItem;
    const int s = SelectedArtWork();
    if (item >= kFirstPageItem && item < kFirstPageItem + kPages) {
        // The selected work stays the same when the page changes.
        UserChoice = item - kFirstPageItem + 1;
    } else if (item == kActionItem) {
        // The item takes no click while it reads "No Buyer" or "Not Enough Cash".
        if (!ArtActionRefusal(s).empty()) return;
        switch (ArtDealFor(s)) {
            case ArtDeal::Sale:
                SellArtToGallery(s);
                break;
            case ArtDeal::Offer:
                DrawArtOfferPanel();
                return;
            case ArtDeal::Purchase:
                BuyArtFromGallery(s);
                break;
        }
    } else if (item >= 1 && item <= kWorksPerPage) {
        // Row 7 on page 3 selects work 57.
        ScratchInt = (Page() - 1) * kWorksPerPage + item;
    }
    DrawArtGallery();
    // The picture is drawn after the page so that it lies on top, and it appears on a click on a
    // work, not on a page change or a deal.
    if (item >= 1 && item <= kWorksPerPage) ShowSelectedPicture(ScratchInt);
}

void DrawArtOfferPanel() {
    const int s = SelectedArtWork();
    // Saving must come before the reset, or CloseOfferPanel would have no page items to bring
    // back.
    SaveScreenItems();
    ResetScreenItems();
    ActivePanel = 1;
    ApplyPlayerStyleToPanel();
    SpriteMode = 2;
    PaintOfferPanel();
    // Each opening starts again from the price and drops an earlier offer. It must precede
    // FillOfferPanel, which shows the stored offer.
    WealthTable.Offer[s] = WealthTable.Price[s];
    FillOfferPanel(s);
    // The layout reads the panel's height, so it follows PaintOfferPanel.
    LayOutOfferPanel();
    DrawScreenItems();
    // CloseOfferPanel holds the matching enable call; another way of closing the panel would need
    // it too.
    DisableSourceControls();
    if (PictureBox* panel = Panel(1)) {
        panel->ZOrder();
        panel->SetVisible(true);
    }
}

}  // namespace velmora
