// The image manager as the advanced options open it to pick one player picture, and the
// values handed to it and back.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// Handed to the manager before it opens.
extern std::string ImageTitle;   // the window's title (200 characters)
extern int ImageFrameWidth;      // the preview frame, pixels
extern int ImageFrameHeight;
extern int ImageCategory;        // 1 office, 2 assistant, 3 love interest, 6 logo
extern std::string ImageFolder;  // the folder listed (500 characters)
// In: the field's present file name; out: the file last chosen, or the name it was given.
extern std::string ImageFile;
// -1 when "Do Not Print Studio Name" is not ticked, 0 when it is (the logo category).
extern int LogoPrintName;

// With ImagePickMode -1: the picking window over ImageFolder, modal; returns when it closes.
// Browsing (ImagePickMode 0) belongs to the full image manager and does nothing here yet.
void OpenImageManager();

// What the picking window lists: the "*.jpg;*.bmp" files of ImageFolder, sorted.
std::vector<std::string> ImagePickFiles();

// Shows the picking window (the window file's RunImagePickWindow unless a test replaces it).
extern std::function<void()> ShowImagePickWindow;
void RunImagePickWindow();

void ResetImageManagerState();

}  // namespace velmora
