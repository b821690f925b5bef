// The file dialogs as Qt's own.
#include "ui/file_dialog_window.h"

#include <QFileDialog>

#include "platform/paths.h"
#include "platform/text_codec.h"

namespace velmora {

// Builds a Qt file dialog from the request, runs it until the player answers and returns the first
// selected path. Text is converted from Windows-1252 to UTF-8 on the way in and back on the way
// out.
std::optional<std::string> RunFileDialog(QWidget* parent, const OpenFileRequest& request,
                                         FileDialogKind kind) {
    auto qt = [](const std::string& cp1252) {
        return QString::fromStdString(Cp1252ToUtf8(cp1252));
    };
    QFileDialog dialog(parent, qt(request.Title),
                       QString::fromStdString(ResolvePath(request.InitDir).string()));
    // ".sbg Files|*.sbg" becomes the Qt filter ".sbg Files (*.sbg)".
    const auto bar = request.Filter.find('|');
    const std::string description = request.Filter.substr(0, bar);
    const std::string pattern =
        bar == std::string::npos ? request.Filter : request.Filter.substr(bar + 1);
    dialog.setNameFilter(qt(description + " (" + pattern + ")"));
    // MustExist counts only for opening; a save takes a new name whatever it says.
    if (kind == FileDialogKind::Save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);  // asks before replacing a file
        dialog.setFileMode(QFileDialog::AnyFile);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(request.MustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    }
    // An accepted dialog with no selection counts as cancelled, which keeps first() off an empty
    // list.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
    return Utf8ToCp1252(dialog.selectedFiles().first().toStdString());
}

}  // namespace velmora
