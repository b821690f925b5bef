// What the film-vault and history windows share on screen.
#include "records/records_window_tools.h"

#include <QListWidget>
#include <QPalette>
#include <QWidget>

#include "gfx/picture_box_widget.h"
#include "platform/text_codec.h"

namespace velmora {

// Turns the game's Windows-1252 texts, fonts and colours into their Qt forms for window controls.
// ShowRows sends each row through ToQt; the other helpers work on their own.
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

QFont DesignFont(const std::string& name, double size, bool bold) {
    FontSpec spec;
    spec.name = name;
    spec.size = size;
    spec.bold = bold;
    return MakeFont(spec);
}

void PaintWidget(QWidget* widget, Colour back, Colour fore) {
    QPalette pal = widget->palette();
    for (auto role : {QPalette::Window, QPalette::Base, QPalette::Button})
        pal.setColor(role, QtColour(back));
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        pal.setColor(role, QtColour(fore));
    widget->setPalette(pal);
    // A child widget does not paint its palette's window colour by itself, so without this the
    // back colour could stay unseen.
    widget->setAutoFillBackground(true);
}

void ShowRows(QListWidget* widget, const PopUpListBox& list) {
    widget->clear();
    for (int i = 0; i < list.ListCount(); ++i) widget->addItem(ToQt(list.List(i)));
    // Selected last, because a row can become current only once it has been added.
    widget->setCurrentRow(list.ListIndex());
}

}  // namespace velmora
