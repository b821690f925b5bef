// The list box every window shows its rows in (Qt).
#include "gfx/row_list_widget.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>

namespace velmora {

namespace {

int RowAt(const QListWidget& list, const QMouseEvent& event) {
    const QModelIndex index = list.indexAt(event.position().toPoint());
    return index.isValid() ? index.row() : -1;
}

}  // namespace

RowListWidget::RowListWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
}

int RowListWidget::HighlightedRow() const {
    const QListWidgetItem* item = currentItem();
    return item != nullptr && item->isSelected() ? row(item) : -1;
}

void RowListWidget::ChooseRow(int row) {
    if (row < 0 || row >= count()) return;
    setCurrentRow(row);
    Choose(row);
}

void RowListWidget::OpenRow(int row) {
    if (row < 0 || row >= count()) return;
    setCurrentRow(row);
    if (open_) open_(row);
}

void RowListWidget::Choose(int row) {
    if (choose_ && row >= 0) choose_(row);
}

void RowListWidget::keyboardSearch(const QString& search) {
    if (search.isEmpty() || count() == 0) return;
    const bool fresh =
        !typedTimer_.isValid() || typedTimer_.elapsed() > QApplication::keyboardInputInterval();
    typedTimer_.start();
    typed_ = fresh ? search : typed_ + search;
    const bool sameLetter = typed_.count(typed_.at(0)) == typed_.size();
    const QString wanted = sameLetter ? typed_.left(1) : typed_;
    // A new letter looks past the highlighted row; more letters of a word may stay on it.
    const int start = currentRow() + (sameLetter ? 1 : 0);
    for (int k = 0; k < count(); ++k) {
        const int r = (start + k + count()) % count();
        if (item(r)->text().trimmed().startsWith(wanted, Qt::CaseInsensitive)) {
            setCurrentRow(r);
            scrollToItem(item(r));
            return;
        }
    }
}

void RowListWidget::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && open_) {
        const int row = HighlightedRow();
        event->accept();
        if (row >= 0) open_(row);
        return;
    }
    // The arrows, Home/End, Page Up/Down, a typed letter and the space bar move or make the
    // highlight; a row newly highlighted acts as a click on it does.
    const int before = HighlightedRow();
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && before < 0 && currentRow() >= 0 && event->modifiers() == Qt::NoModifier) {
        // The list took the focus with nothing highlighted: the first arrow highlights the row
        // the focus stands on (the first), where the view would step past it.
        setCurrentRow(currentRow());
        event->accept();
        Choose(HighlightedRow());
        return;
    }
    QListWidget::keyPressEvent(event);
    const int after = HighlightedRow();
    if (after != before) Choose(after);
}

void RowListWidget::mousePressEvent(QMouseEvent* event) {
    pressed_ = true;
    opened_ = false;
    beforePress_ = HighlightedRow();
    pressRow_ = RowAt(*this, *event);
    QListWidget::mousePressEvent(event);
}

void RowListWidget::mouseReleaseEvent(QMouseEvent* event) {
    QListWidget::mouseReleaseEvent(event);
    if (!pressed_) return;
    pressed_ = false;
    if (opened_) {
        opened_ = false;
        return;
    }
    // A click on a row acts on it, also when it was highlighted already; a press dragged to
    // another row acts on the row it left highlighted.
    const int now = HighlightedRow();
    const bool click = now >= 0 && now == pressRow_ && now == RowAt(*this, *event);
    if (click || now != beforePress_) Choose(now);
}

void RowListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const int row = RowAt(*this, *event);
    // The second press of a double-click on the row its first click highlighted opens it;
    // anywhere else it is a press like any other.
    if (!open_ || row < 0 || row != HighlightedRow()) {
        // Without an open act, the second press on the row the first click chose is part of
        // that click: its release chooses nothing more, so a double-click chooses once.
        const bool again = row >= 0 && row == HighlightedRow();
        mousePressEvent(event);
        opened_ = again;
        return;
    }
    pressed_ = true;
    opened_ = true;
    open_(row);
}

}  // namespace velmora
