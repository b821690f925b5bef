// The Text Elements page's rules.
#include "credits/credit_text_page.h"

#include <algorithm>
#include <cstdlib>

#include "base/fields.h"
#include "base/money.h"
#include "base/text_utils.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "gfx/main_window_values.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Applies the Text Elements page's controls to the ticked elements of the current credit type: the
// design is changed, then the preview is redrawn and the pages are refreshed. Ticking an element
// makes it CurTextElement and loads its attributes into the page; DesignerPageBusy is -1
// meanwhile, so the style, border and size setters ignore calls made during the load. Positions
// come from measuring text in the preview's box, or in the credits' own box without one.
// ApplyTextLayouts works type by type instead, from the stored alignment rules.
std::uint8_t CurTextElement = 0;
std::uint8_t TextMoveStep = 0;
std::int16_t TextMoveHeld = 0;
std::int16_t DesignerPageBusy = 0;
CreditTextPageState OpeningCreditsTextPage;
std::function<void()> ShowFontGrabber;

namespace {

// Pixels left free between aligned text and the edge of the picture.
constexpr int kEdgeGap = 20;

CreditTextPageState& Page() {
    return OpeningCreditsTextPage;
}

int Type() {
    return CurCreditType;
}

// The preview the page measures on (creditBG); the credits' own measuring box without one.
PictureBox& MeasureBox() {
    return OpeningCreditsPages.Preview ? OpeningCreditsPages.Preview() : CreditsMeasureBox();
}

std::string ElementWords(int t, int e) {
    return CreditFieldText(CreditsElements.ElementText(t, e));
}

// The height of "A" in element e's font, and the width of its text in it.
void Measure(int t, int e, int& w, int& h) {
    PictureBox& box = MeasureBox();
    // Must come before the width is taken, because it loads the element's font into the box that
    // TextWidth then measures with. If the font fails, h keeps the caller's value.
    MeasureCreditText(box, t, e, h);
    w = static_cast<int>(RoundHalfEven(box.TextWidth(ElementWords(t, e))));
}

// Returns a separate list in ascending order, so a caller may untick elements while it walks
// through it.
std::vector<int> TickedElements() {
    std::vector<int> out;
    for (int e = 1; e <= kTextElements; ++e)
        if (Page().Ticked[static_cast<std::size_t>(e)]) out.push_back(e);
    return out;
}

void Redraw() {
    RedrawDesignerPreview();
    RefreshDesignerPages();
}

// Each word with a capital first letter and the rest small; only blanks part words.
std::string Capitalised(const std::string& text) {
    // Everything is made small first, so "JOHN SMITH-JONES" becomes "John Smith-jones": the hyphen
    // does not start a new word.
    std::string out = LowerCaseText(text);
    for (std::size_t i = 0; i < out.size(); ++i)
        if (i == 0 || out[i - 1] == ' ') out[i] = UpperCaseText(std::string(1, out[i]))[0];
    return out;
}

void FillOrderList() {
    const int t = Type();
    Page().OrderList.clear();
    // Rows follow the draw order, not the element number. An order that no element holds gives no
    // row, and where two elements share an order only the lower-numbered one is listed, so the
    // list can be shorter than the number of elements.
    for (int k = 1; k <= kTextElements; ++k) {
        for (int e = 1; e <= kTextElements; ++e) {
            if (CreditsDesign.DrawOrder(t, e) == k) {
                Page().OrderList.push_back("Element: " + std::to_string(e));
                break;
            }
        }
    }
}

// The vertical rule of type t; false when a font failed to load.
void ApplyVerticalRule(int t) {
    CreditsRec& d = CreditsDesign;
    const int rule = d.TextAlignV[t];
    if (rule == 2) {
        // This rule writes X as well as Y for the elements it places.
        SetCreditTypeElements(t);
    } else if (rule == 4) {
        // Stacks downwards from the top gap: heights of 30 and 20 put the first two elements at 20
        // and 50, and the third at 70. Elements without text are measured and take up room too.
        int y = kEdgeGap;
        for (int e = 1; e <= kTextElements; ++e) {
            int h = 0;
            MeasureCreditText(MeasureBox(), t, e, h);
            d.TextY(t, e) = ToInt16(y);
            y += h;
        }
    } else if (rule == 5) {
        // Stacks upwards from the last element, passing over those without text. In a picture 315
        // high, the first one placed, 30 high, goes to 265 and the next, 20 high, to 245.
        int y = CreditsPreviewHeight - kEdgeGap;
        for (int e = kTextElements; e >= 1; --e) {
            if (ElementWords(t, e).empty()) continue;
            int h = 0;
            MeasureCreditText(MeasureBox(), t, e, h);
            y -= h;
            d.TextY(t, e) = ToInt16(y);
        }
    }
}

void ApplyHorizontalRule(int t) {
    CreditsRec& d = CreditsDesign;
    const int rule = d.TextAlignH[t];
    // A rule outside 1 to 3 ends the loop before its first pass, so hand-placed X positions stay.
    for (int e = 1; e <= kTextElements && rule >= 1 && rule <= 3; ++e) {
        if (rule == 1) {
            d.TextX(t, e) = kEdgeGap;
            continue;
        }
        int w = 0;
        int h = 0;
        Measure(t, e, w, h);
        // Stops before a width measured without the right font can be turned into a position.
        if (ElementFileError == -1) return;
        // In a picture 560 wide, text 101 wide is centred at 280 - 50 = 230 and right-aligned at
        // 560 - 101 - 20 = 439.
        d.TextX(t, e) = ToInt16(rule == 2 ? CreditsPreviewWidth / 2 - w / 2
                                          : CreditsPreviewWidth - w - kEdgeGap);
    }
}

}  // namespace

