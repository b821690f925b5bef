// Entry points of the editors; each opens its editor once that is built.
#include "editors/editor_entries.h"

namespace velmora {

void OpenChangeScreen() {}
void OpenTalentDBEditor() {}
void OpenSourceDBEditor() {}
void ShowLoveForm() {}

}  // namespace velmora
