// The guard every text box goes through: characters game text can't hold are refused with one
// message, a limit keeps only what fits, and the game gets the kept text as game text.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPlainTextEdit>

#include <string>
#include <vector>

#include "platform/text_codec.h"
#include "support/test_support.h"
#include "ui/text_box_window.h"

namespace velmora::test {
namespace {

constexpr const char* kRefusal = "This character can't be stored: ";

struct TextBoxGuardTest : ::testing::Test {
    std::vector<std::string> edits;  // what the game was handed, edit by edit
    TextBoxEdited Recorder() {
        return [this](const std::string& text) { edits.push_back(text); };
    }
};

// Emoji and Chinese letters were stored as "?", and one typed past a box's limit lost its
// second half and became "?" too. The refusal then showed the character as "?" itself, and a
// limit cut what was typed past it without a word.
TEST_F(TextBoxGuardTest, AOneLineBoxKeepsOnlyWhatGameTextHoldsWithinItsLimit) {
    const std::string limit5 =
        "This box holds at most 5 characters, so what went past them was left out.";
    // start text, limit, what the player puts in at the end, the box's text after it, the
    // game text handed on ("-" none), the message shown (UTF-8 "" none)
    struct Case {
        const char* start;
        int limit;
        const char* typed;
        const char* shown;
        const char* handed;
        std::string message;
    } cases[] = {
        {"abcd", 5, "\xC3\xA9", "abcd\xC3\xA9", "abcd\xE9", ""},
        {"abcd", 5, "\xF0\x9F\x98\x80", "abcd", "-",
         kRefusal + std::string("\xE2\x80\x9C\xF0\x9F\x98\x80\xE2\x80\x9D (U+1F600)")},
        {"abcd", 0, "\xE7\x94\xB5", "abcd", "-",
         kRefusal + std::string("\xE2\x80\x9C\xE7\x94\xB5\xE2\x80\x9D (U+7535)")},
        {"abcd", 0, "\xE2\x80\x8B", "abcd", "-", kRefusal + std::string("U+200B")},
        {"abc", 5, "wxyz", "abcwx", "abcwx", limit5},
        {"abcde", 5, "x", "abcde", "-", limit5},
        {"abc", 0, "\xE2\x82\xAC", "abc\xE2\x82\xAC", "abc\x80", ""},
        {"abc", 0, "d\te", "abc", "-", kRefusal + std::string("the control character U+0009")},
        {"abc", 0, "d\ne", "abc", "-", kRefusal + std::string("the control character U+000A")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        edits.clear();
        QLineEdit box;
        box.setText(QString::fromUtf8(c.start));
        ConnectTextBox(&box, {c.limit}, Recorder());
        box.end(false);
        if (!c.message.empty()) ExpectMessage();
        const std::size_t before = ShownMessages().size();
        box.insert(QString::fromUtf8(c.typed));  // as typed or pasted: an edit of the player's
        EXPECT_EQ(box.text().toUtf8().toStdString(), c.shown);
        const std::vector<std::string> handed = std::string(c.handed) == "-"
                                                    ? std::vector<std::string>{}
                                                    : std::vector<std::string>{c.handed};
        EXPECT_EQ(edits, handed);
        ASSERT_EQ(ShownMessages().size(), before + (c.message.empty() ? 0 : 1));
        if (!c.message.empty()) {
            const MessageRequest& shown = ShownMessages().back();
            // The refusal is said in UTF-8, so the box shows the character itself.
            EXPECT_EQ(shown.utf8 ? shown.text : Cp1252ToUtf8(shown.text), c.message);
        }
        EXPECT_EQ(PendingAnswers(), 0u);
    }
}

TEST_F(TextBoxGuardTest, ARefusedEditLeavesTheCursorWhereItWas) {
    QLineEdit box;
    box.setText("Gold Reel");
    ConnectTextBox(&box, {}, Recorder());
    box.setCursorPosition(4);
    ExpectMessage();
    box.insert(QString::fromUtf8("\xE4\xB8\xAD"));
    EXPECT_EQ(box.text(), "Gold Reel");
    EXPECT_EQ(box.cursorPosition(), 4);
    box.insert("en");
    EXPECT_EQ(edits, std::vector<std::string>{"Golden Reel"});
}

TEST_F(TextBoxGuardTest, APageCountsEachLineBreakAsTheTwoCharactersItIsStoredAs) {
    QPlainTextEdit box;
    ConnectTextBox(&box, {6, true}, Recorder());
    box.insertPlainText("ab\ncd");  // five typed, six stored
    EXPECT_EQ(edits, std::vector<std::string>{"ab\r\ncd"});
    box.insertPlainText("\n");  // one more break would take eight: left out without a word,
    EXPECT_EQ(box.toPlainText(), "ab\ncd");  // as the Enter that closes a full box is
    EXPECT_EQ(edits.size(), 1u);
    EXPECT_TRUE(ShownMessages().empty());
    ExpectMessage();
    box.insertPlainText(QString::fromUtf8("\xF0\x9F\x8E\xAC"));
    EXPECT_EQ(box.toPlainText(), "ab\ncd");
    EXPECT_EQ(ShownMessages().back().text,
              kRefusal + std::string("\xE2\x80\x9C\xF0\x9F\x8E\xAC\xE2\x80\x9D (U+1F3AC)"));
    EXPECT_EQ(edits.size(), 1u);
    ExpectMessage();
    box.insertPlainText("\nx");
    EXPECT_EQ(box.toPlainText(), "ab\ncd");
    EXPECT_EQ(ShownMessages().back().text,
              "This box holds at most 6 characters, a line break counting as two, so what went "
              "past them was left out.");
}

TEST_F(TextBoxGuardTest, TextTheProgramPutsInIsNotJudgedOnlyWhatIsTypedAfterIt) {
    QPlainTextEdit box;
    ConnectTextBox(&box, {0, true}, Recorder());
    SetTextBoxText(&box, "Old\x01note\r\nline");  // a control character an old file holds
    EXPECT_EQ(box.toPlainText(), "Old\x01note\nline");
    EXPECT_TRUE(edits.empty());
    box.moveCursor(QTextCursor::End);
    box.insertPlainText("s");
    EXPECT_EQ(edits, std::vector<std::string>{"Old\x01note\r\nlines"});
    EXPECT_TRUE(ShownMessages().empty());
}

}  // namespace
}  // namespace velmora::test
