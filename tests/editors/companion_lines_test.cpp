// The companion lines editor: reading the file, adding, deleting and saving lines, the file
// written anew at Exit, and the Tab key in its text box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QWindow>

#include <memory>

#include "core/game_records.h"
#include "editors/companion_lines.h"
#include "editors/companion_lines_window.h"
#include "gfx/window_labels.h"
#include "platform/disk_files.h"
#include "support/held_key.h"
#include "support/shipped_data.h"
#include "support/test_support.h"

namespace velmora {
namespace {

const char* const kFile = "MstFiles/qvr_love.dat";

std::string Record(const std::string& text) {
    std::string r = text.substr(0, 500);
    r.resize(500, ' ');
    return r;
}

std::string FileBytes() {
    return test::ReadNativeFile(test::DataDir() / kFile);
}

class CompanionLines : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(test::UseShippedData()); }

    // Presses and releases a label button at the same point.
    static bool Click(LoveLabel label) {
        LoveLabelDown(label, 100, 100);
        return LoveLabelUp(label, 105, 110);
    }
};

TEST_F(CompanionLines, OpeningListsEveryWholeLineTrimmed) {
    test::WriteDataFile(kFile, Record("   Good morning, darling.") + Record("") +
                                   Record("See you at eight.") + std::string(250, 'x'));
    LoveFormLoad();
    EXPECT_EQ(LoveForm.Lines,
              (std::vector<std::string>{"Good morning, darling.", "", "See you at eight."}));
    EXPECT_FALSE(LoveForm.LoveDelete.Visible);
    EXPECT_EQ(LoveForm.Caption, GetDictText(1151));
    EXPECT_EQ(LoveForm.LoveAddInfo.Width, 632);
    EXPECT_EQ(LoveForm.LoveAddInfo.Top, 163);
    EXPECT_EQ(LoveForm.LoveSave.Top, 441);
    EXPECT_EQ(LoveForm.LoveExit.Left + LoveForm.LoveExit.Width, 635);
    // Exit with no change still writes the file normalised: left-aligned, no partial record.
    CurGame.LoveLineCount = 9;
    ASSERT_TRUE(Click(LoveLabel::Exit));
    EXPECT_EQ(FileBytes(),
              Record("Good morning, darling.") + Record("") + Record("See you at eight."));
    EXPECT_EQ(CurGame.LoveLineCount, 3);
    EXPECT_FALSE(LoveForm.Loaded);
}

TEST_F(CompanionLines, AMissingOrEmptyFile) {
    std::filesystem::remove(test::DataDir() / kFile);
    LoveFormLoad();
    EXPECT_TRUE(LoveForm.Lines.empty());
    EXPECT_TRUE(std::filesystem::exists(test::DataDir() / kFile));
    ASSERT_TRUE(Click(LoveLabel::Exit));
    EXPECT_EQ(FileBytes().size(), 0u);
    EXPECT_EQ(CurGame.LoveLineCount, 0);
}

TEST_F(CompanionLines, AddDeleteAndSaveChangeOnlyTheListUntilExit) {
    test::WriteDataFile(kFile, Record("One") + Record("Two") + Record("Three"));
    LoveFormLoad();
    LoveListClick(1);
    EXPECT_TRUE(LoveForm.LoveDelete.Visible);
    EXPECT_EQ(LoveForm.Text, "Two");
    // Edited and saved: the old line stays chosen, the new one goes last.
    LoveTextChange("Two, again\r\nwith a break");
    ASSERT_TRUE(Click(LoveLabel::Save));
    EXPECT_EQ(LoveForm.Lines.back(), "Two, again\r\nwith a break");
    EXPECT_EQ(LoveForm.ListIndex, 1);
    EXPECT_TRUE(LoveForm.LoveDelete.Visible);
    EXPECT_EQ(LoveForm.Text, "");
    ASSERT_TRUE(Click(LoveLabel::Delete));
    EXPECT_EQ(LoveForm.Lines,
              (std::vector<std::string>{"One", "Three", "Two, again\r\nwith a break"}));
    EXPECT_EQ(LoveForm.ListIndex, -1);
    EXPECT_FALSE(LoveForm.LoveDelete.Visible);
    // Blanks alone are not saved and stay in the box.
    LoveTextChange("    ");
    ASSERT_TRUE(Click(LoveLabel::Save));
    EXPECT_EQ(LoveForm.Lines.size(), 3u);
    EXPECT_EQ(LoveForm.Text, "    ");
    // Add after a choice: the box empties, Delete goes, the choice stays.
    LoveListClick(0);
    ASSERT_TRUE(Click(LoveLabel::AddInfo));
    EXPECT_EQ(LoveForm.Text, "");
    EXPECT_FALSE(LoveForm.LoveDelete.Visible);
    EXPECT_EQ(LoveForm.ListIndex, 0);
    EXPECT_EQ(FileBytes(), Record("One") + Record("Two") + Record("Three"));  // untouched so far
    ASSERT_TRUE(Click(LoveLabel::Exit));
    EXPECT_EQ(FileBytes(), Record("One") + Record("Three") + Record("Two, again\r\nwith a break"));
    EXPECT_EQ(CurGame.LoveLineCount, 3);
}

