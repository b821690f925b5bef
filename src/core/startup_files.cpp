// Opening the game dictionary, the dictionary marks and the default skin.
#include "core/startup_files.h"

#include <string>

#include "core/dictionary.h"
#include "core/game_records.h"
#include "platform/files.h"
#include "platform/paths.h"

namespace velmora {

namespace {

// The initialisers below and ResetStartupFilesState both use these constants, so the start and
// reset values cannot drift apart.
constexpr const char* kMainFontStart = "Verdana";
constexpr const char* kAmtFontStart = "Times New Roman";
// Packed with red lowest: 203 + 256 * 207 + 65536 * 66 = 4378571.
constexpr int kFrameLightStart = RgbValue(203, 207, 66);
constexpr int kFrameDarkStart = RgbValue(136, 138, 38);

}  // namespace

std::string MainFontName = kMainFontStart;
std::string AmtFontName = kAmtFontStart;
int FrameLightColor = kFrameLightStart;
int FrameDarkColor = kFrameDarkStart;

namespace {

// A fixed-width mark: the first characters of the text, padded with blanks.
std::string Mark(int textNo, std::size_t width) {
    // Cutting comes first and padding second, so the mark has exactly the asked width: with width
    // 2, "abc" becomes "ab", and an empty text becomes two blanks.
    std::string s = GetDictText(textNo).substr(0, width);
    s.resize(width, ' ');
    return s;
}

}  // namespace

void OpenGameDict() {
    std::string path = DataPath + kGameDictFile;
    const int no = FreeFile();
    OpenRandomFile(no, GetShortPath(path), kDictTextLength);
    // The number and the open flag are stored only after the open has returned, so an error raised
    // there leaves CurGame unchanged.
    CurGame.GameDictFileNo = no;
    CurGame.GameDictOpen = true;
    GameDictCount = static_cast<int>(RecordCount(no));
}

// The texts come through GetDictText, so OpenGameDict has to run first.
void LoadDictMarks() {
    DictMark315 = Mark(315, 1);
    DictMark380 = Mark(380, 1);
    DictMark386 = Mark(386, 1);
    DictMark441 = Mark(441, 1);
    DictMark442 = Mark(442, 1);
    DictMark461 = Mark(461, 1);
    DictMark462 = Mark(462, 1);
    // The one mark that is two characters wide.
    DictMark1844 = Mark(1844, 2);
    // These two are fixed characters and do not depend on the dictionary.
    PctMark = "%";
    DotMark = ".";
}

// Writes only to CurGame; the interface fonts and the frame line colours above are separate
// variables that keep their values.
void SetDefaultSkin() {
    CurGame.SkinName = "DefaultGold";
    CurGame.AsstBGFile = "AsstBG_DefaultGold.jpg";
    CurGame.SkinBGFile = "DefaultGold.jpg";
    CurGame.GameBGFile = "GameBG_DefaultGold.jpg";
    CurGame.MidMenuPicFile = "MidMenu_DefaultGold.jpg";
    CurGame.MenuBarPicFile = "mBar.bmp";
    CurGame.SkinFrameColors[1] = RgbValue(255, 255, 0);
    CurGame.SkinFrameColors[2] = RgbValue(0, 0, 0);
    CurGame.MenuTextColor = RgbValue(0, 0, 0);
    CurGame.SubMenuColor = RgbValue(128, 128, 0);
    CurGame.SubMenuHiColor = RgbValue(0, 255, 0);
    CurGame.HiliteColor = RgbValue(255, 0, 0);
    CurGame.TextColor = RgbValue(0, 0, 0);
}

void ResetStartupFilesState() {
    MainFontName = kMainFontStart;
    AmtFontName = kAmtFontStart;
    FrameLightColor = kFrameLightStart;
    FrameDarkColor = kFrameDarkStart;
}

}  // namespace velmora
