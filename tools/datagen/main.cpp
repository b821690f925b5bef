// velmora_datagen: makes the data folder image (master files, pictures, sounds) from data/.
//
//   velmora_datagen <data folder> <image folder> [--lame <encoder>]
//   velmora_datagen --dictionary <source.txt> <output.dat>
//
// A bad source line stops it with "file:line: message" and exit code 1.
#include <QGuiApplication>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>

#include <unistd.h>

#include "pictures.h"
#include "records.h"
#include "sounds.h"

namespace fs = std::filesystem;
using namespace velmora::datagen;

int main(int argc, char** argv) {
    try {
        std::string first = argc > 1 ? argv[1] : "";
        if (first == "--dictionary" && argc == 4) {
            WriteOutput(argv[3], CompileDictionary(argv[2]));
            return 0;
        }
        if (argc != 3 && !(argc == 5 && std::string(argv[3]) == "--lame")) {
            std::fprintf(stderr,
                         "usage: velmora_datagen <data folder> <image folder> [--lame <encoder>]\n"
                         "       velmora_datagen --dictionary <source.txt> <output.dat>\n");
            return 2;
        }
        fs::path data = argv[1];
        fs::path out = argv[2];
        std::string lame = argc == 5 ? argv[4] : "lame";
        // Pictures need fonts, so a GUI application; the offscreen platform serves headless.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        // Qt wants a private runtime folder; build machines often have none set.
        if (qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            fs::path runtime =
                fs::temp_directory_path() / ("velmora-datagen-" + std::to_string(getuid()));
            fs::create_directories(runtime);
            fs::permissions(runtime, fs::perms::owner_all, fs::perm_options::replace);
            qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(runtime.string()));
        }
        QGuiApplication app(argc, argv);
        fs::create_directories(out);
        WriteRecordFiles(data, out);
        DrawPictures(data, out);
        MakeSounds(out, lame);
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
}
