// The image manager's talent and agent portraits: the talent list from a database, the click
// on a name and the portrait of that name in the folder shown.
#pragma once

#include <string>

namespace velmora {

// Open Talent Database: the database chooser, then the list of its talent.
void ImgOpenTalentDatabase();
// Fills List1 with the talent of the database named in the value text of SecondaryItems(1)
// (records 1-600, or as many as the file holds); a blank name leaves the list alone.
void ListTalentDatabase();
// List1's click on row `index`: a talent's or agent's name becomes the proposed save name and
// its portrait, if the folder shown holds one, is previewed; other categories: the font.
void ImgListClick(int index);
// Selects and previews stem + ".bmp", else stem + ".jpg" (exact letters) of the file list;
// neither: no selection and an empty preview.
void ShowPortraitFile(const std::string& stem);

}  // namespace velmora
