// The one way typed text enters the game: each text box gets a guard that judges every edit.
#include "ui/text_box_window.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QVariant>

#include <algorithm>

#include "platform/message_box.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

constexpr const char* kGuardProperty = "velmoraTextBoxGuard";

// What an edit leaves in the box.
struct Verdict {
    QString text;         // the text the box keeps
    int cursor = -1;      // where the cursor goes; -1 = where the edit left it
    std::string refused;  // the refused character, named (UTF-8); "" when none was
    bool cut = false;     // the limit left out more than line breaks
};

// Characters the text takes as game text: a line break is stored as CR LF.
int StoredLength(const QString& text, bool lineBreaks) {
    int n = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i].isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate()) continue;
        n += (lineBreaks && text[i] == u'\n') ? 2 : 1;
    }
    return n;
}

// The longest start of `text` that takes at most `room` characters as game text, never
// parting a character's two halves.
QString CutToFit(const QString& text, int room, bool lineBreaks) {
    int used = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        const qsizetype len = (text[i].isHighSurrogate() && i + 1 < text.size()) ? 2 : 1;
        const int cost = (lineBreaks && text[i] == u'\n') ? 2 : 1;
        if (used + cost > room) break;
        used += cost;
        i += len;
    }
    return text.left(i);
}

// Judges an edit from `before` to `after`: only what it brought in is checked, so a text the
// program put in stays as it is.
Verdict Judge(const QString& before, const QString& after, const TextBoxRules& rules) {
    qsizetype prefix = 0;
    const qsizetype shorter = std::min(before.size(), after.size());
    while (prefix < shorter && before[prefix] == after[prefix]) ++prefix;
    if (prefix > 0 && after[prefix - 1].isHighSurrogate()) --prefix;
    qsizetype suffix = 0;
    while (suffix < shorter - prefix &&
           before[before.size() - 1 - suffix] == after[after.size() - 1 - suffix])
        ++suffix;
    if (suffix > 0 && after[after.size() - suffix].isLowSurrogate()) --suffix;
    const QString inserted = after.mid(prefix, after.size() - prefix - suffix);
    if (inserted.isEmpty()) return {after, -1, {}};

    const std::string refused =
        RefusedEntryCharacter(inserted.toUtf8().toStdString(), rules.lineBreaks);
    // Refused: the text as it was, the cursor where the edit was made.
    if (!refused.empty()) return {before, static_cast<int>(prefix), refused};

    if (rules.limit <= 0) return {after, -1, {}};
    const QString head = after.left(prefix);
    const QString tail = after.right(suffix);
    const int room = rules.limit - StoredLength(head + tail, rules.lineBreaks);
    const QString kept = CutToFit(inserted, std::max(room, 0), rules.lineBreaks);
    if (kept.size() == inserted.size()) return {after, -1, {}};
    // A line break alone past the limit is the Enter that closes a full name box: no word.
    const bool cut = inserted.mid(kept.size()).count(u'\n') < inserted.size() - kept.size();
    return {head + kept + tail, static_cast<int>(prefix + kept.size()), {}, cut};
}

// The guard of one box: it remembers the text before each edit, judges the edit and puts the
// remembered text back when the edit is refused.
class TextBoxGuard : public QObject {
  public:
    TextBoxGuard(QWidget* box, TextBoxRules rules, TextBoxEdited edited)
        : QObject(box), rules_(rules), edited_(std::move(edited)) {
        box->setProperty(kGuardProperty, QVariant::fromValue(static_cast<QObject*>(this)));
        box->installEventFilter(this);
    }

    // The box changed: judged unless the program or the guard itself made the change.
    void Changed() {
        if (putting_) return;
        const QString before = kept_;
        const QString now = Text();
        const Verdict v = Judge(before, now, rules_);
        if (v.text != now) {
            putting_ = true;
            Put(v.text, v.cursor);
            putting_ = false;
        }
        Remember();
        if (!v.refused.empty()) {
            ShowRefusal(v.refused);
            return;
        }
        if (v.cut) ShowLimit();
        if (v.text == before) return;  // cut to nothing: the game has this text already
        if (edited_) edited_(GameText(v.text));
    }

    // Puts the program's text in without judging it.
    void PutProgramText(const QString& text) {
        putting_ = true;
        Put(text, -1);
        putting_ = false;
        Remember();
    }

    std::string GameText(QString text) const {
        if (rules_.lineBreaks) text.replace(u'\n', QStringLiteral("\r\n"));
        return Utf8ToCp1252(text.toUtf8().toStdString());
    }

    static void ShowRefusal(const std::string& refused) {
        MsgBoxUtf8("This character can't be stored: " + refused, MbExclamation, AppTitle);
    }

    // Told once for each edit the limit cut, so the player knows what was typed or pasted was
    // not all kept.
    void ShowLimit() const {
        MsgBox("This box holds at most " + std::to_string(rules_.limit) + " characters" +
                   (rules_.lineBreaks ? ", a line break counting as two" : "") +
                   ", so what went past them was left out.",
               MbExclamation, AppTitle);
    }

