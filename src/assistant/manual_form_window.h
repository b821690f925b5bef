// The manual window on screen (Qt): a tool window owned by the main window with a browser
// confined to the Manual folder, Back, Forward and Close, and its menu.
#pragma once

#include <QTextBrowser>
#include <QWidget>

#include <string>

class QAction;
class QCloseEvent;
class QMenu;
class QMenuBar;
class QPushButton;

namespace velmora {

// The browser of the manual pages: pages, anchors and pictures load only from files inside
// the Manual folder; a missing page shows our short "page not found" text; any other link
// (a web or mail address, a path outside the folder) opens and loads nothing.
class ManualBrowser : public QTextBrowser {
  public:
    explicit ManualBrowser(QWidget* parent = nullptr);
    // Follows a clicked link under the rule above (as written in the page, or resolved against
    // the page shown, as the browser hands a click over); false when it was refused.
    bool FollowLink(const QUrl& link);
    QVariant loadResource(int type, const QUrl& name) override;
    int refusedLinks = 0;
};

// The `Manual` window.
class ManualFormWindow : public QWidget {
  public:
    explicit ManualFormWindow(QWidget* owner);
    // Shows ManualForm: size, place, captions, controls, visibility.
    void Sync();
    ManualBrowser* browser() { return browser_; }
    QMenuBar* menu() { return menu_; }
    QAction* hideEntry() { return hide_; }
    QAction* studioEntry() { return studio_; }
    QMenu* tutorialMenu() { return tutorials_; }
    QPushButton* backButton() { return back_; }
    QPushButton* forwardButton() { return forward_; }
    QPushButton* closeButton() { return close_; }
    QAction* closeEntry() { return closeEntry_; }

  protected:
    // The window system's close (the title bar, a key of the desktop) closes the manual as its
    // own Close does.
    void closeEvent(QCloseEvent* event) override;
    // Escape, which the browser leaves, says how the window is left: by its Close.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    // Runs the manual's close (which deletes this window) once the event that asked for it, a
    // click on the button or the menu bar or the close request, is done with the window.
    void CloseSoon();
    // Shows the studio's name on the menu bar, ending with the cut mark where the bar of
    // `width` pixels cannot hold it whole beside the other entries.
    void ShowStudioName(const std::string& name, int width);

    ManualBrowser* browser_ = nullptr;
    QMenuBar* menu_ = nullptr;
    QMenu* tutorials_ = nullptr;
    QAction* loadManual_ = nullptr;
    QAction* hide_ = nullptr;
    QAction* studio_ = nullptr;
    QAction* closeEntry_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* forward_ = nullptr;
    QPushButton* close_ = nullptr;
};

// Makes the manual's rules show and drive the window over `owner` (the main window).
void InstallManualFormWindow(QWidget* owner);
// The window now loaded, or nullptr.
ManualFormWindow* ManualWindowNow();
// What the window shows now, drawn offscreen (an empty image without the window).
QImage RenderManualForm();

}  // namespace velmora
