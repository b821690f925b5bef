// The text-entry window: its events as state changes, and the Qt dialog that shows it.
#include "ui/text_entry_form.h"

#include <QApplication>
#include <QDialog>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>

#include "core/dictionary.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/startup_files.h"
#include "gfx/main_window_values.h"
#include "gfx/skin_background_window.h"
#include "gfx/window_close.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/text_box_window.h"
#include "ui/text_entry_style.h"

namespace velmora {

TextEntryForm TxtEntry;

namespace {

constexpr const char* kCrLf = "\r\n";

bool EndsWithLineBreak(const std::string& t) {
    return t.size() >= 2 && t.compare(t.size() - 2, 2, kCrLf) == 0;
}

QString ToQt(const std::string& cp1252) {
    QString s = QString::fromStdString(Cp1252ToUtf8(cp1252));
    s.replace("\r\n", "\n");
    return s;
}

QColor FromRgb(int rgb) {
    return QColor(rgb & 0xFF, (rgb >> 8) & 0xFF, (rgb >> 16) & 0xFF);
}

QFont ToFont(const FontSpec& spec) {
    QFont f(QString::fromStdString(spec.name));
    f.setPointSizeF(spec.size > 0 ? spec.size : 10);
    f.setBold(spec.bold);
    f.setItalic(spec.italic);
    return f;
}

void Style(QLabel* label, const WindowLabel& l) {
    if (!l.Font.name.empty()) label->setFont(ToFont(l.Font));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, FromRgb(static_cast<int>(l.ForeColor)));
    label->setPalette(pal);
    label->setVisible(l.Visible);
}

class TextEntryDialogImpl;
TextEntryDialogImpl* gDialog = nullptr;  // the dialog while it exists

// The dialog: three labels, the text box and the Clear label over the skin picture. It sees
// every key before the text box.
class TextEntryDialogImpl : public QDialog {
  public:
    TextEntryDialogImpl() {
        setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
        setFixedSize(TextEntryForm::Width, TextEntryForm::Height);
        move(TxtEntry.Left, TxtEntry.Top);
        const int heights[3] = {77, 21, 55};
        const int tops[3] = {10, 307, 330};
        for (int i = 0; i < 3; ++i) {
            const WindowLabel& l = TxtForm.TxtLabel[static_cast<std::size_t>(i)];
            labels_[i] = new QLabel(this);
            labels_[i]->setGeometry(8, tops[i], 297, heights[i]);
            labels_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
            labels_[i]->setWordWrap(true);
            Style(labels_[i], l);
            labels_[i]->setText(ToQt(l.Caption));
        }
        clear_ = new QLabel(this);
        clear_->setGeometry(7, 286, 298, 19);
        clear_->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
        Style(clear_, TxtEntry.ClearLabel);
        clear_->setText(ToQt(TxtEntry.ClearLabel.Caption));
        clear_->installEventFilter(this);
        text_ = new QPlainTextEdit(this);
        text_->setGeometry(8, 90, 297, TxtEntry.TextHeight);
        if (TxtForm.Loaded) {  // styled by OpenTextEntryDialog
            text_->setFont(ToFont(TxtForm.Font));
            QPalette boxColours = text_->palette();
            boxColours.setColor(QPalette::Text, FromRgb(static_cast<int>(TxtForm.ForeColor)));
            boxColours.setColor(QPalette::Base, FromRgb(static_cast<int>(TxtForm.BackColor)));
            text_->setPalette(boxColours);
        }
        if (OneLine()) {
            // A name box: the line scrolls with the cursor instead of wrapping out of sight.
            text_->setLineWrapMode(QPlainTextEdit::NoWrap);
            text_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            text_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        }
        text_->setPlainText(ToQt(TxtEntry.Text));
        text_->selectAll();
        text_->installEventFilter(this);
        // Enter types a line break before its release closes the window: the box keeps breaks.
        ConnectTextBox(text_, {TxtForm.MaxLength, true}, [](const std::string& text) {
            RunGuardedEntry("Text Entry Change", [&] { TextEntryChanged(text); });
        });
        if (!TxtForm.PicturePath.empty())
            picture_ = QImage(QString::fromStdString(ResolvePath(TxtForm.PicturePath).string()));
    }

