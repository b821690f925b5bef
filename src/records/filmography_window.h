// The filmography window filmForm on screen: its frames, option buttons, category box, lists
// and the drawn page, over the plain browser of filmography.h (Qt).
#pragma once

#include <QDialog>

#include <array>
#include <memory>

#include "gfx/row_list_widget.h"

class QButtonGroup;
class QComboBox;
class QGroupBox;
class QImage;
class QLabel;

namespace velmora {

class Filmography;
class PictureBoxWidget;

class FilmForm : public QDialog {
  public:
    explicit FilmForm(QWidget* owner = nullptr);
    ~FilmForm() override;

    // The window's load: the browser loads its films and the controls show it.
    void LoadForm();
    // The window's unload (also when it is closed).
    void UnloadForm();
    // Shows the browser's state in the controls.
    void Sync();
    // What the window shows, drawn offscreen.
    QImage Render();
    Filmography& model() { return *model_; }

  protected:
    void done(int result) override;

  private:
    // Runs a handler of the browser as a guarded procedure, then shows the result.
    template <typename F>
    void Handle(const char* title, F handler);

    std::unique_ptr<Filmography> model_;
    PictureBoxWidget* face_ = nullptr;
    PictureBoxWidget* filmPic_ = nullptr;
    QGroupBox* includeFrame_ = nullptr;
    QGroupBox* studioFrame_ = nullptr;
    QButtonGroup* includeButtons_ = nullptr;
    QButtonGroup* studioButtons_ = nullptr;
    QComboBox* catCombo_ = nullptr;
    RowListWidget* topList_ = nullptr;
    QLabel* workLabel_ = nullptr;
    QComboBox* workCombo_ = nullptr;
    RowListWidget* botList_ = nullptr;
    bool syncing_ = false;
    bool loaded_ = false;
};

// Installs the window as ShowFilmForm, owned by `owner`.
void InstallFilmographyWindow(QWidget* owner);

}  // namespace velmora
