// The current talent's portrait: its picture file resolved from the talent record, the kind's
// picture folder and the talent's name.
#include "casting/talent_picture.h"

#include <string_view>
#include <vector>

#include "base/money.h"
#include "base/text_utils.h"
#include "core/game_records.h"
#include "core/registers.h"
#include "core/screen_state.h"
#include "core/talent_file.h"
#include "core/talent_names.h"
#include "gfx/graphics_host.h"
#include "gfx/main_window_values.h"
#include "gfx/picture_blits.h"
#include "gfx/sprites.h"
#include "images/portrait_names.h"
#include "platform/files.h"
#include "platform/paths.h"
#include "ui/screen_items.h"

namespace velmora {

std::int16_t ProjectPanelUp = 0;

namespace {

constexpr int kFilmographyScreen = 124;

// The talent's own picture, named by the record: "\PicTalent\..." under the data folder, any
// other name under \PicTalent. Empty when a part of the name is not plain or the name leads
// out of \PicTalent (such as "\PicTalentOld\...").
std::string OwnPicturePath(const std::string& picFile) {
    std::string path = DataPath + "\\PicTalent";
    std::vector<std::string> parts = SplitComponents(picFile);
    if (picFile.rfind("\\PicTalent", 0) == 0) {
        if (parts.front() != "PicTalent") return {};
        parts.erase(parts.begin());
    }
    if (parts.empty() || !SafeJoinAll(path, parts)) return {};
    return path;
}

// The picture named after the talent in the kind's folder: ".jpg", else ".bmp". Empty when
// the name makes no plain file name.
std::string NamedPicturePath(int kind) {
    std::string name = GetTalentFullName();
    MakePortraitFileName(name);
    if (!IsSafeName(name + ".jpg")) return {};
    std::string folder = DataPath + "\\PicTalent";
    if (!SafeJoinAll(folder, SplitComponents(TalentPictureFolder(kind)))) return {};
    const std::string jpg = SafeJoin(folder, name + ".jpg");
    if (FileExists(jpg)) return jpg;
    return SafeJoin(folder, name + ".bmp");
}

bool IsPictureFile(const std::string& path) {
    if (path.size() < 3) return false;
    const std::string ext = LowerCaseText(path.substr(path.size() - 3));
    return (ext == "jpg" || ext == "bmp") && FileExists(path);
}

// The summary pages: tab 2 of the project screens, tab 1 of the film vault.
bool OnSummaryPage() {
    const bool sheets = CurScreen == 3 || CurScreen == 8 || CurScreen == 121 || CurScreen == 123 ||
                        CurScreen == -700;
    return (sheets && CurPage == 2) || (CurScreen == 17 && CurPage == 1);
}

int Nearest(double v) {
    return static_cast<int>(RoundHalfEven(v));
}

// Where the current screen shows the portrait, at most 125 x 150: the summary pages at x
// UserChoice, 160 pixels above the main panel's bottom; the other screens at places of their
// own; otherwise at the right of the screen's top.
void SetPortraitPlace() {
    int x = ScrWidth - 129;
    int y = 1;
    if (CurScreen == 103) {
        x = Nearest(ScrWidth * 600.0 / 1024);
        y = LineHeight * 9;
    } else if (CurScreen == 120) {
        x = UserChoice;
        y = Nearest(ScrHeight * 615.0 / 768);
    } else if (OnSummaryPage()) {
        // The department heads' Overview places its portraits like the other summary pages.
        const PictureBox* main = Panel(0);
        x = UserChoice;
        y = (main ? main->Height() : ScrHeight) - 160;
    } else if (CurScreen == 12) {
        x = Nearest(ScratchCyC.toDouble());
        y = UserChoice;
    }
    SpriteX = static_cast<std::int16_t>(x);
    SpriteY = static_cast<std::int16_t>(y);
    SpriteW = 125;
    SpriteH = 150;
}

}  // namespace

std::string TalentPictureFolder(int kind) {
    if (kind < 1 || kind > 4) return {};
    std::string folder = CurGame.TalentPicFolder[kind].trimmed();
    if (folder.empty() || folder.back() != '\\') folder += '\\';
    if (folder == "\\PicTalent\\") return {};
    if (folder.front() == '\\') folder.erase(0, 1);
    for (const std::string& part : SplitComponents(folder))
        if (!IsSafeName(part)) return {};
    return folder;
}

void LoadTalentPicture() {
    if (ProjectPanelUp != -1) return;
    const int kind = CurTalent.Category;
    if (kind == 0) return;
    std::string path;
    if (CurTalentId > 0) {
        // A never-written picture name (zero bytes) is no name.
        const std::string stored = CurTalent.PicFile.str();
        const std::string picFile = TrimBlanks(stored.substr(0, stored.find('\0')));
        path = picFile.empty() ? NamedPicturePath(kind) : OwnPicturePath(picFile);
    } else {
        path = WorkText;
    }
    if (!IsPictureFile(path)) path = DataPath + "\\MstPics\\NoTalentImage.jpg";
    WorkText = path;
    if (CurScreen == kFilmographyScreen) return;
    SetPortraitPlace();
    BlitFramedPicture();
    WorkText.clear();
}

void ResetTalentPictureState() {
    ProjectPanelUp = 0;
}

}  // namespace velmora
