// The pop-up panel's helpers: hiding it, emptying and drawing its entries, and the two pop-ups
// that draw free text (the perks cost of a contract and a talent's biography).
#pragma once

namespace velmora {

// Hides PopBack, ends the persistent drawing of both boxes and shrinks them to 10 x 10.
void HidePopUpBox();
// Blanks entries 1 to PopCount of PopUpItems.
void ClearPopUpItems();
// Draws the entries of the open pop-up into PopBox column by column and gives each drawn entry
// its rectangle; with PopPlace 15 or more draws WorkText and SoundFile as two text columns.
void DrawPopUpText();
// Prepares the perks-cost lines of role CurRole in WorkText and SoundFile (15 lines, their
// count in UserChoice, the widest label and amount in ActionCode and ScratchCyB) and sets
// PopPlace 15.
void ShowPerksCostPopUp();
// Opens an information panel with CurTalent's biography.
void ShowTalentBiography();

}  // namespace velmora
