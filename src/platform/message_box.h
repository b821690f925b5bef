// Message boxes: one function for every message, answered by the player or, under test,
// by a scripted responder.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace velmora {

// Buttons, icon and default button, added together as the style of a message.
enum MessageStyle : int {
    MbOkOnly = 0,
    MbOkCancel = 1,
    MbYesNoCancel = 3,
    MbYesNo = 4,
    MbRetryCancel = 5,
    MbCritical = 16,
    MbQuestion = 32,
    MbExclamation = 48,
    MbInformation = 64,
    MbDefaultButton1 = 0,
    MbDefaultButton2 = 256,
    MbDefaultButton3 = 512,
};

// The answers.
enum MessageAnswer : int { AnsOk = 1, AnsCancel = 2, AnsRetry = 4, AnsYes = 6, AnsNo = 7 };

struct MessageRequest {
    std::string text;   // Windows-1252, or UTF-8 when `utf8`
    int style = 0;      // MessageStyle values added together
    std::string title;  // Windows-1252
    bool utf8 = false;  // the text is UTF-8: it names a character Windows-1252 lacks
    // The window the message stands over (the toolkit's window, null with none shown): the top
    // modal window, else the window the player was using, else the main window. Shown or
    // answered by a responder, a message names the same one.
    const void* owner = nullptr;
    int buttons() const { return style & 7; }
    int icon() const { return style & 0x70; }
    int defaultButton() const { return style & 0x300; }
};

using MessageResponder = std::function<int(const MessageRequest&)>;

// Shows a message and returns the answer. An empty title means AppTitle.
int MsgBox(std::string_view text, int style = MbOkOnly, std::string_view title = {});
// The same with a UTF-8 text, for a message that shows a character game text can't hold.
int MsgBoxUtf8(std::string_view utf8Text, int style = MbOkOnly, std::string_view title = {});

// Tells the player how a window or page he tried to get past goes on ("Leave this window by
// ...", "Go on with the ceremony by ..."): a message with the information icon, titled AppTitle.
// One at a time: a press or key that asks again while such a note is up (a click on the window
// it stands over) shows no second one. True when the note was shown or is up already.
bool SayHowToGoOn(std::string_view text);

// Replaces the dialog with a responder (tests); an empty responder brings the dialog back.
void SetMessageResponder(MessageResponder responder);
// The responder in place (empty while the dialog answers), so a caller can put it back.
MessageResponder CurrentMessageResponder();

}  // namespace velmora
