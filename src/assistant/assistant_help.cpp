// The assistant's help records.
#include "assistant/assistant_help.h"

#include "assistant/help_text.h"

namespace velmora {

std::vector<int> AsstHelpShown;
std::string AsstMessageShown;
std::string AsstPromptShown;

void ShowAsstHelp(int n) {
    // The assistant window grows here: reading the record from the help file, filling in its
    // placeholders and showing it.
    AsstHelpShown.push_back(n == 0 ? 100 : n);
}

void ShowAsstMessage(const std::string& text) {
    // The assistant window grows here: showing the text beside the assistant's picture.
    AsstMessageShown = text;
}

void ShowAsstPrompt(const std::string& text, [[maybe_unused]] int mode) {
    // The assistant window grows here: the text beside the assistant's picture, shown modally
    // with the close label for mode 0.
    AsstPromptShown = text;
}

void ResetAssistantHelp() {
    AsstHelpShown.clear();
    AsstMessageShown.clear();
    AsstPromptShown.clear();
    ResetHelpText();
}

}  // namespace velmora
