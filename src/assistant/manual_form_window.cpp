// The manual window on screen (Qt): the browser of the Manual folder, the buttons and the menu,
// each event handed to the manual's rules as a guarded procedure.
#include "assistant/manual_form_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTextDocument>

#include <array>
#include <string>

#include "assistant/manual_window.h"
#include "core/error_trace.h"
#include "gfx/text_cut.h"
#include "gfx/window_close.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

QPointer<QWidget> gOwner;
QPointer<ManualFormWindow> gWindow;

QString FromCp1252(const std::string& text) {
    return QString::fromStdString(Cp1252ToUtf8(text));
}

// A caption shown as it is: "&" is the menu's mnemonic mark, so it is doubled.
QString PlainMenuText(const std::string& text) {
    QString shown = FromCp1252(text);
    shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return shown;
}

void Guarded(const char* title, void (*handler)()) {
    RunGuardedEntry(title, [handler] { handler(); });
}

}  // namespace

ManualBrowser::ManualBrowser(QWidget* parent) : QTextBrowser(parent) {
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this,
            [this](const QUrl& link) { FollowLink(link); });
}

bool ManualBrowser::FollowLink(const QUrl& link) {
    std::string fragment;
    const std::string from = source().toLocalFile().toStdString();
    // A clicked link comes resolved against the page shown, as a file address: the rule reads
    // it as the page's own link, relative to the page's folder.
    QString href = QUrl::fromPercentEncoding(link.toEncoded());
    if (link.isLocalFile() && !from.empty()) {
        const QDir folder = QFileInfo(QString::fromStdString(from)).absoluteDir();
        href = folder.relativeFilePath(link.toLocalFile());
        if (link.hasFragment()) href += "#" + link.fragment();
    }
    const std::string target = ManualLinkTarget(from, href.toStdString(), fragment);
    if (target.empty()) {
        ++refusedLinks;  // a web or mail address or a path outside the folder: nothing happens
        return false;
    }
    QUrl url = QUrl::fromLocalFile(QString::fromStdString(target));
    if (!fragment.empty()) url.setFragment(QString::fromStdString(fragment));
    if (target == from && !fragment.empty()) {
        scrollToAnchor(QString::fromStdString(fragment));
        return true;
    }
    setSource(url);
    return true;
}

QVariant ManualBrowser::loadResource(int type, const QUrl& name) {
    if (!name.isLocalFile()) return {};
    const QString path = name.toLocalFile();
    if (!InManualFolder(path.toStdString())) return {};
    if (type == QTextDocument::HtmlResource && !QFile::exists(path)) {
        return QString::fromStdString(
            ManualPageNotFoundHtml(name.fileName().toStdString()));
    }
    return QTextBrowser::loadResource(type, name);
}

ManualFormWindow::ManualFormWindow(QWidget* owner)
    : QWidget(owner, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName("Manual");
    setWindowTitle("Velmora Manual");
    setAttribute(Qt::WA_DeleteOnClose, false);

    menu_ = new QMenuBar(this);
    QMenu* file = menu_->addMenu("File");
    loadManual_ = file->addAction("Load Velmora Manual");
    file->addSeparator();
    tutorials_ = file->addMenu("Load A Tutorial");
    for (int i = 0; i < 4; ++i) {
        QAction* entry = tutorials_->addAction(QString());
        connect(entry, &QAction::triggered, this, [i] {
            RunGuardedEntry("Manual Tutorial", [i] { ManualTutorialClick(i); });
        });
    }
    hide_ = menu_->addAction("Hide Manual");
    studio_ = menu_->addAction(QString());  // a label: it does nothing
    closeEntry_ = menu_->addAction("Close");

    browser_ = new ManualBrowser(this);
    browser_->setObjectName("wbManual");
    browser_->hide();
    back_ = new QPushButton("Back", this);
    forward_ = new QPushButton("Forward", this);
    close_ = new QPushButton("Close", this);
    for (QPushButton* b : {back_, forward_, close_})
        b->resize(kManualButtonWidthPx, kManualButtonHeightPx);

    connect(loadManual_, &QAction::triggered, this,
            [] { Guarded("Manual Load Manual", ManualLoadManualClick); });
    connect(hide_, &QAction::triggered, this, [] { Guarded("Manual Hide", ManualHideClick); });
    connect(closeEntry_, &QAction::triggered, this, [this] { CloseSoon(); });
    connect(back_, &QPushButton::clicked, this, [] { Guarded("Manual Back", ManualBackClick); });
    connect(forward_, &QPushButton::clicked, this,
            [] { Guarded("Manual Forward", ManualForwardClick); });
    connect(close_, &QPushButton::clicked, this, [this] { CloseSoon(); });
}

