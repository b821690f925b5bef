// The assistant's help records.
#include "assistant/assistant_help.h"

#include "assistant/help_text.h"

namespace velmora {

std::vector<int> AsstHelpShown;
std::string AsstMessageShown;

void ShowAsstHelp(int n) {
    // The assistant window grows here: reading the record from the help file, filling in its
    // placeholders and showing it.
    AsstHelpShown.push_back(n == 0 ? 100 : n);
}

void ShowAsstMessage(const std::string& text) {
    // The assistant window grows here: showing the text beside the assistant's picture.
    AsstMessageShown = text;
}

void ResetAssistantHelp() {
    AsstHelpShown.clear();
    AsstMessageShown.clear();
    ResetHelpText();
}

}  // namespace velmora
