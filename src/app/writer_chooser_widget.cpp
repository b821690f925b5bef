// The writer chooser on panel mb(2) (Qt).
#include "app/writer_chooser_widget.h"

#include <QAbstractItemView>
#include <QCursor>
#include <QFont>
#include <QScreen>
#include <QScrollBar>

#include <algorithm>
#include <cstdlib>

#include "gfx/main_window_boxes.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// The most rows the open list shows at once.
constexpr int kMostRowsShown = 10;

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

WriterChooserWidget::WriterChooserWidget(QWidget* parent) : QComboBox(parent) {
    hide();
    setEditable(false);
    connect(this, &QComboBox::currentIndexChanged, [this](int row) {
        if (!syncing_ && row >= 0) Combo1.ListIndex = row;
    });
}

void WriterChooserWidget::Sync() {
    syncing_ = true;
    if (shownItems_ != Combo1.Items) {
        clear();
        for (const std::string& text : Combo1.Items)
            addItem(QString::fromStdString(Cp1252ToUtf8(text)));
        shownItems_ = Combo1.Items;
    }
    if (Combo1.ListIndex != currentIndex() && Combo1.ListIndex < count())
        setCurrentIndex(Combo1.ListIndex);
    const QRect place(Combo1.Left, Combo1.Top, Combo1.Width, Combo1.Height);
    if (geometry() != place) setGeometry(place);
    QFont f(QString::fromStdString(MappedFontFamily(Combo1.Font.name)));
    f.setPixelSize(FontPixelSize(Combo1.Font.size));
    f.setBold(Combo1.Font.bold);
    if (font() != f) setFont(f);
    // The list opens as rows with a scroll bar (combobox-popup 0), not as a menu whose arrows
    // scroll it while the pointer rests on them.
    const QString style =
        QString(
            "QComboBox { combobox-popup: 0; } QComboBox, QComboBox QAbstractItemView { "
            "color: %1; background: %2; }")
            .arg(ToQColor(Combo1.ForeColor).name(), ToQColor(Combo1.BackColor).name());
    if (styleSheet() != style) setStyleSheet(style);
    setEnabled(Combo1.Enabled);
    if (isHidden() == Combo1.Visible) setVisible(Combo1.Visible);
    if (Combo1.Visible) raise();
    syncing_ = false;
}

void WriterChooserWidget::showPopup() {
    // The list is as wide as its longest name, within the screen.
    QAbstractItemView* list = view();
    const QScreen* screen = this->screen();
    const int widest = list->sizeHintForColumn(0) + list->verticalScrollBar()->sizeHint().width() +
                       2 * list->frameWidth();
    list->setMinimumWidth(screen ? std::min(widest, screen->availableGeometry().width()) : widest);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    setMaxVisibleItems(kMostRowsShown);
    QComboBox::showPopup();

    QWidget* popup = list->window();
    const int current = currentIndex();
    if (!popup || popup == window() || current < 0 || !screen) return;
    const auto index = [this](int r) { return model()->index(r, modelColumn(), rootModelIndex()); };
    const int rowHeight = list->visualRect(index(current)).height();
    if (rowHeight <= 0) return;
    // The pointer, where it stands on the box (a click opened the list), else the box's middle:
    // the current row stands around it.
    const QRect box(mapToGlobal(QPoint(0, 0)), size());
    const QPoint pointer = QCursor::pos();
    const int rowTop = (box.contains(pointer) ? pointer.y() : box.center().y()) - rowHeight / 2;
    const QRect room = screen->availableGeometry();
    // The list's frame above and below its rows.
    const int frameTop = list->viewport()->mapTo(popup, QPoint(0, 0)).y();
    const int frameBottom = popup->height() - frameTop - list->viewport()->height();
    // The rows that fit above and below the current one, as many as the list shows, split
    // evenly where the screen and the writers allow.
    const int fitAbove = std::min(current, (rowTop - frameTop - room.top()) / rowHeight);
    const int fitBelow = std::min(
        count() - 1 - current, (room.bottom() + 1 - rowTop - rowHeight - frameBottom) / rowHeight);
    if (rowTop - frameTop < room.top() || rowTop + rowHeight + frameBottom > room.bottom() + 1)
        return;  // the pointer at the screen's edge: the list stays beside the box
    const int rows = std::min(kMostRowsShown, fitAbove + fitBelow + 1);
    int above = std::min(fitAbove, (rows - 1) / 2);
    const int below = std::min(fitBelow, rows - 1 - above);
    above = std::min(fitAbove, rows - 1 - below);
    if (above + below + 1 != kMostRowsShown) {
        setMaxVisibleItems(above + below + 1);
        QComboBox::showPopup();
    }
    list->scrollTo(index(current - above), QAbstractItemView::PositionAtTop);
    popup->move(popup->x(), rowTop - frameTop - list->visualRect(index(current)).top());
}

}  // namespace velmora
