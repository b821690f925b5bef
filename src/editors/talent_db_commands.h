// The talent database editor's commands: every click on screen 103 and the biography dialog.
#pragma once

namespace velmora {

// The click handler of screen 103: the command of item CurItem (AmtStep the pressed star,
// EditAmount the set amount). A record command is written to the database before it returns.
void TalentDBEditorClick();
// The biography dialog of the current record (at most 400 characters; a longer answer is
// refused with a message).
void EditTalentDBBiography();

// Installs the editor's entries: main-menu item 21, the click handler, the record list's
// reload on screen 103 and the amount fields' start values (codes 36-38, 49-54); empties the
// editor's state.
void ResetTalentDBEditor();

}  // namespace velmora
