// The image manager's categories and folders: the category switch, the category's folder,
// the drive (starting place), folder and file lists, new portrait folders, the portrait panel
// with its help lines, and deleting a picture.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// The starting places the drive list offers: the data folder, the home folder, the root.
std::vector<std::string> ImgStartingPlaces();
// Drive1's change to starting place `index`. A place that cannot be listed shows "Folder is
// unavailable." and changes nothing.
void ImgDriveChange(int index);
// Dir1's change to `path` (a game path): the file list follows, the preview and the command
// labels are reset. A folder that cannot be listed shows "Folder is unavailable." and the
// lists keep the folder they had; false then.
bool ImgFolderChange(const std::string& path);
// The lists pointed at `path` as the window opens: through the change handler when it can be
// listed, else quietly empty.
void ImgOpenFolder(const std::string& path);
// The folder list opens sub-folder `name` of the folder shown, or goes one folder up.
bool ImgOpenSubFolder(const std::string& name);
void ImgFolderUp();

// The click on category label n (0 the title, 1-7 the categories, 8 back to none).
void SwitchImageCategory(int n);
// The default-folder command: the lists back on the category's folder (for talent and agent
// on the remembered sub-folder); saveMode 0 also empties the preview.
void ShowCategoryFolder(int saveMode);
// In the talent or agent category: PicFile := the folder shown when it begins with the
// category's folder (a plain prefix of characters).
void RememberPortraitFolder();
// Create New Folder: asks a name (letters, digits, "_" and "-") and makes the folder under
// \PicTalent or \PicAgent.
void CreatePortraitFolder();
// The talent and agent panel; the agent list for category 5.
void SetUpPortraitPanel();
void PrintTalentHelpLines();
void PrintAgentHelpLines();

// Delete: the selected picture of the category's folder tree, after the player's yes.
void ImgDeleteFile();

// Empties the preview picture; with `frameSize` it takes the frame's size.
void EmptyImgPreview(bool frameSize);

}  // namespace velmora
