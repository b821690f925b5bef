// The talent picture picker window (Qt).
#include "images/talent_picture_picker_window.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include "core/error_trace.h"
#include "core/registers.h"
#include "images/talent_picture_picker.h"
#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

constexpr int kPreviewWidth = 125;  // a portrait's frame on the screens
constexpr int kPreviewHeight = 150;

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Shows the picker modally: a click on a picture previews it; "Use This Picture" (or a double
// click) hands it back, "Cancel" and closing the window hand back nothing.
void ShowTalentPicturePickerModal(QWidget* owner) {
    const std::vector<std::string> names = TalentPictureFiles();
    QDialog dialog(owner);
    dialog.setWindowTitle("Talent Picture");
    auto* layout = new QVBoxLayout(&dialog);
    auto* row = new QHBoxLayout;
    auto* files = new QListWidget(&dialog);
    for (const std::string& name : names) files->addItem(ToQt(name));
    auto* preview = new QLabel(&dialog);
    preview->setFixedSize(kPreviewWidth, kPreviewHeight);
    preview->setStyleSheet("background: black;");
    row->addWidget(files);
    row->addWidget(preview);
    auto* buttons = new QHBoxLayout;
    auto* use = new QPushButton("Use This Picture", &dialog);
    auto* cancel = new QPushButton("Cancel", &dialog);
    buttons->addWidget(use);
    buttons->addWidget(cancel);
    layout->addWidget(new QLabel("Choose a picture of the talent.", &dialog));
    layout->addLayout(row);
    layout->addLayout(buttons);
    dialog.resize(460, 320);

    auto chosen = [=]() -> std::string {
        const int r = files->currentRow();
        if (r < 0 || r >= static_cast<int>(names.size())) return {};
        return names[static_cast<std::size_t>(r)];
    };
    QObject::connect(files, &QListWidget::currentRowChanged, [=](int) {
        const std::string name = chosen();
        QImage picture;
        if (!name.empty() && IsSafeName(name) &&
            picture.load(QString::fromStdString(
                ResolvePath(SafeJoin(DataPath + kTalentPicRoot, name)).string())))
            preview->setPixmap(QPixmap::fromImage(picture).scaled(
                preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
        else
            preview->clear();
    });
    auto take = [&dialog, chosen] {
        RunGuardedEntry("Talent Picture Use", [&] {
            const std::string name = chosen();
            if (!name.empty() && UseTalentPicture(name)) dialog.accept();
        });
    };
    QObject::connect(use, &QPushButton::clicked, &dialog, take);
    QObject::connect(files, &QListWidget::itemActivated, &dialog, take);
    QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    if (dialog.exec() != QDialog::Accepted) WorkText.clear();
}

}  // namespace

void InstallTalentPicturePickerWindow(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    ShowNewImage = [parent] { ShowTalentPicturePickerModal(parent.data()); };
}

}  // namespace velmora
