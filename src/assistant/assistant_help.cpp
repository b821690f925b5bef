// The assistant's help records.
#include "assistant/assistant_help.h"

#include <cctype>
#include <set>

#include "assistant/help_text.h"
#include "base/runtime_error.h"
#include "core/code_texts.h"
#include "core/dictionary.h"
#include "core/money_text.h"
#include "core/project_file.h"
#include "core/registers.h"
#include "assistant/assistant_form.h"
#include "assistant/assistant_window.h"
#include "assistant/placeholder_codes.h"
#include "base/text_utils.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/mouse_pointer.h"
#include "ui/player_wait.h"

namespace velmora {

std::vector<int> AsstHelpShown;
std::string AsstMessageShown;
std::string AsstPromptShown;
bool AsstActionsUp = false;

namespace {

constexpr const char* kCrLf = "\r\n";

// Reads help record n into CurHelp; a record that cannot be read is a blank one.
void ReadOrBlank(int n) {
    try {
        ReadHelpRecord(n);
    } catch (const RuntimeError&) {
        HelpRec blank;
        blank.Title = "";
        blank.SubTitle = "";
        blank.Body = "";
        for (int q = 1; q <= 4; ++q) blank.Questions[q] = "";
        CurHelp = blank;
    }
}

void AppendLine(std::string& t, const std::string& text, const char* breaks) {
    if (text.empty()) return;
    t += text;
    t += breaks;
}

// Waits for the player to pick one of the two actions, the window held modal; when no answer
// can come UserChoice keeps its value.
void AwaitAsstAnswer() {
    const int before = UserChoice;
    UserChoice = -1;
    AsstActionsUp = true;
    AsstModal = -1;
    AsstForm.Visible = true;
    AsstForm.Modal = true;
    AsstForm.Topmost = false;
    // A menu-bar entry tried meanwhile names the two answers, as Escape over the window does.
    const bool answered =
        WaitForPlayer({"assistant question", [] { return UserChoice == 0 || UserChoice == 1; },
                       [] { return AsstActionsUp && AsstForm.Visible; },
                       AsstHowToLeave});
    AsstForm.Visible = false;
    AsstForm.Modal = false;
    AsstModal = 0;
    AsstActionsUp = false;
    if (!answered) UserChoice = before;
    for (WindowLabel& a : AsstForm.AsstAction) a.Caption.clear();
    AsstForm.AsstExit[1].Visible = true;
    SetMousePointer(PointerShape::Arrow);
}

// Shows the window modally over the main window with the exit labels as they stand; then
// the picture-choice label comes back.
void ShowModal(const char* waitName) {
    ShowAsstModal(waitName);
    AsstForm.AsstExit[1].Visible = true;
    SetMousePointer(PointerShape::Arrow);
}

}  // namespace

int ShowAsstHelp(int n) {
    if (n == 0) n = 100;
    AsstHelpShown.push_back(n);
    ReadOrBlank(n);
    AssistantWindowState& w = AsstForm;
    for (WindowLabel& a : w.AsstAction) {
        a.Width = 2;
        a.Visible = false;
        a.Caption.clear();
    }
    LovePicBox().SetVisible(false);
    AsstPicBox().SetVisible(true);
    for (WindowLabel& e : w.AsstExit) e.Visible = true;
    w.AsstLabel.Caption.clear();
    w.AsstLabel.Height = 10;

    std::string head;
    AppendLine(head, CurHelp.Title.trimmed(), "\r\n\r\n");
    AppendLine(head, CurHelp.SubTitle.trimmed(), "\r\n\r\n");
    // A free record's title is the help editor's mark, no title of the game's.
    if (CurHelp.Title.trimmed() == kFreeHelpTitle) head.clear();
    std::string words;
    AppendLine(words, CurHelp.Body.trimmed(), kCrLf);
    // The continuation chain ends at a record outside the file's numbers or one already read.
    std::set<int> read{n};
    while (CurHelp.Extension > 0) {
        const int next = CurHelp.Extension;
        if (next > kHelpRecords || !read.insert(next).second) break;
        n = next;
        ReadOrBlank(n);
        AppendLine(words, CurHelp.Body.trimmed(), kCrLf);
    }
    const bool noWords = words.empty();
    std::string t = head + words;
    if (CurHelp.Parse.get() == -1) ExpandAsstCodes(n, t);

    // The questions of the record the expansion leaves in the buffer decide the actions.
    const std::string q1 = CurHelp.Questions[1].trimmed();
    const std::string q2 = CurHelp.Questions[2].trimmed();
    const bool actions = !q1.empty() && !q2.empty();
    if (actions) {
        CurHelp.Modal = Flag::True;
        w.AsstAction[0].Caption = q1;
        w.AsstAction[1].Caption = q2;
        PlaceAsstActionLabels();
    }
    const bool modal = CurHelp.Modal.get() == -1;
    // Without the window (no start-up yet) only a question waits for its answer.
    if (!w.Loaded) {
        if (actions) AwaitAsstAnswer();
        return n;
    }
    // A record with no words (a free one, one the file does not hold, a help file of another
    // version) says so rather than showing an empty page.
    if (noWords) AppendLine(t, GetDictText(1269), kCrLf);
    if (CurHelp.Modal.get() == 0) t = TrimBlanks(t) + "\r\n\r\n" + GetDictText(390);

    w.AsstLabel.Visible = false;
    NoteAsstPage(t, actions ? q1 : "", actions ? q2 : "");
    w.AsstLabel.Caption = t;
    PrepareAsstWindow();
    LayoutAsstLabels();
    w.DevMark = DeveloperDataFolder() ? "#" + std::to_string(n) : std::string();
    DoEvents();
    w.AsstLabel.Visible = true;
    w.AsstFrmVisible = true;
    w.AsstExit[2].Visible = true;
    AsstPicBox().SetVisible(true);
    AsstModal = 0;
    // A window already up only takes the new text; a question, though, is put to the player:
    // its caller reads the answer when this returns, so the window is hidden and shown again
    // modally with the two actions (left up, it offered no action and the caller read an
    // answer nobody gave).
    if (w.Visible && !actions) return n;
    w.Visible = false;
    if (modal) {
        w.Caption = GetDictText(10);
        if (actions) {
            for (WindowLabel& e : w.AsstExit) e.Visible = false;
            for (WindowLabel& a : w.AsstAction) a.Visible = true;
            AwaitAsstAnswer();
        } else {
            ShowModal("assistant window");
        }
    } else {
        ShowAsstModeless();
    }
    DoEvents();
    return n;
}

void ShowAsstMessage(const std::string& text) {
    AsstMessageShown = text;
    if (!AsstForm.Loaded) return;
    AssistantWindowState& w = AsstForm;
    for (WindowLabel& a : w.AsstAction) a.Visible = false;
    LovePicBox().SetVisible(false);
    AsstPicBox().SetVisible(true);
    w.AsstLabel.Caption.clear();
    std::string s = text;
    if (UserChoice == 1322) s += "\r\n\r\n" + GetDictText(1253);
    PrepareAsstWindow();
    LoadAsstPicture();
    LayoutAsstLabels();
    NoteAsstPage(s);
    w.AsstLabel.Caption = s;
    LayoutAsstLabels();
    w.AsstLabel.Visible = true;
    w.AsstExit[0].Visible = false;
    w.AsstExit[1].Visible = false;
    w.AsstExit[2].Visible = true;
    w.AsstFrmVisible = true;
    w.Caption.clear();
    ShowModal("assistant window");
}

void ShowAsstPrompt(const std::string& text, [[maybe_unused]] int mode) {
    AsstPromptShown = text;
    if (!AsstForm.Loaded) return;
    AssistantWindowState& w = AsstForm;
    NoteAsstPage(text);
    w.AsstLabel.Caption = text;
    PrepareAsstWindow();
    LoadAsstPicture();
    LayoutAsstLabels();
    w.AsstFrmVisible = true;
    w.AsstLabel.Visible = true;
    w.AsstExit[1].Visible = false;
    // Hidden first, so that it can be shown modally.
    if (w.Visible) w.Visible = false;
    AsstPicBox().SetVisible(true);
    LovePicBox().SetVisible(false);
    w.AsstExit[2].Visible = true;
    for (WindowLabel& a : w.AsstAction) a.Visible = false;
    ShowAsstModal();
    SetMousePointer(PointerShape::Arrow);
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
    AsstMessageShown = text;
    AssistantWindowState& w = AsstForm;
    if (!w.Loaded) return;
    PrepareAsstWindow();
    LoadAsstPicture();
    NoteAsstPage(text);
    w.AsstLabel.Caption = text;
    LayoutAsstLabels();
    for (WindowLabel& a : w.AsstAction) a.Visible = false;
    w.AsstFrmVisible = true;
    w.AsstLabel.Visible = true;
    if (w.Visible) return;
    w.AsstExit[0].Visible = false;
    w.AsstExit[1].Visible = false;
    w.AsstExit[2].Visible = true;
    ShowModal("assistant window");
}

bool DeveloperDataFolder() {
    for (std::string line : ReadTextLines("\\MstFiles\\developer.ini")) {
        std::string squeezed;
        for (const char c : line)
            if (!std::isspace(static_cast<unsigned char>(c)))
                squeezed += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (squeezed == "developermode=1") return true;
    }
    return false;
}

void ResetAssistantHelp() {
    AsstHelpShown.clear();
    AsstMessageShown.clear();
    AsstPromptShown.clear();
    AsstActionsUp = false;
    ResetHelpText();
}

}  // namespace velmora
