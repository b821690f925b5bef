// The progress window's state; showing, hiding and repainting go to the window through the
// hook table.
#include "core/progress_state.h"

#include "core/hooks.h"

namespace velmora {

ProgressForm ProgForm;

void ProgressForm::Show(bool topmost) {
    Topmost = topmost;
    Visible = true;
    if (Hooks.ShowProgressWindow) Hooks.ShowProgressWindow();
}

void ProgressForm::Hide() {
    Visible = false;
    if (Hooks.HideProgressWindow) Hooks.HideProgressWindow();
}

void ProgressForm::Refresh() {
    if (Hooks.RepaintProgressWindow) Hooks.RepaintProgressWindow();
}

}  // namespace velmora
