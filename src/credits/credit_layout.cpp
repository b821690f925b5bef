// The credits picture size, the credit font offset, measuring element fonts and the default
// places of the text elements.
#include "credits/credit_layout.h"

#include <algorithm>
#include <string>
#include <vector>

#include "base/money.h"
#include "base/runtime_error.h"
#include "base/text_utils.h"
#include "core/startup_files.h"
#include "credits/opening_credits.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Works out how large default credit text is and where it stands for a given picture size.
// SetCreditsPreviewSize has to run first, because LoadCreditsFontSet scales against the picture's
// height and SetCreditTypeElements centres text in the picture. Both measure through
// MeasureCreditText, which loads an element's font into a picture box and reports a failure in
// ElementFileError. The results go into CreditsFontOffset and the design's text positions.
float CreditsFontOffset = 0;
std::int16_t CreditsPreviewWidth = 0;
std::int16_t CreditsPreviewHeight = 0;
std::int16_t ElementFileError = 0;
std::int16_t CreditsPlaying = 0;
std::int16_t CreditsSkipLayer1 = 0;
std::int16_t CreditsSkipLayer2 = 0;
CreditHeightMeasure CreditHeightStub;

namespace {

// A 1024 x 768 window gives exactly this size: 1024 x 0.546875 = 560 and 768 x 0.41015625 = 315.
constexpr int kReferenceWidth = 560;
constexpr int kReferenceHeight = 315;

// The elements a credit type's default layout places, in the order they are placed.
std::vector<int> LaidOutElements(int t) {
    if (t == 1) return {2, 3};
    if (t == 2 || t == 3) return {1, 2, 3};
    if ((t >= 4 && t <= 7) || t == 14) return {2};
    if ((t >= 8 && t <= 13) || (t >= 15 && t <= 24)) return {1, 2, 3};
    if (t >= 25 && t <= kCreditTypes) return {1, 2};
    return {};
}

// The vertical offset of element e of credit type t from the picture's middle, for the
// measured height h of "A" in the element's font.
long long VerticalOffset(int t, int e, int h) {
    // The tests run in order and lean on the earlier ones: "t <= 7" means 4 to 7, and 14 must come
    // before "t <= 24". With h = 20, type 2 gives -25, -3 and 20, and type 8 gives -30, 0 and 30.
    const double half = h / 2.0;
    if (t == 1) return e == 2 ? -(h / 2) : RoundHalfEven(half);
    if (t == 2 || t == 3) return e == 1 ? -(h + 5) : (e == 2 ? -3 : h);
    if (t <= 7) return 0;
    if (t == 14) return -3;
    if (t <= 24) return e == 1 ? RoundHalfEven(-1.5 * h) : (e == 2 ? 0 : RoundHalfEven(1.5 * h));
    if (t <= 30) return e == 1 ? RoundHalfEven(-(half + 4)) : RoundHalfEven(half);
    if (t == 31) return e == 1 ? -h : h;
    if (t == 32) return e == 1 ? 7 - h : h - 10;
    return e == 1 ? RoundHalfEven(-half) : RoundHalfEven(half);
}

}  // namespace

void SetCreditsPreviewSize(int windowWidth, int windowHeight) {
    // A 1280 x 720 window gives 700 x 295, the height being rounded from 295.3125.
    CreditsPreviewWidth = ToInt16(RoundHalfEven(windowWidth * 0.546875));
    CreditsPreviewHeight = ToInt16(RoundHalfEven(windowHeight * 0.41015625));
}

PictureBox& CreditsMeasureBox() {
    // Made on first use and shared from then on, so the font and size one caller sets stay until
    // another changes them.
    static PictureBox box("CreditsMeasure", 63, 36);
    return box;
}

void MeasureCreditText(PictureBox& box, int t, int e, int& height) {
    try {
        const CreditsRec& d = CreditsDesign;
        FontSpec font;
        font.name = CreditFieldText(d.FontName(t, e));
        font.size = d.FontSize(t, e);
        font.bold = d.FontBold(t, e) != 0;
        font.italic = d.FontItalic(t, e) != 0;
        font.underline = d.FontUnderline(t, e) != 0;
        font.strikethru = d.FontStrikethru(t, e) != 0;
        // A font needs a name and a size of at least one point.
        if (font.name.empty() || font.size < 1) RaiseError(ErrTypeMismatch, "no such font");
        box.SetFont(font);
        box.SetForeColor(d.FontColor(t, e));
        // Assigned last, so an error raised above leaves the caller's height alone.
        height = CreditHeightStub ? CreditHeightStub(box, t, e) : box.TextHeight("A");
    } catch (const RuntimeError&) {
        // A later success does not clear this flag.
        ElementFileError = -1;
        MsgBox("Error loading the Font associated with this .oc file.", MbCritical, AppTitle);
    }
}

