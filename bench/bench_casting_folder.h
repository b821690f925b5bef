// The folder of the casting benchmarks: a fresh data folder with a blank game dictionary, the
// fallback talent portrait and an empty game talent file, opened, with the kinds' first ids.
#pragma once

#include <QColor>
#include <QImage>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/game_records.h"
#include "core/startup_files.h"
#include "core/talent_file.h"
#include "platform/paths.h"

namespace velmora::bench {

inline void MakeCastingBenchFolder(const std::filesystem::path& dir) {
    namespace fs = std::filesystem;
    fs::remove_all(dir);
    for (const char* sub : {"SavedGames/SG000", "MstFiles", "MstPics", "PicTalent", "PicAgent"})
        fs::create_directories(dir / sub);
    DataPath = dir.string();
    std::ofstream(dir / "MstFiles" / "gamedict.dat", std::ios::binary)
        << std::string(2200 * 50, ' ');
    OpenGameDict();
    LoadDictMarks();
    QImage face(125, 150, QImage::Format_RGB32);
    face.fill(QColor(120, 90, 60));
    for (const char* name : {"NoTalentImage.jpg", "Agent000.jpg"})
        face.save(QString::fromStdString((dir / "MstPics" / name).string()));
    std::ofstream(dir / "SavedGames" / "SG000" / "QVRGameTalent.tdb", std::ios::binary)
        << std::string(2400LL * kTalentRecLen, '\0');
    OpenTalentFile();
    for (int k = 1; k <= 4; ++k) CurGame.TalentKindFirstId[k] = (k - 1) * 600 + 1;
}

}  // namespace velmora::bench
