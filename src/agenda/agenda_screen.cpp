// The agenda screen: its items and layout, opening it, and its clicks.
#include "agenda/agenda_screen.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "agenda/agenda.h"
#include "agenda/bonus_cheque.h"
#include "assistant/assistant_help.h"
#include "assistant/assistant_window.h"
#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "events/award_screens.h"
#include "gfx/backgrounds.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sound.h"
#include "platform/paths.h"
#include "ui/screen_drawing.h"
#include "ui/screen_items.h"
#include "ui/screen_modes.h"
#include "ui/text_fit.h"

namespace velmora {

std::int16_t AgendaPage = 1;
// An index into the whole agenda, not a line of the page, so turning the page leaves the selection
// where it was. On page 3 the lines stand for items 21 to 30.
std::int16_t AgendaSelected = 1;

namespace {

constexpr int kLinesPerPage = 10;
constexpr int kPageButtons = 30;      // items 1-30
constexpr int kAssistantButton = 31;  // item 31
constexpr int kFirstListItem = 33;    // rows A, B and C of line j at 33 + 3(j - 1)
constexpr int kFirstPickItem = 32;    // items 32-61 may carry an agenda index
constexpr int kLastPickItem = 61;
// Items 1-31 (page buttons and assistant) fill the first column, and items 32-62 (a blank row and
// ten lines of three) fill the second.
constexpr int kRowsPerColumn = 31;
constexpr int kNormalButton = 23;
constexpr int kLitButton = 26;
constexpr int kNoButton = -1;
// DT_NOPREFIX makes an ampersand in a text appear as such instead of underlining the next letter.
constexpr int kWordBreakLiteral = DT_WORDBREAK | DT_NOPREFIX;  // 2064

// The player's colours by their place in the style.
struct AgendaColours {
    Colour note, amount, text, heading;
};

AgendaColours ColoursOf(const PlayerRec& p) {
    return {p.StyleColors[1], p.StyleColors[2], p.StyleColors[3], p.StyleColors[4]};
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Both limits are needed. An empty agenda still has one element, so Count() alone would accept
// item 1 when AgendaCount is 0.
bool IsValidItem(int i) {
    return i >= 1 && i <= AgendaCount && i <= Agenda.Count();
}

// Pages of ten items: one for an agenda of up to ten, never more than the 30 buttons.
int PageCount() {
    int pages = 1;
    for (int n = AgendaCount; n > kLinesPerPage; n -= kLinesPerPage) ++pages;
    return std::min(pages, kPageButtons);
}

// Clears what is shown but not ActionNo, which AgendaScreenClick goes by.
void BlankItem(ScreenItem& it) {
    it.Caption1.assign("");
    it.ValueText.assign("");
    it.Sprite1Type = kNoButton;
}

// The range test comes first, so the 0 of an item without a partner never reaches HumanFlags.
bool PartnerIsHuman(const AgendaRec& item) {
    const int partner = item.PartnerStudio;
    return partner >= 1 && partner <= 10 && CurGame.HumanFlags[partner] == -1;
}

// Later tests override earlier ones. A partnership bid (kind 423, studio 0) starts in the text
// colour and ends in the heading colour if its partner is a human player.
Colour HeadlineColour(const AgendaRec& item, const AgendaColours& c) {
    const int kind = item.Kind;
    Colour colour = item.Studio != 0 ? c.amount : c.text;
    if (kind == 17 || kind == 19) colour = c.heading;
    if (kind == 257) colour = c.amount;
    if (PartnerIsHuman(item)) colour = c.heading;
    return colour;
}

// The order differs from the headline's: here the studio test follows the first kind tests, so an
// item with its own studio gets the amount colour even for kinds 1, 17 and 68. Kind 19 and a human
// partner still override that.
Colour SecondLineColour(const AgendaRec& item, const AgendaColours& c) {
    const int kind = item.Kind;
    Colour colour = c.text;
    if (kind == 1 || kind == 17) colour = c.heading;
    if (kind == 68) colour = c.note;
    if (item.Studio != 0) colour = c.amount;
    if (kind == 19) colour = c.heading;
    if (PartnerIsHuman(item)) colour = c.heading;
    return colour;
}

// Column c: the help-mark area, then the caption area and the button area, each from the end
// of the one before.
void LayOutColumn(int c, int left, double width, double captionWidth, int height) {
    ScreenLayoutRec& L = ScreenLayout;
    const int w = ScrWidth;
    L.ColLeft[c] = ToInt16(left);
    L.ColTop[c] = 0;
    L.ColRight[c] = ToInt16(Nearest(left + w * width));
    L.ColBottom[c] = ToInt16(height - 2);
    L.HelpLeft[c] = L.ColLeft[c];
    L.HelpRight[c] = ToInt16(L.HelpLeft[c] + ColumnMargin);
    L.Cap1Left[c] = L.HelpRight[c];
    L.Cap1Right[c] = ToInt16(Nearest(L.Cap1Left[c] + w * captionWidth));
    L.Sprite1X[c] = L.Cap1Right[c];
    L.Sprite1End[c] = ToInt16(L.Sprite1X[c] + ColumnMargin);
    L.ColRows[c] = kRowsPerColumn;
}

void LayOutAgendaScreen(int height) {
    ScreenLayoutRec& L = ScreenLayout;
    LayOutColumn(1, Nearest(ScrWidth * 0.2247), 0.2149, 0.1758, height);
    // Starts from the right edge just computed for column 1, so the two calls cannot change
    // places. At 1024 wide it runs from 455 to 705, and the text block from 715 to 1009.
    LayOutColumn(2, L.ColRight[1] + 5, 0.2443, 0.2051, height);
    L.ColumnCount = 2;
    L.BlockLeft = ToInt16(L.ColRight[2] + 10);
    L.BlockTop = LineHeight;
    L.BlockRight = ToInt16(ScrWidth - 15);
    L.BlockBottom = ToInt16(height);
    L.BlockFormat = kWordBreakLiteral;
    const int lineX[] = {L.ColRight[1] + 5, L.ColRight[2] + 2};
    for (int n = 1; n <= 2; ++n) {
        // Equal x values at both ends make the rules vertical: one at the left edge of column 2,
        // one just past its right edge.
        L.LineX1[n] = L.LineX2[n] = ToInt16(lineX[n - 1]);
        L.LineY1[n] = 5;
        L.LineY2[n] = ToInt16(height - 10);
    }
}

}  // namespace

void OpenAgendaScreen() {
    PictureBox* mb0 = Panel(0);
    if (mb0 && !mb0->AutoRedraw()) mb0->SetAutoRedraw(true);
    char name[24];
    std::snprintf(name, sizeof name, "offcD%02d.bmp", CurPlayer);
    const std::string path = DataPath + "\\PicDim\\" + name;
    // Without its dimmed office picture the screen opens on a plain panel.
    if (mb0 && !mb0->LoadPicture(path)) mb0->ClearPicture();
    StretchPictureToPanel(path, 0);
    // Page and selection are set before ShowAgendaItem, which draws from them; values left from an
    // earlier visit could point past the present list.
    AgendaPage = 1;
    AgendaSelected = 1;
    CurScreen = kAgendaScreen;
    ActivePanel = 0;
    ShowAgendaItem();
}

// Rebuilds the whole screen from AgendaPage, AgendaSelected and the agenda, so a caller changes
// those and calls this. The catch belongs to the function itself, so the guard is already
// destroyed when the handler runs. ErrCallLine and the loop values track the step reached.
void ShowAgendaItem() try {
    ErrorGuard guard("Agenda Text");
    ResetScreenItems();
    const AgendaColours colours = ColoursOf(Players[CurPlayer]);
    // Gives every item the default colours first; the list rows below then set their own over
    // them.
    for (ScreenItem& it : ScreenItems) {
        it.Caption1Colour = it.Caption2Colour = it.ValueColour = colours.text;
        it.Caption2Align = 1;
        it.Inactive = 0;
    }

    ErrCallLine = 1;
    const int pages = PageCount();

    ErrCallLine = 3;
    const std::string pageLabel = GetDictText(1236);
    // The item number equals the page number, which lets a click on items 1-30 be used directly as
    // the page.
    for (int page = 1; page <= pages; ++page) {
        ErrLoop2 = page;
        ScreenItem& it = ScreenItems[page];
        it.Caption1 = pageLabel + " " + std::to_string(page);
        it.ValueText.assign("");
        it.Sprite1Type = page == AgendaPage ? kLitButton : kNormalButton;
    }

    ErrCallLine = 4;
    for (int k = pages + 1; k <= kPageButtons; ++k) {
        ErrLoop3 = k;
        BlankItem(ScreenItems[k]);
    }

    ErrCallLine = 5;
    ScreenItem& assistant = ScreenItems[kAssistantButton];
    assistant.Caption1 = GetDictText(320);
    assistant.ValueText.assign("");
    assistant.Sprite1Type = kNormalButton;

    ErrCallLine = 6;
    BlankItem(ScreenItems[kAssistantButton + 1]);
    ErrLoop1 = ErrLoop2 = ErrLoop3 = 0;

    ErrCallLine = 7;
    for (int j = 1; j <= kLinesPerPage; ++j) {
        ErrLoop1 = j;
        const int i = (AgendaPage - 1) * kLinesPerPage + j;
        ErrValue1 = i;
        ScreenItem& rowA = ScreenItems[kFirstListItem + 3 * (j - 1)];
        ScreenItem& rowB = ScreenItems[kFirstListItem + 3 * (j - 1) + 1];
        ScreenItem& rowC = ScreenItems[kFirstListItem + 3 * (j - 1) + 2];
        BlankItem(rowC);
        if (!IsValidItem(i)) {
            BlankItem(rowA);
            BlankItem(rowB);
            continue;
        }
        const AgendaRec& item = Agenda[i];
        rowA.Caption1 = item.Headline;
        rowA.Caption1Colour = HeadlineColour(item, colours);
        rowB.Caption1 = item.SecondLine;
        rowB.Caption1Colour = SecondLineColour(item, colours);
        rowB.Sprite1Type = i == AgendaSelected ? kLitButton : kNormalButton;
        // Ties the row to its agenda item, so a click on it can select that item without working
        // back from page and line.
        rowB.ActionNo = ToInt16(i);
    }

    ErrCallLine = 8;
    PictureBox* mb0 = Panel(0);
    const int height = mb0 ? mb0->Height() : 0;
    LayOutAgendaScreen(height);

    ErrCallLine = 12;
    ScreenLayout.BlockText.assign("");
    // The block was emptied just above, so a selection outside the list shows no text.
    if (IsValidItem(AgendaSelected)) ScreenLayout.BlockText = Agenda[AgendaSelected].Text;

    ErrCallLine = 14;
    ScreenLayout.BlockColour = Agenda[1].Kind == 18 ? 1 : 0;  // heading colour, else text

    ErrCallLine = 15;
    ActivePanel = 0;
    // A line of the list (a rival's name, a film's title) keeps its start: the page's font
    // steps down before a line gives up letters at its end.
    DrawScreenRowsFitting({{2, kFirstPickItem, kLastPickItem + 1}});
    ErrCallLine = 16;
    BlitAssistantPicture();
    ErrCallLine = 17;
    if (mb0) mb0->Refresh();
    ErrCallLine = 18;
} catch (...) {
    GuardedProcedureFailed();
}

// Works in two steps: the click first changes the page or the selection, then the selected item's
// kind decides whether something more happens. The second step follows page and assistant clicks
// too.
void AgendaScreenClick() {
    const int c = CurItem;
    if (c >= 1 && c <= kPageButtons) {
        AgendaPage = ToInt16(c);
    } else if (c == kAssistantButton) {
        AsstMode = -1;
        // The general help, and over it the picture list: each help readies the window with
        // its list closed, so the list opens after the help.
        ShowAsstHelp(100);
        ShowAsstPictureList();
    } else if (c >= kFirstPickItem && c <= kLastPickItem && ScreenItems[c].ActionNo > 0) {
        AgendaSelected = ScreenItems[c].ActionNo;
    }

    if (AgendaCount > 0 && IsValidItem(AgendaSelected)) {
        int kind = Agenda[AgendaSelected].Kind;
        if (kind == 2) {
            ShowBonusCheque();
            AgendaSelected = 1;
            // After the cheque the selection returns to item 1, and its kind is read again so that
            // the tests below apply to that item.
            kind = Agenda[1].Kind;
        }
        if (kind == 5) {
            OpenAwardConsideration();
            // Returns without ShowAgendaItem, which would draw the agenda over the screen just
            // opened. The same holds for kind 6.
            return;
        }
        if (kind == 6) {
            DrawAwardNominations();
            return;
        }
        // Does not return: the sound flag is set and the agenda is drawn again with this item
        // selected.
        if (kind == 19) SoundOn = -1;
    }
    ShowAgendaItem();
}

void FillAgendaSlots(HookTable& h) {
    h.OpenAgendaScreen = OpenAgendaScreen;
    h.AgendaScreenClick = AgendaScreenClick;
}

void ResetAgendaScreenState() {
    AgendaPage = 1;
    AgendaSelected = 1;
}

}  // namespace velmora
