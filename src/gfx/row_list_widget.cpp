// The list box every window shows its rows in (Qt).
#include "gfx/row_list_widget.h"

#include <QApplication>
#include <QEvent>
#include <QFocusEvent>
#include <QHideEvent>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QMouseEvent>

#include <cstdint>

#include "platform/clock.h"

namespace velmora {

namespace {

int RowAt(const QListWidget& list, const QMouseEvent& event) {
    const QModelIndex index = list.indexAt(event.position().toPoint());
    return index.isValid() ? index.row() : -1;
}

}  // namespace

// The list's selection: while a press is held on the list, only the list's own mouse handling
// moves the highlight; a window's setCurrentRow or clearing of the selection meanwhile is let
// go (the window shows its state again once the press has been released). A change of the
// rows themselves (a fill) still resets it.
class RowListWidget::HeldSelection : public QItemSelectionModel {
  public:
    HeldSelection(QAbstractItemModel* model, RowListWidget* list)
        : QItemSelectionModel(model, list), list_(list) {}

    void setCurrentIndex(const QModelIndex& index, SelectionFlags command) override {
        if (!Refused()) QItemSelectionModel::setCurrentIndex(index, command);
    }
    void select(const QModelIndex& index, SelectionFlags command) override {
        if (!Refused()) QItemSelectionModel::select(index, command);
    }
    void select(const QItemSelection& selection, SelectionFlags command) override {
        if (!Refused()) QItemSelectionModel::select(selection, command);
    }
    void clear() override {
        if (!Refused()) QItemSelectionModel::clear();
    }
    void clearCurrentIndex() override {
        if (!Refused()) QItemSelectionModel::clearCurrentIndex();
    }

    // The list is going: the toolkit's own teardown of the view and its rows still clears the
    // selection, and no longer asks a list that is no more.
    void Detach() { list_ = nullptr; }

  private:
    bool Refused() const { return list_ != nullptr && list_->Refused(); }

    RowListWidget* list_;
};

// Marks the list's own mouse handling, with the acts it runs, for as long as it lasts.
class RowListWidget::OwnMove {
  public:
    explicit OwnMove(RowListWidget& list) : list_(list) { ++list_.ownMoves_; }
    ~OwnMove() { --list_.ownMoves_; }
    OwnMove(const OwnMove&) = delete;
    OwnMove& operator=(const OwnMove&) = delete;

  private:
    RowListWidget& list_;
};

RowListWidget::RowListWidget(QWidget* parent) : QListWidget(parent) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    QItemSelectionModel* given = selectionModel();
    held_ = new HeldSelection(model(), this);
    setSelectionModel(held_);
    delete given;
}

RowListWidget::~RowListWidget() {
    held_->Detach();
}

bool RowListWidget::PressHeld() const {
    // Hiding or disabling the list ends the press (hideEvent, changeEvent); a press that came
    // to a list already hidden or disabled holds nothing either.
    return pressed_ && !opened_ && isVisible() && isEnabled();
}

void RowListWidget::scrollTo(const QModelIndex& index, ScrollHint hint) {
    if (!Refused()) QListWidget::scrollTo(index, hint);
}

void RowListWidget::scrollToItem(const QListWidgetItem* item, ScrollHint hint) {
    if (item != nullptr) scrollTo(indexFromItem(item), hint);
}

