// The database chooser's list and pick.
#include "editors/database_chooser.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "ui/screen_items.h"

namespace velmora {

std::function<void()> ShowQvForm;
bool ChooserLeftThroughUse = false;

std::vector<std::string> ChooserTalentDatabases() {
    return ListFiles(DataPath + "\\TalentDB", "*.tdb");
}

void ChooserPickDatabase(const std::string& name) {
    if (!IsSafeName(name) || name.size() > 50) return;
    SecondaryItems[1].ValueText = name;
}

void ResetDatabaseChooser() {
    ShowQvForm = nullptr;
    ChooserLeftThroughUse = false;
}

}  // namespace velmora