TEST_F(CompanionLines, ALineOverFiveHundredCharactersIsRefusedAndKept) {
    test::WriteDataFile(kFile, Record("One"));
    LoveFormLoad();
    const std::string longLine(600, 'a');
    LoveTextChange(longLine);
    test::ExpectMessage();
    ASSERT_TRUE(Click(LoveLabel::Save));
    EXPECT_NE(test::ShownMessages().back().text.find("500"), std::string::npos);
    EXPECT_EQ(LoveForm.Text, longLine);
    EXPECT_EQ(LoveForm.Lines.size(), 1u);
    LoveTextChange(std::string(500, 'b'));
    ASSERT_TRUE(Click(LoveLabel::Save));
    EXPECT_EQ(LoveForm.Lines.size(), 2u);
    // A control character other than a line break is refused too.
    LoveTextChange("Tab\there");
    test::ExpectMessage();
    ASSERT_TRUE(Click(LoveLabel::Save));
    EXPECT_EQ(LoveForm.Lines.size(), 2u);
}

TEST_F(CompanionLines, AReleaseOutsideThePressBoxDoesNothing) {
    test::WriteDataFile(kFile, Record("One"));
    LoveFormLoad();
    LoveTextChange("New line");
    const WindowLabel before = LoveForm.LoveSave;
    LoveLabelDown(LoveLabel::Save, 100, 100);
    EXPECT_EQ(LoveForm.LoveSave.Left, before.Left + 3);
    EXPECT_EQ(LoveForm.LoveSave.Top, before.Top + 3);
    EXPECT_FALSE(LoveLabelUp(LoveLabel::Save, 100, 122));  // 22 below the press: outside
    EXPECT_EQ(LoveForm.LoveSave.Left, before.Left);
    EXPECT_EQ(LoveForm.Lines.size(), 1u);
    LoveLabelDown(LoveLabel::Save, 100, 100);
    EXPECT_TRUE(LoveLabelUp(LoveLabel::Save, 100 + before.Width, 121));
    EXPECT_EQ(LoveForm.Lines.size(), 2u);
}

TEST_F(CompanionLines, AFailedExitKeepsTheFileAndTheEditor) {
    test::WriteDataFile(kFile, Record("One") + Record("Two"));
    LoveFormLoad();
    LoveListClick(0);
    ASSERT_TRUE(Click(LoveLabel::Delete));
    CurGame.LoveLineCount = 2;
    {
        test::ExpectMessage();
        FailNthDiskChange(1);
        ASSERT_TRUE(Click(LoveLabel::Exit));
        FailNthDiskChange(0);
        EXPECT_EQ(FileBytes(), Record("One") + Record("Two"));
        EXPECT_NE(test::ShownMessages().back().text.find("qvr_love.dat"), std::string::npos);
        EXPECT_TRUE(LoveForm.Loaded);
        EXPECT_EQ(LoveForm.Lines, std::vector<std::string>{"Two"});
        EXPECT_EQ(CurGame.LoveLineCount, 2);
    }
    ASSERT_TRUE(Click(LoveLabel::Exit));
    EXPECT_EQ(FileBytes(), Record("Two"));
    EXPECT_EQ(CurGame.LoveLineCount, 1);
}

