// The folder list and file list of the picture pickers and the database chooser on screen
// (Qt), and the dialog on a skin picture that holds them.
#pragma once

#include <QDialog>
#include <QListWidget>
#include <QPixmap>

#include <functional>
#include <string>

#include "gfx/row_list_widget.h"
#include "images/image_form.h"

namespace velmora {

// The folder list: the folders from the data folder down to the folder shown (the way back
// up), then the folder's sub-folders, indented. Double-click or Enter on a row opens it, which
// hands its game path to `change`.
class FolderListWidget : public RowListWidget {
  public:
    FolderListWidget(QWidget* parent, std::function<void(const std::string& path)> change);
    void Show(const ImgFolderList& dir);

  private:
    std::function<void(const std::string&)> change_;
    std::string shown_;
};

// The file list: the names of `files`, the selection as it holds; a row the player highlights
// (a click or the keys) is handed to `click`.
class FileListWidget : public RowListWidget {
  public:
    FileListWidget(QWidget* parent, std::function<void(int row)> click);
    void Show(const PictureFileList& files);

  private:
    std::function<void(int)> click_;
    std::vector<std::string> shown_;
    std::string shownPath_;
};

// Gives a list the font and colours of the game (text on a back colour).
void StyleList(QListWidget* list, const FontSpec& font, Colour text, Colour back);

// A picker's dialog (the picture pickers and the database chooser): frameless, its skin
// picture (a game path) from the top-left corner over black (black alone when the picture is
// missing), with `border` the fixed single grey border. It shows the picker whose Loaded flag
// is `loaded`, closes through the picker's own labels only (a close by the window system is
// refused with the labels named), and closes once the picker's rules have unloaded it.
class SkinDialog : public QDialog {
  public:
    SkinDialog(QWidget* owner, const std::string& skinPicture, const bool& loaded, bool border);
    // Brings the widgets up to the picker's state.
    virtual void Sync() = 0;
    // The picker's own ways out, as the player is told them (EitherCaption of its labels).
    virtual std::string WaysOut() const = 0;

  protected:
    void paintEvent(QPaintEvent*) override;
    // Escape, as a close by the window system, names the picker's own ways out.
    void reject() override;
    void closeEvent(QCloseEvent* e) override;
    // After an event handed to the picker's rules: closes the dialog when they have unloaded
    // the picker, otherwise shows its new state.
    void After();

  private:
    QPixmap skin_;
    const bool& loaded_;
    bool border_;
};

}  // namespace velmora
