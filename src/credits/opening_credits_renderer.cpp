// The opening-credits renderer: one credit type composed off screen and shown with its fades.
#include "credits/opening_credits_renderer.h"

#include <algorithm>

#include "base/money.h"
#include "base/runtime_error.h"
#include "credits/credit_layout.h"
#include "credits/opening_credits.h"
#include "gfx/main_window_values.h"
#include "gfx/sprites.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/paths.h"

namespace velmora {

// Composes one credit type on the hidden ncDraw, then shows it in the caller's picture box.
// RedrawOpeningCredits clears ncDraw, lays down the background, dim layer, picture elements,
// guides and text in that order, and then runs the fade-in, the pause and the fade-out on the
// target. The type comes from CurCreditType and its settings from CreditsDesign, so both must be
// set before the call. The work pictures and mode flags are shared by the functions here, so one
// draw has to end before the next begins.
PictureBox ncDraw{"ncDraw"};
PictureBox ncBlend{"ncBlend"};
PictureBox ncFromPic{"ncFromPic"};
PictureBox ncBlitBack{"ncBlitBack"};
std::int16_t DesignerRedraw = 0;
std::int16_t SkipFadeIn = 0;
std::int16_t SkipFadeOut = 0;
std::int16_t CreditsRunActive = 0;
OpeningCreditsWindowHost OpeningCreditsHost;

namespace {

constexpr Colour kBlack = RGB(0, 0, 0);
constexpr Colour kYellow = RGB(255, 255, 0);
constexpr Colour kLightBlue = RGB(139, 190, 252);
// The fades step alpha only up to here and then jump to 255. Each blend lies over the result of
// the one before, so the steps add up: with 1, 11, 21 up to 131 only about 1 percent of the old
// picture is left, and the jump hardly shows.
constexpr int kFadeLimit = 140;
// The fade-out of a design that never set its own step or speed (a 0 in either).
constexpr int kFadeOutStep = 4;
constexpr int kFadeOutPauseMs = 40;

int W() {
    return CreditsPreviewWidth;
}
int H() {
    return CreditsPreviewHeight;
}

template <std::size_t N>
bool EmptyName(const FixedText<N>& name) {
    return CreditFieldText(name).empty();
}

bool On(const Flag& f) {
    return f.get() != 0;
}

// A property set only when it differs (the renderer changes nothing that is already right).
void SizeTo(PictureBox& box, int w, int h) {
    if (box.Width() != w) box.SetWidth(w);
    if (box.Height() != h) box.SetHeight(h);
}

void DrawTextElement(int t, int e) {
    const CreditsRec& d = CreditsDesign;
    const std::string text = CreditFieldText(CreditsElements.ElementText(t, e));
    if (text.empty()) return;
    // Works on a copy of the font and hands it back only when something differs, so elements that
    // share a font do not set it again.
    FontSpec font = ncDraw.Font();
    const std::string name = CreditFieldText(d.FontName(t, e));
    if (font.name != name) font.name = name;
    if (font.size != d.FontSize(t, e)) font.size = d.FontSize(t, e);
    font.bold = On(d.FontBold(t, e));
    font.italic = On(d.FontItalic(t, e));
    font.strikethru = On(d.FontStrikethru(t, e));
    font.underline = On(d.FontUnderline(t, e));
    if (!(font == ncDraw.Font())) ncDraw.SetFont(font);
    // Measured after SetFont, because the size of the text depends on the font ncDraw holds at
    // that moment.
    const int w = static_cast<int>(RoundHalfEven(ncDraw.TextWidth(text)));
    const int h = static_cast<int>(RoundHalfEven(ncDraw.TextHeight(text)));
    const int x = d.TextX(t, e);
    const int y = d.TextY(t, e);
    // Draws one copy of the text moved by dx and dy, in the current fore colour. Highlight, shadow
    // and text are such copies, and since later ones cover earlier ones the unmoved text must come
    // last.
    auto at = [&](int dx, int dy) {
        TextRect r{x + dx, y + dy, x + w + dx, y + h + dy};
        ncDraw.DrawText(text, r, 0);
    };
    // Distances from saved designs and element files draw as at most 100 pixels.
    const int highlight = std::min<int>(d.HighlightDistance(t, e), kMostEffectDistance);
    if (highlight > 0) {
        ncDraw.SetForeColor(static_cast<Colour>(static_cast<std::int32_t>(d.HighlightColor(t, e))));
        if (d.HighlightFullBorder(t, e).get() != 0) {
            // A full border puts copies on the four diagonals at each distance: a highlight of 3
            // draws 12 copies, and the limit of 100 draws 400. Without the full border a single
            // copy goes up and to the left.
            for (int n = 1; n <= highlight; ++n) {
                at(-n, -n);
                at(n, -n);
                at(n, n);
                at(-n, n);
            }
        } else {
            at(-highlight, -highlight);
        }
    }
    const int shadow = std::min<int>(d.ShadowDistance(t, e), kMostEffectDistance);
    if (shadow > 0) {
        ncDraw.SetForeColor(static_cast<Colour>(static_cast<std::int32_t>(d.ShadowColor(t, e))));
        at(shadow, shadow);
    }
    ncDraw.SetForeColor(static_cast<Colour>(static_cast<std::int32_t>(d.FontColor(t, e))));
    at(0, 0);
}

// The ticks of a guide line at height y: left of the centre first, then right of it, 30
// pixels apart, alternately 3 and 6 pixels long.
void Ticks(int y, int right) {
    const int hw = W() / 2;
    int len = 3;
    for (int x = hw - 30; x >= 0; x -= 30) {
        ncDraw.Line(x, y - len, x, y + len, kLightBlue);
        len = len == 3 ? 6 : 3;
    }
    // The length starts at 3 again, so both sides mirror each other: with a width of 560 the ticks
    // at 250 and 310 are both short.
    len = 3;
    for (int x = hw + 30; x <= right; x += 30) {
        ncDraw.Line(x, y - len, x, y + len, kLightBlue);
        len = len == 3 ? 6 : 3;
    }
}

void Blend(PictureBox& target, PictureBox& source, int w, int h, int alpha) {
    AlphaBlend(&target, 0, 0, w, h, &source, 0, 0, w, h, ConstantAlphaBlend(alpha));
    target.Refresh();
}

}  // namespace

void LockDesignerControls() {
    if (OpeningCreditsHost.LockControls) OpeningCreditsHost.LockControls();
}

void UnlockDesignerControls() {
    // During a run the pauses and fades between types would otherwise enable the controls again.
    // RunOpeningCredits clears the flag and then calls this itself.
    if (CreditsRunActive == -1) return;
    if (OpeningCreditsHost.UnlockControls) OpeningCreditsHost.UnlockControls();
}

bool LoadScaledPicture(PictureBox& target, const std::string& path, bool quiet) {
    // With AutoSize the staging box takes the size of the loaded picture, which the comparison and
    // the stretch below read as the source size.
    ncFromPic.SetAutoSize(true);
    if (!ncFromPic.LoadPicture(path)) {
        if (!quiet) MsgBox("Could not load image for update.", MbInformation | MbOkOnly, AppTitle);
        return false;
    }
    ncFromPic.SetAutoRedraw(true);
    target.SetAutoRedraw(true);
    if (ncFromPic.Width() == W() && ncFromPic.Height() == H()) {
        BitBlt(&target, 0, 0, W(), H(), &ncFromPic, 0, 0, SRCCOPY);
    } else {
        // The stretched size is a fixed share of the screen size: 1024 by 768 gives 560 by 315.
        const int w = static_cast<int>(RoundHalfEven(ScrWidth * 0.546875));
        const int h = static_cast<int>(RoundHalfEven(ScrHeight * 0.41015625));
        StretchBlt(&target, 0, 0, w, h, &ncFromPic, 0, 0, ncFromPic.Width(), ncFromPic.Height(),
                   SRCCOPY);
    }
    target.PictureFromImage();
    ncFromPic.ClearPicture();
    ncFromPic.SetAutoRedraw(false);
    return true;
}

void DrawPictureElement(int p) {
    const int t = CurCreditType;
    CreditsRec& d = CreditsDesign;
    try {
        const std::string path =
            SafeJoin(DataPath + kPictureElementFolder, CreditFieldText(d.PictureName(t, p)));
        // AutoSize makes the box as large as the element's picture, so its width and height can
        // serve as the element's size below.
        ncBlitBack.SetAutoSize(true);
        ncBlitBack.SetAutoRedraw(true);
        if (!ncBlitBack.LoadPicture(path)) return;
    } catch (const RuntimeError&) {
        return;  // a name that is not one plain file name is skipped like a missing picture
    }
    ncDraw.SetAutoRedraw(true);
    const int w = ncBlitBack.Width();
    const int h = ncBlitBack.Height();
    int x = d.PictureX(t, p);
    int y = d.PictureY(t, p);
    // The left edge is corrected before the right one. With a preview width of 560, a picture 100
    // wide at x 500 moves to 460. One that is 600 wide ends at -40, with its right edge on the
    // preview's edge and its left part cut off.
    if (x < 0) x = 0;
    if (x + w > W()) x = W() - w;
    if (y < 0) y = 0;
    if (y + h > H()) y = H() - h;
    // The corrected position goes back into the design, so drawing can change the stored data, not
    // just the picture.
    d.PictureX(t, p) = ToInt16(x);
    d.PictureY(t, p) = ToInt16(y);
    MaskedBlit(&ncDraw, x, y, w, h, &ncBlitBack, 0, 0, w, h, KeyMagenta);
    ncDraw.Refresh();
}

void DimCreditsPicture() {
    const int t = CurCreditType;
    const std::int32_t colour = CreditsDesign.DimColor[t];
    if (colour == -1) return;
    ncBlend.ClearPicture();
    ncBlend.Move(0, 0, W(), H());
    ncBlend.SetBackColor(static_cast<Colour>(colour));
    ncBlend.SetAutoRedraw(true);
    ncBlend.Cls();
    ncDraw.SetAutoRedraw(true);
    AlphaBlend(&ncDraw, 0, 0, W(), H(), &ncBlend, 0, 0, W(), H(),
               ConstantAlphaBlend(CreditsDesign.DimOpacity[t]));
    // ncBlend keeps the dim colour as its back colour; RedrawOpeningCredits and the fade-out set
    // it to black again before they use it.
    ncBlend.SetAutoRedraw(false);
}

void DrawCreditsGuidelines() {
    const int hh = H() / 2;
    const int bw = OpeningCreditsHost.PreviewWidth ? OpeningCreditsHost.PreviewWidth() : W();
    const int bh = OpeningCreditsHost.PreviewHeight ? OpeningCreditsHost.PreviewHeight() : H();
    ncDraw.Line(0, hh, bw, hh, kYellow);
    Ticks(hh, W());
    for (const int side : {-1, 1}) {
        // Light lines stand every 30 pixels from the centre. With a height of 315, hh is 157 and k
        // runs to 5, so the lines lie at 127 up to 7 above the centre and at 187 down to 307 below
        // it.
        for (int k = 1; k <= hh / 30; ++k) {
            const int y = hh + side * 30 * k;
            ncDraw.Line(15, y, bw - 15, y, kLightBlue);
            Ticks(y, W());
        }
    }
    const int c = static_cast<int>(RoundHalfEven(W() / 2.0));
    ncDraw.Line(c, 0, c, bh, kYellow);
}

void FadeInCreditsPicture(PictureBox& target) {
    CreditsRec& d = CreditsDesign;
    if (d.FadeIn.get() == 0 || SkipFadeIn == -1 || DesignerRedraw == -1) return;
    ncBlend.Move(0, 0, W(), H());
    ncBlend.SetAutoRedraw(true);
    ncBlend.SetPicture(ncDraw.Image());
    // A design that fades out starts its fade-in from black. Without a fade-out the target keeps
    // its picture, and the new type blends in over the one before.
    if (d.FadeOut.get() == -1) {
        target.ClearPicture();
        target.SetBackColor(kBlack);
        target.SetAutoRedraw(true);
        target.Cls();
    }
    target.SetAutoRedraw(true);
    // A speed of 0 is replaced in the design itself, while a step of 0 is replaced only for this
    // fade. With the defaults of 25 ms and step 10 the loop makes 14 steps, at least 350 ms.
    if (d.FadeInSpeed == 0) d.FadeInSpeed = 25;
    const int pause = d.FadeInSpeed;
    const int step = d.FadeInStep == 0 ? 10 : static_cast<int>(d.FadeInStep);
    if (CreditsPlaying == 0) LockDesignerControls();
    for (int a = 1; a <= kFadeLimit; a += step) {
        Blend(target, ncDraw, W(), H(), a);
        Sleep(pause);
    }
    Blend(target, ncDraw, W(), H(), 255);
    if (CreditsPlaying == 0) UnlockDesignerControls();
}

void FadeOutCreditsPicture(PictureBox& target) {
    CreditsRec& d = CreditsDesign;
    if (d.FadeOut.get() == 0 || SkipFadeOut == -1 || DesignerRedraw == -1) return;
    ncBlend.Move(0, 0, W(), H());
    ncBlend.SetAutoRedraw(true);
    ncBlend.ClearPicture();
    ncBlend.SetBackColor(kBlack);
    ncBlend.Cls();
    target.SetAutoRedraw(true);
    if (d.FadeInSpeed == 0) d.FadeInSpeed = 25;
    if (CreditsPlaying == 0 && OpeningCreditsHost.DisableTypeList)
        OpeningCreditsHost.DisableTypeList();
    // The design's own fade-out step and pause, as the Background Image page sets them.
    const int step = d.FadeOutStep == 0 ? kFadeOutStep : static_cast<int>(d.FadeOutStep);
    const int pause = d.FadeOutSpeed == 0 ? kFadeOutPauseMs : static_cast<int>(d.FadeOutSpeed);
    for (int a = 1; a <= kFadeLimit; a += step) {
        Blend(target, ncBlend, W(), H(), a);
        Sleep(pause);
    }
    Blend(target, ncBlend, W(), H(), 255);
    if (CreditsPlaying == 0) UnlockDesignerControls();
}

void RedrawOpeningCredits(PictureBox& target) {
    const int t = CurCreditType;
    if (t < 1 || t > kCreditTypes) return;
    CreditsRec& d = CreditsDesign;
    if (d.TypeInUse[t].get() == 0) return;
    try {
        // An earlier DimCreditsPicture may have left its own colour on ncBlend.
        if (ncBlend.BackColor() != kBlack) ncBlend.SetBackColor(kBlack);
        if (ncDraw.BackColor() != kBlack) ncDraw.SetBackColor(kBlack);
        SizeTo(ncDraw, W(), H());
        ncDraw.SetAutoRedraw(true);
        ncDraw.ClearPicture();
        ncDraw.Cls();
        const FixedText<50>& background = CreditsImages.BackgroundName[t];
        if (!EmptyName(background) && d.TypeInUse[t].get() == -1) {
            SizeTo(ncDraw, W(), H());
            // A name from a saved design or an element file joins its folder only as one
            // plain file name.
            const std::string name = CreditFieldText(background);
            if (IsSafeName(name)) {
                LoadScaledPicture(ncDraw, SafeJoin(DataPath + "\\PicCreditsBG", name));
            } else {
                MsgBox("Could not load image for update.", MbInformation | MbOkOnly, AppTitle);
            }
        }
        ncDraw.SetVisible(false);
        ncDraw.SetLeft(0);
        // Dimmed here, after the background and before the elements, so that pictures and text
        // keep their full brightness.
        DimCreditsPicture();
        for (int p = 1; p <= kPictureElements; ++p)
            if (!EmptyName(d.PictureName(t, p))) DrawPictureElement(p);
        if (DesignerRedraw == -1 && OpeningCreditsHost.GuidelinesChecked &&
            OpeningCreditsHost.GuidelinesChecked())
            DrawCreditsGuidelines();
        // For each place k the first element with that order number is drawn, later ones over
        // earlier ones. Orders 2, 1, 3 draw element 2, then 1, then 3. Of two elements sharing a
        // number only the lower one appears, and a number outside 1 to kTextElements is not drawn.
        for (int k = 1; k <= kTextElements; ++k) {
            for (int e = 1; e <= kTextElements; ++e) {
                if (d.DrawOrder(t, e) == k) {
                    DrawTextElement(t, e);
                    break;
                }
            }
        }
        ncDraw.Refresh();
        FadeInCreditsPicture(target);
        // Needed even after a fade-in, because FadeInCreditsPicture returns without drawing when
        // fades are off or skipped.
        target.SetPicture(ncDraw.Image());
        if (d.DelayDisplay.get() == -1 && d.DelayMs > 0 && DesignerRedraw == 0) {
            // Shows the picture before Sleep holds up the thread.
            target.Refresh();
            LockDesignerControls();
            Sleep(d.DelayMs);
            UnlockDesignerControls();
        }
        FadeOutCreditsPicture(target);
        // Outside a run the finished picture returns after its fade-out, so the designer is not
        // left with a black preview. During a run the target stays as the fade left it for the
        // next type.
        if (CreditsPlaying == 0) {
            target.SetPicture(ncDraw.Image());
            target.Refresh();
        }
    } catch (const RuntimeError&) {
        MsgBox("Could not load image.", MbOkOnly, AppTitle);
    }
}

void ResetOpeningCreditsRendererState() {
    DesignerRedraw = SkipFadeIn = SkipFadeOut = CreditsRunActive = 0;
    OpeningCreditsHost = OpeningCreditsWindowHost{};
    for (PictureBox* box : {&ncDraw, &ncBlend, &ncFromPic, &ncBlitBack}) {
        box->ClearPicture();
        box->SetAutoRedraw(false);
        box->SetAutoSize(false);
        box->Move(0, 0, 1, 1);
        box->SetBackColor(kBlack);
    }
}

}  // namespace velmora
