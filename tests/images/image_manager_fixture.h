// A data folder for the image manager: the shipped dictionary and help file, the default
// records, the category folders, and pictures of chosen sizes written on demand.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "images/image_categories.h"
#include "images/image_form.h"
#include "images/image_manager.h"
#include "images/image_preview.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "support/test_support.h"
#include "ui/main_menu_flags.h"
#include "ui/screen_modes.h"

namespace velmora::test {

class ImageManagerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
        for (const char* file : {"MstFiles/gamedict.dat", "MstFiles/qvr_help.dat",
                                 "MstFiles/plyrdict.dat", "Manual/imgHelp.htm"}) {
            fs::create_directories((DataDir() / file).parent_path());
            fs::copy_file(image / file, DataDir() / file, fs::copy_options::overwrite_existing);
        }
        for (const char* folder :
             {"PicOffice/Office_BG", "PicOffice/Office_Walls", "PicOffice/Office_Floor",
              "PicOffice/Office_Other", "PicOffice/Office_Furniture", "PicAsst", "PicLove",
              "PicTalent", "PicAgent", "PicLogo", "PicCreditsBG", "PicBG", "TalentDB"})
            fs::create_directories(DataDir() / folder);
        AppTitle = "Velmora";
        OpenGameDict();
        LoadDictMarks();
        SetDefaultGameRecord();
        SetDefaultPlayerRecords();
        CurPlayer = 1;
        OptPlayer = 1;
    }

    // Writes a picture of one colour (BMP or JPEG by the name's extension) under the data
    // folder.
    static void Picture(const std::string& relative, int width, int height,
                        QColor colour = QColor(40, 80, 120)) {
        const std::filesystem::path path = DataDir() / relative;
        std::filesystem::create_directories(path.parent_path());
        QImage img(width, height, QImage::Format_RGB32);
        img.fill(colour);
        ASSERT_TRUE(img.save(QString::fromStdString(path.string())));
    }

    // Opens the window in browse mode; `inside` runs while it is shown.
    static void Browse(std::function<void()> inside) {
        ImagePickMode = 0;
        ShowImgFormModal = std::move(inside);
        OpenImageManager();
    }

    // Clicks the file `name` of the file list; false when it is not listed.
    static bool Click(const std::string& name) {
        const auto& files = ImgForm.File1.Files;
        for (std::size_t i = 0; i < files.size(); ++i) {
            if (files[i] != name) continue;
            ImgFileClick(static_cast<int>(i));
            return true;
        }
        return false;
    }

    // Chooses category `category` and previews `file` of its folder.
    static void Show(int category, const std::string& file) {
        ASSERT_TRUE(Press(ImgLabel::Category, category));
        ImgForm.File1.Refresh();
        ASSERT_TRUE(Click(file));
    }

    // A label button pressed and released at the same screen point.
    static bool Press(ImgLabel label, int index = 0) {
        ImgLabelDown(label, index, 100, 100);
        return ImgLabelUp(label, index, 100, 100);
    }
};

}  // namespace velmora::test
