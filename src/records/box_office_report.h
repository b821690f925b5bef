// The box-office report: page 4 of the reports screen, money totals over the shown studio's
// released films, narrowed by genre and release month, with switchable revenue and expense
// lines.
#pragma once

namespace velmora {

// Fills the page from the report state and the studio film tally, draws it on mb(0) and
// stamps a bankrupt studio's report. Makes the filters consistent first: no genre chosen
// means "All Genres" and no genre filter; no month chosen means no month filter.
void DrawBoxOfficeReport();
// The page's clicks (CurItem): "All Genres", a genre, "All Months", a month or one of the
// switchable lines changes the report state and the page is drawn again; any other item
// does nothing.
void BoxOfficeReportClick();

}  // namespace velmora
