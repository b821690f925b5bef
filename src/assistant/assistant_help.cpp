// The assistant's help records.
#include "assistant/assistant_help.h"

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "ui/player_wait.h"

namespace velmora {

std::vector<int> AsstHelpShown;
std::string AsstMessageShown;
std::string AsstPromptShown;
bool AsstActionsUp = false;

namespace {

// True when help record n offers two actions. A record that cannot be read offers none.
bool IsQuestionRecord(int n) {
    try {
        ReadHelpRecord(n);
    } catch (const RuntimeError&) {
        return false;
    }
    return !CurHelp.Questions[1].trimmed().empty() && !CurHelp.Questions[2].trimmed().empty();
}

// Waits for the player to pick one of the two actions.
void AwaitAsstAnswer() {
    const int before = UserChoice;
    UserChoice = -1;
    const bool answered =
        WaitForPlayer({"assistant question", [] { return UserChoice == 0 || UserChoice == 1; },
                       [] { return AsstActionsUp; }});
    if (!answered) UserChoice = before;
}

}  // namespace

void ShowAsstHelp(int n) {
    // The assistant window grows here: filling in the record's placeholders and showing it.
    if (n == 0) n = 100;
    AsstHelpShown.push_back(n);
    if (IsQuestionRecord(n)) AwaitAsstAnswer();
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

void ShowAsstProjectItemCosts() {
    std::string text = GetDictText(557) + "\r\n";
    for (int k = 1; k <= CurProject.HireCodes.high(); ++k) {
        const int kind = CurProject.HireCodes[k];
        if (kind <= 0) continue;
        text += "\r\n" + CodeText661(kind) + DictMark315 + " " +
                FormatMoneyNoZero(CurProject.HireAmounts[k]);
    }
    text +=
        "\r\n\r\n" + GetDictText(600) + DictMark315 + " " + FormatMoney(CurProject.HireTableTotal);
    ShowAsstMessage(text);
}

void ResetAssistantHelp() {
    AsstHelpShown.clear();
    AsstMessageShown.clear();
    AsstPromptShown.clear();
    AsstActionsUp = false;
    ResetHelpText();
}

}  // namespace velmora
