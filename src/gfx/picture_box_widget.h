// The window that shows a picture box, and the Qt font, colour and label style of the game's
// own (for window code only).
#pragma once

#include <QColor>
#include <QFont>
#include <QWidget>

#include <memory>
#include <string_view>

#include "platform/picture_box.h"

class QComboBox;
class QLabel;
class QListWidget;

namespace velmora {

struct WindowLabel;

// Shows what a picture box's screen shows, at the box's place and size, while it is visible.
// Window code derives from it to take the mouse events of the box.
class PictureBoxWidget : public QWidget {
  public:
    PictureBoxWidget(PictureBox& box, QWidget* parent = nullptr);
    ~PictureBoxWidget() override;
    PictureBox& box() const { return box_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    void Follow();
    PictureBox& box_;
    std::weak_ptr<const void> boxAlive_;
    unsigned raisedAt_ = 0;
};

// The Qt font of a font as the game asks for it: the installed family standing in for the
// design name, its size in pixels at 96 dots per inch.
QFont MakeFont(const FontSpec& spec);
// The Qt colour of a colour as the game writes it.
QColor QtColour(Colour colour);
// Gives a Qt label the look a window label asks for: its font, its text and back colours, a
// filled background when opaque, greyed when not enabled, and its caption left, right or
// centred along the top. Its text, place and visibility are the caller's.
void StyleLabel(QLabel* w, const WindowLabel& label);

// A text (Windows-1252) as a row of `list` shows it in `font`: whole where it fits the row, else
// cut by CutTextToFit to the list's inside less the scroll bar the list may show and the margins
// the list keeps around a row's text, so that its end gives way to the cut mark rather than
// running out of sight.
QString FitListRowText(const QListWidget& list, const FontSpec& font, std::string_view text);
// The same for a drop-down box's field, whose rows are as wide as it.
QString FitComboText(const QComboBox& box, const FontSpec& font, std::string_view text);
// A list row of `lead` and a folder's `path`, fitted as FitListRowText fits a row but cut at the
// path's start: the row keeps its lead and the path's end, the folder's own name, after the cut
// mark.
QString FitListRowPath(const QListWidget& list, const FontSpec& font, std::string_view lead,
                       std::string_view path);
// Adds a place or folder as the last row of `box` or `list`, fitted as above, with the whole
// path (`tip`) as the row's tip.
void AddFittedComboItem(QComboBox& box, const FontSpec& font, std::string_view text);
void AddFittedListRow(QListWidget& list, const FontSpec& font, std::string_view text,
                      std::string_view tip);
// Adds a folder's row to `list`, fitted as FitListRowPath fits it, with the whole path as its
// tip; the path as the system writes it (ShownPath), not as the game joins it.
void AddFittedPathRow(QListWidget& list, const FontSpec& font, std::string_view lead,
                      std::string_view path);

}  // namespace velmora
