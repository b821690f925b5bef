// The main window Form1: a frameless window laid out in pixels, showing the main window's
// picture boxes and labels and passing the mouse and the timers to the game (Qt).
#pragma once

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>

#include "gfx/main_window_values.h"

class QKeyEvent;
class QLabel;
class QLineEdit;
class QScrollBar;
class QTimer;
class QWindow;

namespace velmora {

class PictureBoxWidget;
class SourceListWidget;
class TalentListWidget;
class ChangeListWidget;
class ListBoxWidget;
class WriterChooserWidget;
class SpeechControls;
struct WindowLabel;

class Form1 : public QWidget {
  public:
    // Builds the widgets over the main window's boxes, hands the boxes to the graphics host,
    // starts the window side of the screen engine and the wait timer, and sizes the window to
    // ScrWidth x ScrHeight.
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Shows the labels as their state says now (the window also does it on its own timer).
    void SyncLabels();
    // Shows the amount labels of mb(0), mb(1) and mb(4) as their state says now (at once while
    // an amount is held, so each step is seen as it is taken).
    void SyncAmountLabels();
    // What the window shows, drawn offscreen.
    QImage Render();

    // What a press and a release on a label do; the routers install the menu-bar and tab
    // actions. A press that continues a burst of clicks on a menu-bar entry (the second click
    // of a double click, a third) is no press (PressContinuesMenuBarBurst).
    std::function<void(int entry)> MenuBarLabelPressed;
    std::function<void(int entry)> MenuBarLabelClicked;
    std::function<void(int tab)> SubMenuLabelClicked;

  protected:
    void closeEvent(QCloseEvent* event) override;
    // Key preview (key commands on release, each release taken once), the bursts of clicks on
    // the menu bar, the window drag by GameBack and StudioBack.
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QLabel* MakeLabel(QWidget* parent, int kind, int index);
    void ShowLabel(QLabel* widget, const WindowLabel& label);
    void LabelReleased(int kind, int index);
    void LabelPressed(int kind, int index);
    // The menu-bar entry whose label lies at a point of the window; -1 none.
    int MenuEntryAt(QPoint at) const;
    // Notes the player's press at a point of the window at `stamp` (the window system's time
    // in ms); true when it continues a burst of clicks on the menu-bar entry there.
    bool NotePress(QPoint at, std::uint64_t stamp);
    void InstallWindowInput();
    // A fresh key press the window system hands to `window`, handed on to it here so that what
    // became of it is known: one that a control takes (not a modifier alone) shows that the
    // person has seen his turn. Always true: the press goes no further.
    bool HandKeyOn(QWindow* window, QKeyEvent* key);
    void ForceTextChanged(int index, const std::string& text);
    void SyncInputBoxes();
    void SyncProjectListScrollBar();

    PictureBoxWidget* face_ = nullptr;
    PictureBoxWidget* gameBack_ = nullptr;
    std::array<PictureBoxWidget*, 6> mb_{};
    PictureBoxWidget* menuBar_ = nullptr;
    PictureBoxWidget* projList_ = nullptr;
    QScrollBar* projScroll_ = nullptr;  // plVS, inside the project list
    PictureBoxWidget* subMenu_ = nullptr;
    PictureBoxWidget* studioBack_ = nullptr;
    QWidget* popBack_ = nullptr;
    std::array<QLabel*, 26> menuLabels_{};
    std::array<QLabel*, 16> tabLabels_{};
    std::array<QLabel*, 4> sourceLabels_{};
    std::array<QLabel*, 4> windowLabels_{};   // date, money, the two window buttons
    std::array<QLineEdit*, 2> forceBoxes_{};  // forceText[0] width, forceText[1] height
    QLabel* speechLabel_ = nullptr;           // aSpeechCaption[0], also the reset link
    QLabel* titleBar_ = nullptr;              // mbTitleBar on mb(2)
    std::array<QLabel*, 6> amtLabels_{};        // AmtLabel(0), (1) and (4) on their panels
    SpeechControls* speechControls_ = nullptr;  // the ceremony's speech box and its two labels
    SourceListWidget* srcList_ = nullptr;     // SrcList
    TalentListWidget* talList_ = nullptr;     // TalList
    ChangeListWidget* changeList_ = nullptr;  // qvChangeList
    std::array<ListBoxWidget*, 2> nameLists_{};  // PopList, PopSort on the customisation screen
    WriterChooserWidget* writerChooser_ = nullptr;  // the writer page's chooser on mb(2)

    const QEvent* keyHandedOn_ = nullptr;  // the key press HandKeyOn is handing on
    bool keyReachedControl_ = false;       // and whether it reached a control
    // The key release the main window's commands last acted on, and the control it reached: a
    // release no control takes goes on up to that control's window, and must not act there again.
    // While a command acts (a message it shows waits for the player) the keys that answer it
    // leave the mark alone.
    const QEvent* releaseActedOn_ = nullptr;
    QPointer<QWidget> releaseActedAt_;
    int releaseActing_ = 0;

    bool closingByProgram_ = false;  // the program, not the player, is closing the window
    bool syncingBoxes_ = false;
    bool syncingScroll_ = false;
    QTimer* anyTimer_ = nullptr;
    QTimer* labelTimer_ = nullptr;
};

// The one main window while it exists (null otherwise).
Form1* MainForm();

}  // namespace velmora