void ManualFormWindow::CloseSoon() {
    QMetaObject::invokeMethod(
        this, [] { Guarded("Manual Close", CloseQVmanual); }, Qt::QueuedConnection);
}

// A name of 50 letters pushed itself and Close off the bar, behind the bar's extension button:
// the name gives way, letter by letter, until every entry stands on the bar.
void ManualFormWindow::ShowStudioName(const std::string& name, int width) {
    const auto fits = [&](std::size_t letters) {
        studio_->setText(PlainMenuText(CutTextToLength(name, letters)));
        return menu_->sizeHint().width() <= width;
    };
    if (fits(name.size()) || name.empty()) return;
    std::size_t most = 0;  // the longest start that fits, found by halving
    for (std::size_t lo = 1, hi = name.size() - 1; lo <= hi;) {
        const std::size_t mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            most = mid;
            lo = mid + 1;
        } else {
            hi = mid - 1;
        }
    }
    fits(most);
}

void ManualFormWindow::closeEvent(QCloseEvent* event) {
    event->ignore();  // the manual's close hides and deletes the window
    CloseSoon();
}

void ManualFormWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Escape) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    if (!event->isAutoRepeat()) SayHowToLeave(NamedCaption(ManualForm.CloseCaption));
}

void ManualFormWindow::Sync() {
    const ManualFormState& f = ManualForm;
    for (int i = 0; i < 4; ++i) {
        tutorials_->actions()[i]->setText(
            PlainMenuText(f.TutorialCaptions[static_cast<std::size_t>(i)]));
    }
    hide_->setText(PlainMenuText(f.HideCaption));
    closeEntry_->setText(PlainMenuText(f.CloseCaption));

    // The outer size less the border and title bar is the client; the menu bar sits in it.
    const int innerWidth = ManualInnerWidth(f.Width);
    const int innerHeight = ManualInnerHeight(f.Height);
    ShowStudioName(f.StudioName, innerWidth);
    menu_->setGeometry(0, 0, innerWidth, kManualMenuPx);
    browser_->setGeometry(0, kManualMenuPx, f.BrowserWidth, f.BrowserHeight);
    browser_->setVisible(f.BrowserVisible && innerHeight > 0);
    const int buttonTop = kManualMenuPx + f.ButtonTop;
    back_->move(f.BackLeft, buttonTop);
    forward_->move(f.ForwardLeft, buttonTop);
    close_->move(f.CloseLeft, buttonTop);
    for (QPushButton* b : {back_, forward_, close_}) b->setVisible(innerHeight > 0);
    setFixedSize(innerWidth, kManualMenuPx + innerHeight);
    move(f.Left / kTwipsPerPixel, f.Top / kTwipsPerPixel);
    if (f.Visible && !isVisible()) {
        // The manual takes the keys as it opens: a window manager may leave them with the main
        // window, where Alt+F4 meant for the manual would close the game.
        show();
        raise();
        activateWindow();
    } else if (!f.Visible && isVisible()) {
        hide();
    }
}

void InstallManualFormWindow(QWidget* owner) {
    gOwner = owner;
    ManualView.Sync = [] {
        if (!ManualForm.Loaded) return;
        if (!gWindow) gWindow = new ManualFormWindow(gOwner.data());
        gWindow->Sync();
    };
    ManualView.Navigate = [](const std::string& path) {
        if (!gWindow) gWindow = new ManualFormWindow(gOwner.data());
        gWindow->browser()->setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
    };
    ManualView.Back = [] {
        if (gWindow) gWindow->browser()->backward();
    };
    ManualView.Forward = [] {
        if (gWindow) gWindow->browser()->forward();
    };
    ManualView.Unload = [] { delete gWindow.data(); };
    ManualView.MainWindowTwips = []() -> std::array<int, 4> {
        if (!gOwner) return {0, 0, 0, 0};
        // The main window's client, where its bars and panel lie.
        const QRect client = gOwner->geometry();
        return {client.left() * kTwipsPerPixel, client.top() * kTwipsPerPixel,
                client.width() * kTwipsPerPixel, client.height() * kTwipsPerPixel};
    };
}

ManualFormWindow* ManualWindowNow() {
    return gWindow.data();
}

QImage RenderManualForm() {
    if (!gWindow) return {};
    return gWindow->grab().toImage();
}

}  // namespace velmora
