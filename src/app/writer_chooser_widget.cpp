// The writer chooser on panel mb(2) (Qt).
#include "app/writer_chooser_widget.h"

#include <QFont>

#include "gfx/main_window_boxes.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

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
    const QString style = QString("QComboBox, QComboBox QAbstractItemView { color: %1; "
                                  "background: %2; }")
                              .arg(ToQColor(Combo1.ForeColor).name(), ToQColor(Combo1.BackColor).name());
    if (styleSheet() != style) setStyleSheet(style);
    setEnabled(Combo1.Enabled);
    if (isVisible() != Combo1.Visible) setVisible(Combo1.Visible);
    if (Combo1.Visible) raise();
    syncing_ = false;
}

}  // namespace velmora
