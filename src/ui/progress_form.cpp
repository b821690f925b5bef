// The progress window's state.
#include "ui/progress_form.h"

namespace velmora {

ProgressForm ProgForm;
void (*ProgFormRepaint)() = nullptr;

void ProgressForm::Refresh() {
    if (ProgFormRepaint) ProgFormRepaint();
}

void ResetProgressFormState() {
    ProgForm = ProgressForm();
}

}  // namespace velmora
