// The list box every window shows its rows in (Qt; for window code only): it acts on the row
// it highlights, however the player highlighted it, as the window toolkit's lists do.
#pragma once

#include <QListWidget>

#include <cstdint>
#include <functional>

namespace velmora {

// A list whose row acts are the player's alone:
// - choose: the row the player highlights, by a click (on any row, the highlighted one too),
//   the arrow keys, Home/End, Page Up/Down, a typed letter or a drag;
// - open (when set): the row double-clicked, or the highlighted row on Enter.
// Rows the window fills or highlights itself, to show its state, act on nothing. Windows
// connect their lists through it, never through the toolkit's selection signals.
//
// While the player holds a mouse button on the list, the highlight and the scroll bar are his:
// a window bringing the list in line with its state (on a timer, say) moves neither, and the
// release chooses the row the press left highlighted, however long the press was held. The
// hold ends with the release, and also where the list can no longer take it: hidden (its
// window closed), disabled, or another window taking the input; and where the player goes on
// by the keys: a key pressed on the list while the button is down acts at once, as it does
// with the button up. A release after that chooses nothing.
class RowListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit RowListWidget(QWidget* parent = nullptr);
    ~RowListWidget() override;
    RowListWidget(const RowListWidget&) = delete;
    RowListWidget& operator=(const RowListWidget&) = delete;

    void OnChoose(std::function<void(int row)> choose) { choose_ = std::move(choose); }
    void OnOpen(std::function<void(int row)> open) { open_ = std::move(open); }
    // For a list whose choice opens a window or closes the list: the keys only move the
    // highlight, and Enter (or a click) chooses the highlighted row.
    void ChooseOnEnterOrClick() { keysChoose_ = false; }
    // There, the row the keys highlight (for a window that keeps its highlight in its state).
    void OnHighlight(std::function<void(int row)> highlight) { highlight_ = std::move(highlight); }

    // A mouse button pressed on the list is held: the window's own moves of the highlight and
    // the scroll bar wait for its release (or for the list to be hidden or disabled).
    bool PressHeld() const;

    // The row shown highlighted (current and selected), or -1.
    int HighlightedRow() const;
    // Highlights `row` and acts on it as a click on it does (renders and tests); nothing for
    // a row the list does not hold.
    void ChooseRow(int row);
    // Highlights `row` and opens it as a double-click on it does.
    void OpenRow(int row);

    // Typed letters highlight the next row that starts with them, blanks in front aside (the
    // folder lists indent their rows); the same letter again steps through those rows.
    void keyboardSearch(const QString& search) override;

    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;
    // The toolkit's scrollToItem scrolls past scrollTo: it goes through it here.
    void scrollToItem(const QListWidgetItem* item, ScrollHint hint = EnsureVisible);

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;
    void rowsInserted(const QModelIndex& parent, int start, int end) override;

  private:
    class HeldSelection;
    HeldSelection* held_ = nullptr;
    class OwnMove;
    void Choose(int row);
    // The keys highlighted `row`: it is chosen, or in a list only Enter and a click choose in,
    // noted.
    void Highlighted(int row);
    // Notes the row the press has left highlighted and its text.
    void NoteHeldRow();
    // Whether a change of the highlight or the scroll bar is to be refused now: a press is held
    // and the change is not the press's own.
    bool Refused() const { return ownMoves_ == 0 && PressHeld(); }

    std::function<void(int)> choose_;
    std::function<void(int)> open_;
    std::function<void(int)> highlight_;
    bool keysChoose_ = true;
    // The press being followed: the row highlighted before it, the row it fell on, and the row
    // it leaves highlighted now (moved by a drag) with that row's text, which the release
    // chooses if the row still reads so.
    bool pressed_ = false;
    int beforePress_ = -1;
    int pressRow_ = -1;
    int heldRow_ = -1;
    QString heldText_;
    // Inside the list's own mouse handling (and the acts it runs): its moves are the player's.
    int ownMoves_ = 0;
    // A double-click opened its row: the release that ends it chooses nothing more.
    bool opened_ = false;
    // The letters typed in a row and when the last came: when the window system sent its key
    // (0 unknown) and the platform clock when it was handled (-1 none yet).
    QString typed_;
    std::uint64_t typedStamp_ = 0;
    long long typedAt_ = -1;
    std::uint64_t letterStamp_ = 0;  // the time of the key being handled now; 0 none
};

}  // namespace velmora