void RowListWidget::NoteHeldRow() {
    const int row = HighlightedRow();
    if (row < 0) return;
    heldRow_ = row;
    heldText_ = item(row)->text();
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
    // Timed by when the letters were typed, as the window system stamped their keys: a slow
    // redraw after one letter must not split the word. A letter with no time (one the program
    // searches for itself) is timed when it comes, on the platform clock.
    const long long now = MonotonicMs();
    const int interval = QApplication::keyboardInputInterval();
    bool fresh = true;
    if (letterStamp_ != 0 && typedStamp_ != 0) {
        // The window system's clock may wrap at 2^32 ms.
        const auto gap = static_cast<std::int32_t>(static_cast<std::uint32_t>(letterStamp_) -
                                                   static_cast<std::uint32_t>(typedStamp_));
        fresh = gap < 0 || gap > interval;
    } else if (letterStamp_ == 0 && typedStamp_ == 0 && typedAt_ >= 0) {
        fresh = now - typedAt_ > interval;
    }
    typedAt_ = now;
    typedStamp_ = letterStamp_;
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
    // A key pressed while the button is held is the player's own next step: the hold ends, so
    // the key moves the highlight as it always does and the release does not take it back.
    // A modifier alone (Shift, say) changes nothing yet.
    const int key = event->key();
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt &&
        key != Qt::Key_Meta && key != Qt::Key_AltGr)
        pressed_ = false;
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && (open_ || !keysChoose_)) {
        const int row = HighlightedRow();
        event->accept();
        if (row >= 0 && open_)
            open_(row);
        else
            Choose(row);
        return;
    }
    // The arrows, Home/End, Page Up/Down, a typed letter and the space bar move or make the
    // highlight; a row newly highlighted acts as a click on it does (unless only Enter and a
    // click choose).
    const int before = HighlightedRow();
    const bool arrow = event->key() == Qt::Key_Down || event->key() == Qt::Key_Up;
    if (arrow && before < 0 && currentRow() >= 0 && event->modifiers() == Qt::NoModifier) {
        // The list took the focus with nothing highlighted: the first arrow highlights the row
        // the focus stands on (the first), where the view would step past it.
        setCurrentRow(currentRow());
        event->accept();
        Highlighted(HighlightedRow());
        return;
    }
    letterStamp_ = event->timestamp();  // the time the letter typed, if one is, was sent
    QListWidget::keyPressEvent(event);
    letterStamp_ = 0;
    const int after = HighlightedRow();
    if (after != before) Highlighted(after);
}

void RowListWidget::Highlighted(int row) {
    if (keysChoose_)
        Choose(row);
    else if (highlight_ && row >= 0)
        highlight_(row);
}

void RowListWidget::mousePressEvent(QMouseEvent* event) {
    const OwnMove own(*this);
    pressed_ = true;
    opened_ = false;
    beforePress_ = HighlightedRow();
    pressRow_ = RowAt(*this, *event);
    heldRow_ = -1;
    heldText_.clear();
    QListWidget::mousePressEvent(event);
    NoteHeldRow();
}

void RowListWidget::mouseMoveEvent(QMouseEvent* event) {
    const OwnMove own(*this);
    QListWidget::mouseMoveEvent(event);
    // With the button held the highlight follows the pointer.
    if (PressHeld()) NoteHeldRow();
}

void RowListWidget::mouseReleaseEvent(QMouseEvent* event) {
    const OwnMove own(*this);
    QListWidget::mouseReleaseEvent(event);
    if (!pressed_) return;
    pressed_ = false;
    if (opened_) {
        opened_ = false;
        return;
    }
    // A click on a row acts on it, also when it was highlighted already; a press dragged to
    // another row acts on the row it left highlighted. That row is the one the press noted,
    // whatever the window did to the highlight meanwhile; rows filled again under the press
    // still take it where the row reads as it did, and nothing where it does not.
    const int row = heldRow_;
    if (row < 0 || row >= count() || item(row)->text() != heldText_) return;
    if (HighlightedRow() != row) setCurrentRow(row);
    const bool click = row == pressRow_ && row == RowAt(*this, *event);
    if (click || row != beforePress_) Choose(row);
}

void RowListWidget::mouseDoubleClickEvent(QMouseEvent* event) {
    const OwnMove own(*this);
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

void RowListWidget::focusOutEvent(QFocusEvent* event) {
    // Another window took the input (a message, a window a timer opened): the release goes
    // there, and the press holds nothing more.
    if (event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason)
        pressed_ = false;
    QListWidget::focusOutEvent(event);
}

void RowListWidget::hideEvent(QHideEvent* event) {
    // A list taken off the screen (or its window closed) while held: the release, which may
    // still come to it, chooses nothing on a list the player no longer sees.
    pressed_ = false;
    QListWidget::hideEvent(event);
}

void RowListWidget::changeEvent(QEvent* event) {
    // Disabled while held: the toolkit gives a disabled list no release, so the press ends
    // here; enabled again, the window's moves and the keys are free at once.
    if (event->type() == QEvent::EnabledChange && !isEnabled()) pressed_ = false;
    QListWidget::changeEvent(event);
}

void RowListWidget::rowsInserted(const QModelIndex& parent, int start, int end) {
    QListWidget::rowsInserted(parent, start, end);
    // Rows filled again under a held press: the row it highlights is highlighted again where
    // it reads as it did.
    if (PressHeld() && heldRow_ >= start && heldRow_ <= end &&
        item(heldRow_)->text() == heldText_) {
        const OwnMove own(*this);
        setCurrentRow(heldRow_);
    }
}

}  // namespace velmora