void InitTextElementsPage() {
    // The heading and the rows keep what a chosen type put there; nothing is ticked yet.
    CreditTextPageState fresh;
    fresh.Heading = Page().Heading;
    fresh.RowText = Page().RowText;
    fresh.RowFont = Page().RowFont;
    Page() = fresh;
    Page().Fonts = ScreenFontFamilies();
    // Font rows are indexes into this sorted list, so its order must match what the page displays.
    std::sort(Page().Fonts.begin(), Page().Fonts.end());
}

// CurCreditType must already hold the new type, because both the words and the attributes are read
// through it.
void ShowTypeTextRows() {
    const int t = Type();
    for (int e = 1; e <= kTextElements; ++e) {
        Page().RowText[static_cast<std::size_t>(e)] = ElementWords(t, e);
        // Ticks made for the type shown before do not carry over. Unticking goes through
        // TickTextElement so that the buttons follow.
        if (Page().Ticked[static_cast<std::size_t>(e)]) TickTextElement(e, false);
    }
    RefreshDesignerPages();
}

void TickTextElement(int e, bool ticked) {
    if (e < 1 || e > kTextElements) return;
    CreditTextPageState& p = Page();
    p.Ticked[static_cast<std::size_t>(e)] = ticked;
    p.RowEnabled[static_cast<std::size_t>(e)] = ticked;
    const std::vector<int> on = TickedElements();
    const std::size_t n = on.size();
    // The buttons depend on how many elements are ticked: deleting and the default order need at
    // least one, while moving in the order and finding the font need exactly one.
    p.FramesShown = p.DeleteEnabled = n >= 1;
    p.DefaultOrderEnabled = n >= 1;
    p.MoveUpEnabled = p.MoveDownEnabled = p.FindFontEnabled = n == 1;
    if (n > 0) {
        // The element just ticked becomes the current one; after an unticking it is the lowest
        // still ticked. Ticking 3 and then 5 makes 5 current, and unticking 5 goes back to 3. With
        // nothing left ticked, the last value stays.
        CurTextElement = static_cast<std::uint8_t>(ticked ? e : on.front());
        // While this is -1, the style, border and size setters return at once, so showing one
        // element's attributes cannot write them onto the other ticked elements.
        DesignerPageBusy = -1;
        ShowTextElementAttributes(CurTextElement);
        DesignerPageBusy = 0;
    }
    RefreshDesignerPages();
}

