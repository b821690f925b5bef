// The picture-folder chooser window (Qt).
#include "images/picture_folder_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error_trace.h"
#include "images/picture_folder_chooser.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

constexpr const char* kUpEntry = "..";

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Shows the chooser modally. A double click (or Enter) on a folder opens it, ".." goes up;
// "Use This Folder" hands back the folder shown, "Exit" and closing the window hand back
// \PicAgent.
void ShowPictureFolderModal(QWidget* owner) {
    LoadDirForm();
    QDialog dialog(owner);
    dialog.setWindowTitle("Agent Pictures Folder");
    auto* layout = new QVBoxLayout(&dialog);
    auto* where = new QLabel(&dialog);
    auto* hint = new QLabel("Double-click a folder to open it, \"..\" to go up.", &dialog);
    auto* lists = new QHBoxLayout;
    auto* folders = new QListWidget(&dialog);
    auto* pictures = new QListWidget(&dialog);
    pictures->setSelectionMode(QAbstractItemView::NoSelection);
    lists->addWidget(folders);
    lists->addWidget(pictures);
    auto* buttons = new QHBoxLayout;
    auto* use = new QPushButton("Use This Folder", &dialog);
    auto* leave = new QPushButton("Exit", &dialog);
    buttons->addWidget(use);
    buttons->addWidget(leave);
    layout->addWidget(where);
    layout->addWidget(hint);
    layout->addLayout(lists);
    layout->addLayout(buttons);
    dialog.resize(560, 420);

    auto refresh = [=] {
        where->setText(ToQt(std::string(kAgentPicRoot) + DirForm.Folder));
        folders->clear();
        if (!DirForm.Folder.empty()) folders->addItem(kUpEntry);
        for (const std::string& name : DirForm.SubFolders) folders->addItem(ToQt(name));
        pictures->clear();
        for (const std::string& name : DirForm.Pictures) pictures->addItem(ToQt(name));
    };
    refresh();

    QObject::connect(folders, &QListWidget::itemActivated, [=](QListWidgetItem* item) {
        RunGuardedEntry("Picture Folder", [&] {
            const int row = folders->row(item);
            const int first = DirForm.Folder.empty() ? 0 : 1;
            if (row < first) {
                DirFormUp();
            } else if (row - first < static_cast<int>(DirForm.SubFolders.size())) {
                // A copy: a refused folder reloads the list the name came from.
                const std::string name = DirForm.SubFolders[static_cast<std::size_t>(row - first)];
                DirFormOpenSubFolder(name);
            }
            refresh();
        });
    });
    QObject::connect(use, &QPushButton::clicked, &dialog, [&dialog] {
        RunGuardedEntry("Picture Folder Use", [&] {
            DirFormUse();
            dialog.accept();
        });
    });
    QObject::connect(leave, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) DirFormExit();
}

}  // namespace

void InstallPictureFolderWindow(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    ShowDirForm = [parent] { ShowPictureFolderModal(parent.data()); };
}

void RemovePictureFolderWindow() {
    ResetPictureFolderChooser();
}

}  // namespace velmora
