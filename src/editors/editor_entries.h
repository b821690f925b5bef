// The database and name editors that the main menu opens.
#pragma once

namespace velmora {

// The customisation screen of the player-editable names.
void OpenChangeScreen();
// The talent database editor screen.
void OpenTalentDBEditor();
// The story-source database editor: CurScreen 104 on the source databases, 107 on the own-idea
// databases.
void OpenSourceDBEditor();
// The companion-lines editor LoveForm, shown modally.
void ShowLoveForm();

}  // namespace velmora
