// The text-entry window's Enter, Escape and line-break rules and its Clear label, and the
// progress window's place and steps, and the room it leaves a question shown while it is up.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScreen>
#include <QWidget>

#include <filesystem>

#include "app/startup_fixture.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "gfx/main_window_values.h"
#include "ui/progress_form.h"
#include "ui/text_entry_form.h"
#include "ui/text_entry_style.h"

namespace velmora::test {
namespace {

class TextEntry : public ::testing::Test {
  protected:
    void SetUp() override {
        OpenDictionaries();
        CurPlayer = 1;
    }

    // Opens the window as a caller does: the current text in the box and in WorkText; a
    // `height` above 0 is the box's.
    QPlainTextEdit* Open(const std::string& text, int maxLength = 50, int actionCode = 0,
                         int height = 0) {
        LoadTextEntryWindow();
        OpenTextEntryDialog();
        if (height > 0) TxtEntry.TextHeight = height;
        TxtEntry.Text = text;
        TxtForm.MaxLength = maxLength;
        TxtForm.TxtLabel[0].Caption = "Enter a title";
        TxtForm.TxtLabel[1].Caption = "Maximum Characters: 50";
        WorkText = text;
        ActionCode = actionCode;
        ShowTextEntryModeless();
        auto* box = TextEntryDialog()->findChild<QPlainTextEdit*>();
        box->setFocus();
        return box;
    }
    static void Key(QWidget* w, QEvent::Type type, int key, const QString& text = {}) {
        QKeyEvent e(type, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(w, &e);
    }
    static void Stroke(QWidget* w, int key, const QString& text = {}) {
        Key(w, QEvent::KeyPress, key, text);
        Key(w, QEvent::KeyRelease, key, text);
    }
    static void Type(QWidget* w, const QString& s) {
        for (QChar c : s) Stroke(w, c.toUpper().unicode(), QString(c));
    }
    static void MoveCursor(QPlainTextEdit* box, int position) {
        QTextCursor c = box->textCursor();
        c.setPosition(position);
        box->setTextCursor(c);
    }
};

TEST_F(TextEntry, TheLoadStylesTheLabelsAndPlacesTheWindowUnderTheMainPanel) {
    LoadTextEntryWindow();
    EXPECT_EQ(TxtEntry.ClearLabel.Caption, "Clear");
    EXPECT_EQ(TxtEntry.ClearLabel.Font.name, "Verdana");
    EXPECT_EQ(TxtEntry.ClearLabel.Font.size, 10);
    EXPECT_TRUE(TxtEntry.ClearLabel.Font.bold && TxtEntry.ClearLabel.Visible);
    EXPECT_TRUE(TxtForm.TxtLabel[2].Visible);
    EXPECT_EQ(TxtEntry.Top, 267);
    EXPECT_EQ(TxtEntry.Left, 1024 / 2 - 315 / 2);
    EXPECT_TRUE(TxtEntry.Loaded);
}

TEST_F(TextEntry, AWordTypedThenEnterAtItsEndComesBackWithoutALineBreak) {
    QPlainTextEdit* box = Open("");
    Type(box, "Gold");
    Stroke(box, Qt::Key_Return, "\r");
    EXPECT_EQ(WorkText, "Gold");
    EXPECT_EQ(EscapePressed, 0);
    EXPECT_FALSE(TxtEntry.Loaded);
}

TEST_F(TextEntry, EnterInTheMiddleKeepsItsLineBreak) {
    QPlainTextEdit* box = Open("AB");
    MoveCursor(box, 1);
    Stroke(box, Qt::Key_Return, "\r");
    EXPECT_EQ(WorkText, "A\r\nB");
}

TEST_F(TextEntry, EnterAtOnceReturnsTheNameUnchanged) {
    QPlainTextEdit* box = Open("Rex Harmon");
    Stroke(box, Qt::Key_Return, "\r");
    EXPECT_EQ(WorkText, "Rex Harmon");
}

TEST_F(TextEntry, EscapeEmptiesTheTextExceptInTheTalentNotesEditor) {
    // action code, text handed back
    const std::pair<int, const char*> cases[] = {{0, ""}, {kTalentNotesAction, "Notes"}};
    for (const auto& [action, expected] : cases) {
        QPlainTextEdit* box = Open("", 1000, action);
        Type(box, "Notes");
        Stroke(box, Qt::Key_Escape);
        EXPECT_EQ(WorkText, expected) << action;
        EXPECT_EQ(EscapePressed, -1);
        EXPECT_FALSE(TxtEntry.Loaded);
    }
}

TEST_F(TextEntry, AtTheLengthLimitEnterAddsNothingAndTheFullTextComesBack) {
    QPlainTextEdit* box = Open("", 4);
    Type(box, "Gold");
    test::ExpectMessage();  // a letter past the limit is told of; the Enter after it is not
    Type(box, "X");
    EXPECT_EQ(box->toPlainText(), "Gold");
    EXPECT_EQ(test::ShownMessages().back().text.rfind("This box holds at most 4 characters", 0),
              0u);
    Stroke(box, Qt::Key_Return, "\r");
    EXPECT_EQ(WorkText, "Gold");
    EXPECT_EQ(test::ShownMessages().size(), 1u);
}

// The talent notes, closed with Escape, kept Chinese letters and emoji as "?".
TEST_F(TextEntry, ALetterGameTextLacksIsRefusedAndEscapeKeepsOnlyTheNote) {
    QPlainTextEdit* box = Open("", 1000, kTalentNotesAction);
    Type(box, "Ab");
    for (const char* typed : {"\xE4\xB8\xAD", "\xF0\x9F\x98\x80"}) {
        test::ExpectMessage();
        const std::size_t before = test::ShownMessages().size();
        Stroke(box, Qt::Key_unknown, QString::fromUtf8(typed));
        ASSERT_EQ(test::ShownMessages().size(), before + 1) << typed;
        EXPECT_EQ(test::ShownMessages().back().text.rfind("This character can't be stored: ", 0),
                  0u);
    }
    Type(box, "c");
    Stroke(box, Qt::Key_Escape);
    EXPECT_EQ(WorkText, "Abc");
    EXPECT_EQ(test::PendingAnswers(), 0u);
}

// Enter that closed the refusal's message box let go over this window and closed it too.
TEST_F(TextEntry, AnEnterPressedElsewhereEndsNothingWhenItIsLetGoHere) {
    QPlainTextEdit* box = Open("Gold");
    Key(box, QEvent::KeyRelease, Qt::Key_Return, "\r");
    EXPECT_TRUE(TxtEntry.Loaded);
    Stroke(box, Qt::Key_Return, "\r");
    EXPECT_FALSE(TxtEntry.Loaded);
    EXPECT_EQ(WorkText, "Gold");
}

// A one-line box looked empty once its text was longer than the box: the text wrapped onto
// lines out of its sight.
TEST_F(TextEntry, ALongNameStaysInSightInItsOneLineBox) {
    LoadTextEntryWindow();
    OpenTextEntryDialog();
    TxtForm.MaxLength = 50;
    TxtEntry.TextHeight = 20;
    ShowTextEntryModeless();
    auto* box = TextEntryDialog()->findChild<QPlainTextEdit*>();
    box->setFocus();
    Type(box, "Silver Screen Brothers Motion Picture Company");
    EXPECT_EQ(WorkText, "Silver Screen Brothers Motion Picture Company");
    const QImage shot = box->grab().toImage();
    int lit = 0;  // pixels of the yellow text on the box's black
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x) {
            const QColor c = shot.pixelColor(x, y);
            lit += c.red() > 150 && c.green() > 150 && c.blue() < 100;
        }
    EXPECT_GT(lit, 100);
    // Where the player types is in sight: the end of the name, not a line below the box.
    EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect().center()))
        << box->cursorRect().y() << " in " << box->viewport()->height();
    const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(TextEntryDialog()->grab().save(
        QString::fromStdString((dir / "text_entry_one_line.png").string())));
}

