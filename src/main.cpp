// Velmora: the program's entry point.
#include <QApplication>

#include "app/form1.h"
#include "app/main_window_setup.h"
#include "app/startup_files.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "platform/system.h"

int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    if (DataPath.empty()) DataPath = DocumentsFolder() + "\\Velmora";
    SetDefaultSkin(0);
    CurPlayer = 1;
    if (FileExists(DataPath + kGameDictFile)) OpenGameDict();
    Form1 window;
    SetUpMainWindow();
    window.show();
    return app.exec();
}