void ShowTextElementAttributes(int e) {
    const int t = Type();
    const CreditsRec& d = CreditsDesign;
    CreditTextPageState& p = Page();
    // Bars hold negatives: a 14-point font shows as -14, while the label says 14.
    p.SizeBars = {-d.FontSize(t, e), -d.HighlightDistance(t, e), -d.ShadowDistance(t, e)};
    p.SizeLabels[0] = "Font Size: " + std::to_string(d.FontSize(t, e).get());
    p.SizeLabels[1] = "Distance: " + std::to_string(d.HighlightDistance(t, e).get());
    p.SizeLabels[2] = "Distance: " + std::to_string(d.ShadowDistance(t, e).get());
    p.FullBorder = d.HighlightFullBorder(t, e).get() != 0;
    // A style shows as ticked only for a stored -1, whereas the full border accepts any nonzero
    // value.
    p.Styles = {d.FontBold(t, e).get() == -1, d.FontItalic(t, e).get() == -1,
                d.FontUnderline(t, e).get() == -1, d.FontStrikethru(t, e).get() == -1};
    p.Swatches = {static_cast<Colour>(d.FontColor(t, e).get()),
                  static_cast<Colour>(d.HighlightColor(t, e).get()),
                  static_cast<Colour>(d.ShadowColor(t, e).get())};
    FillOrderList();
}

// Stores without redrawing; PreviewRowText does that separately. The page's row keeps the text as
// typed, even where the design's field cuts it.
void StoreRowText(int e, const std::string& text) {
    if (e < 1 || e > kTextElements) return;
    Page().RowText[static_cast<std::size_t>(e)] = text;
    CreditsElements.ElementText(Type(), e) = text;  // cut or padded to 50
}

void PreviewRowText() {
    if (OpeningCreditsPages.Preview) RedrawOpeningCredits(OpeningCreditsPages.Preview());
}

void TickAllTextElements() {
    Page().DeleteEnabled = true;
    for (int e = 1; e <= kTextElements; ++e) {
        // Elements without text are unticked as well, so afterwards the ticks match exactly the
        // elements that have words. Those already right are skipped.
        const bool has = !ElementWords(Type(), e).empty();
        if (Page().Ticked[static_cast<std::size_t>(e)] != has) TickTextElement(e, has);
    }
    RefreshDesignerPages();
}

void UntickAllTextElements() {
    Page().DeleteEnabled = false;
    for (int e = 1; e <= kTextElements; ++e)
        if (Page().Ticked[static_cast<std::size_t>(e)]) TickTextElement(e, false);
    Page().DeleteEnabled = false;
    RefreshDesignerPages();
}

void DeleteTextElements() {
    // Taken before the loop, which unticks the elements as it goes. The wording of the question
    // depends on the same list.
    const std::vector<int> on = TickedElements();
    const std::string what = on.size() == 1 ? " the Text Element " : " ALL of the Text Elements ";
    const std::string question = "Are you sure you want to delete" + what + "currently selected?";
    if (!DesignerConfirms(question.c_str())) return;
    for (const int e : on) {
        // Only the words go; the element's font, colours and position stay in the design.
        CreditsElements.ElementText(Type(), e) = "";
        Page().RowText[static_cast<std::size_t>(e)].clear();
        TickTextElement(e, false);
    }
    Redraw();
}

void SetTextFont(int row) {
    CreditTextPageState& p = Page();
    if (row < 0 || row >= static_cast<int>(p.Fonts.size())) return;
    p.FontSelected = row;
    const std::string name = p.Fonts[static_cast<std::size_t>(row)];
    for (const int e : TickedElements())
        CreditsDesign.FontName(Type(), e) = name.substr(0, kCreditFontNameLength);
    Redraw();
}

