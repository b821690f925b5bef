// The image manager's picking mode and its hand-over values.
#include "images/image_manager.h"

#include "platform/files.h"
#include "ui/screen_modes.h"

namespace velmora {

std::string ImageTitle;
int ImageFrameWidth = 0;
int ImageFrameHeight = 0;
int ImageCategory = 0;
std::string ImageFolder;
std::string ImageFile;
int LogoPrintName = -1;
std::function<void()> ShowImagePickWindow;

std::vector<std::string> ImagePickFiles() {
    return ListFiles(ImageFolder, "*.jpg;*.bmp");
}

void OpenImageManager() {
    if (ImagePickMode != -1) return;
    if (ShowImagePickWindow)
        ShowImagePickWindow();
    else
        RunImagePickWindow();
}

void ResetImageManagerState() {
    ImageTitle.clear();
    ImageFrameWidth = ImageFrameHeight = ImageCategory = 0;
    ImageFolder.clear();
    ImageFile.clear();
    LogoPrintName = -1;
    ShowImagePickWindow = nullptr;
}

}  // namespace velmora
