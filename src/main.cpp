// Velmora: the program's entry point.
#include <QApplication>
#include <QMainWindow>

#include "platform/paths.h"
#include "platform/text_codec.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Velmora");
    QMainWindow window;
    window.setWindowTitle(QString::fromStdString(velmora::Cp1252ToUtf8(velmora::AppTitle)));
    window.resize(1024, 768);
    window.show();
    return app.exec();
}
