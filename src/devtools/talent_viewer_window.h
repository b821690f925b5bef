// The talent inspector window talDebug (Qt): kind and sort buttons, the filters with the star
// panel and the age controls, the talent list with its column header, the record listing and
// the Biography, Check Working, Help and Close buttons, over TalentInspector.
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "devtools/talent_viewer.h"
#include "gfx/row_list_widget.h"

class QAbstractButton;
class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QScrollBar;

namespace velmora {

class PictureBox;
class PictureBoxWidget;

class talDebug : public QDialog {
  public:
    // Builds and loads the window, owned by owner: all talent of the first kind in the
    // middle-name layout, no limits, the star panel drawn.
    explicit talDebug(QWidget* owner);
    ~talDebug() override;

    // The window's handlers, one per control and event.
    void DbTypeClick(int kind);
    void SortByClick(int sortBy);
    void TActiveClick(bool ticked);
    void LimitOptClick(int option);
    // The three age scroll bars: 0 start age, 1 plus, 2 minus.
    void AgeScrollChange(int which, int value);
    void Command4Click();
    void LimitBackMouseUp(double x, double y);
    void List1Click(int row);
    void List2Click(int row);
    void Command1Click();
    void Command2Click();
    void Command3Click();
    void Command5Click();
    void TalHideClick();

    const TalentInspector& State() const { return state_; }
    const PictureBox& LimitBack() const { return *limitBack_; }
    RowListWidget* List1() const { return list1_; }
    RowListWidget* List2() const { return list2_; }
    QPushButton* Command2() const { return command2_; }
    QScrollBar* AgeScroll(int which) const { return ageScroll_[static_cast<size_t>(which)]; }
    QLabel* AgeLabel(int which) const { return ageLabel_[static_cast<size_t>(which)]; }
    QAction* TalHide() const { return talHide_; }
    // The column header drawn over the talent list.
    const QString& Header() const { return header_; }

  private:
    void DrawStarPanel();
    void PrintDebugStars();
    void ShowList();
    void ShowListing();

    TalentInspector state_;
    std::unique_ptr<PictureBox> limitBack_;
    QWidget* face_ = nullptr;  // the window's inside below the menu bar
    QMenuBar* menu_ = nullptr;
    QAction* talHide_ = nullptr;
    PictureBoxWidget* limitBackWidget_ = nullptr;
    std::array<QScrollBar*, 3> ageScroll_{};
    std::array<QLabel*, 3> ageLabel_{};
    QCheckBox* tActive_ = nullptr;
    RowListWidget* list1_ = nullptr;
    RowListWidget* list2_ = nullptr;
    QPushButton* command2_ = nullptr;
    QString header_;
    bool filling_ = false;  // a list is being refilled: its row changes are no clicks
};

// The open talent inspector, or null.
talDebug* TalDebugInstance();

}  // namespace velmora
