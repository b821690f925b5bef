// Background pictures, loaded into BlendBack and stretched onto their targets. Every call draws:
// a buffer left screen-sized by the picture before does not stop the next one. A picture that is
// missing or cannot be read draws nothing.
#include "gfx/backgrounds.h"

#include <algorithm>
#include <cmath>

#include "base/runtime_error.h"
#include "core/hooks.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"

namespace velmora {

namespace {

// RefreshAround repaints the target both before and after its image becomes its picture;
// PictureOnly does neither.
enum class After { PictureOnly, RefreshAround };
// How high the picture is drawn. The width is ScrWidth under every rule, so the picture's
// proportions are not kept.
enum class Height { BelowTop, OwnHeight, Screen, PanelZero };

void StretchOnto(PictureBox* target, const std::string& path, Height rule, After after) {
    if (!target) return;
    // Loaded into a local picture first, so a failed load returns with BlendBack and the target
    // untouched.
    const Picture picture = Picture::Load(path);
    if (picture.Empty()) return;
    BlendBack.SetPicture(picture);
    // The buffer takes the picture's size, which the OwnHeight rule and the stretch below read
    // back as the source size.
    BlendBack.SetAutoSize(true);
    BlendBack.SetAutoRedraw(true);

    const int w = ScrWidth;
    int h = 0;
    switch (rule) {
        case Height::BelowTop:
            h = ScrHeight - target->Top();
            break;
        case Height::OwnHeight:
            h = BlendBack.Height();
            break;
        case Height::Screen:
            h = ScrHeight;
            break;
        case Height::PanelZero:
            h = Panel(0) ? Panel(0)->Height() : 0;
            break;
    }

    // The target draws persistently during the stretch, because PictureFromImage needs the result
    // in its image. The earlier setting is put back at the end.
    const bool hadAutoRedraw = target->AutoRedraw();
    if (!hadAutoRedraw) target->SetAutoRedraw(true);
    StretchBlt(target, 0, 0, w, h, &BlendBack, 0, 0, BlendBack.Width(), BlendBack.Height(),
               SRCCOPY);
    if (after == After::RefreshAround) target->Refresh();
    target->PictureFromImage();
    if (after == After::RefreshAround) target->Refresh();

    BlendBack.ClearPicture();
    BlendBack.SetAutoRedraw(false);
    if (!hadAutoRedraw) target->SetAutoRedraw(false);
}

}  // namespace

PictureCut SkinPictureCut(int pictureWidth, int pictureHeight, int windowWidth, int windowHeight) {
    if (pictureWidth <= 0 || pictureHeight <= 0 || windowWidth <= 0 || windowHeight <= 0)
        return {};
    const double innerWidth = pictureWidth * 0.8;
    const double innerHeight = pictureHeight * 0.8;
    const double shape = static_cast<double>(windowWidth) / windowHeight;
    double width = innerWidth;
    double height = innerHeight;
    if (innerWidth / innerHeight > shape)
        width = innerHeight * shape;
    else
        height = innerWidth / shape;
    PictureCut cut;
    // Rounding could reach 0 for a tiny picture or an extreme window shape; a valid input gives a
    // cut of at least one pixel.
    cut.width = std::max(1, static_cast<int>(std::lround(width)));
    cut.height = std::max(1, static_cast<int>(std::lround(height)));
    cut.left = (pictureWidth - cut.width) / 2;
    cut.top = (pictureHeight - cut.height) / 2;
    return cut;
}

void StretchPictureToPanel(const std::string& path, int n) {
    // Panel(n) would return null for a bad index and nothing would be drawn; here a bad index
    // raises an error instead.
    if (n < 0 || n > 5) RaiseError(ErrSubscriptOutOfRange);
    StretchOnto(Panel(n), path, Height::BelowTop, After::PictureOnly);
}

void StretchPictureToGameBack(const std::string& path) {
    StretchOnto(Hooks.GameBack, path, Height::OwnHeight, After::RefreshAround);
}

void StretchPictureToGameBack(PictureBox& gameBack, const std::string& path) {
    StretchOnto(&gameBack, path, Height::OwnHeight, After::RefreshAround);
}

void StretchPictureToSourcePanel() {
    PictureBox* target = Panel(0);
    if (!target) return;
    // The panel is both source and target, so its image is copied to BlendBack before being
    // stretched back over it.
    BlendBack.SetPicture(target->Image());
    BlendBack.SetAutoSize(true);
    // Fixes the source at 1024 x 500 whatever size the image gave the buffer. On a screen 1280 x
    // 768 with the panel's top at 68 the factors are 1.25 across and 1.4 down.
    BlendBack.SetWidth(1024);
    BlendBack.SetHeight(500);
    BlendBack.SetAutoRedraw(true);
    StretchBlt(target, 0, 0, ScrWidth, ScrHeight - target->Top(), &BlendBack, 0, 0, 1024, 500,
               SRCCOPY);
    target->Refresh();
    target->PictureFromImage();
    target->Refresh();
    BlendBack.ClearPicture();
    BlendBack.SetAutoRedraw(false);
}

void StretchPictureToHistory(const std::string& path) {
    // Screen high: a picture kept at its own height left the foot of a higher screen bare.
    StretchOnto(Hooks.gForm, path, Height::Screen, After::RefreshAround);
}

void StretchPictureToForm(const std::string& path) {
    StretchOnto(Hooks.Form1, path, Height::Screen, After::RefreshAround);
}

void StretchPictureToBuzzBack(const std::string& path) {
    // The height is read from mb(0) at the time of the call, so that panel must already have its
    // size; without it the height is 0.
    StretchOnto(&BuzzBack, path, Height::PanelZero, After::RefreshAround);
}

void StretchPictureToBuzzBack2(const std::string& path) {
    StretchOnto(&BuzzBack, path, Height::Screen, After::RefreshAround);
}

}  // namespace velmora
