// The project record inspector window DebugForm (Qt): studio buttons, the slot list, the record
// listing, the Storyline and Exit buttons and the Hide/Show entry, over ProjectInspector.
#pragma once

#include <QWidget>

#include <array>
#include <memory>

#include "devtools/project_viewer.h"
#include "gfx/row_list_widget.h"

class QAbstractButton;
class QAction;
class QLabel;
class QMenuBar;
class QPushButton;

namespace velmora {

class PictureBox;
class PictureBoxWidget;

class DebugForm : public QWidget {
  public:
    // Builds and loads the window: topmost, caption, skin picture, studio captions.
    DebugForm();
    ~DebugForm() override;

    // The window's handlers, one per control and event.
    void PlayerNumClick(int studio);
    void List1Click(int row);
    void Command1Click();
    void Command2Click();
    void DHideClick();

    const ProjectInspector& State() const { return state_; }
    QAbstractButton* PlayerNum(int studio) const { return playerNum_[static_cast<size_t>(studio)]; }
    RowListWidget* List1() const { return list1_; }
    RowListWidget* List2() const { return list2_; }
    QLabel* InfoLabel(int k) const { return infoLabel_[static_cast<size_t>(k)]; }
    QPushButton* Command2() const { return command2_; }
    QAction* DHide() const { return dHide_; }

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    void ShowState();

    ProjectInspector state_;
    std::unique_ptr<PictureBox> back_;
    std::unique_ptr<PictureBox> picture1_;
    QWidget* face_ = nullptr;  // the window's inside below the menu bar
    QMenuBar* menu_ = nullptr;
    QAction* dHide_ = nullptr;
    std::array<QAbstractButton*, 11> playerNum_{};
    RowListWidget* list1_ = nullptr;
    RowListWidget* list2_ = nullptr;
    std::array<QLabel*, 3> infoLabel_{};
    QPushButton* command1_ = nullptr;
    QPushButton* command2_ = nullptr;
    bool filling_ = false;  // the slot list is being refilled: its row changes are no clicks
};

// The open project record inspector, or null.
DebugForm* DebugFormInstance();

}  // namespace velmora
