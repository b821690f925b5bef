// A key held down as a person holds it, the desktop's key repeat on, over a window whose key
// opens another: a question (the platform's message box) or the name box. The key acts once,
// and the window it opened takes none of its repeats, however the window system reports them.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPlainTextEdit>

#include <functional>
#include <string>
#include <vector>

#include "app/startup_fixture.h"
#include "core/registers.h"
#include "platform/message_box.h"
#include "support/held_key.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora::test {
namespace {

// A window that acts on one key: on its press (as a list's Enter opens the highlighted row) or
// on its release (as the main window's keys do), once for each stroke the toolkit reports
// unflagged, as the game's windows do.
class Opener : public QDialog {
  public:
    Opener(int key, bool onRelease, std::function<void()> act)
        : key_(key), onRelease_(onRelease), act_(std::move(act)) {
        setFocusPolicy(Qt::StrongFocus);
        resize(200, 100);
    }
    int acts = 0;

  protected:
    void keyPressEvent(QKeyEvent* e) override { Key(e, false); }
    void keyReleaseEvent(QKeyEvent* e) override { Key(e, true); }

  private:
    void Key(QKeyEvent* e, bool release) {
        e->accept();
        if (e->key() != key_ || release != onRelease_ || e->isAutoRepeat()) return;
        ++acts;
        act_();
    }
    int key_;
    bool onRelease_;
    std::function<void()> act_;
};

struct HeldKeys : ::testing::Test {
    void SetUp() override {
        OpenDictionaries();
        CurPlayer = 1;
        scripted_ = CurrentMessageResponder();
        SetMessageResponder({});  // the platform's own message box, answered by the keys
    }
    void TearDown() override { SetMessageResponder(scripted_); }
    MessageResponder scripted_;
};

// Holding Enter, Space or Escape answered the question it opened at once (Enter and Space its
// default Yes, Escape its No), and a hold reported as release and press pairs closed the name
// box it opened with a line break typed into the name, or acted again and again.
TEST_F(HeldKeys, AKeyHeldActsOnceAndWhatItOpensWaitsForAFreshStroke) {
    enum class Opens { Question, NameBox, Nothing };
    struct Key {
        int key;
        const char* name;
    };
    const Key keys[] = {{Qt::Key_Return, "Enter"}, {Qt::Key_Space, "Space"},
                        {Qt::Key_Escape, "Escape"}};
    struct Style {
        RepeatStyle style;
        const char* name;
        int holdMs;
    };
    const Style styles[] = {{RepeatStyle::Flagged, "flagged repeats", 1000},
                            {RepeatStyle::FlaggedPairs, "flagged pairs", 1500},
                            {RepeatStyle::Pairs, "release and press pairs", 3000}};
    for (const Opens opens : {Opens::Question, Opens::NameBox, Opens::Nothing}) {
        for (const bool onRelease : {false, true}) {
            for (const Key& k : keys) {
                for (const Style& s : styles) {
                    const char* what = opens == Opens::Question  ? "a question"
                                       : opens == Opens::NameBox ? "the name box"
                                                                 : "nothing";
                    SCOPED_TRACE(std::string(k.name) + " held " + std::to_string(s.holdMs) +
                                 " ms as " + s.name + ", opening " + what + " on its " +
                                 (onRelease ? "release" : "press"));
                    std::vector<int> answers;
                    bool stillOpen = false;
                    Opener opener(k.key, onRelease, [&] {
                        if (opens == Opens::Question) {
                            answers.push_back(MsgBox("Quit Velmora?", MbYesNo | MbQuestion));
                        } else if (opens == Opens::NameBox) {
                            LoadTextEntryWindow();
                            OpenTextEntryDialog();
                            TxtEntry.Text = "Old Name";
                            WorkText = "Old Name";
                            TxtForm.MaxLength = 30;
                            ShowTextEntryModal();
                            answers.push_back(EscapePressed);
                        }
                    });
                    opener.show();
                    QApplication::setActiveWindow(&opener);
                    opener.setFocus();
                    HeldKeyOptions options;
                    options.afterRelease = [&] {
                        // What the hold opened is still waiting, untouched; a fresh stroke of
                        // Escape answers it.
                        if (opens == Opens::Question) {
                            stillOpen = qobject_cast<QMessageBox*>(
                                            QApplication::activeModalWidget()) != nullptr;
                        } else if (opens == Opens::NameBox) {
                            stillOpen = TextEntryDialog() && TextEntryDialog()->isVisible() &&
                                        TxtEntry.Text == "Old Name";
                        }
                        if (stillOpen) TapKey(&opener, Qt::Key_Escape);
                    };
                    HoldKey(&opener, k.key, s.holdMs, s.style, options);
                    EXPECT_EQ(opener.acts, 1);
                    if (opens == Opens::Question) {
                        EXPECT_TRUE(stillOpen) << "the question was answered by the held key";
                        EXPECT_EQ(answers, std::vector<int>{AnsNo});
                    } else if (opens == Opens::NameBox) {
                        EXPECT_TRUE(stillOpen) << "the name box took the held key";
                        EXPECT_EQ(answers, std::vector<int>{-1}) << "closed by the Escape";
                        EXPECT_EQ(WorkText, "");
                    }
                    UnloadTextEntryWindow();
                }
            }
        }
    }
}

}  // namespace
}  // namespace velmora::test
