// The controls both developer inspectors are built from (Qt).
#include "devtools/viewer_widgets.h"

#include <QLabel>
#include <QListWidget>
#include <QPalette>
#include <QPushButton>

#include <algorithm>
#include <memory>

#include "platform/text_codec.h"

namespace velmora {

namespace {

// Makes the widgets shared by the two inspectors and turns record text and colours into Qt's
// forms. Record text passes through InspectorText, which blanks zero bytes and converts
// Windows-1252 to UTF-8, then through InspectorQText, and FillInspectorList puts it into a list
// row by row. The widgets belong to the parent passed in, which deletes them.
QColor Q(Colour c) {
    return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

QFont DesignFont(const char* design, double points) {
    QFont f(QString::fromStdString(MappedFontFamily(design)));
    f.setPixelSize(FontPixelSize(points));
    f.setBold(true);
    return f;
}

}  // namespace

QFont ControlFont() {
    QFont f(QString::fromStdString(MappedFontFamily("Arial")));
    f.setPixelSize(FontPixelSize(8.25));
    return f;
}

std::string InspectorText(const std::string& cp1252) {
    std::string text = cp1252;
    // Blanks keep the columns of fixed-width rows in step: "AB", a zero byte and "C" becomes "AB
    // C", still four characters.
    std::replace(text.begin(), text.end(), '\0', ' ');
    return Cp1252ToUtf8(text);
}

QString InspectorQText(const std::string& cp1252) {
    return QString::fromStdString(InspectorText(cp1252));
}

QPushButton* MakeOptionButton(const QString& caption, QWidget* parent) {
    auto* b = new QPushButton(caption, parent);
    b->setCheckable(true);
    // In a dialog a push button is auto-default unless told otherwise, so Enter would press the
    // option that has the focus.
    b->setAutoDefault(false);
    return b;
}

RowListWidget* MakeInspectorList(QWidget* parent, const QRect& place, Colour back, Colour fore) {
    auto* list = new RowListWidget(parent);
    list->setGeometry(place);
    list->setFont(DesignFont("Courier New", 9.75));
    list->setUniformItemSizes(true);
    list->setTextElideMode(Qt::ElideNone);
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, Q(back));
    pal.setColor(QPalette::Text, Q(fore));
    list->setPalette(pal);
    return list;
}

QLabel* MakeInspectorLabel(QWidget* parent, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setGeometry(place);
    label->setFont(DesignFont("Verdana", 9.75));
    return label;
}

void SetLabelColour(QLabel* label, Colour colour) {
    // palette() gives a read-only reference, so a copy is changed and set back; the label's other
    // colours stay.
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, Q(colour));
    label->setPalette(pal);
}

void FillInspectorList(QListWidget* list, const std::vector<std::string>& rows) {
    list->clear();
    for (const std::string& row : rows) list->addItem(InspectorQText(row));
}

}  // namespace velmora