// Regression: Tab in the working-title box (a one-line box, nothing else in its window to take
// the focus) was typed into it and refused with "This character can't be stored: the control
// character U+0009". Tab and Shift+Tab do nothing there, in a one-line box or a page.
TEST_F(TextEntry, TabTypesNothingAndIsNotRefused) {
    for (const int height : {20, 195}) {
        SCOPED_TRACE(height);
        QPlainTextEdit* box = Open("Working Title", 50, 0, height);
        for (const auto& [key, mods] :
             {std::pair{Qt::Key_Tab, Qt::KeyboardModifiers()},
              std::pair{Qt::Key_Backtab, Qt::KeyboardModifiers(Qt::ShiftModifier)}}) {
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent e(type, key, mods, QStringLiteral("\t"));
                QCoreApplication::sendEvent(box, &e);
            }
        }
        EXPECT_TRUE(test::ShownMessages().empty());
        EXPECT_EQ(box->toPlainText(), "Working Title");
        EXPECT_EQ(WorkText, "Working Title");
        EXPECT_TRUE(TxtEntry.Loaded) << "the window stays for the title";
        Stroke(box, Qt::Key_Escape);
    }
}

TEST_F(TextEntry, TheClearLabelEmptiesOnlyWhenReleasedNearThePressPoint) {
    // release offset x, y from the press; emptied
    const int cases[][3] = {{0, 0, 1}, {298, 21, 1}, {0, 22, 0}, {299, 0, 0}, {-1, 0, 0}};
    for (const auto& c : cases) {
        Open("Title");
        ClearLabelMouseDown(500, 400, 298);
        EXPECT_EQ(TxtEntry.ClearLabel.Left, 10);
        EXPECT_EQ(TxtEntry.ClearLabel.Top, 289);
        const bool emptied = ClearLabelMouseUp(500 + c[0], 400 + c[1]);
        EXPECT_EQ(emptied, c[2] != 0) << c[0] << "," << c[1];
        EXPECT_EQ(WorkText, c[2] != 0 ? "" : "Title");
        EXPECT_EQ(TxtEntry.ClearLabel.Left, 7);
        int enter = kKeyEnter;
        TextEntryKeyUp(enter);
    }
}

