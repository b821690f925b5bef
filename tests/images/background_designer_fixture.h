// A data folder for the background designer: the shipped dictionary, help file, frame
// pictures and help page, the picture folders of a set, the main window's boxes on a
// 1024 x 768 screen, and photographs whose every pixel can be told from its place.
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QString>

#include <filesystem>
#include <string>

#include "app/window_input.h"
#include "assistant/help_text.h"
#include "core/dictionary.h"
#include "core/game_records.h"
#include "core/hooks.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/startup_files.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "images/background_designer.h"
#include "images/background_designer_services.h"
#include "platform/paths.h"
#include "setup/default_records.h"
#include "ui/main_menu_flags.h"
#include "support/test_support.h"

namespace velmora::test {

// The photograph's colour at (x, y): red and green from the place, blue from the block, so no
// two nearby pixels share a colour (and none is the frame's gold or the key colour).
inline QColor PhotoColour(int x, int y) {
    return QColor(x % 251, y % 241, 16 + ((x / 251) * 7 + (y / 241) * 13) % 200);
}

class BackgroundDesignerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        namespace fs = std::filesystem;
        const fs::path image = fs::path(VELMORA_BINARY_DIR) / "VelmoraData";
        for (const char* file : {"MstFiles/gamedict.dat", "MstFiles/qvr_help.dat",
                                 "MstPics/bgMainBack.bmp", "MstPics/bgAsstBack.bmp",
                                 "Manual/bgManual.htm"}) {
            fs::create_directories((DataDir() / file).parent_path());
            fs::copy_file(image / file, DataDir() / file, fs::copy_options::overwrite_existing);
        }
        for (const char* folder : {"PicBG", "PicGameBG", "PicOffice", "PicMidStrip", "PicAsstBG"})
            fs::create_directories(DataDir() / folder);
        AppTitle = "Velmora";
        MainFontName = "Verdana";
        OpenGameDict();
        LoadDictMarks();
        SetDefaultGameRecord();
        CurGame.GameRunning = 0;
        OptPlayer = 1;  // as the main menu leaves it
        CurPlayer = 1;
        ScrWidth = 1024;
        ScrHeight = 768;
        HandBoxesToGraphicsHost();
        for (int n = 0; n <= 5; ++n) Mb(n).Move(0, 0, 1024, 768);
        Hooks.ShowMainMenuPanel = [this] { ++mainMenuShown; };
        InstallPanelPressHandler();
    }

    static PictureBox& Mb(int n) { return WindowBoxes().mb[static_cast<std::size_t>(n)]; }

    // Writes a photograph (a BMP, so its pixels are exact) into \PicBG.
    static void Photo(const std::string& name, int width, int height) {
        QImage img(width, height, QImage::Format_RGB32);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) img.setPixelColor(x, y, PhotoColour(x, y));
        ASSERT_TRUE(img.save(QString::fromStdString((DataDir() / "PicBG" / name).string()),
                             "BMP"));
    }

    // Writes only a BMP header claiming a size (a photograph too big to be decoded in a test).
    static void HeaderOnly(const std::string& name, int width, int height) {
        std::string h(54, '\0');
        auto put32 = [&](int at, std::uint32_t v) {
            for (int k = 0; k < 4; ++k) h[at + k] = static_cast<char>((v >> (8 * k)) & 255);
        };
        h[0] = 'B';
        h[1] = 'M';
        put32(2, 54);
        put32(10, 54);
        put32(14, 40);
        put32(18, static_cast<std::uint32_t>(width));
        put32(22, static_cast<std::uint32_t>(height));
        h[26] = 1;
        h[28] = 24;
        WriteDataFile("PicBG/" + name, h);
    }

    // Opens the designer and chooses the photograph `name` of the file list.
    void OpenWith(const std::string& name) {
        OpenBackgroundDesigner();
        ASSERT_TRUE(BgForm.Loaded);
        Choose(name);
    }

    static void Choose(const std::string& name) {
        BgFolderChange(DataPath + "\\PicBG");
        const auto& files = BgForm.File1.Files;
        for (std::size_t i = 0; i < files.size(); ++i)
            if (files[i] == name) return BgFileClick(static_cast<int>(i));
        ADD_FAILURE() << name << " is not listed";
    }

    // The player types `name` in the name entry.
    static void TypeName(const std::string& name) {
        Hooks.ShowTextEntry = [name] { WorkText = name; };
    }

    static QImage Written(const std::string& relative) {
        return QImage(QString::fromStdString((DataDir() / relative).string()));
    }

    int mainMenuShown = 0;
};

}  // namespace velmora::test
