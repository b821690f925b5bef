// The own-idea sheet: a studio that takes its new-idea template decides there, over the
// development sheet, whether the idea is also saved into its own-idea database for later games.
#pragma once

namespace velmora {

// Builds the sheet on panel mb(1) over the development sheet (which is put aside) and shows it;
// the source controls of the main window are switched off while it is up.
void OpenOwnIdeaSheet();
// A click on the sheet (CurItem): 3 the source-kind chooser, 5 another own-idea database,
// 8 save the idea and start the project, 10 start it without saving, 12 close the sheet
// (CloseOwnIdeaSheet). The project's story tables are rebuilt first.
void OwnIdeaSheetClick();
// True while the sheet is up: panel 1 of the story sources' screen, shown and taking the clicks.
bool OwnIdeaSheetUp();
// The sheet's Close: the development sheet back under the price label, no project started (the
// idea holds no slot till Yes or No), so developing the template again starts over.
void CloseOwnIdeaSheet();
// Appends the idea in CurProject to the studio's own-idea database in \SourceMyOwnIdeaDB
// after its last whole record; saved is -1 when written, 0 when refused (default title, or a
// default storyline the player keeps) or when the database name is not a plain file name.
void SaveOwnIdea(int& saved);
// The project's story values from its own story fields; the draft, rewrite and requested
// tables emptied.
void RebuildProjectStoryTables();
// True when the own-idea database of `player` is a whole number of 1,000-byte records (an
// empty file included); otherwise the wrong-size question is asked and the studio's database
// name is blanked.
bool CheckOwnIdeaDatabase(int player);

// Fills the sheet's entries of the hook table.
void InstallOwnIdeaSheetHooks();

}  // namespace velmora
