// The options' player, the chooser window's state and the entries the options install.
#include "ui/file_chooser.h"

#include "base/runtime_error.h"
#include "core/registers.h"
#include "platform/files.h"
#include "ui/screen_modes.h"

namespace velmora {

// Holds the chooser window's state, which the picker fills in before the window is shown and which
// loading starts afresh.
std::string ChooserCaption;
int ChooserIndex = 0;
FileFormState FileForm;

void LoadFileForm() {
    // Clears the path, pattern and label of the last use, so callers set them after loading.
    FileForm = FileFormState{};
    FileForm.Loaded = true;
    std::string caption = ChooserCaption;
    while (!caption.empty() && caption.back() == ' ') caption.pop_back();
    while (!caption.empty() && caption.front() == ' ') caption.erase(caption.begin());
    FileForm.Caption = caption;
    FileForm.CloseVisible = UserChoice != 20;
}

void SetFileFormPath(const std::string& path) {
    // Checked first, so a failure leaves the old path in place.
    if (!FolderExists(path)) RaiseError(ErrPathNotFound);
    FileForm.Path = path;
}

void ResetOptionsServices() {
    ChooserCaption.clear();
    ChooserIndex = 0;
    FileForm = FileFormState{};
}

}  // namespace velmora
