// Hiding and closing the assistant window, and its picture chooser.
#include "assistant/assistant_window.h"

#include "core/hooks.h"
#include "core/screen_state.h"
#include "turn/agenda_screen.h"
#include "ui/assistant_window_layout.h"

namespace velmora {

int AsstMode = 0;
std::string AsstPickerFolder;
bool AsstPickerShown = false;

void HideAssistantWindow() {
    if (AsstForm.Visible) AsstForm.Visible = false;
}

void CloseAssistantWindow() {
    AsstForm.Visible = false;
    AsstPickerShown = false;
    if (CurScreen == kAgendaScreen) ShowAgendaItem();
    if (CurScreen == 113 && Hooks.DrawReleaseSummary) Hooks.DrawReleaseSummary();  // release summary
}

void ShowAsstPictureList() {
    AsstPickerFolder = AsstMode == -1 ? "\\PicAsst" : "\\PicLove";
    AsstPickerShown = true;
}

void ResetAssistantWindow() {
    AsstMode = 0;
    AsstPickerFolder.clear();
    AsstPickerShown = false;
}

}  // namespace velmora
