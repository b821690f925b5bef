// The database chooser window (Qt).
#include "editors/database_chooser_window.h"

#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/error_trace.h"
#include "editors/database_chooser.h"
#include "platform/text_codec.h"

namespace velmora {

namespace {

void ShowChooserModal(QWidget* owner) {
    const std::vector<std::string> names = ChooserTalentDatabases();
    QDialog dialog(owner);
    dialog.setWindowTitle("Talent Databases");
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel("Click a talent database, then Close.", &dialog));
    auto* list = new QListWidget(&dialog);
    for (const std::string& name : names) list->addItem(QString::fromStdString(Cp1252ToUtf8(name)));
    layout->addWidget(list);
    auto* close = new QPushButton("Close", &dialog);
    layout->addWidget(close);
    dialog.resize(360, 320);
    QObject::connect(list, &QListWidget::currentRowChanged, [&names](int row) {
        if (row < 0 || row >= static_cast<int>(names.size())) return;
        RunGuardedEntry("Database Chooser Click",
                        [&] { ChooserPickDatabase(names[static_cast<std::size_t>(row)]); });
    });
    QObject::connect(list, &QListWidget::itemActivated, &dialog, [&dialog] {
        ChooserLeftThroughUse = true;  // a database chosen by a double click is used
        dialog.accept();
    });
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    dialog.exec();
}

}  // namespace

void InstallDatabaseChooserWindow(QWidget* owner) {
    QPointer<QWidget> parent(owner);
    ShowQvForm = [parent] { ShowChooserModal(parent.data()); };
}

}  // namespace velmora
