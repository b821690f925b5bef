// The widget that shows a picture box: follows its place, size and visibility, paints its screen.
#include "gfx/picture_box_widget.h"

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "gfx/text_cut.h"
#include "gfx/window_labels.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

PictureBoxWidget::PictureBoxWidget(PictureBox& box, QWidget* parent)
    : QWidget(parent), box_(box), boxAlive_(box.Lifetime()) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    box_.SetChangeListener([this] { Follow(); });
    Follow();
}

PictureBoxWidget::~PictureBoxWidget() {
    // A window's own boxes may be gone already when Qt deletes its child widgets.
    if (!boxAlive_.expired()) box_.SetChangeListener({});
}

void PictureBoxWidget::Follow() {
    const QRect want(box_.Left(), box_.Top(), box_.Width(), box_.Height());
    if (geometry() != want) setGeometry(want);
    if (isHidden() == box_.Visible()) setVisible(box_.Visible());
    if (raisedAt_ != box_.ZOrderCount()) {
        raisedAt_ = box_.ZOrderCount();
        raise();
    }
    update();
}

void PictureBoxWidget::paintEvent(QPaintEvent*) {
    const ShownPixels shown = ShownScreen(box_);
    // A view of the box's pixels, painted at once while they stay valid.
    const QImage image(shown.bits, shown.width, shown.height, shown.bytesPerLine,
                       QImage::Format_RGB32);
    QPainter p(this);
    p.drawImage(0, 0, image);
}

QFont MakeFont(const FontSpec& spec) {
    QFont f;
    f.fromString(QString::fromStdString(FontDescription(spec)));
    return f;
}

QColor QtColour(Colour colour) {
    return QColor(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

void StyleLabel(QLabel* w, const WindowLabel& label) {
    w->setFont(MakeFont(label.Font));
    QPalette pal = w->palette();
    pal.setColor(QPalette::WindowText, QtColour(label.ForeColor));
    pal.setColor(QPalette::Window, QtColour(label.BackColor));
    w->setPalette(pal);
    w->setAutoFillBackground(label.Opaque);
    w->setEnabled(label.Enabled);
    const Qt::Alignment h = label.Alignment == 2   ? Qt::AlignHCenter
                            : label.Alignment == 1 ? Qt::AlignRight
                                                   : Qt::AlignLeft;
    w->setAlignment(h | Qt::AlignTop);
}

namespace {

QString FitText(const FontSpec& font, std::string_view text, int room) {
    PictureBox measure("FitText", 1, 1);
    measure.SetFont(font);
    return QString::fromStdString(Cp1252ToUtf8(CutTextToFit(measure, text, room)));
}

// The room of a list row's text: the list's inside less the scroll bar it may show and the
// margin the item view keeps on each side of a row's text.
int ListRowRoom(const QListWidget& list) {
    const QStyle* style = list.style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    const int bar = style->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &list);
    return list.width() - 2 * list.frameWidth() - bar - 2 * margin;
}

}  // namespace

QString FitListRowText(const QListWidget& list, const FontSpec& font, std::string_view text) {
    return FitText(font, text, ListRowRoom(list));
}

QString FitListRowPath(const QListWidget& list, const FontSpec& font, std::string_view lead,
                       std::string_view path) {
    PictureBox measure("FitListRowPath", 1, 1);
    measure.SetFont(font);
    const std::string row =
        std::string(lead) +
        CutTextStartToFit(measure, path, ListRowRoom(list) - measure.TextWidth(lead));
    return QString::fromStdString(Cp1252ToUtf8(row));
}

QString FitComboText(const QComboBox& box, const FontSpec& font, std::string_view text) {
    QStyleOptionComboBox option;
    option.initFrom(&box);
    option.editable = box.isEditable();
    const QRect field = box.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                    QStyle::SC_ComboBoxEditField, &box);
    // The field's text stands one pixel in from each side.
    return FitText(font, text, field.width() - 2);
}

void AddFittedComboItem(QComboBox& box, const FontSpec& font, std::string_view text) {
    box.addItem(FitComboText(box, font, text));
    box.setItemData(box.count() - 1, QString::fromStdString(Cp1252ToUtf8(std::string(text))),
                    Qt::ToolTipRole);
}

void AddFittedListRow(QListWidget& list, const FontSpec& font, std::string_view text,
                      std::string_view tip) {
    list.addItem(FitListRowText(list, font, text));
    list.item(list.count() - 1)->setToolTip(QString::fromStdString(Cp1252ToUtf8(std::string(tip))));
}

void AddFittedPathRow(QListWidget& list, const FontSpec& font, std::string_view lead,
                      std::string_view path) {
    // The game joins its folders with a backslash ("...Velmora\PicBG"): the row shows the folder
    // as the system writes it, as the other folder rows and messages do.
    const std::string shown = ShownPath(path);
    list.addItem(FitListRowPath(list, font, lead, shown));
    list.item(list.count() - 1)->setToolTip(QString::fromStdString(Cp1252ToUtf8(shown)));
}

}  // namespace velmora