// Acts on the current element, then goes through SetTextFont, so the row is selected and the same
// name is stored again. An element without a font, or with one that is not in the list, changes
// nothing.
void FindTextFont() {
    const std::string name = CreditFieldText(CreditsDesign.FontName(Type(), CurTextElement));
    const auto& fonts = Page().Fonts;
    const auto at = std::find(fonts.begin(), fonts.end(), name);
    if (name.empty() || at == fonts.end()) return;
    SetTextFont(static_cast<int>(at - fonts.begin()));
}

void SetTextFontStyle(int k, bool ticked) {
    if (DesignerPageBusy == -1 || k < 0 || k > 3) return;
    // Kept at -1 through the redraw and refresh, so a call that comes back here in the meantime
    // does nothing.
    DesignerPageBusy = -1;
    Page().Styles[static_cast<std::size_t>(k)] = ticked;
    for (const int e : TickedElements()) {
        CreditsRec& d = CreditsDesign;
        // A reference, so the assignment below lands in the design's own field for style k.
        Flag& field = k == 0   ? d.FontBold(Type(), e)
                      : k == 1 ? d.FontItalic(Type(), e)
                      : k == 2 ? d.FontUnderline(Type(), e)
                               : d.FontStrikethru(Type(), e);
        field = ticked;
    }
    Redraw();
    DesignerPageBusy = 0;
}

void SetTextFullBorder(bool ticked) {
    // A call arriving while an element's attributes are being loaded must not spread that
    // element's border to all the ticked ones.
    if (DesignerPageBusy == -1) return;
    Page().FullBorder = ticked;
    for (const int e : TickedElements()) CreditsDesign.HighlightFullBorder(Type(), e) = ticked;
    Redraw();
}

void SetTextElementSize(int k, int value) {
    if (DesignerPageBusy == -1 || k < 0 || k > 2) return;
    // Sizes run 1-255 points; distances 0-100 pixels, the most the preview draws.
    const int n = k == 0 ? std::clamp(std::abs(value), 1, 255) : std::min(std::abs(value), 100);
    Page().SizeBars[static_cast<std::size_t>(k)] = -n;
    for (const int e : TickedElements()) {
        CreditsRec& d = CreditsDesign;
        Int16& field = k == 0   ? d.FontSize(Type(), e)
                       : k == 1 ? d.HighlightDistance(Type(), e)
                                : d.ShadowDistance(Type(), e);
        field = n;
    }
    Page().SizeLabels[static_cast<std::size_t>(k)] =
        (k == 0 ? "Font Size: " : "Distance: ") + std::to_string(n);
    Redraw();
}

void SetTextCase(int k) {
    for (const int e : TickedElements()) {
        const std::string text = ElementWords(Type(), e);
        // Case 0 capitalises words and 1 makes everything capital; any other number makes it
        // small.
        CreditsElements.ElementText(Type(), e) = k == 0   ? Capitalised(text)
                                                 : k == 1 ? UpperCaseText(text)
                                                          : LowerCaseText(text);
    }
    Redraw();
}

void ChooseTextColourKind(int k) {
    if (k < 0 || k > 2) return;
    // Set before the chart is shown, so the kind is already in place when it opens.
    TextColorKind = static_cast<std::int16_t>(k);
    if (OpeningCreditsPages.ShowColourChart) OpeningCreditsPages.ShowColourChart(true);
}

void AlignTextHorizontally(int k) {
    const int t = Type();
    for (const int e : TickedElements()) {
        if (k == 0) {
            CreditsDesign.TextX(t, e) = kEdgeGap;
            // Also recorded as rule 1 for the type, the one ApplyHorizontalRule reads as left.
            // Left alignment needs no measuring.
            CreditsDesign.TextAlignH[t] = 1;
            continue;
        }
        int w = 0;
        int h = 0;
        Measure(t, e, w, h);
        CreditsDesign.TextX(t, e) =
            ToInt16(k == 1 ? CreditsPreviewWidth / 2 - w / 2 : CreditsPreviewWidth - w - kEdgeGap);
    }
    Redraw();
}

