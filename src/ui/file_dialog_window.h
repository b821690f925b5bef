// The file dialogs of the game (Qt): opening a file and saving into one, built alike from a
// request.
#pragma once

#include <optional>
#include <string>

#include "core/hooks.h"  // OpenFileRequest

class QWidget;

namespace velmora {

// What the dialog is for: its accept button reads "Open" or "Save".
enum class FileDialogKind { Open, Save };

// Shows the dialog modally over `parent`: titled request.Title, in the folder request.InitDir
// (a game path), listing the files of request.Filter ("description|pattern"; a filter without
// "|" is its own description). An open dialog takes only an existing file when
// request.MustExist is set; a save dialog takes a new name and asks before replacing a file.
// Returns the chosen full path (Windows-1252), or nothing when the player cancelled.
std::optional<std::string> RunFileDialog(QWidget* parent, const OpenFileRequest& request,
                                         FileDialogKind kind);

}  // namespace velmora
