// The list box every window shows its rows in (Qt; for window code only): it acts on the row
// it highlights, however the player highlighted it, as the window toolkit's lists do.
#pragma once

#include <QElapsedTimer>
#include <QListWidget>

#include <functional>

namespace velmora {

// A list whose row acts are the player's alone:
// - choose: the row the player highlights, by a click (on any row, the highlighted one too),
//   the arrow keys, Home/End, Page Up/Down, a typed letter or a drag;
// - open (when set): the row double-clicked, or the highlighted row on Enter.
// Rows the window fills or highlights itself, to show its state, act on nothing. Windows
// connect their lists through it, never through the toolkit's selection signals.
class RowListWidget : public QListWidget {
    Q_OBJECT
  public:
    explicit RowListWidget(QWidget* parent = nullptr);

    void OnChoose(std::function<void(int row)> choose) { choose_ = std::move(choose); }
    void OnOpen(std::function<void(int row)> open) { open_ = std::move(open); }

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

  protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

  private:
    void Choose(int row);

    std::function<void(int)> choose_;
    std::function<void(int)> open_;
    // The press being followed: the row highlighted before it and the row it fell on.
    bool pressed_ = false;
    int beforePress_ = -1;
    int pressRow_ = -1;
    // A double-click opened its row: the release that ends it chooses nothing more.
    bool opened_ = false;
    // The letters typed in a row and the time since the last.
    QString typed_;
    QElapsedTimer typedTimer_;
};

}  // namespace velmora
