// The story-setting picker window (Qt): a fixed window with one sorted list.
#include "projects/setting_picker_window.h"

#include <QDialog>
#include <QListWidget>
#include <QPalette>
#include <QPixmap>
#include <QPointer>

#include "base/text_utils.h"
#include "core/error_trace.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "gfx/picture_box_widget.h"
#include "gfx/row_list_widget.h"
#include "gfx/skin_background_window.h"
#include "platform/paths.h"
#include "platform/text_codec.h"
#include "projects/setting_picker.h"

namespace velmora {

namespace {

// Builds the picker dialog, fills its list from SettingPickerEntries and installs the function
// that shows it modally. A chosen row goes through ChooseSetting into UserChoice before the dialog
// closes, so the caller reads its answer there and not from a return value.
constexpr int kWidth = 409;
constexpr int kHeight = 217;

QDialog* MakePicker(QWidget* owner) {
    auto* dialog = new QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    dialog->setFixedSize(kWidth, kHeight);
    const std::string skin = CurGame.SkinBGFile.trimmed();
    // Only a name that passes the check is joined to the folder path. A picture that fails to load
    // leaves the default background.
    if (IsSafeName(skin)) {
        const QPixmap picture(
            QString::fromStdString(ResolvePath(SafeJoin(DataPath + "\\PicBG", skin)).string()));
        if (!picture.isNull()) {
            QPalette palette = dialog->palette();
            palette.setBrush(QPalette::Window,
                             SkinBackgroundPixmap(picture, QSize(kWidth, kHeight)));
            dialog->setPalette(palette);
            dialog->setAutoFillBackground(true);
        }
    }
    auto* list = new RowListWidget(dialog);
    list->setGeometry(10, 10, 390, 196);
    FontSpec font;
    font.name = TrimBlanks(MainFontName);
    font.size = 10;
    font.bold = true;
    list->setFont(MakeFont(font));
    list->setStyleSheet("QListWidget { color: rgb(255, 255, 0); background: rgb(0, 0, 0); }");
    for (const SettingPickerEntry& e : SettingPickerEntries()) {
        auto* row = new QListWidgetItem(QString::fromStdString(Cp1252ToUtf8(e.text)), list);
        // The number travels with the row, so the answer does not depend on the row's position or
        // text.
        row->setData(Qt::UserRole, e.number);
    }
    // A chosen setting closes the picker: the keys only move the highlight to it.
    list->ChooseOnEnterOrClick();
    // The pointers are captured by value because the handler runs after MakePicker has returned.
    list->OnChoose([dialog, list](int row) {
        RunGuardedEntry("Setting Picker Click", [&] {
            SettingPickerEntry chosen;
            chosen.number = list->item(row)->data(Qt::UserRole).toInt();
            ChooseSetting(chosen);
            dialog->accept();
        });
    });
    int left = 0, top = 0;
    // The call is needed even when the dialog is not moved: it sets UserChoice to 50, which
    // remains if nothing is chosen.
    if (PlaceSettingPicker(kWidth, left, top)) dialog->move(left, top);
    return dialog;
}

}  // namespace

QWidget* BuildSettingPickerWindow(QWidget* owner) {
    return MakePicker(owner);
}

void InstallSettingPickerWindow(QWidget* owner) {
    // Becomes null if the owner is destroyed first, and the picker then opens without a parent.
    QPointer<QWidget> guarded(owner);
    ShowSettingPicker = [guarded] {
        QDialog* dialog = MakePicker(guarded.data());
        dialog->exec();
        // exec returns once the dialog has closed; without the delete, each opening would leave
        // another dialog under the owner.
        delete dialog;
    };
}

}  // namespace velmora
