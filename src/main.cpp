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

int main(int argc, char** argv) {
    using namespace velmora;
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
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
        window = std::make_unique<Form1>();
        Form1Load();
    });
    splash.show();
    return app.exec();
}