void LoadCreditsFontSet() {
    CreditsRec& d = CreditsDesign;
    CreditsFontOffset = 0;
    d.DelayDisplay = true;
    d.DelayMs = 200;
    d.FadeIn = true;
    d.FadeInSpeed = 50;
    d.FadeInStep = 3;
    d.FadeOut = false;
    d.FadeOutSpeed = 30;
    d.FadeOutStep = 3;
    for (int t = 1; t <= kCreditTypes; ++t) {
        d.DimOpacity[t] = 100;
        d.DimColor[t] = 0;
    }
    // One matching side is enough to keep the offset at 0, and the probe below is then skipped.
    if (CreditsPreviewWidth == kReferenceWidth || CreditsPreviewHeight == kReferenceHeight) return;

    // Probe with element 1 of type 1: the first size whose "A" stands taller than the 14-point
    // "A" scaled to the picture's height gives the offset.
    d.FontName(1, 1) = TrimBlanks(MainFontName);
    d.FontSize(1, 1) = 14;
    d.FontBold(1, 1) = false;
    d.FontItalic(1, 1) = false;
    d.FontUnderline(1, 1) = false;
    d.FontStrikethru(1, 1) = false;
    PictureBox& box = CreditsMeasureBox();
    int h = 0;
    MeasureCreditText(box, 1, 1, h);
    // If "A" is 21 pixels tall at 14 points and the picture is 420 high, the target is 420 x 21 /
    // 315 = 28.
    const float target = static_cast<float>(CreditsPreviewHeight * (h / 315.0));
    // Sizes are stored as whole points rounded half to even, so 17.5, 18 and 18.5 all try 18. If
    // 18 is the first size tall enough, g stops at 17.5 and the offset is 7.5. When no size up to
    // 100 passes the target, the offset stays 0. The last size tried remains in element 1 of type
    // 1.
    for (float g = 14.5f; g <= 100.0f; g += 0.5f) {
        d.FontSize(1, 1) = RoundHalfEven(g);
        MeasureCreditText(box, 1, 1, h);
        if (h > target) {
            CreditsFontOffset = g - 14 + 4;
            return;
        }
    }
}

void SetCreditTypeElements(int t) {
    const std::vector<int> elements = LaidOutElements(t);
    if (elements.empty()) return;
    PictureBox& box = CreditsMeasureBox();
    // The preview size is 0 until it has been set; the box is kept at least one pixel each way.
    const int width = std::max<int>(1, CreditsPreviewWidth);
    const int height = std::max<int>(1, CreditsPreviewHeight);
    if (box.Width() != width || box.Height() != height) box.Move(0, 0, width, height);
    box.SetAutoRedraw(true);
    const long long cx = RoundHalfEven(CreditsPreviewWidth / 2.0);
    const long long cy = RoundHalfEven(CreditsPreviewHeight / 2.0);
    int h = 0;
    for (const int e : elements) {
        MeasureCreditText(box, t, e, h);
        const long long offset = VerticalOffset(t, e, h);
        const std::string s = CreditFieldText(CreditsElements.ElementText(t, e));
        // Empty text counts as no width, so its X is the centre itself.
        const int w = s.empty() ? 0 : box.TextWidth(s);
        const int v = box.TextHeight(s);
        // In a 560 x 315 picture the centre is (280, 158), as 157.5 rounds to 158. Text 100 wide
        // and 20 high with offset -3 lands at (230, 145).
        CreditsDesign.TextX(t, e) = RoundHalfEven(static_cast<double>(cx) - w / 2.0);
        CreditsDesign.TextY(t, e) = RoundHalfEven(static_cast<double>(cy) - v / 2.0 + offset);
    }
}

void ResetCreditLayoutState() {
    CreditsFontOffset = 0;
    CreditsPreviewWidth = 0;
    CreditsPreviewHeight = 0;
    ElementFileError = 0;
    CreditsPlaying = 0;
    CreditsSkipLayer1 = 0;
    CreditsSkipLayer2 = 0;
    CreditHeightStub = nullptr;
}

}  // namespace velmora
