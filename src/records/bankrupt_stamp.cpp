// The bankrupt stamp: one band and font size per reports page.
#include "records/bankrupt_stamp.h"

#include "base/text_utils.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/graphics_host.h"

namespace velmora {

namespace {

struct StampBand {
    int page;
    double points;
    bool bold;
    TextRect rect;
};

const StampBand kBands[] = {
    // page  points bold   left top right bottom
    {2, 24, true, {500, 200, 1014, 243}},   // the financial statement
    {3, 80, false, {10, 200, 502, 500}},    // the studio cash report
    {4, 34, false, {467, 400, 700, 500}},   // the box-office report
    {5, 30, false, {590, 440, 1014, 500}},  // the personal assets
};

constexpr Colour kStampRed = RGB(255, 0, 0);

}  // namespace

void DrawBankruptStamp() {
    PictureBox* mb0 = Panel(0);
    if (!mb0) return;
    const StampBand* band = nullptr;
    for (const StampBand& b : kBands)
        if (b.page == CurPage) band = &b;
    if (!band) return;

    const FontSpec kept = mb0->Font();
    FontSpec stamp = kept;
    stamp.name = TrimBlanks(AmtFontName);
    stamp.size = band->points;
    stamp.bold = band->bold;
    stamp.italic = false;
    stamp.underline = false;
    mb0->SetFont(stamp);
    mb0->SetForeColor(kStampRed);
    if (!mb0->AutoRedraw()) mb0->SetAutoRedraw(true);
    TextRect rect = band->rect;
    mb0->DrawText("Bankrupt", rect, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    mb0->Refresh();
    // The five font settings come back; the red stays.
    FontSpec back = mb0->Font();
    back.size = kept.size;
    back.name = kept.name;
    back.bold = kept.bold;
    back.italic = kept.italic;
    back.underline = kept.underline;
    mb0->SetFont(back);
}

}  // namespace velmora
