// The chooser window FileForm (Qt).
#include "setup/file_form_window.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error_trace.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "platform/files.h"
#include "platform/text_codec.h"
#include "ui/file_chooser.h"

namespace velmora {

namespace {

QString ToQt(const std::string& cp1252) {
    return QString::fromStdString(Cp1252ToUtf8(cp1252));
}

// Shows the form modally. A clicked file goes to WorkText; "Use This File" keeps it, "Close"
// (and closing the window) empties it.
void ShowFileFormModal(QWidget* owner) {
    QDialog dialog(owner);
    dialog.setWindowTitle(ToQt(FileForm.Caption));
    auto* layout = new QVBoxLayout(&dialog);
    auto* label = new QLabel(ToQt(FileForm.Label), &dialog);
    label->setWordWrap(true);
    const std::vector<std::string> names = ListFiles(FileForm.Path, FileForm.Pattern);
    auto* list = new QListWidget(&dialog);
    for (const std::string& name : names) list->addItem(ToQt(name));
    auto* use = new QPushButton("Use This File", &dialog);
    auto* close = new QPushButton("Close", &dialog);
    use->hide();
    close->setVisible(FileForm.CloseVisible);
    layout->addWidget(label);
    layout->addWidget(list);
    layout->addWidget(use);
    layout->addWidget(close);
    dialog.resize(420, 480);

    QObject::connect(list, &QListWidget::currentRowChanged, [&, use](int row) {
        RunGuardedEntry("File Form List", [&] {
            if (row < 0 || row >= static_cast<int>(names.size())) return;
            WorkText = names[static_cast<std::size_t>(row)];
            use->show();
        });
    });
    QObject::connect(use, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::reject);
    WorkText.clear();
    if (dialog.exec() != QDialog::Accepted) WorkText.clear();
}

}  // namespace

void InstallFileFormWindow(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    Hooks.ShowFileForm = [parent] { ShowFileFormModal(parent.data()); };
}

}  // namespace velmora