    void SetTextFromState() { SetTextBoxText(text_, TxtEntry.Text); }

  protected:
    void paintEvent(QPaintEvent*) override {
        if (picture_.isNull()) return;
        QPainter p(this);
        PaintSkinBackground(p, rect(), QPixmap::fromImage(picture_));
    }

    bool eventFilter(QObject* watched, QEvent* event) override {
        bool taken = false;
        RunGuardedEntry("Text Entry Input", [&] { taken = Filter(watched, event); });
        return taken;
    }

    void keyPressEvent(QKeyEvent* e) override {
        if (!GuardedKey(e)) QDialog::keyPressEvent(e);
    }
    void keyReleaseEvent(QKeyEvent* e) override {
        if (!GuardedKey(e)) QDialog::keyReleaseEvent(e);
    }
    // Enter or Escape only: a close by the window system is refused with the keys named.
    void closeEvent(QCloseEvent* e) override { RefuseCloseSayingHow(e, "Enter or Escape"); }
    void reject() override {}                                  // no other way to close

  private:
    bool Filter(QObject* watched, QEvent* event) {
        if (watched == clear_ && event->type() == QEvent::MouseButtonPress) {
            const auto* m = static_cast<QMouseEvent*>(event);
            const QPoint g = m->globalPosition().toPoint();
            ClearLabelMouseDown(g.x(), g.y(), clear_->width());
            clear_->move(clear_->x() + 3, clear_->y() + 3);
            return true;
        }
        if (watched == clear_ && event->type() == QEvent::MouseButtonRelease) {
            const auto* m = static_cast<QMouseEvent*>(event);
            const QPoint g = m->globalPosition().toPoint();
            clear_->move(7, 286);
            if (ClearLabelMouseUp(g.x(), g.y())) SetTextFromState();
            return true;
        }
        if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease)
            return Key(static_cast<QKeyEvent*>(event));
        return QDialog::eventFilter(watched, event);
    }

    bool GuardedKey(QKeyEvent* e) {
        bool taken = false;
        RunGuardedEntry("Text Entry Key", [&] { taken = Key(e); });
        return taken;
    }

    // True when the key was taken by the window.
    bool Key(QKeyEvent* e) {
        int code = 0;
        if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) code = kKeyEnter;
        if (e->key() == Qt::Key_Escape) code = kKeyEscape;
        if (e->type() == QEvent::KeyPress) {
            if (code == kKeyEnter && !e->isAutoRepeat()) enterDown_ = true;
            return code == kKeyEscape;  // Enter types a break
        }
        if (code == kKeyEnter) {
            // An Enter pressed elsewhere (on a message box that it closed) ends nothing here.
            if (!enterDown_) return true;
            enterDown_ = false;
            // Line breaks are each mode's own affair (most drop them); a text put in by the
            // program that holds a character that can't be stored is refused here.
            if (RefuseUnstorableText(text_->toPlainText().toStdString(), true))
                return true;  // nothing taken; the window stays open
        }
        if (TextEntryKeyUp(code)) {
            done(0);
        }
        return code == 0 && (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter ||
                             e->key() == Qt::Key_Escape);
    }

    // True when the box is a one-line name box rather than a page of text.
    bool OneLine() const {
        return TxtEntry.TextHeight < 2 * QFontMetrics(text_->font()).lineSpacing();
    }

    std::array<QLabel*, 3> labels_{};
    QLabel* clear_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
    QImage picture_;
    bool enterDown_ = false;  // an Enter press reached this window and its release has not
};

// A plain pointer, so nothing is left to destroy after the application object has gone at
// exit.
void DeleteDialog() {
    if (gDialog && QCoreApplication::instance()) delete gDialog;
    gDialog = nullptr;
}

