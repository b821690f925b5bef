// The studio comparison: page 6 of the reports screen, every studio of the game ranked by one
// of 13 comparisons, for one game year or for all years.
#pragma once

#include <cstdint>

namespace velmora {

// The compared year: index 1-101, 0 for all years.
extern std::int16_t CompareYear;
// The chosen comparison: 1-7 or 10-15.
extern std::uint8_t CompareCode;

// Lays out the page and draws it on all years and comparison 1.
void OpenStudioComparison();
// The page's clicks (CurItem): the year button opens the year chooser (pop-up 75, answered
// through ActionCode 2); a comparison button chooses its comparison and draws again.
void StudioComparisonClick();
// The year chooser's answer: the year index it left in ActionCode (clamped to 0-101) becomes
// the compared year and the page is drawn. Only a choice made in the chooser gets here, so a
// chooser closed without a choice leaves the year as it was.
void ApplyComparisonYear();
// Fills the items from CompareYear, CompareCode and the records and draws them; relies on the
// layout OpenStudioComparison made.
void DrawStudioComparison();

// Returns the comparison state to its start values.
void ResetStudioComparisonState();

}  // namespace velmora
