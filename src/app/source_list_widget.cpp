// The main window's source list box over the sources screen (Qt).
#include "app/source_list_widget.h"

#include <QFont>
#include <QPalette>

#include "app/window_input.h"
#include "core/error_trace.h"
#include "gfx/main_window_boxes.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

QColor ToQColor(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace

SourceListWidget::SourceListWidget(QWidget* parent) : QListWidget(parent) {
    hide();
    setSelectionMode(QAbstractItemView::SingleSelection);
    setFrameShape(QFrame::Box);
    connect(this, &QListWidget::currentRowChanged, [this](int row) { RowChosen(row); });
}

void SourceListWidget::RowChosen(int row) {
    if (syncing_ || row < 0) return;
    try {
        ErrorGuard guard("Source List Click");
        SrcList.ListIndex = row;
        ClickSourceList(row, ListItemData(SrcList, row));
    } catch (...) {
        GuardedProcedureFailed();
    }
}

void SourceListWidget::Sync() {
    syncing_ = true;
    if (shownItems_ != SrcList.Items) {
        clear();
        for (const std::string& text : SrcList.Items)
            addItem(QString::fromStdString(Cp1252ToUtf8(text)));
        shownItems_ = SrcList.Items;
    }
    if (SrcList.ListIndex != currentRow() && SrcList.ListIndex < count())
        setCurrentRow(SrcList.ListIndex);
    const QRect place(SrcList.Left, SrcList.Top, SrcList.Width, SrcList.Height);
    if (geometry() != place) setGeometry(place);
    QFont f(QString::fromStdString(MappedFontFamily(SrcList.Font.name)));
    f.setPixelSize(FontPixelSize(SrcList.Font.size));
    f.setBold(SrcList.Font.bold);
    if (font() != f) setFont(f);
    QPalette pal = palette();
    pal.setColor(QPalette::Base, ToQColor(SrcList.BackColor));
    pal.setColor(QPalette::Text, ToQColor(SrcList.ForeColor));
    if (pal != palette()) setPalette(pal);
    setEnabled(MainControlsEnabled.SrcList);
    if (isVisible() != SrcList.Visible) setVisible(SrcList.Visible);
    if (SrcList.Visible) raise();
    if (SrcList.FocusWanted && SrcList.Visible) {
        SrcList.FocusWanted = false;
        setFocus();
    }
    syncing_ = false;
}

}  // namespace velmora