  protected:
    virtual QString Text() const = 0;
    // Sets the box's text; the cursor goes to `cursor`, or to the end when it is -1.
    virtual void Put(const QString& text, int cursor) = 0;

    void Remember() { kept_ = Text(); }

    // Every input the box gets may edit it: the text before it is the one a refusal brings
    // back, whatever the program put in since the last edit.
    bool eventFilter(QObject* watched, QEvent* event) override {
        switch (event->type()) {
            case QEvent::KeyPress:
            case QEvent::InputMethod:
            case QEvent::MouseButtonPress:
            case QEvent::MouseButtonRelease:
            case QEvent::ContextMenu:
            case QEvent::Drop:
            case QEvent::ShortcutOverride:
                if (!putting_) Remember();
                break;
            default:
                break;
        }
        return QObject::eventFilter(watched, event);
    }

    TextBoxRules rules_;
    TextBoxEdited edited_;
    QString kept_;
    bool putting_ = false;
};

class LineBoxGuard : public TextBoxGuard {
  public:
    LineBoxGuard(QLineEdit* box, TextBoxRules rules, TextBoxEdited edited)
        : TextBoxGuard(box, rules, std::move(edited)), box_(box) {
        Remember();
        // Only the player's edits: the program's setText is not judged.
        QObject::connect(box, &QLineEdit::textEdited, this, [this] { Changed(); });
    }

  protected:
    QString Text() const override { return box_->text(); }
    void Put(const QString& text, int cursor) override {
        box_->setText(text);
        if (cursor >= 0) box_->setCursorPosition(cursor);
    }

  private:
    QLineEdit* box_;
};

// True when a control of the box's window other than the box takes the focus by Tab.
bool FocusCanLeave(const QWidget* box) {
    const QWidget* window = box->window();
    for (const QWidget* w = box->nextInFocusChain(); w && w != box; w = w->nextInFocusChain()) {
        if (w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
            !w->focusProxy() && w->isEnabled() && w->isVisibleTo(window))
            return true;
    }
    return false;
}

class PlainBoxGuard : public TextBoxGuard {
  public:
    PlainBoxGuard(QPlainTextEdit* box, TextBoxRules rules, TextBoxEdited edited)
        : TextBoxGuard(box, rules, std::move(edited)), box_(box) {
        // Pointer presses, middle-button pastes and drops reach the viewport, not the box.
        box->viewport()->installEventFilter(this);
        Remember();
        QObject::connect(box, &QPlainTextEdit::textChanged, this, [this] { Changed(); });
    }

  protected:
    // Tab and Shift+Tab move the focus on; in a window where nothing else takes the focus (the
    // text-entry window) the toolkit hands the key back to the box, which would type it, so it
    // does nothing there.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == box_ && event->type() == QEvent::KeyPress && box_->tabChangesFocus()) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
            if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                !FocusCanLeave(box_))
                return true;
        }
        return TextBoxGuard::eventFilter(watched, event);
    }

    QString Text() const override { return box_->toPlainText(); }
    void Put(const QString& text, int cursor) override {
        box_->setPlainText(text);
        QTextCursor c = box_->textCursor();
        c.setPosition(cursor >= 0 ? std::min(cursor, static_cast<int>(text.size()))
                                  : static_cast<int>(text.size()));
        box_->setTextCursor(c);
    }

  private:
    QPlainTextEdit* box_;
};

TextBoxGuard* GuardOf(QWidget* box) {
    return dynamic_cast<TextBoxGuard*>(box->property(kGuardProperty).value<QObject*>());
}

}  // namespace

void ConnectTextBox(QLineEdit* box, TextBoxRules rules, TextBoxEdited edited) {
    // The guard keeps the limit in game characters; the box's own would count the two halves
    // of an emoji apart and part them.
    box->setMaxLength(32767);
    new LineBoxGuard(box, rules, std::move(edited));
}

void ConnectTextBox(QPlainTextEdit* box, TextBoxRules rules, TextBoxEdited edited) {
    // Game text holds no tab character: Tab and Shift+Tab move the focus, as in a line box.
    box->setTabChangesFocus(true);
    new PlainBoxGuard(box, rules, std::move(edited));
}

void SetTextBoxText(QPlainTextEdit* box, const std::string& text) {
    QString shown = QString::fromStdString(Cp1252ToUtf8(text));
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (TextBoxGuard* guard = GuardOf(box))
        guard->PutProgramText(shown);
    else
        box->setPlainText(shown);
}

bool RefuseUnstorableText(const std::string& utf8, bool lineBreaks) {
    const std::string refused = RefusedEntryCharacter(utf8, lineBreaks);
    if (refused.empty()) return false;
    TextBoxGuard::ShowRefusal(refused);
    return true;
}

}  // namespace velmora
