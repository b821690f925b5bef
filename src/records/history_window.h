// The all-time history window gForm on screen: the title, the game list with its player
// panel, the game information and sequel lines, the genre box, the sort buttons, the column
// header and the movie list, over the plain history of game_history.h (Qt).
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "gfx/row_list_widget.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QImage;
class QLabel;
class QPushButton;
class QWidget;

namespace velmora {

class GameHistory;
class PictureBoxWidget;

class HistoryForm : public QDialog {
  public:
    explicit HistoryForm(QWidget* owner = nullptr);
    ~HistoryForm() override;

    // The window's load: the history reads its files and the controls show it.
    void LoadForm();
    // The window's unload (also when it is closed).
    void UnloadForm();
    // Shows the history's state in the controls.
    void Sync();
    // What the window shows, drawn offscreen.
    QImage Render();
    GameHistory& model() { return *model_; }

  protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

  private:
    template <typename F>
    void Handle(const char* title, F handler);

    std::unique_ptr<GameHistory> model_;
    PictureBoxWidget* face_ = nullptr;
    QLabel* topLabel_ = nullptr;
    QLabel* topLabelShadow_ = nullptr;
    QPushButton* xClose_ = nullptr;
    QWidget* pBack_ = nullptr;
    RowListWidget* pCodeList_ = nullptr;
    QWidget* pBox_ = nullptr;
    QLabel* humanLabel_ = nullptr;
    std::array<QCheckBox*, 10> gPCheck_{};
    QLabel* gameInfoLabel_ = nullptr;
    QLabel* sqLabel_ = nullptr;
    QComboBox* genreCombo_ = nullptr;
    QWidget* picture1_ = nullptr;
    QButtonGroup* sortButtons_ = nullptr;
    QLabel* hdLabel_ = nullptr;
    RowListWidget* list1_ = nullptr;
    bool syncing_ = false;
    bool loaded_ = false;
};

// Installs the window as the main menu's history window, owned by `owner`.
void InstallHistoryWindow(QWidget* owner);

}  // namespace velmora