bool HaveScreen() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

}  // namespace

void LoadTextEntryWindow() {
    TxtEntry = TextEntryForm();
    TxtEntry.Loaded = true;
    WindowLabel& clear = TxtEntry.ClearLabel;
    clear.Visible = true;
    clear.Left = 7;
    clear.Top = 286;
    clear.Width = 298;
    clear.Height = 19;
    clear.Alignment = 2;
    clear.Font = FontSpec{};
    clear.Font.name = MainFontName;
    clear.Font.size = 10;
    clear.Font.bold = true;
    clear.ForeColor = static_cast<Colour>(CurGame.TextColor.get());
    clear.Caption = GetDictText(1130);
    for (WindowLabel& l : TxtForm.TxtLabel) l.Visible = true;
    int left = 0, top = 0, width = ScrWidth, panelTop = 267;
    if (Hooks.TextEntryMainWindowPlace) Hooks.TextEntryMainWindowPlace(left, top, width, panelTop);
    TxtEntry.Top = top + panelTop;
    TxtEntry.Left = left + width / 2 - TextEntryForm::Width / 2;
    if (Hooks.EnableMainWindow) Hooks.EnableMainWindow(false);
}

void TextEntryChanged(const std::string& text) {
    TxtEntry.Text = text;
    if (!TxtEntry.Visible) return;
    if (EndsWithLineBreak(text)) return;
    WorkText = text;
}

bool TextEntryKeyUp(int& keyCode) {
    EscapePressed = 0;
    if (keyCode == kKeyEnter) {
        keyCode = 0;
        UnloadTextEntryWindow();
        return true;
    }
    if (keyCode == kKeyEscape) {
        EscapePressed = -1;
        if (ActionCode != kTalentNotesAction) WorkText = "";
        keyCode = 0;
        UnloadTextEntryWindow();
        return true;
    }
    return false;
}

void ClearLabelMouseDown(int x, int y, int labelWidth) {
    TxtEntry.PressX = x;
    TxtEntry.PressY = y;
    TxtEntry.PressWidth = labelWidth;
    TxtEntry.ClearLabel.Left += 3;
    TxtEntry.ClearLabel.Top += 3;
}

bool ClearLabelMouseUp(int x, int y) {
    TxtEntry.ClearLabel.Left = 7;
    TxtEntry.ClearLabel.Top = 286;
    const bool inside = x >= TxtEntry.PressX && x <= TxtEntry.PressX + TxtEntry.PressWidth &&
                        y >= TxtEntry.PressY && y < TxtEntry.PressY + 22;
    if (!inside) return false;
    TextEntryChanged("");
    return true;
}

void UnloadTextEntryWindow() {
    const bool wasLoaded = TxtEntry.Loaded;
    TxtEntry.Loaded = false;
    TxtEntry.Visible = false;
    TxtForm.Loaded = false;
    if (gDialog) gDialog->hide();
    if (wasLoaded && Hooks.EnableMainWindow) Hooks.EnableMainWindow(true);
}

void ShowTextEntryModeless() {
    if (!TxtEntry.Loaded) LoadTextEntryWindow();
    if (!HaveScreen()) {
        TxtEntry.Visible = true;
        return;
    }
    DeleteDialog();
    gDialog = new TextEntryDialogImpl();
    TxtEntry.Visible = true;
    gDialog->show();
}

void ShowTextEntryModal() {
    if (!TxtEntry.Loaded) LoadTextEntryWindow();
    if (!HaveScreen()) return;
    DeleteDialog();
    gDialog = new TextEntryDialogImpl();
    TxtEntry.Visible = true;
    gDialog->exec();
    DeleteDialog();
}

QDialog* TextEntryDialog() {
    return gDialog;
}

void ResetTextEntryState() {
    DeleteDialog();
    TxtEntry = TextEntryForm();
    Hooks.TextEntryMainWindowPlace = nullptr;
    Hooks.EnableMainWindow = nullptr;
}

}  // namespace velmora
