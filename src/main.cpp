// Velmora: the program's entry point. The start splash comes first; its play button loads the
// main window, whose load runs the start-up sequence and ends on the main menu.
#include <QApplication>
#include <QDir>

#include <memory>

#include "app/form1.h"
#include "app/master_checks.h"
#include "app/start_splash.h"
#include "app/startup_hooks.h"
#include "app/startup_sequence.h"
#include "app/state.h"
#include "core/error_trace.h"
#include "setup/main_menu.h"
#include "ui/progress_form.h"
#include "ui/screen_modes.h"
#include "ui/text_entry_form.h"

int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    // Between the splash and the main window only message boxes and the progress window may be
    // up; closing the last of them must not end the game. The game ends through its own exits.
    QApplication::setQuitOnLastWindowClosed(false);
    // Every shared value starts from its start state, the same state every test starts from.
    ResetAllState();
    // The data folder image installed beside the game restores missing installed files.
    DataImageFolder = std::filesystem::path(
        QDir(QApplication::applicationDirPath()).filePath("VelmoraData").toStdString());

    std::unique_ptr<Form1> window;
    StartUp().ShowMainWindow = [&window] {
        window->show();
        window->raise();
        window->activateWindow();
    };
    StartUp().RedrawMainWindow = [&window] {
        if (window) window->update();
    };
    splashQVR splash([&window] {
        RunGuardedEntry("Main Window", [&window] { window = std::make_unique<Form1>(); });
        Form1Load();
    });
    // The splash has no way out but its play button: its close is refused.
    splash.show();
    return app.exec();
}
