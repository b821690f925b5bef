// The one Qt application of a benchmark run, made on first use: pictures and fonts need it.
#pragma once

#include <QApplication>

inline void EnsureBenchApp() {
    if (QCoreApplication::instance() != nullptr) return;
    static int argc = 1;
    static char name[] = "velmora_bench";
    static char* argv[] = {name, nullptr};
    static QApplication app(argc, argv);
}
