// The folder list and file list of the picture pickers and the database chooser on screen
// (Qt), and their skin background.
#pragma once

#include <QListWidget>
#include <QPixmap>

#include <functional>
#include <string>

#include "images/image_form.h"

namespace velmora {

// The folder list: the folders from the data folder down to the folder shown (the way back
// up), then the folder's sub-folders, indented. Double-click or Enter on a row opens it, which
// hands its game path to `change`.
class FolderListWidget : public QListWidget {
  public:
    FolderListWidget(QWidget* parent, std::function<void(const std::string& path)> change);
    void Show(const ImgFolderList& dir);

  private:
    std::function<void(const std::string&)> change_;
    std::string shown_;
};

// The file list: the names of `files`, the selection as it holds; a click hands the row to
// `click`.
class FileListWidget : public QListWidget {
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
// The skin background of a picker (a game path): loaded at its own size, or a null pixmap
// when it is missing (the window then shows black).
QPixmap LoadSkinPicture(const std::string& path);
// Paints the window's background: the skin picture from the top-left corner over black.
void PaintSkin(QWidget* window, const QPixmap& skin);

}  // namespace velmora
