// The assistant's help: showing a help record in the assistant window.
#pragma once

#include <string>
#include <vector>

namespace velmora {

// Shows help record n (100 when n is 0) with its continuation records, placeholder codes
// expanded, in the assistant window: modally for a modal record or one offering two actions,
// else on top of the main window; a window already up only takes the new text. A question
// record waits for the player's choice and leaves it in UserChoice: 0 for the first action, 1
// for the second; when no answer can come UserChoice keeps its value. Returns the number of
// the last record read.
int ShowAsstHelp(int n);

// True while the assistant window shows a question's two action labels, whose clicks answer
// it by setting UserChoice to 0 or 1.
extern bool AsstActionsUp;

// Shows a text of the caller's modally in the assistant window with the assistant's picture;
// with UserChoice 1322 text 1253 follows it.
void ShowAsstMessage(const std::string& text);

// Shows a text of the caller's in the assistant window and waits until the player closes it;
// mode 0 offers the close label.
void ShowAsstPrompt(const std::string& text, int mode);

// The talent payments of CurProject (text 557, a line for each payment entry in use with its
// kind and amount, then text 600 and the total paid) in the assistant window; modally unless
// the window is up already.
void ShowAsstProjectItemCosts();

// The last text given to ShowAsstMessage.
extern std::string AsstMessageShown;
// The last text given to ShowAsstPrompt.
extern std::string AsstPromptShown;
// The help records asked for since the last reset, in order (the window shows the last).
extern std::vector<int> AsstHelpShown;

// True when "\MstFiles\developer.ini" holds the line "DeveloperMode=1" (blanks and letter
// case aside): the data folder is the developer's.
bool DeveloperDataFolder();

// Forgets the help records and the text shown, and empties CurHelp.
void ResetAssistantHelp();

}  // namespace velmora