void AlignTextVertically(int k) {
    const int t = Type();
    for (const int e : TickedElements()) {
        int h = 0;
        MeasureCreditText(MeasureBox(), t, e, h);
        // Each element is placed by itself, not stacked as rules 4 and 5 do, so ticked elements of
        // equal height get the same Y. In a picture 315 high, a height of 20 gives 20 at the top,
        // 147 in the middle and 275 at the bottom.
        CreditsDesign.TextY(t, e) = ToInt16(k == 0   ? kEdgeGap
                                            : k == 1 ? CreditsPreviewHeight / 2 - h / 2
                                                     : CreditsPreviewHeight - h - kEdgeGap);
    }
    Redraw();
}

void SetTextMoveStep(int k) {
    static constexpr std::uint8_t kSteps[] = {1, 2, 5, 10, 15};
    // A number outside 0 to 4 leaves the step as it was.
    if (k >= 0 && k <= 4) TextMoveStep = kSteps[k];
}

// Directions are 0 left, 1 right, 2 up and 3 down. The move repeats for as long as the arrow is
// held: DoEvents lets ReleaseTextArrow run, which clears TextMoveHeld and ends the loop. At least
// one pass is made, so a short click still moves by one step.
void PressTextArrow(int direction) {
    if (direction < 0 || direction > 3) return;
    if (TextMoveStep == 0) TextMoveStep = 1;
    const int s = TextMoveStep;
    const int t = Type();
    CreditsRec& d = CreditsDesign;
    // Must be set before the loop; setting it inside would wipe out a release that came in during
    // DoEvents.
    TextMoveHeld = -1;
    while (true) {
        // The ticked elements are read afresh on each pass, while the step and the type stay as
        // they were when the arrow was pressed.
        for (const int e : TickedElements()) {
            int w = 0;
            int h = 0;
            Measure(t, e, w, h);
            const int x = d.TextX(t, e);
            const int y = d.TextY(t, e);
            const int lit = d.HighlightDistance(t, e);
            const int shade = d.ShadowDistance(t, e);
            // Moving by hand drops the type's alignment rule for that axis, so a later
            // ApplyTextLayouts does not pull the text back. This happens even when the edge test
            // then stops the move.
            if (direction <= 1)
                d.TextAlignH[t] = 0;
            else
                d.TextAlignV[t] = 0;
            // The highlight counts on the left and top, the shadow on the right and bottom; an
            // element that would reach the edge ends the whole move.
            bool edge = false;
            // With x = 30, a highlight of 4 and a step of 10, 30 - 4 - 10 = 16 allows the move to
            // 20 and then 6 allows 10; the next gives -4 and stops.
            if (direction == 0) edge = x - lit - s <= 0;
            // In a picture 560 wide, x = 440 with a shadow of 5, a width of 100 and a step of 10
            // reaches 555 and may move; from 450 it would reach 565 and stops.
            if (direction == 1) edge = x + shade + w + s >= CreditsPreviewWidth;
            if (direction == 2) edge = y - lit - s <= 0;
            if (direction == 3) edge = y + shade + h + s >= CreditsPreviewHeight;
            if (edge) {
                TextMoveHeld = 0;
                RefreshDesignerPages();
                return;
            }
            if (direction == 0) d.TextX(t, e) = ToInt16(x - s);
            if (direction == 1) d.TextX(t, e) = ToInt16(x + s);
            if (direction == 2) d.TextY(t, e) = ToInt16(y - s);
            if (direction == 3) d.TextY(t, e) = ToInt16(y + s);
            RedrawDesignerPreview();
        }
        DoEvents();  // lets the arrow's release through
        if (TextMoveHeld != -1) break;
    }
    RefreshDesignerPages();
}

void ReleaseTextArrow() {
    TextMoveHeld = 0;
}

