// The pickers' folder and file lists (Qt).
#include "images/picture_lists_window.h"

#include <QCloseEvent>
#include <QPainter>

#include "core/error_trace.h"
#include "gfx/picture_box_widget.h"
#include "gfx/skin_background_window.h"
#include "gfx/window_close.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

// Shows the pickers' lists and the dialog that holds them. User actions go out through callbacks,
// a game path from the folder list and a row number from the file list, while the Show() methods
// bring picker state back in and rebuild rows only when their content has changed. SkinDialog
// closes that loop: After() follows a handled event and either accepts the dialog or calls Sync().
QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

}  // namespace

FolderListWidget::FolderListWidget(QWidget* parent,
                                   std::function<void(const std::string& path)> change)
    : RowListWidget(parent), change_(std::move(change)) {
    OnOpen([this](int row) {
        // The path is copied out of the item first, because the callback can lead back to Show(),
        // whose clear() deletes the item.
        const std::string path = item(row)->data(Qt::UserRole).toString().toStdString();
        RunGuardedEntry("Folder List Change", [&] { change_(path); });
    });
}

void FolderListWidget::Show(const ImgFolderList& dir) {
    setGeometry(dir.Place.left, dir.Place.top, dir.Place.width, dir.Place.height);
    const std::string key = dir.Path + "|" + std::to_string(dir.SubFolders.size());
    // Leaving an unchanged list alone keeps its highlighted row and scroll position when Sync()
    // was called for something else.
    if (key == shown_) return;
    shown_ = key;
    clear();
    // The way down from the data folder: the data folder's own name, then each folder.
    std::vector<std::pair<std::string, std::string>> chain;  // caption, game path
    const std::size_t cut = DataPath.find_last_of("/\\");
    chain.emplace_back(cut == std::string::npos ? DataPath : DataPath.substr(cut + 1), DataPath);
    if (dir.Path.size() > DataPath.size() && dir.Path.compare(0, DataPath.size(), DataPath) == 0) {
        std::string path = DataPath;
        // Skips the data folder and its backslash. With DataPath "D:\Data" and the path
        // "D:\Data\PicAgent\Old", start is 8 and the loop adds "D:\Data\PicAgent" and then
        // "D:\Data\PicAgent\Old".
        std::size_t start = DataPath.size() + 1;
        while (start <= dir.Path.size()) {
            const std::size_t end = dir.Path.find('\\', start);
            const std::string part =
                dir.Path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            // A doubled or trailing backslash gives an empty part, which gets no row.
            if (!part.empty()) {
                path += "\\" + part;
                chain.emplace_back(part, path);
            }
            if (end == std::string::npos) break;
            start = end + 1;
        }
    }
    int depth = 0;
    for (const auto& [caption, path] : chain) {
        // Passing the list as parent appends the item and gives the list ownership. Each level
        // indents by two blanks: 0 for the data folder, 2 for the next, and the sub-folders below
        // all share the final depth.
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + ToQt(caption), this);
        item->setData(Qt::UserRole, QString::fromStdString(path));
        ++depth;
    }
    // Must come before the sub-folders are added: only now is the last row the folder shown.
    setCurrentRow(count() - 1);
    for (const std::string& name : dir.SubFolders) {
        auto* item = new QListWidgetItem(QString(depth * 2, ' ') + ToQt(name), this);
        item->setData(Qt::UserRole, QString::fromStdString(dir.Path + "\\" + name));
    }
}

FileListWidget::FileListWidget(QWidget* parent, std::function<void(int row)> click)
    : RowListWidget(parent), click_(std::move(click)) {
    OnChoose([this](int row) { RunGuardedEntry("File List Click", [&] { click_(row); }); });
}

void FileListWidget::Show(const PictureFileList& files) {
    setGeometry(files.Place.left, files.Place.top, files.Place.width, files.Place.height);
    // The path is compared as well, since two folders can hold the same file names.
    if (files.Files != shown_ || files.Path != shownPath_) {
        shown_ = files.Files;
        shownPath_ = files.Path;
        clear();
        for (const std::string& name : files.Files) addItem(ToQt(name));
    }
    if (files.ListIndex < 0)
        clearSelection();
    else if (currentRow() != files.ListIndex)
        setCurrentRow(files.ListIndex);
}

void StyleList(QListWidget* list, const FontSpec& font, Colour text, Colour back) {
    list->setFont(MakeFont(font));
    QPalette pal = list->palette();
    pal.setColor(QPalette::Base, QtColour(back));
    pal.setColor(QPalette::Text, QtColour(text));
    list->setPalette(pal);
    list->setFrameShape(QFrame::Box);
}

SkinDialog::SkinDialog(QWidget* owner, const std::string& skinPicture, const bool& loaded,
                       bool border)
    : QDialog(owner), loaded_(loaded), border_(border) {
    setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    skin_.load(QString::fromStdString(ResolvePath(skinPicture).string()));
}

void SkinDialog::paintEvent(QPaintEvent*) {
    QPainter p(this);
    PaintSkinBackground(p, rect(), skin_);
    if (!border_) return;
    p.setPen(QColor(128, 128, 128));
    // A one-pixel outline reaches one pixel past the rectangle's width and height, so both shrink
    // by 1; a window 825 wide gets its right edge in column 824.
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SkinDialog::closeEvent(QCloseEvent* e) {
    if (loaded_) RefuseCloseSayingHow(e, WaysOut());
}

void SkinDialog::reject() {
    // QDialog::reject() is not called, so Escape leaves the dialog open.
    if (loaded_) SayHowToLeave(WaysOut());
}

void SkinDialog::After() {
    // Tested before Sync(), because unloading may have reset the whole state the widgets would be
    // drawn from.
    if (!loaded_)
        accept();
    else
        Sync();
}

}  // namespace velmora
