// The commands of the story-source database editor (screens 104 and 107): what a click on
// an item does.
#pragma once

namespace velmora {

// The click handler of screens 104 and 107; CurItem is the item clicked.
void SourceDBEditorClick();

}  // namespace velmora