void SetTextDrawOrder(int k) {
    const int t = Type();
    CreditsRec& d = CreditsDesign;
    if (k == 0) {
        // Gives each element its own number as its order, for the whole type and not just the
        // ticked elements.
        for (int e = 0; e <= kTextElements; ++e) d.DrawOrder(t, e) = e;
    } else if (k == 1 || k == 2) {
        const int cur = CurTextElement;
        const int dOrder = d.DrawOrder(t, cur);
        // Case 1 moves the current element towards order 1, case 2 towards the last order; at the
        // limit there is no neighbour to change places with.
        const int limit = k == 1 ? 1 : kTextElements;
        // An order outside 1-11 (from an element file) is never drawn; there is nothing to swap it
        // with.
        if (dOrder < 1 || dOrder > kTextElements) return;
        if (dOrder == limit) {
            MsgBox("This text element already has Draw Order " + std::to_string(limit), MbOkOnly,
                   AppTitle);
            return;
        }
        const int other = k == 1 ? dOrder - 1 : dOrder + 1;
        for (int e = 1; e <= kTextElements; ++e) {
            // Shows that this element has just received the neighbour's order, so the second test
            // does not turn it straight back. Moving order 3 to 2, the element with 3 gets 2 and
            // the one with 2 gets 3, in a single pass.
            bool marked = false;
            if (d.DrawOrder(t, e) == dOrder) {
                d.DrawOrder(t, e) = other;
                marked = true;
            }
            if (d.DrawOrder(t, e) == other && !marked) d.DrawOrder(t, e) = dOrder;
        }
    }
    FillOrderList();
    Redraw();
}

void OpenFontGrabber() {
    const std::vector<int> on = TickedElements();
    if (on.empty()) return;
    if (on.size() > 1) {
        MsgBox(
            "You can only open the Font Grabber if you have one Text Element "
            "selected.",
            MbOkOnly, AppTitle);
        return;
    }
    // With exactly one element ticked, TickTextElement has made that one the current element.
    const int e = CurTextElement;
    const std::string row = Page().RowText[static_cast<std::size_t>(e)];
    if (!row.empty()) {
        std::string trimmed = row;
        // Trimmed for the question only. In a row of nothing but blanks the search finds no
        // position, so this erases the whole string, and the next line then works on an empty one.
        trimmed.erase(0, trimmed.find_first_not_of(' '));
        trimmed.erase(trimmed.find_last_not_of(' ') + 1);
        const std::string question =
            "Grabbing a new font for this Text Element "
            "will delete the characters already "
            "there:\r\n\r\nElement:" +
            std::to_string(e) + " - " + trimmed + "\r\n\r\nDo you want to continue?";
        if (!DesignerConfirms(question.c_str())) return;
    }
    if (ShowFontGrabber) ShowFontGrabber();
    // Runs once the hook has returned, and also when no hook is set.
    Redraw();
}

void ApplyTextLayouts() {
    // CurCreditType follows the loop while the rules run and is put back below, also after an
    // early break.
    const std::uint8_t remembered = CurCreditType;
    for (int t = 1; t <= kCreditTypes; ++t) {
        CurCreditType = static_cast<std::uint8_t>(t);
        // The vertical rule goes first because its rule 2 sets X too; the horizontal rule then has
        // the last word on X.
        ApplyVerticalRule(t);
        // One failed font ends the whole run, and the types after it keep their positions. Nothing
        // here clears the flag, so it must not be -1 from an earlier failure when this is called.
        if (ElementFileError == -1) break;
        ApplyHorizontalRule(t);
        if (ElementFileError == -1) break;
    }
    CurCreditType = remembered;
}

void ResetCreditTextPageState() {
    CurTextElement = 0;
    TextMoveStep = 0;
    TextMoveHeld = 0;
    DesignerPageBusy = 0;
    OpeningCreditsTextPage = CreditTextPageState{};
    // Unhooks the grabber window as well; the design itself is not touched.
    ShowFontGrabber = nullptr;
}

}  // namespace velmora
