// The one reset of the style choosers, pickers, key commands and window inputs.
#include "app/player_input_state.h"

#include "app/key_commands.h"
#include "app/window_input.h"
#include "core/hooks.h"
#include "images/background_designer_services.h"
#include "images/picture_folder_chooser.h"
#include "images/talent_picture_picker.h"
#include "setup/screen_size_entry.h"
#include "ui/custom_file_picker.h"
#include "ui/file_chooser.h"
#include "ui/image_manager_labels.h"
#include "ui/player_style_choosers.h"

namespace velmora {

// Puts the player's input state back to its start by calling the reset of each module that owns a
// part of it. Nothing is kept here, so a new chooser or picker with state of its own needs its
// reset added to this list.
void ResetPlayerInputState() {
    ResetPlayerStyleChoosers();
    ResetStyleDialogs();
    ResetCustomFilePicker();
    ResetOptionsServices();
    ResetImageManagerLabels();
    ResetBackgroundDesignerServices();
    ResetPictureFolderChooser();
    ResetTalentPicturePicker();
    ResetKeyCommands();
    ResetWindowInput();
    ResetScreenSizeEntry();
}

}  // namespace velmora
