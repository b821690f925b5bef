// The notes that tell the player how a window or page he tried to get past goes on: one at a
// time, whatever asks for the second, and a press on a window a modal window blocks answered by
// that modal window's own note, or by nothing where it gives none.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gfx/window_close.h"
#include "platform/message_box.h"

namespace velmora {
namespace {

constexpr const char* kDoneNote = "Leave this window by \"Done\".";

// A dialog held modally, as a window the game waits on stands, with `note` as its note when
// one is given.
struct ModalDialog {
    explicit ModalDialog(std::function<std::string()> note = nullptr) {
        if (note) SayHowToGoOnWhenBlocking(&dialog, std::move(note));
        dialog.setWindowModality(Qt::ApplicationModal);
        dialog.show();
        QApplication::processEvents();
    }
    ~ModalDialog() { dialog.hide(); }
    ModalDialog(const ModalDialog&) = delete;
    ModalDialog& operator=(const ModalDialog&) = delete;
    QDialog dialog;
};

// Regression: a click on the main window while a note stood over the assistant's question (one
// a key had asked for) stacked a second note on the first.
TEST(HowToGoOn, ANoteAskedForAgainWhileItIsUpShowsNoSecond) {
    const ModalDialog paper([] { return std::string(kDoneNote); });
    const MessageResponder script = CurrentMessageResponder();
    struct Row {
        const char* asked;
        std::function<bool()> ask;
    } rows[] = {
        {"a click on a blocked window", [] { return SayHowTheModalWindowGoesOn(); }},
        {"a refusal naming the way out",
         [] {
             SayHowToLeave("\"Done\"");
             return true;
         }},
        {"a refusal of a waiting page", [] { return SayHowToGoOn("Go on with the page."); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.asked);
        std::vector<std::string> shown;
        bool askedAgain = false;
        SetMessageResponder([&](const MessageRequest& m) {
            shown.push_back(m.text);
            // The player asks again before he has closed the note.
            if (shown.size() == 1) askedAgain = row.ask();
            return int(AnsOk);
        });
        EXPECT_TRUE(SayHowTheModalWindowGoesOn());
        EXPECT_TRUE(askedAgain) << "the note stands: taken as said";
        EXPECT_EQ(shown, std::vector<std::string>{kDoneNote});
        // Once it is closed, the next try is told again.
        EXPECT_TRUE(row.ask());
        EXPECT_EQ(shown.size(), 2u);
    }
    SetMessageResponder(script);
}

TEST(HowToGoOn, APressOnABlockedWindowIsAnsweredByTheModalWindowsOwnNote) {
    struct Case {
        const char* modal;
        bool up;                            // a modal window is up
        std::function<std::string()> note;  // the note it gives; empty: none
        const char* said;                   // nullptr: nothing is said
    } cases[] = {
        {"a window with a note", true, [] { return std::string(kDoneNote); }, kDoneNote},
        {"a window whose note is empty now", true, [] { return std::string(); }, nullptr},
        {"a window without a note (a message)", true, nullptr, nullptr},
        {"no modal window", false, nullptr, nullptr},
    };
    const MessageResponder script = CurrentMessageResponder();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.modal);
        std::vector<std::string> shown;
        SetMessageResponder([&](const MessageRequest& m) {
            shown.push_back(m.text);
            return int(AnsOk);
        });
        std::unique_ptr<ModalDialog> modal;
        if (c.up) modal = std::make_unique<ModalDialog>(c.note);
        EXPECT_EQ(SayHowTheModalWindowGoesOn(), c.said != nullptr);
        EXPECT_EQ(shown, c.said ? std::vector<std::string>{c.said} : std::vector<std::string>{});
    }
    SetMessageResponder(script);
}

}  // namespace
}  // namespace velmora