TEST_F(TextEntry, ChangesBeforeTheWindowIsShownAreNotCopied) {
    LoadTextEntryWindow();
    WorkText = "Old";
    TextEntryChanged("New");
    EXPECT_EQ(WorkText, "Old");
}

TEST(ProgressWindow, ItLoadsOverTheMainWindowAndGrowsStepByStep) {
    Hooks.MainWindowPlace = [](int& left, int& top, int& width, int& height) {
        left = 100;
        top = 20;
        width = 1024;
        height = 768;
    };
    ProgForm.FrameWidth = 13;
    ProgForm.BarWidth = 0;
    ProgForm.LabelCaption = "Creating Source Database";
    ProgForm.Show(true);
    EXPECT_EQ(ProgForm.Left, 101);
    EXPECT_EQ(ProgForm.Top, 258);
    EXPECT_EQ(ProgForm.Width, ScrWidth);
    EXPECT_EQ(ProgForm.Height, 28);
    EXPECT_EQ(ProgForm.LabelWidth, ScrWidth);
    EXPECT_TRUE(ProgForm.Visible && ProgForm.Topmost);
    for (int step = 1; step <= 13; ++step) {
        ProgForm.BarWidth += 1;
        ProgForm.Refresh();
    }
    QWidget* strip = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->geometry() == QRect(101, 258, ScrWidth, 28)) strip = w;
    ASSERT_NE(strip, nullptr);
    const QImage shot = strip->grab().toImage();
    EXPECT_EQ(shot.pixelColor(11 + 12, 19), QColor(255, 255, 0)) << "the bar is 13 pixels long";
    EXPECT_EQ(shot.pixelColor(11 + 12, 25), QColor(0, 0, 0)) << "the track below the bar";
    UnloadProgressWindow();
    EXPECT_FALSE(ProgForm.Loaded || ProgForm.Visible);
    for (QWidget* w : QApplication::topLevelWidgets())
        EXPECT_FALSE(w->isVisible() && w->geometry() == QRect(101, 258, ScrWidth, 28));
}

// The strip stays on top, and a question about the databases shown while it was up at the first
// start had its title bar and close button under it.
TEST(ProgressWindow, ADialogShownWhileItIsUpStandsClearOfIt) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    enum Where { Below, Above, StripHidden };
    const struct {
        double stripAt, dialogHeight;  // parts of the screen's height
        Where where;
    } cases[] = {{0.45, 0.25, Below}, {0.7, 0.6, Above}, {0.45, 0.6, StripHidden}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        const int stripTop = screen.top() + static_cast<int>(screen.height() * c.stripAt);
        Hooks.MainWindowPlace = [screen, stripTop](int& left, int& top, int& width, int& height) {
            left = screen.left();
            top = stripTop - 238;
            width = 1024;
            height = 768;
        };
        ProgForm.LabelCaption = "Checking the story source databases.";
        ProgForm.Show(true);
        QWidget* strip = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->geometry().top() == stripTop && w->height() == 28) strip = w;
        ASSERT_NE(strip, nullptr);
        const QRect stripPlace = strip->geometry();

        QDialog question;
        question.setFixedSize(400, static_cast<int>(screen.height() * c.dialogHeight));
        question.show();
        // The dialog with its frame and title bar, as the window system draws them.
        const QRect at = question.frameGeometry();
        EXPECT_EQ(strip->geometry(), stripPlace) << "the strip keeps its place";
        switch (c.where) {
            case Below:
                EXPECT_GT(at.top(), stripPlace.bottom());
                EXPECT_LE(at.bottom(), screen.bottom());
                EXPECT_TRUE(strip->isVisible());
                break;
            case Above:
                EXPECT_LT(at.bottom(), stripPlace.top());
                EXPECT_GE(at.top(), screen.top());
                EXPECT_TRUE(strip->isVisible());
                break;
            case StripHidden:
                EXPECT_FALSE(strip->isVisible());
                break;
        }
        question.hide();
        EXPECT_TRUE(strip->isVisible()) << "back once the question is answered";
        UnloadProgressWindow();
    }
}

}  // namespace
}  // namespace velmora::test
