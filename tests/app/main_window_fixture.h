// The main window's fixtures: a small game dictionary with the texts the window reads, fixture
// skin pictures in the data folder, the boxes handed to the graphics host and a player.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "../core/dictionary_fixture.h"
#include "../gfx/gfx_fixtures.h"
#include "core/game_records.h"
#include "core/startup_files.h"
#include "gfx/main_window_boxes.h"
#include "gfx/main_window_values.h"
#include "ui/screen_items.h"

namespace velmora::test {

// Game texts the window reads: tool tips, tab texts and a few labels ("T<n>" for the rest).
inline std::map<int, std::string> MainWindowTexts() {
    std::map<int, std::string> t = StandardGameTexts();
    for (int n : {1,   362, 14,  364, 15,  365, 366, 5,    7,  6,   8,   383, 9,
                  403, 17,  367, 368, 369, 4,   18,  2109, 19, 402, 567, 566})
        t[n] = "Tip " + std::to_string(n);
    t[56] = "Source Type";
    t[505] = "Stories";
    t[64] = "Story";
    t[1049] = "Cast";
    t[1809] = "Crew";
    t[1811] = "Budget";
    t[1812] = "Marketing";
    t[1813] = "Greenlit";
    t[951] = "Greenlight";
    t[1814] = "Place Bid";
    t[1824] = "Awards";
    t[1825] = "Reviews";
    t[1826] = "Revenue";
    t[1958] = "Re-release";
    t[1820] = "Income";
    t[1821] = "Expenses";
    t[1822] = "Projects";
    t[1823] = "Talent";
    t[1936] = "Standings";
    t[1815] = "New Game";
    t[1816] = "Load Game";
    t[1817] = "Save Game";
    t[1818] = "Options";
    t[1819] = "Credits";
    t[1805] = "Players";
    t[1806] = "Skins";
    t[1807] = "Sound";
    t[1803] = "Back";
    t[1804] = "Revenue Breakdown";
    t[380] = "-";
    for (int n : {319, 320, 321, 323, 324, 325, 326, 387, 388, 389, 498})
        t[n] = "T" + std::to_string(n);
    t[492] = "\\PicOffice\\";
    for (int n = 1491; n <= 1494; ++n) t[n] = "Help line " + std::to_string(n - 1490);
    return t;
}

// Opens the main window's dictionary and loads the marks.
inline void OpenMainWindowDict() {
    WriteDataFile("MstFiles/gamedict.dat", DictionaryBytes(MainWindowTexts(), 2200));
    OpenGameDict();
    LoadDictMarks();
}

// The boxes handed to the graphics host, player 1 with the default skin and style.
struct MainWindowFixture : ::testing::Test {
    void SetUp() override {
        HandBoxesToGraphicsHost();
        SetDefaultSkin();
        CurPlayer = 1;
        PlayerRec& p = Players[1];
        p.StyleFontName = "Verdana";
        p.StyleFontSize = 8.0f;
        p.StyleColors[3] = RGB(234, 234, 0);
        p.StyleColors[9] = RGB(20, 20, 60);
        p.StudioName = "Silver Lantern Pictures";
        p.FadeInLogo = Flag::True;
        CurGame.SubMenuMax = 15;
        ActivePanel = 0;
    }
};

// Skin pictures of the default skin: a striped window background, a game background, the
// default screen picture, the menu icon strip (plain icons in row 0, marked icons from y 36,
// magenta between) and the button sheet.
inline void WriteSkinPictures() {
    WritePicture("PicBG/DefaultGold.jpg", 1024, 768,
                 [](int x, int y) { return RGB(90 + (x / 64) % 2 * 40, 70, 20 + y / 8); });
    WritePicture("PicGameBG/GameBG_DefaultGold.jpg", 1024, 768,
                 [](int x, int y) { return RGB(40 + y / 6, 50 + (x + y) / 20 % 40, 30); });
    WritePicture("MstPics/defaultD.jpg", 1024, 501,
                 [](int x, int y) { return RGB(20, 30 + y / 6, 60 + x / 12); });
    WritePicture("PicMenuIcons/mBar.bmp", 26 * 34, 70, [](int x, int y) {
        const int cell = x % 34, row = y < 34 ? 0 : (y >= 36 ? 1 : -1);
        if (row < 0 || cell < 4 || cell > 29 || (y % 36) < 4 || (y % 36) > 29) return KeyMagenta;
        return row == 0 ? RGB(60 + (x / 34) * 7, 160, 200) : RGB(255, 200, 0);
    });
    WritePicture("MstPics/Buttons.bmp", 120, 357,
                 [](int x, int y) { return (x + y) % 17 < 3 ? RGB(200, 40, 40) : KeyMagenta; });
}

}  // namespace velmora::test
