// The image manager's picking window (Qt).
#include "images/image_manager_window.h"

#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/text_utils.h"
#include "core/game_records.h"
#include "images/image_manager.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "ui/main_menu_flags.h"

namespace velmora {

std::function<void(ImagePickWindow& window)> ShowImagePickModal;

namespace {

QPointer<QWidget> gOwner;
constexpr int kLogoCategory = 6;

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

}  // namespace

ImagePickWindow::ImagePickWindow(QWidget* owner) : QDialog(owner) {
    setWindowTitle(ToQt(ImageTitle));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    Files = new QListWidget(this);
    for (const std::string& name : ImagePickFiles()) Files->addItem(ToQt(name));
    layout->addWidget(Files);
    Preview = new QLabel(this);
    Preview->setFixedSize(std::max(ImageFrameWidth, 1), std::max(ImageFrameHeight, 1));
    Preview->setStyleSheet("background: black;");
    layout->addWidget(Preview);
    if (ImageCategory == kLogoCategory) {
        LogoText = new QLineEdit(this);
        if (OptPlayer >= 1 && OptPlayer <= 10)
            LogoText->setText(ToQt(Players[OptPlayer].StudioName.trimmed()));
        layout->addWidget(LogoText);
        NoStudioName = new QCheckBox("Do Not Print Studio Name", this);
        layout->addWidget(NoStudioName);
    }
    auto* close = new QPushButton("Close", this);
    layout->addWidget(close);
    connect(Files, &QListWidget::currentRowChanged, this, [this](int row) { ChooseRow(row); });
    connect(close, &QPushButton::clicked, this, [this] { accept(); });
}

void ImagePickWindow::ChooseRow(int row) {
    const std::vector<std::string> names = ImagePickFiles();
    if (row < 0 || row >= static_cast<int>(names.size())) return;
    const std::string& name = names[static_cast<std::size_t>(row)];
    if (!IsSafeName(name)) return;
    ImageFile = name;
    QImage picture;
    if (picture.load(QString::fromStdString(ResolvePath(SafeJoin(ImageFolder, name)).string())))
        Preview->setPixmap(QPixmap::fromImage(picture).scaled(
            Preview->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        Preview->clear();
}

void ImagePickWindow::done(int result) {
    LogoPrintName = (NoStudioName && NoStudioName->isChecked()) ? 0 : -1;
    QDialog::done(result);
}

void RunImagePickWindow() {
    ImagePickWindow window(gOwner.data());
    if (ShowImagePickModal)
        ShowImagePickModal(window);
    else
        window.exec();
    LogoPrintName = (window.NoStudioName && window.NoStudioName->isChecked()) ? 0 : -1;
}

void InstallImagePickOwner(QWidget* owner) {
    gOwner = owner;
}

}  // namespace velmora
