// What the pages of the reports screen share: the studios' style colours, column edges as
// fractions of the window width, and the count format.
#pragma once

#include <string>

#include "platform/picture_box.h"

namespace velmora {

struct ScreenItem;

// The item colours of a player's style, by their place in the player record's style colours.
enum ReportColour {
    GainColor = 1,
    WarningColor = 2,
    NormalColor = 3,
    HighlightColor = 4,
    DimColor = 5
};

// Colour `which` of studio `studio`'s player record.
Colour StudioColour(int studio, ReportColour which);
// The same colour of the viewing player (CurPlayer; `shown` while there is none).
Colour ViewerColour(int shown, ReportColour which);

// The pixel `from` + `fraction` x ScrWidth, the product taken in single precision and the sum
// rounded to the nearest pixel, halves to the even one.
int EdgeAfter(int from, double fraction);

// A count as "###,##0" (0 gives "0").
std::string CountText(long long n);

// A fresh item list for a report page: every item shown and enabled, without help button, its
// captions and value in the viewer's normal colour `normal`, the captions right-aligned.
void ResetReportItems(Colour normal);

// Column c of a report page: its edges, its top, its rows down to the panel's bottom less 2,
// the help area from its left edge to `capLeft`, the first caption area from `capLeft` to
// `capRight` and the button area of ColumnMargin pixels after that.
void SetReportColumn(int c, int left, int right, int top, int rows, int capLeft, int capRight);

// The award categories 1-8 by name (element 0 is category 1), as the award screens show them.
extern const char* const kAwardCategoryNames[8];

// Every item's look at the start of a redraw of a screen whose layout stays: captions and
// value empty in `text`, the caption right-aligned, shown, active, no heading, no button, no
// help box and the hit box taken from the column again.
void RestyleReportItems(Colour text);
// Row k's caption and value.
ScreenItem& ReportRow(int k, const std::string& caption, const std::string& value = {});
// Row k empty: no caption or value, not shown, so it cannot be clicked.
void EmptyReportRow(int k);
// Row k's caption centred across its column.
ScreenItem& HeadingRow(int k, const std::string& caption);

// The height of the current panel mb(ActivePanel); the window's height when it is not built.
int ReportPanelHeight();

}  // namespace velmora
