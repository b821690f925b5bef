// The texts the windows' own controls show, and those that do not stand whole.
#include "support/widget_texts.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QTextDocument>

#include <algorithm>
#include <functional>

#include "gfx/picture_box_widget.h"
#include "platform/text_codec.h"
#include "support/drawn_boxes.h"

namespace velmora::test {

namespace {

// One text a control shows: the text, its room's width in pixels, and the control's rectangle
// within its window with the text's place in it (its left edge and width) where the text is
// laid out on one line.
struct ControlText {
    QString text;
    int width = 0;  // drawn, in the control's font
    int room = 0;
    int left = 0;  // where the text starts, in window coordinates
};

std::string Utf8(const QString& text) {
    return text.toStdString();
}

std::string WindowName(const QWidget* window) {
    const QString title = window->windowTitle();
    return title.isEmpty() ? std::string(window->metaObject()->className()) : Utf8(title);
}

std::string ControlName(const QWidget* w) {
    if (!w) return "none";
    const QString name = w->objectName();
    std::string text;
    if (const auto* label = qobject_cast<const QLabel*>(w))
        text = " \"" + Utf8(label->text()) + "\" " + std::to_string(label->width()) + "x" +
               std::to_string(label->height());
    return std::string(w->metaObject()->className()) + (name.isEmpty() ? "" : " " + Utf8(name)) +
           text;
}

// The windows looked at: those given, or every shown window.
std::vector<const QWidget*> Windows(const std::vector<const QWidget*>& given) {
    if (!given.empty()) return given;
    std::vector<const QWidget*> shown;
    for (const QWidget* top : QApplication::topLevelWidgets())
        if (top->isVisible()) shown.push_back(top);
    return shown;
}

// A label's lines, without the mnemonic marks a label or button takes out of its text.
QStringList Lines(QString text, bool mnemonics) {
    if (mnemonics) text.replace(QStringLiteral("&&"), QStringLiteral("\x01")).remove(u'&');
    text.replace(QChar(1), u'&');
    return text.split(u'\n');
}

// Where a text of `width` starts in a room of the rectangle `rect` by `align`.
int TextLeft(const QRect& rect, int width, Qt::Alignment align) {
    if (align & Qt::AlignRight) return rect.right() + 1 - width;
    if (align & Qt::AlignHCenter) return rect.left() + (rect.width() - width) / 2;
    return rect.left();
}

// Calls found(control, text) for every text a shown control of `window` shows.
void EachControlText(const QWidget* window,
                     const std::function<void(const QWidget*, const ControlText&)>& found) {
    const auto inWindow = [window](const QWidget* w, QPoint p) { return w->mapTo(window, p).x(); };
    for (const QWidget* w : window->findChildren<const QWidget*>()) {
        // A window it owns (a tool window over it) is a window of its own.
        if (w->window() != window || !w->isVisibleTo(window)) continue;
        if (const auto* label = qobject_cast<const QLabel*>(w)) {
            if (label->wordWrap() || label->text().isEmpty()) continue;
            if (label->textFormat() == Qt::RichText ||
                (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
                continue;
            const QFontMetrics fm(label->font());
            const QRect room =
                label->contentsRect().adjusted(label->margin(), 0, -label->margin(), 0);
            for (const QString& line : Lines(label->text(), false)) {
                const int width = fm.horizontalAdvance(line);
                found(w, {line, width, room.width(),
                          inWindow(w, {TextLeft(room, width, label->alignment()), 0})});
            }
        } else if (const auto* list = qobject_cast<const QListWidget*>(w)) {
            const QStyle* style = list->style();
            // The item view keeps this margin on each side of a row's text.
            const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
            const int bar = list->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff
                                ? 0
                                : style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, list);
            const int room = list->width() - 2 * list->frameWidth() - bar - 2 * margin;
            for (int r = 0; r < list->count(); ++r) {
                const QListWidgetItem* item = list->item(r);
                if (item->isHidden() || item->text().isEmpty()) continue;
                // A row without a font of its own is drawn in the list's.
                const QFontMetrics fm(item->data(Qt::FontRole).isValid() ? item->font()
                                                                         : list->font());
                const int width = fm.horizontalAdvance(item->text());
                found(w,
                      {item->text(), width, room, inWindow(w, {list->frameWidth() + margin, 0})});
            }
        } else if (const auto* combo = qobject_cast<const QComboBox*>(w)) {
            if (combo->currentText().isEmpty()) continue;
            QStyleOptionComboBox option;
            option.initFrom(combo);
            option.editable = combo->isEditable();
            const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                               QStyle::SC_ComboBoxEditField, combo);
            const int width = QFontMetrics(combo->font()).horizontalAdvance(combo->currentText());
            // The field's text stands one pixel in from each side.
            found(w, {combo->currentText(), width, field.width() - 2,
                      inWindow(w, {field.left() + 1, 0})});
        } else if (const auto* button = qobject_cast<const QAbstractButton*>(w)) {
            if (button->text().isEmpty()) continue;
            QStyleOptionButton option;
            option.initFrom(button);
            option.text = button->text();
            const bool check = qobject_cast<const QCheckBox*>(w) != nullptr;
            if (!check && !qobject_cast<const QPushButton*>(w)) continue;
            const QRect room = button->style()->subElementRect(
                check ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &option,
                button);
            const QFontMetrics fm(button->font());
            for (const QString& line : Lines(button->text(), true)) {
                const int width = fm.horizontalAdvance(line);
                found(w,
                      {line, width, room.width(),
                       inWindow(w, {TextLeft(room, width, check ? Qt::AlignLeft : Qt::AlignHCenter),
                                    0})});
            }
        }
    }
}

}  // namespace

std::vector<WidgetText> ShownWidgetTexts(const std::vector<const QWidget*>& windows) {
    std::vector<WidgetText> texts;
    for (const QWidget* window : Windows(windows))
        EachControlText(window, [&](const QWidget* w, const ControlText& t) {
            texts.push_back({WindowName(window), ControlName(w), Utf8ToCp1252(Utf8(t.text))});
        });
    return texts;
}

std::vector<std::string> UnfitWidgetTexts(const std::vector<const QWidget*>& windows) {
    std::vector<std::string> found;
    for (const QWidget* window : Windows(windows))
        EachControlText(window, [&](const QWidget* w, const ControlText& t) {
            const std::string where = WindowName(window) + ": " + ControlName(w) + ": \"" +
                                      Utf8(t.text) + "\" " + std::to_string(t.width) +
                                      " px in room " + std::to_string(t.room) + ": ";
            if (t.width > t.room)
                found.push_back(where + "wider than its room");
            else if (t.left < 0 || t.left + t.width > window->width())
                found.push_back(where + "runs past its window (" + std::to_string(t.left) + "-" +
                                std::to_string(t.left + t.width) + " of " +
                                std::to_string(window->width()) + ")");
        });
    return found;
}

namespace {

// Whether `upper` stands over `lower` in their window: a child over its parent, a later sibling
// (or what it holds) over an earlier one.
bool StandsOver(const QWidget* upper, const QWidget* lower) {
    for (const QWidget* a = upper; a; a = a->parentWidget())
        if (a == lower) return true;
    for (const QWidget* l = lower; l->parentWidget(); l = l->parentWidget()) {
        const QWidget* parent = l->parentWidget();
        for (const QWidget* u = upper; u->parentWidget(); u = u->parentWidget()) {
            if (u->parentWidget() != parent) continue;
            const QObjectList& children = parent->children();
            return children.indexOf(const_cast<QWidget*>(u)) >
                   children.indexOf(const_cast<QWidget*>(l));
        }
    }
    return false;
}

// The part of `window` a control covers: a label without a background its text alone, any other
// control the whole of it; empty for what covers nothing.
QRect Covered(const QWidget* control, const QWidget* window) {
    const QRect whole(control->mapTo(window, QPoint(0, 0)), control->size());
    if (const auto* label = qobject_cast<const QLabel*>(control)) {
        if (label->autoFillBackground()) return whole;
        if (label->text().isEmpty()) return {};
        const QFontMetrics fm(label->font());
        int width = 0;
        for (const QString& line : Lines(label->text(), false))
            width = std::max(width, fm.horizontalAdvance(line));
        const QRect room = label->contentsRect();
        const int left = TextLeft(room, width, label->alignment());
        return QRect(
            label->mapTo(window, QPoint(left, room.top())),
            QSize(width, fm.height() * static_cast<int>(Lines(label->text(), false).size())));
    }
    const bool control_ =
        qobject_cast<const QAbstractItemView*>(control) ||
        qobject_cast<const QLineEdit*>(control) || qobject_cast<const QAbstractButton*>(control) ||
        qobject_cast<const QScrollBar*>(control) || qobject_cast<const QComboBox*>(control);
    return control_ ? whole : QRect();
}

// Whether a control stands inside a list or a pop-up box (a scroll bar in its container, say):
// that control covers what it covers already, and clips it to its own rectangle, so a container
// laid out for a wider list covers nothing beyond it.
bool InsideAnotherControl(const QWidget* control, const QWidget* window) {
    for (const QWidget* p = control->parentWidget(); p && p != window; p = p->parentWidget())
        if (qobject_cast<const QAbstractItemView*>(p) || qobject_cast<const QComboBox*>(p))
            return true;
    return false;
}

}  // namespace

std::vector<std::string> TextsUnderControls(const DrawnBoxes& drawn, const QWidget* window) {
    std::vector<std::string> found;
    const QList<const QWidget*> widgets = window->findChildren<const QWidget*>();
    for (const QWidget* w : widgets) {
        const auto* shown = dynamic_cast<const PictureBoxWidget*>(w);
        if (!shown || shown->window() != window || !shown->isVisibleTo(window)) continue;
        const QPoint at = shown->mapTo(window, QPoint(0, 0));
        for (const DrawnBox& b : drawn.Boxes()) {
            if (!b.text || b.on != &shown->box()) continue;
            const QRect text(at.x() + b.rect.left + 1, at.y() + b.rect.top + 1,
                             std::max(0, b.rect.Width() - 2), std::max(0, b.rect.Height() - 2));
            for (const QWidget* control : widgets) {
                if (control == shown || control->window() != window ||
                    !control->isVisibleTo(window) ||
                    dynamic_cast<const PictureBoxWidget*>(control) || !StandsOver(control, shown))
                    continue;
                if (InsideAnotherControl(control, window)) continue;
                const QRect covered = Covered(control, window);
                if (!covered.isEmpty() && covered.intersects(text))
                    found.push_back(shown->box().Name() + ": \"" + b.what + "\" at " +
                                    RectText(b.rect) + " stands under " + ControlName(control) +
                                    " at " + std::to_string(covered.x()) + "," +
                                    std::to_string(covered.y()) + " (parent " +
                                    ControlName(control->parentWidget()) + ")");
            }
        }
    }
    return found;
}

}  // namespace velmora::test
