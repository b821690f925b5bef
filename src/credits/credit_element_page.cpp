// The Background Element(s) page's rules.
#include "credits/credit_element_page.h"

#include <algorithm>

#include "base/fields.h"
#include "base/runtime_error.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "credits/opening_credits_designer.h"
#include "credits/opening_credits_renderer.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/picture_box.h"

namespace velmora {

// Edits the picture slots of the current credit type straight in CreditsDesign, at the type and
// slot named by CurCreditType and CurCreditElement, so there is no separate copy to commit or
// undo. Commands that change the shown type redraw the preview and then refresh the page, through
// ShowElementPosition after a move, a centring or a picture choice and through ClearListChoice
// after a clearing. A held arrow is a loop inside PressElementArrow that ends when
// ReleaseElementArrow, run from its DoEvents call, resets ElementMoveHeld.
std::int16_t ElementMoveHeld = 0;
std::int16_t OnePixelMove = 0;
CreditElementPageState OpeningCreditsElementPage;

namespace {

constexpr std::size_t kMostPictureName = 25;

CreditElementPageState& Page() {
    return OpeningCreditsElementPage;
}

// The current slot (0 before any slot is chosen, which the preview never draws).
int Slot() {
    return CurCreditElement;
}

// The size of the current slot's own picture; 0 x 0 when it has none or it cannot be read.
void SlotPictureSize(int& w, int& h) {
    w = h = 0;
    const std::string name = CreditFieldText(CreditsDesign.PictureName(CurCreditType, Slot()));
    // The name may have come in with an element file, so one that fails IsSafeName is never joined
    // to the folder path and counts as no picture.
    if (name.empty() || !IsSafeName(name)) return;
    const Picture picture = Picture::Load(SafeJoin(DataPath + kPictureElementFolder, name));
    if (picture.Empty()) return;
    w = picture.Width();
    h = picture.Height();
}

// A coordinate kept inside the credits picture as the preview keeps a drawn element: not
// below 0, and the picture's far edge not past the picture's (that bound wins).
int KeptInside(int v, int size, int limit) {
    if (v < 0) v = 0;
    // The far edge is tested last, so it overrides the test for 0. With a limit of 100, a 30-pixel
    // picture at 75 goes back to 70, while a 120-pixel one ends at -20.
    if (v + size > limit) v = limit - size;
    return v;
}

void ClearListChoice() {
    Page().Selected = -1;
    RefreshDesignerPages();
}

}  // namespace

void InitCreditElementPage() {
    Page() = CreditElementPageState{};
    for (const std::string& name : ListFiles(DataPath + kPictureElementFolder, "*.bmp"))
        if (name.size() <= kMostPictureName) Page().Pictures.push_back(name);
}

void ChooseElementSlot(int slot) {
    if (slot < 1 || slot > kPictureElements) return;
    // The range test above comes first because this narrows to 8 bits, where a larger number would
    // wrap into another slot.
    CurCreditElement = static_cast<std::uint8_t>(slot);
    Page().ChosenSlot = slot;
}

void SelectElementPicture(int row) {
    CreditElementPageState& p = Page();
    if (row < 0 || row >= static_cast<int>(p.Pictures.size())) return;
    p.Selected = row;
    // Only the name changes; the slot keeps its X and Y, so a new picture appears where the old
    // one stood.
    CreditsDesign.PictureName(CurCreditType, Slot()) = p.Pictures[static_cast<std::size_t>(row)];
    RedrawDesignerPreview();
    ShowElementPosition();
}

void MoveCurrentElement(int direction) {
    const int t = CurCreditType;
    const int e = Slot();
    int w = 0;
    int h = 0;
    // The size is read from the picture file on each pass. Without a readable picture it is 0 x 0,
    // and the coordinate may then run up to the limit itself.
    SlotPictureSize(w, h);
    int x = CreditsDesign.PictureX(t, e);
    int y = CreditsDesign.PictureY(t, e);
    // Any other direction takes no step, but the place is still brought inside the picture below.
    if (direction == 0) --x;
    if (direction == 1) ++x;
    if (direction == 2) --y;
    if (direction == 3) ++y;
    // A slot the preview does not draw is kept inside too, so a long hold stops at the edge
    // instead of running its 16-bit coordinate out of range.
    CreditsDesign.PictureX(t, e) = ToInt16(KeptInside(x, w, CreditsPreviewWidth));
    CreditsDesign.PictureY(t, e) = ToInt16(KeptInside(y, h, CreditsPreviewHeight));
}

void PressElementArrow(int direction) {
    if (direction < 0 || direction > 3) return;
    ElementMoveHeld = -1;
    // The test stands at the end so that even the shortest press moves one pixel.
    do {
        MoveCurrentElement(direction);
        RedrawDesignerPreview();
        DoEvents();  // lets the arrow's release through
        // Dropping the flag here ends the loop after one pass. OnePixelMove is read after
        // DoEvents, so ticking the box during a hold also stops the move.
        if (OnePixelMove == -1) ElementMoveHeld = 0;
    } while (ElementMoveHeld == -1);
    // The label is brought up to date once, when the move has ended, and not on each pass.
    ShowElementPosition();
}

void ReleaseElementArrow() {
    ElementMoveHeld = 0;
}

void SetOnePixelMove(bool checked) {
    // The global steers the loop in PressElementArrow, while OnePixelChecked is what the page
    // shows; both must change together.
    OnePixelMove = checked ? -1 : 0;
    Page().OnePixelChecked = checked;
}

namespace {

// The slot's own picture centred across (or down) the credits picture.
void CenterElement(bool across) {
    int w = 0;
    int h = 0;
    SlotPictureSize(w, h);
    // Each half is rounded down by itself: a 101-pixel picture across 640 goes to 320 - 50 = 270.
    // With no readable picture the size is 0, so the slot's corner lands on the middle. The other
    // coordinate stays.
    if (across)
        CreditsDesign.PictureX(CurCreditType, Slot()) = ToInt16(CreditsPreviewWidth / 2 - w / 2);
    else
        CreditsDesign.PictureY(CurCreditType, Slot()) = ToInt16(CreditsPreviewHeight / 2 - h / 2);
    RedrawDesignerPreview();
    ShowElementPosition();
}

}  // namespace

void CenterElementHorizontally() {
    CenterElement(true);
}

void CenterElementVertically() {
    CenterElement(false);
}

void ClearCurrentElement() {
    CreditsDesign.PictureName(CurCreditType, Slot()) = "";
    RedrawDesignerPreview();
    ClearListChoice();
}

void ClearTypeElements() {
    const int t = CurCreditType;
    for (int e = 1; e <= kPictureElements; ++e) {
        CreditsDesign.PictureName(t, e) = "";
        CreditsDesign.PictureX(t, e) = 0;
        CreditsDesign.PictureY(t, e) = 0;
    }
    RedrawDesignerPreview();
    ClearListChoice();
}

void ClearAllTypesElements() {
    // The question comes before the first write, so a refusal leaves the design whole.
    if (!DesignerConfirms(
            "Are you sure you want to delete all of the elements from every credit type?"))
        return;
    for (int t = 1; t <= kCreditTypes; ++t) {
        for (int e = 1; e <= kPictureElements; ++e) {
            CreditsDesign.PictureName(t, e) = "";
            CreditsDesign.PictureX(t, e) = 0;
            CreditsDesign.PictureY(t, e) = 0;
        }
    }
    RedrawDesignerPreview();
    ClearListChoice();
}

void AttachElementsToAllTypes() {
    if (!DesignerConfirms("Are you sure you want to attach these local elements to ALL Opening "
                          "Credit Types?"))
        return;
    const int t = CurCreditType;
    std::string names[kPictureElements + 1];
    // The names are taken out first because the loop below also writes to type t itself. Empty
    // slots are copied too, so they clear the same slots of the other types.
    for (int e = 1; e <= kPictureElements; ++e)
        names[e] = CreditFieldText(CreditsDesign.PictureName(t, e));
    for (int u = 1; u <= kCreditTypes; ++u) {
        for (int e = 1; e <= kPictureElements; ++e) {
            CreditsDesign.PictureName(u, e) = names[e];
            // For u equal to t this puts back the value already there, so the shown type looks the
            // same afterwards and no redraw follows.
            CreditsDesign.PictureX(u, e) = CreditsDesign.PictureX(t, e).get();
            CreditsDesign.PictureY(u, e) = CreditsDesign.PictureY(t, e).get();
        }
    }
}

void ShowElementPosition() {
    const int t = CurCreditType;
    const int e = Slot();
    Page().PositionLabel = "X =" + std::to_string(CreditsDesign.PictureX(t, e).get()) +
                           " | Y =" + std::to_string(CreditsDesign.PictureY(t, e).get());
    RefreshDesignerPages();
}

void ResetCreditElementPageState() {
    // CurCreditElement and the design's slots are left as they are.
    ElementMoveHeld = OnePixelMove = 0;
    OpeningCreditsElementPage = CreditElementPageState{};
}

}  // namespace velmora
