// A data folder for the picture pickers and the database chooser: the shipped dictionary and
// the default game record, the skin background, and \PicTalent and \PicAgent with folders one
// and two levels down, a sibling whose name begins with the base folder's, a link leading out
// and a hidden folder.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>

#include <filesystem>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "support/test_support.h"

namespace velmora::test {

class PicturePickersTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
        fs::create_directories(DataDir() / "MstFiles");
        fs::copy_file(image / "MstFiles/gamedict.dat", DataDir() / "MstFiles/gamedict.dat",
                      fs::copy_options::overwrite_existing);
        fs::copy(image / "PicBG", DataDir() / "PicBG", fs::copy_options::recursive);
        AppTitle = "Velmora";
        OpenGameDict();
        LoadDictMarks();
        SetDefaultGameRecord();
        for (const char* base : {"PicTalent", "PicAgent"}) {
            const std::string b = base;
            Picture(b + "/base.jpg", 160, 200, QColor(200, 120, 60));
            Picture(b + "/Old/old.bmp", 90, 110, QColor(60, 120, 200));
            Picture(b + "/Old/Set2/deep.jpg", 100, 130, QColor(90, 160, 90));
            WriteDataFile(b + "/notes.txt", "not a picture");
            Picture(b + "Old/sibling.jpg", 50, 50);
            Picture(b + "/.hidden/h.jpg", 50, 50);
            fs::create_directory_symlink(DataDir() / "MstFiles", DataDir() / b / "Outside");
        }
    }

    static void Picture(const std::string& relative, int width, int height,
                        QColor colour = QColor(40, 80, 120)) {
        const std::filesystem::path path = DataDir() / relative;
        std::filesystem::create_directories(path.parent_path());
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString(path.string())));
    }

    static void Save(const QImage& shot, const char* name) {
        const std::filesystem::path dir = std::filesystem::path(VELMORA_BINARY_DIR) / "renders";
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(shot.save(QString::fromStdString((dir / name).string())));
    }
};

}  // namespace velmora::test
