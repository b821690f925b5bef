// The style colours, column edges and count format of the report pages.
#include "records/report_pages.h"

#include "base/money.h"
#include "core/code_table.h"
#include "core/game_records.h"
#include "core/screen_state.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "ui/screen_items.h"

namespace velmora {

// Supplies the colours, column geometry and row texts from which the report pages are built. All
// of it works on the shared ScreenItems and ScreenLayout: a page first resets the items, then sets
// its columns and fills its rows, since the row helpers change just a few fields and rely on the
// reset for the rest. Colours come from the player records by studio number, which is not checked
// here.
Colour StudioColour(int studio, ReportColour which) {
    return Players[studio].StyleColors[static_cast<int>(which)];
}

Colour ViewerColour(int shown, ReportColour which) {
    return StudioColour(CurPlayer >= 1 && CurPlayer <= 10 ? CurPlayer : shown, which);
}

// With ScrWidth 801, a fraction of 0.5 from pixel 10 gives 410.5 and so 410; from pixel 11 it
// gives 411.5 and so 412.
int EdgeAfter(int from, double fraction) {
    const float product = static_cast<float>(fraction) * static_cast<float>(ScrWidth);
    return static_cast<int>(RoundHalfEven(static_cast<double>(static_cast<float>(from) + product)));
}

std::string CountText(long long n) {
    return n == 0 ? std::string("0") : FormatCount(n);
}

void ResetReportItems(Colour normal) {
    ResetScreenItems();
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1Colour = normal;
        it.Caption2Colour = normal;
        it.Caption3Colour = normal;
        it.ValueColour = normal;
        it.Caption1Align = 0;
        it.Caption2Align = 0;
        it.HasHelp = 0;
        it.Inactive = 0;
        it.IsShown = -1;
    }
}

// Neighbouring areas share their edges: capLeft ends the help area and starts the caption,
// capRight ends the caption and starts the button. The bottom comes from the current panel, so
// ActivePanel must be set before the call.
void SetReportColumn(int c, int left, int right, int top, int rows, int capLeft, int capRight) {
    ScreenLayoutRec& L = ScreenLayout;
    const auto set = [c](ColumnWords& w, int v) { w[c] = static_cast<std::int16_t>(v); };
    set(L.ColLeft, left);
    set(L.ColRight, right);
    set(L.ColTop, top);
    set(L.ColBottom, ReportPanelHeight() - 2);
    set(L.ColRows, rows);
    set(L.HelpLeft, left);
    set(L.HelpRight, capLeft);
    set(L.Cap1Left, capLeft);
    set(L.Cap1Right, capRight);
    set(L.Sprite1X, capRight);
    set(L.Sprite1End, capRight + ColumnMargin);
}

const char* const kAwardCategoryNames[8] = {
    "Best Picture",          "Best Director",           "Best Actor",
    "Best Actress",          "Best Supporting Actor",   "Best Supporting Actress",
    "Best Original Screenplay", "Best Screenplay Adaptation"};

// Fields not named here, such as the second caption, keep what the page last gave them, as
// ResetScreenItems is not called.
void RestyleReportItems(Colour text) {
    for (int k = 1; k <= kScreenItemCount; ++k) {
        ScreenItem& it = ScreenItems[k];
        it.Caption1 = "";
        it.ValueText = "";
        it.Caption1Colour = text;
        it.ValueColour = text;
        it.Caption1Align = 0;
        it.IsShown = -1;
        it.Inactive = 0;
        it.HasHelp = 0;
        it.HitLeft = 0;
        it.HitRight = 0;
        it.Heading = 0;
        it.Sprite1Type = -1;
    }
}

// Leaves colours and flags alone, so a row hidden by EmptyReportRow stays hidden until the items
// are reset or IsShown is set again.
ScreenItem& ReportRow(int k, const std::string& caption, const std::string& value) {
    ScreenItem& it = ScreenItems[k];
    it.Caption1 = caption;
    it.ValueText = value;
    return it;
}

void EmptyReportRow(int k) {
    ReportRow(k, "").IsShown = 0;
}

ScreenItem& HeadingRow(int k, const std::string& caption) {
    ScreenItem& it = ReportRow(k, caption);
    it.Heading = -1;
    return it;
}

int ReportPanelHeight() {
    if (const PictureBox* box = Panel(ActivePanel)) return box->Height();
    return ScrHeight;
}

}  // namespace velmora