// Tab in the text box was typed into it, and refused each time with "This character can't be
// stored: the control character U+0009". It moves the focus, as in any text box; Shift+Tab too.
TEST_F(CompanionLines, TabInTheTextBoxMovesTheFocusAndTypesNothing) {
    test::WriteDataFile(kFile, Record("One") + Record("Two"));
    LoveFormLoad();
    LoveListClick(1);
    const std::unique_ptr<QDialog> window = MakeCompanionLinesDialog(nullptr);
    window->show();
    QApplication::setActiveWindow(window.get());
    auto* box = window->findChild<QPlainTextEdit*>();
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->toPlainText(), "Two");
    for (const auto& [key, mods] :
         {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
          std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
        SCOPED_TRACE(key == Qt::Key_Tab ? "Tab" : "Shift+Tab");
        box->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), box);
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease})
            test::SendKeyByWindowSystem(window->windowHandle(), type, key, mods,
                                        QStringLiteral("\t"), false);
        QCoreApplication::processEvents();
        EXPECT_TRUE(test::ShownMessages().empty());
        EXPECT_NE(QApplication::focusWidget(), box) << "the focus moved on";
        EXPECT_EQ(box->toPlainText(), "Two");
        EXPECT_EQ(LoveForm.Text, "Two");
    }
}

// A line typed into the box but not saved into the list was dropped by Exit without a word.
TEST_F(CompanionLines, ExitAsksAboutALineLeftInTheBox) {
    struct Case {
        const char* what;
        int chosen;         // the list line chosen first, -1 none
        const char* typed;  // the box's text at Exit
        int answer;         // 0: no question expected
        bool leaves;
        std::vector<std::string> written;  // the file's lines once the editor has left
    };
    const Case cases[] = {
        {"a new line, Yes", -1, "Kiss me", AnsYes, true, {"One", "Two", "Kiss me"}},
        {"a new line, No", -1, "Kiss me", AnsNo, true, {"One", "Two"}},
        {"a new line, Cancel", -1, "Kiss me", AnsCancel, false, {}},
        {"a chosen line changed", 1, "Two, then", AnsNo, true, {"One", "Two"}},
        {"a chosen line as it is", 1, "Two", 0, true, {"One", "Two"}},
        {"blanks alone", -1, "   ", 0, true, {"One", "Two"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::WriteDataFile(kFile, Record("One") + Record("Two"));
        LoveFormLoad();
        if (c.chosen >= 0) LoveListClick(c.chosen);
        LoveTextChange(c.typed);
        const std::size_t shown = test::ShownMessages().size();
        if (c.answer != 0) test::ExpectMessage(c.answer);
        ASSERT_TRUE(Click(LoveLabel::Exit));
        ASSERT_EQ(test::ShownMessages().size(), shown + (c.answer != 0 ? 1 : 0));
        if (c.answer != 0) {
            EXPECT_NE(test::ShownMessages().back().text.find("has not been added"),
                      std::string::npos);
        }
        EXPECT_EQ(LoveForm.Loaded, !c.leaves);
        if (!c.leaves) {
            EXPECT_EQ(LoveForm.Text, c.typed) << "the line stays in the box";
            EXPECT_EQ(FileBytes(), Record("One") + Record("Two")) << "nothing written";
            ResetCompanionLines();
            continue;
        }
        std::string bytes;
        for (const std::string& line : c.written) bytes += Record(line);
        EXPECT_EQ(FileBytes(), bytes);
    }
}

// The window closed by the window system (the window manager's close, Alt+F4) leaves as Exit
// does; it was refused without a word, and a close that got through wrote nothing.
TEST_F(CompanionLines, AWindowSystemCloseLeavesAsExitDoes) {
    test::WriteDataFile(kFile, Record("One") + Record("Two"));
    LoveFormLoad();
    LoveListClick(0);
    ASSERT_TRUE(Click(LoveLabel::Delete));
    LoveTextChange("Kiss me");
    const std::unique_ptr<QDialog> window = MakeCompanionLinesDialog(nullptr);
    window->show();
    QCoreApplication::processEvents();
    test::ExpectMessage(AnsYes);
    window->windowHandle()->close();
    QCoreApplication::processEvents();
    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(LoveForm.Loaded);
    EXPECT_EQ(FileBytes(), Record("Two") + Record("Kiss me"));
}

}  // namespace
}  // namespace velmora
