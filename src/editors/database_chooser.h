// The database chooser qvForm, as far as the image manager needs it: a modal list of the
// talent databases ("*.tdb" of \TalentDB); a click on one puts its name into the value text
// of SecondaryItems(1).
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace velmora {

// The talent databases the chooser lists, sorted.
std::vector<std::string> ChooserTalentDatabases();
// A click on database `name`: SecondaryItems(1)'s value text takes it (a name that is not
// one plain file name, or longer than the 50-character field, is not taken).
void ChooserPickDatabase(const std::string& name);
// True when the chooser was last left through its Use (a database chosen), false after Close;
// the opener sets it false before showing the chooser.
extern bool ChooserLeftThroughUse;
// Shows the chooser modally over the main window; returns when it has closed. The window
// installs itself; until then it closes at once with nothing chosen.
extern std::function<void()> ShowQvForm;

void ResetDatabaseChooser();

}  // namespace velmora
