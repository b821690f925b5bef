// The story-source database editor's screen (104 master databases, 107 own ideas): opening
// the editor, the record list's look, column 1 and the two views of the record shown.
#pragma once

namespace velmora {

// Opens the editor with no database open on the screen CurScreen names (104 or 107).
void OpenSourceDBEditor();
// The look and place of the record list SrcList; leaves it hidden.
void SetUpSourceDBList();
// Rebuilds and draws the screen from the editor state and CurSource; writes the record shown
// once when the player changed it (SourceDBRecordChanged).
void ShowSourceDBRecord();
// Items 32-181 and the layout of the roles view; itemNo is the last item filled (31).
void BuildRoleItems(int& itemNo);
// Items 32-93, the layout and the storyline block of the story-attributes view.
void BuildStoryAttributeItems(int& itemNo);

// Fills the editor's entries of the hook table: the main-menu opener, the redraw after a
// pop-up (a choice marks the record changed), amount codes 39 and 40 and the list code.
void InstallSourceDBEditorHooks();

}  // namespace velmora
