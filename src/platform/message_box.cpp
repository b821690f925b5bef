// Message boxes shown with QMessageBox unless a responder is installed.
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

#include "platform/paths.h"
#include "platform/text_codec.h"
#include "platform/window_owner.h"

namespace velmora {

namespace {

MessageResponder gResponder;

// Blocks in exec() until the box is answered, while a nested event loop keeps delivering input to
// the program.
int ShowDialog(const MessageRequest& req, QWidget* owner) {
    // Owned by the window it stands over, not by the application's whole group of windows: a
    // window manager then keeps it above that window, and keeps that window above the others.
    QMessageBox box;
    ShowOver(&box, owner);
    box.setWindowTitle(QString::fromStdString(Cp1252ToUtf8(req.title)));
    // Text already in UTF-8 must skip the conversion: the two bytes of "é" would be read as two
    // Windows-1252 characters and show as "Ã©".
    box.setText(QString::fromStdString(req.utf8 ? req.text : Cp1252ToUtf8(req.text)));
    // Icon values are compared whole, not bit by bit: MbExclamation (48) contains the bits of both
    // MbCritical (16) and MbQuestion (32).
    switch (req.icon()) {
        case MbCritical: box.setIcon(QMessageBox::Critical); break;
        case MbQuestion: box.setIcon(QMessageBox::Question); break;
        case MbExclamation: box.setIcon(QMessageBox::Warning); break;
        case MbInformation: box.setIcon(QMessageBox::Information); break;
        default: break;
    }
    struct Choice {
        QMessageBox::StandardButton button;
        int answer;
    };
    // Order matters here: the style's default button is an index into this list.
    std::vector<Choice> choices;
    switch (req.buttons()) {
        case MbOkCancel:
            choices = {{QMessageBox::Ok, AnsOk}, {QMessageBox::Cancel, AnsCancel}};
            break;
        case MbYesNoCancel:
            choices = {{QMessageBox::Yes, AnsYes},
                       {QMessageBox::No, AnsNo},
                       {QMessageBox::Cancel, AnsCancel}};
            break;
        case MbYesNo: choices = {{QMessageBox::Yes, AnsYes}, {QMessageBox::No, AnsNo}}; break;
        case MbRetryCancel:
            choices = {{QMessageBox::Retry, AnsRetry}, {QMessageBox::Cancel, AnsCancel}};
            break;
        default: choices = {{QMessageBox::Ok, AnsOk}}; break;
    }
    for (const auto& c : choices) box.addButton(c.button);
    // The shift turns the style's default bits into an index: MbYesNo + MbDefaultButton2 is 260,
    // which gives 256 >> 8 = 1, the No button. An index past the list sets no default.
    const std::size_t def = static_cast<std::size_t>(req.defaultButton() >> 8);
    if (def < choices.size()) box.setDefaultButton(choices[def].button);
    box.exec();
    const auto clicked = box.standardButton(box.clickedButton());
    for (const auto& c : choices)
        if (c.button == clicked) return c.answer;
    // Closed with the window's close box: Cancel where there is one, otherwise the only answer.
    return req.buttons() == MbOkOnly ? AnsOk : (req.buttons() == MbYesNo ? AnsNo : AnsCancel);
}

// Title and owner are filled in before the responder is consulted, so it gets the same request the
// dialog would.
int Show(MessageRequest req) {
    if (req.title.empty()) req.title = AppTitle;
    QWidget* owner = OwnerForNewWindow();
    req.owner = owner;
    if (gResponder) return gResponder(req);
    return ShowDialog(req, owner);
}

}  // namespace

int MsgBox(std::string_view text, int style, std::string_view title) {
    return Show({std::string(text), style, std::string(title)});
}

int MsgBoxUtf8(std::string_view utf8Text, int style, std::string_view title) {
    // The flag covers the text alone; the title is still converted from Windows-1252.
    return Show({std::string(utf8Text), style, std::string(title), true});
}

bool SayHowToGoOn(std::string_view text) {
    static bool up = false;
    if (up) return true;
    // Raised before MsgBox, because input handled while the message is up can call this function
    // again.
    up = true;
    // Lowers the flag on every way out, an exception included; otherwise no later note would show.
    struct Down {
        Down() = default;
        Down(const Down&) = delete;
        Down& operator=(const Down&) = delete;
        ~Down() { up = false; }
    } down;
    MsgBox(text, MbInformation, AppTitle);
    return true;
}

void SetMessageResponder(MessageResponder responder) { gResponder = std::move(responder); }

// Returns a copy, which stays usable after SetMessageResponder replaces the original.
MessageResponder CurrentMessageResponder() { return gResponder; }

}  // namespace velmora
