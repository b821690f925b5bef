// The opening-credits designer's Text Elements page: the eleven text lines of the current credit
// type, their fonts, sizes, colours, highlight and shadow, letter case, places and drawing order,
// the placement rules re-applied after an element file, and the way into the font grabber. The page
// window shows OpeningCreditsTextPage and calls these rules.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/picture_box.h"

namespace velmora {

// The element (1-11) whose attributes the page shows; the single-element commands act on it.
extern std::uint8_t CurTextElement;
// Pixels per move step: 1, 2, 5, 10 or 15; 0 (never chosen) counts as 1.
extern std::uint8_t TextMoveStep;
// -1 while an arrow is held down.
extern std::int16_t TextMoveHeld;
// -1 while the page fills its own controls: their change events store nothing.
extern std::int16_t DesignerPageBusy;

// The most characters of a stored font name.
constexpr std::size_t kCreditFontNameLength = 25;

// What the page shows; index e of the row arrays is element e (1-11), entry 0 unused.
struct CreditTextPageState {
    std::string Heading = "Test\r\ntest\r\nTesty";  // the credit type's label
    std::array<bool, 12> Ticked{};
    std::array<bool, 12> RowEnabled{};
    std::array<std::string, 12> RowText;
    std::array<std::string, 12> RowFont;  // the font a row shows its text in; empty: the page's
    bool FramesShown = false;             // Font Attributes, Position, Font Attachment
    bool DeleteEnabled = false;
    bool DefaultOrderEnabled = false;
    bool MoveUpEnabled = false;
    bool MoveDownEnabled = false;
    bool FindFontEnabled = false;
    std::vector<std::string> Fonts;  // the installed families, sorted
    int FontSelected = -1;
    std::array<int, 3> SizeBars{};  // the scroll bars: minus the size, the two distances
    std::array<std::string, 3> SizeLabels{"Font Size:", "Distance:", "Distance:"};
    std::array<bool, 4> Styles{};  // bold, italic, underline, strikethrough
    bool FullBorder = false;
    std::array<Colour, 3> Swatches{};    // the colour boxes: text, highlight, shadow
    std::vector<std::string> OrderList;  // the elements in drawing order
};
extern CreditTextPageState OpeningCreditsTextPage;

// The page made afresh: the heading and rows as the chosen type left them (the placeholder
// heading before any), every row off, the frames hidden, the font list filled.
void InitTextElementsPage();
// The rows of the current type: each shows its element's text, unticked.
void ShowTypeTextRows();

// Row of element e ticked or cleared.
void TickTextElement(int e, bool ticked);
// The attribute controls show element e (storing nothing meanwhile).
void ShowTextElementAttributes(int e);
// The row text of element e typed: stored as the element's text.
void StoreRowText(int e, const std::string& text);
// Enter in a row: the preview redrawn with its fades, as the sequence shows it.
void PreviewRowText();
void TickAllTextElements();    // "Check All": the rows with a text
void UntickAllTextElements();  // "Uncheck All"
void DeleteTextElements();     // asks first; the ticked rows' texts emptied
// A font chosen in the list: the ticked elements take it.
void SetTextFont(int row);
// "Find Font": the current element's font chosen in the list (and so stored again).
void FindTextFont();
// Style k (0 bold, 1 italic, 2 underline, 3 strikethrough) ticked or cleared.
void SetTextFontStyle(int k, bool ticked);
void SetTextFullBorder(bool ticked);
// Bar k (0 size, 1 highlight distance, 2 shadow distance) moved to `value`.
void SetTextElementSize(int k, int value);
// Font Case: 0 "Default" (each word capitalised), 1 "UPPER", 2 "lower".
void SetTextCase(int k);
// The "Color" button of kind k (0 text, 1 highlight, 2 shadow): the chart sets that colour.
void ChooseTextColourKind(int k);
// Left / Center / Right and High / Center / Low for the ticked elements.
void AlignTextHorizontally(int k);
void AlignTextVertically(int k);
// The step option k (0-4: 1, 2, 5, 10, 15 pixels).
void SetTextMoveStep(int k);
// An arrow pressed (0 left, 1 right, 2 up, 3 down): the ticked elements move a step per pass until
// it is released or one of them reaches the edge.
void PressTextArrow(int direction);
void ReleaseTextArrow();
// Draw Order: 0 "Default", 1 "Move Up", 2 "Move Down".
void SetTextDrawOrder(int k);
// "Open Font Grabber": for exactly one ticked element, after a question when its row holds text;
// the grabber shows modally and the preview is redrawn after it.
void OpenFontGrabber();
// Shows the font grabber modally (the window fills it; tests put a stand-in here).
extern std::function<void()> ShowFontGrabber;

// The placement rules of every credit type applied again (after an element file replaced the
// design); stops at a font that cannot be loaded; the current type is put back.
void ApplyTextLayouts();

// Returns the page's state to its start (test support).
void ResetCreditTextPageState();

}  // namespace velmora
