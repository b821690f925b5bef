// velmora-helpedit: the help-file editor for whoever writes the game's help texts. It edits the
// help file named on its command line, or the data folder's \MstFiles\qvr_help.dat; the data
// folder's help file, where the game reads it, is written too whenever the file edited was
// read whole. A name that does not exist opens only as a new help file the person agrees to; a
// link is edited through, so the file it names takes the edits and the link stays, and a link
// to no file is named with where it points and refused.
#include <QApplication>

#include <string>

#include "app/state.h"
#include "assistant/help_editor.h"
#include "assistant/help_editor_window.h"
#include "platform/paths.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora Help Editor");
    ResetAllState();
    AppTitle = "Velmora Help Editor";
    const std::string docs = DocumentsFolder();
    const std::string dataFolder = docs.empty() ? std::string("Velmora") : docs + "/Velmora";
    HelpFiles = HelpEditorFilesFor(argc > 1 ? argv[1] : "", dataFolder);
    HelpEditorWindow window;
    window.LoadForm();
    window.show();
    return QApplication::exec();
}
