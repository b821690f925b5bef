// The source sheet: a source loaded into the studio's scratch project as a would-be project,
// the sheet items the sources screen changes on the development sheet, and its price label.
#pragma once

namespace velmora {

// Reads the current studio's scratch project (record 300 + studio) into CurProject and stores
// the screen count its budget allows in its Screens.
void ReadScratchProject();
// Loads source n of the list mode ModeCode over the scratch project: 0 with own ideas a new
// idea (the default title and storyline, kind 40, the player as author), an own idea, or a
// market or turnaround source; a person's studio then sees it on the development sheet
// (except on the production-deal screen), a computer studio only loads it. Guarded.
void LoadSourceIntoProject(int n);
// The sources screen's changes to the development sheet's items: locks for market kinds,
// items 84-93 without buttons, the own idea's star columns, the production budget line (89),
// the two green rules, and the resale-price field (92) when the current studio is the seller.
void SetSourceSheetItems();
// The price label on the sub-menu strip: the kind text and the price, or the resale price
// with the source's own price.
void ShowSourcePriceLabel();
// A click on the source sheet: the resale-price field (item 92) stores the amount as the
// source's resale price and writes the source back to its record.
void SourceSheetClick();

}  // namespace velmora
