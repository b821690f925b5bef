// The start splash and the data-path window.
#include "app/start_splash.h"

#include <QApplication>

#include <QLabel>
#include <QLineEdit>
#include <QLinearGradient>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <cmath>

#include "gfx/window_close.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// Builds two dialogs: the start splash, with a painted picture, a notice and one button, and the
// window that shows the data path. The splash hides itself on the button's click and then runs the
// function it was given, which is how control passes to the game. The path window only displays
// DataPath, and ShowPathForm waits until it is closed. Both turn their Windows-1252 texts into Qt
// strings and their line ends into plain newlines.
QString Qt1252(const std::string& s) {
    return QString::fromStdString(Cp1252ToUtf8(s));
}

// Takes a fractional size, since 9.75 points would be cut to 9 by the whole-number setter.
QFont Verdana(double points, bool bold) {
    QFont f("Verdana");
    f.setPointSizeF(points);
    f.setBold(bold);
    return f;
}

// The splash picture, 250 x 370: a film reel's glow behind the game's name.
QPixmap SplashPicture() {
    QImage img(250, 370, QImage::Format_RGB32);
    QPainter p(&img);
    QLinearGradient g(0, 0, 0, 370);
    g.setColorAt(0, QColor(40, 20, 10));
    // The brightest band lies at 0.55 of the height, about 203 pixels down, and darkens towards
    // both ends.
    g.setColorAt(0.55, QColor(150, 110, 30));
    g.setColorAt(1, QColor(20, 10, 5));
    p.fillRect(img.rect(), g);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(235, 200, 90), 6));
    p.setBrush(QColor(60, 40, 15));
    p.drawEllipse(QPoint(125, 150), 80, 80);
    p.setBrush(QColor(235, 200, 90));
    for (int k = 0; k < 6; ++k) {
        // Six holes 60 degrees apart on a circle of radius 45 around the reel's centre: k = 0
        // lands at (170, 150) and k = 3 at (80, 150). With their own radius of 14 they reach 59
        // pixels out, inside the reel's 80.
        const double a = k * 3.14159265 / 3.0;
        p.drawEllipse(QPointF(125 + 45 * std::cos(a), 150 + 45 * std::sin(a)), 14, 14);
    }
    p.setPen(QColor(255, 235, 160));
    QFont f("DejaVu Serif");
    // A size in pixels keeps the name within its 50-pixel strip whatever the screen's resolution.
    f.setPixelSize(36);
    f.setBold(true);
    p.setFont(f);
    p.drawText(QRect(0, 270, 250, 50), Qt::AlignCenter, "Velmora");
    return QPixmap::fromImage(img);
}

}  // namespace

std::string SplashNotice() {
    return "Velmora\r\nis a free game.\r\n\r\nMade by the Velmora developers.\r\n\r\n"
           "Thank you for playing.";
}

// The run of blank lines leaves the gap in which PathForm lays its path box, so a change to the
// line count or the font means moving that box.
std::string PathFormExplanation() {
    return "The Source and Talent database files and all game files for Velmora\r\n"
           "can be found in sub-folders under this main folder on your computer:"
           "\r\n\r\n\r\n\r\n\r\n"
           "You can cut and paste this path into your file manager to go directly to your Velmora "
           "folders.";
}

// The window hints ask for a title bar without a close button, which leaves the play button as the
// way on.
splashQVR::splashQVR(std::function<void()> play, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      play_(std::move(play)) {
    setWindowTitle("Play Velmora");
    setFixedSize(731, 402);
    auto* image = new QLabel(this);
    image->setGeometry(16, 16, 250, 370);
    image->setPixmap(SplashPicture());
    // The red panel carries the notice alone: there is no donation page to send the player to,
    // so there is no donation button under it either.
    auto* panel = new QLabel(this);
    panel->setGeometry(285, 16, 429, 239);
    // A label does not paint its window colour by default; without this the red would not show.
    panel->setAutoFillBackground(true);
    QPalette red = panel->palette();
    red.setColor(QPalette::Window, QColor(192, 0, 0));
    panel->setPalette(red);
    // Made after the panel and with the same parent, so it is stacked above the red area.
    Label2 = new QLabel(this);
    Label2->setGeometry(313, 44, 369, 183);
    Label2->setAlignment(Qt::AlignCenter);
    Label2->setWordWrap(true);
    Label2->setFont(Verdana(9.75, true));
    QPalette white = Label2->palette();
    white.setColor(QPalette::WindowText, Qt::white);
    Label2->setPalette(white);
    QString notice = Qt1252(SplashNotice());
    notice.replace("\r\n", "\n");
    Label2->setText(notice);
    Command1 = new QPushButton("Play Velmora", this);
    Command1->setGeometry(322, 301, 360, 54);
    Command1->setFont(Verdana(12, false));
    // Enter presses this button too.
    Command1->setDefault(true);
    connect(Command1, &QPushButton::clicked, this, [this] { PlayClicked(); });
    if (QScreen* s = QGuiApplication::primaryScreen()) {
        const QRect area = s->geometry();
        // Centres the fixed size on the screen: at 1920 x 1080 the centres are (959, 539) and
        // (365, 200), so the splash goes to (594, 339).
        move(area.center() - rect().center());
    }
}

void splashQVR::closeEvent(QCloseEvent* event) {
    // The name is read from the button itself, so the text follows a changed caption.
    RefuseCloseSayingHow(event, NamedCaption(Command1->text().toStdString()));
}

void splashQVR::PlayClicked() {
    hide();
    // The game starts once this click has been handled, so the splash is gone first.
    auto play = play_;
    QTimer::singleShot(0, [play] {
        // Calling an empty std::function would throw, so a splash made without one just closes.
        if (play) play();
    });
}

PathForm::PathForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle("Velmora Data Path");
    setFixedSize(856, 145);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, QColor(192, 192, 0));
    setPalette(pal);
    Label1 = new QLabel(this);
    Label1->setGeometry(9, 11, 828, 128);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setFont(Verdana(9.75, true));
    QString text = Qt1252(PathFormExplanation());
    text.replace("\r\n", "\n");
    Label1->setText(text);
    // Created after Label1, so it lies on top of the label, over the blank lines of the
    // explanation.
    Text1 = new QLineEdit(this);
    Text1->setGeometry(14, 58, 829, 24);
    Text1->setFont(Verdana(9.75, true));
    QPalette yellow = Text1->palette();
    yellow.setColor(QPalette::Base, QColor(255, 255, 0));
    Text1->setPalette(yellow);
    Text1->setText(QString::fromStdString(DataPath));
    // The player cannot alter the path but can still select and copy it, as the explanation
    // suggests.
    Text1->setReadOnly(true);
    // Without a parent the position is left to the window system.
    if (parent) move(parent->geometry().center() - rect().center());
}

void ShowPathForm(QWidget* owner) {
    PathForm form(owner);
    // exec runs its own event loop and returns when the window is closed, so the form can live on
    // the stack.
    form.exec();
}

}  // namespace velmora
