// Shared helpers of the source database editor's two views: scaled edges and item filling.
#pragma once

#include <string>

#include "ui/screen_items.h"

namespace velmora {

// ScrWidth x n / 1024 added to `from`, rounded to the nearest pixel (halves to even).
int ScaledEdge(int from, int n);
// The height of mb(n), 0 when the panel is not there.
int PanelHeight(int n);
// Sets an item's caption, value and button kind (`sprite`).
void SetSourceDBItem(int item, const std::string& caption, const std::string& value, int sprite);
// A spacer: blank caption, not drawn.
void SetSourceDBSpacer(int item);
// A help button on the item opening help record `record` (its second picture when alternative).
void SetSourceDBHelp(int item, int record, bool alternative = false);
// The text a converter gives for a code; empty for a code outside its table.
std::string ConvertedText(void (*convert)(int, std::string&), int code);

}  // namespace velmora
